/*
 * Joins sign-in, device choice, receiver discovery and the meeting connection in one object that
 * QML sees as a singleton. A join passes from startConnectionProcess() through a broadcast check,
 * skipped for signed-in users, and a request for STUN/TURN credentials to the connection. Status
 * changes return through onConnectionStatusChanged(), which steers discovery and completes a
 * pending close. Closing can therefore end long after close() returns; finishClose() then detaches
 * the connection, and open() attaches it again.
 */
#include <session/client.h>

#include <session/attendeesfilterproxymodel.h>
#include <session/connection.h>
#include <session/limitations.h>
#include <app/localaudio.h>
#include <app/localcamera.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsmodel.h>
#include <session/sourcemanager.h>
#include <session/webrtcsession.h>

#include <app/appconfigurationmanager.h>
#include <messaging/receivercertificates.h>
#include <app/settingsmanager.h>
#include <net/versionmanager.h>
#include <app/analyticsmanager.h>

#include <QDebug>
#include <obrtc/cameramanager.h>
#include <obrtc/obrtc.h>
#include <obrtc/videosource.h>
#include <QQmlEngine>

namespace halcyon {

namespace {
// Returns a reference to the pointer, so that instance() can set it and the destructor can clear
// it.
Client *&theClient()
{
    static Client *client = nullptr;
    return client;
}
} // namespace

Client *Client::instance()
{
    // The pointer is set only once the constructor has returned. Nothing the constructor runs may
    // call instance(), or it would start building a second client.
    if (!theClient())
        theClient() = new Client();
    return theClient();
}

void Client::destroyInstance()
{
    // The destructor clears the shared pointer, so a later instance() builds a new client. Without
    // a client this does nothing.
    delete theClient();
}

QObject *Client::qmlInstance(QQmlEngine *, QJSEngine *)
{
    // The program's one client outlives every engine that shows it: what is wired to it lives
    // on after an engine goes.
    Client *client = instance();
    // A QML engine takes ownership of what a singleton provider returns, and would delete the
    // client along with itself without this.
    QQmlEngine::setObjectOwnership(client, QQmlEngine::CppOwnership);
    return client;
}

Client::Client() : QObject(nullptr)
{
    m_featureFlags = new FeatureFlagsManager(
        std::make_unique<JsonFileFeatureFlagsReader>(AppConfigurationManager::instance()->featureFlagsFilePath()), this);
    m_config = AppConfigurationManager::instance();
    m_settings = SettingsManager::instance();
    connect(m_settings, &SettingsManager::nameChanged, this, &Client::nameChanged);
    m_system = SystemManager::instance();
    m_system->startNetworkMonitor();
    m_version = VersionManager::instance();

    connect(m_system, &SystemManager::cameraDevicesChanged, this, &Client::onCameraDevicesChanged);
    connect(m_system, &SystemManager::inputDevicesChanged, this, &Client::onInputDevicesChanged);
    connect(m_system, &SystemManager::newInputDevice, this, &Client::onNewInputDevice);
    connect(m_system, &SystemManager::outputDevicesChanged, this, &Client::onOutputDevicesChanged);
    connect(m_system, &SystemManager::newOutputDevice, this, &Client::onNewOutputDevice);
    connect(m_system, &SystemManager::defaultOutputDeviceChanged, this, &Client::onDefaultOutputDeviceChanged);
    connect(m_system, &SystemManager::systemAudioChanged, this, &Client::onSystemAudioChanged);
    connect(m_system, &SystemManager::audioDeviceLost, this, &Client::onAudioDeviceLost);
    connect(m_system, &SystemManager::internetChanged, this, &Client::onInternetChanged);

    // Must run before oAuthUserIdChanged is connected below: its slot starts discovery, and
    // m_discovery does not exist yet. For a user restored here, open() starts discovery later.
    restoreSignedInUser();
    connect(&m_oAuthLogin, &oauth::OAuthLogin::oAuthToken, this, &Client::onOAuthToken);
    connect(&m_oAuthLogin, &oauth::OAuthLogin::oAuthDenied, this, &Client::oAuthDenied);
    connect(&m_oAuthLogin, &oauth::OAuthLogin::openUrl, this, &Client::oAuthOpenUrl);
    connect(&m_oAuthLogin, &oauth::OAuthLogin::listenFailed, this, &Client::oAuthListenFailed);
    connect(&m_credentials, &credentials::CredentialsManager::createSessionFinished, this,
            &Client::onCredentialsCreateSessionFinished);
    connect(&m_credentials, &credentials::CredentialsManager::createSessionError, this,
            &Client::credentialsCreateSessionError);
    connect(this, &Client::oAuthUserIdChanged, this, &Client::onOAuthUserIdChanged);
    connect(&m_broadcast, &BroadcastManager::broadcastChecked, this, &Client::onBroadcastChecked);

    m_connection = new client::Connection(this);
    attachConnection();

    m_discovery = new client::discovery::DiscoveryManager(m_config->branding(), this, new discovery::Service());

    // Bounds the wait in close(): if the connection reaches no final status in time, the close is
    // completed anyway.
    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(CloseTimeoutMs);
    connect(&m_closeTimer, &QTimer::timeout, this, [this] {
        qWarning() << "Leaving the meeting did not end in time: closing anyway. Status:"
                   << (m_connection ? int(m_connection->status()) : -1);
        finishClose();
    });
}

void Client::attachConnection()
{
    if (!m_connection)
        return;
    // The constructor and open() both come here. Dropping the old connections first keeps each
    // signal from being delivered twice.
    detachConnection();
    connect(m_connection, &client::Connection::statusChanged, this, &Client::onConnectionStatusChanged);
    connect(this, &Client::joinedMeeting, m_connection, &client::Connection::onJoinedMeeting);
    connect(this, &Client::exitedMeeting, m_connection, &client::Connection::onExitedMeeting);
}

Client::~Client()
{
    // Signals are cut first, so that nothing emitted during the teardown reaches a client that is
    // partly gone.
    disconnect(m_settings, nullptr, this, nullptr);
    disconnect(m_system, nullptr, this, nullptr);
    disconnect(&m_stunTurn, nullptr, this, nullptr);
    disconnect(&m_credentials, nullptr, this, nullptr);
    disconnect(&m_oAuthLogin, nullptr, this, nullptr);
    detachConnection();
    // The source is a child of this object and dies with it, so the camera manager must let go of
    // it beforehand.
    if (m_localCameraSource)
        obrtc::CameraManager::instance()->removeSink(static_cast<obrtc::VideoSource *>(m_localCameraSource));
    // Deleted here, while the client's members still exist; QObject would delete its children only
    // after they were destroyed.
    delete m_connection;
    m_connection = nullptr;
    if (theClient() == this)
        theClient() = nullptr;
}

void Client::detachConnection()
{
    if (!m_connection)
        return;
    // Cuts everything between the two objects in both directions, not just what attachConnection()
    // made. A new connection between them belongs in attachConnection(), or it is lost at the next
    // open() or close.
    disconnect(m_connection, nullptr, this, nullptr);
    disconnect(this, nullptr, m_connection, nullptr);
}

void Client::setOAuthEmail(const QString &value)
{
    if (value == m_oAuthEmail)
        return;
    m_oAuthEmail = value;
    Q_EMIT oAuthEmailChanged();
}

void Client::setOAuthName(const QString &value)
{
    if (value == m_oAuthName)
        return;
    m_oAuthName = value;
    Q_EMIT oAuthNameChanged();
}

void Client::setOAuthAvatarUrl(const QString &value)
{
    if (value == m_oAuthAvatarUrl)
        return;
    m_oAuthAvatarUrl = value;
    Q_EMIT oAuthAvatarUrlChanged();
}

void Client::restoreSignedInUser()
{
    const QString token = m_settings->userToken();
    if (token.isEmpty())
        return;
    const credentials::UserInfo user = m_credentials.parseUserInfo(token);
    // Email, name and user id are all required, while the avatar may be missing. An incomplete
    // token is erased together with the saved name, so the next start does not try it again.
    if (!user.email.isEmpty() && !user.name.isEmpty() && !user.userId.isEmpty())
        setUser(user.email, user.name, user.avatarUrl, user.userId);
    else
        removeOAuthUser();
}

void Client::setUser(const QString &email, const QString &name, const QString &avatarUrl, const QString &userId)
{
    setOAuthEmail(email);
    setOAuthName(name);
    setOAuthAvatarUrl(avatarUrl);
    // The id goes last, because its signal starts discovery and by then the other three values are
    // in place. Signing in again as the same user sends no id signal.
    if (m_oAuthUserId != userId) {
        m_oAuthUserId = userId;
        Q_EMIT oAuthUserIdChanged();
    }
}

void Client::enableOAuthLogin(QString region)
{
    m_oAuthLogin.enable(m_config->branding(), region, m_config->releaseChannel());
}

void Client::enableOAuthLogin() { enableOAuthLogin(QString()); }

void Client::disableOAuthLogin() { m_oAuthLogin.disable(); }

void Client::onOAuthToken(QString token, QString region)
{
    Q_EMIT oAuthToken();
    // A request that cannot be started is reported through the same signal as one that fails
    // later, with code 0.
    if (!m_credentials.createSession(token, region))
        Q_EMIT credentialsCreateSessionError(0);
}

void Client::onCredentialsCreateSessionFinished(credentials::SessionInfo sessionInfo)
{
    // The saved token is what restoreSignedInUser() reads at the next start.
    m_settings->setUserToken(sessionInfo.token);
    setUser(sessionInfo.email, sessionInfo.name, sessionInfo.avatarUrl, sessionInfo.userId);
    // Needs setUser() to have run, since it passes on the id stored there.
    client::AnalyticsManager::instance()->startUserTracking(m_oAuthUserId);
    client::AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::UserSession);
}

