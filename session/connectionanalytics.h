#pragma once

// What the connection reports about the meeting, the shared stream and drawing.

#include <QString>

namespace halcyon {
class Session;
}

namespace halcyon::client {

class Connection;

namespace analyticsreport {

// The meeting was joined: its unique id, lobby and moderator modes and how it is connected.
void joined(const Connection &connection);
// The shared screen's track is up: a new stream with the user's settings, reported as accepting
// an invitation when invited, else as sharing the screen.
void streamStarted(const QString &streamId, bool invited, const Session *localSession);
// A shape was drawn: on the whiteboard when the presenter is a whiteboard session, else on the
// presented stream.
void shapeDrawn(const Session *presenter);

} // namespace analyticsreport
} // namespace halcyon::client
