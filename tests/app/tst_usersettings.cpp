// Per-user settings over the real INI store in a temporary XDG_CONFIG_HOME, and the settings
// lock over a real PIN file.

#include <app/appconfigurationmanager.h>
#include <app/appdatainterface.h>
#include <app/cipher.h>
#include <app/settingslockcontroller.h>
#include <app/settingsmanager.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <cstring>
#include <sys/stat.h>

using halcyon::AppConfigurationManager;
using halcyon::SettingsManager;

namespace {
// The test process and its child both use this name, and have to, as it is part of the store's
// path. The path drops the space: "TestOrg".
const char *const kOrganization = "Test Org";

// Replaces the settings file with a map in memory. With an empty map every lookup gives the
// caller's default, which is how most tests run.
class MapAdapter : public halcyon::AppDataInterface
{
public:
    explicit MapAdapter(QMap<QString, QString> values) : m_values(std::move(values)) {}
    bool setValue(const QString &key, const QVariant &value) override
    {
        // Values are kept as text, so a bool true is read back as "true".
        m_values.insert(key, value.toString());
        return true;
    }
    QString value(const QString &key, const QVariant &defaultValue) const override
    {
        // The default counts only for a missing key; a key stored with empty text gives the empty
        // text.
        return m_values.value(key, defaultValue.toString());
    }
    bool isEncrypted() const override { return false; }
    bool initialize() override { return true; }

private:
    QMap<QString, QString> m_values;
};

// Gives the permission bits alone, without the file type. A file that cannot be examined gives -1,
// which equals no mode, so a comparison with 0600 fails for a missing file too.
int fileMode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// The raw lines of the store, as key -> text.
QMap<QString, QString> rawStore(const QString &path)
{
    // Reads the bytes without QSettings, so quoting and escapes stay as they are on disk. A store
    // that cannot be opened gives an empty map.
    QMap<QString, QString> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The first '=' divides the line: "proxy-type=2" has it at 10, giving "proxy-type" and
        // "2". A section line such as "[General]" has none (-1) and is left out.
        const int equals = line.indexOf('=');
        if (equals > 0)
            lines.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return lines;
}

QString serial()
{
    // Asked through the adapter now in place, so it decrypts what was written under an adapter
    // that gives the same serial.
    return AppConfigurationManager::instance()->serialNumber();
}

// Second-process side: prints what a fresh process reads.
int dumpSettings(const QString &applicationName)
{
    // The name has to be set before the SettingsManager is made, which finds its store by it.
    QCoreApplication::setApplicationName(applicationName);
    // The same empty map as in the parent's init(), so both processes get the same serial and the
    // child can decrypt the secrets.
    AppConfigurationManager::instance()->setSettingsAdapter(new MapAdapter({}));
    SettingsManager settings;
    QJsonObject out{{"name", settings.name()},
                    {"userToken", settings.userToken()},
                    {"proxyPassword", settings.proxyPassword()},
                    {"fileSharing", settings.fileSharing()},
                    {"proxyType", settings.proxyType()},
                    {"screenMaxSize", int(settings.screenMaxSize())},
                    {"applicationLanguage", settings.applicationLanguage()},
                    {"discoveryServiceId", settings.discoveryServiceId()}};
    // The parent parses the whole of standard output as one JSON document, so nothing else may be
    // printed there.
    QTextStream(stdout) << QJsonDocument(out).toJson(QJsonDocument::Compact);
    return 0;
}
} // namespace

// init() gives each test and data row a new application name and with it an empty store of its
// own. Within a test, every SettingsManager opens that same file, so making a second one plays a
// restart of the program. The AppConfigurationManager is shared by all tests; init() and cleanup()
// put its adapter in and take it out.
class TestUserSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstRunDefaults();
    void fullScreenDefaultFromSettingsFile_data();
    void fullScreenDefaultFromSettingsFile();
    void storedForm();
    void unchangedValueWritesNothing();
    void plainSecretReadsEmpty();
    void secondProcessReads();
    void damagedStoreIsSetAside_data();
    void damagedStoreIsSetAside();
    void awkwardValuesKeepTheStore();
    void settingsLock();
};

