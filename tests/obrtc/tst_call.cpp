// Calls of our own stack on 127.0.0.1 through the facade: the call's states
// against a real peer, hang-up from either side, raw frames, files of every
// interesting size, cancelling and a closing channel, remote statistics.
#include "callpair.h"
#include "testfiles.h"

#include <logcapture.h>

#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/datachannelframes.h>
#include <obrtc/gstincludes.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/peernegotiation.h>
#include <obrtc/webrtccore.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <signal.h>

using namespace obrtc;

namespace {

// A moving picture of its own for every video track.
GstElement *syntheticSource(const TrackConfig &)
{
    const QSize size = WebRTCCore::instance()->maxDesktopSize();
    const QByteArray description = QStringLiteral("videotestsrc is-live=true pattern=ball ! "
                                                  "capsfilter caps=video/x-raw,width=%1,height=%2,framerate=15/1")
                                       .arg(size.width())
                                       .arg(size.height())
                                       .toUtf8();
    return gst_parse_bin_from_description(description.constData(), TRUE, nullptr);
}

// Counts the frames of a remote video track.
class PictureCounter : public VideoSinkInterface<VideoFrame>
{
public:
    void OnFrame(const VideoFrame &) override { frames.fetch_add(1); }
    std::atomic<int> frames{0};
};

// The media of the sections of a description in these directions ("video", "audio"), in order.
QStringList sectionsIn(const QString &sdp, const QStringList &directions)
{
    QStringList found;
    QString media;
    for (const QString &line : sdp.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("m=")))
            media = line.mid(2).section(QLatin1Char(' '), 0, 0);
        else if (line.startsWith(QLatin1String("a=")) && directions.contains(line.mid(2)))
            found << media;
    }
    return found;
}

QStringList sendingSections(const QString &sdp)
{
    return sectionsIn(sdp, {QStringLiteral("sendonly"), QStringLiteral("sendrecv")});
}

QStringList receivingSections(const QString &sdp)
{
    return sectionsIn(sdp, {QStringLiteral("recvonly"), QStringLiteral("sendrecv")});
}

// The descriptions of one type ("offer", "answer") among the messages from the `from`th on.
QStringList descriptionsSince(const QList<QJsonObject> &messages, int from, const char *type = "offer")
{
    QStringList found;
    for (int i = from; i < messages.size(); ++i) {
        if (messages.at(i).value(QStringLiteral("type")).toString() == QLatin1String(type))
            found << messages.at(i).value(QStringLiteral("sdp")).toString();
    }
    return found;
}

qint64 peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QRegularExpression hwm(QStringLiteral("VmHWM:\\s+(\\d+)"));
    return hwm.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+)"));
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// Every file signal of a call, in the order it arrived, as "name" texts.
class FileEvents : public QObject
{
public:
    explicit FileEvents(Call *call)
    {
        connect(call, &Call::fileReceived, this, [this](QUuid, QUrl url) { events << "fileReceived"; url_ = url; });
        connect(call, &Call::receiveFileProgress, this, [this](QUuid, uint sent, uint total, QString) {
            if (events.isEmpty() || events.last() != "receiveFileProgress")
                events << "receiveFileProgress";
            lastProgress = {sent, total};
        });
        connect(call, &Call::receiveFileCompleted, this, [this](QUuid) { events << "receiveFileCompleted"; });
        connect(call, &Call::receiveFileCanceled, this, [this](QUuid) { events << "receiveFileCanceled"; });
        connect(call, &Call::sendFileProgress, this, [this](QUuid, uint sent, uint total) {
            if (events.isEmpty() || events.last() != "sendFileProgress")
                events << "sendFileProgress";
            lastProgress = {sent, total};
        });
        connect(call, &Call::sendFileCompleted, this, [this](QUuid) { events << "sendFileCompleted"; });
        connect(call, &Call::sendFileCanceled, this, [this](QUuid) { events << "sendFileCanceled"; });
        connect(call, &Call::dataChannelError, this, [this](Call::DataChannelError e) { errors << int(e); });
    }
    QStringList events;
    QList<int> errors;
    QPair<uint, uint> lastProgress;
    QUrl url_;
};

} // namespace

class TestCall : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void stateTableWithoutPeer();
    void callUpAndHangUp_data();
    void callUpAndHangUp();
    void rawDataRoundTrip();
    void fileTransfer_data();
    void fileTransfer();
    void cancelMidTransfer_data();
    void cancelMidTransfer();
    void partialFileHasAnotherName();
    void killedMidTransfer();
    void channelClosedMidTransfer();
    void unacceptedChunksAreNotWritten();
    void remoteStatisticsTrackBytes();
    void silentRemoteStaysConnected();
    void remoteOfferWhileOursComesOutEmpty();
    void renegotiationFromBothSides();
    void shareSoundFollowsPicture();
    void refusedDescriptionFailsTheCall();
    void shutdownEndsEveryCall(); // last: it stops the RTC layer

private:
    QTemporaryDir m_dir;
};