// Signing in or out changes the flag that discovery is started with, so it is started again.
void Client::onOAuthUserIdChanged() { _startDiscovery(); }

void Client::removeOAuthUser()
{
    m_settings->setUserToken(QString());
    setOAuthEmail(QString());
    setOAuthName(QString());
    setOAuthAvatarUrl(QString());
    // The id is cleared before the signal, so that slots already see nobody signed in. If there
    // was no id, as when restoring fails at start-up, no signal is sent.
    if (!m_oAuthUserId.isEmpty()) {
        m_oAuthUserId.clear();
        Q_EMIT oAuthUserIdChanged();
    }
    m_settings->setName(QString());
    client::AnalyticsManager::instance()->stopUserTracking();
}

void Client::sendAnalyticPopupBtnJoinMeeting()
{
    client::AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::PopupBtnJoinMeeting);
}

void Client::startLocalCamera()
{
    qDebug() << Q_FUNC_INFO;
    auto *source = static_cast<obrtc::VideoSource *>(m_localCameraSource);
    // The source is made once and kept. stopLocalCamera() only takes it off the camera, so
    // whatever shows it stays bound to the same object over later starts.
    if (!source) {
        source = new obrtc::VideoSource(this);
        m_localCameraSource = source;
        Q_EMIT localCameraSourceChanged();
    }
    obrtc::CameraManager::instance()->start();
    obrtc::CameraManager::instance()->addSink(source);
}

