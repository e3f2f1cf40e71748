/*
 * Holds the state of the current meeting (sessions, presenter, receiver, status) and keeps it in
 * step with incoming messages. User, mute, camera and teacher messages go from m_signaling to
 * slots here, while presenter messages pass through m_adController, whose signals lead to the
 * hand-over slots at the end. The attendee lists are filtered views over m_sessions, so changing a
 * session or the list is enough to update them. The message slots ignore what this client sent
 * itself, except for its own disconnection. New participants have to pass roomFor before they are
 * listed.
 */
#include <session/meeting.h>

#include <session/lobbysession.h>
#include <app/localaudio.h>
#include <app/localcamera.h>
#include <session/limitations.h>
#include <session/session.h>
#include <session/sessionfactory.h>

#include <app/appconfigurationmanager.h>
#include <messaging/localclientmessenger.h>
#include <session/screenshotworker.h>

#include <QDebug>
#include <QJsonArray>
#include <QMetaEnum>
#include <QUrl>

namespace halcyon::client {

namespace {
const char *const kNoLocal = "Local session is null.";
const char *const kNoPresenter = "Cannot find current presenter session object with uid ";
}

static Meeting::MediaListFactory &mediaListFactory()
{
    static Meeting::MediaListFactory factory;
    return factory;
}

// The constructor asks for the factory once, so it must be set before the first call of instance()
// to have any effect on that meeting.
void Meeting::setMediaListFactory(MediaListFactory factory)
{
    mediaListFactory() = std::move(factory);
}

Meeting *Meeting::instance()
{
    static Meeting meeting(LocalClientMessenger::instance());
    return &meeting;
}

Meeting::Meeting(ClientMessenger *messenger, QObject *parent)
    : QObject(parent), m_signaling(messenger, nullptr), m_screenshots(new ScreenshotWorker(this))
{
    m_featureFlags = featureFlagsFromFile(AppConfigurationManager::instance()->featureFlagsFilePath());

    connect(&m_signaling, &MeetingSignaling::userConnected, this, &Meeting::onUserConnected);
    connect(&m_signaling, &MeetingSignaling::userDisconnected, this, &Meeting::onUserDisconnected);
    // Presenter messages do not reach this class directly: the controller takes them and reports
    // the outcome through the signals connected below.
    connect(&m_signaling, &MeetingSignaling::presenterChanged, &m_adController, &MeetingADController::onPresenterChanged);
    connect(&m_signaling, &MeetingSignaling::presenterResponse, &m_adController,
            &MeetingADController::onPresenterResponse);
    connect(&m_adController, &MeetingADController::presenterResponseAccepted, this,
            &Meeting::onPresenterResponseAccepted);
    connect(&m_adController, &MeetingADController::presenterResponseDenied, this, &Meeting::onPresenterResponseDenied);
    connect(&m_adController, &MeetingADController::removePresenterResponseAccepted, this,
            &Meeting::onRemovePresenterResponseAccepted);
    connect(&m_adController, &MeetingADController::removePresenterResponseDenied, this,
            &Meeting::onRemovePresenterResponseDenied);
    connect(&m_adController, &MeetingADController::presenterInvitationReceived, this,
            &Meeting::presenterInvitationReceived);
    connect(&m_adController, &MeetingADController::presenterInvitationAccepted, this,
            &Meeting::onPresenterInvitationAccepted);
    connect(&m_adController, &MeetingADController::presenterInvitationRejected, this,
            &Meeting::onPresenterInvitationRejected);
    connect(&m_adController, &MeetingADController::presenterChangeFromMeToNobody, this,
            &Meeting::onPresenterChangeFromMeToNobody);
    connect(&m_adController, &MeetingADController::presenterChangeFromMeToOther, this,
            &Meeting::onPresenterChangeFromMeToOther);
    connect(&m_adController, &MeetingADController::presenterChangeFromOtherToMe, this,
            &Meeting::onPresenterChangeFromOtherToMe);
    connect(&m_adController, &MeetingADController::presenterChangeFromOtherToOther, this,
            &Meeting::onPresenterChangeFromOtherToOther);
    connect(&m_adController, &MeetingADController::presenterChangeFromOtherToNobody, this,
            &Meeting::onPresenterChangeFromOtherToNobody);
    connect(&m_adController, &MeetingADController::presenterChangeFromInvitedToOther, this,
            &Meeting::onPresenterChangeFromInvitedToOther);
    connect(&m_adController, &MeetingADController::presenterChangeFromInvitedToNobody, this,
            &Meeting::onPresenterChangeFromInvitedToNobody);
    connect(&m_adController, &MeetingADController::adChangeStatusChanged, this, &Meeting::adChangeStatusChanged);
    connect(&m_signaling, &MeetingSignaling::muteScreenChanged, this, &Meeting::onMuteScreenChanged);
    connect(&m_signaling, &MeetingSignaling::muteMicChanged, this, &Meeting::onMuteMicChanged);
    connect(&m_signaling, &MeetingSignaling::screenSizeChanged, this, &Meeting::onScreenSizeChanged);
    connect(&m_signaling, &MeetingSignaling::presenterCameraChanged, this, &Meeting::onPresenterCameraChanged);
    connect(&m_signaling, &MeetingSignaling::activeCameraChanged, this, &Meeting::onActiveCameraChanged);
    connect(&m_signaling, &MeetingSignaling::setTeacherChanged, this, &Meeting::onSetTeacherChanged);
    connect(&m_signaling, &MeetingSignaling::setConnectionStatusMessageReceived, this,
            &Meeting::onSetConnectionStatusMessageReceived);
    connect(&m_sessions, &SessionsModel::shapeAdded, this, &Meeting::shapeAdded);
    connect(m_screenshots, &ScreenshotWorker::finished, this, &Meeting::onScreenShotFinished);
    connect(m_screenshots, &ScreenshotWorker::error, this, &Meeting::onScreenShotError);

    // The three attendee views share their basic rules: no receiver row, no whiteboards and only
    // connected sessions. The casts give the braced list a single element type.
    for (AttendeesFilterProxyModel *view : {static_cast<AttendeesFilterProxyModel *>(&m_attendees),
                                            static_cast<AttendeesFilterProxyModel *>(&m_gridAttendees),
                                            static_cast<AttendeesFilterProxyModel *>(&m_outsideGridAttendees)}) {
        view->setSourceModel(&m_sessions);
        view->setFilterRole(SessionsModel::TypeRole);
        view->setExcludedUids({kReceiverUid});
        view->setExcludedFilterValue(Session::SessionTypeWhiteboard);
        view->setRequiredStatus(Session::SessionConnected);
        // Makes the views filter and sort again when a session's data changes; the sort call then
        // picks column 0 for it.
        view->setDynamicSortFilter(true);
        view->sort(0, Qt::AscendingOrder);
    }
    // A position of 0 or more is a place in the grid, and -1 is what updatePresentationPositions
    // stores for a session outside it. Together the two filters split the attendees without
    // overlap.
    m_gridAttendees.setPositionFilter([](int position) { return position >= 0; });
    m_outsideGridAttendees.setPositionFilter([](int position) { return position < 0; });
    m_activeTeachers.setSourceModel(&m_sessions);
    m_activeTeachers.setFilterRole(SessionsModel::TeacherStatusRole);
    m_activeTeachers.setFilterValue(Session::TeacherStatusActive);
    // Done last, so the factory receives a meeting whose connections and views are already set up.
    // Without a factory there is no media list.
    if (mediaListFactory())
        m_mediaList = mediaListFactory()(this, messenger);
}

Meeting::~Meeting()
{
    // The media list uses the sessions: it goes first.
    delete m_mediaList.data();
    // Members are destroyed after this body, so messages are cut off before the objects that the
    // slots work on disappear.
    disconnect(&m_signaling, nullptr, this, nullptr);
}

bool Meeting::featureEnabled(const char *flag) const
{
    // With no check function set, every feature counts as off.
    return m_featureFlags && m_featureFlags(QLatin1String(flag));
}

bool Meeting::own(const QJsonObject &message) const
{
    // While no client uid is set, a message without a source also counts as own, since both
    // strings are empty.
    return message.value(QStringLiteral("source")).toString() == m_clientUID;
}

// May return null, which is logged here; callers have to check the result before they use it.
Session *Meeting::local() const
{
    Session *session = m_sessions.localSession();
    if (!session)
        qDebug() << kNoLocal;
    return session;
}

// Tells whether m_presenter still refers to a listed session. It looks up the remembered uid and
// compares addresses only, so a presenter that has left the list is not touched. If another
// session has since been listed under the same uid, the addresses differ and the answer is false.
bool Meeting::presenterStillListed() const
{
    return m_presenter && m_sessions.sessionByUid(m_presenterUid) == m_presenter;
}

bool Meeting::localOutputEnabled() const
{
    return LocalAudio::instance()->outputEnabled();
}

void Meeting::setLocalOutputEnabled(bool enabled)
{
    if (enabled == localOutputEnabled())
        return;
    LocalAudio::instance()->setOutputEnabled(enabled);
    Q_EMIT localOutputEnabledChanged();
}

// ---- operations for the connection ----

void Meeting::clear()
{
    // Sent before anything is removed, so listeners can still reach the sessions they have to let
    // go of.
    Q_EMIT clearing();
    while (m_sessions.rowCount() > 0)
        m_sessions.removeSessionAt(0);
    // These fields are reset directly, without idChanged, clientUIDChanged, presenterChanged or
    // receiverChanged; listeners have clearing() to go by.
    m_id.clear();
    m_clientUID.clear();
    m_presenter = nullptr;
    m_presenterUid.clear();
    m_receiver = nullptr;
    m_sessions.setLocalSession(nullptr);
    // Has to report now, so that drops from this meeting are not counted into the next one.
    reportDroppedAnnouncements();
    m_maxUsers = 0;
    setStatus(MeetingIdle);
    if (m_adController.status() != MeetingADController::ADChangeIdle)
        m_adController.reset();
}

void Meeting::setId(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    Q_EMIT idChanged();
}

void Meeting::setClientUID(const QString &uid)
{
    if (uid == m_clientUID)
        return;
    m_clientUID = uid;
    // The controller learns the uid before the signal goes out, so a slot finds both objects in
    // agreement.
    m_adController.setLocalUid(uid);
    Q_EMIT clientUIDChanged();
}

void Meeting::setSourceName(const QString &name)
{
    if (name == m_sourceName)
        return;
    m_sourceName = name;
    Q_EMIT sourceNameChanged();
}

void Meeting::setActiveMedia(QObject *media)
{
    if (media == m_activeMedia)
        return;
    m_activeMedia = media;
    Q_EMIT activeMediaChanged();
}

void Meeting::setStatus(MeetingStatus status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

// Replaces the presenter and tidies up after the previous one, but does not touch isAD flags,
// media or the meeting status; callers set those themselves.
void Meeting::setPresenter(Session *session)
{
    if (session == m_presenter)
        return;
    Session *localSession = m_sessions.localSession();
    // Only a remote presenter that is still listed is cleaned up. The local session keeps its
    // whiteboard here, and a preview of the departing presenter ends with its role.
    if (presenterStillListed() && (!localSession || m_presenterUid != localSession->uid())) {
        m_presenter->removeWhiteboard();
        if (m_presenter == m_previewSession) {
            m_previewSession = nullptr;
            Q_EMIT previewSessionChanged();
        }
    }
    m_presenter = session;
    // Copied now because the session may later leave the list, and presenterStillListed needs the
    // uid without asking the object for it.
    m_presenterUid = session ? session->uid() : QString();
    Q_EMIT presenterChanged();
}

void Meeting::setPresenterByUid(const QString &uid)
{
    m_adController.presenterChangedTo(uid);
    Session *localSession = m_sessions.localSession();
    // The local session is tried before the list, so its uid yields exactly that object. An empty
    // uid means that nobody presents.
    if (localSession && !uid.isEmpty() && localSession->uid() == uid)
        setPresenter(localSession);
    else
        setPresenter(uid.isEmpty() ? nullptr : m_sessions.sessionByUid(uid));
}

void Meeting::setReceiver(Session *session)
{
    if (session == m_receiver)
        return;
    m_receiver = session;
    Q_EMIT receiverChanged();
}

void Meeting::setPreviewSession(Session *session)
{
    if (session == m_previewSession)
        return;
    m_previewSession = session;
    Q_EMIT previewSessionChanged();
}

// An unknown uid leaves the current preview as it is; setPreviewSession(nullptr) is the way to end
// it.
void Meeting::setPreviewSessionByUid(const QString &uid)
{
    Session *session = m_sessions.sessionByUid(uid);
    if (!session) {
        qWarning() << "[Preview session] No session with uid" << uid << "found";
        return;
    }
    setPreviewSession(session);
}

void Meeting::setLocalSession(Session *session)
{
    m_sessions.setLocalSession(session);
}

// Takes ownership of the session and lists it in place of any older one with the same uid. The
// local session is the exception: its row wins and the newcomer is deleted. A null result means
// the argument no longer exists, so callers must go on with the returned pointer only.
Session *Meeting::readdSession(Session *session)
{
    qDebug() << "ReAdding session with uid:" << session->uid();
    Session *listed = m_sessions.sessionByUid(session->uid());
    if (listed == session)
        return session;
    if (listed && listed == m_sessions.localSession()) {
        // Another announcement of this client itself: its own row stays.
        delete session;
        return nullptr;
    }
    if (listed)
        m_sessions.removeSession(listed);
    // Checked after the old row is gone, so a replacement fits even into a full list: with 11 of
    // 11 rows taken, removing one leaves 10.
    if (!roomFor(session->uid())) {
        delete session;
        return nullptr;
    }
    m_sessions.addSession(session);
    return session;
}

// Affects later announcements only; rows already listed stay even if they exceed the new limit.
// Zero or a negative value means that the meeting sets no limit.
void Meeting::setMaxUsers(int maxUsers)
{
    m_maxUsers = maxUsers;
}

int Meeting::maxListedSessions() const
{
    // The receiver's own row is listed beside the meeting's users.
    if (m_maxUsers > 0 && m_maxUsers < SessionsModel::kMaxSessions)
        return m_maxUsers + 1;
    return SessionsModel::kMaxSessions;
}

// Decides whether a participant may be listed, and also keeps the drop statistics, so call it only
// for a real announcement. A uid that is already listed has room even in a full list, because it
// takes over its own row.
bool Meeting::roomFor(const QString &uid)
{
    if (m_sessions.count() < maxListedSessions() || m_sessions.hasSession(uid)) {
        reportDroppedAnnouncements();
        return true;
    }
    // Only the first drop of a series is logged as a warning. After five drops in a row the log
    // holds one warning and, once there is room again or the meeting is cleared, one line with the
    // number 5.
    if (m_droppedAnnouncements++ == 0) {
        const QString bound = m_maxUsers > 0 && m_maxUsers < SessionsModel::kMaxSessions
                                  ? QStringLiteral("the meeting's maxUsers %1 and the receiver").arg(m_maxUsers)
                                  : QStringLiteral("the most any meeting is given");
        qWarning().noquote() << "Participant list full at" << m_sessions.count() << "rows (" + bound + "):"
                             << "this participant's announcement and further ones are dropped";
    }
    return false;
}

void Meeting::reportDroppedAnnouncements()
{
    if (m_droppedAnnouncements == 0)
        return;
    qInfo().noquote() << m_droppedAnnouncements << "participant announcements were dropped while the list was full";
    // Starting from zero again lets the next full period log its own warning.
    m_droppedAnnouncements = 0;
}

void Meeting::addLobbyUser(const QString &uid, const QString &name)
{
    // A known user is only renamed; building a new session would replace the listed one and lose
    // its state.
    if (Session *listed = m_sessions.sessionByUid(uid)) {
        listed->setName(name);
        return;
    }
    if (!roomFor(uid))
        return;
    readdSession(SessionFactory::instance()->createSession(
        QJsonObject{{QStringLiteral("deviceType"), QStringLiteral("lobby")}, {QStringLiteral("name"), name},
                    {QStringLiteral("uid"), uid}}));
}

// Returns null when the list is full, and also when the node describes this client itself and its
// row is already listed. SessionIdle as the status means that the session keeps the one it was
// created with.
Session *Meeting::addParticipant(const QJsonObject &node, Session::SessionStatus status)
{
    if (!roomFor(node.value(QStringLiteral("uid")).toString()))
        return nullptr;
    Session *session = SessionFactory::instance()->createSession(node);
    // Set before the session is listed, so the views, which filter on the connected status, judge
    // it correctly from the start.
    if (status != Session::SessionIdle)
        session->setStatus(status);
    return readdSession(session);
}

void Meeting::removeSessionByUid(const QString &uid)
{
    qDebug() << "Removing session with uid:" << uid;
    m_sessions.removeSessionByUid(uid);
}

void Meeting::resetPresenter()
{
    setStatus(MeetingIdle);
    // Runs before setPresenter because that call does not clear isAD, and it skips the whiteboard
    // when the presenter is the local session.
    if (presenterStillListed()) {
        m_presenter->setIsAD(false);
        m_presenter->removeWhiteboard();
    }
    setPresenter(nullptr);
}

// Only moves the controller into its waiting state and returns whether it agreed. The outcome
// arrives later in onPresenterResponseAccepted or onPresenterResponseDenied.
bool Meeting::requestPresenter()
{
    return m_adController.setADChangeStatus(MeetingADController::ADChangeWaitingToPresenter);
}

bool Meeting::requestRemovePresenter()
{
    return m_adController.setADChangeStatus(MeetingADController::ADChangeWaitingToRemove);
}

bool Meeting::acceptPresenterInvitation()
{
    if (!m_sessions.localSession()) {
        qDebug() << kNoLocal;
        return false;
    }
    // In split view accepting needs no presenter hand-over, so the controller is left out and the
    // call succeeds at once.
    if (m_status == MeetingSplitView)
        return true;
    return m_adController.setADChangeStatus(MeetingADController::ADChangeAcceptingInvitation);
}

bool Meeting::rejectPresenterInvitation()
{
    return m_adController.setADChangeStatus(MeetingADController::ADChangeRejectingInvitation);
}

// Switches input and audio track of remote desktop, web and mobile sessions together. The local
// session and other types, such as lobby or whiteboard sessions, are left alone.
void Meeting::setRemoteInputEnabled(bool enabled)
{
    for (Session *session : m_sessions.sessions()) {
        if (!session || session == m_sessions.localSession())
            continue;
        const auto type = session->type();
        if (type == Session::SessionTypeDesktop || type == Session::SessionTypeWebApp
            || type == Session::SessionTypeMobile) {
            session->setInputEnabled(enabled);
            session->enableAudioTrack(enabled);
        }
    }
}

// Applies the receiver's list as the complete state of the grid. An entry holds uid, position and
// maximized flag in that order; a missing position counts as 0 and a missing flag as false. So an
// entry with "a", 2 and true puts session "a" at place 2, maximized.
void Meeting::updatePresentationPositions(const QList<QVariantList> &userList)
{
    for (Session *session : m_sessions.sessions()) {
        if (!session)
            continue;
        bool found = false;
        for (const QVariantList &entry : userList) {
            if (entry.isEmpty() || entry.first().toString() != session->uid())
                continue;
            const int position = entry.value(1, 0).toInt();
            qDebug() << "Update position in view from:" << session->positionInPresentation() << " to:" << position;
            session->setPositionInPresentation(position);
            session->setMaximized(entry.value(2, false).toBool());
            found = true;
            break;
        }
        // A session that is not in the list has left the grid. The opposite is not done here:
        // being listed does not turn split view on.
        if (!found) {
            session->setPositionInPresentation(-1);
            session->setMaximized(false);
            session->setSplitView(false);
        }
    }
    // Sent once, after all sessions are up to date, so listeners do not see a half-applied list.
    Q_EMIT presentationUserListReceived();
}

void Meeting::resetPresentationPositions()
{
    for (Session *session : m_sessions.sessions()) {
        if (!session)
            continue;
        session->setPositionInPresentation(-1);
        session->setSplitView(false);
    }
}

// ---- screenshots ----

void Meeting::takeScreenShot() { m_screenshots->captureScreen(); }
void Meeting::takeWindowShot(QWindow *window) { m_screenshots->captureWindow(window); }
void Meeting::grabItem(QQuickItem *item)
{
    // One upload at a time: while a file is being uploaded the media list refuses the capture.
    if (m_mediaList && m_mediaList->property("uploadingFile").value<QObject *>()) {
        // The property and this method are found by name at run time, so renaming either in the
        // media list would still compile but end the refusal.
        QMetaObject::invokeMethod(m_mediaList, "refuseWhileUploading");
        return;
    }
    m_screenshots->captureItem(item);
}

void Meeting::onScreenShotFinished(bool result, QString filePath)
{
    qDebug() << result << filePath;
    if (result)
        Q_EMIT screenshotSaved(QUrl::fromLocalFile(filePath).toString());
}

void Meeting::onScreenShotError(QString err)
{
    qWarning() << "ScreenShot Error:" << err;
}

// ---- meeting messages ----

void Meeting::onUserConnected(QJsonObject message)
{
    if (own(message))
        return;
    // No session is created here; the participant's node is handed on, and whoever listens decides
    // about adding it.
    Q_EMIT userConnected(message.value(QStringLiteral("body")).toObject().value(QStringLiteral("node")).toObject());
}

void Meeting::onUserDisconnected(QJsonObject message)
{
    // This client's own disconnection ends its part in the meeting. The presenter and the
    // controller are reset before the signal, so listeners find no hand-over in progress; the
    // session list itself stays until clear().
    if (own(message)) {
        setPresenter(nullptr);
        m_adController.reset();
        Q_EMIT disconnected();
        return;
    }
    const QString source = message.value(QStringLiteral("source")).toString();
    qDebug() << "Removing session with uid:" << source;
    m_sessions.removeSessionByUid(source);
}

// The message speaks of muting while the session stores whether the screen is enabled, hence the
// negation. A message without "mute" therefore enables the screen.
void Meeting::onMuteScreenChanged(QJsonObject message)
{
    if (own(message)) {
        qDebug() << "message is not to me";
        return;
    }
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    const QString uid = body.value(QStringLiteral("uid")).toString();
    if (uid.isEmpty())
        return;
    if (Session *session = m_sessions.sessionByUid(uid))
        session->setScreenEnabled(!body.value(QStringLiteral("mute")).toBool(false));
}

void Meeting::onMuteMicChanged(QJsonObject message)
{
    if (own(message)) {
        qDebug() << "message is not to me";
        return;
    }
    const QJsonObject body = message.value(QStringLiteral("body")).toObject();
    if (Session *session = m_sessions.sessionByUid(body.value(QStringLiteral("uid")).toString()))
        session->setInputEnabled(!body.value(QStringLiteral("mute")).toBool(false));
}

void Meeting::onScreenSizeChanged(QJsonObject message)
{
    if (own(message))
        return;
    // The sender's uid and the size are top-level keys here, not part of a body as in the mute
    // messages.
    if (Session *session = m_sessions.sessionByUid(message.value(QStringLiteral("from")).toString()))
        session->setSize(QSize(message.value(QStringLiteral("width")).toInt(0),
                               message.value(QStringLiteral("height")).toInt(0)));
}

void Meeting::onPresenterCameraChanged(QJsonObject message)
{
    if (own(message))
        return;
    const QString from = message.value(QStringLiteral("from")).toString();
    if (m_presenter && m_presenter->uid() == from)
        m_presenter->setCamEnabled(message.value(QStringLiteral("body")).toObject().value(QStringLiteral("onoff")).toBool(false));
}

void Meeting::onActiveCameraChanged(QJsonObject message)
{
    if (own(message))
        return;
    if (Session *session = m_sessions.sessionByUid(message.value(QStringLiteral("from")).toString()))
        session->setCamEnabled(message.value(QStringLiteral("body")).toObject().value(QStringLiteral("onoff")).toBool(false));
}

// Applies a change of teacher status. If the target is this client while it waits in the lobby,
// the list changes too: becoming an active teacher fills it with the users from the message, and
// any other status empties it. After that the status itself is stored on the target's session.
void Meeting::onSetTeacherChanged(QJsonObject message)
{
    if (own(message))
        return;
    const QString target = message.value(QStringLiteral("target")).toString();
    const int teacher = message.value(QStringLiteral("teacher")).toInt(0);
    if (target.isEmpty())
        return;
    Session *localSession = m_sessions.localSession();
    if (localSession && localSession->uid() == target && localSession->type() == Session::SessionTypeLobby) {
        if (teacher == Session::TeacherStatusActive) {
            const QJsonArray users = message.value(QStringLiteral("users")).toArray();
            for (const QJsonValue &value : users) {
                if (!value.isObject())
                    continue;
                QJsonObject user = value.toObject();
                // The entries carry the uid as "client-uid", so they are rewritten into the form
                // the session factory is given elsewhere: "client-uid" u7 also becomes "uid" u7,
                // with the lobby device type added.
                user.insert(QStringLiteral("deviceType"), QStringLiteral("lobby"));
                user.insert(QStringLiteral("uid"), user.value(QStringLiteral("client-uid")).toString());
                Session *session = SessionFactory::instance()->createSession(user);
                // The list may contain this client too. Its entry gets the status before listing,
                // and readdSession discards it if the local session already has a row.
                if (session->uid() == localSession->uid())
                    session->setTeacherStatus(Session::TeacherStatusActive);
                readdSession(session);
            }
        } else {
            while (m_sessions.rowCount() > 0)
                removeSessionByUid(m_sessions.sessions().first()->uid());
        }
    }
    qDebug() << "Teacher status:" << target
             << QMetaEnum::fromType<Session::TeacherStatus>().valueToKey(teacher);
    if (localSession && localSession->uid() == target) {
        localSession->setTeacherStatus(teacher);
        // An active teacher in the lobby needs a call for the preview without being in split view.
        // LobbySession keeps a call alive under the same two conditions, so both places must
        // agree.
        if (localSession->previewScreenSupport() && teacher == Session::TeacherStatusActive
            && localSession->type() == Session::SessionTypeLobby)
            localSession->init();
    } else if (Session *session = m_sessions.sessionByUid(target)) {
        session->setTeacherStatus(teacher);
    }
    Q_EMIT activeTeachersChanged();
}

void Meeting::onSetConnectionStatusMessageReceived(QJsonObject message)
{
    if (own(message))
        return;
    const QString target = message.value(QStringLiteral("target")).toString();
    // The number is cast straight to Session::SessionStatus, so the values of that enum are part
    // of the message format. A missing key reads as 0.
    const int status = message.value(QStringLiteral("connection-status")).toInt(0);
    qDebug() << target << Session::statusName(static_cast<Session::SessionStatus>(status));
    if (Session *session = m_sessions.sessionByUid(target))
        session->setStatus(static_cast<Session::SessionStatus>(status));
}

// ---- presenter hand-over ----

void Meeting::localMediaOff(Session *session)
{
    session->setScreenEnabled(false);
    session->setCamEnabled(false);
    session->setOutputEnabled(false);
}

void Meeting::presentingMediaOn(Session *session)
{
    session->setCamEnabled(false);
    session->setScreenEnabled(true);
    // Input and output are kept opposite: with the input on, the output goes off.
    session->setOutputEnabled(!session->inputEnabled());
}

void Meeting::onPresenterResponseAccepted()
{
    Session *localSession = local();
    if (!localSession)
        return;
    setStatus(MeetingPresenting);
    localSession->setViewAD(false);
    // With another presenter still listed, only that one is cleaned up here; switching on this
    // client's media in such a change is the work of onPresenterChangeFromOtherToMe. A lobby
    // session is left out because its own call state switches its media.
    if (presenterStillListed() && m_presenter != localSession) {
        m_presenter->setIsAD(false);
        m_presenter->removeWhiteboard();
    } else if (localSession->type() != Session::SessionTypeLobby) {
        presentingMediaOn(localSession);
    }
    setPresenter(localSession);
}

void Meeting::onPresenterResponseDenied()
{
    if (Session *localSession = local())
        localSession->setIsAD(false);
}

void Meeting::onRemovePresenterResponseAccepted()
{
    Session *localSession = local();
    if (!localSession)
        return;
    setStatus(MeetingIdle);
    localMediaOff(localSession);
    localSession->setIsAD(false);
    localSession->setViewAD(false);
    // No longer presenting, this client is no longer the presenter: the receiver's announcement
    // of the change names this client as its source and is not taken (own message).
    if (m_presenter == localSession)
        setPresenter(nullptr);
    Q_EMIT meRemovedFromPresenter();
}

void Meeting::onRemovePresenterResponseDenied()
{
    // The request to stop was refused, so this client is still presenting and its flag is set
    // again.
    if (Session *localSession = local())
        localSession->setIsAD(true);
}

// Unlike onPresenterResponseAccepted, this does not clear isAD on an earlier presenter;
// setPresenter only removes that one's whiteboard and preview.
void Meeting::onPresenterInvitationAccepted()
{
    Session *localSession = local();
    if (!localSession)
        return;
    setStatus(MeetingPresenting);
    localSession->setViewAD(false);
    if (localSession->type() != Session::SessionTypeLobby)
        presentingMediaOn(localSession);
    setPresenter(localSession);
}

// Switches off the same media and flags as a removal, but leaves the current presenter in place,
// because declining does not affect whoever is presenting.
void Meeting::onPresenterInvitationRejected()
{
    Session *localSession = local();
    if (!localSession)
        return;
    setStatus(MeetingIdle);
    localMediaOff(localSession);
    localSession->setIsAD(false);
    localSession->setViewAD(false);
    Q_EMIT presenterInvitationRejected();
}

void Meeting::onPresenterChangeFromMeToNobody()
{
    Session *localSession = local();
    if (!localSession)
        return;
    // Needs both the feature flag and the receiver's permission. A screen that was not approved
    // ends the preview, and listeners are told before the presenter state is taken down.
    if (featureEnabled("MODERATOR_PREVIEW_SCREEN") && Limitations::instance()->moderatorPreviewScreenAllow()
        && !localSession->isScreenApproved()) {
        setPreviewSession(nullptr);
        Q_EMIT previewNotApproved();
    }
    setStatus(MeetingIdle);
    localMediaOff(localSession);
    localSession->setIsAD(false);
    localSession->setViewAD(false);
    // For a lobby client the presenter is cleared whoever it is; otherwise only if it is this
    // client.
    if (localSession->type() == Session::SessionTypeLobby || m_presenter == localSession)
        setPresenter(nullptr);
    Q_EMIT meRemovedFromPresenter();
}

void Meeting::onPresenterChangeFromMeToOther(QString uid)
{
    qDebug() << uid;
    Session *presenterSession = m_sessions.sessionByUid(uid);
    // Checked before anything changes: with an unknown uid this client keeps its flags, media and
    // presenter role.
    if (!presenterSession) {
        qDebug().noquote() << kNoPresenter + uid;
        return;
    }
    Session *localSession = local();
    if (!localSession)
        return;
    if (!localSession->isScreenApproved())
        Q_EMIT previewNotApproved();
    localSession->setIsAD(false);
    localMediaOff(localSession);
    presenterSession->setIsAD(true);
    setPresenter(presenterSession);
    setStatus(MeetingPresenting);
}

void Meeting::onPresenterChangeFromOtherToNobody()
{
    if (presenterStillListed()) {
        m_presenter->setIsAD(false);
        m_presenter->removeWhiteboard();
    }
    if (featureEnabled("MODERATOR_PREVIEW_SCREEN") && Limitations::instance()->moderatorPreviewScreenAllow()) {
        Session *localSession = local();
        if (!localSession)
            return;
        if (!localSession->isScreenApproved())
            Q_EMIT previewNotApproved();
    }
    setPresenter(nullptr);
    // Only a presenting meeting becomes idle; a split view goes on without a presenter.
    if (m_status == MeetingPresenting)
        setStatus(MeetingIdle);
}

// Only switches media. Status and presenter are set by the slots for an accepted request or
// invitation. A lobby client passes the event on as a signal and shows its screen only as an
// active teacher with preview support.
void Meeting::onPresenterChangeFromOtherToMe()
{
    Session *localSession = local();
    if (!localSession)
        return;
    if (localSession->type() == Session::SessionTypeLobby) {
        if (localSession->previewScreenSupport() && localSession->teacherStatus() == Session::TeacherStatusActive) {
            localSession->setScreenEnabled(true);
            // In split view the output is kept off here; LobbySession turns it on when shared
            // audio is wanted.
            localSession->setOutputEnabled(!localSession->splitView());
        }
        Q_EMIT presenterChangeFromOtherToMe();
        return;
    }
    presentingMediaOn(localSession);
}

void Meeting::onPresenterChangeFromOtherToOther(QString uid)
{
    qDebug() << uid;
    Session *presenterSession = m_sessions.sessionByUid(uid);
    if (!presenterSession) {
        qDebug().noquote() << kNoPresenter + uid;
        return;
    }
    presenterSession->setIsAD(true);
    // This client now watches someone else's presentation. A missing local session does not stop
    // the hand-over between the others.
    if (Session *localSession = local())
        localSession->setViewAD(true);
    setPresenter(presenterSession);
    setStatus(MeetingPresenting);
    Q_EMIT presenterChangeAD();
}

// Withdraws the pending invitation first and then continues as if another participant had stopped
// presenting, since an invited client was not yet the presenter.
void Meeting::onPresenterChangeFromInvitedToNobody()
{
    Q_EMIT presentInvitationRemoved();
    onPresenterChangeFromOtherToNobody();
}

void Meeting::onPresenterChangeFromInvitedToOther(QString uid)
{
    Q_EMIT presentInvitationRemoved();
    onPresenterChangeFromOtherToOther(uid);
}

} // namespace halcyon::client
