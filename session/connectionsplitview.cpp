/*
 * Handles split view, where several participants share the receiver's display in a grid. Incoming
 * messages pass a row of checks (meeting, local session, sender) before they change anything; then
 * they update the meeting's status and positions, the session's split view flag and the
 * connection's invited state. The flag's change is acted on in onSplitViewChanged, which moves the
 * meeting's status in the lobby and switches the screen in a meeting. The grid actions of a
 * moderator only send requests, and the resulting positions come back in messages.
 */
#include <session/connectionsplitview.h>

#include <session/connection.h>
#include <session/connectionlocalsession.h>
#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>

#include <QDebug>

namespace halcyon::client {

namespace {
// Log prefixes shared by the early returns of the two handlers.
const char *const kPresentationMessageFunc =
    OB_CONNECTION_FUNC("onPresentationMessage(QString, QString, QString, QString, bool, QList<QList<QVariant> >)");
const char *const kPresentationModeMessageFunc = OB_CONNECTION_FUNC("onPresentationModeMessage(QString, bool)");
} // namespace

ConnectionSplitView::ConnectionSplitView(Connection &connection, SessionSignaling &signaling,
                                         const LocalSession &local, Meeting *meeting, Limitations *limitations)
    : m_connection(connection), m_signaling(signaling), m_local(local), m_meeting(meeting), m_limitations(limitations)
{
}

void ConnectionSplitView::onPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                                                bool shareAudio, const QList<QVariantList> &userList)
{
    if (!m_meeting) {
        qDebug() << kPresentationMessageFunc << "Not in a meeting";
        return;
    }
    // A message for another meeting, such as one left a moment ago, must not touch the current
    // one.
    if (meetingId != m_meeting->id()) {
        qDebug() << kPresentationMessageFunc << m_meeting->id();
        return;
    }
    if (!m_local.session()) {
        qDebug() << kPresentationMessageFunc << "Session not created";
        return;
    }
    if (!m_limitations) {
        qDebug() << kPresentationMessageFunc << "Limitations instance not created";
        return;
    }
    // The receiver is known by its jid in the lobby and by the fixed kReceiverUid in a meeting.
    // Messages from anyone else are dropped, so a participant cannot invite or kick another this
    // way.
    if (id != (m_local.isLobby() ? m_local.receiverJid() : Meeting::kReceiverUid)) {
        qDebug() << kPresentationMessageFunc << "Presentation message not sent by receiver:" << id;
        return;
    }
    // This has to come before the status check: in the lobby the invitation itself starts split
    // view, and it would otherwise be dropped as "not in split view mode".
    if (m_local.isLobby() && message == QLatin1String("invite"))
        m_meeting->setStatus(Meeting::MeetingSplitView);
    if (m_meeting->status() != Meeting::MeetingSplitView) {
        qDebug() << kPresentationMessageFunc << "Meeting not in split view mode";
        return;
    }
    if (message == QLatin1String("invite")) {
        // The screen needs approval only where the receiver supports previews. The audio wish is
        // kept on the session until acceptInvitation reads it.
        m_local.session()->setIsScreenApproved(!m_limitations->previewScreenAllow());
        m_connection.setInvited(true);
        m_local.session()->setSplitViewShareAudio(shareAudio);
    } else if (message == QLatin1String("kick")) {
        // A kick while the screen still waits for approval means the preview was turned down, so
        // that is signalled before the split view state is cleared.
        if (!m_local.session()->isScreenApproved())
            Q_EMIT m_meeting->previewNotApproved();
        m_connection.setInvited(false);
        m_local.session()->setSplitView(false);
        m_local.session()->setSplitViewShareAudio(false);
        // Only desktop and mobile sessions have their output switched off; other types keep
        // theirs.
        if (m_local.session()->type() == Session::SessionTypeDesktop
            || m_local.session()->type() == Session::SessionTypeMobile)
            m_local.session()->setOutputEnabled(false);
    } else if (message == QLatin1String("video-quality")) {
    } else if (message == QLatin1String("user-list")) {
        m_meeting->updatePresentationPositions(userList);
    } else {
        qDebug().nospace() << kPresentationMessageFunc << "'" << message << "' not supported";
    }
}

