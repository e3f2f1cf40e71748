#include <net/proxy/proxyutils.h>

#include <net/proxy/proxystore.h>

#include <app/appconfigurationmanager.h>
#include <app/networkproxystate.h>
#include <obrtc/proxy/proxyconfig.h>

#include <QDebug>
#include <QMetaEnum>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>

namespace halcyon {

namespace {

// The RTC proxy type for the application proxy a PAC script or the system settings gave.
int rtcTypeOfApplicationProxy()
{
    switch (QNetworkProxy::applicationProxy().type()) {
    case QNetworkProxy::Socks5Proxy:
        return 2;
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        return 1;
    case QNetworkProxy::FtpCachingProxy:
        return 5;
    default:
        return 0;
    }
}

} // namespace

ProxyUtils::ProxyUtils(QObject *parent)
    : ProxyUtils(AppConfigurationManager::instance()->internetCheckUrl(), parent)
{
}

ProxyUtils::ProxyUtils(const QString &referenceUrl, QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<halcyon::ProxyUtils::ProxyResult>();
    restoreProxySettings();
    storeAppliedConfiguration();
    m_proxy = new oboxy::Proxy(referenceUrl, QString());
    connect(m_proxy, &oboxy::Proxy::proxyConfigured, this, &ProxyUtils::onProxyConfigured, Qt::DirectConnection);
    connect(m_proxy, &oboxy::Proxy::scriptFailed, this, &ProxyUtils::onScriptFailed);
    for (auto signal : {&ProxyUtils::proxyTypeChanged, &ProxyUtils::proxyIpChanged, &ProxyUtils::proxyPortChanged,
                        &ProxyUtils::proxyUserChanged, &ProxyUtils::proxyPasswordChanged, &ProxyUtils::proxyPacChanged})
        connect(this, signal, this, &ProxyUtils::modifiedSettingsChanged);
}

// The proxy library stays for the rest of the process: the PAC factory Qt holds refers to its
// evaluator.
ProxyUtils::~ProxyUtils() { disconnect(m_proxy, nullptr, this, nullptr); }

QString ProxyUtils::proxyTypeStr() const
{
    switch (m_type) {
    case HttpProxy:
    case Socks5Proxy:
        return QStringLiteral("Setup proxy manually");
    case ProxyAutoConfiguration:
        return QStringLiteral("Use auto configuration script");
    case SystemProxy:
        return QStringLiteral("Auto detect settings");
    case UnknownProxy:
        return QString();
    default:
        return QStringLiteral("No Proxy");
    }
}

QString ProxyUtils::proxyState() const
{
    switch (m_type) {
    case HttpProxy:
    case Socks5Proxy:
        return m_manualState;
    case ProxyAutoConfiguration:
        return m_pacState;
    case SystemProxy:
        return m_systemState;
    case UnknownProxy:
        return m_unknownState;
    default:
        return m_noneState;
    }
}

// While a configuration is being put in force the form is compared with it: typing back the
// values in force before is a change to save.
bool ProxyUtils::modifiedSettings() const
{
    return currentConfiguration() != (m_applyPending ? m_applying : m_lastApplied);
}

void ProxyUtils::setProxyType(int type)
{
    if (m_type == type)
        return;
    m_type = type;
    emit proxyTypeChanged();
}

void ProxyUtils::setProxyIp(const QString &ip)
{
    if (m_ip == ip)
        return;
    m_ip = ip;
    emit proxyIpChanged();
}

void ProxyUtils::setProxyPort(const QString &port)
{
    if (m_port == port)
        return;
    m_port = port;
    emit proxyPortChanged();
}

void ProxyUtils::setProxyUser(const QString &user)
{
    if (m_user == user)
        return;
    m_user = user;
    emit proxyUserChanged();
}

void ProxyUtils::setProxyPassword(const QString &password)
{
    if (m_password == password)
        return;
    m_password = password;
    emit proxyPasswordChanged();
}

void ProxyUtils::setProxyPac(const QString &pac)
{
    if (m_pac == pac)
        return;
    m_pac = pac;
    emit proxyPacChanged();
}

void ProxyUtils::applyProxySettings(bool _notifyConfigured)
{
    qDebug().noquote() << Q_FUNC_INFO;
    m_notifyConfigured = _notifyConfigured;
    apply();
}

void ProxyUtils::apply()
{
    m_applying = currentConfiguration();
    m_applyPending = true;
    emit modifiedSettingsChanged();
    m_proxy->setConfiguration(m_applying);
}

void ProxyUtils::applyStoredSettings()
{
    if (m_storedApplyStarted)
        return;
    m_storedApplyStarted = true;
    NetworkProxyState::instance()->beginApplying();
    applyProxySettings(false);
}

bool ProxyUtils::usingProxy() const { return QNetworkProxy::applicationProxy().type() != QNetworkProxy::NoProxy; }

void ProxyUtils::restoreProxySettings()
{
    setProxyType(proxystore::type());
    setProxyIp(proxystore::ip());
    setProxyPort(proxystore::port());
    setProxyUser(proxystore::user());
    setProxyPassword(proxystore::password());
    setProxyPac(proxystore::pac());
}

int ProxyUtils::storedProxyType() { return proxystore::type(); }
QString ProxyUtils::storedProxyUser() { return proxystore::user(); }
QString ProxyUtils::storedProxyPassword() { return proxystore::password(); }

void ProxyUtils::onProxyConfigured(oboxy::Proxy::Result result)
{
    qDebug().noquote() << "Result: " + QString::fromLatin1(QMetaEnum::fromType<oboxy::Proxy::Result>().valueToKey(result));
    if (m_applyingFallback) {
        // The no-proxy fall-back for this run: nothing is stored, nothing reported.
        m_applyingFallback = false;
        pushRtcProxyConfig();
        NetworkProxyState::instance()->applied();
        return;
    }
    // The outcome is that of the configuration that was applied, whatever the form holds now (it
    // may have been edited while the check ran). The configuration that failed may be the one
    // in force (the stored one, as at start-up).
    const oboxy::Configuration applied = m_applying;
    m_applyPending = false;
    const bool storedOneFailed = result != oboxy::Proxy::Ok && applied == m_lastApplied;
    if (result == oboxy::Proxy::Ok) {
        m_storedFailed = false;
        // The form shows what is now in force.
        m_lastApplied = applied;
        reloadAppliedConfiguration();
        normalizeFields();
        persist();
        pushRtcProxyConfig();
    } else if (!storedOneFailed) {
        reloadAppliedConfiguration();
    }
    emit modifiedSettingsChanged();

    const bool reported = m_notifyConfigured;
    if (m_notifyConfigured)
        emit proxyConfigured(resultFor(result));

    if (result == oboxy::Proxy::Ok) {
        NetworkProxyState::instance()->applied();
        return;
    }
    m_notifyConfigured = false;
    if (storedOneFailed) {
        // Put in force quietly: nothing has said so to the user yet.
        if (!reported)
            tellStoredSettingsFailure(resultFor(result));
        fallBackForThisRun();
        return;
    }
    qDebug().noquote() << "void halcyon::ProxyUtils::applyProxySettings(bool)";
    apply();
}

ProxyUtils::ProxyResult ProxyUtils::resultFor(oboxy::Proxy::Result result) const
{
    if (result == oboxy::Proxy::ProxyAuthenticationRequired)
        return proxystore::user().isEmpty() || proxystore::password().isEmpty() ? ProxyAuthenticationRequired
                                                                                : ProxyAuthenticationIncorrect;
    return static_cast<ProxyResult>(result);
}

void ProxyUtils::tellStoredSettingsFailure(ProxyResult result)
{
    if (m_failureTold)
        return;
    m_failureTold = true;
    m_untoldFailure = result;
    emit storedSettingsFailureChanged();
}

// The stored script, in force, ran past its limits answering for a request and was dropped: as
// when it fails at start-up, this run goes without a proxy and the user is told.
void ProxyUtils::onScriptFailed()
{
    if (m_storedFailed || m_applyingFallback)
        return;
    tellStoredSettingsFailure(InvalidPacFile);
    fallBackForThisRun();
}

void ProxyUtils::acknowledgeStoredSettingsFailure()
{
    if (m_untoldFailure == Ok)
        return;
    m_untoldFailure = Ok;
    emit storedSettingsFailureChanged();
}

// Going without a proxy until the stored one works again (for instance when the laptop starts
// off its company network): the fields and the per-user settings keep what the user chose.
void ProxyUtils::fallBackForThisRun()
{
    qWarning().noquote() << "[Proxy] The stored proxy settings do not work on this network;"
                         << "going without a proxy until the network changes.";
    m_storedFailed = true;
    m_applyingFallback = true;
    m_proxy->setConfiguration(oboxy::Configuration(NoProxy, QString(), QString(), QString(), QString(), QString()));
}

void ProxyUtils::networkChanged()
{
    // Unsaved edits in the panel are the user's to apply.
    if (!m_storedFailed || m_applyingFallback || modifiedSettings())
        return;
    qDebug().noquote() << "[Proxy] The network changed: trying the stored proxy settings again.";
    applyProxySettings(false);
}

oboxy::Configuration ProxyUtils::currentConfiguration() const
{
    return oboxy::Configuration(m_type, m_ip, m_port, m_user, m_password, m_pac);
}

void ProxyUtils::storeAppliedConfiguration()
{
    m_lastApplied = currentConfiguration();
    emit modifiedSettingsChanged();
}

void ProxyUtils::reloadAppliedConfiguration()
{
    setProxyType(m_lastApplied.type());
    setProxyIp(m_lastApplied.address());
    setProxyPort(m_lastApplied.port());
    setProxyUser(m_lastApplied.user());
    setProxyPassword(m_lastApplied.password());
    setProxyPac(m_lastApplied.pacUrl());
}

void ProxyUtils::normalizeFields()
{
    const bool manual = m_type == HttpProxy || m_type == Socks5Proxy;
    if (!manual) {
        setProxyIp(QString());
        setProxyPort(QString());
    }
    if (m_type == NoProxy) {
        setProxyUser(QString());
        setProxyPassword(QString());
    }
    if (m_type != ProxyAutoConfiguration)
        setProxyPac(QString());
}

void ProxyUtils::persist()
{
    proxystore::setType(m_type);
    proxystore::setIp(m_ip);
    proxystore::setPort(m_port);
    proxystore::setUser(m_user);
    proxystore::setPassword(m_password);
    proxystore::setPac(m_pac);
}

void ProxyUtils::pushRtcProxyConfig()
{
    obrtc::ProxyConfig config;
    if (m_storedFailed) {
        // No proxy is in force for this run.
        obrtc::Proxy::instance()->setConfig(config);
        return;
    }
    bool numeric = false;
    int port = m_port.toInt(&numeric, 10);
    if (!numeric)
        port = 0;
    QString ip = m_ip;
    int type = 0;
    switch (m_type) {
    case HttpProxy:
        type = 1;
        break;
    case Socks5Proxy:
        type = 2;
        break;
    case ProxyAutoConfiguration:
    case SystemProxy: {
        type = rtcTypeOfApplicationProxy();
        // Qt stands a no-proxy entry in for an empty answer of the factory.
        const QList<QNetworkProxy> answer = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery());
        if (!answer.isEmpty()
            && !(answer.first().type() == QNetworkProxy::NoProxy && answer.first().hostName().isEmpty())) {
            ip = answer.first().hostName();
            port = answer.first().port();
        }
        break;
    }
    default:
        break;
    }
    config.setType(type);
    config.setIp(ip);
    config.setPort(port);
    config.setUsername(m_user);
    config.setPassword(m_password);
    config.setAutoConfigURL(m_pac);
    obrtc::Proxy::instance()->setConfig(config);
}

} // namespace halcyon