void TestCall::initTestCase()
{
    QVERIFY(m_dir.isValid());
    WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(640, 360));
    // Before init the facade makes no call.
    QVERIFY(!OBRtc::instance()->createCall(QUuid()));
    // Video tracks from the captured sources, as the program installs them.
    WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
    OBRtc::instance()->init();
    QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
}

void TestCall::stateTableWithoutPeer()
{
    // A call that never got an accept-call: its peer is idle.
    QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid());
    QVERIFY(call);
    QVERIFY(!call->callId().isNull());
    QSharedPointer<RelaySignaling> signaling(new RelaySignaling);
    QSignalSpy states(call.data(), &Call::stateChanged);

    // Without an interface a file offer is refused and records nothing.
    QVERIFY(call->sendFile(QUrl::fromLocalFile(QStringLiteral("/tmp/x")), QUuid::createUuid()).isNull());
    call->setSignalingInterface(signaling);

    // Tracks can be requested before the call is up.
    QCOMPARE(call->addTrack(TrackConfig(TrackConfig::Camera, QStringLiteral("camera"))),
             Call::TrackAddResult::Deferred);

    // Messages for another call id are dropped.
    Q_EMIT signaling->hangUpReceived(QUuid::createUuid());
    QCOMPARE(call->state(), Call::Idle);

    // cancelSendFile with the null id cancels every recorded file.
    const QUuid f1 = call->sendFile(QUrl::fromLocalFile(QStringLiteral("/tmp/a")), QUuid::createUuid());
    const QUuid f2 = call->sendFile(QUrl::fromLocalFile(QStringLiteral("/tmp/b")), QUuid::createUuid());
    signaling->sent.clear();
    call->cancelSendFile(QUuid());
    QCOMPARE(signaling->sentSubjects(), QStringList({"cancel-send-file", "cancel-send-file"}));
    QSet<QString> cancelled;
    for (const QJsonObject &m : qAsConst(signaling->sent))
        cancelled << m.value(QStringLiteral("fileId")).toString();
    QCOMPARE(cancelled, QSet<QString>({f1.toString(QUuid::WithoutBraces), f2.toString(QUuid::WithoutBraces)}));
    signaling->sent.clear();
    call->cancelSendFile(f1); // no longer recorded
    QVERIFY(signaling->sent.isEmpty());

    // reconnect sets Connecting once; a second one changes nothing.
    call->reconnect();
    call->reconnect();
    QCOMPARE(states.size(), 1);
    QCOMPARE(call->state(), Call::Connecting);

    // hang-up from Idle: "hang-up" goes out, the state becomes Disconnected
    // and the registry lets the call go.
    QSharedPointer<Call> idle = OBRtc::instance()->createCall(QUuid());
    idle->setSignalingInterface(signaling);
    signaling->sent.clear();
    idle->hangUp();
    QCOMPARE(idle->state(), Call::Disconnected);
    QCOMPARE(signaling->sentSubjects(), QStringList({"hang-up"}));
    idle->hangUp();
    QCOMPARE(signaling->sentSubjects(), QStringList({"hang-up", "hang-up"}));
    QVERIFY(!OBRtc::instance()->calls().contains(idle));
    call->close();
}

void TestCall::callUpAndHangUp_data()
{
    QTest::addColumn<bool>("offererHangsUp");
    QTest::newRow("offerer hangs up") << true;
    QTest::newRow("answerer hangs up") << false;
}

