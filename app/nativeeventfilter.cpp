/*
 * Turns raw device events into signals that name the kind of device, once a new count confirms the
 * change. An arrival or removal posts one wait per kind to that kind's own executor; the wait
 * polls the counter until the number has moved the expected way and then emits the filter's signal
 * from the executor's thread. The waits hold the Shared state instead of the filter, and the
 * destructor marks that state dead, wakes the pauses and joins the executors. Display changes are
 * passed on at once, from device events and from Qt's screens.
 */
#include <app/nativeeventfilter.h>

#include <app/workerexecutor.h>

#include <platform/deviceevents.h>

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <condition_variable>
#include <thread>

namespace halcyon {

// What the waits share with the filter. The waits run on the executors' threads: they look at
// `alive` under the lock before they signal, and their pauses end as soon as it turns false.
struct NativeEventFilterLinux::Shared
{
    std::shared_ptr<platform::DeviceCounter> counter;
    // The last count that could be made of each kind, from which the next wait measures the
    // change; negative while none could be made.
    std::atomic<int> cameraCount{0};
    std::atomic<int> recordingCount{0};
    std::atomic<int> playoutCount{0};
    std::mutex mutex;
    std::condition_variable ended;
    bool alive = true;
    // Guarded by the mutex and null once `alive` is false, so a wait must check `alive` under the
    // same lock before using it.
    NativeEventFilterLinux *filter = nullptr;
};

NativeEventFilterLinux::NativeEventFilterLinux(std::unique_ptr<platform::DeviceEventSource> events,
                                               std::shared_ptr<platform::DeviceCounter> counter, QObject *parent)
    : NativeEventFilter(parent)
    , m_events(events ? std::move(events) : std::make_unique<platform::UdevDeviceEventSource>())
    , m_shared(std::make_shared<Shared>())
{
    m_shared->counter = counter ? std::move(counter) : std::make_shared<platform::SystemDeviceCounter>();
    m_shared->filter = this;
    m_cameraExecutor = WorkerExecutor::create(true);
    // The first counts are made here, before registerEvent starts the event source, so that the
    // first wait already has a number to compare with.
    m_shared->cameraCount = m_shared->counter->cameras();
    m_recordingExecutor = WorkerExecutor::create(true);
    m_shared->recordingCount = m_shared->counter->recordingDevices();
    m_playoutExecutor = WorkerExecutor::create(true);
    m_shared->playoutCount = m_shared->counter->playoutDevices();

    // The raw signal goes out at once; the signal for the kind of device follows later, if a wait
    // sees its count move.
    connect(m_events.get(), &platform::DeviceEventSource::deviceArrival, this, [this] {
        emit deviceArrival();
        onDeviceChange(false);
        emit displayChanged();
    });
    connect(m_events.get(), &platform::DeviceEventSource::deviceRemoved, this, [this] {
        emit deviceRemoved();
        onDeviceChange(true);
        emit displayChanged();
    });
    // A change of device nodes says neither arrival nor removal, so it is only passed on and
    // starts no wait.
    connect(m_events.get(), &platform::DeviceEventSource::devNodesChanged, this, [this] {
        emit devNodeChanged();
        emit displayChanged();
    });

    // Without a GUI application the cast gives null and there are no screens to watch.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            emit displayChanged();
        });
        connect(app, &QGuiApplication::screenRemoved, this, &NativeEventFilter::displayChanged);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &NativeEventFilter::displayChanged);
        for (QScreen *screen : QGuiApplication::screens())
            watchScreen(screen);
    }
}

NativeEventFilterLinux::~NativeEventFilterLinux()
{
    {
        // The flag changes under the lock so that a wait about to pause cannot miss the wake-up.
        // Taking the lock also holds the destructor back while a wait is emitting through the
        // filter.
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->alive = false;
        m_shared->filter = nullptr;
    }
    m_shared->ended.notify_all();
    // The waits under way end at once; their threads are gone before the filter is (none may
    // still run, and log, while the program exits).
    for (WorkerExecutor *executor : {m_cameraExecutor, m_recordingExecutor, m_playoutExecutor})
        WorkerExecutor::stopAndJoin(executor);
}

