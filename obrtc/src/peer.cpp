#include <obrtc/peer.h>

#include <obrtc/basicpacketsocketfactorywithproxy.h>
#include <obrtc/capturer/videocapturerlistenerimpl.h>
#include <obrtc/codecfactory.h>
#include <obrtc/gstincludes.h>
#include <obrtc/proxy/proxyconfig.h>
#include <obrtc/sdpedits.h>

#include <algorithm>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QPointer>
#include <QUuid>

#include <atomic>
#include <deque>

namespace obrtc {

struct InboundActivity
{
    std::atomic<quint64> packets{0}; // received from the remote so far
};

// Frames that passed one point of a media path, with their size and rate.
struct FrameCounter
{
    struct Snapshot
    {
        quint64 frames = 0;
        int width = 0;
        int height = 0;
        double fps = 0;
    };

    void count(int width, int height)
    {
        const qint64 now = currentTimeUs() / 1000;
        std::lock_guard<std::mutex> lock(mutex);
        ++frames;
        m_width = width;
        m_height = height;
        times.push_back(now);
        while (!times.empty() && times.front() <= now - 1000)
            times.pop_front();
    }
    Snapshot snapshot()
    {
        const qint64 now = currentTimeUs() / 1000;
        std::lock_guard<std::mutex> lock(mutex);
        while (!times.empty() && times.front() <= now - 1000)
            times.pop_front();
        return Snapshot{frames, m_width, m_height, double(times.size())};
    }

    std::mutex mutex;
    quint64 frames = 0;
    int m_width = 0;
    int m_height = 0;
    std::deque<qint64> times; // ms, the last second
};

// A received video track: its decoded frames are counted and handed to the
// registered renderers, on the streaming thread, under the feed's lock.
struct RemoteVideoFeed
{
    std::mutex mutex;
    QList<VideoSinkInterface<VideoFrame> *> sinks;
    std::shared_ptr<FrameCounter> frames = std::make_shared<FrameCounter>();
};

// Raw frames a send bin's encoder was given.
struct SendCounters
{
    std::shared_ptr<FrameCounter> frames = std::make_shared<FrameCounter>();
};

namespace {

const char *const VideoCodec = "H264";
const int VideoPayloadType = 102;
const int AudioPayloadType = 111;

// Runs fn on the peer's thread.
template <typename Fn>
void onPeerThread(Peer *peer, Fn fn)
{
    QMetaObject::invokeMethod(peer, fn, Qt::QueuedConnection);
}

GstPadProbeReturn inboundSeen(GstPad *, GstPadProbeInfo *, gpointer user)
{
    auto *activity = static_cast<std::shared_ptr<InboundActivity> *>(user);
    (*activity)->packets.fetch_add(1, std::memory_order_relaxed);
    return GST_PAD_PROBE_OK;
}

// Every packet the ICE transports of the connection hand on (everything but the
// ICE checks themselves) marks the remote as alive.
void watchInbound(GstElement *webrtc, const std::shared_ptr<InboundActivity> &activity)
{
    static const char *const kWatched = "ob-inbound-watched";
    GstIterator *elements = gst_bin_iterate_recurse(GST_BIN(webrtc));
    GValue item = G_VALUE_INIT;
    bool done = false;
    while (!done) {
        switch (gst_iterator_next(elements, &item)) {
        case GST_ITERATOR_OK: {
            GstElement *element = GST_ELEMENT(g_value_get_object(&item));
            GstElementFactory *factory = gst_element_get_factory(element);
            if (factory && g_strcmp0(GST_OBJECT_NAME(factory), "nicesrc") == 0
                && !g_object_get_data(G_OBJECT(element), kWatched)) {
                if (GstPad *pad = gst_element_get_static_pad(element, "src")) {
                    gst_pad_add_probe(pad, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
                                      inboundSeen, new std::shared_ptr<InboundActivity>(activity),
                                      [](gpointer data) { delete static_cast<std::shared_ptr<InboundActivity> *>(data); });
                    gst_object_unref(pad);
                    g_object_set_data(G_OBJECT(element), kWatched, GINT_TO_POINTER(1));
                }
            }
            g_value_reset(&item);
            break;
        }
        case GST_ITERATOR_RESYNC:
            gst_iterator_resync(elements);
            break;
        default:
            done = true;
            break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
}

// An SCTP encoder whose send buffer is full waits in its sink pad for room
// that a peer which went away never makes, and leaves that wait only on a
// flush; stopping the pipeline would wait for that streaming thread forever.
void flushSctpEncoders(GstElement *pipeline)
{
    GstIterator *elements = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    bool done = false;
    while (!done) {
        switch (gst_iterator_next(elements, &item)) {
        case GST_ITERATOR_OK: {
            GstElement *element = GST_ELEMENT(g_value_get_object(&item));
            GstElementFactory *factory = gst_element_get_factory(element);
            if (factory && g_strcmp0(GST_OBJECT_NAME(factory), "sctpenc") == 0) {
                GstIterator *pads = gst_element_iterate_sink_pads(element);
                gst_iterator_foreach(
                    pads,
                    [](const GValue *pad, gpointer) {
                        gst_pad_send_event(GST_PAD(g_value_get_object(pad)), gst_event_new_flush_start());
                    },
                    nullptr);
                gst_iterator_free(pads);
            }
            g_value_reset(&item);
            break;
        }
        case GST_ITERATOR_RESYNC:
            gst_iterator_resync(elements);
            break;
        default:
            done = true;
            break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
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

QString errorOf(GstPromise *promise)
{
    const GstStructure *reply = gst_promise_get_reply(promise);
    if (!reply)
        return gst_promise_wait(promise) == GST_PROMISE_RESULT_REPLIED ? QString() : QStringLiteral("interrupted");
    GError *error = nullptr;
    if (gst_structure_has_field(reply, "error")) {
        gst_structure_get(reply, "error", G_TYPE_ERROR, &error, nullptr);
        const QString text = error ? QString::fromUtf8(error->message) : QStringLiteral("error");
        if (error)
            g_error_free(error);
        return text;
    }
    return {};
}

struct SdpSection
{
    QString mid;
    QString streamId;
    QString trackId;
    QString direction;
    QString kind;
    int port = -1;
};

QList<SdpSection> sections(const QString &sdp)
{
    QList<SdpSection> result;
    for (const QString &raw : sdp.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("m="))) {
            SdpSection section;
            const QStringList parts = line.mid(2).split(QLatin1Char(' '));
            section.kind = parts.value(0);
            section.port = parts.value(1).toInt();
            result << section;
        } else if (!result.isEmpty()) {
            SdpSection &section = result.last();
            if (line.startsWith(QLatin1String("a=mid:")))
                section.mid = line.mid(6);
            else if (line.startsWith(QLatin1String("a=msid:"))) {
                const QStringList parts = line.mid(7).split(QLatin1Char(' '));
                section.streamId = parts.value(0);
                section.trackId = parts.value(1);
            } else if (line == QLatin1String("a=sendrecv") || line == QLatin1String("a=sendonly")
                       || line == QLatin1String("a=recvonly") || line == QLatin1String("a=inactive"))
                section.direction = line.mid(2);
        }
    }
    return result;
}

GstFlowReturn remoteVideoSample(GstAppSink *appsink, gpointer user)
{
    RemoteVideoFeed *feed = static_cast<std::shared_ptr<RemoteVideoFeed> *>(user)->get();
    GstSample *sample = gst_app_sink_pull_sample(appsink);
    if (!sample)
        return GST_FLOW_OK;
    GstVideoInfo info;
    GstCaps *caps = gst_sample_get_caps(sample);
    if (caps && gst_video_info_from_caps(&info, caps)) {
        feed->frames->count(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info));
        std::lock_guard<std::mutex> lock(feed->mutex);
        GstVideoFrame frame;
        if (!feed->sinks.isEmpty() && gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
            std::shared_ptr<I420Buffer> buffer = I420Buffer::Copy(
                GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 1)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 1),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 2)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 2));
            gst_video_frame_unmap(&frame);
            const VideoFrame videoFrame(buffer, 0, currentTimeUs());
            for (VideoSinkInterface<VideoFrame> *sink : qAsConst(feed->sinks))
                sink->OnFrame(videoFrame);
        }
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

void attachFeed(GstElement *appsink, const std::shared_ptr<RemoteVideoFeed> &feed)
{
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = remoteVideoSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(appsink), &callbacks, new std::shared_ptr<RemoteVideoFeed>(feed),
                               [](gpointer user) { delete static_cast<std::shared_ptr<RemoteVideoFeed> *>(user); });
}

// Counts the raw frames going into an encoder.
void countFramesInto(GstElement *encoder, const std::shared_ptr<FrameCounter> &counter)
{
    GstPad *pad = gst_element_get_static_pad(encoder, "sink");
    if (!pad)
        return;
    gst_pad_add_probe(
        pad, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad *pad, GstPadProbeInfo *, gpointer user) -> GstPadProbeReturn {
            int width = 0;
            int height = 0;
            if (GstCaps *caps = gst_pad_get_current_caps(pad)) {
                const GstStructure *structure = gst_caps_get_structure(caps, 0);
                gst_structure_get_int(structure, "width", &width);
                gst_structure_get_int(structure, "height", &height);
                gst_caps_unref(caps);
            }
            (*static_cast<std::shared_ptr<FrameCounter> *>(user))->count(width, height);
            return GST_PAD_PROBE_OK;
        },
        new std::shared_ptr<FrameCounter>(counter),
        [](gpointer user) { delete static_cast<std::shared_ptr<FrameCounter> *>(user); });
    gst_object_unref(pad);
}

} // namespace

