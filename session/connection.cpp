/*
 * Sits between the meeting's event sources and the parts that act on them: join, media,
 * moderation, presenting, split view and shared items. The constructor connects the limitations,
 * the meeting, the signaling, the camera and the source manager to slots here, and most slots hand
 * the event on to one part unchanged. Calls from outside, such as connectWithID or startPresent,
 * go the same way. The parts share the signaling, the meeting and m_local, which holds the current
 * session. A session comes and goes during the object's life, so its signals are listed in two
 * link tables given to the join part. Parts must be built in dependency order, and the destructor
 * cuts connections before it frees what they lead to.
 */
#include <session/connection.h>
#include <session/connectionanalytics.h>
#include <session/connectionjoin.h>
#include <session/connectionmedia.h>
#include <session/connectionmoderation.h>
#include <session/connectionpresenting.h>
#include <session/connectionshareditems.h>
#include <session/connectionsplitview.h>

#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sourcemanager.h>
#include <session/webrtcreconnectionmanager.h>
#include <session/webrtcsession.h>

#include <app/analyticsmanager.h>
#include <app/appconfigurationmanager.h>
#include <app/localaudio.h>
#include <app/localcamera.h>

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace halcyon::client {

// Size of the primary screen in physical pixels. Qt reports geometry in device-independent pixels,
// so it is multiplied by the scale factor: 1536x864 at a ratio of 1.25 gives 1920x1080. QSize
// rounds each side to the nearest integer.
QSize desktopSize()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Qt returns null when no screen is attached. The result is then a default QSize, whose sides
    // are -1, so a caller can tell it from a real size with isValid().
    if (!screen)
        return QSize();
    return screen->geometry().size() * screen->devicePixelRatio();
}

