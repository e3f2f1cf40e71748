// The peer connection: the edits of local descriptions, and a call between two
// peers of our own on 127.0.0.1 (offer, answer, ICE, the data channel, a
// track announced by "track-uuid" whichever arrives first).
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/screencapturereserve.h>
#include <obrtc/gstincludes.h>
#include <obrtc/peer.h>
#include <obrtc/sdpedits.h>

#include <logcapture.h>

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <mutex>

using namespace obrtc;

namespace {

// A moving picture at the capture limits for every video track.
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

// The transceivers of a connection that a description has named (they have a mid) but that
// have no transport to send or receive on.
QStringList namedWithoutTransport(const Peer &peer)
{
    QStringList found;
    GArray *transceivers = nullptr;
    g_signal_emit_by_name(peer.webrtc(), "get-transceivers", &transceivers);
    for (guint i = 0; transceivers && i < transceivers->len; ++i) {
        GstWebRTCRTPTransceiver *transceiver = g_array_index(transceivers, GstWebRTCRTPTransceiver *, i);
        gchar *mid = nullptr;
        GstWebRTCRTPSender *sender = nullptr;
        g_object_get(transceiver, "mid", &mid, "sender", &sender, nullptr);
        GstWebRTCDTLSTransport *transport = nullptr;
        if (sender)
            g_object_get(sender, "transport", &transport, nullptr);
        if (mid && !transport)
            found << QString::fromUtf8(mid);
        if (transport)
            gst_object_unref(transport);
        if (sender)
            gst_object_unref(sender);
        g_free(mid);
    }
    if (transceivers)
        g_array_unref(transceivers);
    return found;
}

class CountingSink : public VideoSinkInterface<VideoFrame>
{
public:
    void OnFrame(const VideoFrame &frame) override
    {
        width = frame.width();
        height = frame.height();
        ++frames;
    }
    std::atomic<int> frames{0};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
};

// Two peers joined directly: descriptions and candidates cross at once.
void join(Peer &offerer, Peer &answerer)
{
    QObject::connect(&offerer, &Peer::sdpCreated, &answerer,
                     [&](const QString &type, const QString &sdp) { answerer.setRemoteDescription(type, sdp); });
    QObject::connect(&answerer, &Peer::sdpCreated, &offerer,
                     [&](const QString &type, const QString &sdp) { offerer.setRemoteDescription(type, sdp); });
    QObject::connect(&offerer, &Peer::iceAdded, &answerer,
                     [&](const QString &mid, int index, const QString &c) { answerer.addIceCandidate(mid, index, c); });
    QObject::connect(&answerer, &Peer::iceAdded, &offerer,
                     [&](const QString &mid, int index, const QString &c) { offerer.addIceCandidate(mid, index, c); });
    // Announcements go with the media.
    QObject::connect(&offerer, &Peer::localTrackAdded, &answerer,
                     [&](const QString &id, const QString &uuid, const QString &stream) {
                         answerer.setRemoteTrackUuid(id, uuid, stream);
                     });
}

// Two peers joined and connected: the offerer's data channel is the first exchange's.
bool joinConnected(Peer &offerer, Peer &answerer)
{
    join(offerer, answerer);
    offerer.createDataChannel();
    return QTest::qWaitFor([&] { return offerer.state() == Peer::Connected; }, 10000);
}

// The H.264 encoders in a bin and the bins in it.
QList<GstElement *> h264Encoders(GstBin *bin)
{
    QList<GstElement *> found;
    GstIterator *it = gst_bin_iterate_recurse(bin);
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto *element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory *factory = gst_element_get_factory(element);
        if (factory && qstrcmp(GST_OBJECT_NAME(factory), "openh264enc") == 0)
            found << element;
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return found;
}

// The H.264 encoders in a peer's pipeline.
QList<GstElement *> h264Encoders(const Peer &peer)
{
    GstElement *pipeline = peer.webrtc() ? GST_ELEMENT_PARENT(peer.webrtc()) : nullptr;
    return pipeline ? h264Encoders(GST_BIN(pipeline)) : QList<GstElement *>();
}

// The width in the caps an element's sink pad has taken, or 0.
int negotiatedWidth(GstElement *element)
{
    GstPad *pad = gst_element_get_static_pad(element, "sink");
    GstCaps *caps = gst_pad_get_current_caps(pad);
    gst_object_unref(pad);
    int width = 0;
    if (caps) {
        gst_structure_get_int(gst_caps_get_structure(caps, 0), "width", &width);
        gst_caps_unref(caps);
    }
    return width;
}

// The synthetic source, marked with the kind of track it is made for.
GstElement *markedSource(const TrackConfig &config)
{
    GstElement *source = syntheticSource(config);
    g_object_set_data(G_OBJECT(source), "ob-test-kind", GINT_TO_POINTER(int(config.type())));
    return source;
}

// The H.264 encoder that the source of a track of this kind (see markedSource) feeds, or null.
GstElement *encoderFed(const Peer &peer, TrackConfig::Type kind)
{
    GstElement *fed = nullptr;
    GstElement *pipeline = peer.webrtc() ? GST_ELEMENT_PARENT(peer.webrtc()) : nullptr;
    GstIterator *it = gst_bin_iterate_elements(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (!fed && gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        auto *source = GST_ELEMENT(g_value_get_object(&item));
        if (GPOINTER_TO_INT(g_object_get_data(G_OBJECT(source), "ob-test-kind")) == int(kind)) {
            // The source's peer is the sink of its send bin.
            GstPad *src = gst_element_get_static_pad(source, "src");
            GstPad *binSink = src ? gst_pad_get_peer(src) : nullptr;
            GstObject *bin = binSink ? gst_pad_get_parent(binSink) : nullptr;
            fed = bin && GST_IS_BIN(bin) ? h264Encoders(GST_BIN(bin)).value(0) : nullptr;
            if (bin)
                gst_object_unref(bin);
            if (binSink)
                gst_object_unref(binSink);
            if (src)
                gst_object_unref(src);
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    return fed;
}

// The usage type of the H.264 encoder that the source of a track of this kind feeds, or an empty
// string.
QString encoderUsageFed(const Peer &peer, TrackConfig::Type kind)
{
    GstElement *encoder = encoderFed(peer, kind);
    if (!encoder)
        return {};
    GParamSpec *spec = g_object_class_find_property(G_OBJECT_GET_CLASS(encoder), "usage-type");
    gint value = 0;
    g_object_get(encoder, "usage-type", &value, nullptr);
    const GEnumValue *named = g_enum_get_value(G_PARAM_SPEC_ENUM(spec)->enum_class, value);
    return named ? QString::fromUtf8(named->value_nick) : QString();
}

// The bitrates the H.264 encoders of a pipeline, those in it now and those added later, were set
// to as each took its first two captured pictures (a prepared encoder's warm-up picture, stamped
// 0, is not one).
class FirstBitrates
{
public:
    explicit FirstBitrates(GstElement *pipeline)
        : m_pipeline(pipeline)
    {
        for (GstElement *encoder : h264Encoders(GST_BIN(pipeline)))
            watch(encoder);
        m_handler = g_signal_connect(pipeline, "deep-element-added",
                                     G_CALLBACK(+[](GstBin *, GstBin *, GstElement *element, gpointer self) {
                                         GstElementFactory *factory = gst_element_get_factory(element);
                                         if (factory && qstrcmp(GST_OBJECT_NAME(factory), "openh264enc") == 0)
                                             static_cast<FirstBitrates *>(self)->watch(element);
                                     }),
                                     this);
    }
    ~FirstBitrates()
    {
        g_signal_handler_disconnect(m_pipeline, m_handler);
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto &probe : m_probes) {
            gst_pad_remove_probe(probe.first, probe.second);
            gst_object_unref(probe.first);
        }
    }

    QList<guint> of(GstElement *encoder) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen.value(encoder);
    }

private:
    void watch(GstElement *encoder)
    {
        GstPad *sink = gst_element_get_static_pad(encoder, "sink");
        const gulong id = gst_pad_add_probe(
            sink, GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad *pad, GstPadProbeInfo *info, gpointer user) -> GstPadProbeReturn {
                if (GST_BUFFER_PTS(GST_PAD_PROBE_INFO_BUFFER(info)) == 0)
                    return GST_PAD_PROBE_OK;
                auto *self = static_cast<FirstBitrates *>(user);
                GstElement *encoder = GST_ELEMENT(GST_PAD_PARENT(pad));
                guint bitrate = 0;
                g_object_get(encoder, "bitrate", &bitrate, nullptr);
                std::lock_guard<std::mutex> lock(self->m_mutex);
                QList<guint> &seen = self->m_seen[encoder];
                if (seen.size() < 2)
                    seen << bitrate;
                return GST_PAD_PROBE_OK;
            },
            this, nullptr);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_probes << qMakePair(sink, id);
    }

    GstElement *m_pipeline;
    gulong m_handler = 0;
    mutable std::mutex m_mutex;
    QHash<GstElement *, QList<guint>> m_seen;
    QList<QPair<GstPad *, gulong>> m_probes;
};

} // namespace

