/*
 * Asks the core's audio device module which devices exist, keeps one list and one current device
 * for each direction, and signals changes. Recording and playout share one set of functions; a
 * Direction table supplies the module calls, member fields and signals that differ. A refresh
 * compares the new list with the kept one, falls back to another device if needed, and only then
 * announces the change. Switches and playout start or stop run on the core's worker thread, so
 * they need an initialized core, while lookups, mutes and volume call the module directly. One
 * recursive mutex guards lists and current devices, and it stays locked while signals go out.
 */
#include <obrtc/audiomanager.h>

#include <obrtc/asyncwithtimeout.h>
#include <obrtc/webrtccore.h>

#include <platform/deviceevents.h>

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

namespace obrtc {

// The loopback device is recognised by this name in every comparison below, so the name the module
// reports must match it exactly.
const char *const AudioManager::LoopbackDeviceName = "AudioLoopBack";
const char *const AudioManager::LoopbackDeviceId = "0000-0000-0000";

namespace {
// Shared by device switches and by the playout tasks of runOnWorker.
const int SwitchTimeoutMs = 5000;
// Name lookups compare with exactly this value; any other result counts as found.
const int LookupFailed = -1;
// What a switch answers when the worker thread did not begin its task in time
// (the module answers 0 or -1); the task is then dropped.
const int32_t SwitchTimedOut = -1000;
// Any result other than 0 and SwitchTimedOut, this one included, ends in the refusal branch of
// switchDevice.
const int32_t SwitchFailed = -1;
} // namespace

// ---- the interface

AudioManager::AudioManager(QObject *parent)
    : QObject(parent)
{
}

AudioManager *AudioManager::instance()
{
    // A function-local static is built once even when several threads arrive together. It has no
    // parent, so the constructor may move it to the application's thread if another thread asks
    // first.
    static AudioManagerDefault manager(WebRTCCore::instance());
    return &manager;
}

// A manager without a loopback device inherits this answer; AudioManagerDefault overrides it.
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

// Entry point for callers, device events and the retry timer alike. It may run repeatedly: an
// unchanged list ends early in refreshList, and the watch is set up once.
void AudioManagerDefault::refreshDevices()
{
    for (const Direction *direction : {&Recording, &Playout})
        refreshList(*direction);
    // Tried on every refresh, because the module may not have existed at the earlier ones.
    watchDeviceChanges();
}

void AudioManagerDefault::watchDeviceChanges()
{
    // The lists follow endpoints that come and go, not only the state at start.
    if (!m_core || !m_core->audioDeviceModule())
        return;
    // The event source becomes a child of this object, and Qt wants a child created in its
    // parent's thread. The queued call starts the function over, so a second queued request finds
    // m_deviceEvents set and stops.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this]() { watchDeviceChanges(); }, Qt::QueuedConnection);
        return;
    }
    if (m_deviceEvents)
        return;
    // Owned by the manager through its QObject parent, so it goes when the manager goes.
    auto *events = new platform::UdevDeviceEventSource({QStringLiteral("sound")}, true, this);
    // One plugged device can raise several of these events; the comparison in refreshList keeps
    // the extra ones from sending signals.
    connect(events, &platform::DeviceEventSource::deviceArrival, this, &AudioManagerDefault::refreshDevices);
    connect(events, &platform::DeviceEventSource::deviceRemoved, this, &AudioManagerDefault::refreshDevices);
    connect(events, &platform::DeviceEventSource::devNodesChanged, this, &AudioManagerDefault::refreshDevices);
    events->start();
    m_deviceEvents = events;
}

// Schedules one more refreshDevices after a pause. When both directions fail in the same refresh,
// the second finds the pending flag set, so the pair uses up one attempt, not two.
void AudioManagerDefault::refreshLater()
{
    // About five seconds in all: a server that is busy for a moment, not one that is gone.
    constexpr int kAttempts = 10;
    constexpr int kPauseMs = 500;
    // The count is tested first on purpose: once it is used up, exchange is not reached. Otherwise
    // the flag would be left true with no timer to clear it, and later retries would be blocked.
    if (m_unlistedRefreshes >= kAttempts || m_refreshPending.exchange(true))
        return;
    // The old value is compared, so the warning appears for the first failure of a series and not
    // for the following ones.
    if (m_unlistedRefreshes++ == 0)
        qWarning() << "[Audio devices] The sound server did not answer; the devices are listed again shortly";
    // The timer runs on the manager's thread, whichever thread asked.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // With this as the context object, Qt drops the timer call if the manager is destroyed
            // first.
            QTimer::singleShot(kPauseMs, this, [this] {
                // Cleared before the refresh, so that a refresh that fails again can schedule the
                // next one.
                m_refreshPending = false;
                refreshDevices();
            });
        },
        Qt::QueuedConnection);
}

