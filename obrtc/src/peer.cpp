/*
 * Holds one peer connection together: it builds the connection, gives its elements to the tracks
 * and the inbound watch, and turns the engine's reports into a single state for the owner. Offers,
 * descriptions, candidates and track changes are handed to m_negotiation, media and statistics to
 * m_tracks, and their signals are passed on from here. The configuration must be filled before
 * buildConnection(), which runs in the constructor and again on a reconnect. close() and fail()
 * share haltConnection() and differ in what they keep.
 */
#include <obrtc/peer.h>

#include <obrtc/capturer/videocapturerlistenerimpl.h>
#include <obrtc/gstincludes.h>

#include <QDebug>

namespace obrtc {

// Translates the engine's numbers into this class's own values, so that users of the state don't
// depend on the engine's enum. A number not listed is reported as Stable.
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
    , m_capturerListener(new VideoCapturerListenerImpl(this))
    , m_tracks(m_peerConfig, m_capturerListener)
    , m_inboundWatch([this]() { return carriesMedia(); }, [this]() { return m_peerConfig.number(); })
    , m_negotiation(m_connection, m_tracks, m_peerConfig)
{
    m_configuration.servers = iceServers;
    m_configuration.iceCandidatePoolSize = 2;
    buildConnection();
    // closeRequested and failed act on this object, while the other negotiation signals connected
    // before the reconnect are only passed on to the owner.
    connect(&m_negotiation, &PeerNegotiation::sdpCreated, this, &Peer::sdpCreated);
    connect(&m_negotiation, &PeerNegotiation::iceAdded, this, &Peer::iceAdded);
    connect(&m_negotiation, &PeerNegotiation::signalingChanged, this, &Peer::signalingChanged);
    connect(&m_negotiation, &PeerNegotiation::closeRequested, this, &Peer::close);
    connect(&m_negotiation, &PeerNegotiation::failed, this, &Peer::fail);
    // A reconnect replaces the connection after the batch that asked for it.
    connect(&m_negotiation, &PeerNegotiation::reconnectRequested, this, &Peer::restartConnection,
            Qt::QueuedConnection);
    connect(m_capturerListener, &VideoCapturerListenerImpl::capturerError, this, &Peer::trackError);
    connect(m_capturerListener, &VideoCapturerListenerImpl::resolutionChanged, this, &Peer::resolutionChanged);
    connect(&m_tracks, &PeerTracks::localTrackAdded, this, &Peer::localTrackAdded);
    connect(&m_tracks, &PeerTracks::localTrackRemoved, this, &Peer::localTrackRemoved);
    connect(&m_tracks, &PeerTracks::remoteTrackAdded, this, &Peer::remoteTrackAdded);
    connect(&m_tracks, &PeerTracks::remoteTrackRemoved, this, &Peer::remoteTrackRemoved);
    connect(&m_tracks, &PeerTracks::localReportCompleted, this, &Peer::localReportCompleted);
    connect(&m_tracks, &PeerTracks::remoteReportCompleted, this, &Peer::remoteReportCompleted);
}

// A new connection brings a new pipeline and element, so the tracks and the watch must be given
// them each time; otherwise they would go on using those of the released connection. webrtc() can
// be null afterwards, which restartConnection() checks.
void Peer::buildConnection()
{
    m_connection.create(m_configuration, m_peerConfig.number(), this);
    m_tracks.setConnection(m_connection.pipeline(), m_connection.webrtc());
    m_inboundWatch.setConnection(m_connection.webrtc());
}

Peer::~Peer()
{
    // The shared capturers outlive this peer: they stop telling its listener.
    WebRTCCore::instance()->releaseCaptureListener(m_capturerListener);
    // Halting comes before the release, the same order as in restartConnection(). The peer's own
    // reference to the data channel is given up here too.
    m_connection.halt();
    m_connection.release();
    if (m_dataChannel)
        gst_object_unref(m_dataChannel);
}

Peer::State Peer::state() const
{
    return m_state;
}

void Peer::setState(const State &newState)
{
    qDebug() << "Old state: " << m_state << ", new state: " << newState;
    // Repeated states end here, so stateChanged() stands for a real change. The new value is
    // stored before the signal, because slots read it back through state().
    if (newState == m_state)
        return;
    m_state = newState;
    Q_EMIT stateChanged();
}

PeerConfig Peer::config() const
{
    return m_peerConfig;
}

// The caller gets a reference of its own and must unref it. Null means there is no channel, which
// is also what a slot sees while restartConnection() is replacing it.
GstWebRTCDataChannel *Peer::dataChannel() const
{
    return m_dataChannel ? GST_WEBRTC_DATA_CHANNEL(gst_object_ref(m_dataChannel)) : nullptr;
}

void Peer::createDataChannel()
{
    GstElement *webrtc = m_connection.webrtc();
    if (!webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    if (m_dataChannel) {
        qWarning() << "DataChannel already created";
        return;
    }
    GstWebRTCDataChannel *channel = nullptr;
    // The value returned by this action signal belongs to the caller, which is why it is stored
    // below without another ref. onDataChannel() only borrows its argument and so takes a
    // reference.
    g_signal_emit_by_name(webrtc, "create-data-channel", "dataChannel", nullptr, &channel);
    // Failing to create the channel ends the whole peer, not just this step.
    if (!channel) {
        qWarning() << "Error creating data channel";
        close();
        return;
    }
    m_dataChannel = channel;
    m_negotiation.dataChannelCreated();
    Q_EMIT dataChannelAdded();
}

void Peer::onDataChannel(GstWebRTCDataChannel *channel)
{
    // This test has to come before the unref below: with the same pointer, dropping the stored
    // reference first could free the channel before it is taken again.
    if (channel == m_dataChannel) {
        qWarning() << "The received DataChannel is the same as we have. Do nothing";
        return;
    }
    if (m_dataChannel)
        gst_object_unref(m_dataChannel);
    m_dataChannel = GST_WEBRTC_DATA_CHANNEL(gst_object_ref(channel));
    Q_EMIT dataChannelAdded();
}

// Failed still counts as open; only Closed or a missing connection gives false. This lets close()
// finish a peer that fail() has stopped, and makes a second close() do nothing.
bool Peer::isOpen() const
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return false;
    }
    if (m_state == Closed) {
        qDebug() << "PeerConnection was closed previously. Current state:" << m_state;
        return false;
    }
    return true;
}

