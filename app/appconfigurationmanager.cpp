/*
 * Answers the application's configuration questions from two sources. The JSON file in the assets
 * folder is read into m_config on construction and on reload(), and walk() looks up
 * slash-separated paths in it; the settings adapter is installed separately and asked on each
 * call. Where a source has no usable value the getters fall back to compiled-in defaults, and some
 * defaults of the settings can themselves be overridden in the JSON file. Results are not cached,
 * so a reload or a new adapter shows at the next call.
 */
#include <app/appconfigurationmanager.h>

#include <app/appdatainterface.h>
#include <app/appdatawin.h>
#include <app/globals.h>

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

namespace halcyon {

namespace {
// A relative folder: the files are found only when the process's working directory is the one that
// holds it.
const char *const kConfigFolder = "assets/";
const char *const kConfigFile = "config.json";
const char *const kFeatureFlagsFile = "featureFlags.json";

// Compiled-in defaults.
const char *const kDefaultAppId = "5f0c7d2e-3b1a-4c8e-9d6f-2a7b8c9d0e1f";
const char *const kDefaultAppName = "OrbanoApp";
const char *const kDefaultOrganization = "OrbanoTechnologiesLtd";
const char *const kDefaultDomain = "orbano.example";
const char *const kDefaultPrivacy = "https://www.orbano.example/privacy-policy";
const char *const kDefaultSupport = "https://support.orbano.example";
const char *const kDefaultJoinPage = "orbano.example/join";
const char *const kDefaultFlavour = "Quillon";
const char *const kDefaultRelease = "plainora";
const char *const kDefaultChannel = "alpha";
const char *const kDefaultVersionName = "2.49.1";
// Numbers are kept as text because both lookups return strings; the getters convert them.
const char *const kDefaultBuildNumber = "50571";

// Backs code(), which reads the settings, whereas kDefaultBuildNumber backs build(), which reads
// the configuration file. The two are looked up independently and can differ.
const char *const kDefaultVersionCode = "50571";
const char *const kDefaultHostname = "localhost";
const char *const kDefaultSerial = "QX7R2M9K4T8W1N6P3B5D";
const char *const kDefaultFullScreen = "false";
const char *const kDefaultApCheckUrl = "https://quillon.orbano.local/info.json";
const char *const kDefaultRestAuthHost = "https://auth.orbano.example";
const char *const kDefaultRestHost = "https://api-devel.orbano.example";
const char *const kDefaultRestStunTurnHost = "https://stunturn.orbano.example";
const char *const kDefaultRestUpdateHost = "https://update.orbano.example";
const char *const kDefaultRestVersion = "1.0";
const char *const kDefaultAnalyticsCollector = "https://analytics.orbano.example";
const char *const kDefaultRegisterType = "_quillon._tcp";
const char *const kDefaultClientCategory = "quillon";
const char *const kDefaultSharedKey = "8D3F6A1C-2B7E-4F90-A5C8-1E6D3B9F0A72";
const char *const kDefaultXmppDomain = "xmpp.orbano.example";
const char *const kDefaultXmppHost = "xmpp.orbano.example";
const char *const kDefaultXmppNode = "ab.8.77";
const char *const kDefaultXmppPassword = "h4Bu1Hn3Ah8Vu5Gp";
const char *const kDefaultXmppPort = "443";

const char *const kDefaultClientKeyPassPhrase = "Zr5Op9Qn0Pi5Zl5A";

const int kInternetCheckInterval = 15000;
const char *const kInternetCheckUrl = "https://connect.orbano.example/favicon.ico";
} // namespace

// Built by the first call, which therefore also reads the configuration file. The language makes
// that construction happen once even with concurrent first calls, but reload() and
// setSettingsAdapter() take no lock.
AppConfigurationManager *AppConfigurationManager::instance()
{
    static AppConfigurationManager manager;
    return &manager;
}

AppConfigurationManager::AppConfigurationManager()
{
    readConfigFile();
}

AppConfigurationManager::~AppConfigurationManager() = default;

void AppConfigurationManager::reload()
{
    // Emptied first, so that a file now missing or malformed leads to the defaults rather than to
    // leftovers of the previous read. The settings adapter is left as it is.
    m_config = QJsonObject();
    readConfigFile();
}

void AppConfigurationManager::readConfigFile()
{
    QFile file(QString::fromLatin1(kConfigFolder) + QString::fromLatin1(kConfigFile));
    // A missing file is not fatal: m_config stays empty and the getters answer with their
    // defaults.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "[Config file] Couldn't open json file for reading:" << file.errorString();
        return;
    }
    // A parse error yields a null document, which isObject() turns down just like a file whose top
    // level is an array.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (doc.isObject()) {
        m_config = doc.object();
        qDebug() << "[Config file] File is read";
    } else {
        qWarning() << "[Config file] File content is not a valid JSON object.";
    }
}

