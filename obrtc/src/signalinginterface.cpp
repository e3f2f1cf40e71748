/*
 * Builds the JSON bodies of a call's messages and turns received messages back into signals. The
 * builders start from withCall or withFile, which write the subject and the ids, and add the
 * fields of their own message. A received text is parsed by one dispatch overload and passed as an
 * object to the other, which picks the signal by subject. The functions keep no state between
 * calls. The subject and field names are written out on both sides, so a change in a builder needs
 * the same change in dispatch.
 */
#include <obrtc/signalinginterface.h>

#include <QDebug>
#include <QJsonDocument>

namespace obrtc {

SignalingInterface::SignalingInterface(QObject *parent)
    : QObject(parent)
{
}

SignalingInterface::~SignalingInterface() = default;

namespace CallMessages {

namespace {

// Ids are written without braces, as 36 characters; readId takes them back in either form.
QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

// The common start of the messages built here: a subject and the call's id. A builder inserting
// one of these two keys again would overwrite it.
QJsonObject withCall(const char *subject, const QUuid &callId)
{
    QJsonObject message;
    message.insert(QStringLiteral("subject"), QLatin1String(subject));
    message.insert(QStringLiteral("callId"), idText(callId));
    return message;
}

// Adds the transfer's id to the common start, which the file messages need beside the call's id.
QJsonObject withFile(const char *subject, const QUuid &callId, const QUuid &fileId)
{
    QJsonObject message = withCall(subject, callId);
    message.insert(QStringLiteral("fileId"), idText(fileId));
    return message;
}

// Text with or without braces; anything else gives the null id, which no call accepts.
QUuid readId(const QJsonObject &message, const char *key)
{
    // A missing key or a value that is no string reads as empty text, and so ends as the null id.
    const QString text = message.value(QLatin1String(key)).toString();
    QUuid id = QUuid::fromString(text);
    // A null result may only mean that the braces were missing, so the text is tried once more
    // with them; empty text has nothing to retry.
    if (id.isNull() && !text.isEmpty())
        id = QUuid::fromString(QLatin1Char('{') + text + QLatin1Char('}'));
    return id;
}

} // namespace

// Shares its subject with sdp(); the type "candidate" is what lets dispatch tell the two apart.
QJsonObject iceCandidate(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &candidate)
{
    QJsonObject message = withCall("negotiating", callId);
    message.insert(QStringLiteral("id"), sdpMid);
    message.insert(QStringLiteral("label"), sdpMLineIndex);
    message.insert(QStringLiteral("candidate"), candidate);
    message.insert(QStringLiteral("type"), QStringLiteral("candidate"));
    return message;
}

// The type is written as given, but dispatch takes only "offer" and "answer" as descriptions: a
// "pranswer" would be logged and dropped on arrival.
QJsonObject sdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    QJsonObject message = withCall("negotiating", callId);
    message.insert(QStringLiteral("sdp"), sdp);
    message.insert(QStringLiteral("type"), type);
    return message;
}

QJsonObject callUp(const QUuid &callId) { return withCall("call-up", callId); }
QJsonObject hangUp(const QUuid &callId) { return withCall("hang-up", callId); }
QJsonObject acceptCall(const QUuid &callId) { return withCall("accept-call", callId); }

QJsonObject trackUuid(const QUuid &callId, const QString &trackId, const QString &uuid, const QString &mediaStreamId)
{
    QJsonObject message = withCall("track-uuid", callId);
    message.insert(QStringLiteral("trackId"), trackId);
    message.insert(QStringLiteral("uuid"), uuid);
    message.insert(QStringLiteral("mediaStreamId"), mediaStreamId);
    return message;
}

// The file messages differ in their subject alone; the same pair of ids names the transfer in each
// of them.
QJsonObject sendFile(const QUuid &callId, const QUuid &fileId) { return withFile("send-file", callId, fileId); }
QJsonObject acceptFile(const QUuid &callId, const QUuid &fileId) { return withFile("accept-file", callId, fileId); }
QJsonObject rejectFile(const QUuid &callId, const QUuid &fileId) { return withFile("reject-file", callId, fileId); }
QJsonObject cancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    return withFile("cancel-send-file", callId, fileId);
}
QJsonObject cancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    return withFile("cancel-receive-file", callId, fileId);
}