void Client::stopLocalCamera()
{
    qDebug() << Q_FUNC_INFO;
    obrtc::CameraManager::instance()->stop();
    if (m_localCameraSource)
        obrtc::CameraManager::instance()->removeSink(static_cast<obrtc::VideoSource *>(m_localCameraSource));
}

void Client::open()
{
    // Abandons a close still waiting for the connection; otherwise the timer or the next final
    // status would finish it on the reopened client.
    m_closing = false;
    m_closeTimer.stop();
    // A client closed before follows its connection again.
    attachConnection();
    obrtc::OBRtc::instance()->init();
    m_system->initDevices();
    // Analytics starts here, after the window's first frame, where nothing has used it yet.
    client::AnalyticsManager::instance();
    // Restoring a user in the constructor starts no tracking, so it is started here for a user
    // already signed in.
    if (!m_oAuthUserId.isEmpty()) {
        client::AnalyticsManager::instance()->startUserTracking(m_oAuthUserId);
        client::AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::UserSession);
    }
    _startDiscovery();
    Q_EMIT clientOpened();
}

void Client::close()
{
    // Set before the connection is touched: its status may change during the calls below, and
    // onConnectionStatusChanged() must already know that a close is under way.
    m_closing = true;
    LocalCamera::instance()->stop();
    if (m_connection && m_connection->status() != client::Connection::Idle) {
        // A join under way is cancelled (it ends in Idle); a meeting is left (it ends in
        // Disconnected). Either status finishes the close; so does the time limit, whatever
        // state the connection is left in.
        if (m_connection->isJoining())
            m_connection->cancelJoin();
        else
            m_connection->disconnectFromMeeting();
        // Both conditions are read again because the status may have changed during the call. If
        // cancelJoin() reached Idle at once, the slot has already run finishClose() and cleared
        // m_closing; the call at the end then returns early, and closed() is sent once.
        if (m_closing && m_connection->status() != client::Connection::Idle) {
            m_closeTimer.start();
            return;
        }
    }
    finishClose();
}

