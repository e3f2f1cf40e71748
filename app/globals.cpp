/*
 * Sets up the per-user data folder with its subfolders, starts logging, and keeps the TLS
 * configurations and the settings file's location for the rest of the program. The first call of
 * instance() runs the constructor, which works out the log file path, makes the folders, narrows
 * their permissions and then starts the logger. The application and organisation names must be set
 * on QCoreApplication before that call, because the paths are built from them once. The two
 * identity setters each fill one configuration through loadIdentity, and the getters hand out
 * copies.
 */
#include <app/globals.h>

#include <app/appconfigurationmanager.h>
#include <app/logging.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslKey>
#include <QStandardPaths>
#include <QSysInfo>

namespace halcyon {

namespace {
// The parameter is a copy, so the caller's text stays as it is: "My App" gives "MyApp".
QString withoutSpaces(QString text)
{
    return text.remove(QLatin1Char(' '));
}

// Changes into name below dir, creating it first when the change fails.
void enter(QDir &dir, const QString &name)
{
    // A failed cd() leaves dir unchanged, so mkpath() still works relative to the parent folder
    // and the second cd() starts from there.
    if (!dir.cd(name)) {
        dir.mkpath(name);
        dir.cd(name);
    }
}

// A folder needs the owner's execute bit to be entered; files go without it.
const QFileDevice::Permissions kPrivateFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
const QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The data folder holds received files, logs and settings: it and everything in it are readable
// by the user alone, also what an earlier version left readable by others. Links are not followed.
void makePrivate(const QString &folder)
{
    QFile::setPermissions(folder, kPrivateFolder);
    // Without Hidden the walk would pass over names that begin with a dot, such as the crash
    // database's folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo entry = it.fileInfo();
        // Tested before isDir() and isFile(), which answer for a link's target; a permission
        // change through the link could reach outside the folder.
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            QFile::setPermissions(entry.filePath(), kPrivateFolder);
        else if (entry.isFile())
            QFile::setPermissions(entry.filePath(), kPrivateFile);
    }
}
} // namespace

Globals *Globals::instance()
{
    static Globals globals;
    return &globals;
}

QString Globals::baseDataPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

Globals::Globals()
{
    const QString app = withoutSpaces(QCoreApplication::applicationName());
    const QString org = withoutSpaces(QCoreApplication::organizationName());
    const QString sep = QDir::separator();
    // With the organisation "Some Org" and the application "My App" the path ends in
    // "SomeOrg/MyApp/log/MyApp.log".
    m_logFilePath = QDir(baseDataPath()).absolutePath() + sep + org + sep + app + sep + QStringLiteral("log")
        + sep + app + QStringLiteral(".log");
    m_logFilePath = QDir::toNativeSeparators(m_logFilePath);
    // Comes last because it passes m_logFilePath to the logger.
    createFolders();
}

void Globals::createFolders()
{
    // Both names must be formed as in the constructor, or m_logFilePath would point outside the
    // folders made here.
    const QString app = withoutSpaces(QCoreApplication::applicationName());
    const QString org = withoutSpaces(QCoreApplication::organizationName());

    QDir base(baseDataPath());
    if (!base.exists())
        QDir().mkpath(base.path());
    enter(base, org);
    enter(base, app);
    m_dataDir = base;

    // QDir is a value, so entering "log" moves this copy alone and m_dataDir stays at the
    // application's folder.
    m_logDir = m_dataDir;
    enter(m_logDir, QStringLiteral("log"));
    m_mediaDir = m_dataDir;
    enter(m_mediaDir, QStringLiteral("media"));

    qDebug() << "DataFolder:" << m_dataDir.path();
    qDebug() << "LogFolder:" << m_logDir.path();

    qInfo() << "Logger will be set to level:" << logging::levelName();
    if (!m_logDir.exists())
        QDir().mkpath(m_logDir.path());
    makePrivate(m_dataDir.path());
    logging::setUp(m_logFilePath);
}

