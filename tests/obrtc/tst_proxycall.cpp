// A call between two local peers that may only use the TURN relay, with the TURN server reachable
// over TCP only and every TCP connection going through the loopback proxy to a real proxy:
// squid with Basic or Digest, tinyproxy, dante, and an NTLM proxy checked by gss-ntlmssp.

#include "../net/testsupport.h"
#include "webrtcends.h"

#include <obrtc/basicpacketsocketfactorywithproxy.h>
#include <obrtc/gstincludes.h>
#include <obrtc/peer.h>
#include <obrtc/promisewaiter.h>
#include <obrtc/proxy/proxyconfig.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <atomic>
#include <memory>

using namespace obrtc;
using namespace webrtcends;

namespace {

// Two webrtcbin peers: the sender offers VP8 video, the receiver decodes it.
class RelayCall
{
public:
    // Builds both pipelines and wires them together without starting them; connect() does that.
    // The factory has to hold its proxy settings already, because it is applied to each peer here.
    RelayCall(const QByteArray &turnUrl, const BasicPacketSocketFactoryWithProxy &factory)
    {
        // The caps behind the payloader fix the codec and payload type 96, so the sender has a
        // video stream to offer.
        m_sender = gst_parse_launch("videotestsrc is-live=true ! video/x-raw,width=160,height=120,framerate=15/1 ! "
                                    "vp8enc deadline=1 ! rtpvp8pay ! "
                                    "application/x-rtp,media=video,encoding-name=VP8,payload=96 ! "
                                    "webrtcbin name=peer bundle-policy=max-bundle",
                                    nullptr);
        // The receiving pipeline starts with nothing but the peer. onPadAdded() adds the decoder
        // once a stream arrives.
        m_receiver = gst_pipeline_new("receiver");
        GstElement *webrtc = gst_element_factory_make("webrtcbin", "peer");
        g_object_set(webrtc, "bundle-policy", GST_WEBRTC_BUNDLE_POLICY_MAX_BUNDLE, nullptr);
        gst_bin_add(GST_BIN(m_receiver), webrtc);
        // Looking an element up by name returns a reference of its own, which the destructor gives
        // back apart from the pipeline's.
        m_send = gst_bin_get_by_name(GST_BIN(m_sender), "peer");
        m_receive = gst_bin_get_by_name(GST_BIN(m_receiver), "peer");
        for (GstElement *peer : {m_send, m_receive}) {
            // With relayed candidates only, the peers cannot reach each other directly over
            // loopback, so a working call has to have gone through the TURN server.
            g_object_set(peer, "ice-transport-policy", GST_WEBRTC_ICE_TRANSPORT_POLICY_RELAY, nullptr);
            gboolean added = FALSE;
            g_signal_emit_by_name(peer, "add-turn-server", turnUrl.constData(), &added);
            GstObject *ice = nullptr;
            // Reading an object property hands over a reference, hence the unref after the signal
            // below.
            g_object_get(peer, "ice-agent", &ice, nullptr);
            // The TURN server and the proxies listen on loopback, so that address is named to the
            // ICE agent explicitly.
            g_signal_emit_by_name(ice, "add-local-ip-address", "127.0.0.1", &added);
            gst_object_unref(ice);
            // The call stands on the left of && so that the second peer is given the factory even
            // if the first one failed.
            applied = factory.applyTo(peer) && applied;
        }
        // Each handler gets the opposite peer as its user data, so candidates can cross over
        // without any signalling channel.
        g_signal_connect(m_send, "on-ice-candidate", G_CALLBACK(onCandidate), m_receive);
        g_signal_connect(m_receive, "on-ice-candidate", G_CALLBACK(onCandidate), m_send);
        g_signal_connect(m_receive, "pad-added", G_CALLBACK(onPadAdded), this);
    }

    // Both pipelines stop before anything is released. Their streaming threads call onSample()
    // with this object, so it has to outlive them.
    ~RelayCall()
    {
        gst_element_set_state(m_sender, GST_STATE_NULL);
        gst_element_set_state(m_receiver, GST_STATE_NULL);
        gst_object_unref(m_send);
        gst_object_unref(m_receive);
        gst_object_unref(m_sender);
        gst_object_unref(m_receiver);
    }

