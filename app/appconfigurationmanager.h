#pragma once

#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace halcyon {

class AppDataInterface;

// The one place the client reads its build-time and per-machine configuration from:
// the read-only "assets/config.json" (identity, edition, version, web addresses) and the
// per-machine settings file (service endpoints, XMPP account, serial) through an adapter.
// Every getter has a compiled-in default, so the program runs without either file.
class AppConfigurationManager : public QObject
{
    Q_OBJECT
    // The copy of a damaged settings file kept beside it when the settings were reset to their
    // defaults at start-up (the copies, separated by commas, when both settings files were
    // damaged); "" when nothing needs telling (or once it has been told).
    Q_PROPERTY(QString settingsResetFile READ settingsResetFile NOTIFY settingsResetFileChanged)
public:
    static AppConfigurationManager *instance();
    ~AppConfigurationManager() override;

    // Configuration file.
    Q_INVOKABLE QString appId() const;
    Q_INVOKABLE QString appName() const;
    Q_INVOKABLE QString organization() const;
    Q_INVOKABLE QString domain() const;
    Q_INVOKABLE QString privacyUrl() const;
    Q_INVOKABLE QString support() const;
    Q_INVOKABLE QString joinquillonUrl() const;
    Q_INVOKABLE QString branding() const;
    Q_INVOKABLE QString environment() const;
    Q_INVOKABLE QString releaseFlavour() const;
    Q_INVOKABLE QString releaseChannel() const;
    Q_INVOKABLE bool isSolitra() const;
    Q_INVOKABLE bool isPlainora() const;
    Q_INVOKABLE bool isPellory() const;
    Q_INVOKABLE bool isCorvane() const;
    Q_INVOKABLE bool isTAVLO() const;
    Q_INVOKABLE bool isOstra() const;
    Q_INVOKABLE QString version() const;
    Q_INVOKABLE int build() const;
    // Settings file.
    Q_INVOKABLE int code() const;
    Q_INVOKABLE QString hostname() const;
    Q_INVOKABLE QString serialNumber() const;
    Q_INVOKABLE bool voIPSupported() const;

    QMap<QString, QString> extraLanguages() const;
    QString featureFlagsFilePath() const;
    // Pass phrase of the client's TLS key ("tls/clientKeyPassPhrase" in the configuration file).
    QString clientKeyPassPhrase() const;
    // Key text of the settings file's cipher ("settingsFile/keyText" in the configuration file;
    // by default the server key's PEM text).
    QString settingsFileKeyText() const;
    // Defaults of the secret settings-file values when the file does not hold them
    // ("defaults/xmppPassword", "defaults/stunTurnSharedKey", "defaults/serial" in the
    // configuration file; compiled-in values otherwise).
    QString defaultXmppPassword() const;
    QString defaultStunTurnSharedKey() const;
    QString defaultSerial() const;
    // Where crash reports would be sent ("crashReporting/dsn" in the configuration file;
    // empty by default, and reports then stay on disk).
    QString crashReportDsn() const;
    QString fullScreenMode() const;
    QString apCheckUrl() const;
    int internetCheckInterval() const;
    QString internetCheckUrl() const;
    QString restAuthHost() const;
    QString restHost() const;
    QString restStunTurnHost() const;
    QString restUpdateHost() const;
    // The analytics collector: a host name, optionally after "http://" or "https://".
    QString analyticsCollectorUrl() const;
    QString restVersion() const;
    QString resolveRegisterType() const;
    QString stunTurnClientCategory() const;
    QString stunTurnSharedKey() const;
    QString xmppDomain() const;
    QString xmppHost() const;
    QString xmppNode() const;
    QString xmppPassword() const;
    quint16 xmppPort() const;
    QString xmppResource() const;

    // Text at a "/"-separated key path of the configuration file, or defaultValue.
    QString configValue(const QString &key, const QString &defaultValue) const;
    // Text of a settings-file key, or defaultValue (with a warning while no adapter is set).
    QString settingsValue(const QString &key, const QString &defaultValue) const;

    // Opens the per-machine settings file through the platform's adapter (AppDataFactory).
    void setSettingsFile();
    // Takes ownership of a settings-file adapter; a different adapter replaces (and deletes)
    // the current one.
    void setSettingsAdapter(AppDataInterface *adapter);
    AppDataInterface *settingsAdapter() const;

    // Both settings files may have been damaged: the user is told of both at once.
    QString settingsResetFile() const { return m_settingsResetFiles.join(QStringLiteral(", ")); }
    // A damaged settings file (this one, or the per-user settings) was moved aside to keptCopy
    // and its settings start from their defaults: the user is to be told.
    void tellSettingsReset(const QString &keptCopy);
    // The user has been told that the settings were reset.
    Q_INVOKABLE void acknowledgeSettingsReset();

    // Re-reads the configuration file from the current working folder. Used by tests; the
    // program itself reads the file once, on first use.
    void reload();

Q_SIGNALS:
    void settingsResetFileChanged();

private:
    AppConfigurationManager();
    void readConfigFile();
    const QJsonValue *walk(const QString &key, QJsonValue &holder) const;
    // Like configValue, but a key that is not there gives the default without a warning.
    QString optionalConfigValue(const QString &key, const QString &defaultValue) const;

    std::unique_ptr<AppDataInterface> m_settings;
    QJsonObject m_config;
    QStringList m_settingsResetFiles;
};

} // namespace halcyon