void TestCall::callUpAndHangUp()
{
    QFETCH(bool, offererHangsUp);
    CallPair pair;
    QList<Call::State> statesA, statesB;
    QObject::connect(pair.a.data(), &Call::stateChanged, [&]() { statesA << pair.a->state(); });
    QObject::connect(pair.b.data(), &Call::stateChanged, [&]() { statesB << pair.b->state(); });
    QVERIFY(OBRtc::instance()->calls().contains(pair.a));
    QVERIFY(pair.connect());
    QCOMPARE(statesA.last(), Call::Connected);
    QVERIFY(!statesA.contains(Call::Failed));
    QCOMPARE(pair.signalingA->sentSubjects().first(), QStringLiteral("call-up"));
    QVERIFY(pair.signalingA->sentSubjects().contains(QStringLiteral("negotiating")));

    Call *closing = offererHangsUp ? pair.a.data() : pair.b.data();
    Call *other = offererHangsUp ? pair.b.data() : pair.a.data();
    QList<Call::State> &closingStates = offererHangsUp ? statesA : statesB;
    QList<Call::State> &otherStates = offererHangsUp ? statesB : statesA;
    closingStates.clear();
    otherStates.clear();
    closing->hangUp();
    QCOMPARE(closing->state(), Call::Disconnecting);
    QTRY_COMPARE_WITH_TIMEOUT(closing->state(), Call::Disconnected, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(other->state(), Call::Disconnected, 5000);
    QCOMPARE(closingStates, QList<Call::State>({Call::Disconnecting, Call::Disconnected}));
    QCOMPARE(otherStates, QList<Call::State>({Call::Disconnecting, Call::Disconnected}));
    // Disconnected calls leave the registry.
    QTRY_VERIFY(!OBRtc::instance()->calls().contains(pair.a) && !OBRtc::instance()->calls().contains(pair.b));
}

void TestCall::rawDataRoundTrip()
{
    CallPair pair;
    QVERIFY(pair.connect());
    QSignalSpy atA(pair.a.data(), &Call::dataChannelRawData);
    QSignalSpy atB(pair.b.data(), &Call::dataChannelRawData);
    QList<QByteArray> payloads;
    payloads << QByteArray(1, '\0') << QByteArray("\x07\x00\x00\x00\xff\xfe", 6);
    QByteArray large(60000, Qt::Uninitialized);
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + 3);
    payloads << large;
    for (const QByteArray &payload : qAsConst(payloads)) {
        pair.a->sendData(payload);
        pair.b->sendData(payload);
    }
    QTRY_COMPARE_WITH_TIMEOUT(atB.size(), payloads.size(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(atA.size(), payloads.size(), 5000);
    for (int i = 0; i < payloads.size(); ++i) {
        QCOMPARE(atB.at(i).at(0).toByteArray(), payloads.at(i));
        QCOMPARE(atA.at(i).at(0).toByteArray(), payloads.at(i));
    }
}

void TestCall::fileTransfer_data()
{
    QTest::addColumn<qint64>("size");
    const qint64 budget = frames::ChunkBudget - qint64(strlen("report.pdf")) - qint64(strlen("pdf"));
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("budget - 1") << budget - 1;
    QTest::newRow("budget") << budget;
    QTest::newRow("budget + 1") << budget + 1;
    QTest::newRow("5 MiB") << qint64(5 << 20);
    // CTest runs the largest row as a test of its own (see CMakeLists.txt).
    if (!qEnvironmentVariableIsSet("OB_CALL_WITHOUT_LARGE_FILE"))
        QTest::newRow("200 MiB") << qint64(200 << 20);
}

void TestCall::fileTransfer()
{
    QFETCH(qint64, size);
    const QString downloads = m_dir.filePath(QStringLiteral("downloads"));
    QDir().mkpath(downloads);
    const QString source = m_dir.filePath(QStringLiteral("out/report.pdf"));
    QDir().mkpath(QFileInfo(source).path());
    QVERIFY(writeFile(source, size));
    const int existing = QDir(downloads).entryList(QDir::Files).size();

    CallPair pair(downloads);
    QVERIFY(pair.connect());
    FileEvents sender(pair.a.data());
    FileEvents receiver(pair.b.data());
    const qint64 rssBefore = residentKiB();
    const QUuid id = pair.a->sendFile(QUrl::fromLocalFile(source), QUuid::createUuid());
    QCOMPARE(pair.signalingA->sentSubjects().last(), QStringLiteral("send-file"));
    const int timeout = 10000 + int(size / 4000); // generous: about 4 MB/s at worst
    QTRY_VERIFY_WITH_TIMEOUT(receiver.events.contains("receiveFileCompleted")
                                 && sender.events.contains("sendFileCompleted"),
                             timeout);
    const qint64 peakGrowth = peakResidentKiB() - rssBefore;

    QCOMPARE(sender.events, QStringList({"sendFileProgress", "sendFileCompleted"}));
    QCOMPARE(receiver.events, QStringList({"fileReceived", "receiveFileProgress", "receiveFileCompleted"}));
    QCOMPARE(receiver.lastProgress, qMakePair(uint(size), uint(size)));
    QVERIFY(receiver.errors.isEmpty() && sender.errors.isEmpty());

    const QString base = QString::fromLatin1(QCryptographicHash::hash("report.pdf", QCryptographicHash::Sha1).toHex());
    const QString expected = existing == 0 ? base + ".pdf" : QStringLiteral("%1_%2.pdf").arg(base).arg(existing);
    QCOMPARE(receiver.url_.toLocalFile(), QDir(downloads).filePath(expected));
    QCOMPARE(QFileInfo(receiver.url_.toLocalFile()).size(), size);
    QCOMPARE(sha256(receiver.url_.toLocalFile()), sha256(source));
    // Sending reads ahead a bounded amount, never the whole file.
    if (size >= (100 << 20))
        QVERIFY2(peakGrowth < 96 * 1024, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(peakGrowth)));
    QFile::remove(source);
}

void TestCall::cancelMidTransfer_data()
{
    QTest::addColumn<bool>("bySender");
    QTest::newRow("sender cancels") << true;
    QTest::newRow("receiver cancels") << false;
}

void TestCall::cancelMidTransfer()
{
    QFETCH(bool, bySender);
    QTemporaryDir downloads;
    const QString source = m_dir.filePath(QStringLiteral("cancel.bin"));
    QVERIFY(writeFile(source, 40 << 20));
    CallPair pair(downloads.path());
    QVERIFY(pair.connect());
    FileEvents sender(pair.a.data());
    FileEvents receiver(pair.b.data());
    const QUuid id = pair.a->sendFile(QUrl::fromLocalFile(source), QUuid::createUuid());
    QTRY_VERIFY_WITH_TIMEOUT(receiver.lastProgress.first > (1u << 20), 10000);
    if (bySender)
        pair.a->cancelSendFile(id);
    else
        pair.signalingB->sendCancelReceiveFile(pair.b->callId(), id); // as the receiving application does
    QTRY_VERIFY_WITH_TIMEOUT(receiver.events.contains("receiveFileCanceled") && sender.events.contains("sendFileCanceled"),
                             10000);
    QTest::qWait(300);
    QVERIFY(!receiver.events.contains("receiveFileCompleted"));
    QVERIFY(!sender.events.contains("sendFileCompleted"));
    QCOMPARE(receiver.events.count("receiveFileCanceled"), 1);
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files), QStringList());
    // The channel still carries data afterwards.
    QSignalSpy raw(pair.b.data(), &Call::dataChannelRawData);
    pair.a->sendData("after");
    QTRY_COMPARE(raw.size(), 1);
}

