#include <app/localaudio.h>

#include <platform/audioendpoints.h>

namespace halcyon {

namespace {
const char *const kLoopBack = "AudioLoopBack";

QStringList names(const QList<platform::AudioEndpoint> &endpoints)
{
    QStringList result;
    for (const platform::AudioEndpoint &endpoint : endpoints)
        result << endpoint.description;
    return result;
}
} // namespace

LocalAudio *LocalAudio::instance()
{
    static LocalAudio audio;
    return &audio;
}

QString LocalAudio::inputDevice() const { return m_inputDevice; }
QString LocalAudio::outputDevice() const { return m_outputDevice; }

QStringList LocalAudio::inputDevices() const
{
    return names(platform::audioSources()) << QString::fromLatin1(kLoopBack);
}

QStringList LocalAudio::outputDevices() const
{
    return names(platform::audioSinks());
}

void LocalAudio::setInputDevice(const QString &name)
{
    if (inputDevices().contains(name))
        m_inputDevice = name;
}

void LocalAudio::setOutputDevice(const QString &name)
{
    if (outputDevices().contains(name))
        m_outputDevice = name;
}

void LocalAudio::setOutputDeviceById(const QString &deviceId)
{
    for (const platform::AudioEndpoint &sink : platform::audioSinks()) {
        if (sink.id == deviceId) {
            m_outputDevice = sink.description;
            return;
        }
    }
}

bool LocalAudio::outputEnabled() const
{
    return m_outputEnabled;
}

void LocalAudio::setOutputEnabled(const bool &enabled)
{
    m_outputEnabled = enabled;
}

} // namespace halcyon
