#pragma once

#include <obrtc/peerconfig.h>
#include <obrtc/peerstatistics.h>
#include <obrtc/receivetracks.h>
#include <obrtc/sendratecontrol.h>
#include <obrtc/sendtracks.h>
#include <obrtc/videoframe.h>

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

typedef struct _GstElement GstElement;

namespace obrtc {

class VideoCapturerListenerImpl;

// The tracks of one peer: the local ones it sends and the remote ones it receives, entered in
// the peer's track list (local entries get a new uuid and stream id, remote ones are announced
// once both their media and their "track-uuid" are there), with their statistics, renderers
// and the camera swap. When to change the tracks is the negotiation's business: these methods
// change them now. Used on the peer's thread.
class PeerTracks : public QObject
{
    Q_OBJECT
public:
    PeerTracks(PeerConfig &config, VideoCapturerListenerImpl *listener, QObject *parent = nullptr);

    // The connection the send bins go on; the bins of the last one are forgotten.
    void setConnection(GstElement *pipeline, GstElement *webrtc);

    bool addLocal(const TrackConfig &track, const QString &streamId);
    bool removeLocal(const TrackConfig &track);
    // The connection is replaced: the local tracks that were sent (to be added again) and the
    // remote tracks that were announced (id and kind), which leave the list.
    QList<TrackConfig> takeSentTracks();
    QList<QPair<QString, QString>> takeReceivedTracks();

    void setRemoteTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId);
    // Linked media the engine added (ReceiveTracks::link on the streaming thread).
    void addRemoteMedia(const ReceiveTracks::Media &media);
    // A remote description: its sections' stream ids, and the tracks it stopped sending.
    void applyRemoteDescription(const QString &sdp);

    void setTransportCcExtensionId(int id) { m_send.setTransportCcExtensionId(id); }
    // The negotiated video bitrate: the cap of congestion control, which sets the encoders.
    void setVideoBitrate(int kbps) { m_rateControl.setCap(kbps); }
    QMap<QString, QString> uuidByTransceiver() const { return m_send.uuidByTransceiver(); }
    // The front of a video send bin made ready before a track needs it (see SendTracks).
    void prepareVideo() { m_send.prepareVideo(); }
    bool carriesMedia() const { return !m_send.isEmpty() || m_receive.receives(); }

    void requestLocalStats(GstElement *webrtc);
    void requestRemoteStats(GstElement *webrtc);
    void clearStatistics() { m_statistics.clear(); }

    void addRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink);
    void removeRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink);
    // Off every received video feed, whatever track (one no longer announced too).
    void removeRemoteVideoSinkEverywhere(VideoSinkInterface<VideoFrame> *sink);

    void detachCamera();
    void reattachCamera();

Q_SIGNALS:
    void localTrackAdded(QString obrtcId, QString trackId, QString webrtcId);
    void localTrackRemoved(QString obrtcId, QString webrtcId);
    void remoteTrackAdded(QString id, QString trackType);
    void remoteTrackRemoved(QString id, QString trackType);
    void localReportCompleted(QString descriptor, QString report);
    void remoteReportCompleted(QString descriptor, QString report);

private:
    void announceRemote(ReceiveTracks::Media &media);

    PeerConfig &m_config;
    VideoCapturerListenerImpl *m_listener;
    SendTracks m_send;
    SendRateControl m_rateControl;
    ReceiveTracks m_receive;
    PeerStatistics m_statistics;
};

} // namespace obrtc