// While a file comes in, what is on disk (what a process killed then would leave) is under a
// name of its own, never under the file's; the file takes its name once complete.
void TestCall::partialFileHasAnotherName()
{
    QTemporaryDir downloads;
    const QString source = m_dir.filePath(QStringLiteral("partial/slides.pdf"));
    QDir().mkpath(QFileInfo(source).path());
    QVERIFY(writeFile(source, 40 << 20));
    CallPair pair(downloads.path());
    QVERIFY(pair.connect());
    FileEvents receiver(pair.b.data());
    pair.a->sendFile(QUrl::fromLocalFile(source), QUuid::createUuid());
    QTRY_VERIFY_WITH_TIMEOUT(receiver.lastProgress.first > (1u << 20), 10000);
    const QString path = receiver.url_.toLocalFile();
    QVERIFY(!path.isEmpty());
    // Under its own name the file is only ever whole (the transfer may have ended meanwhile).
    const QStringList midway = QDir(downloads.path()).entryList(QDir::Files);
    QCOMPARE(midway.size(), 1);
    if (midway.first() == QFileInfo(path).fileName())
        QCOMPARE(QFileInfo(path).size(), qint64(40 << 20));
    else
        QCOMPARE(midway.first(), QFileInfo(path).fileName() + ".part");
    QTRY_VERIFY_WITH_TIMEOUT(receiver.events.contains("receiveFileCompleted"), 30000);
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
    QCOMPARE(sha256(path), sha256(source));
    // A second file of the same name, sent while the first is still there, gets a name of its own.
    receiver.events.clear();
    pair.a->sendFile(QUrl::fromLocalFile(source), QUuid::createUuid());
    QTRY_VERIFY_WITH_TIMEOUT(receiver.events.contains("receiveFileCompleted"), 30000);
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files).size(), 2);
    QVERIFY(receiver.url_.toLocalFile() != path);
    QCOMPARE(sha256(receiver.url_.toLocalFile()), sha256(source));
}

// The receiving process killed (SIGKILL) while a file comes in leaves only the partial file, under
// a name of its own: nothing under the file's name, which a user would take for the whole file.
void TestCall::killedMidTransfer()
{
    QTemporaryDir downloads;
    const QString source = m_dir.filePath(QStringLiteral("killed/report.pdf"));
    QDir().mkpath(QFileInfo(source).path());
    QVERIFY(writeFile(source, 40 << 20));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/filetransfer_child"),
                {downloads.path(), source});
    QVERIFY(child.waitForStarted());
    auto stopChild = qScopeGuard([&child] {
        child.kill();
        child.waitForFinished();
    });
    // It says so once more than a MiB has come in; the file being received is named there.
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 30000);
    const QString line = QString::fromLocal8Bit(child.readLine()).trimmed();
    QVERIFY2(line.startsWith(QLatin1String("midway ")), qPrintable(line));
    const QString path = line.mid(7);
    QCOMPARE(QFileInfo(path).path(), downloads.path());
    const QString partial = path + QStringLiteral(".part");
    const auto bytesInFolder = [&downloads] {
        qint64 bytes = 0;
        for (const QFileInfo &file : QDir(downloads.path()).entryInfoList(QDir::Files))
            bytes += file.size();
        return bytes;
    };
    QTRY_VERIFY_WITH_TIMEOUT(bytesInFolder() > 0, 10000);
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QVERIFY2(!QFileInfo::exists(path), "a partial file lies under the file's own name");
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files), QStringList{QFileInfo(partial).fileName()});
    QVERIFY(QFileInfo(partial).size() < qint64(40 << 20));
}

void TestCall::channelClosedMidTransfer()
{
    // The receiving end goes away mid-transfer: its channel closes under the
    // transfer. Neither side completes, neither keeps a partial file, and
    // both report the failure.
    QTemporaryDir downloads;
    const QString source = m_dir.filePath(QStringLiteral("closing.bin"));
    QVERIFY(writeFile(source, 40 << 20));
    CallPair pair(downloads.path());
    QVERIFY(pair.connect());
    FileEvents sender(pair.a.data());
    FileEvents receiver(pair.b.data());
    pair.a->sendFile(QUrl::fromLocalFile(source), QUuid::createUuid());
    QTRY_VERIFY_WITH_TIMEOUT(receiver.lastProgress.first > (1u << 20), 10000);
    pair.b->close();
    QCOMPARE(receiver.events.last(), QStringLiteral("receiveFileCanceled"));
    QCOMPARE(receiver.errors, QList<int>({int(Call::WriteFileError)}));
    QTRY_VERIFY_WITH_TIMEOUT(sender.events.contains("sendFileCanceled"), 10000);
    QVERIFY(!receiver.events.contains("receiveFileCompleted"));
    QVERIFY(!sender.events.contains("sendFileCompleted"));
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files), QStringList());
}