int Peer::translateSignalingState(int engineState)
{
    switch (engineState) {
    case GST_WEBRTC_SIGNALING_STATE_STABLE:
        return Stable;
    case GST_WEBRTC_SIGNALING_STATE_CLOSED:
        return SignalingClosed;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_LOCAL_OFFER:
        return HaveLocalOffer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_REMOTE_OFFER:
        return HaveRemoteOffer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_LOCAL_PRANSWER:
        return HaveLocalPrAnswer;
    case GST_WEBRTC_SIGNALING_STATE_HAVE_REMOTE_PRANSWER:
        return HaveRemotePrAnswer;
    default:
        return Stable;
    }
}

Peer::Peer(const PeerConfig &config, const QList<IceServer> &iceServers, QObject *parent)
    : QObject(parent)
    , m_peerConfig(config)
    , m_setLocalDescriptionObserver(new SetLocalDescriptionObserver(this))
    , m_setRemoteDescriptionObserver(new SetRemoteDescriptionObserver(this))
{
    m_configuration.servers = iceServers;
    m_configuration.iceCandidatePoolSize = 2;
    m_inboundTimer.setInterval(1000);
    connect(&m_inboundTimer, &QTimer::timeout, this, &Peer::checkInbound);
    buildConnection();
    connect(m_setLocalDescriptionObserver, &SetLocalDescriptionObserver::success, this,
            &Peer::onSetLocalDescriptionSuccess);
    connect(m_setLocalDescriptionObserver, &SetLocalDescriptionObserver::failure, this,
            &Peer::onSetLocalDescriptionFailure);
    connect(m_setRemoteDescriptionObserver, &SetRemoteDescriptionObserver::success, this,
            &Peer::onSetRemoteDescriptionSuccess);
    connect(m_setRemoteDescriptionObserver, &SetRemoteDescriptionObserver::failure, this,
            &Peer::onSetRemoteDescriptionFailure);
    connect(&m_createSdpObserver, &CreateSDPObserver::success, this, &Peer::onCreateSDPSuccess);
    connect(&m_createSdpObserver, &CreateSDPObserver::failure, this, &Peer::onCreateSDPFailure);
    m_capturerListener = new VideoCapturerListenerImpl(this);
    connect(m_capturerListener, &VideoCapturerListenerImpl::capturerError, this, &Peer::trackError);
    connect(m_capturerListener, &VideoCapturerListenerImpl::resolutionChanged, this, &Peer::resolutionChanged);
}

void Peer::createPortAllocator()
{
    // The user's proxy, for the TCP sockets of this connection; the factory is
    // shared by all peers and keeps the last endpoint given.
    m_configuration.useProxy = false;
    const ProxyConfig proxy(Proxy::instance()->config());
    if (proxy.type() == 0)
        return;
    BasicPacketSocketFactoryWithProxy *factory = WebRTCCore::instance()->socketFactory();
    if (!factory) {
        qWarning() << m_peerConfig.number()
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
    m_configuration.useProxy = true;
}

void Peer::buildConnection()
{
    createPortAllocator();
    m_pipeline = WebRTCCore::instance()->createPeerConnection(m_configuration);
    if (!m_pipeline)
        return;
    m_webrtc = gst_bin_get_by_name(GST_BIN(m_pipeline), "webrtcbin");
    // What this connection's transports receive; they keep it as long as they live.
    m_inbound = std::make_shared<InboundActivity>();
    g_signal_connect(m_webrtc, "on-negotiation-needed", G_CALLBACK(negotiationNeeded), this);
    g_signal_connect(m_webrtc, "on-ice-candidate", G_CALLBACK(iceCandidate), this);
    g_signal_connect(m_webrtc, "notify::signaling-state", G_CALLBACK(stateNotify<&Peer::onSignalingChange>), this);
    g_signal_connect(m_webrtc, "notify::connection-state", G_CALLBACK(stateNotify<&Peer::onConnectionChange>), this);
    g_signal_connect(m_webrtc, "notify::ice-connection-state", G_CALLBACK(stateNotify<&Peer::onIceConnectionChange>),
                     this);
    g_signal_connect(m_webrtc, "notify::ice-gathering-state", G_CALLBACK(stateNotify<&Peer::onIceGatheringChange>),
                     this);
    g_signal_connect(m_webrtc, "on-data-channel", G_CALLBACK(dataChannelOpened), this);
    g_signal_connect(m_webrtc, "pad-added", G_CALLBACK(padAdded), this);
    g_signal_connect(m_webrtc, "on-new-transceiver", G_CALLBACK(newTransceiver), this);
    if (GstElement *rtpbin = gst_bin_get_by_name(GST_BIN(m_webrtc), "rtpbin")) {
        g_signal_connect(rtpbin, "new-jitterbuffer", G_CALLBACK(newJitterBuffer), nullptr);
        gst_object_unref(rtpbin);
    }
    gst_element_set_state(m_pipeline, GST_STATE_PLAYING);
}

Peer::~Peer()
{
    // The shared capturers outlive this peer: they stop telling its listener.
    WebRTCCore::instance()->releaseCaptureListener(m_capturerListener);
    if (m_webrtc)
        g_signal_handlers_disconnect_by_data(m_webrtc, this);
    if (m_pipeline) {
        flushSctpEncoders(m_pipeline);
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
    }
    if (m_webrtc)
        gst_object_unref(m_webrtc);
    if (m_dataChannel)
        gst_object_unref(m_dataChannel);
    for (SendBin &send : m_sendBins) {
        if (send.pad)
            gst_object_unref(send.pad);
    }
    qDeleteAll(m_localStatsCallbacks);
    qDeleteAll(m_remoteStatsCallbacks);
}

Peer::State Peer::state() const
{
    return m_state;
}

void Peer::setState(const State &newState)
{
    qDebug() << "Old state: " << m_state << ", new state: " << newState;
    if (newState == m_state)
        return;
    m_state = newState;
    Q_EMIT stateChanged();
}

PeerConfig Peer::config() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_peerConfig;
}

GstWebRTCDataChannel *Peer::dataChannel() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_dataChannel ? GST_WEBRTC_DATA_CHANNEL(gst_object_ref(m_dataChannel)) : nullptr;
}

void Peer::createDataChannel()
{
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (m_dataChannel) {
        qWarning() << "DataChannel already created";
        return;
    }
    GstWebRTCDataChannel *channel = nullptr;
    g_signal_emit_by_name(m_webrtc, "create-data-channel", "dataChannel", nullptr, &channel);
    if (!channel) {
        qWarning() << "Error creating data channel";
        close();
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_dataChannel = channel;
        // The engine asks for negotiation once; when that request found
        // nothing to offer, or its offer is still being made, the channel's
        // offer is up to us.
        if (m_awaitingCallSetUp) {
            // The set-up after a reconnect: the tracks are in place already.
            m_awaitingCallSetUp = false;
            m_negotiationNeededEnabled = true;
            qDebug() << "Creating offer.";
            createOffer();
        } else if (m_isSendingOffer || m_signalingState != Stable) {
            m_renegotiationPending = true;
        } else if (m_emptyOfferSkipped) {
            m_emptyOfferSkipped = false;
            qDebug() << "Creating offer.";
            createOffer();
        }
    }
    Q_EMIT dataChannelAdded();
}

void Peer::onDataChannel(GstWebRTCDataChannel *channel)
{
    std::unique_lock<std::recursive_mutex> lock(m_mutex);
    if (channel == m_dataChannel) {
        qWarning() << "The received DataChannel is the same as we have. Do nothing";
        return;
    }
    if (m_dataChannel)
        gst_object_unref(m_dataChannel);
    m_dataChannel = GST_WEBRTC_DATA_CHANNEL(gst_object_ref(channel));
    lock.unlock();
    Q_EMIT dataChannelAdded();
}

