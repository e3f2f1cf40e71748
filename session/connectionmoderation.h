#pragma once

#include <QJsonObject>
#include <QString>

namespace halcyon {
class Session;

namespace client {
struct ConnectionContext;

// A moderator's work in a meeting: inviting a participant to present (with the screen preview
// the receiver may ask for first), stopping a participant's presentation, removing a
// participant, approving a previewed screen, and the receiver's preview-screen messages for the
// local participant. Part of a Connection, which forwards its calls and messages here.
class ConnectionModeration {
public:
    explicit ConnectionModeration(ConnectionContext &context);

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

    ConnectionContext &m_ctx;
};

} // namespace client
} // namespace halcyon
