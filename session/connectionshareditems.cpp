#include <session/connectionshareditems.h>

#include <session/connection.h>
#include <session/connectionanalytics.h>
#include <session/connectioncontext.h>
#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>

#include <QDebug>

namespace halcyon::client {

ConnectionSharedItems::ConnectionSharedItems(ConnectionContext &context)
    : m_ctx(context),
      m_remoteControlManager(new remotecontrol::RemoteControlManager()),
      m_remoteControlController(new remotecontrol::RemoteControlController())
{
    m_remoteControlManager->setSignaling(&m_ctx.signaling);
    m_remoteControlController->setRemoteControlManager(m_remoteControlManager);
}

ConnectionSharedItems::~ConnectionSharedItems() = default;

void ConnectionSharedItems::setSession(Session *session)
{
    m_remoteControlManager->setSession(session);
}

void ConnectionSharedItems::onRemoteControlAllowChanged()
{
    if (m_ctx.limitations)
        m_remoteControlManager->setRemoteControlAllowed(m_ctx.limitations->remoteControlAllow());
}

void ConnectionSharedItems::onBeginRemoteControlResponse(const QJsonObject &message)
{
    m_remoteControlManager->onBeginResponseMessage(message);
}
void ConnectionSharedItems::onRemoteControlFinished(const QJsonObject &message)
{
    m_remoteControlManager->onRemoteControlFinishedMessage(message);
}

void ConnectionSharedItems::clearWhiteboard()
{
    Session *presenter = m_ctx.meeting->presenter();
    if (!m_ctx.session || !presenter)
        return;
    presenter->whiteboardClear();
    m_ctx.signaling.sendDrawingCleared(m_ctx.session, presenter);
}

void ConnectionSharedItems::onWhiteboardCleared(const QString &origin_id, const QString &target_id)
{
    if (origin_id == m_ctx.connection.clientUid())
        return;
    if (origin_id == target_id || origin_id == kReceiverUid || !m_ctx.limitations->moderatorMode()) {
        Session *target = (m_ctx.session && target_id == m_ctx.connection.clientUid())
            ? m_ctx.session.data()
            : m_ctx.meeting->sessions()->sessionByUid(target_id);
        if (target)
            target->whiteboardClear();
        return;
    }
    qWarning() << OB_CONNECTION_FUNC("onWhiteboardCleared(QString, QString)") << "Moderator mode is enabled."
               << "Request for uuid" << origin_id << "to clear annotations rejected.";
}

void ConnectionSharedItems::onShapeReceived(whiteboard::ShapeModel *shape)
{
    Session *presenter = m_ctx.meeting->presenter();
    if (m_ctx.session && presenter)
        presenter->whiteboardAddShape(shape);
}

void ConnectionSharedItems::onWhiteboardShapeAdded(const whiteboard::ShapeModel *shape)
{
    if (m_ctx.meeting)
        analyticsreport::shapeDrawn(m_ctx.meeting->presenter());
    // Without a local session there is nobody to send the shape to.
    if (m_ctx.session)
        m_ctx.session->notifyShapeAdded(shape, 1.0, 1.0);
}

} // namespace halcyon::client