void Peer::close()
{
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (m_state == Closed) {
        qDebug() << "PeerConnection was closed previously. Current state:" << m_state;
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_negotiationNeededEnabled = false;
        m_renegotiationPending = false;
        m_isSendingOffer = false;
        m_pendingTrackTasks.clear();
        for (StatsCollectorCallback *callback : qAsConst(m_localStatsCallbacks))
            disconnect(callback, nullptr, this, nullptr);
        for (StatsCollectorCallback *callback : qAsConst(m_remoteStatsCallbacks))
            disconnect(callback, nullptr, this, nullptr);
        qDeleteAll(m_localStatsCallbacks);
        qDeleteAll(m_remoteStatsCallbacks);
        m_localStatsCallbacks.clear();
        m_remoteStatsCallbacks.clear();
        m_peerConfig.clear();
    }
    stopInboundWatch();
    // The engine reports no closed state of its own when it stops.
    g_signal_handlers_disconnect_by_data(m_webrtc, this);
    flushSctpEncoders(m_pipeline);
    gst_element_set_state(m_pipeline, GST_STATE_NULL);
    onSignalingChange(GST_WEBRTC_SIGNALING_STATE_CLOSED);
    onConnectionChange(GST_WEBRTC_PEER_CONNECTION_STATE_CLOSED);
}

void Peer::restartConnection()
{
    if (!m_webrtc || m_state == Closed)
        return;
    qDebug() << "Replacing the peer connection to reconnect";
    stopInboundWatch();
    QList<TrackConfig> presented;
    QList<QPair<TrackConfig, QString>> lostRemote;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (const TrackConfig &entry : m_peerConfig.tracks(PeerConfig::Local)) {
            if (entry.added())
                presented << entry;
            unregisterStatsCallback(PeerConfig::Local, entry);
        }
        for (const RemoteMedia &media : qAsConst(m_remoteMedia)) {
            const TrackConfig entry = m_peerConfig.findTrackByMediaStreamId(PeerConfig::Remote, media.streamId);
            if (media.announced && !entry.isNull()) {
                lostRemote << qMakePair(entry, media.kind);
                unregisterStatsCallback(PeerConfig::Remote, entry);
                m_peerConfig.removeTrack(PeerConfig::Remote, entry);
            }
            if (media.pad)
                gst_object_unref(media.pad);
        }
        m_remoteMedia.clear();
        m_remoteTrackIdByMid.clear();
    }
    // The data channel manager lets go of the old channel before it closes.
    GstWebRTCDataChannel *oldChannel = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        oldChannel = m_dataChannel;
        m_dataChannel = nullptr;
    }
    Q_EMIT dataChannelAdded();
    for (const auto &lost : qAsConst(lostRemote))
        Q_EMIT remoteTrackRemoved(lost.first.id(), lost.second);

    GstElement *oldPipeline = m_pipeline;
    GstElement *oldWebrtc = m_webrtc;
    g_signal_handlers_disconnect_by_data(oldWebrtc, this);
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (SendBin &send : m_sendBins) {
            if (send.pad)
                gst_object_unref(send.pad);
        }
        m_sendBins.clear();
        m_pipeline = nullptr;
        m_webrtc = nullptr;
        m_signalingState = Stable;
        m_isSendingOffer = false;
        m_renegotiationPending = false;
        m_emptyOfferSkipped = false;
        m_remoteVideoBitrate = 0;
        m_pendingCandidates.clear();
        m_dtlsSetup.clear();
        // No offer until the remote side has accepted the call again.
        m_negotiationNeededEnabled = false;
        m_awaitingCallSetUp = true;
    }
    flushSctpEncoders(oldPipeline);
    gst_element_set_state(oldPipeline, GST_STATE_NULL);
    if (oldChannel)
        gst_object_unref(oldChannel);
    gst_object_unref(oldWebrtc);
    gst_object_unref(oldPipeline);

    buildConnection();
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // The presented tracks go on the new connection under new ids, announced
    // again by "track-uuid".
    for (const TrackConfig &entry : qAsConst(presented))
        addTrack(entry, QString());
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_tracksChanged = false;
    }
    Q_EMIT callSetUpNeeded();
}

// ---- negotiation

void Peer::onNegotiationNeeded()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_negotiationNeededEnabled)
        return;
    if (m_signalingState != Stable || m_isSendingOffer) {
        m_renegotiationPending = true;
        return;
    }
    qDebug() << "Creating offer.";
    createOffer();
}

QList<const ActionWorker::Action *> Peer::withoutCancelledPairs(const QList<ActionWorker::Action *> &actions) const
{
    // A track added and removed again within one batch never reaches an offer. The engine keeps
    // every transceiver it is given, and one that was never negotiated is left out of later
    // offers while still counting for the m-line numbering and its statistics: the tracks
    // added after it are never decoded, and statistics or closing can crash the engine. So the
    // pair is dropped before it reaches the connection, unless the track was there already.
    QList<const ActionWorker::Action *> kept;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const ActionWorker::Action *action : actions) {
        if (action->type == ActionWorker::RemoveTrack) {
            auto added = std::find_if(kept.rbegin(), kept.rend(), [&](const ActionWorker::Action *earlier) {
                return earlier->type == ActionWorker::AddTrack && earlier->track == action->track;
            });
            if (added != kept.rend() && m_peerConfig.findTrack(PeerConfig::Local, action->track).isNull()) {
                qDebug() << "Track" << action->track.id() << "added and removed in one batch: neither is applied";
                kept.erase(std::next(added).base());
                continue;
            }
        }
        kept << action;
    }
    return kept;
}

void Peer::processActions(const QList<ActionWorker::Action *> &actions)
{
    bool changed = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_negotiationNeededEnabled = false;
    }
    for (const ActionWorker::Action *action : withoutCancelledPairs(actions)) {
        switch (action->type) {
        case ActionWorker::AddTrack:
            changed = addTrack(action->track, action->streamId) || changed;
            break;
        case ActionWorker::RemoveTrack:
            changed = removeTrack(action->track) || changed;
            break;
        case ActionWorker::Reconnect:
            // The engine cannot restart ICE: a reconnect replaces the
            // connection and sets the call up again (on the peer's thread).
            if (!m_webrtc) {
                qWarning() << "PeerConnection is NULL";
                break;
            }
            QMetaObject::invokeMethod(this, [this]() { restartConnection(); }, Qt::QueuedConnection);
            break;
        case ActionWorker::Close:
            // Closed on the peer's thread; the batch does not wait for it, so
            // that the owner can stop this worker at any time.
            QMetaObject::invokeMethod(this, [this]() { close(); }, Qt::QueuedConnection);
            return;
        }
    }
    if (changed) {
        qDebug() << "Creating offer.";
        createOffer();
    } else {
        qDebug() << "Did not create offer.";
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (m_signalingState == Stable && !m_isSendingOffer)
            m_negotiationNeededEnabled = true;
    }
}

void Peer::createOffer()
{
    if (!m_webrtc)
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_isSendingOffer = true;
    }
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            auto *self = static_cast<Peer *>(user);
            const QString error = errorOf(promise);
            GstWebRTCSessionDescription *offer = nullptr;
            if (error.isEmpty())
                gst_structure_get(gst_promise_get_reply(promise), "offer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &offer,
                                  nullptr);
            gst_promise_unref(promise);
            if (offer)
                self->m_createSdpObserver.onSuccess(offer);
            else
                self->m_createSdpObserver.onFailure(error.isEmpty() ? QStringLiteral("no offer") : error);
        },
        this, nullptr);
    g_signal_emit_by_name(m_webrtc, "create-offer", nullptr, promise);
}

void Peer::createAnswer()
{
    if (!m_webrtc)
        return;
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            auto *self = static_cast<Peer *>(user);
            const QString error = errorOf(promise);
            GstWebRTCSessionDescription *answer = nullptr;
            if (error.isEmpty())
                gst_structure_get(gst_promise_get_reply(promise), "answer", GST_TYPE_WEBRTC_SESSION_DESCRIPTION,
                                  &answer, nullptr);
            gst_promise_unref(promise);
            if (answer)
                self->m_createSdpObserver.onSuccess(answer);
            else
                self->m_createSdpObserver.onFailure(error.isEmpty() ? QStringLiteral("no answer") : error);
        },
        this, nullptr);
    g_signal_emit_by_name(m_webrtc, "create-answer", nullptr, promise);
}

void Peer::onCreateSDPSuccess(QString type, QString sdp)
{
    qDebug() << "Type: " << type;
    const QString edited = SdpEdits::setMaxBitrate(WebRTCCore::instance()->preferH264() ? SdpEdits::preferH264(sdp) : sdp,
                                                   m_remoteVideoBitrate, WebRTCCore::instance()->maxDesktopSize(),
                                                   WebRTCCore::instance()->maxScreenCaptureFps());
    applyLocal(type, edited);
}