// Follows the key one object level at a time: "app/appId" takes "app" from the root, then "appId"
// from that object. The result points at holder, which belongs to the caller, so it must not be
// used after holder is gone or changed. Null means that the path breaks off, and holder then keeps
// the last level reached.
const QJsonValue *AppConfigurationManager::walk(const QString &key, QJsonValue &holder) const
{
    holder = m_config;
    const QStringList parts = key.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // contains() tells an absent member from a JSON null: the null is found here and left to
        // the caller's type check.
        if (!holder.isObject() || !holder.toObject().contains(part)) {
            qWarning() << "[Config file] Error reading configuration file, value not there";
            return nullptr;
        }
        holder = holder.toObject().value(part);
    }
    return &holder;
}

QString AppConfigurationManager::configValue(const QString &key, const QString &defaultValue) const
{
    QJsonValue holder;
    const QJsonValue *value = walk(key, holder);
    if (!value)
        return defaultValue;
    // Nothing is converted: a build number written as the JSON number 7 is refused in favour of
    // the default, while the string "7" is accepted. An empty string is still a string and is
    // returned as it stands.
    if (!value->isString()) {
        qWarning() << "[Config file] Error reading configuration file, value is not a string";
        return defaultValue;
    }
    return value->toString();
}

QString AppConfigurationManager::settingsValue(const QString &key, const QString &defaultValue) const
{
    // Until setSettingsFile() or setSettingsAdapter() has installed an adapter, settings getters
    // log this warning and return their defaults.
    if (!m_settings) {
        qWarning() << "[Settings file] Error reading setting value, file not initialized";
        return defaultValue;
    }
    return m_settings->value(key, defaultValue);
}

void AppConfigurationManager::setSettingsFile()
{
    setSettingsAdapter(AppDataFactory::CreateAppData());
}

// Takes ownership of the adapter. Null removes the current one, after which the settings getters
// return their defaults. A pointer obtained earlier from settingsAdapter() must not be used once a
// different adapter is set.
void AppConfigurationManager::setSettingsAdapter(AppDataInterface *adapter)
{
    // Resetting an owning pointer to the object it already holds could delete that object while it
    // stays in use.
    if (adapter != m_settings.get())
        m_settings.reset(adapter);
    // This runs for an unchanged adapter too; tellSettingsReset() drops a path it has already
    // listed.
    if (adapter)
        tellSettingsReset(adapter->damagedFileKeptAt());
}

void AppConfigurationManager::tellSettingsReset(const QString &keptCopy)
{
    // An empty path means there is no kept copy to tell of. Paths gather in the list until they
    // are acknowledged, and the signal goes out only when the list has really changed.
    if (keptCopy.isEmpty() || m_settingsResetFiles.contains(keptCopy))
        return;
    m_settingsResetFiles.append(keptCopy);
    emit settingsResetFileChanged();
}

// Clears all paths at once. A path that is reported again afterwards counts as new and raises the
// signal again.
void AppConfigurationManager::acknowledgeSettingsReset()
{
    if (m_settingsResetFiles.isEmpty())
        return;
    m_settingsResetFiles.clear();
    emit settingsResetFileChanged();
}

// The manager keeps ownership; the result is null while no adapter is installed.
AppDataInterface *AppConfigurationManager::settingsAdapter() const
{
    return m_settings.get();
}

// --- configuration file ------------------------------------------------------------------------

QString AppConfigurationManager::appId() const { return configValue("app/appId", kDefaultAppId); }
QString AppConfigurationManager::appName() const { return configValue("app/appName", kDefaultAppName); }
QString AppConfigurationManager::organization() const
{
    return configValue("app/organization", kDefaultOrganization);
}
QString AppConfigurationManager::domain() const { return configValue("app/domain", kDefaultDomain); }
QString AppConfigurationManager::privacyUrl() const { return configValue("app/privacy", kDefaultPrivacy); }
QString AppConfigurationManager::support() const { return configValue("app/support", kDefaultSupport); }
QString AppConfigurationManager::joinquillonUrl() const
{
    return configValue("app/joinPage", kDefaultJoinPage);
}
QString AppConfigurationManager::branding() const { return configValue("app/flavour", kDefaultFlavour); }
QString AppConfigurationManager::releaseFlavour() const
{
    return configValue("app/release", kDefaultRelease);
}
// AnalyticsManager::trackerNameOf() chooses the analytics tracker by this text, so the spelling in
// the configuration file matters.
QString AppConfigurationManager::releaseChannel() const
{
    return configValue("app/channel", kDefaultChannel);
}
// Analytics reads this when it starts and again with each language update.
QString AppConfigurationManager::version() const { return configValue("app/versionName", kDefaultVersionName); }
int AppConfigurationManager::build() const
{
    // Text that is not a number gives 0, not the default, which covers only an absent or
    // non-string entry.
    return configValue("app/buildNumber", kDefaultBuildNumber).toInt();
}

