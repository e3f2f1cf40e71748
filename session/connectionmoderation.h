#pragma once

#include <app/featureflagcheck.h>

#include <QJsonObject>
#include <QString>

namespace halcyon {
class Session;

namespace client {
class Connection;
class Limitations;
class LocalSession;
class Meeting;
class SessionSignaling;

// A moderator's work in a meeting: inviting a participant to present (with the screen preview
// the receiver may ask for first), stopping a participant's presentation, removing a
// participant, approving a previewed screen, and the receiver's preview-screen messages for the
// local participant. Part of a Connection, which forwards its calls and messages here.
class ConnectionModeration {
public:
    // featureFlags is the connection's own, read at each use.
    ConnectionModeration(Connection &connection, SessionSignaling &signaling, const LocalSession &local,
                         Meeting *meeting, Limitations *limitations, const FeatureFlagCheck &featureFlags);

    void inviteToPresent(const QString &uid);
    void stopPresentAttendee(const QString &uid);
    void disconnectClient(const QString &uid);
    void approvePresenterPreview(const QString &uid);
    void onTeacherStatusChanged();
    void onReceiverPreviewScreenAction(const QString &uid, bool isApproved);
    void onModeratorPreviewScreen(const QJsonObject &message);

private:
    // The participant a moderator's action is for; null (with a warning) when the local
    // participant is no moderator or the participant is not in the meeting.
    Session *moderationTarget(const QString &uid) const;
    // Whether a moderator previews a participant's screen before it is shown to all.
    bool previewCondition() const;

    Connection &m_connection;
    SessionSignaling &m_signaling;
    const LocalSession &m_local;
    Meeting *const m_meeting;
    Limitations *const m_limitations;
    const FeatureFlagCheck &m_featureFlags;
};

} // namespace client
} // namespace halcyon