// Connects the sources first and makes the parts afterwards. The slots dereference the parts
// without a null check, so none of the signals connected here may be emitted until the constructor
// is through. The four instance() objects are shared with the rest of the program: this class uses
// them and disconnects from them, but does not delete them.
Connection::Connection(QObject *parent)
    : QObject(parent),
      m_localCamera(LocalCamera::instance()),
      m_localAudio(LocalAudio::instance()),
      m_meeting(Meeting::instance()),
      m_limitations(Limitations::instance())
{
    connect(m_limitations, &Limitations::remoteControlAllowChanged, this, &Connection::onRemoteControlAllowChanged);
    connect(m_limitations, &Limitations::reconnectAllowChanged, this, &Connection::onReconnectAllowChanged);
    connect(m_limitations, &Limitations::previewScreenAllowChanged, this, &Connection::onPreviewScreenAllowChanged);
    connect(m_limitations, &Limitations::moderatorPreviewScreenAllowChanged, this,
            &Connection::onModeratorPreviewScreenAllowChanged);

    // The receiver's "disconnect" for this client: it was removed from the meeting.
    connect(m_meeting, &Meeting::disconnected, this, [this] { m_join->onRemovedByReceiver(); });
    connect(m_meeting, &Meeting::shapeAdded, this, &Connection::onWhiteboardShapeAdded);
    connect(m_meeting, &Meeting::userConnected, this, &Connection::onUserConnected);
    connect(m_meeting, &Meeting::presentInvitation, this, &Connection::onPresentInvitation);
    connect(m_meeting, &Meeting::presentInvitationRemoved, this, &Connection::onPresentInvitationRemoved);
    connect(m_meeting, &Meeting::meRemovedFromPresenter, this, &Connection::onMeRemovedFromPresenter);
    connect(m_meeting, &Meeting::presenterInvitationReceived, this, &Connection::onPresenterInvitationReceived);
    connect(m_meeting, &Meeting::presenterInvitationRejected, this, &Connection::onPresenterInvitationRejected);
    connect(m_meeting, &Meeting::presenterChangeAD, this, &Connection::onPresenterChangeAD);
    connect(m_meeting, &Meeting::statusChanged, this, &Connection::onMeetingStatusChanged);
    connect(m_meeting, &Meeting::localOutputEnabledChanged, this, &Connection::onMeetingLocalOutputEnabledChanged);
    connect(m_meeting, &Meeting::presenterChangeFromOtherToMe, this, &Connection::onPresenterChangeFromOtherToMe);

    // These connections are made once and last across sessions, unlike those in the link tables,
    // which need a session object to connect to.
    SessionSignaling *s = &sessionSignaling;
    connect(s, &SessionSignaling::connecting, this, &Connection::onConnecting);
    connect(s, &SessionSignaling::xmppMeetingAvailable, this, &Connection::onXmppMeetingAvailable);
    connect(s, &SessionSignaling::websocketConnected, this, &Connection::onWebsocketConnected);
    connect(s, &SessionSignaling::connected, this, &Connection::onConnected);
    connect(s, &SessionSignaling::disconnected, this, &Connection::onDisconnected);
    connect(s, &SessionSignaling::reconnecting, this, &Connection::onReconnecting);
    connect(s, &SessionSignaling::clearWhiteboard, this, &Connection::onWhiteboardCleared);
    connect(s, &SessionSignaling::connectionError, this, &Connection::onConnectionError);
    connect(s, &SessionSignaling::presentationMessage, this, &Connection::onPresentationMessage);
    connect(s, &SessionSignaling::resultPresentationMessage, this, &Connection::onResultPresentationMessage);
    connect(s, &SessionSignaling::presentationModeMessage, this, &Connection::onPresentationModeMessage);
    connect(s, &SessionSignaling::capabilitiesReceived, this, &Connection::onCapabilitiesReceived);
    connect(s, &SessionSignaling::beginRemoteControlResponse, this, &Connection::onBeginRemoteControlResponse);
    connect(s, &SessionSignaling::endRemoteControlResponse, this, &Connection::onEndRemoteControlResponse);
    connect(s, &SessionSignaling::remoteControlFinished, this, &Connection::onRemoteControlFinished);
    connect(s, &SessionSignaling::lobbyJoined, this, &Connection::onLobbyJoined);
    connect(s, &SessionSignaling::lobbyExited, this, &Connection::onLobbyExited);
    connect(s, &SessionSignaling::lobbyDropped, this, &Connection::onLobbyDropped);
    connect(s, &SessionSignaling::lobbyUserAdd, this, &Connection::onLobbyUserAdd);
    connect(s, &SessionSignaling::lobbyUserRemove, this, &Connection::onLobbyUserRemove);
    connect(s, &SessionSignaling::meetingErrorReceived, this, &Connection::onMeetingError);
    connect(s, &SessionSignaling::receiverPreviewScreenAction, this, &Connection::onReceiverPreviewScreenAction);
    connect(s, &SessionSignaling::moderatorPreviewScreen, this, &Connection::onModeratorPreviewScreen);
    connect(m_localCamera, &LocalCamera::cameraDeviceChanged, this, &Connection::onCameraDeviceChanged);
    // Can be made before the source manager because it does not take it. It has to exist before
    // the join part, which is given a reference to it.
    m_sharedItems = std::make_unique<ConnectionSharedItems>(*this, sessionSignaling, m_local, m_meeting, m_limitations);

    // Made without a parent, so Qt does not delete it; the destructor does.
    m_sourceManager = new SourceManager();
    connect(m_sourceManager, &SourceManager::screenRecordingPermissionNotGranted, this,
            &Connection::screenRecordingPermissionNotGranted);
    connect(m_sourceManager, &SourceManager::selectedScreenSize, this,
            &Connection::onSourceManagerSelectedScreenSize);

    // The parts that work with the source manager are made once it exists.
    m_media = std::make_unique<ConnectionMedia>(*this, sessionSignaling, m_local, m_meeting, m_localCamera,
                                                m_localAudio, m_sourceManager);
    // Gets the limitations and the feature flags but not the source manager, so its place among
    // the parts is bound only by the members it is handed.
    m_moderation = std::make_unique<ConnectionModeration>(*this, sessionSignaling, m_local, m_meeting, m_limitations,
                                                          m_featureFlags);
    m_presenting = std::make_unique<ConnectionPresenting>(*this, sessionSignaling, m_local, m_meeting, m_limitations,
                                                          m_sourceManager);
    m_splitView = std::make_unique<ConnectionSplitView>(*this, sessionSignaling, m_local, m_meeting, m_limitations);
    // Made last of the parts: the arguments dereference m_presenting, m_splitView, m_media and
    // m_sharedItems, so moving this above any of them would dereference a null pointer. It also
    // receives both link tables, the means to connect a session's signals to the private slots of
    // this class.
    m_join = std::make_unique<ConnectionJoin>(*this, sessionSignaling, m_local, m_meeting, m_limitations,
                                              m_localCamera, m_sourceManager, m_featureFlags, *m_presenting,
                                              *m_splitView, *m_media, *m_sharedItems, callSessionLinks,
                                              lobbySessionLinks);
    // The reconnection manager lives inside the join part, so these two connections can only be
    // made once m_join is set.
    WebRTCReconnectionManager *reconnection = m_join->reconnectionManager();
    connect(reconnection, &WebRTCReconnectionManager::timerFinished, this,
            &Connection::onWebRTCReconnectionTimerFinished);
    connect(reconnection, &WebRTCReconnectionManager::retryTimerFinished, this,
            &Connection::onWebRTCReconnectionRetryTimerFinished);

    m_featureFlags = featureFlagsFromFile(AppConfigurationManager::instance()->featureFlagsFilePath());
}

