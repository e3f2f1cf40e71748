#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

namespace obrtc {

// The signalling adapter of one call. A call sends every negotiation and
// control message through the send operations and learns of the remote
// participant's messages through the signals. The application implements the
// transport; CallMessages gives the JSON form of every message.
class SignalingInterface : public QObject
{
    Q_OBJECT
public:
    explicit SignalingInterface(QObject *parent = nullptr);
    ~SignalingInterface() override;

    virtual void sendIceCandidate(const QUuid &callId, const int &sdpMLineIndex, const QString &sdpMid,
                                  const QString &candidate) = 0;
    virtual void sendSdp(const QUuid &callId, const QString &type, const QString &sdp) = 0;
    virtual void sendCallUp(const QUuid &callId) = 0;
    virtual void sendHangUp(const QUuid &callId) = 0;
    virtual void sendAcceptCall(const QUuid &callId) = 0;
    virtual void sendTrackUuid(const QUuid &callId, const QString &trackId, const QString &uuid,
                               const QString &mediaStreamId) = 0;
    virtual void sendSendFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendAcceptFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendRejectFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendCancelSendFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendCancelReceiveFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void sendMessage(const QJsonObject &message) = 0;

Q_SIGNALS:
    void iceReceived(QUuid callId, int sdpMLineIndex, QString sdpMid, QString ice);
    void sdpReceived(QUuid callId, QString type, QString sdp);
    void callUpReceived(QUuid callId);
    void hangUpReceived(QUuid callId);
    void acceptCallReceived(QUuid callId);
    void trackUuidReceived(QUuid callId, QString id, QString uuid, QString mediaStreamId);
    void sendFileReceived(QUuid callId, QUuid fileId);
    void acceptFileReceived(QUuid callId, QUuid fileId);
    void rejectFileReceived(QUuid callId, QUuid fileId);
    void cancelSendFileReceived(QUuid callId, QUuid fileId);
    void cancelReceiveFileReceived(QUuid callId, QUuid fileId);
};

// The JSON form of a call's messages. The encoders build the body of each
// send operation (the application adds its envelope); dispatch() turns a
// received message into the matching signal of an interface.
namespace CallMessages {

QJsonObject iceCandidate(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &candidate);
QJsonObject sdp(const QUuid &callId, const QString &type, const QString &sdp);
QJsonObject callUp(const QUuid &callId);
QJsonObject hangUp(const QUuid &callId);
QJsonObject acceptCall(const QUuid &callId);
QJsonObject trackUuid(const QUuid &callId, const QString &trackId, const QString &uuid, const QString &mediaStreamId);
QJsonObject sendFile(const QUuid &callId, const QUuid &fileId);
QJsonObject acceptFile(const QUuid &callId, const QUuid &fileId);
QJsonObject rejectFile(const QUuid &callId, const QUuid &fileId);
QJsonObject cancelSendFile(const QUuid &callId, const QUuid &fileId);
QJsonObject cancelReceiveFile(const QUuid &callId, const QUuid &fileId);

// Emits the signal of target that the message stands for. Returns false, with
// a log line, for subjects outside the call messages and for malformed ones.
bool dispatch(const QJsonObject &message, SignalingInterface *target);
// The same for message text; text that is no JSON object is logged and dropped.
bool dispatch(const QByteArray &json, SignalingInterface *target);

} // namespace CallMessages

} // namespace obrtc