    // Negotiates; true once video decodes on the receiving side within the time.
    bool connect(int timeoutMs)
    {
        // The receiver starts first so that it is running when the offer reaches it.
        gst_element_set_state(m_receiver, GST_STATE_PLAYING);
        gst_element_set_state(m_sender, GST_STATE_PLAYING);
        GstWebRTCSessionDescription *offer = describe(m_send, "create-offer");
        // The order is that of offer and answer: the offer becomes local on the sender, then
        // remote on the receiver, and only then can the receiver create an answer. The first step
        // that fails ends the attempt.
        if (!offer || !apply(m_send, "set-local-description", offer) || !apply(m_receive, "set-remote-description", offer))
            return false;
        // Setting a description does not take ownership of it, so it is freed here once both sides
        // have it.
        gst_webrtc_session_description_free(offer);
        GstWebRTCSessionDescription *answer = describe(m_receive, "create-answer");
        if (!answer || !apply(m_receive, "set-local-description", answer)
            || !apply(m_send, "set-remote-description", answer))
            return false;
        gst_webrtc_session_description_free(answer);
        // The time counts from the end of the negotiation; the steps before it have their own
        // limit of 5 seconds each in apply().
        QDeadlineTimer deadline(timeoutMs);
        // Five frames at 15 per second are a third of a second of video, enough to show a running
        // stream and not a single stray frame. A call that cannot connect uses up the whole time.
        while (!deadline.hasExpired() && decodedFrames.load() < 5)
            QTest::qWait(50);
        return decodedFrames.load() >= 5;
    }

    // Counted up on a streaming thread and read by the test's thread, hence atomic.
    std::atomic<int> decodedFrames{0};
    // Starts as true and turns false if either peer refuses the factory. The test checks it before
    // connecting, so that a setup failure is not mistaken for a proxy failure.
    bool applied = true;

private:
    static GstFlowReturn onSample(GstAppSink *sink, gpointer user)
    {
        // The pulled sample belongs to the caller and has to be released, or each frame would
        // leak. Null means there is none to count, as at the end of the stream.
        if (GstSample *sample = gst_app_sink_pull_sample(sink)) {
            ++static_cast<RelayCall *>(user)->decodedFrames;
            gst_sample_unref(sample);
        }
        return GST_FLOW_OK;
    }
    static void onPadAdded(GstElement *webrtc, GstPad *pad, gpointer user)
    {
        // The peer can add sink pads as well; received media comes out of source pads only.
        if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
            return;
        // TRUE gives the bin outer pads for its unlinked ends, which is where the "sink" pad
        // fetched below comes from. With sync=false frames are counted as soon as they are
        // decoded, without waiting for the clock.
        GstElement *bin = gst_parse_bin_from_description("rtpvp8depay ! vp8dec ! appsink name=frames sync=false",
                                                         TRUE, nullptr);
        // The parent comes with a reference, released at the end. The new bin needs no unref,
        // because adding it to the pipeline hands it over.
        GstElement *pipeline = GST_ELEMENT(gst_element_get_parent(webrtc));
        gst_bin_add(GST_BIN(pipeline), bin);
        GstElement *sink = gst_bin_get_by_name(GST_BIN(bin), "frames");
        GstAppSinkCallbacks callbacks{};
        callbacks.new_sample = onSample;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, user, nullptr);
        gst_object_unref(sink);
        // A new element starts in the NULL state while its pipeline is already playing. It is
        // brought up before the pads are linked, so that the first buffers find it running.
        gst_element_sync_state_with_parent(bin);
        GstPad *sinkPad = gst_element_get_static_pad(bin, "sink");
        gst_pad_link(pad, sinkPad);
        gst_object_unref(sinkPad);
        gst_object_unref(pipeline);
    }
    // Runs one description step and blocks on its promise for up to 5 seconds, so connect() does
    // not begin a step while the one before it is still open.
    static bool apply(GstElement *webrtc, const char *action, GstWebRTCSessionDescription *description)
    {
        PromiseWaiter waiter;
        g_signal_emit_by_name(webrtc, action, description, waiter.promise());
        return waiter.wait(5000);
    }