remotecontrol::RemoteControlController *Connection::remoteControlController() const
{
    return m_sharedItems->remoteControlController();
}

remotecontrol::RemoteControlManager *Connection::remoteControlManager() const
{
    return m_sharedItems->remoteControlManager();
}

// The order matters. Outgoing signals are cut first, then each source is silenced before it is
// cleared or deleted, so that teardown does not call back into a half-destroyed object. Parts that
// are not reset here are destroyed with the members, after this body has run.
Connection::~Connection()
{
    // Drops every connection from this object's own signals, so listeners are not told of changes
    // made during teardown and cannot call getters that rely on the parts.
    disconnect(this, nullptr, nullptr, nullptr);
    // The shared items part lets go of the session before the session is deleted below, otherwise
    // it would be left with a dangling pointer.
    m_sharedItems->setSession(nullptr);
    // Must come before clear(): the slots connected to the meeting would otherwise run for
    // whatever signals clearing it emits. The meeting is a shared instance, so it is emptied here
    // and not deleted.
    disconnect(m_meeting, nullptr, this, nullptr);
    m_meeting->clear();
    // There may be no session, for instance when no meeting was entered. If there is one, this
    // class ends its life; its signals are disconnected first so that its own destruction does not
    // reach the slots here.
    if (m_local.session()) {
        disconnect(m_local.session(), nullptr, this, nullptr);
        delete m_local.session();
    }
    // Parts that were handed the source manager still exist at this point, so their destructors
    // must not use it.
    delete m_sourceManager;
    disconnect(m_limitations, nullptr, this, nullptr);
    disconnect(m_localCamera, nullptr, this, nullptr);
    // Speakers muted for sharing the computer's sound get their state back.
    m_localAudio->restoreOutputAfterSharing();
    // The join part holds the WebRTC reconnection manager.
    m_join.reset();
}

// This and the following getters read the join part's state directly and keep no copy here, so
// there is nothing to synchronise. They are valid only while m_join is set, that is from the end
// of the constructor until the destructor resets it.
Connection::Status Connection::status() const { return m_join->status(); }
bool Connection::reconnecting() const { return m_join->reconnecting(); }
QString Connection::clientUid() const { return m_join->clientUid(); }
QString Connection::meetingUniqueId() const { return m_join->meetingUniqueId(); }
int Connection::connectionType() const { return m_join->connectionType(); }
WebRTCReconnectionManager *Connection::reconnectionManager() const { return m_join->reconnectionManager(); }

// ---- joining ----

void Connection::connectWithID(const QString &meetingId) { m_join->connectWithID(meetingId); }

void Connection::onConnecting(SessionSignaling::ConnectionType type) { m_join->onConnecting(type); }

void Connection::onWebsocketConnected(QString state) { m_join->onWebsocketConnected(state); }