void TestUserSettings::init()
{
    // A store of its own per test.
    QCoreApplication::setApplicationName("User Settings " + QUuid::createUuid().toString(QUuid::Id128).left(12));
    // The device serial (the secrets' key text) comes from the settings file: its default here.
    AppConfigurationManager::instance()->setSettingsAdapter(new MapAdapter({}));
}

void TestUserSettings::cleanup()
{
    // Called after failed tests as well, so a map made for one test does not outlive it.
    AppConfigurationManager::instance()->setSettingsAdapter(nullptr);
}

void TestUserSettings::firstRunDefaults()
{
    SettingsManager settings;
    const QString expectedPath = qEnvironmentVariable("XDG_CONFIG_HOME") + "/TestOrg/"
        + QCoreApplication::applicationName().remove(' ') + ".conf";
    QCOMPARE(settings.storePath(), expectedPath);
    // Nothing has been set yet: making the SettingsManager is enough to create the store, readable
    // and writable by its owner alone.
    QCOMPARE(fileMode(expectedPath), 0600);

    const QVariantMap expected{
        {"name", ""}, {"fileSharing", false}, {"cloudConnection", true}, {"localmeeting", false},
        {"airplay", true}, {"pin", false}, {"background", ""}, {"playoutDevice", ""}, {"recordingDevice", ""},
        {"cameraDevice", ""}, {"muteLocalAudio", true}, {"highFrameRate", true}, {"enableTouchback", true},
        {"proxyType", 0}, {"proxyIp", ""}, {"proxyPort", ""}, {"proxyUser", ""}, {"proxyPassword", ""},
        {"proxyPAC", ""}, {"screenMaxSize", 1}, {"askResolution", true}, {"fullScreen", false}, {"userToken", ""}};
    const QMetaObject *meta = settings.metaObject();
    // propertyOffset() skips what QObject brings, such as objectName. Equal counts, together with
    // the contains() check below, tie the map to the properties one to one, so a new property
    // fails here until its default is added.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), int(expected.size()));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        QVariant value = property.read(&settings);
        // An enum is compared by its number: screenMaxSize is expected as 1, which is K1080p.
        if (property.isEnumType())
            value = value.toInt();
        QVERIFY2(expected.contains(property.name()), property.name());
        QCOMPARE(value.toString(), expected.value(property.name()).toString());
    }
    // Checked apart from the loop because the language is not a Qt property.
    QCOMPARE(settings.applicationLanguage(), QString());

    const QString id = settings.discoveryServiceId();
    // A UUID has 32 hex digits and 4 hyphens, 36 characters; with braces it would be 38.
    QCOMPARE(id.size(), 36);
    QVERIFY(!id.contains('{'));
    QCOMPARE(settings.discoveryServiceId(), id);
    // A new object has to give the same id, so the id comes from the store and is not made afresh
    // for each object.
    QCOMPARE(SettingsManager().discoveryServiceId(), id);
}

void TestUserSettings::fullScreenDefaultFromSettingsFile_data()
{
    // fileValue is what the settings file says; an empty storedKey means that the user has made no
    // choice.
    QTest::addColumn<QString>("fileValue");
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << "true" << QString() << true;
    QTest::newRow("false") << "false" << QString() << false;
    QTest::newRow("zero") << "0" << QString() << false;
    QTest::newRow("stored choice wins") << "true" << "false" << false;
}

void TestUserSettings::fullScreenDefaultFromSettingsFile()
{
    QFETCH(QString, fileValue);
    QFETCH(QString, storedKey);
    QFETCH(bool, expected);
    // Replaces the empty map from init(), and has to do so before a SettingsManager is made.
    AppConfigurationManager::instance()->setSettingsAdapter(new MapAdapter({{"app/fullscreenmode", fileValue}}));
    if (!storedKey.isEmpty()) {
        SettingsManager first;
        // A setter given the current value writes nothing, so the opposite is set first to make
        // the second call a real change. In the last row the file says true: setting true changes
        // nothing, then setting false is stored.
        first.setFullScreen(!QVariant(storedKey).toBool());
        first.setFullScreen(QVariant(storedKey).toBool());
    }
    QCOMPARE(SettingsManager().fullScreen(), expected);
}