    GstElement *m_sender = nullptr;
    GstElement *m_receiver = nullptr;
    GstElement *m_send = nullptr;
    GstElement *m_receive = nullptr;
};

CryptStringHolder secret(const QString &text) { return CryptStringHolder(InsecureCryptStringImpl(text.toStdString())); }

} // namespace

class TestProxyCall : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void relayOnlyCall_data();
    void relayOnlyCall();
    void peersUseConfiguredProxy_data();
    void peersUseConfiguredProxy();

private:
    // Declared before the services, so it is destroyed after them: the folder they work in is
    // removed only once they are gone.
    QTemporaryDir m_folder;
    quint16 m_turnPort = 0;
    std::unique_ptr<nettest::Service> m_turn;
    std::unique_ptr<nettest::Squid> m_squidBasic;
    std::unique_ptr<nettest::Squid> m_squidDigest;
    std::unique_ptr<nettest::Tinyproxy> m_tinyproxy;
    std::unique_ptr<nettest::Dante> m_dante;
    std::unique_ptr<nettest::Service> m_ntlm;
    quint16 m_ntlmPort = 0;
};

void TestProxyCall::initTestCase()
{
    // GStreamer has to be initialised before any pipeline or peer is made.
    gst_init(nullptr, nullptr);
    QVERIFY(m_folder.isValid());
    // The temporary folder is created for its owner alone. The hex digits are owner, user, group
    // and others, so 0x7755 lets other accounts read and enter it, as a server running under
    // another user has to.
    QFile::setPermissions(m_folder.path(), QFileDevice::Permissions(0x7755));
    const QString folder = m_folder.path();

    // The port is chosen beforehand because the server takes it as an argument and the tests need
    // it for their TURN addresses.
    m_turnPort = nettest::freePort();
    m_turn = std::make_unique<nettest::Service>(QStringLiteral("turnserver"), folder);
    // Without UDP a client can reach this server over TCP only. Loopback peers have to be allowed
    // because both relay addresses are on 127.0.0.1. The user u:p appears again in the addresses
    // the tests build.
    QVERIFY(m_turn->start(QStringLiteral("/usr/bin/turnserver"),
                          {QStringLiteral("-n"), QStringLiteral("--listening-ip=127.0.0.1"),
                           QStringLiteral("--relay-ip=127.0.0.1"), QStringLiteral("--listening-port=%1").arg(m_turnPort),
                           QStringLiteral("--no-udp"), QStringLiteral("--no-tls"), QStringLiteral("--no-dtls"),
                           QStringLiteral("--lt-cred-mech"), QStringLiteral("--user=u:p"),
                           QStringLiteral("--realm=test"), QStringLiteral("--allow-loopback-peers"),
                           QStringLiteral("--no-cli"), QStringLiteral("--log-file=stdout"),
                           QStringLiteral("--pidfile=%1/turn.pid").arg(folder)}));
    // A started process is not yet a listening one, so the tests wait for the port itself.
    QVERIFY(nettest::waitForPort(QStringLiteral("127.0.0.1"), m_turnPort));

    // The two squid instances get a folder each so that their files do not collide.
    QDir().mkpath(folder + QStringLiteral("/basic"));
    QDir().mkpath(folder + QStringLiteral("/digest"));
    m_squidBasic = std::make_unique<nettest::Squid>(folder + QStringLiteral("/basic"));
    QVERIFY(m_squidBasic->start({QStringLiteral("alice:s3cret")}));
    m_squidDigest = std::make_unique<nettest::Squid>(folder + QStringLiteral("/digest"));
    QVERIFY(m_squidDigest->start({QStringLiteral("alice:s3cret")}, true));
    m_tinyproxy = std::make_unique<nettest::Tinyproxy>(folder);
    QVERIFY(m_tinyproxy->start());
    m_dante = std::make_unique<nettest::Dante>(folder);
    QVERIFY(m_dante->start({QStringLiteral("obsocks:s0cks")}));

    // The file has one domain:user:password entry per line. It is written and closed before the
    // proxy starts, as the proxy is given its path through the environment.
    QFile users(folder + QStringLiteral("/ntlmusers"));
    QVERIFY(users.open(QIODevice::WriteOnly));
    users.write("EXAMPLE:alice:s3cret\n");
    users.close();
    const QString portFile = folder + QStringLiteral("/ntlm.port");
    m_ntlm = std::make_unique<nettest::Service>(QStringLiteral("ntlmproxy"), folder);
    QVERIFY(m_ntlm->start(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral(OB_SOURCE_DIR "/tests/obrtc/servers/ntlmproxy.py"),
                           QStringLiteral("--port-file"), portFile, QStringLiteral("--log"),
                           folder + QStringLiteral("/ntlm.tunnels")},
                          {QStringLiteral("NTLM_USER_FILE=") + users.fileName()}));
    // This proxy reports the port it listens on through a file, so the file's appearance is the
    // sign that it is up.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(portFile), 10000);
    QFile port(portFile);
    QVERIFY(port.open(QIODevice::ReadOnly));
    m_ntlmPort = quint16(port.readAll().trimmed().toUInt());

    // Set before the core is initialised, for the peers of peersUseConfiguredProxy(). RelayCall
    // names the loopback address on its own ICE agents.
    WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    WebRTCCore::instance()->setMaxDesktopSize(QSize(320, 180));
    WebRTCCore::instance()->init();
    QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
}

