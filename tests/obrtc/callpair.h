#pragma once

// Two calls of our own stack on 127.0.0.1, made by the facade and joined by a
// signalling relay that carries every message in its JSON form, one event-loop
// turn later, as a messenger would.
#include <obrtc/call.h>
#include <obrtc/signalinginterface.h>

#include <QJsonObject>
#include <QPointer>
#include <QSharedPointer>

class RelaySignaling : public obrtc::SignalingInterface
{
    Q_OBJECT
public:
    QPointer<RelaySignaling> other;
    QList<QJsonObject> sent; // every message this side sent, in order
    bool paused = false;      // while set, messages are dropped
    bool holding = false;     // while set, messages wait (in order) until release()
    void release();

    void sendIceCandidate(const QUuid &callId, const int &index, const QString &mid, const QString &candidate) override
    {
        relay(obrtc::CallMessages::iceCandidate(callId, index, mid, candidate));
    }
    void sendSdp(const QUuid &callId, const QString &type, const QString &sdp) override
    {
        relay(obrtc::CallMessages::sdp(callId, type, sdp));
    }
    void sendCallUp(const QUuid &callId) override { relay(obrtc::CallMessages::callUp(callId)); }
    void sendHangUp(const QUuid &callId) override { relay(obrtc::CallMessages::hangUp(callId)); }
    void sendAcceptCall(const QUuid &callId) override { relay(obrtc::CallMessages::acceptCall(callId)); }
    void sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                       const QString &mediaStreamId) override
    {
        relay(obrtc::CallMessages::trackUuid(callId, trackId, uuid, mediaStreamId));
    }
    void sendSendFile(const QUuid &callId, const QUuid &fileId) override
    {
        relay(obrtc::CallMessages::sendFile(callId, fileId));
    }
    void sendAcceptFile(const QUuid &callId, const QUuid &fileId) override
    {
        relay(obrtc::CallMessages::acceptFile(callId, fileId));
    }
    void sendRejectFile(const QUuid &callId, const QUuid &fileId) override
    {
        relay(obrtc::CallMessages::rejectFile(callId, fileId));
    }
    void sendCancelSendFile(const QUuid &callId, const QUuid &fileId) override
    {
        relay(obrtc::CallMessages::cancelSendFile(callId, fileId));
    }
    void sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId) override
    {
        relay(obrtc::CallMessages::cancelReceiveFile(callId, fileId));
    }
    void sendMessage(const QJsonObject &message) override { relay(message); }

    QStringList sentSubjects() const;

private:
    void relay(const QJsonObject &message);
    void deliver(const QJsonObject &message);
    QList<QJsonObject> m_held;
};

// The offering call "a" and the answering call "b", both with the same call
// id, as the two ends of one real call are.
class CallPair
{
public:
    explicit CallPair(const QString &downloadFolder = QString());
    ~CallPair();

    // Call-up, acceptance, negotiation; true once both report Connected and
    // both data channels are open.
    bool connect(int timeoutMs = 15000);

    QSharedPointer<obrtc::Call> a;
    QSharedPointer<obrtc::Call> b;
    QSharedPointer<RelaySignaling> signalingA;
    QSharedPointer<RelaySignaling> signalingB;
};

// Whether the call's data channel is attached and open.
bool dataChannelOpen(obrtc::Call *call);