void Peer::applyLocal(const QString &type, const QString &text)
{
    QString sdp = text;
    if (type == QLatin1String("answer")) {
        // On a re-answer the engine writes a=setup:active whatever its DTLS
        // role: keep the role of the first exchange.
        static const QRegularExpression setup(QStringLiteral("a=setup:(\\w+)"));
        const QRegularExpressionMatch match = setup.match(sdp);
        if (m_dtlsSetup.isEmpty() && match.hasMatch())
            m_dtlsSetup = match.captured(1);
        else if (!m_dtlsSetup.isEmpty())
            sdp.replace(setup, QStringLiteral("a=setup:") + m_dtlsSetup);
    }
    GstSDPMessage *message = nullptr;
    if (gst_sdp_message_new_from_text(sdp.toUtf8().constData(), &message) != GST_SDP_OK || !message) {
        qWarning() << "Error creating SDP in line" << 0 << ":" << "unparsable description";
        if (message)
            gst_sdp_message_free(message);
        return;
    }
    if (gst_sdp_message_medias_len(message) == 0) {
        // The engine asks for negotiation before anything is there to offer.
        gst_sdp_message_free(message);
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_isSendingOffer = false;
        // The engine does not ask again until an offer has been applied.
        m_emptyOfferSkipped = true;
        // Something asked for negotiation meanwhile (the data channel): offer now.
        if (m_renegotiationPending && m_signalingState == Stable) {
            m_renegotiationPending = false;
            qDebug() << "Creating offer.";
            createOffer();
        }
        return;
    }
    GstWebRTCSDPType sdpType;
    if (type == QLatin1String("offer")) {
        if (m_signalingState != Stable && m_signalingState != HaveLocalOffer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Local Offer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        sdpType = GST_WEBRTC_SDP_TYPE_OFFER;
    } else if (type == QLatin1String("answer")) {
        if (m_signalingState != HaveLocalPrAnswer && m_signalingState != HaveRemoteOffer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Local Answer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        sdpType = GST_WEBRTC_SDP_TYPE_ANSWER;
    } else {
        qWarning() << "Discarding Local SDP as it's not an Offer or an Answer.";
        gst_sdp_message_free(message);
        return;
    }
    GstWebRTCSessionDescription *description = gst_webrtc_session_description_new(sdpType, message);
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            const QString error = errorOf(promise);
            gst_promise_unref(promise);
            static_cast<SetLocalDescriptionObserver *>(user)->onSetLocalDescriptionComplete(error);
        },
        m_setLocalDescriptionObserver, nullptr);
    g_signal_emit_by_name(m_webrtc, "set-local-description", description, promise);
    gst_webrtc_session_description_free(description);
}

QString Peer::rewriteTrackIds(const QString &sdp) const
{
    // The engine names tracks after its transceivers and announces them only
    // in ssrc lines: use our track ids, and add the a=msid line receivers
    // match remote tracks by.
    QMap<QString, QString> uuidByTransceiver;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (auto it = m_sendBins.cbegin(); it != m_sendBins.cend(); ++it) {
            if (!it->transceiverName.isEmpty())
                uuidByTransceiver.insert(it->transceiverName, it.key());
        }
    }
    static const QRegularExpression ssrcMsid(QStringLiteral("^a=ssrc:\\d+ msid:(\\S+) (\\S+)$"));
    QStringList result;
    int midLine = -1;
    bool sawMsid = false;
    QString msid;
    auto finishSection = [&]() {
        if (midLine >= 0 && !sawMsid && !msid.isEmpty())
            result.insert(midLine + 1, QStringLiteral("a=msid:") + msid);
        midLine = -1;
        sawMsid = false;
        msid.clear();
    };
    for (QString line : sdp.split(QStringLiteral("\r\n"))) {
        for (auto it = uuidByTransceiver.cbegin(); it != uuidByTransceiver.cend(); ++it)
            line.replace(it.key(), it.value());
        if (line.startsWith(QLatin1String("m=")))
            finishSection();
        else if (line.startsWith(QLatin1String("a=mid:")))
            midLine = result.size();
        else if (line.startsWith(QLatin1String("a=msid:")))
            sawMsid = true;
        else if (msid.isEmpty()) {
            const QRegularExpressionMatch match = ssrcMsid.match(line);
            if (match.hasMatch())
                msid = match.captured(1) + QLatin1Char(' ') + match.captured(2);
        }
        result << line;
    }
    finishSection();
    return result.join(QStringLiteral("\r\n"));
}

void Peer::onSetLocalDescriptionSuccess()
{
    if (!m_webrtc)
        return;
    GstWebRTCSessionDescription *description = nullptr;
    g_object_get(m_webrtc, "local-description", &description, nullptr);
    if (!description)
        return;
    gchar *text = gst_sdp_message_as_text(description->sdp);
    const QString type = QString::fromUtf8(gst_webrtc_sdp_type_to_string(description->type));
    const QString sdp = rewriteTrackIds(QString::fromUtf8(text));
    g_free(text);
    gst_webrtc_session_description_free(description);
    Q_EMIT sdpCreated(type, sdp);
}

void Peer::onCreateSDPFailure(QString error)
{
    qWarning() << "Error creating SDP:" << error;
    if (m_webrtc) {
        qDebug() << "Closing the peer";
        close();
    }
}

void Peer::onSetLocalDescriptionFailure(QString error)
{
    qWarning() << "Error setting Local description:" << error;
    if (m_webrtc) {
        qDebug() << "Closing the peer";
        close();
    }
}

void Peer::onSetRemoteDescriptionSuccess()
{
}

void Peer::onSetRemoteDescriptionFailure(QString error)
{
    qWarning() << "Error setting Remote description:" << error;
    if (m_webrtc) {
        qDebug() << "Closing the peer";
        close();
    }
}

void Peer::setRemoteDescription(const QString &type, const QString &sdp)
{
    qDebug() << "Type: " << type;
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    GstSDPMessage *message = nullptr;
    gst_sdp_message_new_from_text(sdp.toUtf8().constData(), &message);
    if (!message || gst_sdp_message_medias_len(message) == 0) {
        qWarning() << "Error creating SDP in line" << 0 << ":" << "unparsable description";
        if (message)
            gst_sdp_message_free(message);
        return;
    }
    GstWebRTCSDPType sdpType;
    if (type == QLatin1String("offer")) {
        if (m_signalingState != Stable && m_signalingState != HaveRemoteOffer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Remote Offer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        const int bitrate = SdpEdits::remoteVideoBitrate(sdp);
        if (bitrate >= 0)
            m_remoteVideoBitrate = bitrate;
        sdpType = GST_WEBRTC_SDP_TYPE_OFFER;
    } else if (type == QLatin1String("answer")) {
        if (m_signalingState != HaveLocalOffer && m_signalingState != HaveRemotePrAnswer) {
            qWarning() << "Call state is" << m_signalingState << "Discarding Remote Answer SDP.";
            gst_sdp_message_free(message);
            return;
        }
        sdpType = GST_WEBRTC_SDP_TYPE_ANSWER;
    } else {
        qWarning() << "Discarding Remote SDP as it's not an Offer or an Answer.";
        gst_sdp_message_free(message);
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (const SdpSection &section : sections(sdp)) {
            if (!section.mid.isEmpty() && !section.streamId.isEmpty())
                m_remoteTrackIdByMid.insert(section.mid, section.streamId);
        }
    }
    detectRemovedRemoteTracks(sdp);
    if (sdpType == GST_WEBRTC_SDP_TYPE_ANSWER)
        applyNegotiatedBitrates(sdp);
    GstWebRTCSessionDescription *description = gst_webrtc_session_description_new(sdpType, message);
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            const QString error = errorOf(promise);
            gst_promise_unref(promise);
            static_cast<SetRemoteDescriptionObserver *>(user)->onSetRemoteDescriptionComplete(error);
        },
        m_setRemoteDescriptionObserver, nullptr);
    g_signal_emit_by_name(m_webrtc, "set-remote-description", description, promise);
    gst_webrtc_session_description_free(description);
}

void Peer::applyNegotiatedBitrates(const QString &remoteSdp)
{
    // The engine ignores b=AS for its own sending: the encoders get the value.
    const int video = SdpEdits::remoteVideoBitrate(remoteSdp);
    if (video <= 0)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const SendBin &send : qAsConst(m_sendBins)) {
        if (send.encoder && send.codec != QLatin1String("opus"))
            VideoEncoderFactory::setBitrate(send.encoder, send.codec, video);
    }
}

void Peer::addIceCandidate(const QString &sdpMid, int sdpMLineIndex, const QString &candidate)
{
    Q_UNUSED(sdpMid);
    if (!m_webrtc)
        return;
    if (candidate.trimmed().isEmpty() && sdpMLineIndex < 0)
        return; // end of candidates
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_signalingState != Stable) {
        qDebug() << "Storing ice we don't have a remote SDP";
        m_pendingCandidates << qMakePair(sdpMid, qMakePair(sdpMLineIndex, candidate));
        return;
    }
    g_signal_emit_by_name(m_webrtc, "add-ice-candidate", guint(qMax(0, sdpMLineIndex)),
                          candidate.toUtf8().constData());
}

