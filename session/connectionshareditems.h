#pragma once

#include <session/remotecontrolcontroller.h>
#include <session/remotecontrolmanager.h>

#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

namespace halcyon::whiteboard {
class ShapeModel;
}

namespace halcyon {
class Session;

namespace client {
struct ConnectionContext;

// What a meeting shares beside the streams: remote control of a presenter's screen (its
// manager and controller follow the local session and the receiver's permission) and the
// whiteboard drawn over the presentation (shapes sent and received, clearing it, and who may
// clear it while a moderator leads). Part of a Connection, which forwards its messages here.
class ConnectionSharedItems {
public:
    explicit ConnectionSharedItems(ConnectionContext &context);
    ~ConnectionSharedItems();

    remotecontrol::RemoteControlManager *remoteControlManager() const { return m_remoteControlManager.data(); }
    remotecontrol::RemoteControlController *remoteControlController() const { return m_remoteControlController.data(); }
    // The local session remote control works with (null when there is none).
    void setSession(Session *session);

    void onRemoteControlAllowChanged();
    void onBeginRemoteControlResponse(const QJsonObject &message);
    void onRemoteControlFinished(const QJsonObject &message);

    void clearWhiteboard();
    void onWhiteboardCleared(const QString &origin_id, const QString &target_id);
    void onShapeReceived(whiteboard::ShapeModel *shape);
    void onWhiteboardShapeAdded(const whiteboard::ShapeModel *shape);

private:
    ConnectionContext &m_ctx;
    QSharedPointer<remotecontrol::RemoteControlManager> m_remoteControlManager;
    QSharedPointer<remotecontrol::RemoteControlController> m_remoteControlController;
};

} // namespace client
} // namespace halcyon
