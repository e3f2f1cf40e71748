#pragma once

#include <obrtc/actionworker.h>
#include <obrtc/observers.h>
#include <obrtc/peerconfig.h>
#include <obrtc/videoframe.h>
#include <obrtc/webrtccore.h>

#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

#include <memory>
#include <mutex>

typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;
typedef struct _GstWebRTCDataChannel GstWebRTCDataChannel;

namespace obrtc {

class VideoCapturerListenerImpl;
struct InboundActivity;
struct RemoteVideoFeed;
struct SendCounters;

// The one peer connection of a call over webrtcbin: negotiation with the edits
// of local descriptions, ICE, the data channel "dataChannel", local tracks as
// send bins on request pads and remote tracks matched by their announced
// "track-uuid". Engine callbacks arrive on GStreamer threads and continue on
// the peer's thread; track batches run on the call's action worker.
class Peer : public QObject, public ActionProcessor
{
    Q_OBJECT
public:
    enum State {
        Idle = 0,
        New = 1,
        Completed = 2,
        Connecting = 3,
        Connected = 4,
        Disconnected = 5,
        Failed = 6,
        Closed = 7,
    };
    Q_ENUM(State)

    // The signalling states in the order the call layer uses.
    enum SignalingState {
        Stable = 0,
        HaveLocalOffer = 1,
        HaveLocalPrAnswer = 2,
        HaveRemoteOffer = 3,
        HaveRemotePrAnswer = 4,
        SignalingClosed = 5,
    };
    // The engine's signalling state value translated.
    static int translateSignalingState(int engineState);

    Peer(const PeerConfig &config, const QList<IceServer> &iceServers, QObject *parent = nullptr);
    ~Peer() override;

    virtual void close();
    virtual State state() const;
    virtual void setState(const State &newState);
    virtual void createDataChannel();

    GstWebRTCDataChannel *dataChannel() const; // a new reference, or null
    bool hasConnection() const { return m_webrtc != nullptr; }
    int signalingState() const { return m_signalingState; }

    // Negotiation.
    void processActions(const QList<ActionWorker::Action *> &actions) override;
    QList<const ActionWorker::Action *> withoutCancelledPairs(const QList<ActionWorker::Action *> &actions) const;
    void setRemoteDescription(const QString &type, const QString &sdp);
    void addIceCandidate(const QString &sdpMid, int sdpMLineIndex, const QString &candidate);
    void createOffer();

    // Tracks.
    bool addTrack(const TrackConfig &track, const QString &streamId);
    bool removeTrack(const TrackConfig &track);
    void setRemoteTrackUuid(const QString &id, const QString &uuid, const QString &mediaStreamId);
    PeerConfig config() const;

    // Renderers of a remote video track, named by the track request's id.
    void addRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink);
    void removeRemoteVideoSink(const TrackConfig &track, VideoSinkInterface<VideoFrame> *sink);

    // Camera swap: camera senders send nothing, then a newly made camera picture.
    void detachCameraTrack();
    void reattachCameraTrack();

    // Statistics and presenter queries.
    void requestLocalStats();
    void requestRemoteStats();
    bool isSignalingStable() const;
    bool hasPresentationTracks(const PeerConfig::TrackCourse &course) const;

    // The webrtcbin element (tests and the proxy set-up read it).
    GstElement *webrtc() const { return m_webrtc; }

Q_SIGNALS:
    void stateChanged();
    void configChanged();
    void sdpCreated(QString type, QString sdp);
    void iceAdded(QString sdp_mid, int sdp_mline_index, QString sdp);
    void remoteTrackAdded(QString id, QString trackType);
    void remoteTrackRemoved(QString id, QString trackType);
    void localTrackAdded(QString obrtcId, QString trackId, QString webrtcId);
    void localTrackRemoved(QString obrtcId, QString webrtcId);
    void localReportCompleted(QString descriptor, QString report);
    void remoteReportCompleted(QString descriptor, QString report);
    void dataChannelAdded();
    void signalingChanged();
    void trackError();
    void resolutionChanged(QSize size);
    // A reconnect replaced the connection: the call is to be set up again
    // ("call-up") under the same call id.
    void callSetUpNeeded();

private Q_SLOTS:
    void onCreateSDPSuccess(QString type, QString sdp);
    void onCreateSDPFailure(QString error);
    void onSetLocalDescriptionSuccess();
    void onSetLocalDescriptionFailure(QString error);
    void onSetRemoteDescriptionSuccess();
    void onSetRemoteDescriptionFailure(QString error);

public:
    // Engine callbacks (GStreamer threads); public for the C trampolines.
    void onNegotiationNeeded();
    void onSignalingChange(int engineState);
    void onIceCandidate(unsigned mlineIndex, const QString &candidate);
    void onIceGatheringChange(int state);
    void onConnectionChange(int state);
    void onIceConnectionChange(int state);
    void onDataChannel(GstWebRTCDataChannel *channel);
    void onPadAdded(GstPad *pad);

private:
    struct PendingTrackTask
    {
        TrackConfig track;
        QString streamId;
        int operation; // 0 add, 1 remove
    };
    struct SendBin
    {
        GstElement *bin = nullptr;
        GstPad *pad = nullptr; // the webrtcbin request pad, kept for the life of the peer
        GstElement *encoder = nullptr;
        GstElement *source = nullptr; // the raw picture or sound, first in the bin
        GstElement *head = nullptr;   // what the source feeds
        std::shared_ptr<SendCounters> counters;
        QString codec;
        QString transceiverName;
        QString mediaStreamId;
    };
    struct RemoteMedia
    {
        QString mid;
        QString streamId;
        QString kind;
        bool announced = false;
        GstPad *pad = nullptr;
        std::shared_ptr<RemoteVideoFeed> feed; // video only
    };