// These tests compare the configured text exactly, case included.
bool AppConfigurationManager::isOstra() const { return branding() == QLatin1String("Linkara"); }
bool AppConfigurationManager::isTAVLO() const { return branding() == QLatin1String("Tavlo"); }
// Both values must match: the release flavour under another branding does not count.
bool AppConfigurationManager::isCorvane() const
{
    return branding() == QLatin1String("Quillon") && releaseFlavour() == QLatin1String("corvane");
}
bool AppConfigurationManager::isPellory() const
{
    return branding() == QLatin1String("Quillon") && releaseFlavour() == QLatin1String("pellory");
}
// Defined by exclusion: with this branding every release flavour but "corvane" counts, so
// isPellory() and isPlainora() can both be true. Code that tells them apart has to ask isPellory()
// first.
bool AppConfigurationManager::isPlainora() const
{
    return branding() == QLatin1String("Quillon") && releaseFlavour() != QLatin1String("corvane");
}
// Looks at the release flavour alone, whatever the branding is.
bool AppConfigurationManager::isSolitra() const { return releaseFlavour() == QLatin1String("solitra"); }

QString AppConfigurationManager::environment() const
{
    // Derived from the server in the settings, not from the release channel: a host name
    // containing "-stg" gives "Staging". Markers are tried in the order of the table and the first
    // hit wins, so "-devel" beats "-stg" where both occur. A host without a marker gives a null
    // string, as an empty host does.
    const QString host = xmppHost();
    if (host.isEmpty())
        return QString();
    static const struct { const char *marker; const char *name; } kEnvironments[] = {
        {"-devel", "Development"}, {"-stg", "Staging"}, {"-eap", "EAP"}, {"-hotfix", "Hotfix"}};
    for (const auto &env : kEnvironments) {
        if (host.contains(QLatin1String(env.marker)))
            return QString::fromLatin1(env.name);
    }
    return QString();
}

QMap<QString, QString> AppConfigurationManager::extraLanguages() const
{
    QMap<QString, QString> languages;
    QJsonValue holder;
    // Goes through walk(), so a file without this entry logs a warning at each call, and the map
    // comes back empty.
    const QJsonValue *value = walk("app/extraLanguages", holder);
    if (!value || !value->isObject())
        return languages;
    const QJsonObject object = value->toObject();
    // A value that is not a string is kept under its key with an empty text, because toString()
    // does not convert other JSON types.
    for (auto it = object.begin(); it != object.end(); ++it)
        languages.insert(it.key(), it.value().toString());
    return languages;
}

// Only puts the path together; whether the file exists is for the caller to find out.
QString AppConfigurationManager::featureFlagsFilePath() const
{
    return QString::fromLatin1(kConfigFolder) + QString::fromLatin1(kFeatureFlagsFile);
}

// Walks the path by itself first so that an absent entry stays silent, where walk() would log a
// warning. configValue() then repeats the lookup, so an entry that is present but not a string
// still logs a warning and gives the default.
QString AppConfigurationManager::optionalConfigValue(const QString &key, const QString &defaultValue) const
{
    QJsonValue holder = m_config;
    for (const QString &part : key.split(QLatin1Char('/'))) {
        if (!holder.isObject() || !holder.toObject().contains(part))
            return defaultValue;
        holder = holder.toObject().value(part);
    }
    return configValue(key, defaultValue);
}

// Secrets: an installation sets its own in the configuration file; the built-in values are
// only the defaults.
QString AppConfigurationManager::clientKeyPassPhrase() const
{
    return optionalConfigValue("tls/clientKeyPassPhrase", kDefaultClientKeyPassPhrase);
}

QString AppConfigurationManager::settingsFileKeyText() const
{
    // The fallback is an ordinary argument, so Globals is asked on every call, even when the file
    // has an entry of its own.
    return optionalConfigValue("settingsFile/keyText", Globals::instance()->serverPrivateKeyPem());
}