// True means that a signal was emitted, not that the ids were valid: a message with an unreadable
// callId is still delivered, with the null id.
bool dispatch(const QJsonObject &message, SignalingInterface *target)
{
    if (!target)
        return false;
    const QString subject = message.value(QStringLiteral("subject")).toString();
    const QUuid callId = readId(message, "callId");

    if (subject == QLatin1String("negotiating")) {
        const QString type = message.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("candidate")) {
            const QJsonValue label = message.value(QStringLiteral("label"));
            const double number = label.toDouble(0);
            // A label that is no whole number counts as index 0: 2 stays 2, while 1.5, the text
            // "2" and a missing label all give 0.
            const int index = (label.isDouble() && number == double(int(number))) ? int(number) : 0;
            Q_EMIT target->iceReceived(callId, index, message.value(QStringLiteral("id")).toString(),
                                       message.value(QStringLiteral("candidate")).toString());
            return true;
        }
        if (type == QLatin1String("offer") || type == QLatin1String("answer")) {
            Q_EMIT target->sdpReceived(callId, type, message.value(QStringLiteral("sdp")).toString());
            return true;
        }
        // Returning here keeps a negotiating message from reaching the subject checks below, which
        // would log it a second time as unknown.
        qWarning() << "[Call messages] Negotiating message of unhandled type" << type << "dropped";
        return false;
    }
    if (subject == QLatin1String("call-up")) {
        Q_EMIT target->callUpReceived(callId);
        return true;
    }
    if (subject == QLatin1String("hang-up")) {
        Q_EMIT target->hangUpReceived(callId);
        return true;
    }
    if (subject == QLatin1String("accept-call")) {
        Q_EMIT target->acceptCallReceived(callId);
        return true;
    }
    if (subject == QLatin1String("track-uuid")) {
        Q_EMIT target->trackUuidReceived(callId, message.value(QStringLiteral("trackId")).toString(),
                                         message.value(QStringLiteral("uuid")).toString(),
                                         message.value(QStringLiteral("mediaStreamId")).toString());
        return true;
    }
    // The subjects left to check are those of file messages, so the second id is read only now;
    // for an unknown subject it goes unused.
    const QUuid fileId = readId(message, "fileId");
    if (subject == QLatin1String("send-file")) {
        Q_EMIT target->sendFileReceived(callId, fileId);
        return true;
    }
    if (subject == QLatin1String("accept-file")) {
        Q_EMIT target->acceptFileReceived(callId, fileId);
        return true;
    }
    if (subject == QLatin1String("reject-file")) {
        Q_EMIT target->rejectFileReceived(callId, fileId);
        return true;
    }
    if (subject == QLatin1String("cancel-send-file")) {
        Q_EMIT target->cancelSendFileReceived(callId, fileId);
        return true;
    }
    if (subject == QLatin1String("cancel-receive-file")) {
        Q_EMIT target->cancelReceiveFileReceived(callId, fileId);
        return true;
    }
    qWarning() << "[Call messages] Unknown subject" << subject << "ignored";
    return false;
}

bool dispatch(const QByteArray &json, SignalingInterface *target)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // One check covers both failures: text that doesn't parse leaves a null document, and a valid
    // array is a document without an object. The parse error tells them apart for the log.
    if (!document.isObject()) {
        qWarning() << "[Call messages] Malformed message ignored:"
                   << (error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not an object"));
        return false;
    }
    return dispatch(document.object(), target);
}

} // namespace CallMessages
} // namespace obrtc
