#pragma once

#include <QJsonObject>

namespace halcyon {
class Session;

namespace client {

// Turns a participant's node into a session of the class its device type asks for.
class SessionFactory
{
public:
    static SessionFactory *instance();

    // A new session without parent; the caller owns it. An unknown device type still gives a
    // plain session, so that no participant is dropped.
    Session *createSession(const QJsonObject &node);

private:
    SessionFactory() = default;
};

} // namespace client
} // namespace halcyon