// Stops the services in the reverse order of their start, so the proxies go before the TURN server
// they forward to.
void TestProxyCall::cleanupTestCase()
{
    m_ntlm.reset();
    m_dante.reset();
    m_tinyproxy.reset();
    m_squidDigest.reset();
    m_squidBasic.reset();
    m_turn.reset();
}

void TestProxyCall::relayOnlyCall_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("connects");

    const int http = int(ProxyKind::Https);
    QTest::newRow("squid basic") << http << "basic" << "alice" << "s3cret" << true;
    // The rows with a wrong password guard the others: if the connections went around the proxy,
    // these calls would succeed and the test would fail.
    QTest::newRow("squid basic, wrong password") << http << "basic" << "alice" << "nope" << false;
    QTest::newRow("squid digest") << http << "digest" << "alice" << "s3cret" << true;
    QTest::newRow("tinyproxy") << http << "tinyproxy" << "" << "" << true;
    QTest::newRow("dante") << int(ProxyKind::Socks5) << "dante" << "obsocks" << "s0cks" << true;
    QTest::newRow("dante, wrong password") << int(ProxyKind::Socks5) << "dante" << "obsocks" << "nope" << false;
    QTest::newRow("ntlm") << http << "ntlm" << "EXAMPLE\\alice" << "s3cret" << true;
}

void TestProxyCall::relayOnlyCall()
{
    QFETCH(int, kind);
    QFETCH(QString, proxy);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, connects);

    // The ports are known only after the servers have started, so the rows name a proxy and the
    // port is looked up here.
    const QMap<QString, quint16> ports{{QStringLiteral("basic"), m_squidBasic->port()},
                                       {QStringLiteral("digest"), m_squidDigest->port()},
                                       {QStringLiteral("tinyproxy"), m_tinyproxy->port()},
                                       {QStringLiteral("dante"), m_dante->port()},
                                       {QStringLiteral("ntlm"), m_ntlmPort}};
    BasicPacketSocketFactoryWithProxy factory;
    ProxyEndpoint endpoint;
    endpoint.kind = kind;
    endpoint.address = SocketAddress(QStringLiteral("127.0.0.1"), ports.value(proxy));
    endpoint.username = user.toStdString();
    endpoint.password = secret(password);
    // Done before the call is built, since its constructor applies the factory to both peers.
    factory.SetProxyInformation(endpoint, "");

    RelayCall call("turn://u:p@127.0.0.1:" + QByteArray::number(m_turnPort) + "?transport=tcp", factory);
    QVERIFY(call.applied);
    // A call that should fail always waits the full 5 seconds, so its limit is shorter. One that
    // should work has 15 but ends at the fifth decoded frame.
    QCOMPARE(call.connect(connects ? 15000 : 5000), connects);
}

