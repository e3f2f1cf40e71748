#pragma once

#include <platform/deviceevents.h>

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

class QScreen;
class QWindow;

namespace halcyon {

class WorkerExecutor;

// Watches the system for display changes and devices coming and going. After a device
// arrives or goes it waits, on worker threads, until the number of cameras, recording or
// playout devices has moved the expected way, and only then says which kind changed.
class NativeEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE virtual void registerEvent(QWindow *window) = 0;

signals:
    void devNodeChanged();
    void cameraAdded();
    void cameraRemoved();
    void recordingDeviceChanged();
    void playoutDeviceChanged();
    void displayChanged();
};

// Device events from the kernel and the sound server, display changes from Qt's screens.
class NativeEventFilterLinux : public NativeEventFilter
{
    Q_OBJECT
public:
    struct WaitLimits
    {
        int polls;
        int pauseMs;
    };
    static constexpr WaitLimits kCameraWait{40, 50};
    static constexpr WaitLimits kAudioWait{100, 150};

    // Takes over the event source and the counter (the system's own when null).
    explicit NativeEventFilterLinux(std::unique_ptr<platform::DeviceEventSource> events = nullptr,
                                    std::shared_ptr<platform::DeviceCounter> counter = nullptr,
                                    QObject *parent = nullptr);
    ~NativeEventFilterLinux() override;

    // Starts listening for device events (the window itself is not needed here).
    void registerEvent(QWindow *window) override;

    void onDeviceChange(bool removed);

signals:
    void deviceArrival();
    void deviceRemoved();

private:
    struct Shared;
    enum class Kind { Camera, Recording, Playout };
    static void waitFor(const std::shared_ptr<Shared> &shared, Kind kind, bool removed);
    void watchScreen(QScreen *screen);

    std::unique_ptr<platform::DeviceEventSource> m_events;
    std::shared_ptr<Shared> m_shared;
    WorkerExecutor *m_cameraExecutor = nullptr;
    WorkerExecutor *m_recordingExecutor = nullptr;
    WorkerExecutor *m_playoutExecutor = nullptr;
};

class NativeEventFilterFactory
{
public:
    // A new filter without parent; the caller owns it.
    static NativeEventFilter *create();
};

} // namespace halcyon
