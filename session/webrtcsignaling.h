#pragma once

#include <session/signalinginterface.h>
// The RTC layer's signalling contract has the same file name as ours.
#include <obrtc/signalinginterface.h>

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

namespace halcyon {
class ClientMessenger;

// The RTC layer's side of a call's signalling: every outgoing event of the call becomes an
// unaddressed JSON message emitted by send().
class OBRTCSignalingImp : public obrtc::SignalingInterface
{
    Q_OBJECT
public:
    explicit OBRTCSignalingImp(QObject *parent = nullptr);

    void sendIceCandidate(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                          const QString &candidate) override;
    void sendSdp(const QUuid &callId, const QString &type, const QString &sdp) override;
    void sendCallUp(const QUuid &callId) override;
    void sendHangUp(const QUuid &callId) override;
    void sendAcceptCall(const QUuid &callId) override;
    void sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                       const QString &mediaStreamId) override;
    void sendSendFile(const QUuid &callId, const QUuid &fileId) override;
    void sendAcceptFile(const QUuid &callId, const QUuid &fileId) override;
    void sendRejectFile(const QUuid &callId, const QUuid &fileId) override;
    void sendCancelSendFile(const QUuid &callId, const QUuid &fileId) override;
    void sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId) override;
    void sendMessage(const QJsonObject &message) override;

Q_SIGNALS:
    void send(QJsonObject message);
};

class WebRTCSignalingRouter;

// The signalling of one call between the local participant and one peer: addresses the call's
// outgoing messages from localUid to remoteUid and sends them through the messenger, and turns
// the call messages addressed to this pair (source remoteUid, dest localUid) into the signals of
// the RTC-side object. File messages need only come from the peer (their "dest" is not checked).
//
// A message the messenger cannot take while its route is being opened again (the local retry,
// an XMPP reconnection) is held, with every later one behind it, and sent in order once the
// route is back. When the route does not come back, when the wait passes holdLimitMs, or when a
// message fails with no route coming back, the messages are dropped with a warning and
// signalingLost reports that the call cannot go on.
class WebRTCSignaling : public SignalingInterface
{
    Q_OBJECT
public:
    // The longest a message is held: beyond the local retry (5 s and its 0.5 s open time-out)
    // and a quick XMPP reconnection.
    static constexpr int kHoldLimitMs = 15000;

    // Over the process-wide messenger.
    WebRTCSignaling(const QString &localUid, const QString &remoteUid, QObject *parent = nullptr);
    // Over the given messenger (none: sending fails).
    WebRTCSignaling(const QString &localUid, const QString &remoteUid, ClientMessenger *messenger,
                    QObject *parent = nullptr);
    ~WebRTCSignaling() override;

    void registerHandlers() override;

    void setLocalUid(const QString &uid) { localUid = uid; }
    void setRemoteUid(const QString &uid) { remoteUid = uid; }
    // Whether this pair takes part in a call (true from construction). The bridge of a session
    // that carries no call sees every call message of the meeting and drops them without a
    // warning: none of them can be its own.
    void setCallEndpoint(bool endpoint) { m_callEndpoint = endpoint; }
    bool isCallEndpoint() const { return m_callEndpoint; }
    QString getLocalUid() const { return localUid; }
    QString getRemoteUid() const { return remoteUid; }

    QSharedPointer<obrtc::SignalingInterface> obrtcSignaling() const { return m_obrtcSignaling; }

    // Messages waiting for the route to come back.
    int heldCount() const { return int(m_held.size()); }
    void setHoldLimitMs(int ms) { m_holdTimer.setInterval(ms); }

Q_SIGNALS:
    void mediaStreamLabel(QJsonObject mediaStreamLabelMessage);
    // Call messages were lost: the messenger could not take them and its route is gone (reason
    // says why). The call cannot be negotiated any further.
    void signalingLost(QString reason);

public Q_SLOTS:
    bool send(const QJsonObject &message) override;

private Q_SLOTS:
    void onSendMessage(QJsonObject message);

private:
    // True when the message runs from the peer to the local participant; logs otherwise.
    bool addressedToMe(const char *handler, const QJsonObject &message) const;
    bool bridgeAlive(const char *handler) const;
    void negotiateReceived(const QJsonObject &message);
    void fileMessageReceived(const char *handler, const QJsonObject &message,
                             void (obrtc::SignalingInterface::*signal)(QUuid, QUuid));
    void connectMessenger();
    // Sends what is held, in order, while the messenger takes it.
    void sendHeld();
    // Drops what is held (and the message that failed, if any) and reports the loss.
    void giveUp(const QString &reason, const QJsonObject &failed = QJsonObject());
    static QString describe(const QJsonObject &message);

    QString localUid;
    QString remoteUid;
    bool m_callEndpoint = true;
    QSharedPointer<OBRTCSignalingImp> m_obrtcSignaling;
    QPointer<ClientMessenger> messenger;
    QPointer<WebRTCSignalingRouter> m_router;
    QList<QJsonObject> m_held;
    QTimer m_holdTimer;
};

} // namespace halcyon
