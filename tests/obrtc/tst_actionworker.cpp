// The action worker's batching and the peer configuration's track courses.
#include <obrtc/actionworker.h>
#include <obrtc/peerconfig.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <mutex>

using namespace obrtc;

namespace {

// One call of processActions(): the time in ms on the peer's clock, and each action as "type:track
// id".
struct Batch
{
    qint64 at;
    QList<QString> tracks;
};

// Records batches instead of acting on them. The mutex guards the list because the worker may call
// processActions() from another thread while the test polls; taken() therefore returns a copy. The
// clock has to be started before the worker is woken, or the times mean nothing.
class RecordingPeer : public ActionProcessor
{
public:
    QElapsedTimer clock;
    std::mutex mutex;
    QList<Batch> batches;
    void processActions(const QList<ActionWorker::Action *> &actions) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        Batch batch{clock.elapsed(), {}};
        for (const ActionWorker::Action *action : actions)
            batch.tracks << QString::number(action->type) + QLatin1Char(':') + action->track.id();
        batches << batch;
    }
    QList<Batch> taken()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return batches;
    }
};

} // namespace

class TestActionWorker : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void burstBecomesOneBatch();
    void clearAndDestroyRunNothing();
    void addTrackReplaces();
    void presentationTracks_data();
    void presentationTracks();
    void otherCourse();
};

void TestActionWorker::burstBecomesOneBatch()
{
    RecordingPeer peer;
    ActionWorker *worker = ActionWorker::create(true);
    worker->setPeer(&peer);
    // The call's use: every request restarts a 150 ms single-shot timer whose
    // timeout wakes the worker.
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, [worker]() { worker->wake(); });
    peer.clock.start();
    qint64 lastRequest = 0;
    // The requests come at about 0, 100 and 200 ms, each before the 150 ms of the last one are
    // over. The timer is thus restarted twice and fires once, at about 350 ms.
    for (const char *id : {"screen", "audio", "camera"}) {
        worker->enqueue(new ActionWorker::Action(ActionWorker::AddTrack, TrackConfig(TrackConfig::Screen, id),
                                                 QStringLiteral("{call}")));
        lastRequest = peer.clock.elapsed();
        timer.start(150);
        QTest::qWait(100);
    }
    QTRY_COMPARE(peer.taken().size(), 1);
    const Batch batch = peer.taken().first();
    // The order of the requests is kept within the batch; 0 is the number of AddTrack.
    QCOMPARE(batch.tracks, (QList<QString>{"0:screen", "0:audio", "0:camera"}));
    // Measured from the last request. A timer that was not restarted would fire at about 150 ms,
    // before the third request, and give a negative delay. The lower limit is 140 because a
    // default QTimer may fire up to 5 percent early; the upper one leaves room for a busy machine.
    const qint64 delay = batch.at - lastRequest;
    QVERIFY2(delay >= 140 && delay < 400, qPrintable(QString::number(delay)));
    ActionWorker::destroy(worker);
}

void TestActionWorker::clearAndDestroyRunNothing()
{
    RecordingPeer peer;
    peer.clock.start();
    ActionWorker *worker = ActionWorker::create(true);
    worker->setPeer(&peer);
    worker->enqueue(new ActionWorker::Action(ActionWorker::AddTrack, TrackConfig(TrackConfig::Screen, "screen")));
    worker->enqueue(new ActionWorker::Action(ActionWorker::Close));
    QTest::qWait(50);
    QCOMPARE(peer.taken().size(), 0); // queued actions wait for wake
    // The queue has to be emptied before destroy(), so that a last cycle finds none of the two
    // actions.
    worker->clear();
    ActionWorker::destroy(worker);
    // The last cycle hands the peer an empty batch at most.
    for (const Batch &batch : peer.taken())
        QVERIFY(batch.tracks.isEmpty());
}

// The copy keeps the id and gets another uuid. Adding it turns the list screen, audio into audio,
// screen: the old entry goes and the new one is appended, so the size stays 2.
void TestActionWorker::addTrackReplaces()
{
    PeerConfig config;
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    TrackConfig audio(TrackConfig::Audio, QStringLiteral("audio"));
    config.addTrack(PeerConfig::Local, screen);
    config.addTrack(PeerConfig::Local, audio);
    TrackConfig again = screen;
    again.setUuid(QStringLiteral("{new}"));
    config.addTrack(PeerConfig::Local, again);
    const QList<TrackConfig> tracks = config.tracks(PeerConfig::Local);
    QCOMPARE(tracks.size(), 2);
    QCOMPARE(tracks.last().uuid(), QStringLiteral("{new}")); // the newer entry, at the end
    QCOMPARE(config.findTrackByUuid(PeerConfig::Local, "{new}").id(), QStringLiteral("screen"));

    // The expectation has to be set before the call that logs, and the test fails if the message
    // does not come. It thus checks the warning as well as the null result.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("TrackConfig not found, searching for:.*course: 0"));
    QVERIFY(config.findTrack(PeerConfig::Remote, screen).isNull());
    QTest::ignoreMessage(QtWarningMsg, "TrackConfig not found for id: \"camera\"");
    QVERIFY(config.findTrackById(PeerConfig::Local, "camera").isNull());
}

// Course 0 is Local and 1 is Remote. The rows show that both the id and the added flag count:
// screenAD is a presentation track only once added, while plain screen is none even then.
void TestActionWorker::presentationTracks_data()
{
    QTest::addColumn<int>("course");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("added");
    QTest::addColumn<bool>("presentation");
    QTest::newRow("local screen") << 0 << "screen" << true << false;
    QTest::newRow("local screenAD") << 0 << "screenAD" << true << true;
    QTest::newRow("local screenAD not added") << 0 << "screenAD" << false << false;
    QTest::newRow("local cameraAD") << 0 << "cameraAD" << true << true;
    QTest::newRow("remote audioloopback") << 1 << "audioloopback" << true << true;
    QTest::newRow("remote audio") << 1 << "audio" << true << false;
}

void TestActionWorker::presentationTracks()
{
    QFETCH(int, course);
    QFETCH(QString, id);
    QFETCH(bool, added);
    QFETCH(bool, presentation);
    PeerConfig config;
    TrackConfig track(TrackConfig::Screen, id);
    track.setAdded(added);
    config.addTrack(PeerConfig::TrackCourse(course), track);
    QCOMPARE(course == 0 ? config.hasLocalPresentationTracks() : config.hasRemotePresentationTracks(), presentation);
}

// The value 2 is neither Local nor Remote. The message is expected only after addTrack(), so it is
// tracks() that has to log it, and the track must not end up in the local list either.
void TestActionWorker::otherCourse()
{
    PeerConfig config;
    config.addTrack(PeerConfig::TrackCourse(2), TrackConfig(TrackConfig::Screen, "screen"));
    QTest::ignoreMessage(QtDebugMsg, "Non handled track course");
    QVERIFY(config.tracks(PeerConfig::TrackCourse(2)).isEmpty());
    QVERIFY(config.tracks(PeerConfig::Local).isEmpty());
}

// The timer and the waits need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestActionWorker)
#include "tst_actionworker.moc"
