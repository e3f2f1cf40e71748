#pragma once

#include <obrtc/iceservers.h>
#include <obrtc/signalinginterface.h>
#include <obrtc/trackconfig.h>
#include <obrtc/videoframe.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QSet>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <memory>

namespace obrtc {

class ActionWorker;
class DataChannelManager;
class Peer;

// One call between this client and one remote participant: its peer, its
// data channel and its batched track changes. Lives on the thread that made
// it; every signal is emitted there.
class Call : public QObject
{
    Q_OBJECT
public:
    enum State : int {
        Idle = 0,
        Created = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Disconnected = 5,
        Failed = 6,
        Closed = 7,
        First = Idle,
        Last = Closed,
    };
    Q_ENUM(State)

    enum class TrackAddResult : int {
        Success = 0,
        Deferred = 1,
        SourceUnavailable = 2,
        PeerConnectionNull = 3,
        ActionWorkerNull = 4,
    };
    Q_ENUM(TrackAddResult)

    enum DataChannelError : int {
        NoError = 0,
        SendDataError = 1,
        ReadFileError = 2,
        WriteFileError = 3,
        InvalidSizeError = 4,
        UnknownError = 5,
        // An incoming file got no data for the stall time-out; it was ended and removed.
        TimedOutError = 6,
        // An offered or incoming file was refused (the sender told): it would have left the
        // download folder's disk less than its free-space margin, or the free space ran short
        // while it was written...
        DiskSpaceError = 7,
        // ... or it would have taken the files received in this meeting beyond their limit.
        MeetingLimitError = 8,
    };
    Q_ENUM(DataChannelError)

    Call(const QUuid &callId, const QList<IceServer> &iceServers, QObject *parent = nullptr);
    ~Call() override;

    QUuid callId() const { return m_callId; }
    State state() const { return m_state; }

    void setSignalingInterface(QSharedPointer<SignalingInterface> signaling);
    void callUp();
    void acceptCall();
    void hangUp();
    void close();
    void reconnect();

    TrackAddResult addTrack(const TrackConfig &track);
    void addTracks(const QList<TrackConfig> &tracks);
    void removeTrack(const TrackConfig &track);
    void removeTracks(const QList<TrackConfig> &tracks);
    bool isTrackSourceAvailable(const TrackConfig &track);

    // Renderers of the remote video track named by the request's id (or by the id alone).
    void addRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink);
    void removeRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink);
    void addRemoteVideoSink(const QString &trackId, VideoSinkInterface<VideoFrame> *sink);
    void removeRemoteVideoSink(const QString &trackId, VideoSinkInterface<VideoFrame> *sink);
    // Takes the renderer off every video track the call receives, whatever track it was added to
    // (also one the remote has stopped sending since): once this returns it gets no further
    // frame, even from a call that goes on or is still closing, and its owner may free it.
    void removeRemoteVideoSinkEverywhere(VideoSinkInterface<VideoFrame> *sink);
    // Around a change of camera: camera senders send nothing, then the new camera.
    void detachCameraTrack();
    void reattachCameraTrack();
    bool canChangePresenter();

    void requestLocalStats();

    void sendData(const QByteArray &data);
    QUuid sendFile(const QUrl &fileUrl, const QUuid &fileId);
    void cancelSendFile(const QUuid &fileId);
    void acceptFile(const QUuid &callId, const QUuid &fileId);
    void setDownloadPath(const QString &path);
    void setDownloadName(const QString &name);
    // The meeting's tally of received bytes, which the limit of incoming files counts across the
    // meeting's calls.
    void setReceivedBytes(std::shared_ptr<std::atomic<quint64>> tally);

    // The peer (tests and the registry read it).
    Peer *peer() const { return m_peer; }

Q_SIGNALS:
    void stateChanged();
    void localTrackAdded(QString id);
    void localTrackRemoved(QString id);
    void remoteTrackAdded(QString id);
    void remoteTrackRemoved(QString id);
    void localReportCompleted(QString descriptor, QString report);
    void remoteReportCompleted(QString descriptor, QString report);
    void dataChannelMessage(QString data);
    void dataChannelRawData(QByteArray data);
    void dataChannelError(obrtc::Call::DataChannelError error);
    // The data channel is closing or closed.
    void dataChannelClosed();
    void sendFileCompleted(QUuid fileId);
    void sendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(QUuid fileId);
    void sendFileRejected(QUuid fileId);
    void receiveFileCompleted(QUuid fileId);
    void receiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes, QString fileName);
    void receiveFileCanceled(QUuid fileId);
    void fileReceived(QUuid fileId, QUrl fileUrl);
    void signalingChanged();
    void trackError();
    void resolutionChanged(QSize size);

public Q_SLOTS:
    void onPeerStateChanged();
    void onSdpCreated(QString type, QString sdp);
    void onIceAdded(QString sdp_mid, int sdp_mline_index, QString sdp);
    void onIceReceived(QUuid callId, int sdpMLineIndex, QString sdpMid, QString ice);
    void onSdpReceived(QUuid callId, QString type, QString sdp);
    void onHangUpReceived(QUuid callId);
    void onAcceptCallReceived(QUuid callId);
    void onTrackUuidReceived(QUuid callId, QString id, QString uuid, QString mediaStreamId);
    void onLocalTrackAdded(QString id, QString uuid, QString mediaStreamId);
    void onLocalTrackRemoved(QString id, QString uuid);
    void onDataChannelAdded();
    void onDataChannelError();
    void onFileReceived(QUuid fileId, QUrl fileUrl);
    void onAcceptFileReceived(QUuid callId, QUuid fileId);
    void onRejectFileReceived(QUuid callId, QUuid fileId);
    void onCancelSendFileReceived(QUuid callId, QUuid fileId);
    void onCancelReceiveFileReceived(QUuid callId, QUuid fileId);
    void onRemoteTrackRemoved(QString id, QString trackType);
    void onRemoteTrackAdded(QString id, QString trackType);
    void onLocalReportCompleted(QString descriptor, QString report);
    void onRemoteReportCompleted(QString descriptor, QString report);

private Q_SLOTS:
    void doActions();
    void getRemoteStatsTimer();
    void onSendFileCanceled(QUuid fileId);
    void onReceiveFileCanceled(QUuid fileId);

private:
    void setState(State state);
    bool isForMe(const QUuid &callId) const;
    void queueAction(int type, const TrackConfig &track, const QString &streamId);

    QUuid m_callId;
    Peer *m_peer = nullptr;
    QSharedPointer<SignalingInterface> m_signaling;
    State m_state = Idle;
    DataChannelManager *m_dataChannelManager = nullptr;
    QMap<QUuid, QUrl> m_files;
    // Files accepted here of which nothing has been written yet.
    QSet<QUuid> m_acceptedFiles;
    QTimer *m_actionTimer = nullptr;
    QElapsedTimer m_lastBatch; // since the last batch of changes went to the peer
    ActionWorker *m_actionWorker = nullptr;
    QTimer *m_statsTimer = nullptr;
    QList<QMetaObject::Connection> m_signalingConnections;
};

} // namespace obrtc

Q_DECLARE_METATYPE(obrtc::Call::DataChannelError)