void TestUserSettings::storedForm()
{
    SettingsManager settings;
    settings.setName(QString::fromUtf8("Salle Zürich"));
    // Keeps the first encrypted form. The name then goes to "Other" and back, because setting the
    // same name twice would not write it again.
    const QString firstName = rawStore(settings.storePath()).value("hostname");
    settings.setName("Other");
    settings.setName(QString::fromUtf8("Salle Zürich"));
    settings.setUserToken("token-123");
    settings.setProxyPassword("s3cret");
    settings.setFileSharing(true);
    settings.setMuteLocalAudio(false);
    settings.setProxyType(2);
    settings.setProxyPort("3128");
    settings.setScreenMaxSize(SettingsManager::K720p);
    settings.setPlayoutDevice("Headphones");
    settings.setApplicationLanguage("de");

    // The SettingsManager is still alive here, so each setter has to have reached the file by
    // itself, not when the object goes.
    const QMap<QString, QString> raw = rawStore(settings.storePath());
    // Plain values under their keys, booleans and integers in the store's own form.
    QCOMPARE(raw.value("file-sharing"), QStringLiteral("true"));
    QCOMPARE(raw.value("muteLocalAudio"), QStringLiteral("false"));
    QCOMPARE(raw.value("proxy-type"), QStringLiteral("2"));
    QCOMPARE(raw.value("proxy-port"), QStringLiteral("3128"));
    // The enum is stored as its number, K720p being 0.
    QCOMPARE(raw.value("screenMaxSize"), QStringLiteral("0"));
    // The key says GUID, but the value is the device name as it was set.
    QCOMPARE(raw.value("playoutDeviceGUID"), QStringLiteral("Headphones"));
    QCOMPARE(raw.value("application-language"), QStringLiteral("de"));
    // Secrets never in the clear; each write with a fresh vector.
    QSettings store(settings.storePath(), QSettings::IniFormat);
    Cipher cipher;
    for (const char *key : {"hostname", "userToken", "proxy-password"})
        QVERIFY2(!raw.value(key).contains("Zürich") && !raw.value(key).contains("token")
                     && !raw.value(key).contains("s3cret"), key);
    // The same name, encrypted twice, has to look different in the store, yet both forms decrypt
    // to it below.
    QVERIFY(store.value("hostname").toString() != firstName);
    // firstName is the raw line from the file and decrypts as it stands, so the encrypted text
    // needs no quoting or escaping in the store.
    QCOMPARE(cipher.decryptWithKey(firstName, serial()), QString::fromUtf8("Salle Zürich"));
    QCOMPARE(cipher.decryptWithKey(store.value("hostname").toString(), serial()), QString::fromUtf8("Salle Zürich"));
    QCOMPARE(cipher.decryptWithKey(store.value("userToken").toString(), serial()), QStringLiteral("token-123"));
    QCOMPARE(cipher.decryptWithKey(store.value("proxy-password").toString(), serial()), QStringLiteral("s3cret"));
    // Checked again after the writes, since replacing a file can change its mode.
    QCOMPARE(fileMode(settings.storePath()), 0600);
}