void TestCall::unacceptedChunksAreNotWritten()
{
    // A peer that pushes a file nobody accepted writes nothing.
    QTemporaryDir downloads;
    const QString source = m_dir.filePath(QStringLiteral("pushed.txt"));
    QVERIFY(writeFile(source, 1000));
    CallPair pair(downloads.path());
    QObject::disconnect(pair.signalingB.data(), &SignalingInterface::sendFileReceived, pair.b.data(), nullptr);
    QVERIFY(pair.connect());
    FileEvents receiver(pair.b.data());
    const QUuid id = pair.a->sendFile(QUrl::fromLocalFile(source), QUuid::createUuid());
    // The sender goes ahead as if an acceptance had come.
    Q_EMIT pair.signalingA->acceptFileReceived(pair.a->callId(), id);
    QSignalSpy completed(pair.a.data(), &Call::sendFileCompleted);
    QTRY_COMPARE_WITH_TIMEOUT(completed.size(), 1, 5000);
    QTest::qWait(300);
    QVERIFY(receiver.events.isEmpty());
    QCOMPARE(QDir(downloads.path()).entryList(QDir::Files), QStringList());
}

void TestCall::remoteStatisticsTrackBytes()
{
    CallPair pair;
    QVERIFY(pair.connect());
    QSignalSpy remoteAdded(pair.b.data(), &Call::remoteTrackAdded);
    // The X server's screen is the picture source.
    const QList<int> screens = CaptureSourcesManager::screens().keys();
    QVERIFY(!screens.isEmpty());
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    screen.setScreenId(screens.first());
    QCOMPARE(pair.a->addTrack(screen), Call::TrackAddResult::Deferred);
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 1, 10000);
    QCOMPARE(remoteAdded.first().first().toString(), QStringLiteral("screen"));
    QSignalSpy reports(pair.b.data(), &Call::remoteReportCompleted);
    QElapsedTimer timer;
    timer.start();
    QTRY_VERIFY_WITH_TIMEOUT(reports.size() >= 4, 8000);
    // About one a second (the first comes at once with the track).
    QVERIFY2(timer.elapsed() > 1500, qPrintable(QString::number(timer.elapsed())));
    // Each line is the screen track's own, with its byte count: the count never falls from one
    // line to the next, the bit rate is its growth since the line before, and over the lines it
    // grows while the picture flows. Two lines can be taken moments apart (the one asked for
    // when the track arrived and the timer's), with no packet between them.
    const QRegularExpression bytes(QStringLiteral("bytesReceived: (\\d+)"));
    const QRegularExpression bitrate(QStringLiteral("bitrate\\(kbps\\): (-?\\d+)"));
    qint64 first = -1;
    qint64 previous = -1;
    for (int i = 0; i < reports.size(); ++i) {
        const QString line = reports.at(i).at(1).toString();
        QCOMPARE(reports.at(i).at(0).toString(), QStringLiteral("screen"));
        const QRegularExpressionMatch match = bytes.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        const qint64 value = match.captured(1).toLongLong();
        if (i > 0) {
            QVERIFY2(value >= previous, qPrintable(line));
            QCOMPARE(bitrate.match(line).captured(1).toLongLong(), (value - previous) >> 7);
        } else {
            first = value;
        }
        previous = value;
    }
    QVERIFY2(previous > first, qPrintable(QStringLiteral("%1 bytes, then %2").arg(first).arg(previous)));
}

namespace {
// Drops (while set) everything a connection's ICE transports would send, its own
// ICE checks and answers apart: the remote hears no media, reports or data.
void muteOutbound(GstElement *webrtc, bool mute)
{
    GstIterator *elements = gst_bin_iterate_recurse(GST_BIN(webrtc));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        GstElement *element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory *factory = gst_element_get_factory(element);
        if (factory && g_strcmp0(GST_OBJECT_NAME(factory), "nicesink") == 0) {
            GstPad *pad = gst_element_get_static_pad(element, "sink");
            const gulong previous = GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(element), "test-mute"));
            if (mute && !previous) {
                const gulong id = gst_pad_add_probe(
                    pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
                    [](GstPad *, GstPadProbeInfo *, gpointer) { return GST_PAD_PROBE_DROP; }, nullptr, nullptr);
                g_object_set_data(G_OBJECT(element), "test-mute", GSIZE_TO_POINTER(id));
            } else if (!mute && previous) {
                gst_pad_remove_probe(pad, previous);
                g_object_set_data(G_OBJECT(element), "test-mute", nullptr);
            }
            gst_object_unref(pad);
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
}
} // namespace

