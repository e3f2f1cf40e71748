#pragma once

#include <obrtc/audiodevice.h>

#include <QList>
#include <QObject>
#include <QRecursiveMutex>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class DeviceEventSource;
}

namespace obrtc {

class AudioDeviceModule;
class WebRTCCore;

// The recording and playout devices of calls: lists them, selects them by
// name, mutes them and sets the output volume, and switches recording to the
// extra device "AudioLoopBack" (what the computer plays) and back.
//
// A selection answers whether the sound layer took the device: one it refuses
// (or that does not switch in time) leaves the current device as it was. The
// lists follow the devices present; when the device in use goes away, the
// manager falls back to the system's default device and says so with
// inputDeviceLost or outputDeviceLost.
class AudioManager : public QObject
{
    Q_OBJECT
public:
    static const char *const LoopbackDeviceName;
    static const char *const LoopbackDeviceId;

    // The process-wide manager, made on first use.
    static AudioManager *instance();

    virtual void refreshDevices() = 0;
    virtual AudioDevice currentInputDevice() = 0;
    virtual bool setInputDevice(const AudioDevice &device) = 0;
    virtual void enableInput(const bool &enable) = 0;
    virtual bool isInputEnabled() = 0;
    virtual AudioDevice currentOutputDevice() = 0;
    virtual bool setOutputDeviceById(const QString &deviceId) = 0;
    virtual bool setOutputDevice(const AudioDevice &device) = 0;
    virtual void enableOutput(const bool &enable) = 0;
    virtual bool isOutputEnabled() = 0;
    // Mute of one playout device by its id, whether it is the current one or not;
    // false when there is no such device.
    virtual bool enableOutputDevice(const QString &deviceId, bool enable) = 0;
    virtual bool isOutputDeviceEnabled(const QString &deviceId, bool *enabled) = 0;
    virtual void setOutputVolume(const float &volume) = 0;
    virtual float outputVolume() = 0;
    // Nothing in the client asks these; the default manager answers false and
    // empty text.
    virtual bool builtInAudioProcessing() = 0;
    virtual QString audioLayerDescription() = 0;
    virtual QList<AudioDevice> inputDevices() = 0;
    virtual QList<AudioDevice> outputDevices() = 0;
    virtual bool selectLoopbackInput();
    virtual bool restoreUserInput();
    virtual void startPlayout();
    virtual void stopPlayout();

Q_SIGNALS:
    void inputDevicesChanged();
    void outputDevicesChanged();
    void inputDeviceChanged();
    void outputDeviceChanged();
    // The device in use went away; the current device is now the default one
    // (or none when there is none).
    void inputDeviceLost(const QString &lostName);
    void outputDeviceLost(const QString &lostName);

protected:
    explicit AudioManager(QObject *parent = nullptr);
};

class AudioManagerDefault : public AudioManager
{
    Q_OBJECT
public:
    explicit AudioManagerDefault(WebRTCCore *core, QObject *parent = nullptr);
    ~AudioManagerDefault() override;

    void refreshDevices() override;
    AudioDevice currentInputDevice() override;
    bool setInputDevice(const AudioDevice &device) override;
    void enableInput(const bool &enable) override;
    bool isInputEnabled() override;
    AudioDevice currentOutputDevice() override;
    bool setOutputDeviceById(const QString &deviceId) override;
    bool setOutputDevice(const AudioDevice &device) override;
    void enableOutput(const bool &enable) override;
    bool isOutputEnabled() override;
    bool enableOutputDevice(const QString &deviceId, bool enable) override;
    bool isOutputDeviceEnabled(const QString &deviceId, bool *enabled) override;
    void setOutputVolume(const float &volume) override;
    float outputVolume() override;
    bool builtInAudioProcessing() override;
    QString audioLayerDescription() override;
    QList<AudioDevice> inputDevices() override;
    QList<AudioDevice> outputDevices() override;
    bool selectLoopbackInput() override;
    bool restoreUserInput() override;
    void startPlayout() override;
    void stopPlayout() override;

private:
    // How a missing audio device module is logged; a missing core always warns.
    enum class MissingModuleLog { Quiet, Debug, Warning };
    std::shared_ptr<AudioDeviceModule> deviceModule(MissingModuleLog missingLog) const;
    // Recording or playout: what the device calls below read and change.
    struct Direction;
    static const Direction Recording;
    static const Direction Playout;
    // Lists the devices of that direction anew; when the device in use (or the one to return to
    // after the loopback device) is gone, falls back to the default device and says so. When
    // the system cannot list them now, the list stays as it is and is made again shortly.
    void refreshList(const Direction &direction);
    // The devices the module lists in that direction; none when it cannot list them now.
    static std::optional<QList<AudioDevice>> listDevices(const Direction &direction,
                                                         const std::shared_ptr<AudioDeviceModule> &module);
    // Lists the devices again a little later (once, however often asked meanwhile), a few times
    // while the system cannot list them.
    void refreshLater();
    bool switchDevice(const Direction &direction, int index);
    // The position in the list of the module's default device; -1 when it is not
    // listed.
    int defaultIndex(const Direction &direction, const std::shared_ptr<AudioDeviceModule> &module) const;
    // The position of the device in that direction's list; -1, logged, when it is not listed.
    int listedIndex(const Direction &direction, const AudioDevice &device);
    AudioDevice current(const Direction &direction);
    QList<AudioDevice> devices(const Direction &direction);
    void setUnmuted(const Direction &direction, bool enable);
    bool isUnmuted(const Direction &direction) const;
    // Runs the task with the module on the core's worker thread, waiting for it a while.
    void runOnWorker(const std::function<void(AudioDeviceModule &)> &task);
    void watchDeviceChanges();

    QList<AudioDevice> m_inputDevices;
    QList<AudioDevice> m_outputDevices;
    AudioDevice m_currentOutput;
    AudioDevice m_currentInput;
    AudioDevice m_userInput;
    WebRTCCore *m_core;
    // The lists and current devices are written from the GUI thread and the
    // calls' action workers.
    QRecursiveMutex m_mutex;
    platform::DeviceEventSource *m_deviceEvents = nullptr;
    std::atomic<bool> m_refreshPending{false};
    std::atomic<int> m_unlistedRefreshes{0};
};

} // namespace obrtc
