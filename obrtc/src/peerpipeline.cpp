#include <obrtc/peerpipeline.h>

#include <obrtc/basicpacketsocketfactorywithproxy.h>
#include <obrtc/gstbin.h>
#include <obrtc/gstincludes.h>
#include <obrtc/peer.h>
#include <obrtc/peerthread.h>
#include <obrtc/proxy/proxyconfig.h>

#include <QDebug>

namespace obrtc {

namespace {

// An SCTP encoder whose send buffer is full waits in its sink pad for room
// that a peer which went away never makes, and leaves that wait only on a
// flush; stopping the pipeline would wait for that streaming thread forever.
void flushSctpEncoders(GstElement *pipeline)
{
    visitElements(GST_BIN(pipeline), true, [](GstElement *element) {
        if (madeBy(element, "sctpenc")) {
            GstIterator *pads = gst_element_iterate_sink_pads(element);
            gst_iterator_foreach(
                pads,
                [](const GValue *pad, gpointer) {
                    gst_pad_send_event(GST_PAD(g_value_get_object(pad)), gst_event_new_flush_start());
                },
                nullptr);
            gst_iterator_free(pads);
        }
        return false;
    });
}

void negotiationNeeded(GstElement *, gpointer user)
{
    auto *peer = static_cast<Peer *>(user);
    onPeerThread(peer, [peer]() { peer->onNegotiationNeeded(); });
}

void iceCandidate(GstElement *, guint index, gchar *candidate, gpointer user)
{
    auto *peer = static_cast<Peer *>(user);
    const QString text = QString::fromUtf8(candidate);
    onPeerThread(peer, [peer, index, text]() { peer->onIceCandidate(index, text); });
}

template <void (Peer::*Handler)(int)>
void stateNotify(GObject *object, GParamSpec *spec, gpointer user)
{
    auto *peer = static_cast<Peer *>(user);
    int value = 0;
    g_object_get(object, g_param_spec_get_name(spec), &value, nullptr);
    onPeerThread(peer, [peer, value]() { (peer->*Handler)(value); });
}

void dataChannelOpened(GstElement *, GstWebRTCDataChannel *channel, gpointer user)
{
    auto *peer = static_cast<Peer *>(user);
    gst_object_ref(channel);
    onPeerThread(peer, [peer, channel]() {
        peer->onDataChannel(channel);
        gst_object_unref(channel);
    });
}

// A still picture arrives at two frames a second or less. With retransmission on, the jitter
// buffer by default expects the next packet one frame interval after the last and declares it
// lost when it has not come: the key frame that then comes is dropped as too late, and the
// picture never decodes. Only real gaps in the sequence may count as losses.
void newJitterBuffer(GstElement *, GstElement *jitterBuffer, guint, guint, gpointer)
{
    g_object_set(jitterBuffer, "rtx-next-seqnum", FALSE, nullptr);
}

void padAdded(GstElement *, GstPad *pad, gpointer user)
{
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
        return;
    // Linked at once on this thread: media must not wait for the peer's thread.
    static_cast<Peer *>(user)->onPadAdded(pad);
}

void newTransceiver(GstElement *, GstWebRTCRTPTransceiver *transceiver, gpointer)
{
    // NACK for received video; audio never gets RTX (libwebrtc peers refuse
    // an offer with RTX on audio). Our own send transceivers are set when
    // their track is added.
    GstWebRTCKind kind = GST_WEBRTC_KIND_UNKNOWN;
    g_object_get(transceiver, "kind", &kind, nullptr);
    if (kind == GST_WEBRTC_KIND_VIDEO)
        g_object_set(transceiver, "do-nack", TRUE, nullptr);
}

// The ICE agent sends its connectivity checks 5 ms apart (the least the ICE rules allow)
// instead of its default 20 ms: a call has a handful of candidate pairs, and at 20 ms their
// checks and the nomination after them took most of the time from the answer to connected.
void pacedConnectivityChecks(GstElement *webrtc)
{
    GObject *ice = nullptr;
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    if (!ice)
        return;
    GObject *agent = nullptr;
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent"))
        g_object_get(ice, "agent", &agent, nullptr);
    if (agent && g_object_class_find_property(G_OBJECT_GET_CLASS(agent), "stun-pacing-timer"))
        g_object_set(agent, "stun-pacing-timer", guint(5), nullptr);
    if (agent)
        g_object_unref(agent);
    g_object_unref(ice);
}

} // namespace

PeerPipeline::~PeerPipeline()
{
    halt();
    release();
}

void PeerPipeline::configureProxy(RTCConfiguration &configuration, int number)
{
    // The user's proxy, for the TCP sockets of this connection; the factory is
    // shared by all peers and keeps the last endpoint given.
    configuration.useProxy = false;
    const ProxyConfig proxy(Proxy::instance()->config());
    if (proxy.type() == 0)
        return;
    BasicPacketSocketFactoryWithProxy *factory = WebRTCCore::instance()->socketFactory();
    if (!factory) {
        qWarning() << number
                   << "ERROR : BasicNetworkManager or BasicPacketSocketFactory is NULL, we can not configure any proxy";
        return;
    }
    ProxyEndpoint endpoint;
    endpoint.kind = proxy.webrtcProxyType();
    endpoint.address = SocketAddress(proxy.ip(), quint16(proxy.port()));
    endpoint.autoConfigUrl = proxy.autoConfigURL();
    endpoint.username = proxy.username().toStdString();
    endpoint.password = CryptStringHolder(InsecureCryptStringImpl(proxy.password().toStdString()));
    factory->SetProxyInformation(endpoint, proxy.agent().toStdString());
    configuration.useProxy = true;
}

bool PeerPipeline::create(RTCConfiguration &configuration, int number, Peer *peer)
{
    configureProxy(configuration, number);
    m_pipeline = WebRTCCore::instance()->createPeerConnection(configuration);
    if (!m_pipeline)
        return false;
    m_peer = peer;
    m_webrtc = gst_bin_get_by_name(GST_BIN(m_pipeline), "webrtcbin");
    g_signal_connect(m_webrtc, "on-negotiation-needed", G_CALLBACK(negotiationNeeded), peer);
    g_signal_connect(m_webrtc, "on-ice-candidate", G_CALLBACK(iceCandidate), peer);
    g_signal_connect(m_webrtc, "notify::signaling-state", G_CALLBACK(stateNotify<&Peer::onSignalingChange>), peer);
    g_signal_connect(m_webrtc, "notify::connection-state", G_CALLBACK(stateNotify<&Peer::onConnectionChange>), peer);
    g_signal_connect(m_webrtc, "notify::ice-connection-state", G_CALLBACK(stateNotify<&Peer::onIceConnectionChange>),
                     peer);
    g_signal_connect(m_webrtc, "notify::ice-gathering-state", G_CALLBACK(stateNotify<&Peer::onIceGatheringChange>),
                     peer);
    g_signal_connect(m_webrtc, "on-data-channel", G_CALLBACK(dataChannelOpened), peer);
    g_signal_connect(m_webrtc, "pad-added", G_CALLBACK(padAdded), peer);
    g_signal_connect(m_webrtc, "on-new-transceiver", G_CALLBACK(newTransceiver), peer);
    if (GstElement *rtpbin = gst_bin_get_by_name(GST_BIN(m_webrtc), "rtpbin")) {
        g_signal_connect(rtpbin, "new-jitterbuffer", G_CALLBACK(newJitterBuffer), nullptr);
        gst_object_unref(rtpbin);
    }
    pacedConnectivityChecks(m_webrtc);
    gst_element_set_state(m_pipeline, GST_STATE_PLAYING);
    return true;
}

void PeerPipeline::halt()
{
    if (m_webrtc && m_peer) {
        g_signal_handlers_disconnect_by_data(m_webrtc, m_peer);
        m_peer = nullptr;
    }
    if (m_pipeline) {
        flushSctpEncoders(m_pipeline);
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
    }
}

void PeerPipeline::release()
{
    if (m_pipeline)
        gst_object_unref(m_pipeline);
    if (m_webrtc)
        gst_object_unref(m_webrtc);
    m_pipeline = nullptr;
    m_webrtc = nullptr;
}

} // namespace obrtc