class TestPeer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void offerEdits();
    void editsWithoutVideoLine();
    void remoteBandwidth();
    void remoteNumbersAnew_data();
    void remoteNumbersAnew();
    void callBetweenPeers();
    void changesDuringExchangeShareOneOffer();
    void remoteSinksAndTrackStatistics();
    void cameraSwap();
    void videoEncoderReadyBeforeTrack();
    void encoderModeBySourceKind();
    void shareRestartedWithinOneBatch_data();
    void shareRestartedWithinOneBatch();
    void firstScreenPictureAtAShareOfTheRate_data();
    void firstScreenPictureAtAShareOfTheRate();
};

void TestPeer::initTestCase()
{
    WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(640, 360));
    WebRTCCore::instance()->init();
    QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
    WebRTCCore::setVideoSourceFactory(&syntheticSource);
}

void TestPeer::offerEdits()
{
    const QString before = QStringLiteral(
        "v=0\r\nm=audio 9 UDP/TLS/RTP/SAVPF 111 63\r\nb=AS:30\r\na=rtpmap:111 opus/48000/2\r\n"
        "a=fmtp:111 minptime=10;useinbandfec=1\r\nm=video 9 UDP/TLS/RTP/SAVPF 96 97 102 103\r\n"
        "a=rtpmap:96 VP8/90000\r\na=rtpmap:102 H264/90000\r\na=rtpmap:103 H264/90000\r\n");
    const QString after = SdpEdits::setMaxBitrate(SdpEdits::preferH264(before), 0, QSize(1920, 1080), 15);
    QCOMPARE(after, QStringLiteral(
        "v=0\r\nm=audio 9 UDP/TLS/RTP/SAVPF 111 63\r\nb=AS:128\r\na=rtpmap:111 opus/48000/2\r\n"
        "a=fmtp:111 minptime=10;useinbandfec=1;stereo=1; maxaveragebitrate=128000\r\n"
        "m=video 9 UDP/TLS/RTP/SAVPF 102 103 96 97\r\nb=AS:4044\r\n"
        "a=rtpmap:96 VP8/90000\r\na=rtpmap:102 H264/90000\r\na=rtpmap:103 H264/90000\r\n"));
    QCOMPARE(SdpEdits::setMaxBitrate(QStringLiteral("m=video 9 X 96\r\n"), 2500, QSize(1920, 1080), 15),
             QStringLiteral("m=video 9 X 96\r\nb=AS:2500\r\n"));
    // Two video sections that number H.264 alike (one the remote added, one of ours): the last
    // video line names each of its own types once.
    const QString twoVideo = QStringLiteral(
        "v=0\r\nm=video 9 X 96 102\r\na=rtpmap:96 VP8/90000\r\na=rtpmap:102 H264/90000\r\n"
        "m=video 0 X 96 102 97\r\na=rtpmap:96 VP8/90000\r\na=rtpmap:102 H264/90000\r\na=rtpmap:97 rtx/90000\r\n");
    // Opus numbered 96 in one section: the retransmission format 96 of the next keeps its line.
    QCOMPARE(SdpEdits::setMaxBitrate(QStringLiteral("m=audio 9 X 96\r\na=rtpmap:96 opus/48000/2\r\n"
                                                    "m=video 9 X 102 96\r\na=rtpmap:96 rtx/90000\r\na=fmtp:96 apt=102\r\n"),
                                     2500, QSize(1920, 1080), 15),
             QStringLiteral("m=audio 9 X 96\r\nb=AS:128\r\na=rtpmap:96 opus/48000/2\r\n"
                            "m=video 9 X 102 96\r\nb=AS:2500\r\na=rtpmap:96 rtx/90000\r\na=fmtp:96 apt=102\r\n"));
    QCOMPARE(SdpEdits::preferH264(twoVideo), QStringLiteral(
        "v=0\r\nm=video 9 X 96 102\r\na=rtpmap:96 VP8/90000\r\na=rtpmap:102 H264/90000\r\n"
        "m=video 0 X 102 96 97\r\na=rtpmap:96 VP8/90000\r\na=rtpmap:102 H264/90000\r\na=rtpmap:97 rtx/90000\r\n"));
}

