#include <obrtc/audiomanager.h>

#include <obrtc/asyncwithtimeout.h>
#include <obrtc/webrtccore.h>

#include <platform/deviceevents.h>

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>

namespace obrtc {

const char *const AudioManager::LoopbackDeviceName = "AudioLoopBack";
const char *const AudioManager::LoopbackDeviceId = "0000-0000-0000";

namespace {
const int SwitchTimeoutMs = 5000;
const int LookupFailed = -1;
} // namespace

// ---- the interface

AudioManager::AudioManager(QObject *parent)
    : QObject(parent)
{
}

AudioManager *AudioManager::instance()
{
    static AudioManagerDefault manager(WebRTCCore::instance());
    return &manager;
}

bool AudioManager::selectLoopbackInput() { return false; }

bool AudioManager::restoreUserInput() { return false; }

void AudioManager::startPlayout() { qWarning() << "Not implemented on this platform."; }

void AudioManager::stopPlayout() { qWarning() << "Not implemented on this platform."; }

// ---- the default manager

AudioManagerDefault::AudioManagerDefault(WebRTCCore *core, QObject *parent)
    : AudioManager(parent)
    , m_core(core)
{
    // Device change events are delivered through the application's event loop.
    if (!parent && QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread())
        moveToThread(QCoreApplication::instance()->thread());
}

AudioManagerDefault::~AudioManagerDefault() = default;

void AudioManagerDefault::refreshDevices()
{
    refreshInputDevices();
    refreshOutputDevices();
    watchDeviceChanges();
}

void AudioManagerDefault::watchDeviceChanges()
{
    // The lists follow endpoints that come and go, not only the state at start.
    if (!m_core || !m_core->audioDeviceModule())
        return;
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this]() { watchDeviceChanges(); }, Qt::QueuedConnection);
        return;
    }
    if (m_deviceEvents)
        return;
    auto *events = new platform::UdevDeviceEventSource({QStringLiteral("sound")}, true, this);
    connect(events, &platform::DeviceEventSource::deviceArrival, this, &AudioManagerDefault::refreshDevices);
    connect(events, &platform::DeviceEventSource::deviceRemoved, this, &AudioManagerDefault::refreshDevices);
    connect(events, &platform::DeviceEventSource::devNodesChanged, this, &AudioManagerDefault::refreshDevices);
    events->start();
    m_deviceEvents = events;
}

void AudioManagerDefault::refreshInputDevices()
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    QList<AudioDevice> devices;
    if (module) {
        const int16_t count = module->RecordingDevices();
        for (int index = 0; index < count; ++index) {
            char name[AudioDeviceModule::MaxDeviceNameSize] = {};
            char guid[AudioDeviceModule::MaxGuidSize] = {};
            if (module->RecordingDeviceName(uint16_t(index), name, guid) == LookupFailed)
                continue;
            qDebug() << "Devices size: " << devices.size() << ", adding one more element.";
            devices.append(AudioDevice(QString::fromUtf8(name), QString::fromUtf8(guid)));
            qDebug() << "New devices size: " << devices.size();
        }
    }
    QMutexLocker lock(&m_mutex);
    if (devices == m_inputDevices)
        return;
    m_inputDevices = devices;
    if (m_currentInput.isEmpty() && !m_inputDevices.isEmpty())
        switchInputDevice(AudioDeviceModule::DefaultDeviceIndex);
    Q_EMIT inputDevicesChanged();
}

void AudioManagerDefault::refreshOutputDevices()
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    QList<AudioDevice> devices;
    if (module) {
        const int16_t count = module->PlayoutDevices();
        for (int index = 0; index < count; ++index) {
            char name[AudioDeviceModule::MaxDeviceNameSize] = {};
            char guid[AudioDeviceModule::MaxGuidSize] = {};
            if (module->PlayoutDeviceName(uint16_t(index), name, guid) == LookupFailed)
                continue;
            qDebug() << "Devices size: " << devices.size() << ", adding one more element.";
            devices.append(AudioDevice(QString::fromUtf8(name), QString::fromUtf8(guid)));
            qDebug() << "New devices size: " << devices.size();
        }
    }
    QMutexLocker lock(&m_mutex);
    if (devices == m_outputDevices)
        return;
    m_outputDevices = devices;
    if (m_currentOutput.isEmpty() && !m_outputDevices.isEmpty())
        switchOutputDevice(AudioDeviceModule::DefaultDeviceIndex);
    Q_EMIT outputDevicesChanged();
}

