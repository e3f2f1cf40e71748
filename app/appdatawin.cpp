/*
 * Keeps the client's settings in an enciphered XML document that QSettings reads and writes
 * through two static functions registered as a custom format. Opening follows a fixed order: a
 * damaged file is moved aside, a missing one is created, and only then does QSettings open the
 * path. The constructor then fills in empty values through the base class's value() and
 * setValue(). Reading and writing take the cipher's key text from AppConfigurationManager, so a
 * file can be read back only while that text stays the same.
 */
#include <app/appdatawin.h>

#include <app/appconfigurationmanager.h>
#include <app/cipher.h>
#include <app/damagedfile.h>
#include <app/globals.h>
#include <app/hardwareidentifier.h>
#include <app/settingsdocument.h>

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QTextStream>

namespace halcyon {

namespace {
// A settings file that exists but holds no settings (empty, half-written, garbled, another
// program's, a folder) is moved aside, so that nothing the user had is lost when the settings
// start over from their defaults. Returns the copy's path, "" when the file is sound, missing,
// unreadable or cannot be moved.
QString setAsideIfDamaged(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    bool damaged = !info.isFile();
    QFile file(path);
    QByteArray bytes;
    if (!damaged) {
        // A file that cannot be opened may only lack read permission, so it stays in place and is
        // not taken for damaged.
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        bytes = file.readAll();
        file.close();
        damaged = bytes.isEmpty();
    }
    // The trial read uses the same function that QSettings will call, so a file it rejects is
    // moved before QSettings can meet it.
    if (!damaged) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        damaged = !AppDataWin::readSettingsFile(buffer, map);
    }
    if (!damaged)
        return QString();
    const QString copy = moveDamagedFileAside(path);
    if (copy.isEmpty()) {
        qWarning() << "[App configuration] The settings file" << path << "is damaged and cannot be moved aside";
        return QString();
    }
    qWarning() << "[App configuration] The settings file was damaged; it is kept as" << copy
               << "and the settings start from their defaults";
    return copy;
}

// Creates a missing settings file readable by the user alone; later writes keep the mode.
void createPrivateFile(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    QFile file(path);
    // NewOnly makes the open fail if the file has appeared since the check, so existing contents
    // are not truncated.
    file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace

AppDataWin::AppDataWin()
{
    // Must come before initialize(): the base class starts with false, which would open the file
    // as plain INI.
    m_encrypted = true;
    initialize();

    if (value(QStringLiteral("app/hostname"), QString()).isEmpty())
        setValue(QStringLiteral("app/hostname"), QHostInfo::localHostName());
    // A missing key reads as the default given here, so only a node stored as empty text is
    // replaced. The host name above is read with an empty default, so a missing one is written
    // too.
    if (value(QStringLiteral("xmpp/node"), QStringLiteral("ab.8.77")).isEmpty())
        setValue(QStringLiteral("xmpp/node"), QStringLiteral("ab.8.77"));
    // The identifier is asked for only while none is stored; an empty one is not saved, so the
    // next start tries again.
    if (value(QStringLiteral("xmpp/resource"), QString()).isEmpty()) {
        const QString identifier = HardwareIdentifier::GUID();
        if (!identifier.isEmpty())
            setValue(QStringLiteral("xmpp/resource"), identifier);
    }
    const QString defaultPassword = AppConfigurationManager::instance()->defaultXmppPassword();
    if (value(QStringLiteral("xmpp/password"), defaultPassword).isEmpty())
        setValue(QStringLiteral("xmpp/password"), defaultPassword);
}

QSettings::Format AppDataWin::settingsFormat()
{
    // The static registers the format once for the process; a registration per call would use up
    // Qt's limited number of custom formats.
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ob"), readSettingsFile, writeSettingsFile, Qt::CaseSensitive);
    return format;
}

// After an access or format error the settings object is already installed, so false does not stop
// later calls to value() and setValue() from going through it.
bool AppDataWin::initialize()
{
    const QString path = Globals::instance()->settingsFilePath();
    QSettings *settings = nullptr;
    if (m_encrypted) {
        const QSettings::Format format = settingsFormat();
        if (format == QSettings::InvalidFormat) {
            qDebug() << "[App configuration] FATAL: Invalid settings format. Cannot continue using it.";
            return false;
        }
        qInfo() << Q_FUNC_INFO << "OB" << path;
        const QFileInfo file(path);
        if (file.exists() && file.size() == 0)
            qCritical() << "[App configuration] Cannot read App configuration settings file";
        const QString damagedCopy = setAsideIfDamaged(path);
        // An earlier path is kept when a repeated call finds nothing damaged.
        if (!damagedCopy.isEmpty())
            m_damagedCopy = damagedCopy;
        createPrivateFile(path);
        settings = new QSettings(path, format);
    } else {
        qInfo() << Q_FUNC_INFO << "INI" << path;
        createPrivateFile(path);
        settings = new QSettings(path, QSettings::IniFormat);
    }
    setSettings(settings);

    if (!this->settings()) {
        qDebug() << "[App configuration] FATAL: Settings adapter cannot be created. Cannot continue using it.";
        return false;
    }
    const QSettings::Status status = this->settings()->status();
    if (status == QSettings::AccessError || status == QSettings::FormatError) {
        // A warning rather than a debug line: the program then runs on defaults, which
        // whoever reads the log needs to know.
        qWarning() << "[App configuration] FATAL: Cannot use QSettings due to file issue about access or format error.";
        return false;
    }
    return true;
}

bool AppDataWin::readSettingsFile(QIODevice &device, QSettings::SettingsMap &map)
{
    // The device is read as QSettings opened it (read-only): a file the user may only read
    // still gives its values.
    if (!device.isOpen())
        device.open(QIODevice::ReadOnly);
    QString text;
    if (device.isReadable()) {
        QByteArray bytes;
        while (!device.atEnd())
            bytes += device.readLine();
        text = QString::fromUtf8(bytes);
    } else {
        qCritical() << "[App configuration] Failed reading device" << device.errorString();
    }
    if (text.isEmpty()) {
        qCritical() << "[App configuration] Cannot read App configuration settings file";
        return false;
    }

    Cipher cipher;
    const QString xml = cipher.decryptWithKey(text, AppConfigurationManager::instance()->settingsFileKeyText());
    return readSettingsDocument(xml, map);
}

// Each call makes a new Cipher with its own vector, so the same settings give different text at
// each write. Nothing reaches the device when enciphering fails.
bool AppDataWin::writeSettingsFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    const QString xml = writeSettingsDocument(map);

    Cipher cipher;
    const QString text = cipher.encryptWithKey(xml, AppConfigurationManager::instance()->settingsFileKeyText());
    if (text.isEmpty())
        return false;
    QTextStream stream(&device);
    stream << text;
    // The stream buffers its output, so its status can show a failed write only after the flush.
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

AppDataInterface *AppDataFactory::CreateAppData()
{
    return new AppDataWin();
}

} // namespace halcyon
