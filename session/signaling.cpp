/*
 * Ties the subject dispatch of SignalingInterface to a messenger: received messages go to
 * onMessageReceived, and send passes objects out, returning false once the messenger is gone,
 * which the QPointer reveals.
 */
#include <session/signaling.h>

#include <messaging/clientmessenger.h>
#include <messaging/localclientmessenger.h>

namespace halcyon::client {

Signaling::Signaling(QObject *parent) : Signaling(LocalClientMessenger::instance(), parent) {}

Signaling::Signaling(ClientMessenger *messenger, QObject *parent) : SignalingInterface(parent), m_messenger(messenger)
{
    if (m_messenger)
        connect(m_messenger, &ClientMessenger::received, this, &Signaling::onMessageReceived);
}

bool Signaling::send(const QJsonObject &message)
{
    if (!m_messenger)
        return false;
    return m_messenger->send(QJsonValue(message));
}

} // namespace halcyon::client