// A remote that goes silent while its ICE checks are still answered is still there: a call that
// receives media and no longer hears a remote it used to hear regularly notes the silence in the
// log (here after 2 s instead of 15 s) and stays connected; the remote is heard again later.
void TestCall::silentRemoteStaysConnected()
{
    WebRTCCore::setInboundSilenceLimitForTesting(2000);
    auto restore = qScopeGuard([]() { WebRTCCore::setInboundSilenceLimitForTesting(0); });
    const QList<int> screens = CaptureSourcesManager::screens().keys();
    QVERIFY(!screens.isEmpty());
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    screen.setScreenId(screens.first());

    // b sends a picture (its packets come every frame): a learns their rhythm.
    PictureCounter pictures;
    CallPair pair;
    QVERIFY(pair.connect());
    LogCapture log;
    QSignalSpy remoteAdded(pair.a.data(), &Call::remoteTrackAdded);
    QCOMPARE(pair.b->addTrack(screen), Call::TrackAddResult::Deferred);
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 1, 10000);
    pair.a->addRemoteVideoSink(QStringLiteral("screen"), &pictures);
    auto detach = qScopeGuard([&]() { pair.a->removeRemoteVideoSink(QStringLiteral("screen"), &pictures); });
    QTRY_VERIFY_WITH_TIMEOUT(pictures.frames.load() >= 10, 10000);
    // What a's watch writes: its lines name a's connection.
    const QString connection = QString::fromUtf8(GST_OBJECT_NAME(GST_OBJECT_PARENT(pair.a->peer()->webrtc())));
    const auto noted = [&](const QString &text) {
        return !log.lines().filter(connection + QLatin1String("\" ") + text).isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(noted(QStringLiteral("The remote is heard regularly")), 10000);
    QSignalSpy statesA(pair.a.data(), &Call::stateChanged);

    // The sending end goes silent: a notes it, and keeps the call.
    muteOutbound(pair.b->peer()->webrtc(), true);
    QTRY_VERIFY_WITH_TIMEOUT(noted(QStringLiteral("Nothing received from the remote")), 10000);
    QCOMPARE(pair.a->state(), Call::Connected);
    QCOMPARE(pair.a->peer()->state(), Peer::Connected);
    muteOutbound(pair.b->peer()->webrtc(), false);
    QTRY_VERIFY_WITH_TIMEOUT(noted(QStringLiteral("The remote is heard again")), 5000);
    const int before = pictures.frames.load();
    QTRY_VERIFY_WITH_TIMEOUT(pictures.frames.load() >= before + 5, 10000);
    QCOMPARE(pair.a->state(), Call::Connected);
    QCOMPARE(pair.b->state(), Call::Connected);
    QVERIFY2(statesA.isEmpty(), "the call's state changed while the remote was silent");
}

