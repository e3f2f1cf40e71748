/*
 * Carries out a moderator's actions on another participant and handles the messages about
 * previewing a screen before it is shown. The invite, stop, disconnect and approve actions first
 * turn a uid into a Session through moderationTarget, which ends the action when it returns null,
 * and then send their request through the signaling object. The meeting's preview session ties the
 * steps together: an invitation sets it, approvals and add-track messages are checked against it,
 * and a stop or a successful approval result clears it.
 */
#include <session/connectionmoderation.h>

#include <session/connection.h>
#include <session/connectionlocalsession.h>
#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>

#include <app/analyticsmanager.h>

#include <QDebug>

namespace halcyon::client {

ConnectionModeration::ConnectionModeration(Connection &connection, SessionSignaling &signaling,
                                           const LocalSession &local, Meeting *meeting, Limitations *limitations,
                                           const FeatureFlagCheck &featureFlags)
    : m_connection(connection),
      m_signaling(signaling),
      m_local(local),
      m_meeting(meeting),
      m_limitations(limitations),
      m_featureFlags(featureFlags)
{
}

// ---- teacher moderation ----

Session *ConnectionModeration::moderationTarget(const QString &uid) const
{
    // Only TeacherStatusNone is refused here, so a teacher whose status is not Active still
    // passes. Where Active matters, as for add-track, the caller tests it itself.
    if (!m_local.session() || m_local.session()->teacherStatus() == Session::TeacherStatusNone) {
        qWarning() << "local session not available or it's not a teacher";
        return nullptr;
    }
    if (!m_meeting || !m_meeting->sessions()) {
        qWarning() << "sessions model not available";
        return nullptr;
    }
    Session *target = m_meeting->sessions()->sessionByUid(uid);
    if (!target)
        qWarning() << "target session" << uid << "not found in meeting";
    return target;
}

// The feature flag and the receiver's limitation must both agree, and an unset flag check counts
// as off. The answer is worked out anew on each call, so it may differ between an invitation and
// the later stop.
bool ConnectionModeration::previewCondition() const
{
    return m_featureFlags && m_featureFlags(QLatin1String("MODERATOR_PREVIEW_SCREEN"))
        && m_limitations->moderatorPreviewScreenAllow();
}

void ConnectionModeration::inviteToPresent(const QString &uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::TeacherInviteAttendee);
    // Set before the request goes out, so that an add-track message for this participant already
    // finds the preview session it is compared with.
    if (previewCondition())
        m_meeting->setPreviewSession(target);
    // The participant who is to present goes first and the local moderator second. A client that
    // presents by itself passes its own session for both.
    m_signaling.sendActiveDisplayChange(target, m_local.session(), true);
}

void ConnectionModeration::stopPresentAttendee(const QString &uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    // Only the previewed participant's own stop ends the preview. With A in preview, stopping B
    // leaves the preview session and the meeting status alone and just sends the request below.
    if (previewCondition() && m_meeting->previewSession()
        && m_meeting->previewSession()->uid() == target->uid()) {
        m_meeting->setPreviewSession(nullptr);
        m_meeting->setStatus(Meeting::MeetingIdle);
    }
    m_signaling.sendActiveDisplayChange(target, m_local.session(), false);
}

void ConnectionModeration::disconnectClient(const QString &uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    // In the lobby the moderator asks for the participant to be dropped, with the local session
    // first; in a meeting the order of the two sessions is the reverse.
    if (m_local.isLobby())
        m_signaling.sendDropFromLobbyRequest(m_local.session(), target);
    else
        // The participant leaves, on this client's word: "source" names the participant.
        m_signaling.sendDisconnect(target, m_local.session());
}

// Sends the approval but keeps the preview session. It is cleared when the successful result
// arrives in onModeratorPreviewScreen, so a failed approval leaves the preview as it was.
void ConnectionModeration::approvePresenterPreview(const QString &uid)
{
    Session *target = moderationTarget(uid);
    if (!target || !previewCondition() || !m_meeting->previewSession()
        || m_meeting->previewSession()->uid() != target->uid())
        return;
    m_signaling.sendModeratorPreviewScreen(m_local.session(), QStringLiteral("approve"), QString(), QString(),
                                               QString(), false, QString());
}

void ConnectionModeration::onTeacherStatusChanged()
{
    if (!m_local.session()) {
        qDebug() << "Session not defined";
        return;
    }
    if (m_limitations->moderatorPreviewScreenAllow()
        && m_local.session()->teacherStatus() == Session::TeacherStatusActive)
        m_signaling.sendClientInfo(m_local.session());
}

// ---- preview screen ----

void ConnectionModeration::onReceiverPreviewScreenAction(const QString &uid, bool isApproved)
{
    if (!m_local.session()) {
        qDebug() << "Session not defined";
        return;
    }
    // Messages about other participants are dropped, since only the local session's approval is
    // kept here.
    if (uid != m_local.session()->uid()) {
        qDebug() << "Not intended for this session";
        return;
    }
    if (!m_limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    // Without preview support an invitation has already marked the screen as approved, so this
    // message has nothing to decide.
    if (!m_limitations->previewScreenAllow()) {
        qWarning() << "Received receiver-preview-screen message in a meeting not supporting screen preview";
        return;
    }
    m_local.session()->setIsScreenApproved(isApproved);
}

// A message of type "result" answers a request of this client and gets no reply. Any other type is
// a request, which is checked and answered with the same action.
void ConnectionModeration::onModeratorPreviewScreen(const QJsonObject &message)
{
    const QJsonObject body = message.value("body").toObject();
    const QString action = body.value("action").toString();
    if (message.value("type").toString() == QLatin1String("result")) {
        if (body.value("success").toBool(false)) {
            // Only a successful "approve" ends the preview; success of another action changes
            // nothing here.
            if (action == QLatin1String("approve"))
                m_meeting->setPreviewSession(nullptr);
        } else {
            qWarning() << "moderator-preview-screen"
                       << "action" << action << "not processed by receiver:" << body.value("reason").toString();
            Q_EMIT m_connection.previewApprovalError();
        }
        return;
    }
    // Only add-track is checked, so a request with another action is answered with ok true and an
    // empty reason.
    bool ok = true;
    QString reason;
    const QString clientUid = body.value("client-uid").toString();
    if (action == QLatin1String("add-track")) {
        if (!m_meeting || !m_local.session()) {
            ok = false;
            reason = QStringLiteral("Currently not connected to a Meeting");
        } else {
            Session *preview = m_meeting->previewSession();
            // The track is accepted only for the participant in preview and only while the local
            // teacher is active. With A in preview, a request for B is answered with ok false and
            // a reason that quotes B's uid.
            ok = preview && preview->uid() == clientUid
                && m_local.session()->teacherStatus() == Session::TeacherStatusActive;
            if (!ok)
                reason = QStringLiteral("Not controlling preview for this client: '") + clientUid + QLatin1Char('\'');
        }
    }
    // The reply carries the id of the request, or the local uid when the request had none.
    QString id = message.value("id").toString();
    if (id.isEmpty() && m_local.session())
        id = m_local.session()->uid();
    if (!ok)
        qWarning() << "[onModeratorPreviewScreen]" << reason;
    // A refusal is sent too, so the sender learns the reason; without a local session it is only
    // logged.
    if (m_local.session())
        m_signaling.sendModeratorPreviewScreen(m_local.session(), action, body.value("track-uuid").toString(),
                                                   clientUid, id, ok, reason);
}

} // namespace halcyon::client
