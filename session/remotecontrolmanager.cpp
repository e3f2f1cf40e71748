/*
 * Runs the request for control as a state machine and recognises pointer gestures with two timers.
 * A request connects once the receiver's consent, a source on the session and the end of the
 * minimum wait have all come, in any order; whichever comes last sets ControlConnected. Gestures
 * are tracked whatever the status, and send() alone decides whether a packet leaves. Session and
 * signaling must be set before a request can start. Status listeners run inside setStatus, so the
 * status may already have moved on, for instance to Idle, when that call returns.
 */
#include <session/remotecontrolmanager.h>

#include <session/session.h>
#include <session/sessionsignaling.h>

#include <QDebug>

namespace halcyon::remotecontrol {

namespace {
constexpr int kLeftButton = 1;  // Qt::LeftButton
constexpr int kRightButton = 2; // Qt::RightButton
} // namespace

RemoteControlManager::RemoteControlManager(QObject *parent) : QObject(parent), m_keyMap(remoteKeyCodeMap())
{
    // A single-shot timer is inactive once it has fired, which is why isActive() can tell whether
    // the minimum wait is still running.
    m_minimumWaitTimer.setSingleShot(true);
    m_minimumWaitTimer.setInterval(MinimumWaitMs);
    m_singleClickTimer.setSingleShot(true);
    m_singleClickTimer.setInterval(SingleClickMs);
    m_dragStartTimer.setSingleShot(true);
    m_dragStartTimer.setInterval(DragStartMs);
    connect(&m_minimumWaitTimer, &QTimer::timeout, this, &RemoteControlManager::onMinimumWaitTimeout);
    connect(&m_singleClickTimer, &QTimer::timeout, this, &RemoteControlManager::onSingleClickTimeout);
    connect(&m_dragStartTimer, &QTimer::timeout, this, &RemoteControlManager::onDragStartTimeout);
}

RemoteControlManager::~RemoteControlManager()
{
    // Detaches from the session only; the receiver is sent no end message.
    setSession(nullptr);
}

void RemoteControlManager::setSession(Session *session)
{
    // The old links are removed first, so setting the same session twice does not deliver its
    // signals twice.
    if (m_session) {
        disconnect(m_session, nullptr, this, nullptr);
        disconnect(this, &RemoteControlManager::remoteControlPacket, m_session, nullptr);
    }
    m_session = session;
    // Read once, so the session must already know its peer. With an empty uid, fromReceiver
    // refuses every message.
    m_receiverUid = session ? session->remoteUid() : QString();
    if (!session)
        return;
    connect(session, &Session::sourceAdded, this, &RemoteControlManager::onSessionSourceAdded);
    connect(session, &Session::sourceRemoved, this, &RemoteControlManager::onSessionSourceRemoved);
    connect(session, &Session::statusChanged, this, &RemoteControlManager::onSessionStatusChanged);
    connect(session, &Session::teacherStatusChanged, this, &RemoteControlManager::onTeacherStatusChanged);
    connect(this, &RemoteControlManager::remoteControlPacket, session, &Session::onRemoteControlPacket);
}

void RemoteControlManager::setStatus(RemoteControlStatus status, bool always)
{
    if (m_status == status && !always)
        return;
    // Stored before the signal, so that listeners calling status() read the new value. With always
    // set, an unchanged status is announced as well.
    m_status = status;
    Q_EMIT statusChanged();
}

void RemoteControlManager::clearRequestFlags()
{
    m_accepted = false;
    m_sourcePresent = false;
}

// ---- the request ----

void RemoteControlManager::onBeginRequest()
{
    // A request starts only from Idle, so an earlier one must first be completed through
    // onControlCompletion.
    if (m_status != Idle)
        return;
    if (!m_enabled || !m_session || !m_signaling) {
        qWarning() << Q_FUNC_INFO << "Remote control is not allowed or not ready";
        setStatus(Issue, true);
        return;
    }
    // Consent or a source left over from an earlier request must not count towards this one.
    clearRequestFlags();
    m_signaling->sendBeginRemoteControl(m_session);
    setStatus(RequestBegin);
    // Starting again restarts a wait still running from an earlier request, so each request gets
    // its full time.
    m_minimumWaitTimer.start();
}

void RemoteControlManager::onEndRequest()
{
    if (!m_enabled || !m_session || !m_signaling)
        return;
    endRequest();
}

// Does not ask for m_enabled, unlike onEndRequest, so that internal callers can end control
// whenever session and signaling are there.
void RemoteControlManager::endRequest()
{
    if (!m_session || !m_signaling)
        return;
    m_signaling->sendEndRemoteControl(m_session);
    setStatus(RequestEnd);
    m_minimumWaitTimer.stop();
    clearRequestFlags();
}

void RemoteControlManager::onControlCompletion()
{
    // The wait timer may still run after a denial; its timeout then finds no open request and does
    // nothing.
    clearRequestFlags();
    setStatus(Idle);
}

void RemoteControlManager::onBeginResponse(bool accepted)
{
    if (m_status != RequestBegin)
        return;
    if (!accepted) {
        setStatus(RequestDenied);
        return;
    }
    m_accepted = true;
    // With consent at 500 ms and the source at 1200 ms, the timer connects at 3000 ms. If the
    // source arrives only at 4000 ms, onSessionSourceAdded connects then.
    if (m_sourcePresent && !m_minimumWaitTimer.isActive())
        setStatus(ControlConnected);
}

void RemoteControlManager::onSessionSourceAdded(QString)
{
    if (m_status != RequestBegin)
        return;
    m_sourcePresent = true;
    if (m_accepted && !m_minimumWaitTimer.isActive())
        setStatus(ControlConnected);
}

void RemoteControlManager::onMinimumWaitTimeout()
{
    // If consent or the source is still missing, the request stays open and the later arrival
    // completes it.
    if (m_status == RequestBegin && m_accepted && m_sourcePresent)
        setStatus(ControlConnected);
}

void RemoteControlManager::onRemoteControlFinished(int reason)
{
    if (m_status == Idle)
        return;
    // Reason 0 also sends an end message back to the receiver. Other reasons only set the status:
    // Issue if control had not started yet, Ended otherwise.
    if (reason == 0) {
        setStatus(Stopped);
        onEndRequest();
    } else if (m_status == RequestBegin) {
        setStatus(Issue);
    } else {
        setStatus(Ended);
    }
}

void RemoteControlManager::onSessionSourceRemoved(QString)
{
    m_sourcePresent = false;
    setStatus(Disconnected);
}

void RemoteControlManager::onSessionStatusChanged()
{
    if (!m_session)
        return;
    const Session::SessionStatus status = m_session->status();
    // These states count whatever the control status is and send the receiver nothing, while a
    // failed call matters only during a request or active control.
    if (status == Session::SessionDisconnected || status == Session::SessionDisconnecting
        || status == Session::SessionClosed) {
        setStatus(Disconnected);
    } else if (status == Session::SessionFailed && (m_status == RequestBegin || m_status == ControlConnected)) {
        // The call that was to carry the display's screen failed: the user is told, and the
        // receiver that control is over (the call may be set up again without it).
        setStatus(m_status == RequestBegin ? Issue : Ended);
        endRequest();
    }
}

void RemoteControlManager::onTeacherStatusChanged()
{
    if (!m_session)
        return;
    const bool active = m_session->teacherStatus() == Session::TeacherStatusActive;
    if (m_enabled && !active)
        endRequest();
    // Both conditions are needed. If the meeting allows control, enabling follows the teacher
    // status alone.
    m_enabled = active && m_remoteControlAllowed;
}

void RemoteControlManager::setRemoteControlAllowed(bool allowed)
{
    // Remembered even without a session, so that a later change of teacher status can apply it.
    m_remoteControlAllowed = allowed;
    if (!m_session)
        return;
    const bool enabled = allowed && m_session->teacherStatus() == Session::TeacherStatusActive;
    if (m_enabled && !enabled && (m_status == RequestBegin || m_status == ControlConnected))
        endRequest();
    m_enabled = enabled;
}

// The empty check matters because a message without a sender reads as an empty uid and would
// otherwise match an unset receiver.
bool RemoteControlManager::fromReceiver(const QJsonObject &message) const
{
    // Only the receiver of the local session's own route speaks for the display: a participant
    // could address a message to itself and pass every other check.
    return m_session && !m_receiverUid.isEmpty()
            && message.value(QStringLiteral("from")).toString() == m_receiverUid
            && message.value(QStringLiteral("to")).toString() == m_session->uid();
}

void RemoteControlManager::onBeginResponseMessage(const QJsonObject &message)
{
    // Taken only if the addressee is also the named source; fromReceiver then requires that
    // addressee to be the local session.
    if (message.value(QStringLiteral("to")) != message.value(QStringLiteral("source")) || !m_enabled)
        return;
    if (!fromReceiver(message)) {
        qWarning() << Q_FUNC_INFO << "Answer not sent by the receiver ignored, from:"
                   << message.value(QStringLiteral("from")).toString();
        return;
    }
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    // Without this check, a body lacking the field would read as false and deny the request.
    if (body.contains(QStringLiteral("success")))
        onBeginResponse(body.value(QStringLiteral("success")).toBool());
}

void RemoteControlManager::onRemoteControlFinishedMessage(const QJsonObject &message)
{
    // Messages for other participants are dropped silently here, so the warning below is left for
    // those addressed to this session by another sender.
    if (!m_session || message.value(QStringLiteral("to")).toString() != m_session->uid() || !m_enabled)
        return;
    if (!fromReceiver(message)) {
        qWarning() << Q_FUNC_INFO << "End of control not sent by the receiver ignored, from:"
                   << message.value(QStringLiteral("from")).toString();
        return;
    }
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    // A missing reason would read as 0 and be taken for a stop, hence the check.
    if (body.contains(QStringLiteral("reason")))
        onRemoteControlFinished(body.value(QStringLiteral("reason")).toInt());
}

// ---- gestures ----

void RemoteControlManager::recordPoint(const QPointF &point)
{
    // Kept apart from the path because clicks and moves send only the latest point, while drags
    // send the whole list.
    m_lastPoint = point;
    m_points.append(point);
}

// Leaves m_lastPoint, the click count and the pending flag alone; callers reset the last two
// themselves.
void RemoteControlManager::clearGesture()
{
    m_points.clear();
    m_dragStarted = false;
    m_dragMoved = false;
}

// Left empty because clicks are derived from presses and releases; sending here as well would
// deliver them twice.
void RemoteControlManager::onMouseClicked(int, QPointF) {}
void RemoteControlManager::onMouseDoubleClicked(QPointF) {}
void RemoteControlManager::onMouseLongPressed(QPointF) {}

void RemoteControlManager::onMousePressed(QPointF point, int mouseButton)
{
    if (mouseButton == kRightButton) {
        recordPoint(point);
        return;
    }
    if (mouseButton != kLeftButton)
        return;
    if (m_clickCount == 0) {
        m_clickCount = 1;
        // Moves and right presses append points too, so older ones are dropped and the path begins
        // at this press.
        m_points.clear();
        recordPoint(point);
        m_dragStartTimer.start();
    } else if (m_clickCount == 1 && m_clickPending) {
        // The second press of a double click.
        m_dragStartTimer.stop();
        m_dragStarted = false;
        m_clickCount = 2;
    } else if (m_clickCount == 1) {
        recordPoint(point);
    }
}

void RemoteControlManager::onMousePositionChanged(int, QPointF point)
{
    recordPoint(point);
    // Only motion after the drag start counts as dragging. Moving and releasing within the first
    // 500 ms still ends as a click.
    if (m_dragStarted)
        m_dragMoved = true;
    sendPoint(Move);
}

void RemoteControlManager::onDragStartTimeout()
{
    // Fires when the left button has been held for 500 ms; the packet carries the press point and
    // any moves since.
    m_dragStarted = true;
    sendPoints(DragStart);
}

void RemoteControlManager::onMouseReleased(QPointF point, int mouseButton)
{
    if (mouseButton == kRightButton) {
        // Compared with the last recorded point, which moves after the press also update.
        if (point == m_lastPoint)
            sendPoint(RightClick);
        return;
    }
    if (mouseButton != kLeftButton)
        return;
    if (m_clickCount == 1 && m_dragMoved) {
        m_clickCount = 0;
        recordPoint(point);
        // Sends the full path from the press on, including the points already sent with DragStart.
        sendPoints(DragEnd);
        clearGesture();
    } else if (m_clickCount == 1) {
        m_dragStartTimer.stop();
        m_dragStarted = false;
        m_clickPending = true;
        // The click is held back for 200 ms, since a second press may still turn it into a double
        // click.
        m_singleClickTimer.start();
    } else if (m_clickCount == 2) {
        // The second release has to come within 200 ms of the first. With releases at 100 and 260
        // ms a double click is sent; with the second at 320 ms, the single click has already gone
        // out at 300 ms and this release finds a count of 0.
        m_singleClickTimer.stop();
        m_clickPending = false;
        m_clickCount = 0;
        sendPoint(DoubleClick);
        clearGesture();
    }
}

void RemoteControlManager::onSingleClickTimeout()
{
    if (!m_clickPending)
        return;
    m_clickPending = false;
    m_clickCount = 0;
    sendPoint(Click);
    clearGesture();
}

void RemoteControlManager::onMouseWheel(QPointF angleDelta)
{
    // Only the vertical direction counts: 15 and 120 each send one WheelUp, and a purely
    // horizontal turn sends nothing.
    if (angleDelta.y() > 0)
        send(RemoteControlPacket(WheelUp));
    else if (angleDelta.y() < 0)
        send(RemoteControlPacket(WheelDown));
}

void RemoteControlManager::onSoftKeysAction(int action)
{
    // Checked before the value is narrowed to eight bits, where 256 would become 0 and pass for
    // the back button.
    if (action < ButtonActionBack || action > ButtonActionOpenApps) {
        qWarning() << Q_FUNC_INFO << "Unknown soft key" << action;
        return;
    }
    RemoteControlPacket packet(SoftKey);
    packet.setSoftKey(quint8(action));
    send(packet);
}

void RemoteControlManager::onKeyboardAction(int keyCode, QString keyString, bool isReleased)
{
    RemoteControlPacket packet(Keyboard);
    const int remote = remoteKeyCode(&m_keyMap, keyCode);
    // A negative result means the key has no mapping; its text is then sent with key code 0.
    if (remote >= 0) {
        packet.setKeyCode(remote);
    } else {
        packet.setKeyCode(0);
        packet.setText(keyString);
    }
    packet.setReleased(isReleased);
    // The packet for a press is built but not sent, so a keystroke yields one packet, on release.
    if (isReleased)
        send(packet);
}

void RemoteControlManager::onResolutionChanged(QSizeF size)
{
    m_videoResolution = size;
}

// ---- sending ----

void RemoteControlManager::sendPoint(RemoteControlEventType type)
{
    RemoteControlPacket packet(type);
    packet.setPoints(QList<QPointF>{m_lastPoint});
    send(packet);
}

void RemoteControlManager::sendPoints(RemoteControlEventType type)
{
    RemoteControlPacket packet(type);
    packet.setPoints(m_points);
    send(packet);
}

void RemoteControlManager::send(RemoteControlPacket packet)
{
    // The single gate for all input: control must be both enabled and connected, and a size of 0
    // by 0 is refused.
    if (m_videoResolution.isNull() || !m_enabled || m_status != ControlConnected) {
        qWarning() << Q_FUNC_INFO << "Can't send packet, invalid video resolution or control not yet enabled";
        return;
    }
    // Stamped on this method's own copy, so each packet carries the size held at the moment of
    // sending.
    packet.setVideoResolution(m_videoResolution);
    Q_EMIT remoteControlPacket(packet);
}

} // namespace halcyon::remotecontrol