void TestPeer::editsWithoutVideoLine()
{
    // H.264 rtpmap lines but no video m-line: left as it is, no crash.
    const QString odd = QStringLiteral("v=0\r\na=rtpmap:102 H264/90000\r\nm=audio 9 X 111\r\n");
    QCOMPARE(SdpEdits::preferH264(odd), odd);
    // A video line of three parts is left alone.
    const QString bare = QStringLiteral("m=video 9 X\r\na=rtpmap:102 H264/90000\r\n");
    QCOMPARE(SdpEdits::preferH264(bare), bare);
}

void TestPeer::remoteBandwidth()
{
    QCOMPARE(SdpEdits::remoteVideoBitrate(QStringLiteral("m=audio 9 X 1\nb=AS:64\nm=video 9 X 96\nb=AS: 2500\n")), 2500);
    QCOMPARE(SdpEdits::remoteVideoBitrate(QStringLiteral("m=audio 9 X 1\nb=AS:64\n")), -1);
}

namespace {
QString sdpLines(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}
} // namespace

void TestPeer::remoteNumbersAnew_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("offer");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("sendMids");
    const QStringList ours = {QStringLiteral("video1"), QStringLiteral("audio2")};
    // What we sent last: H.264 with its retransmission format and Opus, on sections we send on.
    const QString local = sdpLines({
        "v=0", "m=application 9 UDP/DTLS/SCTP webrtc-datachannel", "a=mid:application0",
        "m=video 0 UDP/TLS/RTP/SAVPF 102 96", "a=sendrecv", "a=rtpmap:102 H264/90000", "a=rtcp-fb:102 nack pli",
        "a=fmtp:102 packetization-mode=1;profile-level-id=42e01f", "a=rtpmap:96 rtx/90000", "a=fmtp:96 apt=102",
        "a=mid:video1", "m=audio 0 UDP/TLS/RTP/SAVPF 111 63", "a=sendonly", "a=rtpmap:111 OPUS/48000/2",
        "a=rtpmap:63 red/48000/2", "a=fmtp:63 111/111", "a=mid:audio2"});
    // aiortc's offer, numbered from its own table.
    const QStringList video = {
        "m=video 9 UDP/TLS/RTP/SAVPF 97 98 99 100 101 102", "a=sendrecv", "a=mid:video1", "a=rtpmap:97 VP8/90000",
        "a=rtcp-fb:97 nack", "a=rtpmap:98 rtx/90000", "a=fmtp:98 apt=97", "a=rtpmap:99 H264/90000",
        "a=fmtp:99 level-asymmetry-allowed=1;packetization-mode=1;profile-level-id=42001f", "a=rtpmap:100 rtx/90000",
        "a=fmtp:100 apt=99", "a=rtpmap:101 H264/90000", "a=rtcp-fb:101 nack pli",
        "a=fmtp:101 level-asymmetry-allowed=1;packetization-mode=1;profile-level-id=42e01f", "a=rtpmap:102 rtx/90000",
        "a=fmtp:102 apt=101"};
    const QStringList audio = {"m=audio 9 UDP/TLS/RTP/SAVPF 96 97 0", "a=sendrecv", "a=mid:audio2",
                               "a=rtpmap:96 opus/48000/2", "a=rtpmap:97 red/48000/2", "a=fmtp:97 96/96",
                               "a=rtpmap:0 PCMU/8000"};
    const QStringList head = {"v=0", "m=application 9 UDP/DTLS/SCTP webrtc-datachannel", "a=mid:application0"};
    const QString taken = sdpLines(head
                    + QStringList{"m=video 9 UDP/TLS/RTP/SAVPF 97 98 99 100 102 96", "a=sendrecv", "a=mid:video1",
                                  "a=rtpmap:97 VP8/90000", "a=rtcp-fb:97 nack", "a=rtpmap:98 rtx/90000",
                                  "a=fmtp:98 apt=97", "a=rtpmap:99 H264/90000",
                                  "a=fmtp:99 level-asymmetry-allowed=1;packetization-mode=1;profile-level-id=42001f",
                                  "a=rtpmap:100 rtx/90000", "a=fmtp:100 apt=99", "a=rtpmap:102 H264/90000",
                                  "a=rtcp-fb:102 nack pli",
                                  "a=fmtp:102 level-asymmetry-allowed=1;packetization-mode=1;profile-level-id=42e01f",
                                  "a=rtpmap:96 rtx/90000", "a=fmtp:96 apt=102"}
                    + QStringList{"m=audio 9 UDP/TLS/RTP/SAVPF 111 63 0", "a=sendrecv", "a=mid:audio2",
                                  "a=rtpmap:111 opus/48000/2", "a=rtpmap:63 red/48000/2", "a=fmtp:63 111/111",
                                  "a=rtpmap:0 PCMU/8000"});
    QTest::newRow("formats we send take their numbers back") << local << sdpLines(head + video + audio) << taken << ours;
    // Our tracks stopped: their pads and formats stay, and so do their numbers.
    QString stopped = local;
    stopped.replace(QStringLiteral("a=sendrecv"), QStringLiteral("a=inactive"));
    stopped.replace(QStringLiteral("a=sendonly"), QStringLiteral("a=inactive"));
    QTest::newRow("sections whose tracks stopped")
        << stopped << sdpLines(head + video + audio) << taken << ours;
    // The H.264 profile we send had its number taken by another profile: the two swap.
    QTest::newRow("another profile on our number")
        << local
        << sdpLines(head
                    + QStringList{"m=video 9 UDP/TLS/RTP/SAVPF 102 104", "a=mid:video1", "a=rtpmap:102 H264/90000",
                                  "a=fmtp:102 packetization-mode=1;profile-level-id=42001f", "a=rtpmap:104 H264/90000",
                                  "a=fmtp:104 packetization-mode=1;profile-level-id=42e01f"})
        << sdpLines(head
                    + QStringList{"m=video 9 UDP/TLS/RTP/SAVPF 104 102", "a=mid:video1", "a=rtpmap:104 H264/90000",
                                  "a=fmtp:104 packetization-mode=1;profile-level-id=42001f", "a=rtpmap:102 H264/90000",
                                  "a=fmtp:102 packetization-mode=1;profile-level-id=42e01f"})
        << ours;
    // libwebrtc keeps its numbers: nothing changes.
    const QString same = sdpLines(head
                                  + QStringList{"m=video 9 UDP/TLS/RTP/SAVPF 102 96 104", "a=sendrecv", "a=mid:video1",
                                                "a=rtpmap:102 H264/90000",
                                                "a=fmtp:102 packetization-mode=1;profile-level-id=42e01f",
                                                "a=rtpmap:96 rtx/90000", "a=fmtp:96 apt=102", "a=rtpmap:104 VP8/90000"});
    QTest::newRow("numbers kept") << local << same << same << ours;
    // Sections we never sent on take the offer's numbers (their transceivers take its formats):
    // ones the local description names, and ones it does not (the remote added them).
    const QString offer = sdpLines(head + video + audio);
    QTest::newRow("sections we never sent on") << local << offer << offer << QStringList();
    QString unknown = offer;
    unknown.replace(QStringLiteral("a=mid:video1"), QStringLiteral("a=mid:video3"));
    unknown.replace(QStringLiteral("a=mid:audio2"), QStringLiteral("a=mid:audio4"));
    QTest::newRow("sections the remote added") << local << unknown << unknown << ours;
}

