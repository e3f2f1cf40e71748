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
// What a switch answers when the worker thread did not begin its task in time
// (the module answers 0 or -1); the task is then dropped.
const int32_t SwitchTimedOut = -1000;
const int32_t SwitchFailed = -1;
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

// What differs between recording and playout: the module's calls, the words of the log, the
// current device and the signal that it changed.
struct AudioManagerDefault::Direction {
    const char *noun;
    int16_t (AudioDeviceModule::*count)();
    int32_t (AudioDeviceModule::*deviceName)(uint16_t, char *, char *);
    int32_t (AudioDeviceModule::*setDevice)(uint16_t);
    bool (AudioDeviceModule::*isInitialized)() const;
    int32_t (AudioDeviceModule::*init)();
    int32_t (AudioDeviceModule::*start)();
    int32_t (AudioDeviceModule::*stop)();
    QList<AudioDevice> AudioManagerDefault::*devices;
    AudioDevice AudioManagerDefault::*current;
    void (AudioManager::*currentChanged)();
};

const AudioManagerDefault::Direction AudioManagerDefault::Recording = {
    "recording",
    &AudioDeviceModule::RecordingDevices,
    &AudioDeviceModule::RecordingDeviceName,
    &AudioDeviceModule::SetRecordingDevice,
    &AudioDeviceModule::RecordingIsInitialized,
    &AudioDeviceModule::InitRecording,
    &AudioDeviceModule::StartRecording,
    &AudioDeviceModule::StopRecording,
    &AudioManagerDefault::m_inputDevices,
    &AudioManagerDefault::m_currentInput,
    &AudioManager::inputDeviceChanged,
};

const AudioManagerDefault::Direction AudioManagerDefault::Playout = {
    "playout",
    &AudioDeviceModule::PlayoutDevices,
    &AudioDeviceModule::PlayoutDeviceName,
    &AudioDeviceModule::SetPlayoutDevice,
    &AudioDeviceModule::PlayoutIsInitialized,
    &AudioDeviceModule::InitPlayout,
    &AudioDeviceModule::StartPlayout,
    &AudioDeviceModule::StopPlayout,
    &AudioManagerDefault::m_outputDevices,
    &AudioManagerDefault::m_currentOutput,
    &AudioManager::outputDeviceChanged,
};

QList<AudioDevice> AudioManagerDefault::listDevices(const Direction &direction,
                                                    const std::shared_ptr<AudioDeviceModule> &module)
{
    QList<AudioDevice> devices;
    if (!module)
        return devices;
    const int16_t count = ((*module).*direction.count)();
    for (int index = 0; index < count; ++index) {
        char name[AudioDeviceModule::MaxDeviceNameSize] = {};
        char guid[AudioDeviceModule::MaxGuidSize] = {};
        if (((*module).*direction.deviceName)(uint16_t(index), name, guid) == LookupFailed)
            continue;
        qDebug() << "Devices size: " << devices.size() << ", adding one more element.";
        devices.append(AudioDevice(QString::fromUtf8(name), QString::fromUtf8(guid)));
        qDebug() << "New devices size: " << devices.size();
    }
    return devices;
}

void AudioManagerDefault::refreshInputDevices()
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    QList<AudioDevice> devices = listDevices(Recording, module);
    QMutexLocker lock(&m_mutex);
    if (devices == m_inputDevices)
        return;
    m_inputDevices = devices;
    // The device in use, or the one to return to after the loopback device, may be gone.
    QString lost;
    if (!m_currentInput.isEmpty() && !m_inputDevices.contains(m_currentInput))
        lost = m_currentInput.name();
    else if (!m_userInput.isEmpty() && !m_inputDevices.contains(m_userInput))
        lost = m_userInput.name();
    const bool userInputLost = !m_userInput.isEmpty() && !m_inputDevices.contains(m_userInput);
    if (userInputLost)
        m_userInput = AudioDevice();
    if (module && !m_inputDevices.isEmpty() && (m_currentInput.isEmpty() || !m_inputDevices.contains(m_currentInput))) {
        // The system's default device; the first one when the default is not listed.
        int index = defaultIndex(Recording, module);
        if (index < 0)
            index = 0;
        if (!lost.isEmpty())
            qWarning().noquote() << "[Audio devices] The recording device" << lost << "is gone; recording from"
                                 << m_inputDevices.at(index).name();
        if (!switchDevice(Recording, index) && !lost.isEmpty())
            m_currentInput = AudioDevice();
    } else if (m_inputDevices.isEmpty() && !m_currentInput.isEmpty()) {
        m_currentInput = AudioDevice();
        Q_EMIT inputDeviceChanged();
    } else if (!lost.isEmpty()) {
        qWarning().noquote() << "[Audio devices] The recording device" << lost
                             << "is gone; the default device records once the computer's sound is no longer shared";
    }
    if (userInputLost) {
        const int index = defaultIndex(Recording, module);
        if (index >= 0 && m_inputDevices.at(index).name() != QLatin1String(LoopbackDeviceName))
            m_userInput = m_inputDevices.at(index);
    }
    Q_EMIT inputDevicesChanged();
    if (!lost.isEmpty())
        Q_EMIT inputDeviceLost(lost);
}