void Connection::onXmppMeetingAvailable(QString jid, QString clientJid, int lobbysize, QString meetingUuid)
{
    m_join->onXmppMeetingAvailable(jid, clientJid, lobbysize, meetingUuid);
}

namespace {

// Finds the class that declares a signal from the type of its member pointer. The general template
// is declared but not defined, so a type that does not fit the specialisation below, such as a
// const member function or one that returns a value, fails to compile instead of linking wrongly.
template <typename>
struct SignalOf;
// Matches a void member function with any arguments. For example, void (Session::*)() gives Class
// = Session. For a signal inherited from a base class, Class is the base, because that is the type
// C++ gives the pointer.
template <typename Sender, typename... Args>
struct SignalOf<void (Sender::*)(Args...)> {
    using Class = Sender;
};

} // namespace

// Makes one plain function per signal and slot pair. All of them have the same signature whatever
// the signal's arguments are, which lets one table hold them. The signal and slot are template
// arguments, so a pair whose arguments do not match is rejected at compile time.
template <auto Signal, auto Slot>
void Connection::link(Session *session, Connection *connection)
{
    using Sender = typename SignalOf<decltype(Signal)>::Class;
    // The cast gives null for a null session or one of another class, and the link is then skipped
    // silently. A Session that is not a WebRTCSession thus gets the Session links and none of the
    // WebRTCSession ones. Running a link twice on one session connects twice, and the slot would
    // then run twice per signal.
    if (auto *sender = qobject_cast<Sender *>(session))
        connect(sender, Signal, connection, Slot);
}

// Links for a session in a call. Compared with the lobby table it adds camEnabledChanged,
// shapeReceived and viewADChanged, and it leaves out teacherStatusChanged. A new session signal
// has to be added to each table where it should be heard. No signal appears twice in a table, so
// the order of the rows does not affect delivery.
const Connection::SessionLinks Connection::callSessionLinks = {
    link<&Session::statusChanged, &Connection::onStatusChanged>,
    link<&Session::screenEnabledChanged, &Connection::onScreenEnabledChanged>,
    link<&Session::camEnabledChanged, &Connection::onCamEnabledChanged>,
    link<&Session::outputEnabledChanged, &Connection::onOutputEnabledChanged>,
    link<&Session::shapeReceived, &Connection::onShapeReceived>,
    link<&Session::whiteboardShapeAdded, &Connection::onWhiteboardShapeAdded>,
    link<&Session::sizeChanged, &Connection::onSizeChanged>,
    link<&Session::viewADChanged, &Connection::onViewADChanged>,
    link<&Session::splitViewChanged, &Connection::onSplitViewChanged>,
    link<&WebRTCSession::localTrackAdded, &Connection::onLocalTrackAdded>,
    link<&WebRTCSession::trackError, &Connection::onTrackError>,
};

// Links for a session in the lobby. It shares eight rows with the call table and has
// teacherStatusChanged as its own, so onTeacherStatusChanged is reached through this table only.
const Connection::SessionLinks Connection::lobbySessionLinks = {
    link<&Session::statusChanged, &Connection::onStatusChanged>,
    link<&WebRTCSession::localTrackAdded, &Connection::onLocalTrackAdded>,
    link<&WebRTCSession::trackError, &Connection::onTrackError>,
    link<&Session::screenEnabledChanged, &Connection::onScreenEnabledChanged>,
    link<&Session::outputEnabledChanged, &Connection::onOutputEnabledChanged>,
    link<&Session::whiteboardShapeAdded, &Connection::onWhiteboardShapeAdded>,
    link<&Session::sizeChanged, &Connection::onSizeChanged>,
    link<&Session::splitViewChanged, &Connection::onSplitViewChanged>,
    link<&Session::teacherStatusChanged, &Connection::onTeacherStatusChanged>,
};

void Connection::onCapabilitiesReceived(QJsonObject message) { m_join->onCapabilitiesReceived(message); }

void Connection::onConnected(QJsonObject message) { m_join->onConnected(message); }

void Connection::onStatusChanged() { m_join->onStatusChanged(); }

void Connection::onUserConnected(QJsonObject node) { m_join->onUserConnected(node); }