void Peer::onSignalingChange(int engineState)
{
    const int state = translateSignalingState(engineState);
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_signalingState = state;
        if (state == Stable) {
            handleStable();
        } else if (state == HaveRemoteOffer) {
            qDebug() << "Creating answer.";
            createAnswer();
        } else if (state == SignalingClosed) {
            m_negotiationNeededEnabled = false;
            m_renegotiationPending = false;
            m_isSendingOffer = false;
            qDebug() << "Will clear pending track tasks. Current size: " << m_pendingTrackTasks.size();
            m_pendingTrackTasks.clear();
            qDebug() << "Pending track tasks size: " << m_pendingTrackTasks.size();
        }
    }
    Q_EMIT signalingChanged();
}

void Peer::handleStable()
{
    m_emptyOfferSkipped = false;
    m_remoteVideoBitrate = 0;
    m_tracksChanged = false;
    m_isSendingOffer = false;
    if (m_renegotiationPending) {
        qDebug() << "Creating offer.";
        m_renegotiationPending = false;
        createOffer();
        return;
    }
    if (!m_pendingTrackTasks.isEmpty()) {
        const PendingTrackTask task = m_pendingTrackTasks.takeFirst();
        qDebug() << "Processing pending task for track:" << task.track.id() << "operation:" << task.operation;
        if (task.operation != 0) {
            m_negotiationNeededEnabled = false;
            if (removeTrack(task.track)) {
                qDebug() << "Creating offer.";
                createOffer();
            } else {
                qDebug() << "Did not create offer.";
            }
        } else if (addTrack(task.track, task.streamId)) {
            qDebug() << "Creating offer for pending track:" << task.track.id();
            createOffer();
        } else {
            qWarning() << "Failed to add pending track:" << task.track.id();
        }
        return;
    }
    for (const auto &candidate : qAsConst(m_pendingCandidates)) {
        g_signal_emit_by_name(m_webrtc, "add-ice-candidate", guint(qMax(0, candidate.second.first)),
                              candidate.second.second.toUtf8().constData());
    }
    m_pendingCandidates.clear();
    m_negotiationNeededEnabled = true;
}

void Peer::onIceCandidate(unsigned mlineIndex, const QString &candidate)
{
    // The engine names the section by its index only: its mid is the one the
    // applied local description gives that section (the bundled transport's
    // candidates belong to the first section, which may be the data channel's).
    QString mid;
    GstWebRTCSessionDescription *description = nullptr;
    if (m_webrtc)
        g_object_get(m_webrtc, "current-local-description", &description, nullptr);
    if (!description && m_webrtc)
        g_object_get(m_webrtc, "pending-local-description", &description, nullptr);
    if (description) {
        if (mlineIndex < gst_sdp_message_medias_len(description->sdp)) {
            const GstSDPMedia *media = gst_sdp_message_get_media(description->sdp, mlineIndex);
            mid = QString::fromUtf8(gst_sdp_media_get_attribute_val(media, "mid"));
        }
        gst_webrtc_session_description_free(description);
    }
    if (mid.isEmpty())
        mid = QString::number(mlineIndex);
    Q_EMIT iceAdded(mid, int(mlineIndex), candidate);
}

void Peer::onIceGatheringChange(int state)
{
    qDebug() << "ICE gathering state" << state;
    if (state == GST_WEBRTC_ICE_GATHERING_STATE_COMPLETE)
        Q_EMIT iceAdded(QString(), -1, QString());
}

void Peer::onIceConnectionChange(int state)
{
    qDebug() << "ICE connection state" << state;
    setState(state == GST_WEBRTC_ICE_CONNECTION_STATE_NEW ? New : m_state);
}

void Peer::onConnectionChange(int state)
{
    qDebug() << "Peer connection state" << state;
    static const State map[] = {Connecting, Connecting, Connected, Disconnected, Failed, Closed};
    if (state < 0 || state > 5)
        return;
    if (map[state] == Connected)
        startInboundWatch();
    else
        stopInboundWatch();
    setState(map[state]);
}

// ---- loss of a silent remote

void Peer::startInboundWatch()
{
    if (!m_webrtc)
        return;
    watchInbound(m_webrtc, m_inbound);
    m_inboundHeard = 0;
    m_longestGapMs = 0;
    m_silent = false;
    m_inboundTimer.start();
}

void Peer::stopInboundWatch()
{
    m_inboundTimer.stop();
    m_silent = false;
}

bool Peer::carriesMedia() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Media that is still being negotiated need not flow yet.
    if (m_signalingState != Stable || m_isSendingOffer)
        return false;
    if (!m_sendBins.isEmpty())
        return true;
    for (const RemoteMedia &media : m_remoteMedia) {
        if (media.pad)
            return true;
    }
    return false;
}

void Peer::checkInbound()
{
    if (!m_webrtc || !m_inbound)
        return;
    // Transports made by a later negotiation are watched too.
    watchInbound(m_webrtc, m_inbound);
    const qint64 now = g_get_monotonic_time() / 1000;
    const quint64 packets = m_inbound->packets.load(std::memory_order_relaxed);
    const bool heard = packets != m_inboundSeen;
    m_inboundSeen = packets;
    if (m_silent) {
        if (heard) {
            qInfo() << config().number() << "The remote is heard again";
            m_silent = false;
            m_lastHeardMs = now;
            setState(Connected);
        }
        return;
    }
    if (!carriesMedia()) {
        // The rhythm is learnt afresh once media flows.
        m_inboundHeard = 0;
        m_longestGapMs = 0;
        return;
    }
    if (heard) {
        if (m_inboundHeard > 0)
            m_longestGapMs = qMax(m_longestGapMs, now - m_lastHeardMs);
        m_lastHeardMs = now;
        ++m_inboundHeard;
        return;
    }
    if (m_inboundHeard < 2)
        return;
    const qint64 silence = now - m_lastHeardMs;
    if (silence >= qMax(qint64(WebRTCCore::inboundSilenceLimitMs()), 3 * m_longestGapMs)) {
        qWarning() << config().number() << "Nothing received from the remote for" << silence
                   << "ms: the connection is lost";
        m_silent = true;
        setState(Disconnected);
    }
}

// ---- tracks

