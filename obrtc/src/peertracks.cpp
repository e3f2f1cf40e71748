/*
 * Keeps a peer's track list, send bins, received media and statistics collectors in step as tracks
 * come and go. A local track is entered in the list, handed to m_send and then signalled; removal
 * takes it out of all of them again. A remote track is announced only when its list entry and its
 * media, joined by the media stream id, are both there, whichever came first. The uuid ties an
 * entry to its collector and, for a local track, to its send bin. Before a connection is replaced,
 * takeSentTracks and takeReceivedTracks hand out what was active on it.
 */
#include <obrtc/peertracks.h>

#include <obrtc/mediacounters.h>

#include <QDebug>
#include <QUuid>

namespace obrtc {

// The rate control's callback captures this and changes m_send, so m_send has to be built first
// and destroyed last. The member order in the class gives that: m_send is declared before
// m_rateControl. The config is held by reference and must outlive this object.
PeerTracks::PeerTracks(PeerConfig &config, VideoCapturerListenerImpl *listener, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_listener(listener)
    , m_rateControl([this](int kbps, double scale) {
        m_send.setVideoBitrate(kbps);
        m_send.setVideoScale(scale);
    })
{
    m_send.setPacer(m_rateControl.pacer());
    // The collectors' reports pass straight through: signal is connected to signal, and users
    // connect only to PeerTracks.
    connect(&m_statistics, &PeerStatistics::localReportCompleted, this, &PeerTracks::localReportCompleted);
    connect(&m_statistics, &PeerStatistics::remoteReportCompleted, this, &PeerTracks::remoteReportCompleted);
}

// Both parts work on the same webrtc element, so they are switched together; takeSentTracks sets
// both to null in the same way.
void PeerTracks::setConnection(GstElement *pipeline, GstElement *webrtc)
{
    m_send.setConnection(pipeline, webrtc);
    m_rateControl.setConnection(webrtc);
}

// ---- local tracks

bool PeerTracks::addLocal(const TrackConfig &track, const QString &streamId)
{
    // A track that is already listed keeps its media stream id when it is added again; only a new
    // entry gets a fresh one. The streamId argument is used for logging alone.
    TrackConfig entry = m_config.findTrack(PeerConfig::Local, track);
    if (entry.isNull()) {
        entry = track;
        entry.setMediaStreamId(QUuid::createUuid().toString());
    } else {
        // The entry found may come from an earlier add, so what the track shows or forwards is
        // taken from the request.
        entry.setType(track.type());
        entry.setScreenId(track.screenId());
        entry.setWindowId(track.windowId());
        entry.setForwardedCall(track.forwardedCall());
        entry.setForwardedTrack(track.forwardedTrack());
    }
    // Every add gets its own uuid, also for a known track. Send bins and collectors are looked up
    // by it, so those of an earlier add cannot be mistaken for this one's.
    entry.setUuid(QUuid::createUuid().toString());
    // The entry is listed as not added until m_send has accepted it. When that fails it stays in
    // the list in this state: removeLocal refuses it, and no collector or signal exists for it.
    entry.setAdded(false);
    m_config.addTrack(PeerConfig::Local, entry);
    if (!m_send.add(entry, m_listener))
        return false;

    // Only now is the track really sent, so the entry goes into the list again with the flag set,
    // and the collector follows.
    entry.setAdded(true);
    m_config.addTrack(PeerConfig::Local, entry);
    m_statistics.add(PeerConfig::Local, entry);
    qDebug() << "About to emit localTrackAdded for track:" << entry.id() << "uuid:" << entry.uuid()
             << "forwarding:" << entry.isForwarding();
    Q_EMIT localTrackAdded(entry.id(), entry.uuid(), entry.mediaStreamId());
    qDebug() << "Track" << entry.id() << "with uuid" << entry.uuid() << "successfully added to PeerConnection with stream_id"
             << streamId;
    return true;
}

// All checks come before the first change, so a false result leaves the list, the collectors and
// the send bins as they were.
bool PeerTracks::removeLocal(const TrackConfig &track)
{
    TrackConfig entry = m_config.findTrack(PeerConfig::Local, track);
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
    if (!m_send.sends(entry.uuid())) {
        qWarning() << "No exist a RtpTransceiverInterface with id" << entry.uuid() << "in the PeerConnection";
        return false;
    }
    // entry is a local copy, which is why its uuid can still address the send bin and fill the
    // signal after the list has dropped it.
    m_statistics.remove(PeerConfig::Local, entry);
    m_config.removeTrack(PeerConfig::Local, entry);
    m_send.remove(entry.uuid());
    Q_EMIT localTrackRemoved(entry.id(), entry.uuid());
    return true;
}

// Local entries stay in the list here, still with their old uuid; only their collectors and send
// bins go. When the caller passes the result to addLocal, an entry found there keeps its stream id
// and gets a new uuid.
QList<TrackConfig> PeerTracks::takeSentTracks()
{
    QList<TrackConfig> sent;
    for (const TrackConfig &entry : m_config.tracks(PeerConfig::Local)) {
        if (entry.added())
            sent << entry;
        // Done for entries that were not added too, so no local entry in the list keeps a
        // collector of the old connection.
        m_statistics.remove(PeerConfig::Local, entry);
    }
    m_send.setConnection(nullptr, nullptr);
    m_rateControl.setConnection(nullptr);
    return sent;
}

// ---- remote tracks

QList<QPair<QString, QString>> PeerTracks::takeReceivedTracks()
{
    // Emits no remoteTrackRemoved: the caller gets the id and kind of each lost track instead and
    // has to tell others itself.
    QList<QPair<QString, QString>> lost;
    for (const ReceiveTracks::Media &media : m_receive.takeAll()) {
        const TrackConfig entry = m_config.findTrackByMediaStreamId(PeerConfig::Remote, media.streamId);
        // Media that were never announced are dropped silently, as nobody was told of them. An
        // entry whose media never came stays in the list.
        if (media.announced && !entry.isNull()) {
            lost << qMakePair(entry.id(), media.kind);
            m_statistics.remove(PeerConfig::Remote, entry);
            m_config.removeTrack(PeerConfig::Remote, entry);
        }
    }
    return lost;
}

// One half of the meeting of announcement and media; addRemoteMedia is the other. This half makes
// or updates the entry, then announces media that were already waiting under the same stream id.
void PeerTracks::setRemoteTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId)
{
    qDebug() << "Track id: " << id << ", uuid: " << uuid << ", mediaStreamId: " << mediaStreamId;
    TrackConfig entry = m_config.findTrackById(PeerConfig::Remote, id);
    if (entry.isNull()) {
        qDebug() << "No existing TrackConfig for remote track" << id << "- creating new config";
        // The type follows from the id alone: "camera" gives Camera, while an unknown id such as
        // "foo" is kept as Screen with a warning.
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
    // Set before the entry reaches the list and the statistics, since the collector is found by
    // uuid and the media by stream id.
    entry.setUuid(uuid);
    entry.setMediaStreamId(mediaStreamId);
    m_config.addTrack(PeerConfig::Remote, entry);
    m_statistics.add(PeerConfig::Remote, entry);
    // Media that arrived before its announcement is announced now.
    for (ReceiveTracks::Media *media : m_receive.unannounced(mediaStreamId))
        announceRemote(*media);
}

void PeerTracks::addRemoteMedia(const ReceiveTracks::Media &received)
{
    // Work goes on with the stored record, not with the one passed in: announceRemote sets its
    // announced flag, which later calls have to see.
    ReceiveTracks::Media &media = m_receive.insert(received);
    if (media.announced)
        return; // a new stream of a track announced already
    if (m_config.findTrackByMediaStreamId(PeerConfig::Remote, media.streamId).isNull()) {
        qWarning() << "No exist a TrackConfig for the WebRTC Track" << media.mid;
        return; // announced when its "track-uuid" arrives
    }
    announceRemote(media);
}

// Both halves end here, as does a section taken up again. Without a list entry for the stream id
// nothing changes, and the media stay unannounced for a later call.
void PeerTracks::announceRemote(ReceiveTracks::Media &media)
{
    TrackConfig entry = m_config.findTrackByMediaStreamId(PeerConfig::Remote, media.streamId);
    if (entry.isNull())
        return;
    // Marks the media first, so that a further stream of this track does not signal it a second
    // time.
    media.announced = true;
    // The old entry is taken out before the changed one goes in, so the list holds the track with
    // its added flag set by the time the signal is emitted.
    m_config.removeTrack(PeerConfig::Remote, entry);
    entry.setAdded(true);
    m_config.addTrack(PeerConfig::Remote, entry);
    qDebug() << "Track" << entry.id() << "added to the PeerConnection";
    Q_EMIT remoteTrackAdded(entry.id(), media.kind);
}

// Three steps in order: tracks the description stopped leave the list and are signalled, the
// description's stream ids are noted, and then entries still without media are matched against
// unannounced media.
void PeerTracks::applyRemoteDescription(const QString &sdp)
{
    for (const ReceiveTracks::Media &media : m_receive.takeStopped(sdp)) {
        const TrackConfig entry = m_config.findTrackByMediaStreamId(PeerConfig::Remote, media.streamId);
        // Media without an entry have nothing to remove and no id to signal.
        if (entry.isNull())
            continue;
        qDebug() << "VideoTrack" << entry.id() << "removed from the PeerConnection";
        m_statistics.remove(PeerConfig::Remote, entry);
        m_config.removeTrack(PeerConfig::Remote, entry);
        Q_EMIT remoteTrackRemoved(entry.id(), media.kind);
    }
    m_receive.noteRemoteDescription(sdp);
    // A section taken up again for an announced track: its media come the way they came before.
    for (const TrackConfig &entry : m_config.tracks(PeerConfig::Remote)) {
        // An added entry has been announced already, and without a stream id there is nothing to
        // match media by.
        if (entry.added() || entry.mediaStreamId().isEmpty())
            continue;
        for (ReceiveTracks::Media *media : m_receive.unannounced(entry.mediaStreamId()))
            announceRemote(*media);
    }
}

// ---- statistics

void PeerTracks::requestLocalStats(GstElement *webrtc)
{
    if (!webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // Every sender that has a collector, each with its own report.
    for (const QString &uuid : m_send.uuids())
        m_statistics.request(PeerConfig::Local, webrtc, uuid, m_send.pad(uuid), m_send.frames(uuid));
}

void PeerTracks::requestRemoteStats(GstElement *webrtc)
{
    if (!webrtc) {
        qWarning() << "PeerConnection is NULL";
        return;
    }
    // Every received track whose announcement has a collector.
    for (const TrackConfig &entry : m_config.tracks(PeerConfig::Remote)) {
        // A remote entry gets its collector in setRemoteTrackUuid; without one there would be
        // nobody to take the report.
        if (!m_statistics.has(PeerConfig::Remote, entry.uuid()))
            continue;
        ReceiveTracks::Media *media = m_receive.announced(entry.mediaStreamId());
        // An entry whose media have not been announced, or have no pad, is left out of this round;
        // the others are still asked for.
        if (!media || !media->pad)
            continue;
        // Media without a video feed have no frame counter, so null is passed for it.
        m_statistics.request(PeerConfig::Remote, webrtc, entry.uuid(), media->pad,
                             media->feed ? media->feed->frames : nullptr);
    }
}

// ---- remote video sinks

void PeerTracks::addRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    qDebug() << "addSink requested for track" << track.id() << "type" << int(track.type()) << "sink" << sink;
    if (!sink) {
        qWarning() << "Sink is NULL";
        return;
    }
    // The track must be listed and announced already. A request that comes too early is dropped,
    // not kept for later, so the sink has to be added once remoteTrackAdded has been emitted.
    const TrackConfig entry = m_config.findTrackById(PeerConfig::Remote, track.id());
    if (entry.isNull()) {
        qWarning() << "TrackConfig not found for remote track" << track.id()
                   << "- this may indicate the track hasn't been properly registered yet";
        return;
    }
    qDebug() << "Resolved TrackConfig for" << track.id() << "semanticIdentity" << entry.toString()
             << "isForwarding" << entry.isForwarding() << "forwardedCall" << entry.forwardedCall()
             << "forwardedTrack" << entry.forwardedTrack();
    ReceiveTracks::Media *media = m_receive.announced(entry.mediaStreamId());
    if (!media) {
        qWarning() << "No exist a RtpReceiverInterface with id" << entry.uuid() << "in the PeerConnection";
        qWarning() << "No exist a MediaStreamTrackInterface with id" << entry.mediaStreamId()
                   << "in the RtpReceiverInterfaces";
        return;
    }
    qDebug() << "Media track resolved for" << track.id() << "uuid" << entry.uuid() << "mediaStreamId"
             << entry.mediaStreamId() << "trackPtr" << media->pad;
    const std::shared_ptr<RemoteVideoFeed> feed = media->feed;
    // Only media with a video feed can take a sink; other media end here.
    if (!feed) {
        qWarning() << "VideoTrack is NULL (dynamic_cast failed)";
        qWarning() << "videoTrackAddSink() error";
        return;
    }
    // On every pad the track came on: an earlier one delivers again when the remote goes back
    // to its stream.
    for (const std::shared_ptr<RemoteVideoFeed> &each : media->feeds()) {
        std::lock_guard<std::mutex> lock(each->mutex);
        // Adding the same sink twice leaves one entry, so it is not listed twice on a feed.
        if (!each->sinks.contains(sink))
            each->sinks << sink;
    }
    qDebug() << "videoTrackAddSink completed" << feed.get() << "sink" << sink;
}

void PeerTracks::removeRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink)
{
    qDebug() << "removeSink requested for track" << track.id() << "type" << int(track.type()) << "sink" << sink;
    if (!sink) {
        qWarning() << "Sink is NULL";
        return;
    }
    const TrackConfig entry = m_config.findTrackById(PeerConfig::Remote, track.id());
    if (entry.isNull()) {
        qWarning() << "No exist a TrackConfig for the track" << track.id();
        return;
    }
    // The lookup goes through the list and the announced media, so a track that has already left
    // is not found here; removeRemoteVideoSinkEverywhere works without either.
    ReceiveTracks::Media *media = m_receive.announced(entry.mediaStreamId());
    if (!media) {
        qWarning() << "No exist a RtpReceiverInterface with id" << entry.uuid() << "in the PeerConnection";
        qWarning() << "No exist a MediaStreamTrackInterface with id" << entry.mediaStreamId()
                   << "in the RtpReceiverInterfaces";
        return;
    }
    const std::shared_ptr<RemoteVideoFeed> feed = media->feed;
    if (!feed) {
        qWarning() << "VideoTrack is NULL (dynamic_cast failed)";
        qWarning() << "videoTrackRemoveSink() error";
        return;
    }
    // Off every pad the track came on, each under its feed's lock: once this returns the sink
    // gets no further frame.
    for (const std::shared_ptr<RemoteVideoFeed> &each : media->feeds()) {
        std::lock_guard<std::mutex> lock(each->mutex);
        each->sinks.removeAll(sink);
    }
    qDebug() << "videoTrackRemoveSink completed" << feed.get() << "sink" << sink;
}

// Needs no track, which makes it the call for a sink that is about to be destroyed: its track may
// have left the list while a feed still holds the sink.
void PeerTracks::removeRemoteVideoSinkEverywhere(VideoSinkInterface<VideoFrame> *sink)
{
    if (sink)
        m_receive.removeVideoSink(sink);
}

// ---- camera swap

void PeerTracks::detachCamera()
{
    for (const TrackConfig &entry : m_config.tracks(PeerConfig::Local)) {
        if (entry.type() != TrackConfig::Camera) {
            qWarning() << "TrackConfig" << entry.id() << "is not a Camera TrackConfig";
            continue;
        }
        // Only the source is detached. The entry, its uuid and its collector stay, so
        // reattachCamera finds the same track again and no added or removed signal is needed for
        // the swap.
        m_send.detachSource(entry.uuid());
    }
}

void PeerTracks::reattachCamera()
{
    for (const TrackConfig &entry : m_config.tracks(PeerConfig::Local)) {
        if (entry.type() != TrackConfig::Camera) {
            qWarning() << "TrackConfig" << entry.id() << "is not a Camera TrackConfig";
            continue;
        }
        // Looks the track up by the entry kept since detachCamera, and hands over the same
        // listener that addLocal used.
        m_send.reattachSource(entry, m_listener);
    }
}

} // namespace obrtc
