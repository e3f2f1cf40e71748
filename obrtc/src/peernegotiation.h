#pragma once

#include <obrtc/actionworker.h>
#include <obrtc/observers.h>
#include <obrtc/peerconfig.h>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTimer>

namespace obrtc {

class PeerPipeline;
class PeerTracks;

// The negotiation of one peer: offers and answers with the edits of local descriptions,
// remote descriptions, ICE candidates both ways, and the batches of track changes the call's
// action worker hands over. A change that comes while an exchange is under way waits for
// the signalling state to be stable again; candidates that come before the remote
// description wait likewise. Used on the peer's thread, but for processActions().
class PeerNegotiation : public QObject
{
    Q_OBJECT
public:
    // How long after the exchange that starts a screen's or window's picture the sound added
    // with it is offered: the picture leaves when that exchange ends, and a receiver shows it
    // 20 to 160 ms later (headless Chromium on a loaded machine).
    static constexpr int SoundAfterPictureMs = 500;

    PeerNegotiation(PeerPipeline &connection, PeerTracks &tracks, PeerConfig &config, QObject *parent = nullptr);

    int signalingState() const { return m_signalingState; }
    // Stable, and no exchange under way: no offer of ours being made, no remote one being taken.
    bool settled() const;
    // Local tracks changed since the last exchange ended.
    bool tracksChanged() const { return m_tracksChanged; }

    // On the action worker's thread: the batch continues on the peer's.
    void processActions(const QList<ActionWorker::Action *> &actions);
    QList<const ActionWorker::Action *> withoutCancelledPairs(const QList<ActionWorker::Action *> &actions) const;
    // A local track now, or once the exchange under way has ended; true when it changed now.
    bool addTrack(const TrackConfig &track, const QString &streamId);
    bool removeTrack(const TrackConfig &track);
    void createOffer();
    void setRemoteDescription(const QString &type, const QString &sdp);
    void addIceCandidate(const QString &sdpMid, int sdpMLineIndex, const QString &candidate);

    // Engine callbacks, continued on the peer's thread.
    void onNegotiationNeeded();
    void onSignalingChange(int engineState);
    void onIceCandidate(unsigned mlineIndex, const QString &candidate);
    void onIceGatheringChange(int state);

    // We made the data channel: it is offered unless an offer is coming anyway.
    void dataChannelCreated();
    // The peer closes: nothing more is offered, pending changes are dropped.
    void stop();
    // The connection is being replaced: a new first exchange, which waits for the call set-up.
    void restart();
    // The tracks of the replaced connection, added to the new one.
    void carryTracks(const QList<TrackConfig> &presented);

Q_SIGNALS:
    void sdpCreated(QString type, QString sdp);
    void iceAdded(QString sdp_mid, int sdp_mline_index, QString sdp);
    void signalingChanged();
    // A batch asked for a reconnect (after the batch) or a close.
    void reconnectRequested();
    void closeRequested();
    // The engine could not make or take a description: the connection can be negotiated no more.
    void failed();

private Q_SLOTS:
    void onCreateSDPSuccess(QString type, QString sdp);
    void onCreateSDPFailure(QString error);
    void onSetLocalDescriptionSuccess();
    void onSetLocalDescriptionFailure(QString error);
    void onSetRemoteDescriptionSuccess();
    void onSetRemoteDescriptionFailure(QString error);

private:
    // Runs a batch the action worker handed over.
    void takeBatch(QList<ActionWorker::Action> &batch);
    void applyActions(const QList<const ActionWorker::Action *> &actions);
    // Applies the track changes deferred while an exchange was under way; true when one changed.
    bool applyDeferred();
    // Applies added and removed tracks; true when one changed now.
    bool applyTrackChanges(const QList<const ActionWorker::Action *> &actions);
    // Offers the sound held back behind a picture.
    void offerHeldSound();
    // Sound held for a picture is dropped (the connection ends).
    void dropHeldSound();
    void createAnswer();
    // The header extension ids of every description the remote sent, and the one for the
    // transport-wide sequence numbers of our video tracks that agrees with them.
    void noteRemoteExtensions(const QString &sdp);
    int transportCcExtensionId() const;
    void applyLocal(const QString &type, const QString &sdp);
    // Our DTLS role from the first answer the remote gave to an offer of ours.
    void noteRemoteDtlsRole(const QString &sdp);
    void handleStable();

    PeerPipeline &m_connection;
    PeerTracks &m_tracks;
    PeerConfig &m_config;
    bool m_negotiationNeededEnabled = true;
    bool m_renegotiationPending = false;
    bool m_tracksChanged = false;
    int m_remoteVideoBitrate = 0;
    bool m_isSendingOffer = false;
    bool m_remoteOfferInProgress = false; // a remote offer is being applied and answered
    bool m_remoteAnswerInProgress = false; // the remote's answer to our offer is being applied
    QString m_offerAfterAnswer;             // a remote offer that came while it was
    QString m_offerDuringOurs;              // a remote offer that came while ours was being made
    QString m_remoteOffer;                // the last remote offer taken
    QMap<QString, int> m_remoteExtensions; // header extension ids the remote gave, by uri
    bool m_emptyOfferSkipped = false;
    bool m_awaitingCallSetUp = false; // a reconnect waits for the data channel to offer
    // Track changes that came while an exchange was under way, offered together once it ends.
    QList<ActionWorker::Action> m_pendingTrackTasks;
    // Sound added together with a screen or window, or while its picture is starting (from the
    // share's offer until SoundAfterPictureMs after its exchange has ended), offered then (see
    // applyTrackChanges).
    bool m_pictureStarting = false;
    QList<ActionWorker::Action> m_soundAfterPicture;
    QTimer m_soundTimer;
    QList<QPair<QString, QPair<int, QString>>> m_pendingCandidates;
    CreateSDPObserver m_createSdpObserver;
    SetLocalDescriptionObserver *m_setLocalDescriptionObserver;
    SetRemoteDescriptionObserver *m_setRemoteDescriptionObserver;
    int m_signalingState = 0; // Peer::Stable
    QString m_dtlsSetup; // our DTLS role (active or passive) from the first exchange
};

} // namespace obrtc