void TestPeer::remoteNumbersAnew()
{
    QFETCH(QString, local);
    QFETCH(QString, offer);
    QFETCH(QString, expected);
    QFETCH(QStringList, sendMids);
    QCOMPARE(SdpEdits::keepPayloadTypes(offer, local, QSet<QString>(sendMids.cbegin(), sendMids.cend())), expected);
}

void TestPeer::callBetweenPeers()
{
    Peer offerer(PeerConfig(), {});
    Peer answerer(PeerConfig(), {});
    QVERIFY(offerer.hasConnection() && answerer.hasConnection());

    QStringList offers;
    connect(&offerer, &Peer::sdpCreated, &answerer, [&](const QString &type, const QString &sdp) {
        if (type == QLatin1String("offer"))
            offers << sdp;
        answerer.setRemoteDescription(type, sdp);
    });
    connect(&answerer, &Peer::sdpCreated, &offerer,
            [&](const QString &type, const QString &sdp) { offerer.setRemoteDescription(type, sdp); });
    connect(&offerer, &Peer::iceAdded, &answerer,
            [&](const QString &mid, int index, const QString &c) { answerer.addIceCandidate(mid, index, c); });
    connect(&answerer, &Peer::iceAdded, &offerer,
            [&](const QString &mid, int index, const QString &c) { offerer.addIceCandidate(mid, index, c); });
    // The announcement travels later than the media: the mended order.
    QList<QStringList> announcements;
    connect(&offerer, &Peer::localTrackAdded, &answerer,
            [&](const QString &id, const QString &uuid, const QString &stream) { announcements << QStringList{id, uuid, stream}; });
    QSignalSpy remoteAdded(&answerer, &Peer::remoteTrackAdded);
    QSignalSpy offererState(&offerer, &Peer::stateChanged);

    offerer.createDataChannel();
    QTRY_COMPARE_WITH_TIMEOUT(offerer.state(), Peer::Connected, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.state(), Peer::Connected, 10000);
    GstWebRTCDataChannel *channel = offerer.dataChannel();
    QVERIFY(channel);
    GstWebRTCDataChannelState channelState = GST_WEBRTC_DATA_CHANNEL_STATE_CLOSED;
    QTRY_VERIFY_WITH_TIMEOUT((g_object_get(channel, "ready-state", &channelState, nullptr),
                              channelState == GST_WEBRTC_DATA_CHANNEL_STATE_OPEN), 10000);
    gst_object_unref(channel);
    QTRY_VERIFY_WITH_TIMEOUT(answerer.dataChannel() != nullptr, 5000);

    // A screen track in one batch renegotiates once.
    ActionWorker::Action add(ActionWorker::AddTrack, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")),
                             QStringLiteral("{call}"));
    const int offersBefore = offers.size();
    offerer.processActions({&add});
    QTRY_COMPARE_WITH_TIMEOUT(announcements.size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(offerer.signalingState(), int(Peer::Stable), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(offers.size() == offersBefore + 1, 5000);
    const QString offer = offers.last();
    QVERIFY2(offer.contains(QLatin1String("b=AS:")), qPrintable(offer));
    QVERIFY(offer.contains(QStringLiteral("a=msid:%1 %2").arg(announcements[0][2], announcements[0][1])));
    QTest::qWait(500);
    QCOMPARE(remoteAdded.size(), 0); // media without its announcement is not announced
    answerer.setRemoteTrackUuid(announcements[0][0], announcements[0][1], announcements[0][2]);
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 1, 5000);
    QCOMPARE(remoteAdded.first().at(0).toString(), QStringLiteral("screen"));
    QCOMPARE(remoteAdded.first().at(1).toString(), QStringLiteral("video"));

    QCOMPARE(offerer.state(), Peer::Connected);
    QCOMPARE(offerer.config().tracks(PeerConfig::Local).size(), 1);

    offerer.close();
    QCOMPARE(offerer.state(), Peer::Closed);
}

// Changes that come while an offer is unanswered wait for its answer and then go out together
// in one offer, however many batches brought them; a track added and removed meanwhile is in none.
void TestPeer::changesDuringExchangeShareOneOffer()
{
    Peer offerer(PeerConfig(), {});
    Peer answerer(PeerConfig(), {});
    QStringList offers;
    bool holdAnswer = false;
    QList<QPair<QString, QString>> held;
    connect(&offerer, &Peer::sdpCreated, &answerer, [&](const QString &type, const QString &sdp) {
        if (type == QLatin1String("offer"))
            offers << sdp;
        answerer.setRemoteDescription(type, sdp);
    });
    connect(&answerer, &Peer::sdpCreated, &offerer, [&](const QString &type, const QString &sdp) {
        if (holdAnswer)
            held << qMakePair(type, sdp);
        else
            offerer.setRemoteDescription(type, sdp);
    });
    connect(&offerer, &Peer::iceAdded, &answerer,
            [&](const QString &mid, int index, const QString &c) { answerer.addIceCandidate(mid, index, c); });
    connect(&answerer, &Peer::iceAdded, &offerer,
            [&](const QString &mid, int index, const QString &c) { offerer.addIceCandidate(mid, index, c); });
    offerer.createDataChannel();
    QTRY_COMPARE_WITH_TIMEOUT(offerer.state(), Peer::Connected, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(offerer.isSignalingStable(), 5000);

    LogCapture log;
    holdAnswer = true;
    const int before = offers.size();
    ActionWorker::Action screen(ActionWorker::AddTrack, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), {});
    offerer.processActions({&screen});
    QTRY_COMPARE_WITH_TIMEOUT(held.size(), 1, 5000);
    QCOMPARE(offers.size(), before + 1);

    ActionWorker::Action camera(ActionWorker::AddTrack, TrackConfig(TrackConfig::Camera, QStringLiteral("camera")), {});
    ActionWorker::Action audio(ActionWorker::AddTrack, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), {});
    ActionWorker::Action brief(ActionWorker::AddTrack, TrackConfig(TrackConfig::Camera, QStringLiteral("brief")), {});
    ActionWorker::Action briefGone(ActionWorker::RemoveTrack, TrackConfig(TrackConfig::Camera, QStringLiteral("brief")));
    offerer.processActions({&camera});
    offerer.processActions({&audio, &brief});
    offerer.processActions({&briefGone});
    QTRY_COMPARE_WITH_TIMEOUT(log.count(QStringLiteral("deferred until the exchange under way ends")), 4, 5000);

    holdAnswer = false;
    offerer.setRemoteDescription(held.first().first, held.first().second);
    QTRY_COMPARE_WITH_TIMEOUT(offers.size(), before + 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(offerer.isSignalingStable() && offerer.config().tracks(PeerConfig::Local).size() == 3, 5000);
    QCOMPARE(offers.size(), before + 2);
    const QString last = offers.last();
    QCOMPARE(last.count(QStringLiteral("m=video")), 2);
    QCOMPARE(last.count(QStringLiteral("m=audio")), 1);
    QCOMPARE(last.count(QStringLiteral("a=inactive")), 0);
    offerer.close();
    answerer.close();
}

void TestPeer::remoteSinksAndTrackStatistics()
{
    Peer offerer(PeerConfig(), {});
    Peer answerer(PeerConfig(), {});
    QVERIFY(joinConnected(offerer, answerer));

    // Announced but not yet arrived: nothing to attach to.
    CountingSink early;
    answerer.setRemoteTrackUuid(QStringLiteral("camera"), QStringLiteral("{c}"), QStringLiteral("{not-yet}"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No exist a RtpReceiverInterface with id")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No exist a MediaStreamTrackInterface")));
    answerer.addRemoteVideoSink(TrackConfig(TrackConfig::Camera, QStringLiteral("camera")), &early);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TrackConfig not found for remote track")));
    answerer.addRemoteVideoSink(TrackConfig(TrackConfig::Screen, QStringLiteral("nothing")), &early);

    QSignalSpy remoteAdded(&answerer, &Peer::remoteTrackAdded);
    ActionWorker::Action screen(ActionWorker::AddTrack, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), {});
    ActionWorker::Action audio(ActionWorker::AddTrack, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), {});
    offerer.processActions({&screen, &audio});
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 2, 10000);

    CountingSink sink;
    answerer.addRemoteVideoSink(TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), &sink);
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames > 5, 10000);
    QCOMPARE(sink.width.load(), 640);
    QCOMPARE(sink.height.load(), 360);
    // A sound track takes no renderer.
    QTest::ignoreMessage(QtWarningMsg, "VideoTrack is NULL (dynamic_cast failed)");
    QTest::ignoreMessage(QtWarningMsg, "videoTrackAddSink() error");
    answerer.addRemoteVideoSink(TrackConfig(TrackConfig::Audio, QStringLiteral("audio")), &sink);
    QCOMPARE(early.frames.load(), 0);

    // One report per track, each with its own frame counts and size.
    QSignalSpy local(&offerer, &Peer::localReportCompleted);
    QSignalSpy remote(&answerer, &Peer::remoteReportCompleted);
    offerer.requestLocalStats();
    answerer.requestRemoteStats();
    QTRY_COMPARE_WITH_TIMEOUT(local.size(), 2, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(remote.size(), 2, 5000);
    QMap<QString, QString> reports;
    for (const auto &signal : local)
        reports.insert(QStringLiteral("local ") + signal.at(0).toString(), signal.at(1).toString());
    for (const auto &signal : remote)
        reports.insert(QStringLiteral("remote ") + signal.at(0).toString(), signal.at(1).toString());
    QCOMPARE(reports.keys(), (QStringList{"local audio", "local screen", "remote audio", "remote screen"}));
    const QRegularExpression decoded(QStringLiteral("framesDecoded: ([1-9]\\d*)"));
    const QRegularExpression encoded(QStringLiteral("framesEncoded: ([1-9]\\d*)"));
    QVERIFY2(reports.value("remote screen").contains(decoded), qPrintable(reports.value("remote screen")));
    QVERIFY(reports.value("remote screen").contains(QLatin1String("640x360")));
    QVERIFY2(reports.value("local screen").contains(encoded), qPrintable(reports.value("local screen")));
    QVERIFY(!reports.value("local audio").contains(encoded));

    // Detached, the renderer gets nothing more.
    answerer.removeRemoteVideoSink(TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), &sink);
    const int frames = sink.frames;
    QTest::qWait(400);
    QCOMPARE(sink.frames.load(), frames);
    offerer.close();
    answerer.close();
}