    void createPortAllocator();
    void buildConnection();
    // Reconnect: a new connection in place of the old one, carrying the same
    // local tracks, offered once the remote side accepts the call again.
    void restartConnection();
    void createAnswer();
    void applyLocal(const QString &type, const QString &sdp);
    QString rewriteTrackIds(const QString &sdp) const;
    void handleStable();
    void announceRemote(RemoteMedia &media);
    void detectRemovedRemoteTracks(const QString &sdp);
    void applyNegotiatedBitrates(const QString &remoteSdp);
    // The received media of a remote entry (announced), or null.
    RemoteMedia *remoteMediaOf(const TrackConfig &entry);
    void registerStatsCallback(int course, const TrackConfig &entry);
    void unregisterStatsCallback(int course, const TrackConfig &entry);
    // Loss of a remote that went silent. While the connection carries media the
    // remote's packets (media, control reports, data) come in a rhythm of their
    // own; once it has been heard twice, a silence of three times its longest gap
    // so far (and at least the silence limit) counts as disconnected until it is
    // heard again. A remote that sends nothing on its own is left to the ICE
    // agent's checks.
    void startInboundWatch();
    void stopInboundWatch();
    void checkInbound();
    bool carriesMedia() const;

    mutable std::recursive_mutex m_mutex;
    RTCConfiguration m_configuration;
    PeerConfig m_peerConfig;
    GstElement *m_pipeline = nullptr;
    GstElement *m_webrtc = nullptr;
    State m_state = Idle;
    bool m_negotiationNeededEnabled = true;
    bool m_renegotiationPending = false;
    bool m_tracksChanged = false;
    int m_remoteVideoBitrate = 0;
    bool m_isSendingOffer = false;
    bool m_emptyOfferSkipped = false;
    bool m_awaitingCallSetUp = false; // a reconnect waits for the data channel to offer
    VideoCapturerListenerImpl *m_capturerListener = nullptr;
    QList<PendingTrackTask> m_pendingTrackTasks;
    QList<QPair<QString, QPair<int, QString>>> m_pendingCandidates;
    CreateSDPObserver m_createSdpObserver;
    SetLocalDescriptionObserver *m_setLocalDescriptionObserver;
    SetRemoteDescriptionObserver *m_setRemoteDescriptionObserver;
    GstWebRTCDataChannel *m_dataChannel = nullptr;
    QMap<QString, StatsCollectorCallback *> m_localStatsCallbacks;
    QMap<QString, StatsCollectorCallback *> m_remoteStatsCallbacks;
    int m_signalingState = Stable;
    QString m_dtlsSetup; // the DTLS role of the first exchange
    QMap<QString, SendBin> m_sendBins;       // by track uuid
    QMap<QString, RemoteMedia> m_remoteMedia; // by mid
    QMap<QString, QString> m_remoteTrackIdByMid;
    QTimer m_inboundTimer;
    std::shared_ptr<InboundActivity> m_inbound;
    quint64 m_inboundSeen = 0;   // packets counted at the last look
    int m_inboundHeard = 0;      // looks that found new packets
    qint64 m_lastHeardMs = 0;    // monotonic, of the last such look
    qint64 m_longestGapMs = 0;   // between two such looks
    bool m_silent = false;       // disconnected by the inbound watch
};

} // namespace obrtc