// What differs between recording and playout: the module's calls, the words of the log, the
// lists, the current device and the signals.
struct AudioManagerDefault::Direction {
    // "The <noun> device X is gone; <takesOver> Y"; "Device not found in <side> device list".
    const char *noun;
    const char *takesOver;
    const char *side;
    // A negative count means the module could not answer, which is different from zero devices.
    int16_t (AudioDeviceModule::*count)();
    int32_t (AudioDeviceModule::*deviceName)(uint16_t, char *, char *);
    // Zero means the device was taken; switchDevice treats everything else as a refusal.
    int32_t (AudioDeviceModule::*setDevice)(uint16_t);
    bool (AudioDeviceModule::*isInitialized)() const;
    int32_t (AudioDeviceModule::*init)();
    int32_t (AudioDeviceModule::*start)();
    int32_t (AudioDeviceModule::*stop)();
    // Takes true for muted, the opposite of the enable flags in the public interface.
    int32_t (AudioDeviceModule::*setMute)(bool);
    int32_t (AudioDeviceModule::*mute)(bool *) const;
    // How a mute without a module is logged.
    MissingModuleLog muteMissingLog;
    // Pointers to the manager's own fields, applied with this->*, so that shared code writes
    // straight into the right list and device.
    QList<AudioDevice> AudioManagerDefault::*devices;
    AudioDevice AudioManagerDefault::*current;
    // The device to return to after the loopback device; null where there is none.
    AudioDevice AudioManagerDefault::*remembered;
    void (AudioManager::*devicesChanged)();
    void (AudioManager::*currentChanged)();
    void (AudioManager::*deviceLost)(const QString &);
};

// The values are matched to the fields by position, so a field added or moved in Direction must be
// added or moved in both tables.
const AudioManagerDefault::Direction AudioManagerDefault::Recording = {
    "recording",
    "recording from",
    "input",
    &AudioDeviceModule::RecordingDevices,
    &AudioDeviceModule::RecordingDeviceName,
    &AudioDeviceModule::SetRecordingDevice,
    &AudioDeviceModule::RecordingIsInitialized,
    &AudioDeviceModule::InitRecording,
    &AudioDeviceModule::StartRecording,
    &AudioDeviceModule::StopRecording,
    &AudioDeviceModule::SetMicrophoneMute,
    &AudioDeviceModule::MicrophoneMute,
    MissingModuleLog::Debug,
    &AudioManagerDefault::m_inputDevices,
    &AudioManagerDefault::m_currentInput,
    &AudioManagerDefault::m_userInput,
    &AudioManager::inputDevicesChanged,
    &AudioManager::inputDeviceChanged,
    &AudioManager::inputDeviceLost,
};

// Playout has no loopback device to come back from, hence the null remembered field; code using it
// has to test for null.
const AudioManagerDefault::Direction AudioManagerDefault::Playout = {
    "playout",
    "playing on",
    "output",
    &AudioDeviceModule::PlayoutDevices,
    &AudioDeviceModule::PlayoutDeviceName,
    &AudioDeviceModule::SetPlayoutDevice,
    &AudioDeviceModule::PlayoutIsInitialized,
    &AudioDeviceModule::InitPlayout,
    &AudioDeviceModule::StartPlayout,
    &AudioDeviceModule::StopPlayout,
    &AudioDeviceModule::SetSpeakerMute,
    &AudioDeviceModule::SpeakerMute,
    MissingModuleLog::Warning,
    &AudioManagerDefault::m_outputDevices,
    &AudioManagerDefault::m_currentOutput,
    nullptr,
    &AudioManager::outputDevicesChanged,
    &AudioManager::outputDeviceChanged,
    &AudioManager::outputDeviceLost,
};