bool Peer::addTrack(const TrackConfig &track, const QString &streamId)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    qDebug() << "addTrack called - id:" << track.id() << "type:" << int(track.type()) << "forwarding:"
             << track.isForwarding() << "signalingState:" << m_signalingState << "isSendingOffer:"
             << m_isSendingOffer << "stream_id:" << streamId;
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    if (m_signalingState != Stable || m_isSendingOffer) {
        qDebug() << "Track" << track.id() << "deferred to pending queue due to signaling state:" << m_signalingState
                 << "isSendingOffer:" << m_isSendingOffer;
        qDebug() << "Adding track to pending tasks. Current queue size:" << m_pendingTrackTasks.size();
        m_pendingTrackTasks << PendingTrackTask{track, streamId, 0};
        qDebug() << "New pending tasks queue size:" << m_pendingTrackTasks.size();
        return false;
    }
    TrackConfig entry = m_peerConfig.findTrack(PeerConfig::Local, track);
    if (entry.isNull()) {
        entry = track;
        entry.setMediaStreamId(QUuid::createUuid().toString());
    } else {
        entry.setType(track.type());
        entry.setScreenId(track.screenId());
        entry.setWindowId(track.windowId());
        entry.setForwardedCall(track.forwardedCall());
        entry.setForwardedTrack(track.forwardedTrack());
    }
    entry.setUuid(QUuid::createUuid().toString());
    entry.setAdded(false);
    m_peerConfig.addTrack(PeerConfig::Local, entry);

    std::shared_ptr<LocalTrack> media = WebRTCCore::instance()->createTrack(entry, m_capturerListener);
    GstElement *source = media ? media->takeSource() : nullptr;
    if (!source) {
        qWarning() << "Error creating MediaStreamTrackInterface.";
        return false;
    }

    // The send bin: source, encoder, payloader, on a new request pad.
    SendBin send;
    send.mediaStreamId = entry.mediaStreamId();
    send.source = source;
    GstElement *bin = gst_bin_new(nullptr);
    GstElement *payloader = nullptr;
    GstElement *filter = gst_element_factory_make("capsfilter", nullptr);
    GstElement *queue = gst_element_factory_make("queue", nullptr);
    g_object_set(queue, "max-size-buffers", 2, "leaky", 2, nullptr);
    send.head = queue;
    GstCaps *caps = nullptr;
    // The stream's ssrc is chosen here and fixed in the send caps, so that an
    // offer made before the first packet already announces it (with its msid):
    // nothing waits for media before offering.
    const guint ssrc = g_random_int_range(1, G_MAXINT32);
    if (media->isVideo()) {
        WebRTCCore *core = WebRTCCore::instance();
        const int kbps = SdpEdits::videoBandwidth(core->maxDesktopSize(), core->maxScreenCaptureFps());
        send.codec = QString::fromLatin1(VideoCodec);
        send.encoder = core->codecFactory()->videoEncoderFactory()->create(send.codec, kbps, core->maxScreenCaptureFps());
        GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
        GstElement *format = gst_element_factory_make("capsfilter", nullptr);
        GstCaps *i420 = gst_caps_from_string("video/x-raw,format=I420");
        g_object_set(format, "caps", i420, nullptr);
        gst_caps_unref(i420);
        payloader = gst_element_factory_make("rtph264pay", nullptr);
        g_object_set(payloader, "config-interval", -1, nullptr);
        gst_util_set_object_arg(G_OBJECT(payloader), "aggregate-mode", "zero-latency");
        caps = gst_caps_from_string(QStringLiteral("application/x-rtp,media=video,encoding-name=H264,payload=%1,"
                                                   "clock-rate=90000,packetization-mode=(string)1,"
                                                   "profile-level-id=(string)42e01f,ssrc=(uint)%2")
                                        .arg(VideoPayloadType)
                                        .arg(ssrc)
                                        .toUtf8()
                                        .constData());
        gst_bin_add_many(GST_BIN(bin), source, queue, convert, format, send.encoder, payloader, filter, nullptr);
        gst_element_link_many(source, queue, convert, format, send.encoder, payloader, filter, nullptr);
        send.counters = std::make_shared<SendCounters>();
        countFramesInto(send.encoder, send.counters->frames);
    } else {
        send.codec = QStringLiteral("opus");
        send.encoder = gst_element_factory_make("opusenc", nullptr);
        g_object_set(send.encoder, "bitrate", 128000, nullptr);
        payloader = gst_element_factory_make("rtpopuspay", nullptr);
        // Stereo at 48 kHz whatever the recording gives (generated silence is
        // mono): the stream's caps, and so the offer's Opus line
        // (opus/48000/2) and format parameters, are known before any sound.
        GstElement *convert = gst_element_factory_make("audioconvert", nullptr);
        GstElement *resample = gst_element_factory_make("audioresample", nullptr);
        GstElement *format = gst_element_factory_make("capsfilter", nullptr);
        GstCaps *stereo = gst_caps_from_string("audio/x-raw,rate=48000,channels=2");
        g_object_set(format, "caps", stereo, nullptr);
        gst_caps_unref(stereo);
        caps = gst_caps_from_string(QStringLiteral("application/x-rtp,media=audio,encoding-name=OPUS,payload=%1,"
                                                   "clock-rate=48000,encoding-params=(string)2,ssrc=(uint)%2,"
                                                   "sprop-stereo=(string)1,sprop-maxcapturerate=(string)48000")
                                        .arg(AudioPayloadType)
                                        .arg(ssrc)
                                        .toUtf8()
                                        .constData());
        gst_bin_add_many(GST_BIN(bin), source, queue, convert, resample, format, send.encoder, payloader, filter,
                         nullptr);
        gst_element_link_many(source, queue, convert, resample, format, send.encoder, payloader, filter, nullptr);
    }
    // The bin holds the source from now on: the reference taken over from the local track is
    // dropped, so that the source (and the capturer it feeds from) goes with the bin.
    gst_object_unref(source);
    g_object_set(payloader, "ssrc", ssrc, nullptr);
    g_object_set(filter, "caps", caps, nullptr);
    GstPad *filterSrc = gst_element_get_static_pad(filter, "src");
    gst_element_add_pad(bin, gst_ghost_pad_new("src", filterSrc));
    gst_object_unref(filterSrc);

    GstPadTemplate *padTemplate = gst_element_class_get_pad_template(GST_ELEMENT_GET_CLASS(m_webrtc), "sink_%u");
    send.pad = gst_element_request_pad(m_webrtc, padTemplate, nullptr, caps);
    gst_caps_unref(caps);
    if (!send.pad) {
        qWarning() << "Unknown error.";
        gst_object_unref(gst_object_ref_sink(bin));
        return false;
    }
    g_object_set(send.pad, "msid", entry.mediaStreamId().toUtf8().constData(), nullptr);
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    g_object_get(send.pad, "transceiver", &transceiver, nullptr);
    if (transceiver) {
        g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV, nullptr);
        if (media->isVideo())
            g_object_set(transceiver, "do-nack", TRUE, nullptr);
        send.transceiverName = QString::fromUtf8(GST_OBJECT_NAME(transceiver));
        gst_object_unref(transceiver);
    }
    gst_bin_add(GST_BIN(m_pipeline), bin);
    GstPad *binSrc = gst_element_get_static_pad(bin, "src");
    gst_pad_link(binSrc, send.pad);
    gst_object_unref(binSrc);
    gst_element_sync_state_with_parent(bin);
    send.bin = bin;
    m_sendBins.insert(entry.uuid(), send);

    entry.setAdded(true);
    m_peerConfig.addTrack(PeerConfig::Local, entry);
    registerStatsCallback(PeerConfig::Local, entry);
    m_tracksChanged = true;
    qDebug() << "About to emit localTrackAdded for track:" << entry.id() << "uuid:" << entry.uuid()
             << "forwarding:" << entry.isForwarding();
    Q_EMIT localTrackAdded(entry.id(), entry.uuid(), entry.mediaStreamId());
    qDebug() << "Track" << entry.id() << "with uuid" << entry.uuid() << "successfully added to PeerConnection with stream_id"
             << streamId;
    return true;
}

bool Peer::removeTrack(const TrackConfig &track)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    qDebug() << "Peer::removeTrack called for:" << track.toString();
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    if (m_signalingState != Stable || m_isSendingOffer) {
        qDebug() << "PeerConnection is on renegotiation, adding task to pending tasks";
        qDebug() << "Adding one pending task. List size: " << m_pendingTrackTasks.size();
        m_pendingTrackTasks << PendingTrackTask{track, QString(), 1};
        qDebug() << "Current list size (pending tasks): " << m_pendingTrackTasks.size();
        return false;
    }
    TrackConfig entry = m_peerConfig.findTrack(PeerConfig::Local, track);
    if (entry.isNull()) {
        qWarning() << "No exist a TrackConfig for the track" << track.id() << "forwarding:" << track.isForwarding()
                   << "forwardedCall:" << track.forwardedCall() << "forwardedTrack:" << track.forwardedTrack();
        return false;
    }
    qDebug() << "Found TrackConfig for removal:" << entry.toString() << "uuid:" << entry.uuid() << "active:"
             << entry.added();
    if (!entry.added()) {
        qWarning() << "Track" << entry.id() << "not active. Exiting";
        return false;
    }
    auto it = m_sendBins.find(entry.uuid());
    if (it == m_sendBins.end() || !it->bin) {
        qWarning() << "No exist a RtpTransceiverInterface with id" << entry.uuid() << "in the PeerConnection";
        return false;
    }
    unregisterStatsCallback(PeerConfig::Local, entry);
    m_peerConfig.removeTrack(PeerConfig::Local, entry);

    // The m-line goes inactive; the request pad stays for the life of the
    // connection (a released pad mid-call breaks the engine).
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    g_object_get(it->pad, "transceiver", &transceiver, nullptr);
    if (transceiver) {
        g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE, nullptr);
        gst_object_unref(transceiver);
    }
    qDebug() << "Stopping RtpTransceiverInterface with id" << entry.uuid();
    GstPad *binSrc = gst_element_get_static_pad(it->bin, "src");
    gst_pad_unlink(binSrc, it->pad);
    gst_object_unref(binSrc);
    gst_element_set_locked_state(it->bin, TRUE);
    gst_element_set_state(it->bin, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(m_pipeline), it->bin);
    it->bin = nullptr;
    it->encoder = nullptr;
    it->source = nullptr;
    it->head = nullptr;
    m_tracksChanged = true;
    Q_EMIT localTrackRemoved(entry.id(), entry.uuid());
    return true;
}

void Peer::setRemoteTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    qDebug() << "Track id: " << id << ", uuid: " << uuid << ", mediaStreamId: " << mediaStreamId;
    TrackConfig entry = m_peerConfig.findTrackById(PeerConfig::Remote, id);
    if (entry.isNull()) {
        qDebug() << "No existing TrackConfig for remote track" << id << "- creating new config";
        TrackConfig::Type type = TrackConfig::Screen;
        if (id == QLatin1String("screen"))
            type = TrackConfig::Screen;
        else if (id == QLatin1String("camera"))
            type = TrackConfig::Camera;
        else if (id == QLatin1String("screenPreview"))
            type = TrackConfig::ScreenPreview;
        else if (id == QLatin1String("audio"))
            type = TrackConfig::Audio;
        else
            qWarning() << "Unknown track type for remote track ID:" << id << "- defaulting to SCREEN type";
        entry = TrackConfig(type, id);
    } else {
        qDebug() << "Found existing TrackConfig for remote track" << id;
    }
    entry.setUuid(uuid);
    entry.setMediaStreamId(mediaStreamId);
    m_peerConfig.addTrack(PeerConfig::Remote, entry);
    registerStatsCallback(PeerConfig::Remote, entry);
    // Media that arrived before its announcement is announced now.
    for (RemoteMedia &media : m_remoteMedia) {
        if (!media.announced && media.streamId == mediaStreamId)
            announceRemote(media);
    }
}

