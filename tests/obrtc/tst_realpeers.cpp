// Calls from our stack to answering peers of other WebRTC stacks, aiortc and
// headless Chromium, in a network namespace of the test's own: call-up with
// the data channel, the edits of the applied offer, 1080p video as the peer
// decodes it, present -> stop -> present, reconnecting after the path
// between the peers was cut, trickled candidates (a relay one gathered after
// the offer) as Chromium takes them, the Opus section with and without a sound
// device (OB_REALPEERS_NO_SOUND=1), the screen captured at the rate of
// each presentation, congestion control of busy video on a path shaped
// with tc, and a key frame lost on such a path repaired by retransmission.
#include "callpair.h"
#include "remotepeer.h"
#include "../net/testsupport.h"

#include <logcapture.h>

#include <obrtc/audiodevicemodule.h>
#include <obrtc/call.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/gstincludes.h>
#include <obrtc/obrtc.h>
#include <obrtc/peer.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <atomic>

#include <csignal>
#include <sys/types.h>

using namespace obrtc;
using realpeer::RemotePeer;

namespace {

const int Fps = 15;

QMutex logMutex;
QStringList logLines;
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        QMutexLocker lock(&logMutex);
        logLines << text;
    }
    if ((type != QtDebugMsg || qEnvironmentVariableIsSet("OB_REALPEERS_DEBUG")) && previousHandler)
        previousHandler(type, context, text);
}

int logged(const QString &text)
{
    QMutexLocker lock(&logMutex);
    int count = 0;
    for (const QString &line : qAsConst(logLines))
        count += line.contains(text) ? 1 : 0;
    return count;
}

// A moving picture at the capture limits for every video track.
GstElement *syntheticSource(const TrackConfig &)
{
    const QSize size = WebRTCCore::instance()->maxDesktopSize();
    const QByteArray description = QStringLiteral("videotestsrc is-live=true pattern=ball ! "
                                                  "capsfilter caps=video/x-raw,width=%1,height=%2,framerate=%3/1")
                                       .arg(size.width())
                                       .arg(size.height())
                                       .arg(WebRTCCore::instance()->maxScreenCaptureFps())
                                       .toUtf8();
    return gst_parse_bin_from_description(description.constData(), TRUE, nullptr);
}

// The screen track of the first screen of the display (its picture comes from
// the synthetic source all the same).
TrackConfig screen()
{
    TrackConfig track(TrackConfig::Screen, QStringLiteral("screen"));
    const auto screens = CaptureSourcesManager::screens();
    if (!screens.isEmpty())
        track.setScreenId(screens.firstKey());
    return track;
}

// Receiving video tracks that have decoded at least `frames` frames.
int liveTracks(const RemotePeer &remote, int frames)
{
    int count = 0;
    for (const QJsonObject &track : remote.videoTracks())
        count += track.value(QStringLiteral("count")).toInt() >= frames ? 1 : 0;
    return count;
}

// Frames Chromium decodes per second on its video tracks, over three seconds of its counts
// (its own framesPerSecond covers one second and jumps when a loaded machine delivers frames in
// bursts), timed by the statistics' own time stamps: the reports come every half second and
// reach us late on a loaded machine, so the test's clock would add up to a report's age.
QMap<QString, double> decodedRates(const RemotePeer &remote)
{
    const auto decoded = [&]() {
        QMap<QString, QPair<double, double>> counts;
        for (const QJsonObject &track : remote.videoTracks())
            counts.insert(track.value(QStringLiteral("id")).toString(),
                          qMakePair(track.value(QStringLiteral("count")).toDouble(), track.value(QStringLiteral("at")).toDouble()));
        return counts;
    };
    const auto before = decoded();
    QTest::qWait(3000);
    const auto after = decoded();
    QMap<QString, double> rates;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto earlier = before.find(it.key());
        if (earlier == before.cend())
            continue;
        const double ms = it.value().second - earlier.value().second;
        if (ms > 0)
            rates.insert(it.key(), (it.value().first - earlier.value().first) * 1000.0 / ms);
    }
    return rates;
}

// aiortc only: an audio track of ours whose frames still arrive (in the last half second the
// remote reported).
bool soundArrives(const RemotePeer &remote)
{
    for (const QJsonValue &value : remote.lastEvent(QStringLiteral("frames")).value(QStringLiteral("tracks")).toArray()) {
        const QJsonObject track = value.toObject();
        if (track.value(QStringLiteral("kind")).toString() == QLatin1String("audio")
            && !track.value(QStringLiteral("ended")).toBool() && track.value(QStringLiteral("recent")).toInt() > 0)
            return true;
    }
    return false;
}

// Busy content at the capture limits: a window of noise (which does not compress) on a
// still desktop.
GstElement *noiseSource(const TrackConfig &)
{
    const QSize size = WebRTCCore::instance()->maxDesktopSize();
    const int fps = WebRTCCore::instance()->maxScreenCaptureFps();
    const QByteArray description =
        QStringLiteral("compositor name=desktop ! capsfilter caps=video/x-raw,width=%1,height=%2,framerate=%3/1 "
                       "videotestsrc is-live=true pattern=smpte ! video/x-raw,width=%1,height=%2,framerate=%3/1 ! desktop. "
                       "videotestsrc is-live=true pattern=snow ! video/x-raw,width=%4,height=%5,framerate=%3/1 ! desktop.")
            .arg(size.width())
            .arg(size.height())
            .arg(fps)
            .arg(size.width() / 3)
            .arg(size.height() / 3)
            .toUtf8();
    return gst_parse_bin_from_description(description.constData(), TRUE, nullptr);
}

// A still picture whose key frames are large (coarse noise, about 100 KB) and whose other frames
// are next to nothing.
GstElement *stillNoiseSource(const TrackConfig &)
{
    const QSize size = WebRTCCore::instance()->maxDesktopSize();
    const QByteArray description =
        QStringLiteral("videotestsrc pattern=snow num-buffers=1 ! video/x-raw,format=I420,width=%1,height=%2 ! "
                       "imagefreeze is-live=true ! videoscale method=nearest-neighbour ! "
                       "capsfilter caps=video/x-raw,width=%3,height=%4,framerate=%5/1")
            .arg(size.width() / 12)
            .arg(size.height() / 12)
            .arg(size.width())
            .arg(size.height())
            .arg(WebRTCCore::instance()->maxScreenCaptureFps())
            .toUtf8();
    return gst_parse_bin_from_description(description.constData(), TRUE, nullptr);
}

// The RTP bytes our side has sent on the connection (every outbound stream).
quint64 bytesSent(GstElement *webrtc)
{
    GstPromise *promise = gst_promise_new();
    g_signal_emit_by_name(webrtc, "get-stats", nullptr, promise);
    quint64 total = 0;
    if (gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED) {
        const GstStructure *reply = gst_promise_get_reply(promise);
        gst_structure_foreach(
            reply,
            [](GQuark, const GValue *value, gpointer user) -> gboolean {
                if (!GST_VALUE_HOLDS_STRUCTURE(value))
                    return TRUE;
                const GstStructure *stats = gst_value_get_structure(value);
                GstWebRTCStatsType type;
                guint64 bytes = 0;
                if (gst_structure_get(stats, "type", GST_TYPE_WEBRTC_STATS_TYPE, &type, nullptr)
                    && type == GST_WEBRTC_STATS_OUTBOUND_RTP && gst_structure_get_uint64(stats, "bytes-sent", &bytes))
                    *static_cast<quint64 *>(user) += bytes;
                return TRUE;
            },
            &total);
    }
    gst_promise_unref(promise);
    return total;
}

// A counter of the remote's video streams as it last reported them (summed over the streams).
double inboundVideo(const RemotePeer &remote, const char *counter)
{
    double sum = 0;
    for (const QJsonValue &value : remote.lastEvent(QStringLiteral("stats")).value(QStringLiteral("inbound")).toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QStringLiteral("kind")).toString() == QLatin1String("video"))
            sum += stream.value(QLatin1String(counter)).toDouble();
    }
    return sum;
}