void TestUserSettings::unchangedValueWritesNothing()
{
    SettingsManager settings;
    settings.setProxyIp("10.0.0.1");
    settings.setName("Room");
    const QByteArray before = [&] { QFile f(settings.storePath()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QSignalSpy ip(&settings, &SettingsManager::proxyIpChanged);
    QSignalSpy name(&settings, &SettingsManager::nameChanged);
    QSignalSpy size(&settings, &SettingsManager::screenMaxSizeChanged);
    settings.setProxyIp("10.0.0.1");
    // The telling case for the byte comparison below: a secret that is written again gets a fresh
    // vector, so the file would differ although the name is the same.
    settings.setName("Room");
    // K1080p was not set before but is the default, and setting the default counts as no change
    // either.
    settings.setScreenMaxSize(SettingsManager::K1080p);
    QCOMPARE(ip.count() + name.count() + size.count(), 0);
    QFile after(settings.storePath());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);

    // The counterpart: a real change signals once, so the zero above is not due to a spy that
    // hears nothing.
    settings.setProxyIp("10.0.0.2");
    QCOMPARE(ip.count(), 1);
}

void TestUserSettings::plainSecretReadsEmpty()
{
    const QString path = SettingsManager().storePath();
    {
        // The inner block ends before the settings are read, because QSettings writes at the
        // latest when it is destroyed.
        QSettings store(path, QSettings::IniFormat);
        store.setValue("hostname", "Plain Name");
        store.setValue("userToken", "plain-token");
        // Properly encrypted, but under another serial: this too has to read as empty and not as
        // garbage.
        store.setValue("proxy-password", Cipher().encryptWithKey("pw", "another serial"));
    }
    SettingsManager settings;
    QCOMPARE(settings.name(), QString());
    QCOMPARE(settings.userToken(), QString());
    QCOMPARE(settings.proxyPassword(), QString());
}

void TestUserSettings::secondProcessReads()
{
    SettingsManager settings;
    settings.setName("Board Room 3");
    settings.setUserToken("eyJ.token");
    settings.setProxyPassword("pa ss");
    settings.setFileSharing(true);
    settings.setProxyType(3);
    settings.setScreenMaxSize(SettingsManager::K720p);
    settings.setApplicationLanguage("fr");
    // Asked for before the child starts, so the id is already in the store and the child has no
    // need to make one.
    const QString id = settings.discoveryServiceId();

    QProcess child;
    // The test program starts itself, and main() takes the dump branch on exactly these two
    // arguments. The application name contains a space but arrives whole, as no shell is involved.
    child.start(QCoreApplication::applicationFilePath(), {"--dump-settings", QCoreApplication::applicationName()});
    QVERIFY(child.waitForFinished(20000));
    QCOMPARE(child.exitCode(), 0);
    const QJsonObject read = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    QCOMPARE(read.value("name").toString(), QStringLiteral("Board Room 3"));
    QCOMPARE(read.value("userToken").toString(), QStringLiteral("eyJ.token"));
    QCOMPARE(read.value("proxyPassword").toString(), QStringLiteral("pa ss"));
    QCOMPARE(read.value("fileSharing").toBool(), true);
    QCOMPARE(read.value("proxyType").toInt(), 3);
    QCOMPARE(read.value("screenMaxSize").toInt(), 0);
    QCOMPARE(read.value("applicationLanguage").toString(), QStringLiteral("fr"));
    QCOMPARE(read.value("discoveryServiceId").toString(), id);
}

// The store's path for the current names (see firstRunDefaults).
static QString storePathNow()
{
    // Put together without a SettingsManager, because making one would create a sound store before
    // a test can place a damaged one.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/TestOrg/" + QCoreApplication::applicationName().remove(' ')
        + ".conf";
}

// A store cut short, written over or not one QSettings wrote (which QSettings reads without a
// word, losing what follows the damage), or a folder in its place, is moved aside whole; the
// settings start from their defaults and the user is told where the old store is.
void TestUserSettings::damagedStoreIsSetAside_data()
{
    QTest::addColumn<QByteArray>("content"); // "<folder>" for a folder in the store's place
    const QByteArray good = "[General]\nproxy-type=1\nproxy-ip=10.0.0.1\nfile-sharing=true\n";
    // Drops the last three bytes, "ue" and the newline, so the text ends in "file-sharing=tr".
    QTest::newRow("cut short") << good.left(good.size() - 3);
    // Ends in the middle of a key, "proxy", with no '=' after it.
    QTest::newRow("cut after a key") << good.left(good.indexOf("proxy-ip") + 5);
    // "[General]" and its newline take 10 bytes and "proxy-type=1" takes 12, so exactly that entry
    // turns to zeros while its newline stays.
    QTest::newRow("zeros over a line") << QByteArray(good).replace(10, 12, QByteArray(12, '\0'));
    QTest::newRow("noise line") << QByteArray("[General]\nproxy-type=1\n\x01\x02\xc3noise\nfile-sharing=true\n");
    QTest::newRow("open quote") << QByteArray("[General]\nproxy-ip=\"10.0.0.1\nfile-sharing=true\n");
    QTest::newRow("broken section") << QByteArray("[Gen\nproxy-type=1\nfile-sharing=true\n");
    // The bytes 0xff and 0xfe do not occur in UTF-8 at all.
    QTest::newRow("not UTF-8") << QByteArray("[General]\nproxy-ip=\xff\xfe\nfile-sharing=true\n");
    QTest::newRow("folder") << QByteArray("<folder>");
}

void TestUserSettings::damagedStoreIsSetAside()
{
    QFETCH(QByteArray, content);
    const QString path = storePathNow();
    // No SettingsManager has run under this name yet, so the folder may not exist, and QFile does
    // not create it.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    if (content == "<folder>") {
        // The folder is not empty, so the test can see below that its content moved along with it.
        QVERIFY(QDir().mkpath(path + "/inside"));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    AppConfigurationManager *config = AppConfigurationManager::instance();
    // Connected before the SettingsManager is made, because the damage is found and reported while
    // it is constructed.
    QSignalSpy told(config, &AppConfigurationManager::settingsResetFileChanged);
    SettingsManager settings;
    // Most rows still hold a readable "proxy-type=1" or "file-sharing=true". Defaults here show
    // that nothing is taken over from a damaged store, not even the entries before the damage.
    QCOMPARE(settings.proxyType(), 0);
    QCOMPARE(settings.proxyIp(), QString());
    QVERIFY(!settings.fileSharing());

    const QDir folder = QFileInfo(path).dir();
    const QStringList kept =
        folder.entryList({QFileInfo(path).fileName() + ".damaged-*"}, QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(kept.size(), 1);
    const QString copy = folder.filePath(kept.first());
    if (content == "<folder>") {
        QVERIFY(QFileInfo(copy + "/inside").isDir());
    } else {
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: the copy is the old store as it was, with no repair or
        // rewriting.
        QCOMPARE(file.readAll(), content);
        // The test wrote this file with whatever mode the umask gave, so the mode has to be
        // narrowed when the store is set aside.
        QCOMPARE(fileMode(copy), 0600);
    }
    QCOMPARE(config->settingsResetFile(), copy);
    QCOMPARE(told.size(), 1);
    // Gives the second signal, which the count of 2 below includes. A third would mean that the
    // next start had set the new store aside as well.
    config->acknowledgeSettingsReset();

    // The new store keeps what is set, and the next start finds it sound.
    QCOMPARE(fileMode(path), 0600);
    settings.setFileSharing(true);
    QVERIFY(SettingsManager().fileSharing());
    QCOMPARE(told.size(), 2); // the acknowledgement only
    QCOMPARE(folder.entryList({QFileInfo(path).fileName() + ".damaged-*"}, QDir::AllEntries | QDir::NoDotAndDotDot),
             kept);
}

// Values that QSettings has to quote or escape leave a store it wrote sound.
void TestUserSettings::awkwardValuesKeepTheStore()
{
    // These characters have a meaning in an INI file: a comma separates list items, a semicolon
    // starts a comment, and a backslash at the end would join the next line on. The spaces at the
    // start would be trimmed without quotes.
    const QString awkward = QString::fromUtf8(" spaced, \"quoted\"; a=b \\ ends in \\");
    // The newline has to be escaped to keep the entry on one line, and "%41" has to come back as
    // three characters, not as "A".
    const QString other = QString::fromUtf8("Zürich 日本\ttab\nline [x] %41 ;");
    {
        SettingsManager settings;
        settings.setProxyIp(awkward);
        settings.setProxyPAC(other);
        // A lone quote, and below a lone backslash, are the shortest values that need escaping.
        // The check for damage has to tell this quote from the unclosed one in the "open quote"
        // row.
        settings.setBackground(QStringLiteral("\""));
        settings.setPlayoutDevice(QStringLiteral("\\"));
        settings.setName(other);
        // A plain value beside the awkward ones, to show that none of them swallows its
        // neighbours.
        settings.setProxyType(3);
    }
    QSignalSpy told(AppConfigurationManager::instance(), &AppConfigurationManager::settingsResetFileChanged);
    SettingsManager again;
    QCOMPARE(again.proxyIp(), awkward);
    QCOMPARE(again.proxyPAC(), other);
    QCOMPARE(again.background(), QStringLiteral("\""));
    QCOMPARE(again.playoutDevice(), QStringLiteral("\\"));
    QCOMPARE(again.name(), other);
    QCOMPARE(again.proxyType(), 3);
    QCOMPARE(told.size(), 0);
    const QFileInfo store(storePathNow());
    QVERIFY(store.dir().entryList({store.fileName() + ".damaged-*"}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestUserSettings::settingsLock()
{
    QTemporaryDir dir;
    const QString pinFile = dir.filePath("pin");
    halcyon::SettingsLockController lock(pinFile);
    QVERIFY(!lock.hasLock());
    QVERIFY(!lock.checkPin("1234")); // no PIN set

    // Refused when either entry is empty or the two differ, and a refused call must not leave a
    // PIN file behind.
    QVERIFY(!lock.setPin("", "1234"));
    QVERIFY(!lock.setPin("1234", ""));
    QVERIFY(!lock.setPin("1234", "4321"));
    QVERIFY(!QFile::exists(pinFile));

    QSignalSpy locked(&lock, &halcyon::SettingsLockController::lockedChanged);
    QVERIFY(lock.setPin("2468", "2468"));
    // Setting a PIN locks at once; no separate call is needed.
    QVERIFY(lock.hasLock() && lock.locked());
    QCOMPARE(locked.count(), 1);
    QVERIFY(lock.checkPin("2468"));
    QVERIFY(!lock.checkPin("1357"));
    // Starts with the right PIN, so a check of the beginning alone would let it pass.
    QVERIFY(!lock.checkPin("24680"));
    QFile file(pinFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString stored = QString::fromUtf8(file.readAll());
    QVERIFY(!stored.contains("2468"));
    // The PIN is encrypted, not hashed, with the device serial as the key text, so reading it back
    // depends on the serial staying the same.
    QCOMPARE(Cipher().decryptWithKey(stored, serial()), QStringLiteral("2468"));

    // A new lock reads the PIN back; removing it unlocks.
    halcyon::SettingsLockController again(pinFile);
    QVERIFY(again.hasLock() && again.checkPin("2468"));
    QVERIFY(again.removePin());
    QVERIFY(!again.hasLock() && !again.locked());
    // A third lock, made after the removal, finds no PIN: the removal reached the file and not
    // just the object.
    QVERIFY(!halcyon::SettingsLockController(pinFile).hasLock());
}

int main(int argc, char *argv[])
{
    // Static, so the folder lasts until the process ends and is removed after the tests and the
    // application object are gone.
    static QTemporaryDir config;
    // Handled before Qt Test sees the arguments, which would reject the option as unknown. This
    // branch leaves XDG_CONFIG_HOME as inherited; a folder of the child's own would hold no store
    // to read.
    if (argc == 3 && std::strcmp(argv[1], "--dump-settings") == 0) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(kOrganization);
        return dumpSettings(QString::fromLocal8Bit(argv[2]));
    }
    // The child inherits the folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(kOrganization);
    TestUserSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_usersettings.moc"
