// The device and display watcher: device events fed by the test, device counts that the test
// moves, kernel events raised through sysfs, and a screen change made with xrandr on the X
// server of the test environment.

#include <app/nativeeventfilter.h>
#include <app/workerexecutor.h>

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

using halcyon::NativeEventFilter;
using halcyon::NativeEventFilterLinux;
using halcyon::WorkerExecutor;

namespace {
class FakeEvents : public platform::DeviceEventSource
{
public:
    bool start() override { return true; }
    using platform::DeviceEventSource::deviceArrival;
    using platform::DeviceEventSource::deviceRemoved;
    using platform::DeviceEventSource::devNodesChanged;
};

class FakeCounter : public platform::DeviceCounter
{
public:
    std::atomic<int> cameraCount{1};
    std::atomic<int> recordingCount{2};
    std::atomic<int> playoutCount{2};
    std::atomic<int> polls{0};
    std::atomic<int> recordingPolls{0};
    int cameras() override { ++polls; return cameraCount; }
    int recordingDevices() override { ++polls; ++recordingPolls; return recordingCount; }
    int playoutDevices() override { ++polls; return playoutCount; }
};

struct Spies
{
    explicit Spies(NativeEventFilter *filter)
        : devNode(filter, &NativeEventFilter::devNodeChanged)
        , cameraAdded(filter, &NativeEventFilter::cameraAdded)
        , cameraRemoved(filter, &NativeEventFilter::cameraRemoved)
        , recording(filter, &NativeEventFilter::recordingDeviceChanged)
        , playout(filter, &NativeEventFilter::playoutDeviceChanged)
        , display(filter, &NativeEventFilter::displayChanged)
    {
    }
    QSignalSpy devNode, cameraAdded, cameraRemoved, recording, playout, display;
};
} // namespace

class TestNativeEventFilter : public QObject
{
    Q_OBJECT
private slots:
    void arrivalWaitsForTheCount();
    void removalWaitsForTheCount();
    void unansweredCountIsNoChange();
    void devNodeChangeStartsNoWait();
    void destroyedWhileWaiting();
    void kernelEvents();
    void displayChange();
};

void TestNativeEventFilter::arrivalWaitsForTheCount()
{
    auto *events = new FakeEvents;
    auto counter = std::make_shared<FakeCounter>();
    NativeEventFilterLinux filter{std::unique_ptr<platform::DeviceEventSource>(events), counter};
    Spies spies(&filter);
    QSignalSpy arrival(&filter, &NativeEventFilterLinux::deviceArrival);

    emit events->deviceArrival();
    QCOMPARE(arrival.count(), 1);
    QCOMPARE(spies.display.count(), 1);
    // The camera turns up a few polls later.
    QTest::qWait(120);
    QCOMPARE(spies.cameraAdded.count(), 0);
    counter->cameraCount = 2;
    QTRY_COMPARE_WITH_TIMEOUT(spies.cameraAdded.count(), 1, 2000);
    QCOMPARE(spies.cameraRemoved.count() + spies.recording.count() + spies.playout.count(), 0);
}