// Has three outcomes: nullopt when the module gives a negative count, an empty list when there is
// no module or no device, and otherwise the devices whose names could be read.
std::optional<QList<AudioDevice>> AudioManagerDefault::listDevices(const Direction &direction,
                                                                   const std::shared_ptr<AudioDeviceModule> &module)
{
    QList<AudioDevice> devices;
    if (!module)
        return devices;
    const int16_t count = ((*module).*direction.count)();
    if (count < 0)
        return std::nullopt;
    for (int index = 0; index < count; ++index) {
        // Zeroed for every device, so no text is carried over from the one before.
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

// Replaces one direction's list and settles the current device before announcing anything. Without
// an answer it changes nothing and asks for a retry.
void AudioManagerDefault::refreshList(const Direction &direction)
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return;
    }
    // The shared pointer keeps the module alive for the whole refresh, even if the core lets go of
    // it meanwhile.
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    const std::optional<QList<AudioDevice>> answer = listDevices(direction, module);
    if (!answer) {
        // No answer is no sign that the devices are gone: the lists and the devices in use stay.
        refreshLater();
        return;
    }
    // An answer starts the count over, so a later outage gets its own attempts and its own
    // warning.
    m_unlistedRefreshes = 0;
    const QList<AudioDevice> &devices = *answer;
    // Taken only after the module has listed its devices, then held to the end. The mutex is
    // recursive, so switchDevice and directly connected slots that read the lists can lock it
    // again on this thread.
    QMutexLocker lock(&m_mutex);
    QList<AudioDevice> &listed = this->*direction.devices;
    if (devices == listed)
        return;
    // Stored before the checks below, because defaultIndex searches the stored list.
    listed = devices;
    AudioDevice &current = this->*direction.current;
    AudioDevice *remembered = direction.remembered ? &(this->*direction.remembered) : nullptr;
    // The device in use, or the one to return to after the loopback device, may be gone.
    const bool currentGone = !current.isEmpty() && !listed.contains(current);
    const bool rememberedGone = remembered && !remembered->isEmpty() && !listed.contains(*remembered);
    // The name is copied before the remembered device is cleared. A microphone chosen by the user
    // is usually both current and remembered: if it is unplugged, both flags are true, yet it is
    // reported once, under the current device's name.
    const QString lost = currentGone ? current.name() : rememberedGone ? remembered->name() : QString();
    if (rememberedGone)
        *remembered = AudioDevice();
    // On the first refresh the current device is empty and nothing is lost, so the default is
    // chosen here without a warning. A module is required because the fallback has to switch to a
    // real device.
    if (module && !listed.isEmpty() && (current.isEmpty() || currentGone)) {
        // The system's default device; the first one when the default is not listed.
        int index = defaultIndex(direction, module);
        // Position 0 exists, since this branch requires a list that is not empty.
        if (index < 0)
            index = 0;
        if (!lost.isEmpty())
            qWarning().noquote() << "[Audio devices] The" << direction.noun << "device" << lost << "is gone;"
                                 << direction.takesOver << listed.at(index).name();
        // A failed switch leaves the current device as it was, which here would be one that is
        // gone. Clearing it also lets the next changed list try a fallback again, through
        // current.isEmpty().
        if (!switchDevice(direction, index) && !lost.isEmpty())
            current = AudioDevice();
    } else if (listed.isEmpty() && !current.isEmpty()) {
        // No device is left to fall back to, so listeners are told to read an empty current
        // device.
        current = AudioDevice();
        Q_EMIT(this->*direction.currentChanged)();
    } else if (rememberedGone) {
        // The loopback device records; the default device takes over when it is left.
        qWarning().noquote() << "[Audio devices] The" << direction.noun << "device" << lost
                             << "is gone; the default device records once the computer's sound is no longer shared";
    }
    if (rememberedGone) {
        const int index = defaultIndex(direction, module);
        // The loopback device is not remembered: restoreUserInput would then be sent back to the
        // very device it should leave.
        if (index >= 0 && listed.at(index).name() != QLatin1String(LoopbackDeviceName))
            *remembered = listed.at(index);
    }
    // Sent after the current device is settled, so a slot that reads both the list and the current
    // device finds them matching. The name of a lost device follows last.
    Q_EMIT(this->*direction.devicesChanged)();
    if (!lost.isEmpty())
        Q_EMIT(this->*direction.deviceLost)(lost);
}