void TestPeer::cameraSwap()
{
    Peer offerer(PeerConfig(), {});
    Peer answerer(PeerConfig(), {});
    QVERIFY(joinConnected(offerer, answerer));
    QSignalSpy remoteAdded(&answerer, &Peer::remoteTrackAdded);
    ActionWorker::Action camera(ActionWorker::AddTrack, TrackConfig(TrackConfig::Camera, QStringLiteral("camera")), {});
    ActionWorker::Action screen(ActionWorker::AddTrack, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), {});
    offerer.processActions({&camera, &screen});
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(offerer.isSignalingStable(), 5000);
    CountingSink sink;
    answerer.addRemoteVideoSink(TrackConfig(TrackConfig::Camera, QStringLiteral("camera")), &sink);
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames > 3, 10000);
    QSignalSpy offers(&offerer, &Peer::sdpCreated);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a Camera TrackConfig")));
    offerer.detachCameraTrack();
    QTest::qWait(300);
    const int frames = sink.frames;
    QTest::qWait(500);
    QCOMPARE(sink.frames.load(), frames);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a Camera TrackConfig")));
    offerer.reattachCameraTrack();
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames > frames + 3, 10000);
    // The sender and its m-line stayed: no renegotiation.
    QCOMPARE(offers.size(), 0);
    offerer.close();
    answerer.close();
}

