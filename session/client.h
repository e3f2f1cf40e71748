#pragma once

#include <session/connection.h>

#include <app/appconfigurationmanager.h>
#include <app/featureflagsmanager.h>
#include <net/cloud/credentialsmanager.h>
#include <net/cloud/oauthlogin.h>
#include <app/settingsmanager.h>
#include <net/cloud/broadcastmanager.h>
#include <net/cloud/stunturnmanager.h>
#include <net/discovery/discoverymanager.h>
#include <app/systemmanager.h>
#include <net/versionmanager.h>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace halcyon {
class AppConfigurationManager;
class SettingsManager;
class VersionManager;

namespace client {
class Connection;
}

// The root of the application, the QML singleton "Client": it ties the process-wide services
// together, owns the meeting connection and the STUN/TURN client, drives the join flow (start,
// credentials, connect, leave), turns the connection's status into joinedMeeting and
// exitedMeeting, and closes the application once the meeting is left.
class Client : public QObject
{
    Q_OBJECT
    Q_PROPERTY(halcyon::SettingsManager *settings READ settings NOTIFY settingsChanged)
    Q_PROPERTY(halcyon::VersionManager *version READ version NOTIFY versionChanged)
    Q_PROPERTY(halcyon::SystemManager *system READ system NOTIFY systemChanged)
    Q_PROPERTY(halcyon::AppConfigurationManager *config READ config NOTIFY configChanged)
    Q_PROPERTY(halcyon::client::Connection *connection READ connection NOTIFY connectionChanged)
    Q_PROPERTY(QObject *localCameraSource READ localCameraSource NOTIFY localCameraSourceChanged)
    Q_PROPERTY(bool permissions READ permissions NOTIFY permissionsChanged)
    Q_PROPERTY(QString oAuthEmail READ oAuthEmail WRITE setOAuthEmail NOTIFY oAuthEmailChanged)
    Q_PROPERTY(QString oAuthName READ oAuthName WRITE setOAuthName NOTIFY oAuthNameChanged)
    Q_PROPERTY(QString oAuthAvatarUrl READ oAuthAvatarUrl WRITE setOAuthAvatarUrl NOTIFY oAuthAvatarUrlChanged)
    Q_PROPERTY(halcyon::client::discovery::DiscoveryManager *discoveryManager READ discoveryManager CONSTANT)
    Q_PROPERTY(halcyon::FeatureFlagsManager *featureFlagsManager READ featureFlagsManager CONSTANT)

public:
    static Client *instance();
    // Ends the program's client, if there is one (the program does, once its window is gone).
    static void destroyInstance();
    // The QML singleton provider: the same instance, owned by the program, not the engine.
    static QObject *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);
    ~Client() override;

    SettingsManager *settings() const { return m_settings; }
    VersionManager *version() const { return m_version; }
    SystemManager *system() const { return m_system; }
    AppConfigurationManager *config() const { return m_config; }
    client::Connection *connection() const { return m_connection; }
    QObject *localCameraSource() const { return m_localCameraSource; }
    bool permissions() const { return false; }
    QString oAuthEmail() const { return m_oAuthEmail; }
    void setOAuthEmail(const QString &value);
    QString oAuthName() const { return m_oAuthName; }
    void setOAuthName(const QString &value);
    QString oAuthAvatarUrl() const { return m_oAuthAvatarUrl; }
    void setOAuthAvatarUrl(const QString &value);
    QString oAuthUserId() const { return m_oAuthUserId; }
    credentials::CredentialsManager *credentialsManager() { return &m_credentials; }
    oauth::OAuthLogin *oAuthLogin() { return &m_oAuthLogin; }
    client::discovery::DiscoveryManager *discoveryManager() const { return m_discovery; }
    BroadcastManager *broadcastManager() { return &m_broadcast; }
    FeatureFlagsManager *featureFlagsManager() const { return m_featureFlags; }
    stunturn::StunTurnManager *stunTurnManager() { return &m_stunTurn; }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void reviewPermissions() {}
    Q_INVOKABLE void startConnectionProcess(QString name, QString meetingId);
    Q_INVOKABLE void connectWithID();
    Q_INVOKABLE void sendAnalyticPopupBtnJoinMeeting();
    Q_INVOKABLE void disconnectFromMeeting();
    // Stops a join under way (the user's cancel); nothing happens in or out of a meeting.
    Q_INVOKABLE void cancelJoin();
    Q_INVOKABLE void startBroadcast();
    Q_INVOKABLE void startLocalCamera();
    Q_INVOKABLE void stopLocalCamera();
    Q_INVOKABLE void setCameraDevice(QString device);
    Q_INVOKABLE void setOutputDevice(QString device);
    Q_INVOKABLE void setInputDevice(QString device);
    Q_INVOKABLE void enableOAuthLogin(QString region);
    Q_INVOKABLE void enableOAuthLogin();
    Q_INVOKABLE void disableOAuthLogin();
    Q_INVOKABLE void removeOAuthUser();
    Q_INVOKABLE bool isLoggedOAuth() const { return !m_oAuthEmail.isEmpty() && !m_oAuthName.isEmpty(); }