// ---- lobby ----

void Connection::onLobbyJoined(QString meetingId) { m_join->onLobbyJoined(meetingId); }

void Connection::onLobbyUserAdd(QString uid, QString name) { m_join->onLobbyUserAdd(uid, name); }

// The signal also carries a second string, which is dropped: the uid alone identifies who is
// removed.
void Connection::onLobbyUserRemove(QString uid, QString) { m_join->onLobbyUserRemove(uid); }

void Connection::onLobbyDropped(QString meetingId, QString method) { m_join->onLobbyDropped(meetingId, method); }

void Connection::onLobbyExited(QString meetingId) { m_join->onLobbyExited(meetingId); }

void Connection::onMeetingError(int errorCode, QString errorType, QString errorMessage)
{
    m_join->onMeetingError(errorCode, errorType, errorMessage);
}

// ---- errors and transport ----

void Connection::onConnectionError(SessionSignaling::SignalingError errorCode, int serviceErrorCode)
{
    m_join->onConnectionError(errorCode, serviceErrorCode);
}

void Connection::onDisconnected() { m_join->onDisconnected(); }

void Connection::onReconnecting() { m_join->onReconnecting(); }

void Connection::onWebRTCReconnectionRetryTimerFinished(QString uid)
{
    m_join->onWebRTCReconnectionRetryTimerFinished(uid);
}

// The uid is dropped here, while the retry timer's slot above passes it on: the join part treats
// the end of this timer the same way whichever uid it was for.
void Connection::onWebRTCReconnectionTimerFinished(QString) { m_join->onWebRTCReconnectionTimerFinished(); }

bool Connection::isJoining() const { return m_join->isJoining(); }

void Connection::cancelJoin() { m_join->cancelJoin(); }

// ---- leaving ----

void Connection::disconnectFromMeeting() { m_join->disconnectFromMeeting(); }

// ---- limitations ----

void Connection::onReconnectAllowChanged()
{
    if (!m_limitations)
        return;
    // The signaling is told even when there is no session, while the session is told only if it
    // exists at this moment. A session created later is not reached by this call and must get the
    // value when it is set up.
    sessionSignaling.setReconnectionEnabled(m_limitations->reconnectAllow());
    if (m_local.session())
        m_local.session()->setReconnectSupport(m_limitations->reconnectAllow());
}