QString AppConfigurationManager::defaultXmppPassword() const
{
    return optionalConfigValue("defaults/xmppPassword", kDefaultXmppPassword);
}

QString AppConfigurationManager::defaultStunTurnSharedKey() const
{
    return optionalConfigValue("defaults/stunTurnSharedKey", kDefaultSharedKey);
}

QString AppConfigurationManager::crashReportDsn() const
{
    // There is no built-in value, so without an entry the caller gets a null string.
    return optionalConfigValue("crashReporting/dsn", QString());
}

QString AppConfigurationManager::defaultSerial() const
{
    return optionalConfigValue("defaults/serial", kDefaultSerial);
}

bool AppConfigurationManager::voIPSupported() const { return false; }
int AppConfigurationManager::internetCheckInterval() const { return kInternetCheckInterval; }
// An installation (or a test) may check its way out against a host of its own.
QString AppConfigurationManager::internetCheckUrl() const
{
    return optionalConfigValue("network/internetCheckUrl", QString::fromLatin1(kInternetCheckUrl));
}

// --- settings file -----------------------------------------------------------------------------

int AppConfigurationManager::code() const { return settingsValue("app/versionCode", kDefaultVersionCode).toInt(); }
QString AppConfigurationManager::hostname() const { return settingsValue("app/hostname", kDefaultHostname); }
// Three levels: the stored setting, then "defaults/serial" in the configuration file, then the
// compiled-in text. The inner default is worked out first, even when a stored setting exists.
QString AppConfigurationManager::serialNumber() const { return settingsValue("app/serial", defaultSerial()); }
QString AppConfigurationManager::fullScreenMode() const
{
    return settingsValue("app/fullscreenmode", kDefaultFullScreen);
}
QString AppConfigurationManager::apCheckUrl() const { return settingsValue("apcheck/url", kDefaultApCheckUrl); }
QString AppConfigurationManager::restAuthHost() const { return settingsValue("rest/authhost", kDefaultRestAuthHost); }
QString AppConfigurationManager::restHost() const { return settingsValue("rest/host", kDefaultRestHost); }
QString AppConfigurationManager::restStunTurnHost() const
{
    return settingsValue("rest/stunturnhost", kDefaultRestStunTurnHost);
}
QString AppConfigurationManager::restUpdateHost() const
{
    return settingsValue("rest/updatehost", kDefaultRestUpdateHost);
}
// AnalyticsManager::instance() reads this once, as it starts analytics. The settings adapter has
// to be installed before that for a stored collector to be used; a later change does not reach the
// running controller from there.
QString AppConfigurationManager::analyticsCollectorUrl() const
{
    return settingsValue("analytics/collector", kDefaultAnalyticsCollector);
}
QString AppConfigurationManager::restVersion() const { return settingsValue("rest/version", kDefaultRestVersion); }
QString AppConfigurationManager::resolveRegisterType() const
{
    return settingsValue("resolve/registertype", kDefaultRegisterType);
}
QString AppConfigurationManager::stunTurnClientCategory() const
{
    return settingsValue("stunturn/clientcategory", kDefaultClientCategory);
}
// Uses the same three levels as serialNumber(), here with "defaults/stunTurnSharedKey" in the
// middle.
QString AppConfigurationManager::stunTurnSharedKey() const
{
    return settingsValue("stunturn/sharedkey", defaultStunTurnSharedKey());
}
QString AppConfigurationManager::xmppDomain() const { return settingsValue("xmpp/domain", kDefaultXmppDomain); }
// environment() searches this text for its markers, so changing the host also changes the
// environment reported.
QString AppConfigurationManager::xmppHost() const { return settingsValue("xmpp/host", kDefaultXmppHost); }
QString AppConfigurationManager::xmppNode() const { return settingsValue("xmpp/node", kDefaultXmppNode); }
QString AppConfigurationManager::xmppPassword() const
{
    return settingsValue("xmpp/password", defaultXmppPassword());
}
quint16 AppConfigurationManager::xmppPort() const
{
    // Text that is not a number gives port 0. The cast keeps the low 16 bits, so 443 stays 443 but
    // 70000 becomes 4464; the setting has to lie within 0 to 65535 to come through unchanged.
    return static_cast<quint16>(settingsValue("xmpp/port", kDefaultXmppPort).toInt());
}
// The only default passed on is a null string, so callers have to cope with having no resource.
QString AppConfigurationManager::xmppResource() const { return settingsValue("xmpp/resource", QString()); }

} // namespace halcyon