void TestNativeEventFilter::removalWaitsForTheCount()
{
    auto *events = new FakeEvents;
    auto counter = std::make_shared<FakeCounter>();
    NativeEventFilterLinux filter{std::unique_ptr<platform::DeviceEventSource>(events), counter};
    Spies spies(&filter);

    emit events->deviceRemoved();
    counter->recordingCount = 1;
    counter->playoutCount = 1;
    QTRY_COMPARE_WITH_TIMEOUT(spies.recording.count(), 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(spies.playout.count(), 1, 3000);
    QCOMPARE(spies.cameraAdded.count() + spies.cameraRemoved.count(), 0);

    // A second removal starts from the counts seen last.
    emit events->deviceRemoved();
    counter->playoutCount = 0;
    QTRY_COMPARE_WITH_TIMEOUT(spies.playout.count(), 2, 3000);
    QCOMPARE(spies.recording.count(), 1);
}

// The sound server does not answer for a while: a count that cannot be made is no removal, and
// the wait goes on from the count seen before.
void TestNativeEventFilter::unansweredCountIsNoChange()
{
    auto *events = new FakeEvents;
    auto counter = std::make_shared<FakeCounter>();
    NativeEventFilterLinux filter{std::unique_ptr<platform::DeviceEventSource>(events), counter};
    Spies spies(&filter);
    counter->recordingCount = -1;
    counter->playoutCount = -1;
    counter->recordingPolls = 0;

    emit events->deviceRemoved();
    // A second poll: the wait went on after the first count could not be made.
    QTRY_VERIFY_WITH_TIMEOUT(counter->recordingPolls >= 2, 3000);
    QCOMPARE(spies.recording.count() + spies.playout.count(), 0);
    counter->recordingCount = 1;
    counter->playoutCount = 1;
    QTRY_COMPARE_WITH_TIMEOUT(spies.recording.count(), 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(spies.playout.count(), 1, 3000);
}

void TestNativeEventFilter::devNodeChangeStartsNoWait()
{
    auto *events = new FakeEvents;
    auto counter = std::make_shared<FakeCounter>();
    NativeEventFilterLinux filter{std::unique_ptr<platform::DeviceEventSource>(events), counter};
    Spies spies(&filter);
    const int pollsBefore = counter->polls;
    emit events->devNodesChanged();
    QCOMPARE(spies.devNode.count(), 1);
    QCOMPARE(spies.display.count(), 1);
    QTest::qWait(100);
    QCOMPARE(int(counter->polls), pollsBefore);
}

// The filter goes while its waits are under way (the program exits meanwhile): its threads are
// gone when its destructor returns, none left to run, or log, while the program ends.
// The filter's threads are the executors' threads, counted by the executors: the kernel may
// still list a thread in /proc/self/task for a moment after it has been joined.
void TestNativeEventFilter::destroyedWhileWaiting()
{
    auto counter = std::make_shared<FakeCounter>();
    auto *events = new FakeEvents;
    auto filter = std::make_unique<NativeEventFilterLinux>(std::unique_ptr<platform::DeviceEventSource>(events),
                                                           counter);
    const int before = WorkerExecutor::threadCount();
    emit events->deviceArrival();
    emit events->deviceArrival();
    // The three waits poll on threads of their own.
    QTRY_COMPARE(WorkerExecutor::threadCount(), before + 3);
    QTRY_VERIFY(counter->polls >= 6);
    filter.reset();
    QCOMPARE(WorkerExecutor::threadCount(), before);
    // Counting has stopped.
    const int polls = counter->polls;
    counter->cameraCount = 5;
    QTest::qWait(300);
    QCOMPARE(int(counter->polls), polls);
}

void TestNativeEventFilter::kernelEvents()
{
    QFile uevent("/sys/class/net/lo/uevent");
    if (!uevent.open(QIODevice::WriteOnly))
        QSKIP("kernel events cannot be raised here (needs a writable sysfs)");
    uevent.close();

    auto counter = std::make_shared<FakeCounter>();
    auto source = std::make_unique<platform::UdevDeviceEventSource>(QStringList{"net"}, false);
    NativeEventFilterLinux filter{std::move(source), counter};
    QWindow window;
    filter.registerEvent(&window);
    Spies spies(&filter);
    QSignalSpy arrival(&filter, &NativeEventFilterLinux::deviceArrival);

    for (const char *action : {"change", "add"}) {
        QVERIFY(uevent.open(QIODevice::WriteOnly));
        uevent.write(action);
        uevent.close();
    }
    QTRY_COMPARE(spies.devNode.count(), 1);
    QTRY_COMPARE(arrival.count(), 1);
    QCOMPARE(spies.display.count(), 2);
}

void TestNativeEventFilter::displayChange()
{
    auto counter = std::make_shared<FakeCounter>();
    NativeEventFilterLinux filter{std::make_unique<FakeEvents>(), counter};
    QSignalSpy display(&filter, &NativeEventFilter::displayChanged);

    QProcess xrandr;
    xrandr.start("xrandr", {"--setmonitor", "ob-test-half", "960/254x1080/286+0+0", "none"});
    QVERIFY(xrandr.waitForFinished(10000));
    QCOMPARE(xrandr.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(display.count() >= 1, 5000);

    display.clear();
    xrandr.start("xrandr", {"--delmonitor", "ob-test-half"});
    QVERIFY(xrandr.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(display.count() >= 1, 5000);
}

QTEST_MAIN(TestNativeEventFilter)
#include "tst_nativeeventfilter.moc"