void AudioManagerDefault::refreshOutputDevices()
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    QList<AudioDevice> devices = listDevices(Playout, module);
    QMutexLocker lock(&m_mutex);
    if (devices == m_outputDevices)
        return;
    m_outputDevices = devices;
    QString lost;
    if (!m_currentOutput.isEmpty() && !m_outputDevices.contains(m_currentOutput))
        lost = m_currentOutput.name();
    if (module && !m_outputDevices.isEmpty() && (m_currentOutput.isEmpty() || !lost.isEmpty())) {
        int index = defaultIndex(Playout, module);
        if (index < 0)
            index = 0;
        if (!lost.isEmpty())
            qWarning().noquote() << "[Audio devices] The playout device" << lost << "is gone; playing on"
                                 << m_outputDevices.at(index).name();
        if (!switchDevice(Playout, index) && !lost.isEmpty())
            m_currentOutput = AudioDevice();
    } else if (m_outputDevices.isEmpty() && !m_currentOutput.isEmpty()) {
        m_currentOutput = AudioDevice();
        Q_EMIT outputDeviceChanged();
    }
    Q_EMIT outputDevicesChanged();
    if (!lost.isEmpty())
        Q_EMIT outputDeviceLost(lost);
}

int AudioManagerDefault::defaultIndex(const Direction &direction,
                                      const std::shared_ptr<AudioDeviceModule> &module) const
{
    char name[AudioDeviceModule::MaxDeviceNameSize] = {};
    char guid[AudioDeviceModule::MaxGuidSize] = {};
    if (!module || ((*module).*direction.deviceName)(AudioDeviceModule::DefaultDeviceIndex, name, guid) == LookupFailed)
        return -1;
    const QString id = QString::fromUtf8(guid);
    const QList<AudioDevice> &devices = this->*direction.devices;
    for (int index = 0; index < devices.size(); ++index) {
        if (devices.at(index).id() == id)
            return index;
    }
    return -1;
}

bool AudioManagerDefault::switchDevice(const Direction &direction, int index)
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return false;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    TaskThread *worker = m_core->status() == WebRTCCore::Initialized ? m_core->workerThread() : nullptr;
    if (!module || !worker)
        return false;
    char name[AudioDeviceModule::MaxDeviceNameSize] = {};
    char guid[AudioDeviceModule::MaxGuidSize] = {};
    if (((*module).*direction.deviceName)(uint16_t(index), name, guid) == LookupFailed)
        return false;
    // Recording or playout set up before goes on, on the new device or, when the module
    // refuses it, on the one it had. A switch given up is not made later.
    const int32_t result = asyncUnlessLate<int32_t>(
        worker,
        [module, index, &direction]() {
            AudioDeviceModule &device = *module;
            const bool initialized = (device.*direction.isInitialized)();
            (device.*direction.stop)();
            const int32_t set = (device.*direction.setDevice)(uint16_t(index));
            if (initialized) {
                (device.*direction.init)();
                (device.*direction.start)();
            }
            return set;
        },
        SwitchTimedOut, SwitchFailed, SwitchTimeoutMs);
    AudioDevice &current = this->*direction.current;
    if (result == SwitchTimedOut) {
        qWarning() << "The switch of the" << direction.noun << "device to" << QString::fromUtf8(name)
                   << "did not begin in time and is dropped; the current device stays" << current.name();
        return false;
    }
    if (result != 0) {
        qWarning() << "[Audio devices] The sound layer refused the" << direction.noun << "device"
                   << QString::fromUtf8(name) << "; the current device stays" << current.name();
        return false;
    }
    QMutexLocker lock(&m_mutex);
    current = AudioDevice(QString::fromUtf8(name), QString::fromUtf8(guid));
    Q_EMIT(this->*direction.currentChanged)();
    return true;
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