// Takes the receiver's answer to a maximize or minimize request. The checks are those of
// onPresentationMessage, except that neither the limitations nor the split view status are needed
// to place the participants.
void ConnectionSplitView::onResultPresentationMessage(const QString &id, const QString &message,
                                                      const QString &meetingId, const QList<QVariantList> &userList)
{
    if (!m_meeting) {
        qWarning() << "Can't handle result presentation message:"
                   << "Not in a meeting";
        return;
    }
    if (meetingId != m_meeting->id()) {
        qWarning() << "Can't handle result presentation message:"
                   << "Wrong meeting id:" << meetingId << ". Current meeting is:" << m_meeting->id();
        return;
    }
    if (!m_local.session()) {
        qWarning() << "Can't handle result presentation message:"
                   << "local Session not created";
        return;
    }
    if (id != (m_local.isLobby() ? m_local.receiverJid() : Meeting::kReceiverUid)) {
        qWarning() << "Can't handle result presentation message:"
                   << "Presentation message not sent by receiver.";
        return;
    }
    // Only these two results carry new positions to apply; other results are ignored.
    if (message == QLatin1String("maximize") || message == QLatin1String("minimize"))
        m_meeting->updatePresentationPositions(userList);
}

void ConnectionSplitView::onPresentationModeMessage(const QString &id, bool value)
{
    if (!m_meeting) {
        qDebug() << kPresentationModeMessageFunc << "Not in a meeting";
        return;
    }
    if (!m_local.session()) {
        qDebug() << kPresentationModeMessageFunc << "Invalid session.";
        return;
    }
    // The sender is compared with the session's remote uid here, which needs no distinction
    // between lobby and meeting.
    if (id != m_local.session()->remoteUid()) {
        qDebug() << kPresentationModeMessageFunc << "Presentation mode message not sent by receiver:" << id;
        return;
    }
    if (value) {
        m_meeting->setStatus(Meeting::MeetingSplitView);
    } else if (m_meeting->status() == Meeting::MeetingSplitView) {
        m_meeting->setStatus(Meeting::MeetingIdle);
        m_meeting->resetPresentationPositions();
    }
}

void ConnectionSplitView::leaveSplitView()
{
    // Leaving twice sends one "leave" message, since the flag is already off the second time.
    if (!m_local.session() || !m_local.session()->splitView())
        return;
    m_local.session()->setSplitView(false);
    m_signaling.sendPresentation(m_local.session(), QStringLiteral("leave"), m_meeting->id(), QString());
}

void ConnectionSplitView::onSplitViewChanged()
{
    if (!m_local.session())
        return;
    // In the lobby the meeting's status follows the flag, with the client info sent before split
    // view starts. An active teacher who leaves the grid keeps the meeting in split view, as the
    // others may still be shown.
    if (m_local.isLobby()) {
        if (m_local.session()->splitView()) {
            m_signaling.sendClientInfo(m_local.session());
            m_meeting->setStatus(Meeting::MeetingSplitView);
        } else if (m_local.session()->teacherStatus() != Session::TeacherStatusActive) {
            m_meeting->setStatus(Meeting::MeetingIdle);
        }
        return;
    }
    // In a meeting, joining the grid starts sharing the screen and leaving it stops the sharing.
    m_local.session()->setScreenEnabled(m_local.session()->splitView());
}

void ConnectionSplitView::openGridView()
{
    if (m_local.session())
        m_signaling.sendPresentationMode(m_local.session(), true);
}

void ConnectionSplitView::closeGridView()
{
    if (m_local.session())
        m_signaling.sendPresentationMode(m_local.session(), false);
    // The positions are emptied at once, without waiting for the receiver's answer and even
    // without a local session.
    m_meeting->updatePresentationPositions({});
}

void ConnectionSplitView::inviteClientToGrid(const QString &uid)
{
    if (!m_local.session())
        return;
    // A moderator may invite themselves. The session is marked as self-invited before the request
    // goes out, so the mark is there when the invitation comes back.
    if (uid == m_local.session()->uid())
        m_local.session()->setInvitationStatus(Session::InvitationSelfInvited);
    m_signaling.sendInvite(m_local.session(), uid, m_meeting->id());
}

// The request goes out as a kick. The participant's own client clears its split view state when
// the "kick" message reaches onPresentationMessage.
void ConnectionSplitView::removeClientFromGrid(const QString &uid)
{
    if (m_local.session())
        m_signaling.sendKick(m_local.session(), uid, m_meeting->id());
}

// Only asks the receiver; the new layout is applied when its result reaches
// onResultPresentationMessage.
void ConnectionSplitView::maximizeClientInGrid(const QString &uid)
{
    if (m_local.session())
        m_signaling.sendMaximize(m_local.session(), uid, m_meeting->id());
}

void ConnectionSplitView::minimizeClientInGrid(const QString &uid)
{
    if (m_local.session())
        m_signaling.sendMinimize(m_local.session(), uid, m_meeting->id());
}

} // namespace halcyon::client