// What the remote has received and decoded on its video streams, as it last reported.
struct Received
{
    double bytes = 0;
    double frames = 0;
};

Received received(const RemotePeer &remote)
{
    return Received{inboundVideo(remote, "bytesReceived"), inboundVideo(remote, "framesDecoded")};
}

// Rates over a window: what we sent, what the remote got and the frames it decoded.
struct Rates
{
    double sentKbps = 0;
    double receivedKbps = 0;
    double framesDecoded = 0;
};
Rates measure(GstElement *webrtc, const RemotePeer &remote, int windowMs)
{
    const quint64 sentBefore = bytesSent(webrtc);
    const Received before = received(remote);
    QElapsedTimer timer;
    timer.start();
    QTest::qWait(windowMs);
    const double seconds = double(timer.elapsed()) / 1000.0;
    const Received after = received(remote);
    // A statistics reply can come without the outbound stream on a loaded machine: ask again
    // rather than take a counter that went backwards.
    quint64 sentAfter = bytesSent(webrtc);
    for (int attempt = 0; sentAfter < sentBefore && attempt < 10; ++attempt) {
        QTest::qWait(50);
        sentAfter = bytesSent(webrtc);
    }
    Rates rates;
    rates.sentKbps = sentAfter >= sentBefore ? double(sentAfter - sentBefore) * 8.0 / 1000.0 / seconds : 0.0;
    rates.receivedKbps = (after.bytes - before.bytes) * 8.0 / 1000.0 / seconds;
    rates.framesDecoded = after.frames - before.frames;
    return rates;
}

int frameCount(const RemotePeer &remote)
{
    int count = 0;
    for (const QJsonObject &track : remote.videoTracks())
        count += track.value(QStringLiteral("count")).toInt();
    return count;
}

// A UDP relay in front of a server that holds every datagram of its one client until released:
// a server whose first answer comes only when the test lets it.
class HeldUdpRelay : public QObject
{
public:
    bool listen(const QHostAddress &address, quint16 serverPort)
    {
        m_serverAddress = address;
        m_serverPort = serverPort;
        connect(&m_clientSide, &QUdpSocket::readyRead, this, [this]() {
            while (m_clientSide.hasPendingDatagrams()) {
                const QNetworkDatagram datagram = m_clientSide.receiveDatagram();
                m_clientAddress = datagram.senderAddress();
                m_clientPort = quint16(datagram.senderPort());
                if (m_released)
                    m_serverSide.writeDatagram(datagram.data(), m_serverAddress, m_serverPort);
                else
                    m_held << datagram.data();
            }
        });
        connect(&m_serverSide, &QUdpSocket::readyRead, this, [this]() {
            while (m_serverSide.hasPendingDatagrams())
                m_clientSide.writeDatagram(m_serverSide.receiveDatagram().data(), m_clientAddress, m_clientPort);
        });
        return m_clientSide.bind(address, 0) && m_serverSide.bind(address, 0);
    }
    quint16 port() const { return m_clientSide.localPort(); }
    int held() const { return int(m_held.size()); }
    bool released() const { return m_released; }
    // Sends what was held, and everything from now on.
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        for (const QByteArray &data : qAsConst(m_held))
            m_serverSide.writeDatagram(data, m_serverAddress, m_serverPort);
        m_held.clear();
    }

private:
    QUdpSocket m_clientSide;
    QUdpSocket m_serverSide;
    QHostAddress m_serverAddress;
    quint16 m_serverPort = 0;
    QHostAddress m_clientAddress;
    quint16 m_clientPort = 0;
    QList<QByteArray> m_held;
    bool m_released = false;
};

// Counts the pictures of a remote video track.
class PictureCounter : public VideoSinkInterface<VideoFrame>
{
public:
    void OnFrame(const VideoFrame &frame) override
    {
        frames.fetch_add(1);
        width.store(frame.width());
        height.store(frame.height());
    }
    std::atomic<int> frames{0};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
};

// The lines of every description we sent that start with the prefix (offers and answers).
QStringList sentLines(const RemotePeer &remote, const QString &type, const QString &prefix)
{
    QStringList result;
    for (const QJsonObject &message : remote.sentMessages()) {
        if (message.value(QStringLiteral("type")).toString() != type)
            continue;
        for (const QString &line : message.value(QStringLiteral("sdp")).toString().split(QStringLiteral("\r\n"))) {
            if (line.startsWith(prefix))
                result << line;
        }
    }
    return result;
}

// Chromium's screen as it arrives here: the pictures of the remote track "screen". Every check
// may be made any number of times (the QTRY macros evaluate their condition again after it held).
struct RemoteScreen
{
    PictureCounter pictures;
    Call *call = nullptr;
    int from = 0;
    // True once `added` holds `adds` announcements, the last of them "screen"; the counter is
    // attached to that track the first time, and counts from then on.
    bool arrived(Call *to, const QSignalSpy &added, int adds)
    {
        if (added.size() != adds || added.last().first().toString() != QLatin1String("screen"))
            return false;
        if (!call) {
            call = to;
            call->addRemoteVideoSink(QStringLiteral("screen"), &pictures);
            from = pictures.frames.load();
        }
        return true;
    }
    void detach()
    {
        if (call)
            call->removeRemoteVideoSink(QStringLiteral("screen"), &pictures);
        call = nullptr;
    }
    // Counts from now.
    void mark() { from = pictures.frames.load(); }
    // Ten pictures of Chromium's 640 x 360 canvas have come since the counter was attached or
    // marked (its encoder may send it smaller while its estimate of the path is low).
    bool flowing() const
    {
        const int width = pictures.width.load();
        return pictures.frames.load() >= from + 10 && width > 0 && width <= 640 && width * 9 == pictures.height.load() * 16;
    }
};

// Every description we sent names the same ICE credentials, and every answer of ours keeps the
// DTLS role we took in the first exchange (passive: Chromium answered our first offer).
bool sameIceAndDtls(const RemotePeer &remote)
{
    const QStringList ufrags = sentLines(remote, QStringLiteral("offer"), QStringLiteral("a=ice-ufrag:"))
        + sentLines(remote, QStringLiteral("answer"), QStringLiteral("a=ice-ufrag:"));
    const QStringList roles = sentLines(remote, QStringLiteral("answer"), QStringLiteral("a=setup:"));
    const bool same = !ufrags.isEmpty() && QSet<QString>(ufrags.cbegin(), ufrags.cend()).size() == 1 && !roles.isEmpty()
        && QSet<QString>(roles.cbegin(), roles.cend()) == QSet<QString>({QStringLiteral("a=setup:passive")});
    if (!same)
        qWarning() << "credentials and roles:" << ufrags << roles;
    return same;
}

// Every section of every description we sent names the one DTLS certificate of the connection.
bool oneFingerprint(const RemotePeer &remote)
{
    const QStringList fingerprints = sentLines(remote, QStringLiteral("offer"), QStringLiteral("a=fingerprint:"))
        + sentLines(remote, QStringLiteral("answer"), QStringLiteral("a=fingerprint:"));
    const bool one = QSet<QString>(fingerprints.cbegin(), fingerprints.cend()).size() == 1;
    if (!one)
        qWarning() << "fingerprints:" << fingerprints;
    return one;
}

} // namespace

class TestRealPeers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void callUpAndPresent_data();
    void callUpAndPresent();
    void presentStopPresent_data();
    void presentStopPresent();
    void reconnectAfterCut_data();
    void reconnectAfterCut();
    void trickledCandidates();
    void audioOffer_data();
    void audioOffer();
    void secondPresentationRate_data();
    void secondPresentationRate();
    void congestionControl();
    void keyFrameRepaired();
    void quietCallStaysUp();
    void remoteAddsItsScreen();
    void remoteSendsItsScreen();
    void remoteOffersDuringOurOffer();
    void remoteOffersAfterOurPresenting();
    void remoteOffersWhileWePresent_data();
    void remoteOffersWhileWePresent();
    void killedRemoteFailsTheCall();

private:
    void peers();
    // A call to a started remote peer, connected with its data channel open.
    QSharedPointer<Call> connectedCall(QSharedPointer<RemotePeer> remote);
};

