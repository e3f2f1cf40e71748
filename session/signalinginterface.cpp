/*
 * Routes each incoming message by its subject through a table of handlers; a message that is no
 * JSON object, or whose subject has no handler, is dropped without a reply.
 */
#include <session/signalinginterface.h>

namespace halcyon {

SignalingInterface::SignalingInterface(QObject *parent) : QObject(parent) {}

void SignalingInterface::onMessageReceived(const QJsonValue &message)
{
    const QJsonObject object = message.toObject();
    const QString subject = object.value(QStringLiteral("subject")).toString();
    const auto handler = handlers.constFind(subject);
    if (handler == handlers.constEnd())
        return;
    (*handler)(object);
}

void SignalingInterface::registerHandler(const QString &subject, SignalHandler handler)
{
    handlers.insert(subject, std::move(handler));
}

} // namespace halcyon
