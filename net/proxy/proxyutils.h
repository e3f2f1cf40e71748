#pragma once

#include <net/proxy/oboxy/configuration.h>
#include <net/proxy/oboxy/proxy.h>

#include <QObject>
#include <QString>

namespace halcyon {

// The proxy settings the proxy panel edits: applied through the proxy library, kept in the
// per-user settings once they work, and handed to the RTC layer's sockets.
class ProxyUtils : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ProxyType proxyType READ proxyType WRITE setProxyType NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyIp READ proxyIp WRITE setProxyIp NOTIFY proxyIpChanged)
    Q_PROPERTY(QString proxyPort READ proxyPort WRITE setProxyPort NOTIFY proxyPortChanged)
    Q_PROPERTY(QString proxyUser READ proxyUser WRITE setProxyUser NOTIFY proxyUserChanged)
    Q_PROPERTY(QString proxyPassword READ proxyPassword WRITE setProxyPassword NOTIFY proxyPasswordChanged)
    Q_PROPERTY(QString proxyPac READ proxyPac WRITE setProxyPac NOTIFY proxyPacChanged)
    Q_PROPERTY(QString proxyTypeStr READ proxyTypeStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyState READ proxyState NOTIFY proxyTypeChanged)
    Q_PROPERTY(bool modifiedSettings READ modifiedSettings NOTIFY modifiedSettingsChanged)
    Q_PROPERTY(QString proxyNoneStr READ proxyNoneStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxySystemStr READ proxySystemStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyPacStr READ proxyPacStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyManualStr READ proxyManualStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(QString proxyUnknownStr READ proxyUnknownStr NOTIFY proxyTypeChanged)
    Q_PROPERTY(halcyon::ProxyUtils::ProxyResult storedSettingsFailure READ storedSettingsFailure NOTIFY
                   storedSettingsFailureChanged)

public:
    enum ProxyType {
        NoProxy = 0,
        HttpProxy = 1,
        Socks5Proxy = 2,
        ProxyAutoConfiguration = 3,
        SystemProxy = 4,
        UnknownProxy = 5
    };
    Q_ENUM(ProxyType)

    enum ProxyResult {
        Ok = 0,
        IncompleteParameters = 1,
        InvalidPacURL = 2,
        InvalidPacFile = 3,
        NetworkError = 4,
        ProxyAuthenticationRequired = 5,
        ProxyAuthenticationIncorrect = 6,
        PacFileTooLarge = 7
    };
    Q_ENUM(ProxyResult)

    // Checks configurations against the application's connectivity-check URL.
    explicit ProxyUtils(QObject *parent = nullptr);
    // Checks configurations against referenceUrl instead.
    explicit ProxyUtils(const QString &referenceUrl, QObject *parent = nullptr);
    ~ProxyUtils() override;

    ProxyType proxyType() const { return static_cast<ProxyType>(m_type); }
    QString proxyIp() const { return m_ip; }
    QString proxyPort() const { return m_port; }
    QString proxyUser() const { return m_user; }
    QString proxyPassword() const { return m_password; }
    QString proxyPac() const { return m_pac; }
    QString proxyTypeStr() const;
    QString proxyState() const;
    bool modifiedSettings() const;
    QString proxyNoneStr() const { return m_noneState; }
    QString proxySystemStr() const { return m_systemState; }
    QString proxyPacStr() const { return m_pacState; }
    QString proxyManualStr() const { return m_manualState; }
    QString proxyUnknownStr() const { return m_unknownState; }

    void setProxyType(int type);
    void setProxyType(ProxyType type) { setProxyType(static_cast<int>(type)); }
    void setProxyIp(const QString &ip);
    void setProxyPort(const QString &port);
    void setProxyUser(const QString &user);
    void setProxyPassword(const QString &password);
    void setProxyPac(const QString &pac);

    Q_INVOKABLE void applyProxySettings(bool _notifyConfigured);
    Q_INVOKABLE void applyProxySettings() { applyProxySettings(true); }
    // Puts the stored settings in force, quietly, the first time it is called; later calls do
    // nothing. Until that apply has ended, requests that wait for the proxy (NetworkProxyState)
    // wait.
    Q_INVOKABLE void applyStoredSettings();
    Q_INVOKABLE bool usingProxy() const;
    Q_INVOKABLE QString getProxyMethodConnman() const { return QString(); }
    Q_INVOKABLE QString getProxyUrlConnman() const { return QString(); }
    Q_INVOKABLE ProxyType defaultProxyType() const { return SystemProxy; }
    Q_INVOKABLE void restoreProxySettings();

    // What was last stored, for the XMPP client's login.
    static int storedProxyType();
    static QString storedProxyUser();
    static QString storedProxyPassword();

    // Hands the current fields to the RTC layer's proxy.
    void pushRtcProxyConfig();

    // True while the stored configuration failed and this run goes without a proxy.
    bool runningWithoutStoredProxy() const { return m_storedFailed; }
    // Why the stored configuration failed when it was put in force quietly (at start-up, or again
    // after the network changed), or why its script was dropped later, and this run went without a
    // proxy, until the user has been told
    // (acknowledgeStoredSettingsFailure); Ok when there is nothing to tell. Said once a run: an
    // apply from the proxy panel reports through proxyConfigured instead.
    ProxyResult storedSettingsFailure() const { return m_untoldFailure; }
    Q_INVOKABLE void acknowledgeStoredSettingsFailure();

public slots:
    // The network changed: a stored configuration that failed is tried again, quietly.
    void networkChanged();

signals:
    void proxyConfigured(halcyon::ProxyUtils::ProxyResult result);
    void proxyTypeChanged();
    void proxyIpChanged();
    void proxyPortChanged();
    void proxyUserChanged();
    void proxyPasswordChanged();
    void proxyPacChanged();
    void modifiedSettingsChanged();
    void storedSettingsFailureChanged();

private slots:
    void onProxyConfigured(oboxy::Proxy::Result result);
    void onScriptFailed();

private:
    // Puts the fields in force; the outcome comes to onProxyConfigured.
    void apply();
    oboxy::Configuration currentConfiguration() const;
    void storeAppliedConfiguration();
    void reloadAppliedConfiguration();
    void normalizeFields();
    void persist();
    void fallBackForThisRun();
    ProxyResult resultFor(oboxy::Proxy::Result result) const;
    // Once a run: storedSettingsFailure becomes result.
    void tellStoredSettingsFailure(ProxyResult result);

    const QString m_noneState = QStringLiteral("none");
    const QString m_systemState = QStringLiteral("system");
    const QString m_pacState = QStringLiteral("pac");
    const QString m_manualState = QStringLiteral("manual");
    const QString m_unknownState = QStringLiteral("unknown");
    int m_type = NoProxy;
    QString m_ip;
    QString m_port;
    QString m_user;
    QString m_password;
    QString m_pac;
    oboxy::Proxy *m_proxy = nullptr;
    oboxy::Configuration m_lastApplied;
    // The configuration last given to the proxy library, and whether its outcome is awaited.
    oboxy::Configuration m_applying;
    bool m_applyPending = false;
    bool m_notifyConfigured = true;
    // The stored configuration failed: no proxy is in force, the stored one is kept.
    bool m_storedFailed = false;
    // The no-proxy fall-back is being applied.
    bool m_applyingFallback = false;
    // applyStoredSettings() has run.
    bool m_storedApplyStarted = false;
    ProxyResult m_untoldFailure = Ok;
    // The user has been told this run that the stored configuration failed.
    bool m_failureTold = false;
};

} // namespace halcyon

Q_DECLARE_METATYPE(halcyon::ProxyUtils::ProxyResult)