void TestRealPeers::initTestCase()
{
    previousHandler = qInstallMessageHandler(recordMessage);
    WebRTCCore::setIceLocalAddresses({QLatin1String(realpeer::Address)});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(1920, 1080));
    WebRTCCore::instance()->setMaxScreenCaptureFps(Fps);
    OBRtc::instance()->init();
    QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
    WebRTCCore::setVideoSourceFactory(&syntheticSource);
}

void TestRealPeers::cleanup()
{
    // A failed test leaves its call behind: close it while the loop runs.
    for (const QSharedPointer<Call> &call : OBRtc::instance()->calls()) {
        call->close();
        OBRtc::instance()->removeCall(call);
    }
    QTest::qWait(100);
}

void TestRealPeers::cleanupTestCase()
{
    // The engine ends as the program ends it: no pipeline, and none of its threads, is left
    // running while the process's exit handlers (OpenSSL's among them) tear down.
    OBRtc::instance()->shutdown();
    QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Stopped));
}

void TestRealPeers::peers()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("aiortc") << int(RemotePeer::Aiortc);
    QTest::newRow("chromium") << int(RemotePeer::Chromium);
}

QSharedPointer<Call> TestRealPeers::connectedCall(QSharedPointer<RemotePeer> remote)
{
    QSharedPointer<Call> call = OBRtc::instance()->createCall(QUuid::createUuid());
    if (!call)
        return {};
    call->setSignalingInterface(remote);
    call->callUp();
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()
           && !(call->state() == Call::Connected && dataChannelOpen(call.data())
                && !remote->lastEvent(QStringLiteral("datachannel")).isEmpty()))
        QTest::qWait(50);
    if (call->state() != Call::Connected || remote->lastEvent(QStringLiteral("datachannel")).isEmpty()) {
        qWarning() << "not connected:" << call->state() << remote->log();
        return {};
    }
    return call;
}

void TestRealPeers::callUpAndPresent_data()
{
    peers();
}

void TestRealPeers::callUpAndPresent()
{
    QFETCH(int, kind);
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Kind(kind), QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    // The peer's candidates overtake its answer: they wait for it.
    remote->answerDelayMs = 400;
    const int storedBefore = logged(QStringLiteral("Storing ice we don't have a remote SDP"));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    if (kind == RemotePeer::Chromium)
        QVERIFY(logged(QStringLiteral("Storing ice we don't have a remote SDP")) > storedBefore);

    // A raw frame comes back through the peer's echo.
    QSignalSpy raw(call.data(), &Call::dataChannelRawData);
    call->sendData(QByteArray("ping from the client"));
    QTRY_COMPARE_WITH_TIMEOUT(raw.size(), 1, 5000);
    QCOMPARE(raw.first().first().toByteArray(), QByteArray("ping from the client"));

    // Three adds in one burst: one offer.
    const int offersBefore = remote->offers().size();
    call->addTrack(screen());
    call->addTrack(TrackConfig(TrackConfig::Camera, QStringLiteral("camera")));
    call->addTrack(TrackConfig(TrackConfig::Audio, QStringLiteral("audio")));
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 10) == 2, 20000);
    QCOMPARE(remote->offers().size(), offersBefore + 1);
    QCOMPARE(call->state(), Call::Connected);

    // The applied offer carries the edits.
    const QString offer = remote->offers().last();
    const QStringList lines = offer.split(QStringLiteral("\r\n"));
    QStringList h264;
    static const QRegularExpression rtpmap(QStringLiteral("^a=rtpmap:(\\d+) H264/"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = rtpmap.match(line);
        if (match.hasMatch() && !h264.contains(match.captured(1)))
            h264 << match.captured(1);
    }
    QVERIFY2(!h264.isEmpty(), qPrintable(offer));
    bool sawOpus = false;
    int videoLines = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // The bandwidth line of a media section (written after its c= line).
        auto bandwidth = [&]() {
            for (int j = i + 1; j < lines.size() && !lines[j].startsWith(QLatin1String("m=")); ++j) {
                if (lines[j].startsWith(QLatin1String("b=AS:")))
                    return lines[j];
            }
            return QString();
        };
        if (lines[i].startsWith(QLatin1String("m=video"))) {
            ++videoLines;
            const QStringList formats = lines[i].split(QLatin1Char(' ')).mid(3);
            QVERIFY2(h264.contains(formats.value(0)), qPrintable(lines[i]));
            QCOMPARE(bandwidth(), QStringLiteral("b=AS:4044"));
        } else if (lines[i].startsWith(QLatin1String("m=audio"))) {
            QCOMPARE(bandwidth(), QStringLiteral("b=AS:128"));
        } else if (lines[i].startsWith(QLatin1String("a=fmtp:111 "))) {
            QVERIFY2(lines[i].endsWith(QLatin1String(";stereo=1; maxaveragebitrate=128000")), qPrintable(lines[i]));
            sawOpus = true;
        }
    }
    QCOMPARE(videoLines, 2);
    QVERIFY(sawOpus);

    // The peer decodes 1920x1080 at the configured frame rate.
    for (const QJsonObject &track : remote->videoTracks()) {
        QCOMPARE(track.value(QStringLiteral("width")).toInt(), 1920);
        QCOMPARE(track.value(QStringLiteral("height")).toInt(), 1080);
    }
    if (kind == RemotePeer::Chromium) {
        QTest::qWait(1000); // past the first frames' burst
        const QMap<QString, double> rates = decodedRates(*remote);
        QCOMPARE(rates.size(), 2);
        for (double fps : rates)
            QVERIFY2(fps >= Fps * 0.8 && fps <= Fps * 1.1, qPrintable(QString::number(fps)));
    }
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

void TestRealPeers::presentStopPresent_data()
{
    peers();
}

void TestRealPeers::presentStopPresent()
{
    QFETCH(int, kind);
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Kind(kind), QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    const int failuresBefore = logged(QStringLiteral("Error setting"));
    for (int round = 0; round < 3; ++round) {
        const int offers = remote->offers().size();
        call->addTrack(screen());
        QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
        QCOMPARE(remote->offers().size(), offers + 1);
        QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);

        call->removeTrack(screen());
        QTRY_VERIFY_WITH_TIMEOUT(remote->videoTracks().isEmpty(), 15000);
        QCOMPARE(remote->offers().size(), offers + 2);
        QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
        QCOMPARE(call->state(), Call::Connected);
    }
    // Every round took a new m-line; the stopped ones stay inactive.
    QCOMPARE(remote->offers().last().count(QStringLiteral("m=video")), 3);
    QCOMPARE(remote->offers().last().count(QStringLiteral("a=inactive")), 3);

    // Stop and present again at once: the second change waits for the
    // exchange of the first and is offered after it.
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    call->removeTrack(screen());
    QTest::qWait(200);
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(remote->offers().last().count(QStringLiteral("m=video")) == 5, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    QCOMPARE(call->state(), Call::Connected);
    QCOMPARE(logged(QStringLiteral("Error setting")), failuresBefore);
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

void TestRealPeers::reconnectAfterCut_data()
{
    peers();
}

void TestRealPeers::reconnectAfterCut()
{
    QFETCH(int, kind);
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Kind(kind), QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);

    QVERIFY(realpeer::cutPath());
    if (kind == RemotePeer::Chromium) {
        // Chromium notices the lost path within seconds.
        QTRY_VERIFY_WITH_TIMEOUT(remote->lastEvent(QStringLiteral("state")).value(QStringLiteral("state")).toString()
                                     != QLatin1String("connected"),
                                 20000);
    } else {
        QTest::qWait(2000);
    }
    QVERIFY(realpeer::restorePath());

    // The call is set up again under its id over a new connection, carrying
    // the presented track; the facade keeps it all along.
    // Watched for as long as this function runs: a failed check returns early, and the call's
    // close in cleanup() would otherwise report to the locals gone with it.
    QList<Call::State> states;
    QObject watch;
    connect(call.data(), &Call::stateChanged, &watch, [&]() { states << call->state(); });
    const int callUps = remote->sentSubjects().count(QStringLiteral("call-up"));
    call->reconnect();
    QCOMPARE(call->state(), Call::Connecting);
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Connected, 20000);
    QCOMPARE(remote->sentSubjects().count(QStringLiteral("call-up")), callUps + 1);
    QVERIFY(!states.contains(Call::Disconnected));
    QVERIFY(OBRtc::instance()->calls().contains(call));
    QTRY_VERIFY_WITH_TIMEOUT(dataChannelOpen(call.data()), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 20000);
    QCOMPARE(call->peer()->config().tracks(PeerConfig::Local).size(), 1);

    // Data still flows on the new channel.
    QSignalSpy raw(call.data(), &Call::dataChannelRawData);
    call->sendData(QByteArray("after the cut"));
    QTRY_COMPARE_WITH_TIMEOUT(raw.size(), 1, 5000);
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

