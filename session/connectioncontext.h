#pragma once

// What the parts of a Connection share: the connection whose signals they emit, its signalling,
// the meeting with its limitations, the local devices, the source selection, the feature flags
// and the local participant's session.

#include <session/session.h>

#include <app/featureflagcheck.h>

#include <QLatin1String>
#include <QPointer>
#include <QSize>
#include <QString>

// The parts' log lines name the Connection function that was called, as they always did:
// OB_CONNECTION_FUNC("startPresent()") is "void halcyon::client::Connection::startPresent()".
#define OB_CONNECTION_FUNC(signature) "void halcyon::client::Connection::" signature

namespace halcyon {
class LocalAudio;
class LocalCamera;
class SourceManager;

namespace client {
class Connection;
class Limitations;
class Meeting;
class SessionSignaling;

// The receiver's own uid in a meeting joined over the WebSocket route.
inline const QString kReceiverUid = QStringLiteral("admin-receiver");

// The size of the primary screen in device pixels (empty without a screen).
QSize desktopSize();

struct ConnectionContext {
    Connection &connection;
    SessionSignaling &signaling;
    Meeting *meeting = nullptr;
    Limitations *limitations = nullptr;
    LocalCamera *localCamera = nullptr;
    LocalAudio *localAudio = nullptr;
    SourceManager *sourceManager = nullptr;
    // The local participant's session, while there is one.
    QPointer<Session> session;
    // The receiver's address in a meeting joined through the lobby.
    QString receiverJid;
    FeatureFlagCheck featureFlags;

    bool isLobbySession() const { return session && session->type() == Session::SessionTypeLobby; }
    bool featureEnabled(const char *flag) const { return featureFlags && featureFlags(QLatin1String(flag)); }
};

} // namespace client
} // namespace halcyon