// A connected call has its video encoder set up for a screen picture before any track, and
// the first video track sends through that very encoder.
void TestPeer::videoEncoderReadyBeforeTrack()
{
    // The real screen's pictures, as a presentation sends them: caps the same as the prepared
    // encoder's, so that it is not set up anew.
    WebRTCCore::setVideoSourceFactory(&createCapturedVideoSource);
    const auto restoreSource = qScopeGuard([] { WebRTCCore::setVideoSourceFactory(&syntheticSource); });
    Peer offerer(PeerConfig(), {});
    Peer answerer(PeerConfig(), {});
    join(offerer, answerer);
    QVERIFY(h264Encoders(offerer).isEmpty());
    offerer.createDataChannel();
    QTRY_COMPARE_WITH_TIMEOUT(offerer.state(), Peer::Connected, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(h264Encoders(offerer).size(), 1, 5000);
    GstElement *prepared = h264Encoders(offerer).first();
    QTRY_COMPARE_WITH_TIMEOUT(negotiatedWidth(prepared), WebRTCCore::instance()->maxDesktopSize().width(), 10000);
    // And a screen capturer made ready beside it, taken by the track's capture.
    QTRY_VERIFY_WITH_TIMEOUT(ScreenCaptureReserve::ready(), 10000);

    std::atomic<int> encoded{0};
    GstPad *encoderSrc = gst_element_get_static_pad(prepared, "src");
    gst_pad_add_probe(
        encoderSrc, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad *, GstPadProbeInfo *, gpointer user) {
            ++*static_cast<std::atomic<int> *>(user);
            return GST_PAD_PROBE_OK;
        },
        &encoded, nullptr);
    // What leaves the encoder for the connection: the prepared encoder has encoded a picture of
    // its own before the track came, which must not go out, and the source's first picture
    // must still be a key frame (a decoder can start with nothing else).
    struct Sent
    {
        std::mutex lock;
        QList<bool> keyFrames;
        bool warmUpSent = false;
    } sent;
    GstPad *payloaderSink = gst_pad_get_peer(encoderSrc);
    QVERIFY(payloaderSink);
    gst_pad_add_probe(
        payloaderSink, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad *, GstPadProbeInfo *info, gpointer user) {
            auto *sent = static_cast<Sent *>(user);
            GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
            std::lock_guard<std::mutex> guard(sent->lock);
            sent->keyFrames << !GST_BUFFER_FLAG_IS_SET(buffer, GST_BUFFER_FLAG_DELTA_UNIT);
            sent->warmUpSent = sent->warmUpSent || GST_BUFFER_PTS(buffer) == 0;
            return GST_PAD_PROBE_OK;
        },
        &sent, nullptr);
    gst_object_unref(payloaderSink);
    gst_object_unref(encoderSrc);
    QSignalSpy remoteAdded(&answerer, &Peer::remoteTrackAdded);
    ActionWorker::Action screen(ActionWorker::AddTrack, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), {});
    offerer.processActions({&screen});
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 1, 10000);
    CountingSink sink;
    answerer.addRemoteVideoSink(TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), &sink);
    QTRY_VERIFY_WITH_TIMEOUT(sink.frames > 3, 10000);
    QVERIFY(encoded > 3);
    QVERIFY(!ScreenCaptureReserve::ready());
    {
        std::lock_guard<std::mutex> guard(sent.lock);
        QVERIFY(sent.keyFrames.size() > 3);
        QVERIFY(sent.keyFrames.first());
        QVERIFY(!sent.warmUpSent);
    }
    QCOMPARE(h264Encoders(offerer), QList<GstElement *>{prepared});
    answerer.removeRemoteVideoSink(TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), &sink);
    offerer.close();
    answerer.close();
}