// Returns false when the key file cannot be opened, and then leaves configuration and pemOut
// untouched. A key that cannot be decoded is null, for which pemOut receives the empty text.
// pemOut may be null when the caller has no use for the key's text.
bool Globals::loadIdentity(QSslConfiguration &configuration, const QString &certificatePath,
                           const QString &keyPath, const QByteArray &passPhrase, QString *pemOut)
{
    // FixedString takes the path literally, so a "*" or "[" in it does not act as a pattern.
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromPath(certificatePath, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
    QFile keyFile(keyPath);
    if (!keyFile.open(QIODevice::ReadOnly))
        return false;
    const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem, QSsl::PrivateKey, passPhrase);
    keyFile.close();

    configuration.setLocalCertificateChain(certificates);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    if (pemOut)
        *pemOut = key.isNull() ? QString() : QString::fromLatin1(key.toPem());
    return true;
}

void Globals::setServerIdentity(const QString &certificatePath, const QString &keyPath)
{
    // The server's key is read with an empty pass phrase, and its PEM text is kept for
    // serverPrivateKeyPem().
    loadIdentity(m_serverConfiguration, certificatePath, keyPath, QByteArray(), &m_serverPrivateKey);
}

void Globals::setClientIdentity(const QString &certificatePath, const QString &keyPath, const QString &passPhrase)
{
    loadIdentity(m_clientConfiguration, certificatePath, keyPath, passPhrase.toUtf8(), nullptr);
}

QString Globals::serverPrivateKeyPem() const { return m_serverPrivateKey; }
void Globals::setSettingsFileName(const QString &name) { m_settingsFileName = name; }
QString Globals::settingsFileName() const { return m_settingsFileName; }

// The choice is made anew at each call, so the answer changes when a file appears beside the
// program or goes away.
QString Globals::settingsFilePath() const
{
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(m_settingsFileName);
    // For an empty name filePath() gives the program's folder itself, which exists; the first test
    // keeps that folder from being taken for the settings file.
    if (!m_settingsFileName.isEmpty() && QFileInfo::exists(besideProgram))
        return besideProgram;
    return m_dataDir.filePath(m_settingsFileName);
}

QDir Globals::dataDir() const { return m_dataDir; }
QDir Globals::mediaDir() const { return m_mediaDir; }
QDir Globals::logDir() const { return m_logDir; }
QString Globals::logFilePath() const { return m_logFilePath; }
QString Globals::crashDatabasePath() const
{
    return m_dataDir.path() + QDir::separator() + QStringLiteral(".sentry_native");
}
QSslConfiguration Globals::serverConfiguration() const { return m_serverConfiguration; }
QSslConfiguration Globals::clientConfiguration() const { return m_clientConfiguration; }

QString bannerLine(const QString &label, const QString &value)
{
    // Padding does not shorten: "linux" gets 19 spaces after it, while a value longer than 24
    // characters is kept whole.
    return label + QStringLiteral(" \"") + value.leftJustified(24, QLatin1Char(' ')) + QLatin1Char('"');
}

void logStartBanner()
{
    AppConfigurationManager *config = AppConfigurationManager::instance();
    // Version "1.2" with build 34 is shown as "1.2.34".
    const QString version = config->version() + QLatin1Char('.') + QString::number(config->build());
    QString environment = config->environment();
    if (environment.isEmpty())
        environment = QStringLiteral("Production");

    // The labels are all 17 characters wide, so that the values start in the same column.
    const QPair<const char *, QString> lines[] = {
        {"    App start... ", QString()},
        {"      Init time: ", QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))},
        {"       App name: ", QCoreApplication::applicationName()},
        {"    App version: ", version},
        {"    Environment: ", environment},
        {"Release flavour: ", config->releaseFlavour()},
        {"Release channel: ", config->releaseChannel()},
        {"             OS: ", QSysInfo::productType()},
        {"     OS version: ", QSysInfo::productVersion()},
    };
    for (const auto &line : lines)
        qInfo() << line.first << line.second.leftJustified(24, QLatin1Char(' '));
}

} // namespace halcyon
