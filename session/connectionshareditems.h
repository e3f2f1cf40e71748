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
class Connection;
class Limitations;
class LocalSession;
class Meeting;
class SessionSignaling;

// What a meeting shares beside the streams: remote control of a presenter's screen (its
// manager and controller follow the local session and the receiver's permission) and the
// whiteboard drawn over the presentation (shapes sent and received, clearing it, and who may
// clear it while a moderator leads). Part of a Connection, which forwards its messages here.
class ConnectionSharedItems {
public:
    // connection tells this client's uid.
    ConnectionSharedItems(const Connection &connection, SessionSignaling &signaling, const LocalSession &local,
                          Meeting *meeting, Limitations *limitations);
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
    const Connection &m_connection;
    SessionSignaling &m_signaling;
    const LocalSession &m_local;
    Meeting *const m_meeting;
    Limitations *const m_limitations;
    QSharedPointer<remotecontrol::RemoteControlManager> m_remoteControlManager;
    QSharedPointer<remotecontrol::RemoteControlController> m_remoteControlController;
};

} // namespace client
} // namespace halcyon