void TestRealPeers::trickledCandidates()
{
    // A relay server on the test network behind a relay that holds the client's requests until
    // the first offer has gone: its candidate is gathered after it, and arrives only by
    // trickling. Held until the call is up, the requests would outlast the ICE agent's few
    // retransmissions of the allocation whenever connecting takes a few seconds, and no relay
    // candidate would come at all.
    QTemporaryDir folder;
    const quint16 port = nettest::freePort();
    nettest::Service turn(QStringLiteral("turnserver"), folder.path());
    QVERIFY(turn.start(QStringLiteral("/usr/bin/turnserver"),
                       {QStringLiteral("-n"), QStringLiteral("--listening-ip=%1").arg(QLatin1String(realpeer::Address)),
                        QStringLiteral("--relay-ip=%1").arg(QLatin1String(realpeer::Address)),
                        QStringLiteral("--listening-port=%1").arg(port), QStringLiteral("--no-tls"),
                        QStringLiteral("--no-dtls"), QStringLiteral("--lt-cred-mech"), QStringLiteral("--user=u:p"),
                        QStringLiteral("--realm=test"), QStringLiteral("--no-cli"), QStringLiteral("--log-file=stdout"),
                        QStringLiteral("--pidfile=%1/turn.pid").arg(folder.path())}));
    QVERIFY(nettest::waitForPort(QLatin1String(realpeer::Address), port));
    HeldUdpRelay relay;
    QVERIFY(relay.listen(QHostAddress(QLatin1String(realpeer::Address)), port));
    const IceServers before = OBRtc::instance()->iceServers();
    IceServers servers;
    servers.setUsername(QStringLiteral("u"));
    servers.setPassword(QStringLiteral("p"));
    servers.addTurnServers(
        {QStringLiteral("turn:%1:%2?transport=udp").arg(QLatin1String(realpeer::Address)).arg(relay.port())});
    OBRtc::instance()->setIceServers(servers);
    auto restore = qScopeGuard([&]() { OBRtc::instance()->setIceServers(before); });

    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    connect(remote.data(), &RemotePeer::messageSent, &relay, [&relay](const QJsonObject &message) {
        if (message.value(QStringLiteral("type")).toString() == QLatin1String("offer"))
            relay.release();
    });
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    QVERIFY(!remote->offers().isEmpty());
    QVERIFY(relay.released());
    // Media sections after the data channel's: candidates still name the bundled one.
    call->addTrack(screen());
    call->addTrack(TrackConfig(TrackConfig::Audio, QStringLiteral("audio")));
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 20000);

    // The candidates we trickled, and those sent after the first offer that it does not hold
    // (the relay's comes once the relay server has answered the released requests).
    QStringList trickled;
    QStringList late;
    const QStringList offers = remote->offers();
    const auto readTrickled = [&]() {
        trickled.clear();
        late.clear();
        bool afterOffer = false;
        for (const QJsonObject &message : remote->sentMessages()) {
            const QString type = message.value(QStringLiteral("type")).toString();
            if (type == QLatin1String("offer"))
                afterOffer = true;
            if (type != QLatin1String("candidate") || message.value(QStringLiteral("candidate")).toString().isEmpty())
                continue;
            const QString candidate = message.value(QStringLiteral("candidate")).toString();
            trickled << candidate;
            if (afterOffer && !offers.first().contains(candidate.section(QLatin1Char(' '), 4, 5)))
                late << candidate;
        }
        return std::any_of(late.cbegin(), late.cend(), [](const QString &c) { return c.contains(QLatin1String("typ relay")); });
    };
    QTRY_VERIFY2_WITH_TIMEOUT(readTrickled(), qPrintable(trickled.join(QLatin1Char('\n'))), 20000);
    QVERIFY(!trickled.isEmpty());
    // Chromium took every one of them as it was sent.
    QTRY_COMPARE_WITH_TIMEOUT(remote->events(QStringLiteral("candidate")).size(), trickled.size(), 5000);
    for (const QJsonObject &event : remote->events(QStringLiteral("candidate")))
        QVERIFY2(event.value(QStringLiteral("ok")).toBool(), qPrintable(QJsonDocument(event).toJson()));
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

void TestRealPeers::audioOffer_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("sounds");
    // The microphone records at once (the test's sound server has a sine
    // source, and without a server the track carries generated silence); the
    // computer's own sound gives nothing while nothing plays.
    QTest::newRow("microphone") << int(TrackConfig::Audio) << true;
    QTest::newRow("computer sound") << int(TrackConfig::AudioLoopback) << qEnvironmentVariableIsSet("OB_REALPEERS_NO_SOUND");
}