void Peer::onPadAdded(GstPad *pad)
{
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    g_object_get(pad, "transceiver", &transceiver, nullptr);
    gchar *midText = nullptr;
    if (transceiver) {
        g_object_get(transceiver, "mid", &midText, nullptr);
        gst_object_unref(transceiver);
    }
    const QString mid = QString::fromUtf8(midText);
    g_free(midText);
    GstCaps *caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    const GstStructure *structure = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    const QString kind = structure ? QString::fromUtf8(gst_structure_get_string(structure, "media")) : QString();
    const QString encoding = structure ? QString::fromUtf8(gst_structure_get_string(structure, "encoding-name")) : QString();
    if (caps)
        gst_caps_unref(caps);

    // The receive bin: depayloader, decoder, and a sink.
    GstElement *bin = nullptr;
    std::shared_ptr<RemoteVideoFeed> feed;
    if (kind == QLatin1String("video")) {
        const QString codec = encoding == QLatin1String("H264") ? QStringLiteral("H264") : encoding;
        const QByteArray depay = codec == QLatin1String("H264") ? "rtph264depay"
            : codec == QLatin1String("VP8")                    ? "rtpvp8depay"
                                                               : "rtpvp9depay";
        bin = gst_bin_new(nullptr);
        GstElement *depayloader = gst_element_factory_make(depay.constData(), nullptr);
        if (depayloader && g_object_class_find_property(G_OBJECT_GET_CLASS(depayloader), "request-keyframe"))
            g_object_set(depayloader, "request-keyframe", TRUE, nullptr);
        GstElement *decoder = WebRTCCore::instance()->codecFactory()->videoDecoderFactory()->create(VideoFormat{codec, {}});
        GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
        GstElement *sink = gst_element_factory_make("appsink", "frames");
        GstCaps *i420 = gst_caps_from_string("video/x-raw,format=I420");
        g_object_set(sink, "sync", FALSE, "max-buffers", 1, "drop", TRUE, "caps", i420, nullptr);
        gst_caps_unref(i420);
        feed = std::make_shared<RemoteVideoFeed>();
        attachFeed(sink, feed);
        if (!depayloader || !decoder) {
            gst_object_unref(gst_object_ref_sink(bin));
            bin = nullptr;
            feed.reset();
        } else {
            gst_bin_add_many(GST_BIN(bin), depayloader, decoder, convert, sink, nullptr);
            gst_element_link_many(depayloader, decoder, convert, sink, nullptr);
            GstPad *target = gst_element_get_static_pad(depayloader, "sink");
            gst_element_add_pad(bin, gst_ghost_pad_new("sink", target));
            gst_object_unref(target);
        }
    } else {
        // Received sound plays on the audio device module's playout device.
        std::shared_ptr<AudioDeviceModule> module = WebRTCCore::instance()->audioDeviceModule();
        GstElement *playout = module ? module->CreatePlayoutSink() : nullptr;
        bin = gst_parse_bin_from_description("rtpopusdepay name=depay ! opusdec ! audioconvert ! "
                                             "audioresample name=resample",
                                             FALSE, nullptr);
        if (!playout)
            playout = gst_parse_bin_from_description("autoaudiosink sync=false", TRUE, nullptr);
        if (bin && playout) {
            gst_bin_add(GST_BIN(bin), playout);
            GstElement *resample = gst_bin_get_by_name(GST_BIN(bin), "resample");
            gst_element_link(resample, playout);
            gst_object_unref(resample);
            GstElement *depay = gst_bin_get_by_name(GST_BIN(bin), "depay");
            GstPad *target = gst_element_get_static_pad(depay, "sink");
            gst_element_add_pad(bin, gst_ghost_pad_new("sink", target));
            gst_object_unref(target);
            gst_object_unref(depay);
        } else if (playout) {
            gst_object_unref(gst_object_ref_sink(playout));
        }
    }
    if (!bin) {
        GstElement *sink = gst_element_factory_make("fakesink", nullptr);
        bin = sink;
    }
    gst_bin_add(GST_BIN(m_pipeline), bin);
    gst_element_sync_state_with_parent(bin);
    GstPad *sinkPad = gst_element_get_static_pad(bin, "sink");
    gst_pad_link(pad, sinkPad);
    gst_object_unref(sinkPad);

    auto *self = this;
    const QString padKind = kind;
    gst_object_ref(pad);
    onPeerThread(self, [self, mid, padKind, pad, feed]() {
        std::lock_guard<std::recursive_mutex> lock(self->m_mutex);
        RemoteMedia media;
        media.mid = mid;
        media.kind = padKind;
        media.pad = pad;
        media.feed = feed;
        media.streamId = self->m_remoteTrackIdByMid.value(mid);
        self->m_remoteMedia.insert(mid, media);
        if (self->m_peerConfig.findTrackByMediaStreamId(PeerConfig::Remote, media.streamId).isNull()) {
            qWarning() << "No exist a TrackConfig for the WebRTC Track" << mid;
            return; // announced when its "track-uuid" arrives
        }
        self->announceRemote(self->m_remoteMedia[mid]);
    });
}

void Peer::announceRemote(RemoteMedia &media)
{
    TrackConfig entry = m_peerConfig.findTrackByMediaStreamId(PeerConfig::Remote, media.streamId);
    if (entry.isNull())
        return;
    media.announced = true;
    m_peerConfig.removeTrack(PeerConfig::Remote, entry);
    entry.setAdded(true);
    m_peerConfig.addTrack(PeerConfig::Remote, entry);
    qDebug() << "Track" << entry.id() << "added to the PeerConnection";
    Q_EMIT remoteTrackAdded(entry.id(), media.kind);
}

void Peer::detectRemovedRemoteTracks(const QString &sdp)
{
    // The engine has no removal event: a remote m-line that stops sending
    // removes its track.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const SdpSection &section : sections(sdp)) {
        auto it = m_remoteMedia.find(section.mid);
        if (it == m_remoteMedia.end() || !it->announced)
            continue;
        const bool sending = section.port != 0
            && (section.direction.isEmpty() || section.direction == QLatin1String("sendrecv")
                || section.direction == QLatin1String("sendonly"));
        if (sending)
            continue;
        const TrackConfig entry = m_peerConfig.findTrackByMediaStreamId(PeerConfig::Remote, it->streamId);
        const QString kind = it->kind;
        if (it->pad)
            gst_object_unref(it->pad);
        m_remoteMedia.erase(it);
        if (entry.isNull())
            continue;
        qDebug() << "VideoTrack" << entry.id() << "removed from the PeerConnection";
        unregisterStatsCallback(PeerConfig::Remote, entry);
        m_peerConfig.removeTrack(PeerConfig::Remote, entry);
        Q_EMIT remoteTrackRemoved(entry.id(), kind);
    }
}

// ---- statistics

void Peer::registerStatsCallback(int course, const TrackConfig &entry)
{
    QMap<QString, StatsCollectorCallback *> &map = course == PeerConfig::Local ? m_localStatsCallbacks
                                                                               : m_remoteStatsCallbacks;
    if (course != PeerConfig::Local && course != PeerConfig::Remote)
        return;
    if (map.contains(entry.uuid()))
        return;
    auto *callback = new StatsCollectorCallback(course, entry.id());
    callback->moveToThread(thread());
    if (course == PeerConfig::Local)
        connect(callback, &StatsCollectorCallback::localReportCompleted, this, &Peer::localReportCompleted);
    else
        connect(callback, &StatsCollectorCallback::remoteReportCompleted, this, &Peer::remoteReportCompleted);
    map.insert(entry.uuid(), callback);
}

void Peer::unregisterStatsCallback(int course, const TrackConfig &entry)
{
    QMap<QString, StatsCollectorCallback *> &map = course == PeerConfig::Local ? m_localStatsCallbacks
                                                                               : m_remoteStatsCallbacks;
    if (StatsCollectorCallback *callback = map.take(entry.uuid())) {
        disconnect(callback, nullptr, this, nullptr);
        callback->deleteLater();
    }
}