// Screens and windows are encoded in the encoder's screen-content mode (text that scrolls by
// whole lines, windows that move), a camera's pictures in its camera mode.
void TestPeer::encoderModeBySourceKind()
{
    WebRTCCore::setVideoSourceFactory(&markedSource);
    const auto restoreSource = qScopeGuard([] { WebRTCCore::setVideoSourceFactory(&syntheticSource); });
    Peer offerer(PeerConfig(), {});
    Peer answerer(PeerConfig(), {});
    QVERIFY(joinConnected(offerer, answerer));
    QSignalSpy remoteAdded(&answerer, &Peer::remoteTrackAdded);
    ActionWorker::Action camera(ActionWorker::AddTrack, TrackConfig(TrackConfig::Camera, QStringLiteral("camera")), {});
    ActionWorker::Action screen(ActionWorker::AddTrack, TrackConfig(TrackConfig::Screen, QStringLiteral("screen")), {});
    ActionWorker::Action window(ActionWorker::AddTrack, TrackConfig(TrackConfig::Window, QStringLiteral("window")), {});
    offerer.processActions({&camera, &screen, &window});
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 3, 10000);
    QCOMPARE(encoderUsageFed(offerer, TrackConfig::Camera), QStringLiteral("camera"));
    QCOMPARE(encoderUsageFed(offerer, TrackConfig::Screen), QStringLiteral("screen"));
    QCOMPARE(encoderUsageFed(offerer, TrackConfig::Window), QStringLiteral("screen"));
    offerer.close();
    answerer.close();
}

