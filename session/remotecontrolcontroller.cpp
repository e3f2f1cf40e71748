/*
 * Connects the interface's signals to a RemoteControlManager and mirrors its status back. Input
 * runs from this object's signals into the manager's slots, and status returns through
 * onStatusChanged. The connections are direct, so a call such as begin() returns only after the
 * manager has handled it, including status changes made on the way.
 */
#include <session/remotecontrolcontroller.h>

#include <app/analyticsmanager.h>

namespace halcyon::remotecontrol {

RemoteControlController::RemoteControlController(QObject *parent) : QObject(parent) {}

RemoteControlController::~RemoteControlController()
{
    // Unbound before the reference is dropped, because that may destroy the manager and its
    // signals must not reach an object in destruction.
    unbind();
    m_manager.reset();
}

void RemoteControlController::unbind()
{
    if (!m_manager)
        return;
    // Removes only the links between these two objects; other listeners of either one stay
    // connected.
    disconnect(this, nullptr, m_manager.data(), nullptr);
    disconnect(m_manager.data(), nullptr, this, nullptr);
}

void RemoteControlController::setRemoteControlManager(QSharedPointer<RemoteControlManager> manager)
{
    // Has to run while m_manager still points to the old manager, or that one would go on
    // receiving input.
    unbind();
    m_manager = std::move(manager);
    if (!m_manager)
        return;
    RemoteControlManager *m = m_manager.data();
    const auto direct = Qt::DirectConnection;
    connect(this, &RemoteControlController::beginRequest, m, &RemoteControlManager::onBeginRequest, direct);
    connect(this, &RemoteControlController::endRequest, m, &RemoteControlManager::onEndRequest, direct);
    connect(this, &RemoteControlController::mouseClicked, m, &RemoteControlManager::onMouseClicked, direct);
    connect(this, &RemoteControlController::mouseDoubleClicked, m, &RemoteControlManager::onMouseDoubleClicked,
            direct);
    connect(this, &RemoteControlController::mouseLongPressed, m, &RemoteControlManager::onMouseLongPressed, direct);
    connect(this, &RemoteControlController::mousePositionChanged, m, &RemoteControlManager::onMousePositionChanged,
            direct);
    connect(this, &RemoteControlController::mousePressed, m, &RemoteControlManager::onMousePressed, direct);
    connect(this, &RemoteControlController::mouseReleased, m, &RemoteControlManager::onMouseReleased, direct);
    connect(this, &RemoteControlController::mouseWheelChanged, m, &RemoteControlManager::onMouseWheel, direct);
    connect(this, &RemoteControlController::softKeysAction, m, &RemoteControlManager::onSoftKeysAction, direct);
    connect(this, &RemoteControlController::keyboardAction, m, &RemoteControlManager::onKeyboardAction, direct);
    connect(this, &RemoteControlController::resolutionChanged, m, &RemoteControlManager::onResolutionChanged, direct);
    connect(this, &RemoteControlController::controlCompletion, m, &RemoteControlManager::onControlCompletion, direct);
    connect(m, &RemoteControlManager::statusChanged, this, &RemoteControlController::onStatusChanged, direct);
}

void RemoteControlController::onStatusChanged()
{
    if (!m_manager)
        return;
    const RemoteControlManager::RemoteControlStatus status = m_manager->status();
    // Announced and counted only on a real change, so a repeated ControlConnected is not tracked
    // twice.
    if (status != m_status) {
        m_status = status;
        if (m_status == RemoteControlManager::ControlConnected)
            client::AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::JoinRemoteControl);
        Q_EMIT remoteControlStatusChanged();
    }
    // Tests the member again, since a listener may have moved the status on meanwhile. For Issue,
    // controlCompletion makes the manager set Idle, which re-enters this method, mirrors Idle and
    // stops there, as Idle needs no completion.
    if (m_status != RemoteControlManager::Idle && m_status != RemoteControlManager::RequestBegin
        && m_status != RemoteControlManager::ControlConnected)
        Q_EMIT controlCompletion();
}

} // namespace halcyon::remotecontrol