namespace {

// One statistics request of one track: the engine's report for the track's
// pad, completed with the frame counts the engine does not keep.
struct StatsRequest
{
    QPointer<StatsCollectorCallback> callback;
    std::shared_ptr<FrameCounter> frames;
    bool inbound = false;
};

void completeReport(QJsonArray &report, const StatsRequest &request)
{
    if (!request.frames)
        return;
    const FrameCounter::Snapshot frames = request.frames->snapshot();
    const QString rtpType = request.inbound ? QStringLiteral("inbound-rtp") : QStringLiteral("outbound-rtp");
    for (int i = 0; i < report.size(); ++i) {
        QJsonObject object = report.at(i).toObject();
        if (object.value(QStringLiteral("type")).toString() != rtpType)
            continue;
        if (request.inbound) {
            object.insert(QStringLiteral("framesReceived"), double(frames.frames));
            object.insert(QStringLiteral("framesDecoded"), double(frames.frames));
        } else {
            object.insert(QStringLiteral("framesSent"), double(frames.frames));
            object.insert(QStringLiteral("framesEncoded"), double(frames.frames));
        }
        object.insert(QStringLiteral("framesPerSecond"), frames.fps);
        object.insert(QStringLiteral("frameWidth"), frames.width);
        object.insert(QStringLiteral("frameHeight"), frames.height);
        report[i] = object;
    }
    if (frames.width > 0)
        report.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("track")},
                                  {QStringLiteral("id"), QStringLiteral("track")},
                                  {QStringLiteral("frameWidth"), frames.width},
                                  {QStringLiteral("frameHeight"), frames.height}});
}

void requestStats(GstElement *webrtc, GstPad *pad, StatsCollectorCallback *callback,
                  const std::shared_ptr<FrameCounter> &frames, bool inbound)
{
    auto *request = new StatsRequest{callback, frames, inbound};
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            const StatsRequest &request = *static_cast<StatsRequest *>(user);
            const GstStructure *reply = gst_promise_get_reply(promise);
            QJsonArray report = reply ? StatsCollectorCallback::statsToJson(reply) : QJsonArray();
            completeReport(report, request);
            const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Compact);
            QPointer<StatsCollectorCallback> target = request.callback;
            if (target)
                QMetaObject::invokeMethod(
                    target.data(), [target, json]() { if (target) target->onStatsDelivered(json); },
                    Qt::QueuedConnection);
            gst_promise_unref(promise);
        },
        request, [](gpointer user) { delete static_cast<StatsRequest *>(user); });
    g_signal_emit_by_name(webrtc, "get-stats", pad, promise);
}

} // namespace

void Peer::requestLocalStats()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // Every sender that has a callback, each with its own report.
    for (auto it = m_sendBins.cbegin(); it != m_sendBins.cend(); ++it) {
        StatsCollectorCallback *callback = m_localStatsCallbacks.value(it.key());
        if (!callback || !it->bin || !it->pad)
            continue;
        requestStats(m_webrtc, it->pad, callback, it->counters ? it->counters->frames : nullptr, false);
    }
}

void Peer::requestRemoteStats()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // Every received track whose announcement has a callback.
    for (const TrackConfig &entry : m_peerConfig.tracks(PeerConfig::Remote)) {
        StatsCollectorCallback *callback = m_remoteStatsCallbacks.value(entry.uuid());
        RemoteMedia *media = callback ? remoteMediaOf(entry) : nullptr;
        if (!media || !media->pad)
            continue;
        requestStats(m_webrtc, media->pad, callback, media->feed ? media->feed->frames : nullptr, true);
    }
}

Peer::RemoteMedia *Peer::remoteMediaOf(const TrackConfig &entry)
{
    for (RemoteMedia &media : m_remoteMedia) {
        if (media.announced && !entry.mediaStreamId().isEmpty() && media.streamId == entry.mediaStreamId())
            return &media;
    }
    return nullptr;
}

// ---- remote video sinks

void Peer::addRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    qDebug() << "addSink requested for track" << track.id() << "type" << int(track.type()) << "sink" << sink;
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (!sink) {
        qWarning() << "Sink is NULL";
        return;
    }
    std::shared_ptr<RemoteVideoFeed> feed;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const TrackConfig entry = m_peerConfig.findTrackById(PeerConfig::Remote, track.id());
        if (entry.isNull()) {
            qWarning() << "TrackConfig not found for remote track" << track.id()
                       << "- this may indicate the track hasn't been properly registered yet";
            return;
        }
        qDebug() << "Resolved TrackConfig for" << track.id() << "semanticIdentity" << entry.toString()
                 << "isForwarding" << entry.isForwarding() << "forwardedCall" << entry.forwardedCall()
                 << "forwardedTrack" << entry.forwardedTrack();
        RemoteMedia *media = remoteMediaOf(entry);
        if (!media) {
            qWarning() << "No exist a RtpReceiverInterface with id" << entry.uuid() << "in the PeerConnection";
            qWarning() << "No exist a MediaStreamTrackInterface with id" << entry.mediaStreamId()
                       << "in the RtpReceiverInterfaces";
            return;
        }
        qDebug() << "Media track resolved for" << track.id() << "uuid" << entry.uuid() << "mediaStreamId"
                 << entry.mediaStreamId() << "trackPtr" << media->pad;
        feed = media->feed;
    }
    if (!feed) {
        qWarning() << "VideoTrack is NULL (dynamic_cast failed)";
        qWarning() << "videoTrackAddSink() error";
        return;
    }
    {
        std::lock_guard<std::mutex> lock(feed->mutex);
        if (!feed->sinks.contains(sink))
            feed->sinks << sink;
    }
    qDebug() << "videoTrackAddSink completed" << feed.get() << "sink" << sink;
}

void Peer::removeRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    qDebug() << "removeSink requested for track" << track.id() << "type" << int(track.type()) << "sink" << sink;
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (!sink) {
        qWarning() << "Sink is NULL";
        return;
    }
    std::shared_ptr<RemoteVideoFeed> feed;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const TrackConfig entry = m_peerConfig.findTrackById(PeerConfig::Remote, track.id());
        if (entry.isNull()) {
            qWarning() << "No exist a TrackConfig for the track" << track.id();
            return;
        }
        RemoteMedia *media = remoteMediaOf(entry);
        if (!media) {
            qWarning() << "No exist a RtpReceiverInterface with id" << entry.uuid() << "in the PeerConnection";
            qWarning() << "No exist a MediaStreamTrackInterface with id" << entry.mediaStreamId()
                       << "in the RtpReceiverInterfaces";
            return;
        }
        feed = media->feed;
    }
    if (!feed) {
        qWarning() << "VideoTrack is NULL (dynamic_cast failed)";
        qWarning() << "videoTrackRemoveSink() error";
        return;
    }
    // Under the feed's lock: once this returns the sink gets no further frame.
    std::lock_guard<std::mutex> lock(feed->mutex);
    feed->sinks.removeAll(sink);
    qDebug() << "videoTrackRemoveSink completed" << feed.get() << "sink" << sink;
}

// ---- camera swap

void Peer::detachCameraTrack()
{
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const TrackConfig &entry : m_peerConfig.tracks(PeerConfig::Local)) {
        if (entry.type() != TrackConfig::Camera) {
            qWarning() << "TrackConfig" << entry.id() << "is not a Camera TrackConfig";
            continue;
        }
        auto it = m_sendBins.find(entry.uuid());
        if (it == m_sendBins.end() || !it->bin) {
            qWarning() << "RtpSenderInterface is NULL";
            continue;
        }
        if (!it->source)
            continue;
        // The encoder keeps running without pictures; the m-line stays.
        gst_element_set_locked_state(it->source, TRUE);
        gst_element_set_state(it->source, GST_STATE_NULL);
        gst_element_unlink(it->source, it->head);
        gst_bin_remove(GST_BIN(it->bin), it->source);
        it->source = nullptr;
    }
}

void Peer::reattachCameraTrack()
{
    if (!m_webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const TrackConfig &entry : m_peerConfig.tracks(PeerConfig::Local)) {
        if (entry.type() != TrackConfig::Camera) {
            qWarning() << "TrackConfig" << entry.id() << "is not a Camera TrackConfig";
            continue;
        }
        auto it = m_sendBins.find(entry.uuid());
        if (it == m_sendBins.end() || !it->bin) {
            qWarning() << "RtpSenderInterface is NULL";
            continue;
        }
        if (it->source)
            continue;
        std::shared_ptr<LocalTrack> media = WebRTCCore::instance()->createTrack(entry, m_capturerListener);
        GstElement *source = media ? media->takeSource() : nullptr;
        if (!source) {
            qWarning() << "Error creating MediaStreamTrackInterface.";
            continue;
        }
        gst_bin_add(GST_BIN(it->bin), source);
        gst_object_unref(source); // the bin's reference is the one that counts
        gst_element_link(source, it->head);
        gst_element_sync_state_with_parent(source);
        it->source = source;
    }
}

bool Peer::isSignalingStable() const
{
    return m_webrtc && m_signalingState == Stable;
}

bool Peer::hasPresentationTracks(const PeerConfig::TrackCourse &course) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (course == PeerConfig::Local)
        return !m_tracksChanged && m_peerConfig.hasLocalPresentationTracks();
    if (course == PeerConfig::Remote)
        return m_peerConfig.hasRemotePresentationTracks();
    return !m_peerConfig.tracks(course).isEmpty();
}

} // namespace obrtc
