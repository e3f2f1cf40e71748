#include <session/connectionsplitview.h>

#include <session/connection.h>
#include <session/connectioncontext.h>
#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>

#include <QDebug>

namespace halcyon::client {

namespace {
const char *const kPresentationMessageFunc =
    OB_CONNECTION_FUNC("onPresentationMessage(QString, QString, QString, QString, bool, QList<QList<QVariant> >)");
const char *const kPresentationModeMessageFunc = OB_CONNECTION_FUNC("onPresentationModeMessage(QString, bool)");
} // namespace

ConnectionSplitView::ConnectionSplitView(ConnectionContext &context) : m_ctx(context) {}

void ConnectionSplitView::onPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                                                bool shareAudio, const QList<QVariantList> &userList)
{
    if (!m_ctx.meeting) {
        qDebug() << kPresentationMessageFunc << "Not in a meeting";
        return;
    }
    if (meetingId != m_ctx.meeting->id()) {
        qDebug() << kPresentationMessageFunc << m_ctx.meeting->id();
        return;
    }
    if (!m_ctx.session) {
        qDebug() << kPresentationMessageFunc << "Session not created";
        return;
    }
    if (!m_ctx.limitations) {
        qDebug() << kPresentationMessageFunc << "Limitations instance not created";
        return;
    }
    if (id != (m_ctx.isLobbySession() ? m_ctx.receiverJid : kReceiverUid)) {
        qDebug() << kPresentationMessageFunc << "Presentation message not sent by receiver:" << id;
        return;
    }
    if (m_ctx.isLobbySession() && message == QLatin1String("invite"))
        m_ctx.meeting->setStatus(Meeting::MeetingSplitView);
    if (m_ctx.meeting->status() != Meeting::MeetingSplitView) {
        qDebug() << kPresentationMessageFunc << "Meeting not in split view mode";
        return;
    }
    if (message == QLatin1String("invite")) {
        m_ctx.session->setIsScreenApproved(!m_ctx.limitations->previewScreenAllow());
        m_ctx.connection.setInvited(true);
        m_ctx.session->setSplitViewShareAudio(shareAudio);
    } else if (message == QLatin1String("kick")) {
        if (!m_ctx.session->isScreenApproved())
            Q_EMIT m_ctx.meeting->previewNotApproved();
        m_ctx.connection.setInvited(false);
        m_ctx.session->setSplitView(false);
        m_ctx.session->setSplitViewShareAudio(false);
        if (m_ctx.session->type() == Session::SessionTypeDesktop || m_ctx.session->type() == Session::SessionTypeMobile)
            m_ctx.session->setOutputEnabled(false);
    } else if (message == QLatin1String("video-quality")) {
    } else if (message == QLatin1String("user-list")) {
        m_ctx.meeting->updatePresentationPositions(userList);
    } else {
        qDebug().nospace() << kPresentationMessageFunc << "'" << message << "' not supported";
    }
}

void ConnectionSplitView::onResultPresentationMessage(const QString &id, const QString &message,
                                                      const QString &meetingId, const QList<QVariantList> &userList)
{
    if (!m_ctx.meeting) {
        qWarning() << "Can't handle result presentation message:"
                   << "Not in a meeting";
        return;
    }
    if (meetingId != m_ctx.meeting->id()) {
        qWarning() << "Can't handle result presentation message:"
                   << "Wrong meeting id:" << meetingId << ". Current meeting is:" << m_ctx.meeting->id();
        return;
    }
    if (!m_ctx.session) {
        qWarning() << "Can't handle result presentation message:"
                   << "local Session not created";
        return;
    }
    if (id != (m_ctx.isLobbySession() ? m_ctx.receiverJid : kReceiverUid)) {
        qWarning() << "Can't handle result presentation message:"
                   << "Presentation message not sent by receiver.";
        return;
    }
    if (message == QLatin1String("maximize") || message == QLatin1String("minimize"))
        m_ctx.meeting->updatePresentationPositions(userList);
}

void ConnectionSplitView::onPresentationModeMessage(const QString &id, bool value)
{
    if (!m_ctx.meeting) {
        qDebug() << kPresentationModeMessageFunc << "Not in a meeting";
        return;
    }
    if (!m_ctx.session) {
        qDebug() << kPresentationModeMessageFunc << "Invalid session.";
        return;
    }
    if (id != m_ctx.session->remoteUid()) {
        qDebug() << kPresentationModeMessageFunc << "Presentation mode message not sent by receiver:" << id;
        return;
    }
    if (value) {
        m_ctx.meeting->setStatus(Meeting::MeetingSplitView);
    } else if (m_ctx.meeting->status() == Meeting::MeetingSplitView) {
        m_ctx.meeting->setStatus(Meeting::MeetingIdle);
        m_ctx.meeting->resetPresentationPositions();
    }
}

void ConnectionSplitView::leaveSplitView()
{
    if (!m_ctx.session || !m_ctx.session->splitView())
        return;
    m_ctx.session->setSplitView(false);
    m_ctx.signaling.sendPresentation(m_ctx.session, QStringLiteral("leave"), m_ctx.meeting->id(), QString());
}

void ConnectionSplitView::onSplitViewChanged()
{
    if (!m_ctx.session)
        return;
    if (m_ctx.isLobbySession()) {
        if (m_ctx.session->splitView()) {
            m_ctx.signaling.sendClientInfo(m_ctx.session);
            m_ctx.meeting->setStatus(Meeting::MeetingSplitView);
        } else if (m_ctx.session->teacherStatus() != Session::TeacherStatusActive) {
            m_ctx.meeting->setStatus(Meeting::MeetingIdle);
        }
        return;
    }
    m_ctx.session->setScreenEnabled(m_ctx.session->splitView());
}

void ConnectionSplitView::openGridView()
{
    if (m_ctx.session)
        m_ctx.signaling.sendPresentationMode(m_ctx.session, true);
}

void ConnectionSplitView::closeGridView()
{
    if (m_ctx.session)
        m_ctx.signaling.sendPresentationMode(m_ctx.session, false);
    m_ctx.meeting->updatePresentationPositions({});
}

void ConnectionSplitView::inviteClientToGrid(const QString &uid)
{
    if (!m_ctx.session)
        return;
    if (uid == m_ctx.session->uid())
        m_ctx.session->setInvitationStatus(Session::InvitationSelfInvited);
    m_ctx.signaling.sendInvite(m_ctx.session, uid, m_ctx.meeting->id());
}

void ConnectionSplitView::removeClientFromGrid(const QString &uid)
{
    if (m_ctx.session)
        m_ctx.signaling.sendKick(m_ctx.session, uid, m_ctx.meeting->id());
}

void ConnectionSplitView::maximizeClientInGrid(const QString &uid)
{
    if (m_ctx.session)
        m_ctx.signaling.sendMaximize(m_ctx.session, uid, m_ctx.meeting->id());
}

void ConnectionSplitView::minimizeClientInGrid(const QString &uid)
{
    if (m_ctx.session)
        m_ctx.signaling.sendMinimize(m_ctx.session, uid, m_ctx.meeting->id());
}

} // namespace halcyon::client