void Client::finishClose()
{
    m_closeTimer.stop();
    // The status slot, the timer and close() can all arrive here. The first one clears the flag
    // and does the work, and the others find nothing left to do.
    if (!m_closing)
        return;
    m_closing = false;
    // Speakers muted while the computer's sound was shared play again, also when leaving the
    // meeting did not end in time.
    if (m_connection)
        m_connection->restoreLocalOutput();
    // From here on status changes go unheard until open() attaches the connection again.
    detachConnection();
    _stopDiscovery();
    Q_EMIT closed();
}

void Client::cancelJoin()
{
    // A join can be waiting in three places: the broadcast check, the credentials and the
    // connection itself. Clearing the flag makes a late answer to the check go unheeded.
    m_awaitingBroadcast = false;
    // Credentials still on their way no longer start the join.
    disconnect(&m_stunTurn, nullptr, this, nullptr);
    m_connection->cancelJoin();
}

void Client::startConnectionProcess(QString name, QString meetingId)
{
    // Kept in members because the steps that use them run later, from signals.
    m_name = name;
    m_meetingId = meetingId;
    if (isLoggedOAuth()) {
        connectWithID();
        return;
    }
    // Marks the answer as wanted. It is set before the request, so even an immediate answer is
    // accepted.
    m_awaitingBroadcast = true;
    m_broadcast.checkBroadcastAvailability(meetingId);
}

void Client::onBroadcastChecked(bool isBroadcastAvailable)
{
    // Drops an answer that comes after cancelJoin(), and a second answer to the same request.
    if (!m_awaitingBroadcast)
        return;
    m_awaitingBroadcast = false;
    if (isBroadcastAvailable)
        Q_EMIT broadcastAvailable();
    else
        connectWithID();
}

void Client::startBroadcast()
{
    client::AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::PopupBtnJoinBcastToPpants);
    m_broadcast.openBroadcastPage();
    m_discovery->resume();
}

void Client::connectWithID()
{
    qDebug() << Q_FUNC_INFO;
    m_settings->setName(m_name);
    // A repeated attempt would otherwise add a second connection and join twice on one answer.
    disconnect(&m_stunTurn, nullptr, this, nullptr);
    connect(&m_stunTurn, &stunturn::StunTurnManager::stunTurnServerReady, this, &Client::onStunTurnServerReady);
    m_stunTurn.requestCredentials();
}

void Client::onStunTurnServerReady(obrtc::IceServers servers, bool withSuccess)
{
    qDebug() << "STUN/TURN servers ready, empty:" << servers.isEmpty() << "success:" << withSuccess;
    // One answer starts one join. Credentials are refreshed during a meeting, and a ready signal
    // arriving then must not join again.
    disconnect(&m_stunTurn, nullptr, this, nullptr);
    // The join goes ahead even when the request failed or the server list is empty; both are only
    // logged.
    m_connection->connectWithID(m_meetingId);
}

void Client::disconnectFromMeeting()
{
    m_connection->disconnectFromMeeting();
}

void Client::onConnectionStatusChanged()
{
    if (!m_connection)
        return;
    switch (m_connection->status()) {
    case client::Connection::Idle:
        // Idle is where a cancelled join ends. During a close it completes the close, and
        // discovery must not start again; otherwise the client looks for receivers once more.
        if (m_closing) {
            finishClose();
            break;
        }
        _startDiscovery();
        break;
    case client::Connection::Disconnected:
        // Does nothing unless a close is waiting. Discovery is not restarted here but when the
        // connection gets back to Idle.
        finishClose();
        m_stunTurn.setAutoRefresh(false);
        Q_EMIT exitedMeeting();
        break;
    case client::Connection::Connected:
        // Credentials are kept fresh only while a meeting lasts; Disconnected turns this off
        // again.
        m_stunTurn.setAutoRefresh(true);
        Q_EMIT joinedMeeting();
        _stopDiscovery();
        break;
    default: break;
    }
}