// Either end changes its tracks by an offer of its own, in turn, again and again: the answering
// end (as a receiver granting remote control does) sends its screen, then the calling end
// presents, the answering end stops and sends again, the calling end stops and presents again.
// Every change reaches the other end as a track whose pictures are decoded, and the call stays
// up.
void TestCall::remoteOfferWhileOursComesOutEmpty()
{
    // The answering end's engine may start an offer of its own before it has anything to
    // offer. The caller's offer that comes meanwhile waits until ours turns out empty and
    // is answered then: the call comes up.
    CallPair pair;
    pair.signalingA->paused = true;
    pair.a->callUp();
    pair.b->acceptCall();
    const auto offerSent = [&pair]() {
        for (const QJsonObject &message : qAsConst(pair.signalingA->sent)) {
            if (message.value(QStringLiteral("type")).toString() == QLatin1String("offer"))
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(offerSent(), 10000);
    pair.b->peer()->createOffer();
    for (const QJsonObject &message : qAsConst(pair.signalingA->sent))
        CallMessages::dispatch(message, pair.signalingB.data());
    pair.signalingA->paused = false;
    QTRY_VERIFY_WITH_TIMEOUT(pair.a->state() == Call::Connected && pair.b->state() == Call::Connected
                                 && dataChannelOpen(pair.a.data()) && dataChannelOpen(pair.b.data()),
                             15000);
}

void TestCall::renegotiationFromBothSides()
{
    // Both ends are in this process under one call id, and the facade counts the holders of the
    // captured screen by call id: each track gets a picture of its own instead.
    WebRTCCore::setVideoSourceFactory(&syntheticSource);
    auto restore = qScopeGuard([]() { WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource); });
    const QList<int> screens = CaptureSourcesManager::screens().keys();
    QVERIFY(!screens.isEmpty());
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    screen.setScreenId(screens.first());
    // The counters outlive the calls that feed them.
    PictureCounter atA;
    PictureCounter atB;
    CallPair pair;
    QVERIFY(pair.connect());
    QSignalSpy addedAtA(pair.a.data(), &Call::remoteTrackAdded);
    QSignalSpy removedAtA(pair.a.data(), &Call::remoteTrackRemoved);
    // (The remote end announces the screen once its pictures come; the computer's sound is
    // silent here and sends nothing.)
    QSignalSpy addedAtB(pair.b.data(), &Call::remoteTrackAdded);
    QSignalSpy removedAtB(pair.b.data(), &Call::remoteTrackRemoved);
    // Pictures reach `to` from `from`'s new track, and the exchange has ended on both ends.
    const auto picturesArrive = [&](Call *to, PictureCounter &counter, QSignalSpy &added, int expected) {
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), expected, 10000);
        QCOMPARE(added.last().first().toString(), QStringLiteral("screen"));
        to->addRemoteVideoSink(QStringLiteral("screen"), &counter);
        const int before = counter.frames.load();
        QTRY_VERIFY_WITH_TIMEOUT(counter.frames.load() >= before + 5, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pair.a->peer()->isSignalingStable() && pair.b->peer()->isSignalingStable(), 5000);
        QCOMPARE(pair.a->state(), Call::Connected);
        QCOMPARE(pair.b->state(), Call::Connected);
    };

    // The answering end sends its screen: its own offer, which the calling end answers.
    QCOMPARE(pair.b->addTrack(screen), Call::TrackAddResult::Deferred);
    picturesArrive(pair.a.data(), atA, addedAtA, 1);
    if (QTest::currentTestFailed())
        return;
    // The calling end presents after having answered.
    QCOMPARE(pair.a->addTrack(screen), Call::TrackAddResult::Deferred);
    picturesArrive(pair.b.data(), atB, addedAtB, 1);
    if (QTest::currentTestFailed())
        return;

    // The answering end stops and sends again; the calling end's picture goes on meanwhile.
    pair.a->removeRemoteVideoSink(QStringLiteral("screen"), &atA);
    pair.b->removeTrack(screen);
    QTRY_COMPARE_WITH_TIMEOUT(removedAtA.size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(pair.a->peer()->isSignalingStable() && pair.b->peer()->isSignalingStable(), 5000);
    QCOMPARE(pair.b->addTrack(screen), Call::TrackAddResult::Deferred);
    picturesArrive(pair.a.data(), atA, addedAtA, 2);
    if (QTest::currentTestFailed())
        return;
    const int atBNow = atB.frames.load();
    QTRY_VERIFY_WITH_TIMEOUT(atB.frames.load() >= atBNow + 5, 10000);

    // The calling end stops and presents again.
    pair.b->removeRemoteVideoSink(QStringLiteral("screen"), &atB);
    pair.a->removeTrack(screen);
    QTRY_COMPARE_WITH_TIMEOUT(removedAtB.size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(pair.a->peer()->isSignalingStable() && pair.b->peer()->isSignalingStable(), 5000);
    QCOMPARE(pair.a->addTrack(screen), Call::TrackAddResult::Deferred);
    picturesArrive(pair.b.data(), atB, addedAtB, 2);
    if (QTest::currentTestFailed())
        return;
    const int atANow = atA.frames.load();
    QTRY_VERIFY_WITH_TIMEOUT(atA.frames.load() >= atANow + 5, 10000);
    pair.a->removeRemoteVideoSink(QStringLiteral("screen"), &atA);
    pair.b->removeRemoteVideoSink(QStringLiteral("screen"), &atB);
}

// Presenting turns the computer's sound on together with the screen. The offer that starts the
// picture carries no sound section: the sound is offered after that exchange, and the other end
// ends up with both, in the sections and codecs of one offer of both. Sound taken away again
// before it went out is never offered.
void TestCall::shareSoundFollowsPicture()
{
    WebRTCCore::setVideoSourceFactory(&syntheticSource);
    auto restore = qScopeGuard([]() { WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource); });
    const QList<int> screens = CaptureSourcesManager::screens().keys();
    QVERIFY(!screens.isEmpty());
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    screen.setScreenId(screens.first());
    const TrackConfig sound(TrackConfig::AudioLoopback, QStringLiteral("audioloopback"));
    CallPair pair;
    QVERIFY(pair.connect());
    QSignalSpy addedAtA(pair.a.data(), &Call::localTrackAdded);
    QSignalSpy removedAtA(pair.a.data(), &Call::localTrackRemoved);
    // (The remote end announces the screen once its pictures come; the computer's sound is
    // silent here and sends nothing.)
    QSignalSpy addedAtB(pair.b.data(), &Call::remoteTrackAdded);
    const auto stable = [&] { return pair.a->peer()->isSignalingStable() && pair.b->peer()->isSignalingStable(); };

    // Taken away again before it went out (presenting stopped at once), the picture's answer
    // still on its way.
    int from = pair.signalingA->sent.size();
    pair.signalingB->holding = true;
    pair.a->addTrack(screen);
    pair.a->addTrack(sound);
    QTRY_COMPARE_WITH_TIMEOUT(descriptionsSince(pair.signalingA->sent, from).size(), 1, 10000);
    QCOMPARE(sendingSections(descriptionsSince(pair.signalingA->sent, from).first()), QStringList{"video"});
    pair.a->removeTrack(screen);
    pair.a->removeTrack(sound);
    pair.signalingB->release();
    QTRY_COMPARE_WITH_TIMEOUT(removedAtA.size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(stable(), 10000);
    // A sound still held would go out this long after the picture's exchange ended.
    QTest::qWait(PeerNegotiation::SoundAfterPictureMs + 500);
    for (const QString &offer : descriptionsSince(pair.signalingA->sent, from))
        QVERIFY2(!offer.contains(QLatin1String("m=audio")), qPrintable(offer));
    for (const QList<QVariant> &added : qAsConst(addedAtA))
        QCOMPARE(added.first().toString(), QStringLiteral("screen"));

    // Kept: the sound follows the picture.
    from = pair.signalingA->sent.size();
    const int fromB = pair.signalingB->sent.size();
    addedAtA.clear();
    pair.a->addTrack(screen);
    pair.a->addTrack(sound);
    QTRY_VERIFY_WITH_TIMEOUT(descriptionsSince(pair.signalingA->sent, from).size() >= 2, 10000);
    const QStringList offers = descriptionsSince(pair.signalingA->sent, from);
    QCOMPARE(sendingSections(offers.first()), QStringList{"video"});
    QVERIFY2(!offers.first().contains(QLatin1String("m=audio")), qPrintable(offers.first()));
    QCOMPARE(sendingSections(offers.last()), (QStringList{"video", "audio"}));
    QVERIFY2(offers.last().contains(QLatin1String("a=rtpmap:102 H264/90000")), qPrintable(offers.last()));
    QVERIFY2(offers.last().contains(QLatin1String("a=rtpmap:111 OPUS/48000/2"), Qt::CaseInsensitive),
             qPrintable(offers.last()));
    // The other end takes both in its answer to that offer, and the picture.
    const auto answered = [&] {
        const QStringList answers = descriptionsSince(pair.signalingB->sent, fromB, "answer");
        return !answers.isEmpty() && receivingSections(answers.last()) == QStringList{"video", "audio"};
    };
    QTRY_VERIFY_WITH_TIMEOUT(answered(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(addedAtB.cbegin(), addedAtB.cend(),
                                         [](const QList<QVariant> &a) { return a.first() == "screen"; }),
                             10000);
    QCOMPARE(addedAtA.size(), 2);
    QCOMPARE(pair.a->state(), Call::Connected);
    QCOMPARE(pair.b->state(), Call::Connected);
}

// A description the engine refuses (an offer naming an encryption key, which DTLS-SRTP forbids)
// leaves a connection that can be negotiated no more: the call has failed, which its owner may
// mend by a reconnect; it has not ended by itself.
void TestCall::refusedDescriptionFailsTheCall()
{
    CallPair pair;
    QVERIFY(pair.connect());
    QString offer;
    for (const QJsonObject &message : qAsConst(pair.signalingB->sent)) {
        if (message.value(QStringLiteral("type")).toString() == QLatin1String("answer"))
            offer = message.value(QStringLiteral("sdp")).toString();
    }
    QVERIFY(offer.contains(QStringLiteral("\r\nt=0 0\r\n")));
    offer.replace(QStringLiteral("\r\nt=0 0\r\n"), QStringLiteral("\r\nt=0 0\r\nk=clear:secret\r\n"));
    // Watched while this function runs: the pair's close at its end (or at a failed check's
    // return) reports no more to the locals.
    QList<Call::State> states;
    QObject watch;
    connect(pair.a.data(), &Call::stateChanged, &watch, [&]() { states << pair.a->state(); });
    CallMessages::dispatch(CallMessages::sdp(pair.a->callId(), QStringLiteral("offer"), offer), pair.signalingA.data());
    QTRY_COMPARE_WITH_TIMEOUT(pair.a->state(), Call::Failed, 5000);
    QCOMPARE(states, QList<Call::State>{Call::Failed});
    QCOMPARE(pair.a->peer()->state(), Peer::Failed);
    // Ended by its owner, the failed call goes as any other.
    pair.a->close();
    QCOMPARE(pair.a->state(), Call::Disconnected);
}

void TestCall::shutdownEndsEveryCall()
{
    // The program's exit: the loop has ended, so nothing queued runs again. Every call, connected
    // or hung up a moment before, is gone when shutdown returns, not later while the application
    // object drops its unrun events (where a destruction that posts an event would hang the exit).
    CallPair pair;
    QVERIFY(pair.connect());
    QSharedPointer<Call> idle = OBRtc::instance()->createCall(QUuid());
    QSharedPointer<RelaySignaling> signaling(new RelaySignaling);
    idle->setSignalingInterface(signaling);
    idle->hangUp();
    QCOMPARE(idle->state(), Call::Disconnected);
    QPointer<Call> a = pair.a.data(), b = pair.b.data(), hungUp = idle.data();
    pair.a.reset();
    pair.b.reset();
    idle.reset();
    OBRtc::instance()->shutdown();
    QVERIFY(!a);
    QVERIFY(!b);
    QVERIFY(!hungUp);
}

QTEST_MAIN(TestCall)
#include "tst_call.moc"