// Negotiation and the inbound watch are stopped first, so that neither acts on a connection being
// taken down. The closed signalling state is then reported by hand, through the same entry the
// engine's reports use.
void Peer::haltConnection()
{
    m_negotiation.stop();
    m_inboundWatch.stop();
    m_connection.halt();
    onSignalingChange(GST_WEBRTC_SIGNALING_STATE_CLOSED);
}

void Peer::close()
{
    if (!isOpen())
        return;
    m_tracks.clearStatistics();
    m_peerConfig.clear();
    haltConnection();
    // Takes the route of an engine report, where this value maps to Closed and stateChanged()
    // follows. The configuration has been cleared by then.
    onConnectionChange(GST_WEBRTC_PEER_CONNECTION_STATE_CLOSED);
}

void Peer::fail()
{
    // A repeated failure is ignored. Unlike close(), this method leaves the configuration and the
    // statistics alone.
    if (!isOpen() || m_state == Failed)
        return;
    qWarning() << "The connection can no longer be negotiated: the call has failed";
    haltConnection();
    setState(Failed);
}

void Peer::restartConnection()
{
    // The call arrives queued, so the peer may have been closed between the request and this
    // point.
    if (!m_connection.webrtc() || m_state == Closed)
        return;
    qDebug() << "Replacing the peer connection to reconnect";
    m_inboundWatch.stop();
    // The sent tracks are taken before the teardown because carryTracks() hands them to the new
    // connection below. The received ones end with the old connection and are reported as removed
    // one by one.
    const QList<TrackConfig> presented = m_tracks.takeSentTracks();
    const QList<QPair<QString, QString>> lostRemote = m_tracks.takeReceivedTracks();
    // The data channel manager lets go of the old channel before it closes.
    GstWebRTCDataChannel *oldChannel = m_dataChannel;
    // With the member already null, a slot that answers the signal by calling dataChannel() gets
    // null. The local pointer keeps the peer's reference until the old connection has been halted.
    m_dataChannel = nullptr;
    Q_EMIT dataChannelAdded();
    for (const auto &lost : qAsConst(lostRemote))
        Q_EMIT remoteTrackRemoved(lost.first, lost.second);

    m_negotiation.restart();
    m_connection.halt();
    if (oldChannel)
        gst_object_unref(oldChannel);
    m_connection.release();

    buildConnection();
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // The tracks are handed over before the owner is asked to set the call up again, so that the
    // new setup can include them.
    m_negotiation.carryTracks(presented);
    Q_EMIT callSetUpNeeded();
}

// ---- negotiation (PeerNegotiation)

void Peer::processActions(const QList<ActionWorker::Action *> &actions)
{
    m_negotiation.processActions(actions);
}

void Peer::createOffer()
{
    m_negotiation.createOffer();
}

void Peer::setRemoteDescription(const QString &type, const QString &sdp)
{
    m_negotiation.setRemoteDescription(type, sdp);
}

void Peer::addIceCandidate(const QString &sdpMid, int sdpMLineIndex, const QString &candidate)
{
    m_negotiation.addIceCandidate(sdpMid, sdpMLineIndex, candidate);
}