void Client::_startDiscovery()
{
    qDebug() << "[Discovery manager] started. As teacher: " << isLoggedOAuth();
    if (m_system->internet()) {
        m_discovery->start(isLoggedOAuth());
        return;
    }
    qWarning() << "[Discovery manager] Internet required";
    // Without internet a discovery already running is stopped too, not just left unstarted.
    // onInternetChanged() starts it again once the network is back.
    m_discovery->stop();
}

void Client::onInternetChanged()
{
    if (!m_system->internet()) {
        qWarning() << "[Discovery manager] Internet required. Stopping manager";
        _stopDiscovery();
        return;
    }
    if (!m_connection)
        return;
    // Back online, discovery runs only while no meeting is joined or being joined. In statuses
    // other than these two it is left as it is, and the next status change decides.
    if (m_connection->status() == client::Connection::Idle)
        _startDiscovery();
    else if (m_connection->status() == client::Connection::Connected)
        _stopDiscovery();
}

void Client::_stopDiscovery()
{
    qDebug() << "[Discovery manager] stopped";
    m_discovery->stop();
}

void Client::setCameraDevice(QString device)
{
    // The camera is saved without asking whether it was accepted, unlike the speaker and the
    // microphone below.
    m_settings->setCameraDevice(device);
    m_system->setCameraDevice(device);
}

// Calls use the choice from now on (also a call under way) once the sound layer has taken it,
// and only then is it kept for the next start: a refused one leaves the saved choice as it was.
void Client::setOutputDevice(QString device)
{
    if (!m_system->setOutputDevice(device)) {
        qWarning().noquote() << "[Client] The speaker" << device << "could not be chosen; calls play on"
                             << m_system->outputDevice();
        return;
    }
    m_settings->setPlayoutDevice(device);
}

void Client::setInputDevice(QString device)
{
    // The same rule as for the speaker: a refused microphone leaves the saved choice untouched.
    if (!m_system->setInputDevice(device)) {
        qWarning().noquote() << "[Client] The microphone" << device << "could not be chosen; calls record from"
                             << m_system->inputDevice();
        return;
    }
    m_settings->setRecordingDevice(device);
}

// A newly connected device is chosen straight away and, if accepted, replaces the saved choice.
void Client::onNewInputDevice(QString device) { setInputDevice(device); }
void Client::onNewOutputDevice(QString device) { setOutputDevice(device); }

// A device list that lost the saved device falls back to the device in use (the RTC layer has
// taken the system's default instead), else to its first device, or to none.
void Client::onCameraDevicesChanged()
{
    const QStringList present = m_system->cameraDevices();
    // For cameras the step with the device in use is left out: the first one listed is taken, or
    // an empty name when there is none.
    if (!present.contains(m_settings->cameraDevice()))
        setCameraDevice(present.isEmpty() ? QString() : present.first());
}

void Client::onInputDevicesChanged()
{
    const QStringList present = m_system->inputDevices();
    if (present.contains(m_settings->recordingDevice()))
        return;
    const QString current = m_system->inputDevice();
    // With A saved and only B and C present, C is chosen if it is in use; if the device in use is
    // also gone, B is. An empty list gives an empty name.
    setInputDevice(present.contains(current) ? current : present.isEmpty() ? QString() : present.first());
}

void Client::onOutputDevicesChanged()
{
    const QStringList present = m_system->outputDevices();
    if (present.contains(m_settings->playoutDevice()))
        return;
    const QString current = m_system->outputDevice();
    setOutputDevice(present.contains(current) ? current : present.isEmpty() ? QString() : present.first());
}

// Calls follow the system's default speaker when it changes. Each speaker keeps its own mute:
// the new one is not given the old one's.
void Client::onDefaultOutputDeviceChanged(QString newDeviceID, bool)
{
    qDebug() << "Default output device changed. New device ID: " << newDeviceID;
    // Selected by id and not written to the settings here, so following the system's default
    // leaves the saved speaker as it was.
    m_system->selectOutputDeviceById(newDeviceID);
    m_connection->localOutputStateChanged();
}

// The system's mixer muted or unmuted the speaker: what the sound button shows follows.
void Client::onSystemAudioChanged(float, bool)
{
    m_connection->localOutputStateChanged();
}

