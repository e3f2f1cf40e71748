/*
 * Maps the deviceType text of a participant's JSON node to a session class and allocates that
 * session; the factory keeps no state between calls.
 */
#include <session/sessionfactory.h>

#include <session/lobbysession.h>
#include <session/session.h>
#include <session/webrtcsession.h>
#include <session/whiteboardsession.h>

#include <QDebug>

namespace halcyon::client {

SessionFactory *SessionFactory::instance()
{
    static SessionFactory factory;
    return &factory;
}

Session *SessionFactory::createSession(const QJsonObject &node)
{
    // A missing or non-string deviceType is passed on as an empty string, so typeFromText() still
    // picks the case.
    const QJsonValue type = node.value(QStringLiteral("deviceType"));
    switch (Session::typeFromText(type.isString() ? type.toString() : QString())) {
    case Session::SessionTypeDesktop:
    case Session::SessionTypeWebApp:
    case Session::SessionTypeMobile:
        return new WebRTCSession(node);
    case Session::SessionTypeWhiteboard:
        return new WhiteboardSession(node);
    case Session::SessionTypeLobby:
        return new LobbySession(node);
    case Session::SessionTypeAirplay:
    case Session::SessionTypeMiracast:
    case Session::SessionTypeGoogleCast:
        return new Session(node);
    // Listed instead of a default label, so that a compiler can warn about an enumerator without a
    // case.
    case Session::SessionTypeUnkown:
    case Session::SessionTypeLocal:
        break;
    }
    qWarning() << Q_FUNC_INFO << "Unknown session type.";
    return new Session(node);
}

} // namespace halcyon::client
