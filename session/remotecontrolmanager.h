#pragma once

#include <remotecontrol/remotecontrolpacket.h>

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QTimer>

namespace halcyon {
class Session;
namespace client {
class SessionSignaling;
}

namespace remotecontrol {

// Control of the receiver's display from this computer. Asks the receiver for control, waits
// until it has agreed, its screen video has arrived on the local session and the minimum wait
// has passed, keeps the status the interface shows, and turns the pointer, wheel, keyboard and
// soft-key input of the remote view into packets that the local session sends over its call.
// Only an active teacher may control, and only while the meeting allows remote control.
class RemoteControlManager : public QObject
{
    Q_OBJECT

public:
    enum RemoteControlStatus {
        Idle = 1,
        RequestBegin = 2,
        RequestEnd = 3,
        RequestDenied = 4,
        ControlConnected = 5,
        Ended = 6,
        Stopped = 7,
        Issue = 8,
        ErrorOccurred = 9, // declared for the interface, never entered
        Disconnected = 10,
    };
    Q_ENUM(RemoteControlStatus)

    enum ButtonAction {
        ButtonActionBack = 0,
        ButtonActionHome = 1,
        ButtonActionOpenApps = 2,
    };
    Q_ENUM(ButtonAction)

    static constexpr int MinimumWaitMs = 3000;
    static constexpr int SingleClickMs = 200;
    static constexpr int DragStartMs = 500;

    explicit RemoteControlManager(QObject *parent = nullptr);
    ~RemoteControlManager() override;

    RemoteControlStatus status() const { return m_status; }
    bool isEnabled() const { return m_enabled; }
    void setSignaling(client::SessionSignaling *signaling) { m_signaling = signaling; }
    void setSession(Session *session);
    // The meeting's permission. It takes effect at once for an active teacher: control becomes
    // possible as soon as the receiver allows it, and a request or control under way ends when
    // the permission is withdrawn.
    void setRemoteControlAllowed(bool allowed);
    // The shortest time a request lasts before control starts (MinimumWaitMs unless changed).
    int minimumWait() const { return m_minimumWaitTimer.interval(); }
    void setMinimumWait(int ms) { m_minimumWaitTimer.setInterval(ms); }

    void onBeginResponse(bool accepted);
    void onRemoteControlFinished(int reason);

    // The receiver's messages as they arrive. Each is taken only when it comes from the
    // receiver that the local session was made for, is addressed to the local session and
    // control is enabled.
    void onBeginResponseMessage(const QJsonObject &message);
    void onRemoteControlFinishedMessage(const QJsonObject &message);

Q_SIGNALS:
    void statusChanged();
    void remoteControlPacket(const halcyon::remotecontrol::RemoteControlPacket &packet);

public Q_SLOTS:
    void onBeginRequest();
    void onEndRequest();
    void onControlCompletion();
    void onMouseClicked(int button, QPointF point);
    void onMouseDoubleClicked(QPointF point);
    void onMouseLongPressed(QPointF point);
    void onMousePositionChanged(int button, QPointF point);
    void onMousePressed(QPointF point, int mouseButton);
    void onMouseReleased(QPointF point, int mouseButton);
    void onMouseWheel(QPointF angleDelta);
    void onSoftKeysAction(int action);
    void onKeyboardAction(int keyCode, QString keyString, bool isReleased);
    void onResolutionChanged(QSizeF size);

private Q_SLOTS:
    void onMinimumWaitTimeout();
    void onSessionSourceAdded(QString id);
    void onSessionSourceRemoved(QString id);
    void onSessionStatusChanged();
    void onTeacherStatusChanged();
    void onDragStartTimeout();
    void onSingleClickTimeout();

private:
    void setStatus(RemoteControlStatus status, bool always = false);
    void endRequest();
    void clearRequestFlags();
    void recordPoint(const QPointF &point);
    void clearGesture();
    void sendPoint(RemoteControlEventType type);
    void sendPoints(RemoteControlEventType type);
    void send(RemoteControlPacket packet);
    bool fromReceiver(const QJsonObject &message) const;

    QPointer<Session> m_session;
    QString m_receiverUid; // the peer of the local session when it was set: the receiver
    client::SessionSignaling *m_signaling = nullptr;
    RemoteKeyCodeMap m_keyMap;
    bool m_enabled = false;
    bool m_remoteControlAllowed = false;
    bool m_accepted = false;
    bool m_sourcePresent = false;
    QList<QPointF> m_points;
    RemoteControlStatus m_status = Idle;
    QTimer m_minimumWaitTimer;
    QSizeF m_videoResolution;
    QTimer m_singleClickTimer;
    QTimer m_dragStartTimer;
    bool m_dragStarted = false;
    bool m_dragMoved = false;
    QPointF m_lastPoint;
    int m_clickCount = 0;
    bool m_clickPending = false;
};

} // namespace remotecontrol
} // namespace halcyon