// Finds the default by its id, not its name. It reads the list without locking, so the caller must
// hold m_mutex, as refreshList does.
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

// Moves one direction to another device and returns true only if the module took it. The current
// device and its signal change only in that case, so callers need nothing to undo after a failure.
bool AudioManagerDefault::switchDevice(const Direction &direction, int index)
{
    if (!m_core) {
        qWarning() << "The WebRTCCore Instance is set to nullptr!!";
        return false;
    }
    std::shared_ptr<AudioDeviceModule> module = m_core->audioDeviceModule();
    // The worker thread is used only while the core is initialized; in any other state the switch
    // fails at once.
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
            // The task holds its own reference to the module, and direction refers to one of the
            // two static tables, so both stay valid on the worker thread.
            AudioDeviceModule &device = *module;
            // Has to be read before the stop, while it still tells whether the stream was set up
            // and must be restarted.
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
    // Kept apart from a refusal because the module was never touched: the dropped task stopped
    // nothing.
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
    // The lists' users in this class already hold the mutex when they get here; locking again is
    // allowed because it is recursive.
    QMutexLocker lock(&m_mutex);
    current = AudioDevice(QString::fromUtf8(name), QString::fromUtf8(guid));
    Q_EMIT(this->*direction.currentChanged)();
    return true;
}

// The index is good only as long as the list does not change, so callers lock m_mutex before
// asking and keep it until they have used the answer.
int AudioManagerDefault::listedIndex(const Direction &direction, const AudioDevice &device)
{
    qDebug() << "Device: " << device.name();
    QMutexLocker lock(&m_mutex);
    const int index = (this->*direction.devices).indexOf(device);
    if (index < 0)
        qWarning() << "Device not found in" << direction.side << "device list!!" << device.name();
    return index;
}

AudioDevice AudioManagerDefault::current(const Direction &direction)
{
    QMutexLocker lock(&m_mutex);
    return this->*direction.current;
}

// Returns a copy, so the caller can walk it without the lock while a refresh replaces the list.
QList<AudioDevice> AudioManagerDefault::devices(const Direction &direction)
{
    QMutexLocker lock(&m_mutex);
    return this->*direction.devices;
}

AudioDevice AudioManagerDefault::currentInputDevice() { return current(Recording); }

AudioDevice AudioManagerDefault::currentOutputDevice() { return current(Playout); }

QList<AudioDevice> AudioManagerDefault::inputDevices() { return devices(Recording); }

QList<AudioDevice> AudioManagerDefault::outputDevices() { return devices(Playout); }

// Returns true both when the device was switched and when the choice was only noted for later,
// which happens while the loopback device is current.
bool AudioManagerDefault::setInputDevice(const AudioDevice &device)
{
    QMutexLocker lock(&m_mutex);
    const int index = listedIndex(Recording, device);
    if (index < 0)
        return false;
    const bool loopback = device.name() == QLatin1String(LoopbackDeviceName);
    if (!loopback && m_currentInput.name() == QLatin1String(LoopbackDeviceName)) {
        // The computer's sound is being recorded: the microphone takes over when
        // a track asks for it again (restoreUserInput).
        m_userInput = m_inputDevices.at(index);
        return true;
    }
    if (!switchDevice(Recording, index))
        return false;
    // Choosing a microphone makes it the one to return to. Choosing the loopback device leaves
    // m_userInput alone, so the earlier microphone is still known afterwards.
    if (!loopback)
        m_userInput = m_inputDevices.at(index);
    return true;
}

bool AudioManagerDefault::setOutputDevice(const AudioDevice &device)
{
    QMutexLocker lock(&m_mutex);
    const int index = listedIndex(Playout, device);
    return index >= 0 && switchDevice(Playout, index);
}

// Searches the module itself and not m_outputDevices, so it also finds a device that the last
// refresh did not list.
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