// A share stopped and started again at once while the old share's track is still there: the
// batch holds a track that stops before it was ever offered. That track's transceiver never takes
// the place of the new one in the answer: the remote gets the new pictures, no section that a
// description names is without a transport (the engine looks at every such section whenever the
// connection's state changes, at the call's end the first), and the call ends cleanly, also with
// the offer still unanswered.
void TestPeer::shareRestartedWithinOneBatch_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("the call ends after the exchange") << true;
    QTest::newRow("the call ends while the offer waits for its answer") << false;
}

void TestPeer::shareRestartedWithinOneBatch()
{
    QFETCH(bool, answered);
    Peer offerer(PeerConfig(), {});
    Peer answerer(PeerConfig(), {});
    QVERIFY(joinConnected(offerer, answerer));
    QSignalSpy remoteAdded(&answerer, &Peer::remoteTrackAdded);
    const TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    ActionWorker::Action add(ActionWorker::AddTrack, screen, {});
    ActionWorker::Action remove(ActionWorker::RemoveTrack, screen);
    offerer.processActions({&add});
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(offerer.isSignalingStable() && answerer.isSignalingStable(), 5000);

    // The answerer takes the offer and gives its answer, or holds it back.
    if (!answered)
        disconnect(&answerer, &Peer::sdpCreated, &offerer, nullptr);
    QSignalSpy answers(&answerer, &Peer::sdpCreated);
    offerer.processActions({&remove, &add, &remove, &add});
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(offerer.signalingState(), int(answered ? Peer::Stable : Peer::HaveLocalOffer), 5000);
    QCOMPARE(namedWithoutTransport(offerer), QStringList());
    QCOMPARE(namedWithoutTransport(answerer), QStringList());
    if (answered) {
        QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 2, 10000);
        CountingSink sink;
        answerer.addRemoteVideoSink(screen, &sink);
        QTRY_VERIFY_WITH_TIMEOUT(sink.frames > 3, 10000);
        answerer.removeRemoteVideoSink(screen, &sink);
    }

    offerer.close();
    QCOMPARE(offerer.state(), Peer::Closed);
    answerer.close();
    QCOMPARE(answerer.state(), Peer::Closed);
}

void TestPeer::firstScreenPictureAtAShareOfTheRate_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shared");
    QTest::newRow("camera: the whole rate") << int(TrackConfig::Camera) << false;
    QTest::newRow("screen: a quarter, then the whole") << int(TrackConfig::Screen) << true;
    QTest::newRow("window: a quarter, then the whole") << int(TrackConfig::Window) << true;
}

void TestPeer::firstScreenPictureAtAShareOfTheRate()
{
    // A screen's first picture, a key frame of the whole screen, is coded at a quarter of the
    // encoder's bitrate (the receiver sizes its jitter buffer by the largest frame it has seen),
    // the next at the whole; a camera's first picture at the whole.
    QFETCH(int, kind);
    QFETCH(bool, shared);
    WebRTCCore::setVideoSourceFactory(&markedSource);
    const auto restoreSource = qScopeGuard([] { WebRTCCore::setVideoSourceFactory(&syntheticSource); });
    Peer offerer(PeerConfig(), {});
    Peer answerer(PeerConfig(), {});
    QVERIFY(joinConnected(offerer, answerer));
    FirstBitrates bitrates(GST_ELEMENT_PARENT(offerer.webrtc()));
    QSignalSpy remoteAdded(&answerer, &Peer::remoteTrackAdded);
    ActionWorker::Action add(ActionWorker::AddTrack, TrackConfig(TrackConfig::Type(kind), QStringLiteral("video")), {});
    offerer.processActions({&add});
    QTRY_COMPARE_WITH_TIMEOUT(remoteAdded.size(), 1, 10000);
    GstElement *encoder = encoderFed(offerer, TrackConfig::Type(kind));
    QVERIFY(encoder);
    QTRY_COMPARE_WITH_TIMEOUT(bitrates.of(encoder).size(), 2, 10000);
    const QList<guint> seen = bitrates.of(encoder);
    QVERIFY(seen.at(1) > 0);
    // Congestion control may move the whole rate between the two pictures, by a little here.
    const double share = double(seen.at(0)) / seen.at(1);
    if (shared)
        QVERIFY2(share > 0.2 && share < 0.3, qPrintable(QStringLiteral("%1 then %2 bps").arg(seen.at(0)).arg(seen.at(1))));
    else
        QVERIFY2(share > 0.9, qPrintable(QStringLiteral("%1 then %2 bps").arg(seen.at(0)).arg(seen.at(1))));
    offerer.close();
    answerer.close();
}

QTEST_MAIN(TestPeer)
#include "tst_peer.moc"
