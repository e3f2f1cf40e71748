#include <session/connectionmoderation.h>

#include <session/connection.h>
#include <session/connectioncontext.h>
#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>

#include <app/analyticsmanager.h>

#include <QDebug>

namespace halcyon::client {

ConnectionModeration::ConnectionModeration(ConnectionContext &context) : m_ctx(context) {}

// ---- teacher moderation ----

Session *ConnectionModeration::moderationTarget(const QString &uid) const
{
    if (!m_ctx.session || m_ctx.session->teacherStatus() == Session::TeacherStatusNone) {
        qWarning() << "local session not available or it's not a teacher";
        return nullptr;
    }
    if (!m_ctx.meeting || !m_ctx.meeting->sessions()) {
        qWarning() << "sessions model not available";
        return nullptr;
    }
    Session *target = m_ctx.meeting->sessions()->sessionByUid(uid);
    if (!target)
        qWarning() << "target session" << uid << "not found in meeting";
    return target;
}

bool ConnectionModeration::previewCondition() const
{
    return m_ctx.featureEnabled("MODERATOR_PREVIEW_SCREEN") && m_ctx.limitations->moderatorPreviewScreenAllow();
}

void ConnectionModeration::inviteToPresent(const QString &uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::TeacherInviteAttendee);
    if (previewCondition())
        m_ctx.meeting->setPreviewSession(target);
    m_ctx.signaling.sendActiveDisplayChange(target, m_ctx.session, true);
}

void ConnectionModeration::stopPresentAttendee(const QString &uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    if (previewCondition() && m_ctx.meeting->previewSession()
        && m_ctx.meeting->previewSession()->uid() == target->uid()) {
        m_ctx.meeting->setPreviewSession(nullptr);
        m_ctx.meeting->setStatus(Meeting::MeetingIdle);
    }
    m_ctx.signaling.sendActiveDisplayChange(target, m_ctx.session, false);
}

void ConnectionModeration::disconnectClient(const QString &uid)
{
    Session *target = moderationTarget(uid);
    if (!target)
        return;
    if (m_ctx.isLobbySession())
        m_ctx.signaling.sendDropFromLobbyRequest(m_ctx.session, target);
    else
        // The participant leaves, on this client's word: "source" names the participant.
        m_ctx.signaling.sendDisconnect(target, m_ctx.session);
}

void ConnectionModeration::approvePresenterPreview(const QString &uid)
{
    Session *target = moderationTarget(uid);
    if (!target || !previewCondition() || !m_ctx.meeting->previewSession()
        || m_ctx.meeting->previewSession()->uid() != target->uid())
        return;
    m_ctx.signaling.sendModeratorPreviewScreen(m_ctx.session, QStringLiteral("approve"), QString(), QString(),
                                               QString(), false, QString());
}

void ConnectionModeration::onTeacherStatusChanged()
{
    if (!m_ctx.session) {
        qDebug() << "Session not defined";
        return;
    }
    if (m_ctx.limitations->moderatorPreviewScreenAllow()
        && m_ctx.session->teacherStatus() == Session::TeacherStatusActive)
        m_ctx.signaling.sendClientInfo(m_ctx.session);
}

// ---- preview screen ----

void ConnectionModeration::onReceiverPreviewScreenAction(const QString &uid, bool isApproved)
{
    if (!m_ctx.session) {
        qDebug() << "Session not defined";
        return;
    }
    if (uid != m_ctx.session->uid()) {
        qDebug() << "Not intended for this session";
        return;
    }
    if (!m_ctx.limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    if (!m_ctx.limitations->previewScreenAllow()) {
        qWarning() << "Received receiver-preview-screen message in a meeting not supporting screen preview";
        return;
    }
    m_ctx.session->setIsScreenApproved(isApproved);
}

void ConnectionModeration::onModeratorPreviewScreen(const QJsonObject &message)
{
    const QJsonObject body = message.value("body").toObject();
    const QString action = body.value("action").toString();
    if (message.value("type").toString() == QLatin1String("result")) {
        if (body.value("success").toBool(false)) {
            if (action == QLatin1String("approve"))
                m_ctx.meeting->setPreviewSession(nullptr);
        } else {
            qWarning() << "moderator-preview-screen"
                       << "action" << action << "not processed by receiver:" << body.value("reason").toString();
            Q_EMIT m_ctx.connection.previewApprovalError();
        }
        return;
    }
    bool ok = true;
    QString reason;
    const QString clientUid = body.value("client-uid").toString();
    if (action == QLatin1String("add-track")) {
        if (!m_ctx.meeting || !m_ctx.session) {
            ok = false;
            reason = QStringLiteral("Currently not connected to a Meeting");
        } else {
            Session *preview = m_ctx.meeting->previewSession();
            ok = preview && preview->uid() == clientUid
                && m_ctx.session->teacherStatus() == Session::TeacherStatusActive;
            if (!ok)
                reason = QStringLiteral("Not controlling preview for this client: '") + clientUid + QLatin1Char('\'');
        }
    }
    QString id = message.value("id").toString();
    if (id.isEmpty() && m_ctx.session)
        id = m_ctx.session->uid();
    if (!ok)
        qWarning() << "[onModeratorPreviewScreen]" << reason;
    if (m_ctx.session)
        m_ctx.signaling.sendModeratorPreviewScreen(m_ctx.session, action, body.value("track-uuid").toString(),
                                                   clientUid, id, ok, reason);
}

} // namespace halcyon::client
