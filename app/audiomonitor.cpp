/*
 * Wraps an AudioEndpointWatcher as an AudioMonitor: the watcher's signals are passed on as the
 * monitor's own, and its success flags become 0 or -1. The constructor only connects the signals;
 * start() and attachDefaultDevice() are left to the caller.
 */
#include <app/audiomonitor.h>

#include <platform/audioendpoints.h>

namespace halcyon {

AudioMonitorLinux::AudioMonitorLinux(QObject *parent)
    : AudioMonitor(parent)
    , m_watcher(new platform::AudioEndpointWatcher(this))
{
    // The watcher signals on the sound server connection's thread; receivers of ours get
    // them queued when they live elsewhere.
    connect(m_watcher, &platform::AudioEndpointWatcher::defaultSinkChanged, this,
            &AudioMonitor::defaultOutputDeviceChanged, Qt::DirectConnection);
    connect(m_watcher, &platform::AudioEndpointWatcher::volumeChanged, this, &AudioMonitor::audioChanged,
            Qt::DirectConnection);
}

AudioMonitorLinux::~AudioMonitorLinux()
{
    // The watcher is a child object that lives until ~QObject, so it can still be used here.
    stop();
}

int AudioMonitorLinux::start()
{
    return m_watcher->start() ? 0 : -1;
}

int AudioMonitorLinux::attachDefaultDevice()
{
    return m_watcher->attachDefaultSink() ? 0 : -1;
}

void AudioMonitorLinux::detachDefaultDevice()
{
    m_watcher->detach();
}

void AudioMonitorLinux::stop()
{
    m_watcher->stop();
}

QString AudioMonitorLinux::defaultDeviceId() const
{
    return m_watcher->attachedSink();
}

AudioMonitor *AudioMonitorFactory::create()
{
    return new AudioMonitorLinux();
}

} // namespace halcyon