Q_SIGNALS:
    void nameChanged();
    void settingsChanged();
    void versionChanged();
    void systemChanged();
    void configChanged();
    void sessionChanged();
    void closed();
    void connectionChanged();
    void permissionsChanged();
    void clientOpened();
    void localCameraSourceChanged();
    void joinedMeeting();
    void exitedMeeting();
    void broadcastAvailable();
    void oAuthEmailChanged();
    void oAuthNameChanged();
    void oAuthAvatarUrlChanged();
    void oAuthUserIdChanged();
    void credentialsCreateSessionError(int code);
    void oAuthOpenUrl(QUrl url);
    void oAuthToken();
    void oAuthDenied(QString error);
    // The sign-in's redirect listener could not open port on 127.0.0.1.
    void oAuthListenFailed(int port);
    void localNetworkPermissionNotGranted();
    // The microphone (input) or speaker in use went away; `current` is used instead (empty:
    // none). For telling the user.
    void audioDeviceLost(bool input, QString lost, QString current);

private Q_SLOTS:
    void onConnectionStatusChanged();
    void onCameraDevicesChanged();
    void onInputDevicesChanged();
    void onNewInputDevice(QString device);
    void onOutputDevicesChanged();
    void onNewOutputDevice(QString device);
    void onStunTurnServerReady(obrtc::IceServers servers, bool withSuccess);
    void onBroadcastChecked(bool isBroadcastAvailable);
    void onDefaultOutputDeviceChanged(QString newDeviceID, bool enabled);
    void onSystemAudioChanged(float volume, bool muted);
    void onAudioDeviceLost(bool input, QString lost, QString current);
    void onInternetChanged();
    void onCredentialsCreateSessionFinished(halcyon::credentials::SessionInfo sessionInfo);
    void onOAuthToken(QString token, QString region);
    void onOAuthUserIdChanged();

private:
    Client();
    void _startDiscovery();
    void _stopDiscovery();
    void attachConnection();
    void detachConnection();
    void finishClose();
    void setUser(const QString &email, const QString &name, const QString &avatarUrl, const QString &userId);
    void restoreSignedInUser();

    SettingsManager *m_settings = nullptr;
    VersionManager *m_version = nullptr;
    SystemManager *m_system = nullptr;
    FeatureFlagsManager *m_featureFlags = nullptr;
    AppConfigurationManager *m_config = nullptr;
    stunturn::StunTurnManager m_stunTurn;
    credentials::CredentialsManager m_credentials;
    oauth::OAuthLogin m_oAuthLogin;
    BroadcastManager m_broadcast;
    // A join waits for the broadcast check; a cancelled join no longer does.
    bool m_awaitingBroadcast = false;
    client::Connection *m_connection = nullptr;
    // The camera's picture for the user's own preview, made on the first startLocalCamera.
    QObject *m_localCameraSource = nullptr;
    bool m_closing = false;
    // The longest wait for leaving the meeting before the close goes ahead.
    static const int CloseTimeoutMs = 10000;
    QTimer m_closeTimer;
    QString m_name;
    QString m_meetingId;
    QString m_oAuthEmail;
    QString m_oAuthName;
    QString m_oAuthAvatarUrl;
    QString m_oAuthUserId;
    client::discovery::DiscoveryManager *m_discovery = nullptr;
};

// Registers the meeting types and the "Client" singleton with QML (module "Halcyon" 1.0).
void registerSessionQmlTypes();
// Registers the meeting types alone, with the enumerations the interface compares with; the
// interface tests add stand-ins for the singletons.
void registerSessionTypes();

} // namespace halcyon