void Connection::onPreviewScreenAllowChanged()
{
    if (!m_local.session()) {
        qDebug() << "Session not defined";
        return;
    }
    if (!m_limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    // The value is inverted: when previewScreenAllow is true the screen counts as not yet
    // approved, and when it is false the screen is approved from the start. Do not copy this line
    // for the moderator's flag below, which is passed on as it is.
    m_local.session()->setIsScreenApproved(!m_limitations->previewScreenAllow());
}

void Connection::onModeratorPreviewScreenAllowChanged()
{
    if (!m_local.session()) {
        qDebug() << Q_FUNC_INFO << "Session not defined";
        return;
    }
    if (!m_limitations) {
        qDebug() << Q_FUNC_INFO << "Limitations instance not created";
        return;
    }
    // Passed without inversion, unlike in onPreviewScreenAllowChanged: here true switches the
    // session's support on.
    m_local.session()->setPreviewScreenSupport(m_limitations->moderatorPreviewScreenAllow());
}

void Connection::onRemoteControlAllowChanged() { m_sharedItems->onRemoteControlAllowChanged(); }

// ---- presenting ----

void Connection::startPresent() { m_presenting->startPresent(); }

void Connection::stopPresent() { m_presenting->stopPresent(); }

// A failed track ends whatever the session was using it for. The isAD() check comes first, so a
// session that is both presenting and in split view only stops presenting. In neither state, or
// without a session, nothing happens.
void Connection::onTrackError()
{
    if (!m_local.session())
        return;
    if (m_local.session()->isAD())
        stopPresent();
    else if (m_local.session()->splitView())
        leaveSplitView();
}

void Connection::onScreenEnabledChanged() { m_presenting->onScreenEnabledChanged(); }

// Both parts get every track id, presenting first and media second; this slot does not work out
// which of them the track belongs to.
void Connection::onLocalTrackAdded(QString id)
{
    m_presenting->onLocalTrackAdded(id);
    m_media->onLocalTrackAdded(id);
}

void Connection::onSizeChanged() { m_presenting->onSizeChanged(); }

void Connection::onSourceManagerSelectedScreenSize(QSize size)
{
    m_presenting->onSourceManagerSelectedScreenSize(size);
}

void Connection::onViewADChanged() { m_presenting->onViewADChanged(); }

void Connection::onPresenterChangeAD() { m_presenting->onPresenterChangeAD(); }

void Connection::onMeRemovedFromPresenter() { m_presenting->onMeRemovedFromPresenter(); }

void Connection::onPresenterChangeFromOtherToMe() { m_presenting->onPresenterChangeFromOtherToMe(); }

// ---- camera, microphone and audio ----

void Connection::setScreenEnabled(bool enable) { m_media->setScreenEnabled(enable); }

void Connection::setCamEnabled(bool enable) { m_media->setCamEnabled(enable); }

void Connection::setOutputEnabled(bool enable) { m_media->setOutputEnabled(enable); }

void Connection::onCamEnabledChanged() { m_media->onCamEnabledChanged(); }

void Connection::onCameraDeviceChanged() { m_media->onCameraDeviceChanged(); }

void Connection::onOutputEnabledChanged() { m_media->onOutputEnabledChanged(); }

bool Connection::inputEnabled() const { return m_media->inputEnabled(); }

void Connection::setInputEnabled(bool enable) { m_media->setInputEnabled(enable); }

bool Connection::localOutputEnabled() const { return m_media->localOutputEnabled(); }

void Connection::setLocalOutputEnabled(bool enable) { m_media->setLocalOutputEnabled(enable); }

void Connection::setLocalOutputMuted(bool muted) { m_media->setLocalOutputMuted(muted); }

void Connection::localOutputStateChanged() { m_media->localOutputStateChanged(); }

void Connection::restoreLocalOutput() { m_media->restoreLocalOutput(); }

// The change is detected in the meeting, and this only repeats it as the connection's own signal,
// so that listeners of the connection read localOutputEnabled() again.
void Connection::onMeetingLocalOutputEnabledChanged() { Q_EMIT localOutputEnabledChanged(); }

// ---- invitations ----

void Connection::setInvited(bool invited)
{
    // Setting the same value again is ignored, so invitedChanged means a real change. The member
    // is stored before the signal is emitted, so a handler that reads it back sees the new value.
    if (invited == m_invited)
        return;
    m_invited = invited;
    Q_EMIT invitedChanged();
}

void Connection::onPresentInvitation() { m_presenting->onPresentInvitation(); }

void Connection::onPresentInvitationRemoved() { m_presenting->onPresentInvitationRemoved(); }

void Connection::onPresenterInvitationReceived() { m_presenting->onPresenterInvitationReceived(); }

void Connection::onPresenterInvitationRejected() { m_presenting->onPresenterInvitationRejected(); }

void Connection::acceptInvitation() { m_presenting->acceptInvitation(); }

void Connection::rejectInvitation() { m_presenting->rejectInvitation(); }

void Connection::onMeetingStatusChanged() { m_presenting->onMeetingStatusChanged(); }

// ---- split view and grid ----

void Connection::onPresentationMessage(QString id, QString message, QString meetingId, QString, bool shareAudio,
                                       QList<QVariantList> userList)
{
    // The fourth string of the signal is not used and is left unnamed. shareAudio is passed on
    // here but not in onResultPresentationMessage, whose handler in the split view part takes
    // neither value.
    m_splitView->onPresentationMessage(id, message, meetingId, shareAudio, userList);
}

void Connection::onResultPresentationMessage(QString id, QString message, QString meetingId, QString, bool,
                                             QList<QVariantList> userList)
{
    m_splitView->onResultPresentationMessage(id, message, meetingId, userList);
}

void Connection::onPresentationModeMessage(QString id, bool value)
{
    m_splitView->onPresentationModeMessage(id, value);
}

void Connection::leaveSplitView() { m_splitView->leaveSplitView(); }

void Connection::onSplitViewChanged()
{
    // The presenting part drops its stream before the split view part handles the change, so the
    // split view code runs with that already done. Keep this order when adding steps.
    m_presenting->forgetStream();
    m_splitView->onSplitViewChanged();
}

void Connection::openGridView() { m_splitView->openGridView(); }

void Connection::closeGridView() { m_splitView->closeGridView(); }

void Connection::inviteClientToGrid(QString uid) { m_splitView->inviteClientToGrid(uid); }

void Connection::removeClientFromGrid(QString uid) { m_splitView->removeClientFromGrid(uid); }

void Connection::maximizeClientInGrid(QString uid) { m_splitView->maximizeClientInGrid(uid); }

void Connection::minimizeClientInGrid(QString uid) { m_splitView->minimizeClientInGrid(uid); }

// ---- teacher moderation and preview screen ----

void Connection::inviteToPresent(QString uid) { m_moderation->inviteToPresent(uid); }
void Connection::stopPresentAttendee(QString uid) { m_moderation->stopPresentAttendee(uid); }
void Connection::disconnectClient(QString uid) { m_moderation->disconnectClient(uid); }
void Connection::approvePresenterPreview(QString uid) { m_moderation->approvePresenterPreview(uid); }
void Connection::onTeacherStatusChanged() { m_moderation->onTeacherStatusChanged(); }

void Connection::onReceiverPreviewScreenAction(QString uid, bool isApproved)
{
    m_moderation->onReceiverPreviewScreenAction(uid, isApproved);
}

void Connection::onModeratorPreviewScreen(QJsonObject message) { m_moderation->onModeratorPreviewScreen(message); }

// ---- remote control and whiteboard ----

void Connection::onBeginRemoteControlResponse(QJsonObject message)
{
    m_sharedItems->onBeginRemoteControlResponse(message);
}
// The reply needs no action. The shared items part hears about the end of remote control through
// onRemoteControlFinished, which is a separate signal.
void Connection::onEndRemoteControlResponse(QJsonObject) {}
void Connection::onRemoteControlFinished(QJsonObject message) { m_sharedItems->onRemoteControlFinished(message); }
void Connection::clearWhiteboard() { m_sharedItems->clearWhiteboard(); }

void Connection::onWhiteboardCleared(QString origin_id, QString target_id)
{
    m_sharedItems->onWhiteboardCleared(origin_id, target_id);
}

void Connection::onShapeReceived(whiteboard::ShapeModel *shape) { m_sharedItems->onShapeReceived(shape); }
// Reached from two sources: the meeting's shapeAdded, connected once in the constructor, and the
// session's whiteboardShapeAdded, connected through both link tables. Shapes from onShapeReceived
// come in by the call table only.
void Connection::onWhiteboardShapeAdded(const whiteboard::ShapeModel *shape) { m_sharedItems->onWhiteboardShapeAdded(shape); }

// ---- analytics hooks and platform events ----

void Connection::onJoinedMeeting() { analyticsreport::joined(*this); }
void Connection::onExitedMeeting() { AnalyticsManager::instance()->stopMeetingTracking(); }

// Refreshes the sizes and the camera when the application comes to the foreground, since the
// screen or its scale may have changed meanwhile. Other states are ignored, and so is activation
// without a session.
void Connection::onApplicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive || !m_local.session())
        return;
    // Only a WebRTCSession takes a separate screen size, so the cast skips this for other
    // sessions. setSize below applies to every session. With a 1440x900 screen at a ratio of 2,
    // both receive 2880x1800.
    if (auto *rtc = qobject_cast<WebRTCSession *>(m_local.session()))
        rtc->setScreenSize(desktopSize());
    m_local.session()->setSize(desktopSize());
    m_localCamera->attachVideoSource();
}

void Connection::onRequestMediaProjectionAccepted() { m_presenting->onRequestMediaProjectionAccepted(); }

void Connection::onRequestMediaProjectionRejected() { m_presenting->onRequestMediaProjectionRejected(); }

} // namespace halcyon::client
