#pragma once

#include <obrtc/actionworker.h>
#include <obrtc/inboundwatch.h>
#include <obrtc/observers.h>
#include <obrtc/peerconfig.h>
#include <obrtc/peernegotiation.h>
#include <obrtc/peerpipeline.h>
#include <obrtc/peertracks.h>
#include <obrtc/receivetracks.h>
#include <obrtc/videoframe.h>
#include <obrtc/webrtccore.h>

#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>

typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;
typedef struct _GstWebRTCDataChannel GstWebRTCDataChannel;

namespace obrtc {

class VideoCapturerListenerImpl;

// The one peer connection of a call over webrtcbin: negotiation with the edits
// of local descriptions, ICE, the data channel "dataChannel", local tracks as
// send bins on request pads and remote tracks matched by their announced
// "track-uuid". The peer belongs to the thread it was made on (the call's):
// every method is called there, engine callbacks arrive on GStreamer threads
// and continue there, and the call's action worker hands its batches over to
// it. The work is done by its parts: the pipeline's set-up (PeerPipeline), the
// negotiation (PeerNegotiation: descriptions, candidates, batches of track
// changes), the tracks (PeerTracks: send and receive bins, statistics,
// renderers) and the note of a silent remote (InboundWatch); the peer holds
// the connection, its state and the data channel.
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
    // The connection can no longer be negotiated (the engine refused a description): it stops,
    // and the peer has failed; a reconnect replaces it with the tracks it carried.
    void fail();
    virtual State state() const;
    virtual void setState(const State &newState);
    virtual void createDataChannel();

    GstWebRTCDataChannel *dataChannel() const; // a new reference, or null
    bool hasConnection() const { return m_connection.webrtc() != nullptr; }
    int signalingState() const;

    // Negotiation. processActions() is called on the action worker's thread: the
    // batch continues on the peer's.
    void processActions(const QList<ActionWorker::Action *> &actions) override;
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
    // Off every received video track, whatever track it was added to.
    void removeRemoteVideoSinkEverywhere(VideoSinkInterface<VideoFrame> *sink);

    // Camera swap: camera senders send nothing, then a newly made camera picture.
    void detachCameraTrack();
    void reattachCameraTrack();

    // Statistics and presenter queries.
    void requestLocalStats();
    void requestRemoteStats();
    bool isSignalingStable() const;
    bool hasPresentationTracks(const PeerConfig::TrackCourse &course) const;

    // The webrtcbin element (tests and the proxy set-up read it).
    GstElement *webrtc() const { return m_connection.webrtc(); }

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
    void buildConnection();
    // The connection is there and not closed (else a note why not).
    bool isOpen() const;
    // Ends every exchange and stops the connection, which reports no state of its own then.
    void haltConnection();
    // Reconnect: a new connection in place of the old one, carrying the same
    // local tracks, offered once the remote side accepts the call again.
    void restartConnection();
    bool carriesMedia() const;

    RTCConfiguration m_configuration;
    PeerConfig m_peerConfig;
    VideoCapturerListenerImpl *m_capturerListener = nullptr;
    PeerPipeline m_connection;
    PeerTracks m_tracks;
    InboundWatch m_inboundWatch;
    PeerNegotiation m_negotiation;
    State m_state = Idle;
    GstWebRTCDataChannel *m_dataChannel = nullptr;
};

} // namespace obrtc
