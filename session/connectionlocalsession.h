#pragma once

#include <session/session.h>

#include <QPointer>
#include <QString>

namespace halcyon::client {

// The local participant's session in a meeting, while there is one, and the receiver's address
// in a meeting joined through the lobby. A Connection owns it; its join part makes and ends the
// session and is the only part that writes here, the other parts read it through a const
// reference.
class LocalSession {
public:
    Session *session() const { return m_session; }
    const QString &receiverJid() const { return m_receiverJid; }
    bool isLobby() const { return m_session && m_session->type() == Session::SessionTypeLobby; }

    void setSession(Session *session) { m_session = session; }
    void setReceiverJid(const QString &jid) { m_receiverJid = jid; }

private:
    QPointer<Session> m_session;
    QString m_receiverJid;
};

} // namespace halcyon::client