void TestRealPeers::audioOffer()
{
    QFETCH(int, type);
    QFETCH(bool, sounds);
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    const int offers = remote->offers().size();
    call->addTrack(TrackConfig(TrackConfig::Type(type), QStringLiteral("audio")));
    QTRY_COMPARE_WITH_TIMEOUT(remote->offers().size(), offers + 1, 5000);

    // The audio section names Opus with its two channels.
    const QStringList lines = remote->offers().last().split(QStringLiteral("\r\n"));
    QString mid;
    QStringList opus;
    bool inAudio = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("m=")))
            inAudio = line.startsWith(QLatin1String("m=audio"));
        else if (inAudio && line.startsWith(QLatin1String("a=mid:")))
            mid = line.mid(6);
        else if (inAudio && line.startsWith(QLatin1String("a=rtpmap:")) && line.contains(QLatin1String("opus"), Qt::CaseInsensitive))
            opus << line;
    }
    QCOMPARE(opus.size(), 1);
    QVERIFY2(opus.first().compare(QLatin1String("a=rtpmap:111 opus/48000/2"), Qt::CaseInsensitive) == 0,
             qPrintable(opus.first()));

    // Chromium accepts the section: a received audio track that it keeps receiving.
    QTRY_VERIFY_WITH_TIMEOUT(!remote->events(QStringLiteral("track")).isEmpty(), 10000);
    QCOMPARE(remote->lastEvent(QStringLiteral("track")).value(QStringLiteral("kind")).toString(), QStringLiteral("audio"));
    QCOMPARE(remote->lastEvent(QStringLiteral("track")).value(QStringLiteral("mid")).toString(), mid);
    const auto direction = [&]() {
        for (const QJsonValue &value : remote->lastEvent(QStringLiteral("stats")).value(QStringLiteral("transceivers")).toArray()) {
            if (value.toObject().value(QStringLiteral("mid")).toString() == mid)
                return value.toObject().value(QStringLiteral("direction")).toString();
        }
        return QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(direction(), QStringLiteral("recvonly"), 5000);
    if (sounds) {
        const auto packets = [&]() {
            for (const QJsonValue &value : remote->lastEvent(QStringLiteral("stats")).value(QStringLiteral("inbound")).toArray()) {
                if (value.toObject().value(QStringLiteral("mid")).toString() == mid)
                    return value.toObject().value(QStringLiteral("packetsReceived")).toInt();
            }
            return 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(packets() > 20, 10000);
    }
    QVERIFY2(remote->events(QStringLiteral("error")).isEmpty(),
             qPrintable(QJsonDocument(remote->lastEvent(QStringLiteral("error"))).toJson()));
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

void TestRealPeers::secondPresentationRate_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("15 then 30") << 15 << 30;
    QTest::newRow("30 then 15") << 30 << 15;
}

void TestRealPeers::secondPresentationRate()
{
    QFETCH(int, first);
    QFETCH(int, second);
    // The screen itself, through the shared capturer of the core.
    WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
    auto restore = qScopeGuard([]() {
        WebRTCCore::setVideoSourceFactory(&syntheticSource);
        WebRTCCore::instance()->setMaxScreenCaptureFps(Fps);
        WebRTCCore::instance()->cleanDesktopSources();
    });
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    for (int fps : {first, second}) {
        WebRTCCore::instance()->setMaxScreenCaptureFps(fps);
        call->addTrack(screen());
        QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 10) == 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
        QTest::qWait(1000); // past the first frames' burst
        const QMap<QString, double> rates = decodedRates(*remote);
        QCOMPARE(rates.size(), 1);
        const double rate = rates.first();
        // Each presentation at its own rate; the bounds leave room for a loaded
        // machine's bursts and still keep 15 and 30 apart.
        QVERIFY2(rate >= fps * 0.7 && rate <= fps * 1.25, qPrintable(QStringLiteral("%1 fps at %2").arg(rate).arg(fps)));
        call->removeTrack(screen());
        QTRY_VERIFY_WITH_TIMEOUT(remote->videoTracks().isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    }
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

void TestRealPeers::congestionControl()
{
    // Busy video at 1080p30 (a cap of 8088 kbps) to Chromium; what we send is limited to 2 Mbit/s
    // (every packet, as over a limited uplink), then loses 10 % of its packets on top, then the
    // limit goes.
    if (!realpeer::shapePath(9, 2000, 10))
        QSKIP("tc cannot shape the test network here (it needs CAP_NET_ADMIN and the kernel's HTB queueing, "
              "u32 and BPF classifiers)");
    realpeer::unshapePath();
    auto unshape = qScopeGuard([]() { realpeer::unshapePath(); });
    WebRTCCore::setVideoSourceFactory(&noiseSource);
    WebRTCCore::instance()->setMaxScreenCaptureFps(30);
    auto restoreSource = qScopeGuard([]() {
        WebRTCCore::setVideoSourceFactory(&syntheticSource);
        WebRTCCore::instance()->setMaxScreenCaptureFps(Fps);
    });
    const double cap = 8088;
    const double limit = 2000;

    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 10) == 1, 20000);
    // The offer asked the receiver for transport-wide feedback.
    const QString offer = remote->offers().last();
    QVERIFY2(offer.contains(QLatin1String("transport-wide-cc")) && offer.contains(QLatin1String(" transport-cc")),
             qPrintable(offer));
    GstElement *webrtc = call->peer()->webrtc();
    // Past the first key frame, and the time the encoder's bitrate takes to settle.
    QTest::qWait(3000);
    // Our port, as the receiver sees it.
    QTRY_VERIFY_WITH_TIMEOUT(remote->selectedRemotePort() > 0, 10000);
    const int port = remote->selectedRemotePort();

    // Unshaped: the encoder holds the cap on content that does not compress, and (once a
    // loaded machine lets the receiver keep up) sends well above the limit to come.
    Rates open;
    double openPeakKbps = 0;
    QElapsedTimer unshaped;
    unshaped.start();
    double openReceivedKbit = 0;
    int openWindows = 0;
    while (unshaped.elapsed() < 15000) {
        open = measure(webrtc, *remote, 2000);
        QVERIFY2(open.sentKbps <= cap * 1.2, qPrintable(QString::number(open.sentKbps)));
        // What arrives in one window can hold a burst the receiver's stalls held back: the cap
        // is checked over the whole unshaped phase.
        openReceivedKbit += open.receivedKbps;
        ++openWindows;
        openPeakKbps = std::max(openPeakKbps, open.receivedKbps);
        if (open.receivedKbps >= limit * 1.2 && open.framesDecoded >= 2)
            break;
    }
    qInfo() << "unshaped: sent" << open.sentKbps << "kbps, received" << open.receivedKbps << "kbps, decoded"
            << open.framesDecoded << "frames in 2 s";
    QVERIFY2(openReceivedKbit / openWindows <= cap * 1.15, qPrintable(QString::number(openReceivedKbit / openWindows)));
    QVERIFY2(openPeakKbps >= limit * 1.2, qPrintable(QString::number(openPeakKbps)));
    QVERIFY2(open.framesDecoded >= 2, qPrintable(QString::number(open.framesDecoded)));

    // Limited: what we send falls under the limit within seconds, and the picture goes on.
    QVERIFY(realpeer::shapePath(port, int(limit)));
    QElapsedTimer shaped;
    shaped.start();
    double fallMs = -1;
    while (shaped.elapsed() < 10000) {
        const Rates now = measure(webrtc, *remote, 500);
        if (now.sentKbps <= limit * 1.1) {
            fallMs = double(shaped.elapsed());
            break;
        }
    }
    qInfo() << "limited to" << limit << "kbps: the sent rate fell under it after" << fallMs << "ms";
    QVERIFY2(fallMs >= 0, "the sent rate stayed above the limit for 10 s");
    // The packets the path's full queue dropped from `before` until now (-1: not known).
    const auto dropsSince = [](const realpeer::PathCounters &before) {
        const realpeer::PathCounters now = realpeer::pathCounters();
        return before.shaped && now.shaped ? int(now.drops - before.drops) : -1;
    };
    const realpeer::PathCounters heldBefore = realpeer::pathCounters();
    const Rates held = measure(webrtc, *remote, 4000);
    const int heldDrops = dropsSince(heldBefore);
    qInfo() << "limited: sent" << held.sentKbps << "kbps, received" << held.receivedKbps << "kbps, decoded"
            << held.framesDecoded << "frames in 4 s," << heldDrops << "packets dropped at the full queue";
    QVERIFY2(held.sentKbps <= limit * 1.2, qPrintable(QString::number(held.sentKbps)));

    // 10 % loss on top: still under the limit, still pictures.
    QVERIFY(realpeer::shapePath(port, int(limit), 10));
    QTest::qWait(1000);
    const realpeer::PathCounters lossyBefore = realpeer::pathCounters();
    const Rates lossy = measure(webrtc, *remote, 4000);
    const int lossyDrops = dropsSince(lossyBefore);
    qInfo() << "limited with 10 % loss: sent" << lossy.sentKbps << "kbps, received" << lossy.receivedKbps
            << "kbps, decoded" << lossy.framesDecoded << "frames in 4 s," << lossyDrops << "packets dropped at the full queue";
    QVERIFY2(lossy.sentKbps <= limit * 1.2, qPrintable(QString::number(lossy.sentKbps)));
    // Nor does it keep the path's queue full: a rate held over the limit, if only by a little,
    // fills the queue until it drops what comes (about 50 to 90 packets in these 8 s), and the
    // key frames asked for after the drops are dropped in turn.
    QVERIFY2(heldDrops >= 0 && lossyDrops >= 0 && heldDrops + lossyDrops <= 30,
             qPrintable(QStringLiteral("%1 + %2 packets dropped").arg(heldDrops).arg(lossyDrops)));
    // The picture goes on through both (a loaded machine may decode little in one window).
    QVERIFY2(held.framesDecoded + lossy.framesDecoded >= 3,
             qPrintable(QStringLiteral("%1 + %2").arg(held.framesDecoded).arg(lossy.framesDecoded)));

    // The limit goes: the rate climbs back well past it.
    QVERIFY(realpeer::unshapePath());
    QElapsedTimer opened;
    opened.start();
    double recoveryMs = -1;
    while (opened.elapsed() < 40000) {
        const Rates now = measure(webrtc, *remote, 1000);
        if (now.receivedKbps >= limit * 1.3) {
            recoveryMs = double(opened.elapsed());
            break;
        }
    }
    qInfo() << "limit removed: the received rate passed" << limit * 1.3 << "kbps after" << recoveryMs << "ms";
    QVERIFY2(recoveryMs >= 0, "the rate did not recover within 40 s");
    const Rates after = measure(webrtc, *remote, 2000);
    QVERIFY2(after.receivedKbps <= cap * 1.15, qPrintable(QString::number(after.receivedKbps)));
    QVERIFY(after.framesDecoded >= 5);

    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

// A key frame sent while the path loses everything the client sends, and the frames of the next
// two thirds of a second with it (as long as a full queue can take to show a lost packet missing
// and to lose its retransmission in turn): once the path carries again, the receiver asks for
// what it missed (NACK) and the retransmissions make the picture whole. Chromium decodes on
// without asking for a new key frame (it would after 3 s without a frame it can decode).
void TestRealPeers::keyFrameRepaired()
{
    if (!realpeer::shapePath(9, 2000))
        QSKIP("tc cannot shape the test network here (it needs CAP_NET_ADMIN and the kernel's HTB queueing, "
              "u32 and BPF classifiers)");
    realpeer::unshapePath();
    auto unshape = qScopeGuard([]() { realpeer::unshapePath(); });
    WebRTCCore::setVideoSourceFactory(&stillNoiseSource);
    WebRTCCore::instance()->setMaxScreenCaptureFps(30);
    auto restoreSource = qScopeGuard([]() {
        WebRTCCore::setVideoSourceFactory(&syntheticSource);
        WebRTCCore::instance()->setMaxScreenCaptureFps(Fps);
    });

    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(inboundVideo(*remote, "framesDecoded") >= 10, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(remote->selectedRemotePort() > 0, 10000);
    const double keyFrames = inboundVideo(*remote, "keyFramesDecoded");
    const double requests = inboundVideo(*remote, "pliCount") + inboundVideo(*remote, "firCount");
    const double nacks = inboundVideo(*remote, "nackCount");
    const double retransmitted = inboundVideo(*remote, "retransmittedPacketsReceived");
    const int gaps = remote->events(QStringLiteral("frame-gaps")).size();
    remote->sendMessage({{QStringLiteral("command"), QStringLiteral("frame-gaps")}}); // the watch starts
    QTRY_VERIFY_WITH_TIMEOUT(remote->events(QStringLiteral("frame-gaps")).size() > gaps, 5000);

    // Our encoder's key frames from now on (the one asked for below, and one for each change of
    // the picture's size that congestion control makes).
    static std::atomic<int> keyFramesSent;
    keyFramesSent = 0;
    GstElement *webrtc = call->peer()->webrtc();
    GstObject *pipeline = gst_object_get_parent(GST_OBJECT(webrtc));
    QVERIFY(pipeline);
    QList<QPair<GstPad *, gulong>> counters;
    GstIterator *elements = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        auto *element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory *factory = gst_element_get_factory(element);
        if (factory && g_strcmp0(GST_OBJECT_NAME(factory), "openh264enc") == 0) {
            GstPad *pad = gst_element_get_static_pad(element, "src");
            const gulong id = gst_pad_add_probe(
                pad, GST_PAD_PROBE_TYPE_BUFFER,
                [](GstPad *, GstPadProbeInfo *info, gpointer) {
                    if (!GST_BUFFER_FLAG_IS_SET(GST_PAD_PROBE_INFO_BUFFER(info), GST_BUFFER_FLAG_DELTA_UNIT))
                        ++keyFramesSent;
                    return GST_PAD_PROBE_OK;
                },
                nullptr, nullptr);
            counters << qMakePair(pad, id);
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
    gst_object_unref(pipeline);
    auto removeCounters = qScopeGuard([&counters]() {
        for (const auto &counter : qAsConst(counters)) {
            gst_pad_remove_probe(counter.first, counter.second);
            gst_object_unref(counter.first);
        }
    });
    QCOMPARE(counters.size(), 1);

    // The path loses everything the client sends; a key frame is asked for on our side (as a
    // receiver's request would ask, but none came) and goes into it, and so does what follows
    // for two thirds of a second after the encoder made it (timed, not counted in frames: under
    // load the encoder makes fewer, and twenty of them took up to 4 s, past the time the sent
    // packets are kept for answering, so that nothing could repair the key frame).
    QVERIFY(realpeer::shapePath(remote->selectedRemotePort(), 1000000, 100));
    GstIterator *pads = gst_element_iterate_sink_pads(webrtc);
    while (gst_iterator_next(pads, &item) == GST_ITERATOR_OK) {
        gst_pad_push_event(GST_PAD(g_value_get_object(&item)),
                           gst_video_event_new_upstream_force_key_unit(GST_CLOCK_TIME_NONE, TRUE, 0));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(pads);
    QTRY_VERIFY_WITH_TIMEOUT(keyFramesSent >= 1, 10000);
    QTest::qWait(667);
    const double lost = realpeer::pathCounters().lost;
    QVERIFY(realpeer::unshapePath());

    // Every key frame sent was decoded (one whose lost packets never came would not be, and the
    // frames after it would wait for the next), and ten frames after them.
    QTRY_VERIFY_WITH_TIMEOUT(inboundVideo(*remote, "keyFramesDecoded") - keyFrames >= keyFramesSent, 10000);
    const double decoded = inboundVideo(*remote, "framesDecoded");
    QTRY_VERIFY_WITH_TIMEOUT(inboundVideo(*remote, "framesDecoded") >= decoded + 10, 10000);
    remote->sendMessage({{QStringLiteral("command"), QStringLiteral("frame-gaps")}});
    QTRY_VERIFY_WITH_TIMEOUT(remote->events(QStringLiteral("frame-gaps")).size() > gaps + 1, 5000);
    const double gapMs = remote->lastEvent(QStringLiteral("frame-gaps")).value(QStringLiteral("longestMs")).toDouble();
    qInfo() << keyFramesSent.load() << "key frames:" << lost << "packets lost,"
            << inboundVideo(*remote, "nackCount") - nacks << "NACKs,"
            << inboundVideo(*remote, "retransmittedPacketsReceived") - retransmitted
            << "retransmissions received, longest time between decoded frames" << gapMs << "ms";
    QVERIFY(lost > 0);
    QVERIFY(inboundVideo(*remote, "nackCount") > nacks);
    QVERIFY(inboundVideo(*remote, "retransmittedPacketsReceived") > retransmitted);
    QCOMPARE(inboundVideo(*remote, "pliCount") + inboundVideo(*remote, "firCount"), requests);

    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

// A call on which no media flow either way stays up while ICE answers: the client presents and
// stops, after which Chromium sends nothing at all, past the 16 s of silence the call was once
// dropped for (the watch notes the silence in the log at 15 s at the earliest, and the call keeps
// its state), and on until the two ends have answered each other's ICE checks for longer than a
// vanished remote takes to fail the call; the data channel and a new presentation still work on
// it.
void TestRealPeers::quietCallStaysUp()
{
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    QSignalSpy states(call.data(), &Call::stateChanged);
    LogCapture log;
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("The remote is heard regularly")), 10000);
    call->removeTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(remote->videoTracks().isEmpty(), 15000);
    QElapsedTimer quiet;
    quiet.start();
    QTRY_VERIFY_WITH_TIMEOUT(log.contains(QStringLiteral("Nothing received from the remote")), 40000);
    QCOMPARE(call->state(), Call::Connected);
    QCOMPARE(call->peer()->state(), Peer::Connected);
    // The quiet goes on: Chromium's checks on the selected pair are answered by us, and ours reach
    // it, while no media flow. A remote that vanished fails the call some 50 s after its last
    // answer (killedRemoteFailsTheCall); here the checks go on for longer than that.
    const auto checks = [&](const char *name) {
        return remote->lastEvent(QStringLiteral("stats")).value(QStringLiteral("pair")).toObject().value(QLatin1String(name)).toInt();
    };
    const int answered = checks("responsesReceived");
    const int received = checks("requestsReceived");
    QTRY_VERIFY_WITH_TIMEOUT(checks("responsesReceived") >= answered + 20 && checks("requestsReceived") >= received + 2, 90000);
    qInfo() << "quiet for" << quiet.elapsed() << "ms;" << checks("responsesReceived") - answered
            << "of Chromium's checks answered and" << checks("requestsReceived") - received << "of ours received meanwhile";
    QCOMPARE(call->state(), Call::Connected);
    QCOMPARE(call->peer()->state(), Peer::Connected);
    QCOMPARE(remote->lastEvent(QStringLiteral("state")).value(QStringLiteral("state")).toString(),
             QStringLiteral("connected"));

    QSignalSpy raw(call.data(), &Call::dataChannelRawData);
    call->sendData(QByteArray("after the quiet"));
    QTRY_COMPARE_WITH_TIMEOUT(raw.size(), 1, 5000);
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QVERIFY2(states.isEmpty(), "the call's state changed");
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

void TestRealPeers::remoteAddsItsScreen()
{
    // As a receiver granting remote control does, Chromium adds its screen to the running call
    // by an offer of its own: the answer keeps the DTLS role and the ICE credentials of the first
    // exchange, and the screen's pictures are decoded here.
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    QSignalSpy states(call.data(), &Call::stateChanged);
    QSignalSpy added(call.data(), &Call::remoteTrackAdded);
    RemoteScreen screenOfRemote;
    auto detach = qScopeGuard([&]() { screenOfRemote.detach(); });
    remote->sendMessage({{QStringLiteral("command"), QStringLiteral("add-screen")}, {QStringLiteral("fps"), Fps}});
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.arrived(call.data(), added, 1), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!remote->events(QStringLiteral("negotiated")).isEmpty(), 10000);
    QCOMPARE(call->state(), Call::Connected);
    QVERIFY2(states.isEmpty(), "the call's state changed");
    QVERIFY2(remote->events(QStringLiteral("error")).isEmpty(),
             qPrintable(QJsonDocument(remote->lastEvent(QStringLiteral("error"))).toJson()));
    QVERIFY(sameIceAndDtls(*remote));
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

// The remote side changes the running call by offers of its own, in turn with the client: after
// a presentation of the client has stopped, Chromium adds its screen (libwebrtc takes the
// client's stopped section for it, which then changes its direction), the client presents beside
// it, Chromium removes its screen and adds it again (on the client's presenting section), the
// client stops (its section keeps receiving Chromium's screen) and presents again. The call stays
// connected throughout, each picture flows the way it should, and both ends keep the transport's
// ICE credentials and DTLS roles.
void TestRealPeers::remoteSendsItsScreen()
{
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    QSignalSpy states(call.data(), &Call::stateChanged);
    QSignalSpy added(call.data(), &Call::remoteTrackAdded);
    QSignalSpy removed(call.data(), &Call::remoteTrackRemoved);
    RemoteScreen screenOfRemote;
    auto detach = qScopeGuard([&]() { screenOfRemote.detach(); });
    const auto command = [&](const QString &name) {
        remote->sendMessage({{QStringLiteral("command"), name}, {QStringLiteral("fps"), Fps}});
    };
    const auto ourPictureFlows = [&]() {
        const int ours = frameCount(*remote);
        QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1 && frameCount(*remote) >= ours + 10, 15000);
    };

    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    call->removeTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(remote->videoTracks().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);

    // Chromium sends its screen.
    command(QStringLiteral("add-screen"));
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.arrived(call.data(), added, 1), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(remote->events(QStringLiteral("negotiated")).size(), 1, 10000);

    // The client presents beside it.
    call->addTrack(screen());
    ourPictureFlows();
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    screenOfRemote.mark();
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 10000);

    // Chromium removes its screen and adds it again; ours goes on.
    screenOfRemote.detach();
    command(QStringLiteral("remove-screen"));
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 15000);
    QCOMPARE(removed.last().first().toString(), QStringLiteral("screen"));
    QTRY_COMPARE_WITH_TIMEOUT(remote->events(QStringLiteral("negotiated")).size(), 2, 10000);
    command(QStringLiteral("add-screen"));
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.arrived(call.data(), added, 2), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(remote->events(QStringLiteral("negotiated")).size(), 3, 10000);
    ourPictureFlows();

    // The client stops and presents again; Chromium's picture goes on.
    call->removeTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(remote->videoTracks().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    screenOfRemote.mark();
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 10000);
    call->addTrack(screen());
    ourPictureFlows();
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    screenOfRemote.mark();
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 10000);

    QCOMPARE(call->state(), Call::Connected);
    QVERIFY2(states.isEmpty(), "the call's state changed");
    QCOMPARE(remote->lastEvent(QStringLiteral("state")).value(QStringLiteral("state")).toString(),
             QStringLiteral("connected"));
    QVERIFY2(remote->events(QStringLiteral("error")).isEmpty(),
             qPrintable(QJsonDocument(remote->lastEvent(QStringLiteral("error"))).toJson()));
    QCOMPARE(logged(QStringLiteral("Error setting")) + logged(QStringLiteral("Error creating SDP")), 0);
    QVERIFY(sameIceAndDtls(*remote));
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

// Both ends offer at once: the client's offer is on its way when Chromium offers its screen. The
// client, the impolite end, drops the offer that meets its own; Chromium rolls its own back,
// answers ours and offers again; in the end both pictures flow.
void TestRealPeers::remoteOffersDuringOurOffer()
{
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    QSignalSpy states(call.data(), &Call::stateChanged);
    QSignalSpy added(call.data(), &Call::remoteTrackAdded);
    RemoteScreen screenOfRemote;
    auto detach = qScopeGuard([&]() { screenOfRemote.detach(); });

    // Our offer is made and held on the way.
    remote->holdToRemote();
    const int offers = remote->offers().size();
    call->addTrack(screen());
    QTRY_COMPARE_WITH_TIMEOUT(call->peer()->signalingState(), int(Peer::HaveLocalOffer), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(remote->heldToRemote() > 0, 5000);
    // Chromium offers its screen meanwhile: we drop that offer.
    const int discarded = logged(QStringLiteral("Discarding Remote Offer SDP"));
    remote->sendMessage({{QStringLiteral("command"), QStringLiteral("add-screen")}, {QStringLiteral("fps"), Fps}});
    QTRY_COMPARE_WITH_TIMEOUT(logged(QStringLiteral("Discarding Remote Offer SDP")), discarded + 1, 10000);
    // Our offer arrives: Chromium rolls its own back and answers, then offers again. Its answer
    // and its new offer reach us back to back, the offer while the answer is still being
    // applied: it must wait for it, not be dropped as a second meeting of offers.
    const auto heldSdp = [&](const QString &type) {
        for (const QJsonObject &message : remote->heldFromRemote()) {
            if (message.value(QStringLiteral("type")).toString() == type)
                return true;
        }
        return false;
    };
    remote->holdFromRemote();
    remote->releaseToRemote();
    QCOMPARE(remote->offers().size(), offers + 1);
    QTRY_VERIFY_WITH_TIMEOUT(!remote->events(QStringLiteral("rolled-back")).isEmpty(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(heldSdp(QStringLiteral("answer")) && heldSdp(QStringLiteral("offer")), 15000);
    remote->releaseFromRemote();
    QTRY_VERIFY_WITH_TIMEOUT(!remote->events(QStringLiteral("negotiated")).isEmpty(), 15000);
    QCOMPARE(remote->lastEvent(QStringLiteral("negotiated")).value(QStringLiteral("sending")).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.arrived(call.data(), added, 1), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    QCOMPARE(call->state(), Call::Connected);
    QVERIFY2(states.isEmpty(), "the call's state changed");
    QVERIFY2(remote->events(QStringLiteral("error")).isEmpty(),
             qPrintable(QJsonDocument(remote->lastEvent(QStringLiteral("error"))).toJson()));
    QCOMPARE(logged(QStringLiteral("Discarding Remote Offer SDP")), discarded + 1);
    QVERIFY(sameIceAndDtls(*remote));
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

// As a receiver does when remote control starts again after the client presented in between:
// Chromium adds its screen and removes it again, the client presents and stops, and Chromium
// adds its screen once more (on the section the client presented on, which never carried one of
// Chromium's tracks). Every description of the call names the one certificate, the call stays
// connected, Chromium's picture arrives here and, when the client presents again, the client's
// reaches Chromium beside it.
void TestRealPeers::remoteOffersAfterOurPresenting()
{
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    QSignalSpy states(call.data(), &Call::stateChanged);
    QSignalSpy added(call.data(), &Call::remoteTrackAdded);
    QSignalSpy removed(call.data(), &Call::remoteTrackRemoved);
    const int failuresBefore = logged(QStringLiteral("Error setting")) + logged(QStringLiteral("Error creating SDP"));
    RemoteScreen screenOfRemote;
    auto detach = qScopeGuard([&]() { screenOfRemote.detach(); });
    const auto command = [&](const QString &name) {
        remote->sendMessage({{QStringLiteral("command"), name}, {QStringLiteral("fps"), Fps}});
    };

    command(QStringLiteral("add-screen"));
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.arrived(call.data(), added, 1), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(remote->events(QStringLiteral("negotiated")).size(), 1, 10000);
    screenOfRemote.detach();
    command(QStringLiteral("remove-screen"));
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(remote->events(QStringLiteral("negotiated")).size(), 2, 10000);

    // The client presents and stops: offers of its own.
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    call->removeTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(remote->videoTracks().isEmpty(), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);

    // Chromium offers its screen again: answered, and its pictures come here.
    const int answers = sentLines(*remote, QStringLiteral("answer"), QStringLiteral("v=")).size();
    command(QStringLiteral("add-screen"));
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.arrived(call.data(), added, 2), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(remote->events(QStringLiteral("negotiated")).size(), 3, 10000);
    QCOMPARE(sentLines(*remote, QStringLiteral("answer"), QStringLiteral("v=")).size(), answers + 1);
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 15000);
    QVERIFY(remote->videoTracks().isEmpty());

    // The client presents again: its picture reaches Chromium, and Chromium's goes on.
    call->addTrack(screen());
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);
    screenOfRemote.mark();
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 10000);

    QCOMPARE(call->state(), Call::Connected);
    QVERIFY2(states.isEmpty(), "the call's state changed");
    QCOMPARE(remote->lastEvent(QStringLiteral("state")).value(QStringLiteral("state")).toString(),
             QStringLiteral("connected"));
    QVERIFY2(remote->events(QStringLiteral("error")).isEmpty(),
             qPrintable(QJsonDocument(remote->lastEvent(QStringLiteral("error"))).toJson()));
    QCOMPARE(logged(QStringLiteral("Error setting")) + logged(QStringLiteral("Error creating SDP")), failuresBefore);
    QVERIFY(oneFingerprint(*remote));
    QVERIFY(sameIceAndDtls(*remote));
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

// As a receiver does when it starts sending its own screen while the client presents: the client
// presents its screen and sound, and the remote side offers its screen on the section the
// client's screen goes on, or (Chromium) on a section of its own. aiortc numbers the formats of
// every offer of its own anew, those of the sections the client sends on too. The answer is taken (each description names the one
// certificate), the remote's picture arrives here and the client's goes on reaching the remote.
void TestRealPeers::remoteOffersWhileWePresent_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("newSection");
    QTest::newRow("aiortc") << int(RemotePeer::Aiortc) << false;
    QTest::newRow("chromium") << int(RemotePeer::Chromium) << false;
    QTest::newRow("chromium, a section of its own") << int(RemotePeer::Chromium) << true;
}

void TestRealPeers::remoteOffersWhileWePresent()
{
    QFETCH(int, kind);
    QFETCH(bool, newSection);
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Kind(kind), QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    QSignalSpy states(call.data(), &Call::stateChanged);
    QSignalSpy added(call.data(), &Call::remoteTrackAdded);
    const int failuresBefore = logged(QStringLiteral("Error setting")) + logged(QStringLiteral("Error creating SDP"));
    RemoteScreen screenOfRemote;
    auto detach = qScopeGuard([&]() { screenOfRemote.detach(); });

    call->addTrack(screen());
    call->addTrack(TrackConfig(TrackConfig::Audio, QStringLiteral("audio")));
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(call->peer()->isSignalingStable(), 5000);

    const int answers = sentLines(*remote, QStringLiteral("answer"), QStringLiteral("v=")).size();
    const int answeredVideo = sentLines(*remote, QStringLiteral("answer"), QStringLiteral("m=video")).size();
    remote->sendMessage({{QStringLiteral("command"), QStringLiteral("add-screen")},
                         {QStringLiteral("fps"), Fps},
                         {QStringLiteral("newSection"), newSection}});
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.arrived(call.data(), added, 1), 15000);
    QTRY_COMPARE_WITH_TIMEOUT(remote->events(QStringLiteral("negotiated")).size(), 1, 10000);
    QCOMPARE(sentLines(*remote, QStringLiteral("answer"), QStringLiteral("v=")).size(), answers + 1);
    QCOMPARE(sentLines(*remote, QStringLiteral("answer"), QStringLiteral("m=video")).size(),
             answeredVideo + (newSection ? 2 : 1));
    QTRY_VERIFY_WITH_TIMEOUT(screenOfRemote.flowing(), 15000);
    const int ours = frameCount(*remote);
    QTRY_VERIFY_WITH_TIMEOUT(liveTracks(*remote, 5) == 1 && frameCount(*remote) >= ours + 10, 15000);
    if (kind == RemotePeer::Aiortc) {
        QTRY_VERIFY_WITH_TIMEOUT(soundArrives(*remote), 10000);
    }

    QCOMPARE(call->state(), Call::Connected);
    QVERIFY2(states.isEmpty(), "the call's state changed");
    QVERIFY2(remote->events(QStringLiteral("error")).isEmpty(),
             qPrintable(QJsonDocument(remote->lastEvent(QStringLiteral("error"))).toJson()));
    QCOMPARE(logged(QStringLiteral("Error setting")) + logged(QStringLiteral("Error creating SDP")), failuresBefore);
    QVERIFY(oneFingerprint(*remote));
    QVERIFY(sameIceAndDtls(*remote));
    call->hangUp();
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Disconnected, 5000);
    OBRtc::instance()->removeCall(call);
}

// A remote that dies without a word (its browser killed) is found by ICE: its checks go
// unanswered and the call fails, with nothing flowing either way before.
void TestRealPeers::killedRemoteFailsTheCall()
{
    auto remote = QSharedPointer<RemotePeer>::create(RemotePeer::Chromium, QStringLiteral(OB_SOURCE_DIR "/tests/obrtc"));
    QVERIFY2(remote->start(), qPrintable(remote->log()));
    QSharedPointer<Call> call = connectedCall(remote);
    QVERIFY(call);
    QVERIFY(remote->processId() > 0);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(::kill(pid_t(remote->processId()), SIGKILL) == 0);
    QTRY_COMPARE_WITH_TIMEOUT(call->state(), Call::Failed, 60000);
    qInfo() << "the call failed" << clock.elapsed() << "ms after the remote was killed";
    QCOMPARE(call->peer()->state(), Peer::Failed);
    OBRtc::instance()->removeCall(call);
}

int main(int argc, char **argv)
{
    // Chromium gathers no candidates on loopback: both peers meet on a veth
    // pair in a network namespace of this test's own.
    if (!realpeer::enterTestNetwork())
        return 1;
    if (qEnvironmentVariableIsSet("OB_REALPEERS_NO_SOUND")) {
        // A computer without a sound device: no device module records.
        WebRTCCore::setAudioDeviceModuleCreator([]() { return std::shared_ptr<AudioDeviceModule>(); });
    }
    QCoreApplication app(argc, argv);
    TestRealPeers test;
    QTEST_SET_MAIN_SOURCE_PATH
    // CTest's plain run names its functions in the environment.
    QStringList arguments = app.arguments();
    if (arguments.size() == 1 && qEnvironmentVariableIsSet("OB_REALPEERS_RUN"))
        arguments << qEnvironmentVariable("OB_REALPEERS_RUN");
    return QTest::qExec(&test, arguments);
}

#include "tst_realpeers.moc"