void NativeEventFilterLinux::watchScreen(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &NativeEventFilter::displayChanged);
}

void NativeEventFilterLinux::registerEvent(QWindow *window)
{
    // The window serves only as a condition: with a null one the event source is not started.
    if (!window)
        return;
    if (!m_events->start())
        qWarning() << Q_FUNC_INFO << "Failed to register device notification: no device events available";
}

void NativeEventFilterLinux::onDeviceChange(bool removed)
{
    // The tasks capture a copy of the shared pointer and not `this`, so the state outlives the
    // filter for as long as a task needs it. The event does not say which kind it concerns, so all
    // three kinds wait, and those whose count does not move end without a signal.
    const std::shared_ptr<Shared> shared = m_shared;
    m_cameraExecutor->post([shared, removed] { waitFor(shared, Kind::Camera, removed); });
    m_recordingExecutor->post([shared, removed] { waitFor(shared, Kind::Recording, removed); });
    m_playoutExecutor->post([shared, removed] { waitFor(shared, Kind::Playout, removed); });
}

void NativeEventFilterLinux::waitFor(const std::shared_ptr<Shared> &shared, Kind kind, bool removed)
{
    // Runs on an executor's thread; touches only the shared state (the filter may be gone).
    std::atomic<int> *stored = nullptr;
    // The pauses add up to 40 x 50 ms = 2 s for cameras and 100 x 150 ms = 15 s for audio, plus
    // the time the counting takes.
    WaitLimits limits = kAudioWait;
    switch (kind) {
    case Kind::Camera: stored = &shared->cameraCount; limits = kCameraWait; break;
    case Kind::Recording: stored = &shared->recordingCount; break;
    case Kind::Playout: stored = &shared->playoutCount; break;
    }
    // Read once, since the stored count is overwritten by the polls below while the comparison
    // must stay with the number from before the event.
    const int base = *stored;
    for (int poll = 0; poll < limits.polls; ++poll) {
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (!shared->alive)
                return;
        }
        int count = 0;
        switch (kind) {
        case Kind::Camera: count = shared->counter->cameras(); break;
        case Kind::Recording: count = shared->counter->recordingDevices(); break;
        case Kind::Playout: count = shared->counter->playoutDevices(); break;
        }
        // A count that cannot be made now changes nothing: the next poll counts again. Without a
        // count from before (none could be made then), the first one made is the change.
        if (count >= 0)
            *stored = count;
        // With a base of 1 and an arrival, counts of 1, 1, 2 signal on the third poll. With a base
        // of -1 the first count that succeeds signals, whichever way the event went.
        if (count >= 0 && (base < 0 || (removed ? count < base : count > base))) {
            // The lock is kept through the emit, so the filter cannot be destroyed between the
            // check and the end of the signal.
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (!shared->alive)
                return;
            NativeEventFilterLinux *filter = shared->filter;
            switch (kind) {
            case Kind::Camera:
                qDebug() << Q_FUNC_INFO << (removed ? "CAMERAREMOVED" : "CAMERAADDED");
                emit(removed ? filter->cameraRemoved() : filter->cameraAdded());
                break;
            case Kind::Recording:
                qDebug() << Q_FUNC_INFO << "AUDIO RECORDING DEVICE CHANGED";
                emit filter->recordingDeviceChanged();
                break;
            case Kind::Playout:
                qDebug() << Q_FUNC_INFO << "AUDIO PLAYOUT DEVICE CHANGED";
                emit filter->playoutDeviceChanged();
                break;
            }
            return;
        }
        std::unique_lock<std::mutex> lock(shared->mutex);
        // The predicate guards against spurious wake-ups; it is true only when the filter is
        // ending, while a pause that runs out leads to the next poll.
        if (shared->ended.wait_for(lock, std::chrono::milliseconds(limits.pauseMs), [&] { return !shared->alive; }))
            return;
    }
}

NativeEventFilter *NativeEventFilterFactory::create()
{
    return new NativeEventFilterLinux();
}

} // namespace halcyon