void Peer::onNegotiationNeeded()
{
    m_negotiation.onNegotiationNeeded();
}

void Peer::onSignalingChange(int engineState)
{
    m_negotiation.onSignalingChange(engineState);
}

void Peer::onIceCandidate(unsigned mlineIndex, const QString &candidate)
{
    m_negotiation.onIceCandidate(mlineIndex, candidate);
}

void Peer::onIceGatheringChange(int state)
{
    m_negotiation.onIceGatheringChange(state);
}

int Peer::signalingState() const
{
    return m_negotiation.signalingState();
}

// ---- connection state

void Peer::onIceConnectionChange(int state)
{
    qDebug() << "ICE connection state" << state;
    // Only NEW has an effect. For the other values setState() gets the current state back and
    // returns without a signal; the state proper comes from onConnectionChange().
    setState(state == GST_WEBRTC_ICE_CONNECTION_STATE_NEW ? New : m_state);
}

void Peer::onConnectionChange(int state)
{
    qDebug() << "Peer connection state" << state;
    // Indexed by the engine's connection state, so the order must follow its enum: 0 (new) and 1
    // (connecting) both give Connecting, 3 gives Disconnected. The test below keeps an unknown
    // number from reading past the table.
    static const State map[] = {Connecting, Connecting, Connected, Disconnected, Failed, Closed};
    if (state < 0 || state > 5)
        return;
    // The watch and the video are seen to before setState(), so slots of stateChanged() run after
    // that work. A state other than Connected stops the watch.
    if (map[state] == Connected) {
        m_inboundWatch.start();
        m_tracks.prepareVideo();
    } else {
        m_inboundWatch.stop();
    }
    setState(map[state]);
}

// Answers m_inboundWatch through the function given to it in the constructor: false until the
// negotiation has settled, and from then on whatever the tracks say.
bool Peer::carriesMedia() const
{
    // Media that is still being negotiated need not flow yet.
    if (!m_negotiation.settled())
        return false;
    return m_tracks.carriesMedia();
}

// ---- tracks

bool Peer::addTrack(const TrackConfig &track, const QString &streamId)
{
    return m_negotiation.addTrack(track, streamId);
}

bool Peer::removeTrack(const TrackConfig &track)
{
    return m_negotiation.removeTrack(track);
}

void Peer::setRemoteTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    m_tracks.setRemoteTrackUuid(id, uuid, mediaStreamId);
}

void Peer::onPadAdded(GstPad *pad)
{
    // On the streaming thread: the pad is linked at once, the rest waits for the peer's thread.
    ReceiveTracks::Media media = ReceiveTracks::link(m_connection.pipeline(), pad);
    // The media description is copied into the queued call. With this object as the context, the
    // call is dropped if the peer is destroyed before it runs.
    QMetaObject::invokeMethod(
        this, [this, media]() { m_tracks.addRemoteMedia(media); }, Qt::QueuedConnection);
}

// ---- statistics, renderers, camera swap

void Peer::requestLocalStats()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.requestLocalStats(m_connection.webrtc());
}

void Peer::requestRemoteStats()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.requestRemoteStats(m_connection.webrtc());
}

void Peer::addRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    if (!m_connection.webrtc()) {
        qDebug() << "addSink requested for track" << track.id() << "type" << int(track.type()) << "sink" << sink;
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.addRemoteVideoSink(track, sink);
}

void Peer::removeRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    if (!m_connection.webrtc()) {
        qDebug() << "removeSink requested for track" << track.id() << "type" << int(track.type()) << "sink" << sink;
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.removeRemoteVideoSink(track, sink);
}

void Peer::removeRemoteVideoSinkEverywhere(VideoSinkInterface<VideoFrame> *sink)
{
    // There is no connection check here, unlike in the two methods above, so a sink can still be
    // withdrawn when the connection is missing.
    m_tracks.removeRemoteVideoSinkEverywhere(sink);
}

void Peer::detachCameraTrack()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.detachCamera();
}

void Peer::reattachCameraTrack()
{
    if (!m_connection.webrtc()) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    m_tracks.reattachCamera();
}

bool Peer::isSignalingStable() const
{
    // Without a connection the answer is false, whatever signalling state the negotiation reports.
    return m_connection.webrtc() && m_negotiation.signalingState() == Stable;
}

bool Peer::hasPresentationTracks(const PeerConfig::TrackCourse &course) const
{
    // Local presentation tracks count only while no track change is pending. Remote ones are
    // judged by the configuration alone, and for another course it is enough that it has a track.
    if (course == PeerConfig::Local)
        return !m_negotiation.tracksChanged() && m_peerConfig.hasLocalPresentationTracks();
    if (course == PeerConfig::Remote)
        return m_peerConfig.hasRemotePresentationTracks();
    return !m_peerConfig.tracks(course).isEmpty();
}

} // namespace obrtc
