/*
 * Holds the user's settings in memory over a per-user QSettings file. Construction opens the
 * store, replacing a damaged one, and reads the values once; getters then need no file access. A
 * setter compares, changes the field, writes the store through and signals, in that order. The
 * name, the proxy password and the user token pass through Cipher under the device serial on their
 * way in and out. The organisation and application names must be set before the first instance()
 * call, as they form the file's path.
 */
#include <app/settingsmanager.h>

#include <app/appconfigurationmanager.h>
#include <app/cipher.h>
#include <app/damagedfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QUuid>

namespace halcyon {

namespace {
// Keeps spaces out of the store's path: "My App" becomes "MyApp". Changing this would make
// existing settings files go unfound.
QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Whether text can be a store that QSettings wrote: UTF-8 lines, each ended, of "key=value",
// "[section]", a comment or nothing, with the quotes of every value closed. A file cut short, or
// with other bytes written over part of it, is not: QSettings would read it without a word and
// lose what follows the damage.
bool soundStore(const QByteArray &text)
{
    // createPrivateFile() leaves an empty file until the first setting is saved, so an empty store
    // must not count as damage.
    if (text.isEmpty())
        return true;
    // A missing final newline shows that the last line was cut short.
    if (!text.endsWith('\n') || text.contains('\0'))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() works lazily: the conversion to QString is what runs it and sets the error state
    // tested next, so the variable must stay although its text is not used.
    const QString decoded = utf8.decode(text);
    if (utf8.hasError())
        return false;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &raw : lines) {
        // Trimming also drops a carriage return. The piece after the final newline is empty and is
        // skipped below.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return false;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // Refuses both a line without "=" (-1) and one with an empty key (0).
        if (equals <= 0)
            return false;
        bool quoted = false;
        // A backslash skips the character after it, so an escaped quote does not count: key="a\"b"
        // opens and closes once and passes, while key="abc ends inside quotes and fails.
        for (qsizetype i = equals + 1; i < line.size(); ++i) {
            if (line.at(i) == '\\')
                ++i;
            else if (line.at(i) == '"')
                quoted = !quoted;
        }
        if (quoted)
            return false;
    }
    return true;
}

// The store's file is created readable by the user alone; QSettings keeps the mode when it
// rewrites the file.
void createPrivateFile(const QString &path)
{
    // An existing file is left alone, with whatever mode it has.
    if (path.isEmpty() || QFileInfo::exists(path))
        return;
    // Opening a file does not create its folders, so on a first run they have to be made here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // NewOnly makes the open fail if the file has appeared since the check above, so its content
    // is not truncated. The file object closes itself on return.
    file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace

SettingsManager *SettingsManager::instance()
{
    static SettingsManager manager;
    return &manager;
}

SettingsManager::SettingsManager(QObject *parent)
    : QObject(parent)
{
    // Must come first: the reads below, storePath() and store() all use m_store.
    m_store = openStore();
    // Has to run before the first store(), or QSettings would create the file itself with a mode
    // of its own choosing.
    createPrivateFile(m_store->fileName());

    // Fields are filled directly, so loading neither writes nor signals. The key names are
    // repeated in the setters and must match them, or a saved value is not found on the next run.
    // Some differ from the field: m_airplay is kept under "ios-miracast-receiver".
    QSettings &s = *m_store;
    m_name = readEncrypted(QStringLiteral("hostname"));
    m_fileSharing = s.value("file-sharing", false).toBool();
    m_cloudConnection = s.value("cloud-connections", true).toBool();
    m_localmeeting = s.value("local-connection", false).toBool();
    m_airplay = s.value("ios-miracast-receiver", true).toBool();
    m_pin = s.value("enable-pin", false).toBool();
    m_background = s.value("current-background-url", QString()).toString();
    m_playoutDevice = s.value("playoutDeviceGUID", QString()).toString();
    m_recordingDevice = s.value("recordingDeviceGUID", QString()).toString();
    m_cameraDevice = s.value("cameraDeviceGUID", QString()).toString();
    m_muteLocalAudio = s.value("muteLocalAudio", true).toBool();
    m_highFrameRate = s.value("highFrameRate", true).toBool();
    m_enableTouchback = s.value("enableTouchback", true).toBool();
    m_proxyType = s.value("proxy-type", 0).toInt();
    m_proxyIp = s.value("proxy-ip", QString()).toString();
    m_proxyPort = s.value("proxy-port", QString()).toString();
    m_proxyUser = s.value("proxy-user", QString()).toString();
    m_proxyPassword = readEncrypted(QStringLiteral("proxy-password"));
    m_proxyPAC = s.value("proxy-pac", QString()).toString();
    m_screenMaxSize = ScreenMaxSize(s.value("screenMaxSize", int(K1080p)).toInt());
    m_askResolution = s.value("askResolution", true).toBool();
    // Until the user's own choice is stored, the configuration manager's full-screen mode decides.
    m_fullScreen = s.value("fullScreen", AppConfigurationManager::instance()->fullScreenMode()).toBool();
    m_applicationLanguage = s.value("application-language", QString()).toString();
    m_userToken = readEncrypted(QStringLiteral("userToken"));
    m_discoveryServiceId = s.value("discoveryServiceId", QString()).toString();
}

SettingsManager::~SettingsManager() = default;

QSettings *SettingsManager::openStore()
{
    // Called again after a damaged file has been dealt with, so both stores get the same path;
    // this object owns the result.
    auto open = [this] {
        return new QSettings(QSettings::NativeFormat, QSettings::UserScope,
                             withoutBlanks(QCoreApplication::organizationName()),
                             withoutBlanks(QCoreApplication::applicationName()), this);
    };
    QSettings *store = open();
    const QString path = store->fileName();
    const QFileInfo info(path);
    if (!info.exists())
        return store;
    // Something other than a regular file at the path, or an error QSettings has already reported,
    // settles the matter without reading the content.
    bool damaged = !info.isFile() || store->status() != QSettings::NoError;
    if (!damaged) {
        QFile file(path);
        // A file that cannot be read is not known to be damaged: it stays.
        damaged = file.open(QIODevice::ReadOnly) && !soundStore(file.readAll());
    }
    if (!damaged)
        return store;
    // As the per-machine settings file: what the damaged store held is kept, and the settings
    // start from their defaults.
    delete store;
    // The old store is deleted first, so it can no longer write to this path once the file has
    // moved.
    const QString copy = moveDamagedFileAside(path);
    // The damaged file is still in place, yet a store is opened over it, so the constructor gets a
    // valid pointer on this path too.
    if (copy.isEmpty()) {
        qWarning() << "[Settings] The per-user settings file" << path << "is damaged and cannot be moved aside";
        return open();
    }
    qWarning() << "[Settings] The per-user settings file was damaged; it is kept as" << copy
               << "and the settings start from their defaults";
    // This runs inside the constructor called from instance(), so nothing reached from here may
    // call SettingsManager::instance(): re-entering the initialisation of a static is undefined
    // behaviour.
    AppConfigurationManager::instance()->tellSettingsReset(copy);
    return open();
}

QString SettingsManager::storePath() const
{
    return m_store->fileName();
}

// The serial is the key, so a value can be read back only under the serial it was written with. A
// missing setting goes to the cipher as an empty string.
QString SettingsManager::readEncrypted(const QString &key) const
{
    Cipher cipher;
    return cipher.decryptWithKey(m_store->value(key, QString()).toString(),
                                 AppConfigurationManager::instance()->serialNumber());
}

void SettingsManager::writeEncrypted(const QString &key, const QString &value)
{
    Cipher cipher;
    store(key, cipher.encryptWithKey(value, AppConfigurationManager::instance()->serialNumber()));
}

void SettingsManager::store(const QString &key, const QVariant &value)
{
    m_store->setValue(key, value);
    // Writes the file at once instead of waiting for the event loop, so a crash right after a
    // change does not lose it. Each changed setting therefore costs a file write.
    m_store->sync();
}

// Does the work of the plain setters. An unchanged value returns early: on a fresh store
// setProxyType(0) equals the default, so it writes no key and sends no signal. The signal goes
// last, so a slot finds both the field and the store up to date.
template <typename T, typename Signal>
void SettingsManager::update(T &field, const T &value, const char *key, Signal signal)
{
    if (field == value)
        return;
    field = value;
    // Enums are stored as plain integers because the constructor reads them back with toInt().
    if constexpr (std::is_enum_v<T>)
        store(QString::fromLatin1(key), int(value));
    else
        store(QString::fromLatin1(key), value);
    emit(this->*signal)();
}

// Compares and keeps the plain text in memory; only the stored copy is enciphered. A key written
// here must be loaded with readEncrypted(), and one written by update() must not.
template <typename Signal>
void SettingsManager::updateEncrypted(QString &field, const QString &value, const char *key, Signal signal)
{
    if (field == value)
        return;
    field = value;
    writeEncrypted(QString::fromLatin1(key), value);
    emit(this->*signal)();
}

void SettingsManager::setName(const QString &v) { updateEncrypted(m_name, v, "hostname", &SettingsManager::nameChanged); }
void SettingsManager::setFileSharing(bool v) { update(m_fileSharing, v, "file-sharing", &SettingsManager::fileSharingChanged); }
void SettingsManager::setCloudConnection(bool v)
{
    update(m_cloudConnection, v, "cloud-connections", &SettingsManager::cloudConnectionChanged);
}
void SettingsManager::setLocalmeeting(bool v)
{
    update(m_localmeeting, v, "local-connection", &SettingsManager::localmeetingChanged);
}
void SettingsManager::setAirplay(bool v) { update(m_airplay, v, "ios-miracast-receiver", &SettingsManager::airplayChanged); }
// Only an on/off switch; no PIN text passes through here.
void SettingsManager::setPin(bool v) { update(m_pin, v, "enable-pin", &SettingsManager::pinChanged); }
void SettingsManager::setBackground(const QString &v)
{
    update(m_background, v, "current-background-url", &SettingsManager::backgroundChanged);
}
void SettingsManager::setPlayoutDevice(const QString &v)
{
    update(m_playoutDevice, v, "playoutDeviceGUID", &SettingsManager::playoutDeviceChanged);
}
void SettingsManager::setRecordingDevice(const QString &v)
{
    update(m_recordingDevice, v, "recordingDeviceGUID", &SettingsManager::recordingDeviceChanged);
}
void SettingsManager::setCameraDevice(const QString &v)
{
    update(m_cameraDevice, v, "cameraDeviceGUID", &SettingsManager::cameraDeviceChanged);
}
void SettingsManager::setMuteLocalAudio(bool v)
{
    update(m_muteLocalAudio, v, "muteLocalAudio", &SettingsManager::muteLocalAudioChanged);
}
void SettingsManager::setHighFrameRate(bool v)
{
    update(m_highFrameRate, v, "highFrameRate", &SettingsManager::highFrameRateChanged);
}
void SettingsManager::setEnableTouchback(bool v)
{
    update(m_enableTouchback, v, "enableTouchback", &SettingsManager::enableTouchbackChanged);
}
void SettingsManager::setProxyType(int v) { update(m_proxyType, v, "proxy-type", &SettingsManager::proxyTypeChanged); }
void SettingsManager::setProxyIp(const QString &v) { update(m_proxyIp, v, "proxy-ip", &SettingsManager::proxyIpChanged); }
// The port stays text in memory and in the store; nothing here parses it or checks its range.
void SettingsManager::setProxyPort(const QString &v) { update(m_proxyPort, v, "proxy-port", &SettingsManager::proxyPortChanged); }
void SettingsManager::setProxyUser(const QString &v) { update(m_proxyUser, v, "proxy-user", &SettingsManager::proxyUserChanged); }
void SettingsManager::setProxyPassword(const QString &v)
{
    updateEncrypted(m_proxyPassword, v, "proxy-password", &SettingsManager::proxyPasswordChanged);
}
void SettingsManager::setProxyPAC(const QString &v) { update(m_proxyPAC, v, "proxy-pac", &SettingsManager::proxyPACChanged); }
void SettingsManager::setScreenMaxSize(ScreenMaxSize v)
{
    update(m_screenMaxSize, v, "screenMaxSize", &SettingsManager::screenMaxSizeChanged);
}
void SettingsManager::setAskResolution(bool v)
{
    update(m_askResolution, v, "askResolution", &SettingsManager::askResolutionChanged);
}
// Choosing the value already in force stores nothing, so such a user keeps following the
// configured default on later runs.
void SettingsManager::setFullScreen(bool v) { update(m_fullScreen, v, "fullScreen", &SettingsManager::fullScreenChanged); }
void SettingsManager::setUserToken(const QString &v)
{
    updateEncrypted(m_userToken, v, "userToken", &SettingsManager::userTokenChanged);
}
void SettingsManager::setApplicationLanguage(const QString &code)
{
    update(m_applicationLanguage, code, "application-language", &SettingsManager::applicationLanguageChanged);
}

QString SettingsManager::discoveryServiceId()
{
    // Made on first request and stored, so later runs return the same id. If the store was reset
    // after damage, the field loads empty and a new id is made. No signal announces it.
    if (m_discoveryServiceId.isEmpty()) {
        m_discoveryServiceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        store(QStringLiteral("discoveryServiceId"), m_discoveryServiceId);
    }
    return m_discoveryServiceId;
}

} // namespace halcyon