// Notes the device to come back to, then selects the loopback device by name. False means none is
// listed or the switch failed.
bool AudioManagerDefault::selectLoopbackInput()
{
    {
        QMutexLocker lock(&m_mutex);
        // If the loopback device is already current, m_userInput stays as it is, so calling this
        // twice does not lose the microphone.
        if (!m_currentInput.isEmpty()) {
            if (m_currentInput.name() != QLatin1String(LoopbackDeviceName))
                m_userInput = m_currentInput;
        } else if (!m_inputDevices.isEmpty()) {
            // This may be the loopback device itself; restoreUserInput checks for that case.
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
        // With nothing remembered, the current device stands in. If that is the loopback device,
        // the first listed device is taken instead, unless it is the loopback device too, and then
        // the call fails.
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
            // Searched again because the remembered device may have left the list; then the answer
            // is false and recording stays on the loopback device.
            const int index = m_inputDevices.indexOf(device);
            return index >= 0 && switchDevice(Recording, index);
        }
    }
    // Reached only when the loopback device is not current, so this makes a real switch. The lock
    // was released with the block above and is taken again inside.
    return setInputDevice(device);
}

// Returns null for a missing core or module, so callers test the result once. The argument sets
// only how a missing module is logged.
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

void AudioManagerDefault::setUnmuted(const Direction &direction, bool enable)
{
    qDebug() << "Enable: " << enable;
    if (std::shared_ptr<AudioDeviceModule> module = deviceModule(direction.muteMissingLog))
        ((*module).*direction.setMute)(!enable);
}

// Without a module the answer is false, the same as for a muted device.
bool AudioManagerDefault::isUnmuted(const Direction &direction) const
{
    std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Quiet);
    if (!module)
        return false;
    bool muted = false;
    ((*module).*direction.mute)(&muted);
    return !muted;
}

void AudioManagerDefault::enableInput(const bool &enable) { setUnmuted(Recording, enable); }

bool AudioManagerDefault::isInputEnabled() { return isUnmuted(Recording); }

void AudioManagerDefault::enableOutput(const bool &enable) { setUnmuted(Playout, enable); }

bool AudioManagerDefault::isOutputEnabled() { return isUnmuted(Playout); }

bool AudioManagerDefault::enableOutputDevice(const QString &deviceId, bool enable)
{
    qDebug() << "Device:" << deviceId << "enable:" << enable;
    std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Warning);
    // The null test comes first, so SetPlayoutDeviceMute runs only with a module. The temporary
    // UTF-8 text lives until the call has returned.
    return module && module->SetPlayoutDeviceMute(deviceId.toUtf8().constData(), !enable) == 0;
}

bool AudioManagerDefault::isOutputDeviceEnabled(const QString &deviceId, bool *enabled)
{
    std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Quiet);
    bool muted = false;
    // On any failure *enabled is left untouched, so callers must look at the return value first.
    if (!module || !enabled || module->PlayoutDeviceMute(deviceId.toUtf8().constData(), &muted) != 0)
        return false;
    *enabled = !muted;
    return true;
}

void AudioManagerDefault::setOutputVolume(const float &volume)
{
    qDebug() << "Volume: " << volume;
    // The fraction becomes whole hundredths, cut off and not rounded: 0.5 gives 50 and 0.555 gives
    // 55. The volume must not be negative, since it is converted to an unsigned number.
    if (std::shared_ptr<AudioDeviceModule> module = deviceModule(MissingModuleLog::Warning))
        module->SetSpeakerVolume(uint32_t(volume * 100));
}

// The reverse of setOutputVolume: 50 from the module becomes 0.5. Without a core or module it
// reports full volume.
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

void AudioManagerDefault::runOnWorker(const std::function<void(AudioDeviceModule &)> &task)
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
    // Module and task are captured by value, so the work does not depend on variables of the
    // calling function.
    asyncWithTimeout(worker, [module, task]() { task(*module); }, SwitchTimeoutMs);
}

void AudioManagerDefault::startPlayout()
{
    runOnWorker([](AudioDeviceModule &module) {
        // Playout has to be initialised before it can start, the same order switchDevice uses when
        // it restarts a stream.
        module.InitPlayout();
        module.StartPlayout();
    });
}

void AudioManagerDefault::stopPlayout()
{
    runOnWorker([](AudioDeviceModule &module) { module.StopPlayout(); });
}

} // namespace obrtc
