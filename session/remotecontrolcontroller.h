/*
 * Declares the object that stands between the interface and the remote control manager. Calls flow
 * outward as signals and need no manager to be set: without one they simply reach no slot. The
 * status flows inward and is read from a local copy, so the property stays readable without a
 * manager too.
 */
#pragma once

#include <session/remotecontrolmanager.h>

#include <QObject>
#include <QPointF>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>

namespace halcyon::remotecontrol {

// What the QML interface drives remote control of the receiver's display through: each
// invokable only emits its signal, which reaches the manager's slot of the same purpose; the
// manager's status is mirrored in remoteControlStatus, and every status that ends a request is
// answered by returning the manager to Idle.
class RemoteControlController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(halcyon::remotecontrol::RemoteControlManager::RemoteControlStatus remoteControlStatus READ
                       remoteControlStatus NOTIFY remoteControlStatusChanged)

public:
    explicit RemoteControlController(QObject *parent = nullptr);
    ~RemoteControlController() override;

    RemoteControlManager::RemoteControlStatus remoteControlStatus() const { return m_status; }
    // Replaces any earlier manager; a null pointer only detaches the current one.
    void setRemoteControlManager(QSharedPointer<RemoteControlManager> manager);

    Q_INVOKABLE void begin() { Q_EMIT beginRequest(); }
    Q_INVOKABLE void end() { Q_EMIT endRequest(); }
    // The manager's slots for clicks, double clicks and long presses are empty. It recognises
    // gestures from presses, moves and releases, so those three events have to be delivered for a
    // click to be sent.
    Q_INVOKABLE void mouseClickedEvent(int button, QPointF point) { Q_EMIT mouseClicked(button, point); }
    Q_INVOKABLE void mouseDoubleClickedEvent(QPointF point) { Q_EMIT mouseDoubleClicked(point); }
    Q_INVOKABLE void mouseLongPressedEvent(QPointF point) { Q_EMIT mouseLongPressed(point); }
    Q_INVOKABLE void mousePositionChangedEvent(int button, QPointF point) { Q_EMIT mousePositionChanged(button, point); }
    // Presses and releases take the point first, whereas moves and clicks take the button first.
    Q_INVOKABLE void mousePressedEvent(QPointF point, int mouseButton) { Q_EMIT mousePressed(point, mouseButton); }
    Q_INVOKABLE void mouseReleasedEvent(QPointF point, int mouseButton) { Q_EMIT mouseReleased(point, mouseButton); }
    Q_INVOKABLE void mouseWheelEvent(QPointF angleDelta) { Q_EMIT mouseWheelChanged(angleDelta); }
    // The manager accepts 0 to 2, its ButtonAction values, and drops others with a warning.
    Q_INVOKABLE void softKeysActionEvent(int button) { Q_EMIT softKeysAction(button); }
    // The manager sends a key only on its release, so a call with isReleased set must follow each
    // press.
    Q_INVOKABLE void keyboardActionEvent(int keyCode, QString keyString, bool isReleased)
    {
        Q_EMIT keyboardAction(keyCode, keyString, isReleased);
    }
    Q_INVOKABLE void resolutionChangedEvent(QSizeF size) { Q_EMIT resolutionChanged(size); }
    Q_INVOKABLE void controlCompletionEvent() { Q_EMIT controlCompletion(); }

Q_SIGNALS:
    void beginRequest();
    void endRequest();
    void mouseClicked(int button, QPointF point);
    void mouseDoubleClicked(QPointF point);
    void mouseLongPressed(QPointF point);
    void mousePositionChanged(int button, QPointF point);
    void mousePressed(QPointF point, int mouseButton);
    void mouseReleased(QPointF point, int mouseButton);
    void mouseWheelChanged(QPointF angleDelta);
    void keyboardAction(int keyCode, QString keyString, bool isReleased);
    void softKeysAction(int button);
    void resolutionChanged(QSizeF size);
    // Emitted both by the invokable and by onStatusChanged once a request has ended.
    void controlCompletion();
    void remoteControlStatusChanged();

private Q_SLOTS:
    void onStatusChanged();

private:
    void unbind();

    // Shared ownership: the manager lives at least as long as it is set here.
    QSharedPointer<RemoteControlManager> m_manager;
    // Starts at the same value as the status of a new manager.
    RemoteControlManager::RemoteControlStatus m_status = RemoteControlManager::Idle;
};

} // namespace halcyon::remotecontrol
