/*
 * Passes remote control messages to their manager and keeps the presenter's whiteboard in step
 * between this client and the others. Local clears and shapes are sent out through the signaling
 * object or the local session, while received ones are applied to the Session they concern. The
 * meeting's presenter is looked up at each use, so drawing follows a change of presenter.
 */
#include <session/connectionshareditems.h>

#include <session/connection.h>
#include <session/connectionanalytics.h>
#include <session/connectionlocalsession.h>
#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>

#include <QDebug>

namespace halcyon::client {

ConnectionSharedItems::ConnectionSharedItems(const Connection &connection, SessionSignaling &signaling,
                                             const LocalSession &local, Meeting *meeting, Limitations *limitations)
    : m_connection(connection),
      m_signaling(signaling),
      m_local(local),
      m_meeting(meeting),
      m_limitations(limitations),
      m_remoteControlManager(new remotecontrol::RemoteControlManager()),
      m_remoteControlController(new remotecontrol::RemoteControlController())
{
    // The manager gets its signaling before the controller is given the manager, so the controller
    // starts with one that can already send.
    m_remoteControlManager->setSignaling(&m_signaling);
    m_remoteControlController->setRemoteControlManager(m_remoteControlManager);
}

ConnectionSharedItems::~ConnectionSharedItems() = default;

void ConnectionSharedItems::setSession(Session *session)
{
    m_remoteControlManager->setSession(session);
}

void ConnectionSharedItems::onRemoteControlAllowChanged()
{
    // Without limitations the manager keeps the permission it had.
    if (m_limitations)
        m_remoteControlManager->setRemoteControlAllowed(m_limitations->remoteControlAllow());
}

void ConnectionSharedItems::onBeginRemoteControlResponse(const QJsonObject &message)
{
    m_remoteControlManager->onBeginResponseMessage(message);
}
void ConnectionSharedItems::onRemoteControlFinished(const QJsonObject &message)
{
    m_remoteControlManager->onRemoteControlFinishedMessage(message);
}

// Wipes the board here first and then tells the others, naming the local session as origin and the
// presenter as target.
void ConnectionSharedItems::clearWhiteboard()
{
    Session *presenter = m_meeting->presenter();
    if (!m_local.session() || !presenter)
        return;
    presenter->whiteboardClear();
    m_signaling.sendDrawingCleared(m_local.session(), presenter);
}

void ConnectionSharedItems::onWhiteboardCleared(const QString &origin_id, const QString &target_id)
{
    // A clear by this client was already applied in clearWhiteboard, so its own message is
    // ignored.
    if (origin_id == m_connection.clientUid())
        return;
    // Clearing one's own board and clearing by the receiver are accepted at all times. Another
    // participant's request passes only without moderator mode: A clearing B's board is refused
    // while a moderator leads.
    if (origin_id == target_id || origin_id == Meeting::kReceiverUid || !m_limitations->moderatorMode()) {
        // This client's own uid leads straight to the local session; other uids are looked up in
        // the meeting.
        Session *target = (m_local.session() && target_id == m_connection.clientUid())
            ? m_local.session()
            : m_meeting->sessions()->sessionByUid(target_id);
        if (target)
            target->whiteboardClear();
        return;
    }
    qWarning() << OB_CONNECTION_FUNC("onWhiteboardCleared(QString, QString)") << "Moderator mode is enabled."
               << "Request for uuid" << origin_id << "to clear annotations rejected.";
}

void ConnectionSharedItems::onShapeReceived(whiteboard::ShapeModel *shape)
{
    Session *presenter = m_meeting->presenter();
    // A shape belongs to the presenter's board, so it is not drawn when nobody presents.
    if (m_local.session() && presenter)
        presenter->whiteboardAddShape(shape);
}

void ConnectionSharedItems::onWhiteboardShapeAdded(const whiteboard::ShapeModel *shape)
{
    // The drawing is reported even when there is no local session to send it.
    if (m_meeting)
        analyticsreport::shapeDrawn(m_meeting->presenter());
    // Without a local session there is nobody to send the shape to.
    if (m_local.session())
        m_local.session()->notifyShapeAdded(shape, 1.0, 1.0);
}

} // namespace halcyon::client