bool AudioManagerDefault::setInputDevice(const AudioDevice &device)
{
    qDebug() << "Device: " << device.name();
    QMutexLocker lock(&m_mutex);
    const int index = m_inputDevices.indexOf(device);
    if (index < 0) {
        qWarning() << "Device not found in input device list!!" << device.name();
        return false;
    }
    const bool loopback = device.name() == QLatin1String(LoopbackDeviceName);
    if (!loopback && m_currentInput.name() == QLatin1String(LoopbackDeviceName)) {
        // The computer's sound is being recorded: the microphone takes over when
        // a track asks for it again (restoreUserInput).
        m_userInput = m_inputDevices.at(index);
        return true;
    }
    if (!switchDevice(Recording, index))
        return false;
    if (device.name() != QLatin1String(LoopbackDeviceName))
        m_userInput = m_inputDevices.at(index);
    return true;
}

bool AudioManagerDefault::setOutputDevice(const AudioDevice &device)
{
    qDebug() << "Device: " << device.name();
    QMutexLocker lock(&m_mutex);
    const int index = m_outputDevices.indexOf(device);
    if (index < 0) {
        qWarning() << "Device not found in output device list!!" << device.name();
        return false;
    }
    return switchDevice(Playout, index);
}

bool AudioManagerDefault::setOutputDeviceById(const QString &deviceId)
{
    if (!m_core)
        return false;
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    if (!module)
        return false;
    for (int index = 0; index < module->PlayoutDevices(); ++index) {
        char name[AudioDeviceModule::MaxDeviceNameSize] = {};
        char guid[AudioDeviceModule::MaxGuidSize] = {};
        if (module->PlayoutDeviceName(uint16_t(index), name, guid) == LookupFailed)
            continue;
        if (QString::fromUtf8(guid) == deviceId) {
            QMutexLocker lock(&m_mutex);
            return switchDevice(Playout, index);
        }
    }
    return false;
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
        if (device.name() == QLatin1String(LoopbackDeviceName))
            return setInputDevice(device);
    }
    return false;
}

bool AudioManagerDefault::restoreUserInput()
{
    AudioDevice device;
    {
        QMutexLocker lock(&m_mutex);
        device = m_userInput.isEmpty() ? m_currentInput : m_userInput;
        if (device.name() == QLatin1String(LoopbackDeviceName)) {
            // Nothing remembered but the loopback device: the first microphone.
            device = m_inputDevices.isEmpty() || m_inputDevices.first().name() == QLatin1String(LoopbackDeviceName)
                ? AudioDevice()
                : m_inputDevices.first();
        }
        if (device.isEmpty())
            return false;
        // Leave the loopback device first, or the choice would only be noted.
        if (m_currentInput.name() == QLatin1String(LoopbackDeviceName)) {
            const int index = m_inputDevices.indexOf(device);
            return index >= 0 && switchDevice(Recording, index);
        }
    }
    return setInputDevice(device);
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

bool AudioManagerDefault::enableOutputDevice(const QString &deviceId, bool enable)
{
    qDebug() << "Device:" << deviceId << "enable:" << enable;
    std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Warning);
    return module && module->SetPlayoutDeviceMute(deviceId.toUtf8().constData(), !enable) == 0;
}

bool AudioManagerDefault::isOutputDeviceEnabled(const QString &deviceId, bool *enabled)
{
    std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Quiet);
    bool muted = false;
    if (!module || !enabled || module->PlayoutDeviceMute(deviceId.toUtf8().constData(), &muted) != 0)
        return false;
    *enabled = !muted;
    return true;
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