void AudioManagerDefault::switchInputDevice(int index)
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    TaskThread *worker = m_core->status() == WebRTCCore::Initialized ? m_core->workerThread() : nullptr;
    if (!module || !worker)
        return;
    char name[AudioDeviceModule::MaxDeviceNameSize] = {};
    char guid[AudioDeviceModule::MaxGuidSize] = {};
    if (module->RecordingDeviceName(uint16_t(index), name, guid) == LookupFailed)
        return;
    const bool finished = asyncWithTimeout(
        worker,
        [module, index]() {
            const bool initialized = module->RecordingIsInitialized();
            module->StopRecording();
            module->SetRecordingDevice(uint16_t(index));
            if (initialized) {
                module->InitRecording();
                module->StartRecording();
            }
        },
        SwitchTimeoutMs);
    if (!finished) {
        // The switch may still happen later, or never: keep reporting the
        // device that was current.
        qWarning() << "The switch of the recording device to" << QString::fromUtf8(name)
                   << "did not finish in time; the current device stays" << m_currentInput.name();
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_currentInput = AudioDevice(QString::fromUtf8(name), QString::fromUtf8(guid));
    Q_EMIT inputDeviceChanged();
}

void AudioManagerDefault::switchOutputDevice(int index)
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    TaskThread *worker = m_core->status() == WebRTCCore::Initialized ? m_core->workerThread() : nullptr;
    if (!module || !worker)
        return;
    char name[AudioDeviceModule::MaxDeviceNameSize] = {};
    char guid[AudioDeviceModule::MaxGuidSize] = {};
    if (module->PlayoutDeviceName(uint16_t(index), name, guid) == LookupFailed)
        return;
    const bool finished = asyncWithTimeout(
        worker,
        [module, index]() {
            const bool initialized = module->PlayoutIsInitialized();
            module->StopPlayout();
            module->SetPlayoutDevice(uint16_t(index));
            if (initialized) {
                module->InitPlayout();
                module->StartPlayout();
            }
        },
        SwitchTimeoutMs);
    if (!finished) {
        qWarning() << "The switch of the playout device to" << QString::fromUtf8(name)
                   << "did not finish in time; the current device stays" << m_currentOutput.name();
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_currentOutput = AudioDevice(QString::fromUtf8(name), QString::fromUtf8(guid));
    Q_EMIT outputDeviceChanged();
}

AudioDevice AudioManagerDefault::currentInputDevice()
{
    QMutexLocker lock(&m_mutex);
    return m_currentInput;
}

AudioDevice AudioManagerDefault::currentOutputDevice()
{
    QMutexLocker lock(&m_mutex);
    return m_currentOutput;
}

QList<AudioDevice> AudioManagerDefault::inputDevices()
{
    QMutexLocker lock(&m_mutex);
    return m_inputDevices;
}

QList<AudioDevice> AudioManagerDefault::outputDevices()
{
    QMutexLocker lock(&m_mutex);
    return m_outputDevices;
}

void AudioManagerDefault::setInputDevice(const AudioDevice &device)
{
    qDebug() << "Device: " << device.name();
    QMutexLocker lock(&m_mutex);
    const int index = m_inputDevices.indexOf(device);
    if (index < 0) {
        qWarning() << "Device not found in input device list!!" << device.name();
        return;
    }
    if (device.name() != QLatin1String(LoopbackDeviceName))
        m_userInput = device;
    switchInputDevice(index);
}

void AudioManagerDefault::setOutputDevice(const AudioDevice &device)
{
    qDebug() << "Device: " << device.name();
    QMutexLocker lock(&m_mutex);
    const int index = m_outputDevices.indexOf(device);
    if (index < 0) {
        qWarning() << "Device not found in output device list!!" << device.name();
        return;
    }
    switchOutputDevice(index);
}