void Client::onAudioDeviceLost(bool input, QString lost, QString current)
{
    // The device in use now is the one kept for the next start.
    if (input && !current.isEmpty())
        m_settings->setRecordingDevice(current);
    else if (!input && !current.isEmpty())
        m_settings->setPlayoutDevice(current);
    Q_EMIT audioDeviceLost(input, lost, current);
}

void registerSessionQmlTypes()
{
    const char *module = "Halcyon";
    // The client is created only when QML first asks for it, whereas the certificates object on
    // the next line is created during this call.
    qmlRegisterSingletonType<Client>(module, 1, 0, "Client", &Client::qmlInstance);
    qmlRegisterSingletonInstance<ReceiverCertificates>(module, 1, 0, "ReceiverCertificates",
                                                       ReceiverCertificates::instance());
    registerSessionTypes();
}

void registerSessionTypes()
{
    // Module name and version match those above, so one import gives QML both sets. Uncreatable
    // types can be used by QML through their properties and enums, but trying to create one fails
    // with the given text. This function creates no client, so it can also be called by itself.
    const char *module = "Halcyon";
    qmlRegisterUncreatableType<client::Connection>(module, 1, 0, "Connection",
                                                   QStringLiteral("Connection is owned by Client"));
    qmlRegisterUncreatableType<remotecontrol::RemoteControlManager>(
        module, 1, 0, "RemoteControlManager", QStringLiteral("RemoteControlManager is owned by Connection"));
    qmlRegisterUncreatableType<remotecontrol::RemoteControlController>(
        module, 1, 0, "RemoteControlController", QStringLiteral("RemoteControlController is owned by Connection"));
    qmlRegisterUncreatableType<client::Meeting>(module, 1, 0, "Meeting", QStringLiteral("Meeting is owned by Client"));
    qmlRegisterUncreatableType<client::Limitations>(module, 1, 0, "Limitations",
                                                    QStringLiteral("Limitations is owned by Connection"));
    qmlRegisterUncreatableType<client::MeetingADController>(module, 1, 0, "MeetingADController",
                                                            QStringLiteral("MeetingADController is owned by Meeting"));
    qmlRegisterUncreatableType<Session>(module, 1, 0, "Session", QStringLiteral("Session is owned by Meeting"));
    qmlRegisterUncreatableType<WebRTCSession>(module, 1, 0, "WebRTCSession",
                                              QStringLiteral("WebRTCSession is owned by Meeting"));
    qmlRegisterUncreatableType<SessionsModel>(module, 1, 0, "SessionsModel",
                                              QStringLiteral("SessionsModel is owned by Meeting"));
    qmlRegisterUncreatableType<AttendeesFilterProxyModel>(module, 1, 0, "AttendeesFilterProxyModel",
                                                          QStringLiteral("AttendeesFilterProxyModel is owned by Meeting"));
    qmlRegisterUncreatableType<GridAttendeesFilterProxyModel>(
        module, 1, 0, "GridAttendeesFilterProxyModel", QStringLiteral("GridAttendeesFilterProxyModel is owned by Meeting"));
    qmlRegisterUncreatableType<teacher::TeacherFilterProxyModel>(
        module, 1, 0, "TeacherFilterProxyModel", QStringLiteral("TeacherFilterProxyModel is owned by Meeting"));
    qmlRegisterUncreatableType<client::discovery::DiscoveryManager>(
        module, 1, 0, "DiscoveryManager", QStringLiteral("DiscoveryManager is owned by Client"));
    qmlRegisterUncreatableType<client::discovery::ReceiverModel>(
        module, 1, 0, "ReceiverModel", QStringLiteral("ReceiverModel is owned by DiscoveryManager"));
    qmlRegisterUncreatableType<SourceManager>(module, 1, 0, "SourceManager",
                                              QStringLiteral("SourceManager is owned by Connection"));
    qmlRegisterUncreatableType<obrtc::CaptureSource>(module, 1, 0, "CaptureSource",
                                                     QStringLiteral("CaptureSource is owned by SourceManager"));
    qmlRegisterUncreatableType<obrtc::CaptureSourcesModel>(module, 1, 0, "CaptureSourcesModel",
                                                           QStringLiteral("CaptureSourcesModel is owned by SourceManager"));
}

} // namespace halcyon