void TestProxyCall::peersUseConfiguredProxy_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("proxy");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("connects");
    QTest::newRow("http, squid basic") << 1 << "basic" << "alice" << "s3cret" << true;
    QTest::newRow("socks5, dante") << 2 << "dante" << "obsocks" << "s0cks" << true;
    QTest::newRow("http, wrong password") << 1 << "basic" << "alice" << "nope" << false;
}

// Two peers made the way calls make them, with the proxy settings of the RTC layer and a TURN
// server reachable over TCP only, and allowed nothing but relayed candidates: their call stands
// only when every new connection was handed the configured proxy.
void TestProxyCall::peersUseConfiguredProxy()
{
    QFETCH(int, type);
    QFETCH(QString, proxy);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, connects);

    ProxyConfig config;
    config.setType(type);
    config.setIp(QStringLiteral("127.0.0.1"));
    // Any name other than dante means the squid with Basic, so a row for another proxy needs a
    // change here too.
    config.setPort(proxy == QLatin1String("dante") ? m_dante->port() : m_squidBasic->port());
    config.setUsername(user);
    config.setPassword(password);
    // The settings are in place before the peers are made, as the peers get their proxy from this
    // shared object and not from an argument.
    Proxy::instance()->setConfig(config);

    IceServer turn;
    turn.urls << QStringLiteral("turn:127.0.0.1:%1?transport=tcp").arg(m_turnPort);
    turn.username = QStringLiteral("u");
    turn.password = QStringLiteral("p");
    Peer offerer(PeerConfig(), {turn});
    Peer answerer(PeerConfig(), {turn});
    QVERIFY(offerer.hasConnection() && answerer.hasConnection());
    // Checks the endpoint of the shared factory first, so that a setting that did not arrive shows
    // up here and not as a timeout later.
    QCOMPARE(WebRTCCore::instance()->socketFactory()->endpoint().address.port, quint16(config.port()));
    // The relay policy has to be set before the data channel below sets the negotiation off.
    for (Peer *peer : {&offerer, &answerer})
        g_object_set(peer->webrtc(), "ice-transport-policy", GST_WEBRTC_ICE_TRANSPORT_POLICY_RELAY, nullptr);

    // The receiving peer is the context object, so the connection ends with it and the lambda
    // cannot run on a destroyed peer. The next three connections work the same way.
    connect(&offerer, &Peer::sdpCreated, &answerer,
            [&](const QString &type, const QString &sdp) { answerer.setRemoteDescription(type, sdp); });
    connect(&answerer, &Peer::sdpCreated, &offerer,
            [&](const QString &type, const QString &sdp) { offerer.setRemoteDescription(type, sdp); });
    connect(&offerer, &Peer::iceAdded, &answerer,
            [&](const QString &mid, int index, const QString &c) { answerer.addIceCandidate(mid, index, c); });
    connect(&answerer, &Peer::iceAdded, &offerer,
            [&](const QString &mid, int index, const QString &c) { offerer.addIceCandidate(mid, index, c); });
    // Nothing else here asks for an offer, so this call starts the negotiation. The data channel
    // is enough for it; no media is needed.
    offerer.createDataChannel();
    if (connects) {
        QTRY_COMPARE_WITH_TIMEOUT(offerer.state(), Peer::Connected, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.state(), Peer::Connected, 10000);
    } else {
        // There is no event to wait for when a connection merely fails to appear, so the test
        // gives it a fixed 5 seconds and then looks at the state.
        QTest::qWait(5000);
        QVERIFY(offerer.state() != Peer::Connected);
    }
    offerer.close();
    answerer.close();
    // The proxy settings are shared by the whole process, so they are put back to the defaults for
    // whatever runs next.
    Proxy::instance()->setConfig(ProxyConfig());
}

int main(int argc, char **argv)
{
    // dante's users are mounted into this test's own mount namespace.
    if (!nettest::isolateHosts({}))
        return 1;
    // Created only after the namespace is set up, so that the servers started by the tests run
    // inside it and see the mounted users.
    QCoreApplication app(argc, argv);
    TestProxyCall test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_proxycall.moc"