void AudioManagerDefault::setOutputDeviceById(const QString &deviceId)
{
    if (!m_core)
        return;
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    if (!module)
        return;
    for (int index = 0; index < module->PlayoutDevices(); ++index) {
        char name[AudioDeviceModule::MaxDeviceNameSize] = {};
        char guid[AudioDeviceModule::MaxGuidSize] = {};
        if (module->PlayoutDeviceName(uint16_t(index), name, guid) == LookupFailed)
            continue;
        if (QString::fromUtf8(guid) == deviceId) {
            QMutexLocker lock(&m_mutex);
            switchOutputDevice(index);
            return;
        }
    }
}

bool AudioManagerDefault::selectLoopbackInput()
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_currentInput.isEmpty()) {
            if (m_currentInput.name() != QLatin1String(LoopbackDeviceName))
                m_userInput = m_currentInput;
        } else if (!m_inputDevices.isEmpty()) {
            m_userInput = m_inputDevices.first();
        }
    }
    const QList<AudioDevice> devices = AudioManager::instance()->inputDevices();
    for (const AudioDevice &device : devices) {
        if (device.name() == QLatin1String(LoopbackDeviceName)) {
            setInputDevice(device);
            return true;
        }
    }
    return false;
}

bool AudioManagerDefault::restoreUserInput()
{
    AudioDevice device;
    {
        QMutexLocker lock(&m_mutex);
        device = m_userInput.isEmpty() ? m_currentInput : m_userInput;
    }
    setInputDevice(device);
    return true;
}

std::shared_ptr<AudioDeviceModule> AudioManagerDefault::deviceModule(MissingModuleLog missingLog) const
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return nullptr;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    if (!module) {
        if (missingLog == MissingModuleLog::Debug)
            qDebug() << "There is no audio device.";
        else if (missingLog == MissingModuleLog::Warning)
            qWarning() << "There is no audio device.";
    }
    return module;
}

void AudioManagerDefault::enableInput(const bool &enable)
{
    qDebug() << "Enable: " << enable;
    if (std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Debug))
        module->SetMicrophoneMute(!enable);
}

bool AudioManagerDefault::isInputEnabled()
{
    std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Quiet);
    if (!module)
        return false;
    bool muted = false;
    module->MicrophoneMute(&muted);
    return !muted;
}

void AudioManagerDefault::enableOutput(const bool &enable)
{
    qDebug() << "Enable: " << enable;
    if (std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Warning))
        module->SetSpeakerMute(!enable);
}

bool AudioManagerDefault::isOutputEnabled()
{
    std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Quiet);
    if (!module)
        return false;
    bool muted = false;
    module->SpeakerMute(&muted);
    return !muted;
}

void AudioManagerDefault::setOutputVolume(const float &volume)
{
    qDebug() << "Volume: " << volume;
    if (std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Warning))
        module->SetSpeakerVolume(uint32_t(volume * 100));
}

float AudioManagerDefault::outputVolume()
{
    if (!m_core)
        return 1.0f;
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    if (!module)
        return 1.0f;
    uint32_t volume = 0;
    module->SpeakerVolume(&volume);
    return float(volume / 100.0);
}

bool AudioManagerDefault::builtInAudioProcessing() { return false; }

QString AudioManagerDefault::audioLayerDescription() { return QString(); }

void AudioManagerDefault::startPlayout()
{
    std::shared_ptr<AudioDeviceModule> module = m_core ? m_core->audioDeviceModule() : nullptr;
    if (!module) {
        qWarning() << "Couldn't retrieve the audio device.";
        return;
    }
    TaskThread *worker = m_core->status() == WebRTCCore::Initialized ? m_core->workerThread() : nullptr;
    if (!worker) {
        qWarning() << "Couldn't retrieve the worker thread.";
        return;
    }
    asyncWithTimeout(
        worker,
        [module]() {
            module->InitPlayout();
            module->StartPlayout();
        },
        SwitchTimeoutMs);
}

void AudioManagerDefault::stopPlayout()
{
    std::shared_ptr<AudioDeviceModule> module = m_core ? m_core->audioDeviceModule() : nullptr;
    if (!module) {
        qWarning() << "Couldn't retrieve the audio device.";
        return;
    }
    TaskThread *worker = m_core->status() == WebRTCCore::Initialized ? m_core->workerThread() : nullptr;
    if (!worker) {
        qWarning() << "Couldn't retrieve the worker thread.";
        return;
    }
    asyncWithTimeout(worker, [module]() { module->StopPlayout(); }, SwitchTimeoutMs);
}

} // namespace obrtc
