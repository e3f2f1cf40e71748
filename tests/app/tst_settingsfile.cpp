// The per-machine settings file: a real enciphered file in a temporary data folder, opened
// through the configuration manager as the program does.

#include <app/appconfigurationmanager.h>
#include <app/appdatawin.h>
#include <app/cipher.h>
#include <app/globals.h>
#include <app/hardwareidentifier.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QXmlStreamReader>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using halcyon::AppConfigurationManager;
using halcyon::AppDataWin;
using halcyon::Globals;

namespace {
// Messages seen since init() last cleared the list; the tests search it for expected log texts.
QStringList g_messages;
QtMessageHandler g_previous = nullptr;
// Records the message, then hands it to the handler that was there before, so that it still
// reaches the normal output.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    if (g_previous)
        g_previous(type, context, message);
}

// The settings cipher takes the PEM text of the server's private key as its key. The identity must
// have been set first, which initTestCase does.
QString keyText()
{
    return Globals::instance()->serverPrivateKeyPem();
}

// Deciphered content of a settings file as key -> value (the XML's leaves).
QMap<QString, QString> decipheredFile(const QString &path)
{
    // Reads the bytes afresh and passes them to the program's own read function through a buffer,
    // so no QSettings object and none of its caching is involved. A file that cannot be opened
    // gives an empty map.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSettings::SettingsMap map;
    QBuffer buffer;
    buffer.setData(file.readAll());
    buffer.open(QIODevice::ReadOnly);
    QMap<QString, QString> result;
    AppDataWin::readSettingsFile(buffer, map);
    for (auto it = map.begin(); it != map.end(); ++it)
        result.insert(it.key(), it.value().toString());
    return result;
}

// The enciphered file text for the given settings, as our writer makes it.
QByteArray settingsFileText(const QMap<QString, QString> &values)
{
    // Calls the write function on a buffer in memory, so a test can prepare content without
    // opening the settings. The text is enciphered under the current key, hence usable only after
    // initTestCase; Qt Test runs the _data functions after it too.
    QSettings::SettingsMap map;
    for (auto it = values.begin(); it != values.end(); ++it)
        map.insert(it.key(), it.value());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    AppDataWin::writeSettingsFile(buffer, map);
    return buffer.data();
}

// Returns nothing because QVERIFY leaves a function with a plain return. That ends this helper,
// not its caller, which runs on with the test already marked as failed. The file is closed on
// return, so the content can be read at once.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Permission bits of the file, following links, or -1 if there is none, which matches no expected
// mode.
int fileMode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// A missing file and an empty one both give an empty array; tests that care about the difference
// ask QFile::exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes a file unwritable even for root (immutable flag) or, for other users, read-only.
bool makeReadOnly(const QString &path, bool readOnly)
{
    // Permission bits do not stop root from writing, so root needs the immutable flag; other users
    // may not set that flag but are held by the bits.
    if (geteuid() != 0) {
        return QFile::setPermissions(path, readOnly ? QFileDevice::ReadOwner
                                                    : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Opened for reading even to clear the flag, since an immutable file cannot be opened for
    // writing. A path that does not exist ends here, as happens in cleanup() for files a test
    // never made.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    // The present flags are read first so that the change touches the immutable bit and leaves the
    // others as they were.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = readOnly ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    // Skipped if the flags could not be read: writing then would clear the file's other flags.
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}
} // namespace

// Drives the configuration manager and Globals, which are single objects that live through all the
// tests. init() and cleanup() run around each test, and around each row of a data-driven one, to
// give it a file name of its own and to detach the adapter from the manager. Values therefore pass
// from one open() to the next through the file on disk.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStart();
    void valuesRoundTrip();
    void fileBesideProgramWins();
    void otherKeyIsReplaced();
    void readOnlyFileKeepsItsValues();
    void badFiles_data();
    void badFiles();
    void folderInPlaceIsSetAside();
    void keyShapes_data();
    void keyShapes();

private:
    // Both paths are worked out from m_name on each call, so they are valid from init() on and
    // change with each test.
    QString dataFilePath() const { return Globals::instance()->dataDir().filePath(m_name); }
    QString besideProgramPath() const { return QDir(QCoreApplication::applicationDirPath()).filePath(m_name); }
    // Stands for a program start: the manager looks for the file and reads it or makes a new one.
    void open() { AppConfigurationManager::instance()->setSettingsFile(); }

    QTemporaryDir m_data;
    QString m_name;
    QStringList m_cleanupFiles;
};

void TestSettingsFile::initTestCase()
{
    QVERIFY(m_data.isValid());
    // Comes before Globals::instance(), so that the data folder lies in the temporary one and not
    // in the user's own.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
    QCoreApplication::setApplicationName("SettingsFileTest");
    QCoreApplication::setOrganizationName("Test Org");
    Globals *globals = Globals::instance();
    globals->setServerIdentity(OB_SOURCE_DIR "/certificates/ssl_cert.pem",
                               OB_SOURCE_DIR "/certificates/quillonbox_key-nopass.pem");
    // Without a key text the enciphering tests would mean nothing, so a key file that was not
    // found stops the run here.
    QVERIFY(keyText().startsWith("-----BEGIN"));
    // Installed after Globals has been set up, so g_previous is whatever handler was in force by
    // then.
    g_previous = qInstallMessageHandler(capture);
}

void TestSettingsFile::init()
{
    // A file name of its own per test: the folder beside the program is shared with other tests.
    m_name = "ClientSettings-" + QUuid::createUuid().toString(QUuid::Id128) + ".ob";
    Globals::instance()->setSettingsFileName(m_name);
    // Starts the list anew with the two places a settings file can be in; tests that produce
    // further files add them.
    m_cleanupFiles = {dataFilePath(), besideProgramPath()};
    g_messages.clear();
    // What an earlier test left untold is not this test's.
    AppConfigurationManager::instance()->acknowledgeSettingsReset();
}

void TestSettingsFile::cleanup()
{
    // The manager lets go of its adapter before the file under it is removed.
    AppConfigurationManager::instance()->setSettingsAdapter(nullptr);
    for (const QString &path : m_cleanupFiles) {
        // An immutable file cannot be removed even by root, so the flag goes first. The result is
        // not looked at, as often one of the paths does not exist.
        makeReadOnly(path, false);
        QFile::remove(path);
    }
}

void TestSettingsFile::firstStart()
{
    QVERIFY(!QFile::exists(dataFilePath()));
    open();
    QVERIFY(QFile::exists(dataFilePath()));
    QCOMPARE(fileMode(dataFilePath()), 0600);

    // The whole map is compared, so a first start that stored anything beyond these two values
    // would fail too. The resource is asked for again here and must come out the same as when the
    // file was written.
    const QMap<QString, QString> expected{{"app/hostname", QHostInfo::localHostName()},
                                          {"xmpp/resource", halcyon::HardwareIdentifier::GUID()}};
    QCOMPARE(decipheredFile(dataFilePath()), expected);

    // The document: declaration, "config", one tab per level.
    const QString xml = Cipher().decryptWithKey(QString::fromUtf8(readFile(dataFilePath())), keyText());
    QVERIFY2(xml.startsWith("<?xml version=\"1.0\""), qPrintable(xml));
    // Besides the tabs this pins the order: xmpp follows config directly, although app/hostname
    // sorts before xmpp/resource in a map.
    QVERIFY2(xml.contains("\n<config>\n\t<xmpp>\n\t\t<resource>" + expected["xmpp/resource"] + "</resource>"),
             qPrintable(xml));

    AppConfigurationManager *config = AppConfigurationManager::instance();
    QCOMPARE(config->xmppNode(), QStringLiteral("ab.8.77"));
    QCOMPARE(config->xmppResource(), expected["xmpp/resource"]);
    // The file holds no password, as the comparison above showed, so the manager falls back to its
    // default.
    QCOMPARE(config->xmppPassword(), config->defaultXmppPassword());
}

void TestSettingsFile::valuesRoundTrip()
{
    open();
    AppConfigurationManager *config = AppConfigurationManager::instance();
    halcyon::AppDataInterface *adapter = config->settingsAdapter();
    QVERIFY(adapter->isEncrypted());
    QVERIFY(adapter->setValue("xmpp/host", "xmpp-stg.example.net"));
    // Kept from the first of three stores. The later ones rewrite the file under the same key, so
    // a start that differs cannot come from a change of key.
    const QByteArray firstWrite = readFile(dataFilePath());
    QVERIFY(adapter->setValue("xmpp/port", "70000"));
    QVERIFY(adapter->setValue("app/serial", "SERIAL0123456789ABCD"));
    // An empty key is refused, and the caller is told by the return value.
    QVERIFY(!adapter->setValue(QString(), "x"));
    // Every store writes the file with a fresh vector.
    QVERIFY(readFile(dataFilePath()).left(24) != firstWrite.left(24));

    // A new adapter reads the values from the file.
    open();
    QCOMPARE(config->xmppHost(), QStringLiteral("xmpp-stg.example.net"));
    // No environment was stored: the manager derives it from the host name set above.
    QCOMPARE(config->environment(), QStringLiteral("Staging"));
    // The stored 70000 does not fit into 16 bits and wraps round: 70000 - 65536 = 4464.
    QCOMPARE(config->xmppPort(), quint16(4464));
    QCOMPARE(config->serialNumber(), QStringLiteral("SERIAL0123456789ABCD"));
    // Never stored in this test, so this is the default.
    QCOMPARE(config->restVersion(), QStringLiteral("1.0"));
}

void TestSettingsFile::fileBesideProgramWins()
{
    // Carries a REST host that differs from the default, so the value read shows which file was
    // used.
    writeFile(besideProgramPath(), settingsFileText({{"app/hostname", "prepared"}, {"xmpp/resource", "R/1"},
                                                     {"rest/host", "https://rest.prepared.example"}}));
    open();
    AppConfigurationManager *config = AppConfigurationManager::instance();
    QCOMPARE(Globals::instance()->settingsFilePath(), besideProgramPath());
    QCOMPARE(config->restHost(), QStringLiteral("https://rest.prepared.example"));
    QCOMPARE(config->hostname(), QStringLiteral("prepared"));
    // With a file beside the program, none is even created in the data folder.
    QVERIFY(!QFile::exists(dataFilePath()));

    // Once that file is gone the same call turns to the data folder, makes a file there and
    // answers with the default host again.
    QFile::remove(besideProgramPath());
    open();
    QCOMPARE(Globals::instance()->settingsFilePath(), dataFilePath());
    QVERIFY(QFile::exists(dataFilePath()));
    QCOMPARE(config->restHost(), QStringLiteral("https://api-devel.orbano.example"));
}

void TestSettingsFile::otherKeyIsReplaced()
{
    // Another build's file: same form, other key text.
    const QString xml = "<?xml version=\"1.0\"?><config><rest><host>https://other</host></rest>"
                        "<app><hostname>other</hostname></app></config>";
    // Well-formed XML, properly enciphered: the key is all that is wrong with it.
    writeFile(dataFilePath(), Cipher().encryptWithKey(xml, "another build's key").toUtf8());
    open();
    AppConfigurationManager *config = AppConfigurationManager::instance();
    QCOMPARE(config->restHost(), QStringLiteral("https://api-devel.orbano.example"));
    QVERIFY2(g_messages.filter("[App configuration]").size() >= 2, qPrintable(g_messages.join('\n')));
    // Its values are lost; the first-start values were written under our own key.
    const QMap<QString, QString> now = decipheredFile(dataFilePath());
    // QMap returns its keys sorted, so the order of the list is fixed. The missing rest/host shows
    // that nothing of the old content was taken over.
    QCOMPARE(now.keys(), (QStringList{"app/hostname", "xmpp/resource"}));
    QCOMPARE(now.value("app/hostname"), QHostInfo::localHostName());
}

void TestSettingsFile::readOnlyFileKeepsItsValues()
{
    // Holds the two values a first start would write, and a host to recognise the file by.
    const QByteArray prepared = settingsFileText(
        {{"app/hostname", "kiosk"}, {"xmpp/resource", "H/ABC"}, {"xmpp/host", "xmpp-eap.example.net"}});
    writeFile(besideProgramPath(), prepared);
    if (!makeReadOnly(besideProgramPath(), true))
        QSKIP("this file system cannot make a file read-only for this user");

    open();
    AppConfigurationManager *config = AppConfigurationManager::instance();
    QCOMPARE(config->xmppHost(), QStringLiteral("xmpp-eap.example.net"));
    QCOMPARE(config->hostname(), QStringLiteral("kiosk"));

    // Cleared after opening, so the message looked for below can only come from the store that
    // fails.
    g_messages.clear();
    QVERIFY(!config->settingsAdapter()->setValue("xmpp/host", "changed"));
    QVERIFY2(!g_messages.filter("Cannot write the settings file").isEmpty(), qPrintable(g_messages.join('\n')));
    // Compared byte by byte: as each write uses a fresh vector, even rewriting the same values
    // would show.
    QCOMPARE(readFile(besideProgramPath()), prepared);
    QVERIFY(!QFile::exists(dataFilePath()));
}

void TestSettingsFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("logged");

    const QByteArray good = settingsFileText({{"rest/host", "https://stored.example"}});
    Cipher cipher;
    // Enciphers with the right key, so the rows built with it get past the cipher and fail on the
    // XML inside.
    auto enciphered = [&](const char *xml) { return cipher.encryptWithKey(xml, keyText()).toUtf8(); };

    QTest::newRow("empty") << QByteArray() << "Cannot read App configuration settings file";
    QTest::newRow("only a line end") << QByteArray("\n") << "cannot be deciphered";
    // Half of a valid file, as an interrupted write might leave it.
    QTest::newRow("truncated") << good.left(good.size() / 2) << "cannot be deciphered";
    // Ten characters are overwritten in place, so the length stays right and the content alone is
    // damaged.
    QTest::newRow("garbled") << QByteArray(good).replace(30, 10, "AAAAAAAAAA") << "cannot be deciphered";
    // The length is given because the first byte is zero: taken as a C string this would be empty
    // and repeat the first row. The 13 bytes written out and the literal's own terminator make 14.
    QTest::newRow("binary noise") << QByteArray("\x00\xff\xfe garbage \x01", 14) << "cannot be deciphered";
    QTest::newRow("plain xml") << QByteArray("<config><rest><host>x</host></rest></config>")
                               << "cannot be deciphered";
    QTest::newRow("unclosed root") << enciphered("<config><rest><host>https://x</host></rest>")
                                   << "cannot be deciphered";
    // Deciphers and parses, but the root is not "config", which is logged with a text of its own.
    QTest::newRow("other root") << enciphered("<settings><rest><host>https://x</host></rest></settings>")
                                << "no settings document";
}

void TestSettingsFile::badFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, logged);
    writeFile(dataFilePath(), content);
    AppConfigurationManager *config = AppConfigurationManager::instance();
    // Created after init() has acknowledged older resets, so it counts the signals of this test
    // alone.
    QSignalSpy told(config, &AppConfigurationManager::settingsResetFileChanged);
    open();
    QCOMPARE(config->restHost(), QStringLiteral("https://api-devel.orbano.example"));
    QVERIFY2(!g_messages.filter(logged).isEmpty(), qPrintable(g_messages.join('\n')));

    // The damaged file is kept beside the new one, untouched, and the user is told where.
    const QStringList kept = Globals::instance()->dataDir().entryList({m_name + ".damaged-*"}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    const QString copy = Globals::instance()->dataDir().filePath(kept.first());
    // The copy's name is not known beforehand, so it is added for cleanup() as soon as it has been
    // found.
    m_cleanupFiles << copy;
    QCOMPARE(readFile(copy), content);
    // writeFile asks for no particular mode, so the copy must be private whatever the damaged file
    // was.
    QCOMPARE(fileMode(copy), 0600);
    QCOMPARE(config->settingsResetFile(), copy);
    QCOMPARE(told.size(), 1);
    // The new file is sound: the next start tells nothing and keeps no further copy.
    config->acknowledgeSettingsReset();
    QCOMPARE(config->settingsResetFile(), QString());
    // Dropping the adapter makes the next open() start from the file, as a new run of the program
    // would.
    config->setSettingsAdapter(nullptr);
    open();
    QCOMPARE(config->settingsResetFile(), QString());
    // Still the one copy from before: a second would mean that the replacement file had been taken
    // for damaged too.
    QCOMPARE(Globals::instance()->dataDir().entryList({m_name + ".damaged-*"}, QDir::Files).size(), 1);
    QVERIFY(!decipheredFile(dataFilePath()).value("app/hostname").isEmpty());
}

// A folder where the file should be is moved aside whole, as a damaged file is, and told.
void TestSettingsFile::folderInPlaceIsSetAside()
{
    // mkpath makes the settings path itself a folder, with another inside it to show later that
    // the content moved along.
    QVERIFY(QDir().mkpath(dataFilePath() + "/inside"));
    AppConfigurationManager *config = AppConfigurationManager::instance();
    QSignalSpy told(config, &AppConfigurationManager::settingsResetFileChanged);
    open();
    const QStringList kept = Globals::instance()->dataDir().entryList({m_name + ".damaged-*"}, QDir::Dirs);
    QCOMPARE(kept.size(), 1);
    const QString copy = Globals::instance()->dataDir().filePath(kept.first());
    QVERIFY(QFileInfo(copy + "/inside").isDir());
    QCOMPARE(config->settingsResetFile(), copy);
    QCOMPARE(told.size(), 1);
    config->acknowledgeSettingsReset();
    // A settings file stands in the folder's place, and takes what is written.
    QVERIFY(QFileInfo(dataFilePath()).isFile());
    // Goes through the adapter and is then read from disk, which proves the new file is in use and
    // not just present.
    QVERIFY(config->settingsAdapter()->setValue("rest/host", "https://stored.example"));
    QCOMPARE(decipheredFile(dataFilePath()).value("rest/host"), QStringLiteral("https://stored.example"));
    // cleanup() removes plain files, so the folder has to be deleted here.
    QDir(copy).removeRecursively();
}

void TestSettingsFile::keyShapes_data()
{
    QTest::addColumn<QStringList>("stored"); // key=value, in storing order
    QTest::addColumn<QStringList>("expected"); // key=value read back; key=<absent> for none

    // Parts before the last are matched without regard to case and keep the spelling stored first:
    // rest/host joins the existing Rest group and reads back as Rest/host.
    QTest::newRow("first parts differ in case")
        << QStringList{"Rest/version=2.0", "rest/host=https://h"}
        << QStringList{"Rest/version=2.0", "Rest/host=https://h", "rest/host=<absent>"};
    // The last part is matched exactly, so both values stay, each under its own spelling.
    QTest::newRow("last parts differ in case")
        << QStringList{"xmpp/Host=a", "xmpp/host=b"} << QStringList{"xmpp/Host=a", "xmpp/host=b"};
    // Leading, trailing and doubled slashes count for nothing: "//deep///a/b" becomes "deep/a/b".
    QTest::newRow("empty parts")
        << QStringList{"/rest//authhost/=https://auth", "//deep///a/b=1"}
        << QStringList{"rest/authhost=https://auth", "deep/a/b=1"};
    // A value of nothing but spaces is not read back as empty; its key is missing altogether.
    QTest::newRow("whitespace value") << QStringList{"rest/version=   "} << QStringList{"rest/version=<absent>"};
    // One key may hold a value and have keys below it, so an element can carry text and child
    // elements together.
    QTest::newRow("key with sub-keys")
        << QStringList{"rest=top", "rest/host=https://h", "rest/host/x=1"}
        << QStringList{"rest=top", "rest/host=https://h", "rest/host/x=1"};
    // Characters with a meaning in XML must survive writing and reading. The value also contains
    // '=', which the test allows for by splitting at the first one only.
    QTest::newRow("xml characters") << QStringList{"rest/host=https://h/?a=1&b=<2>"}
                                    << QStringList{"rest/host=https://h/?a=1&b=<2>"};
}

void TestSettingsFile::keyShapes()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, expected);
    open();
    halcyon::AppDataInterface *adapter = AppConfigurationManager::instance()->settingsAdapter();
    // Stored in the order of the row, which matters where the first spelling of a group decides.
    for (const QString &entry : stored)
        QVERIFY(adapter->setValue(entry.section('=', 0, 0), entry.section('=', 1)));

    // Read back from the file itself (QSettings would answer an unchanged file from memory).
    const QMap<QString, QString> file = decipheredFile(dataFilePath());
    // Looks up the listed keys and ignores others, so the values of the first start do not disturb
    // the comparison.
    for (const QString &entry : expected) {
        const QString key = entry.section('=', 0, 0);
        // The default is the same text the rows use for a missing key, so absence is compared like
        // a value, and a key present but empty would fail.
        QCOMPARE(file.value(key, "<absent>"), entry.section('=', 1));
    }
}

// The settings need no window, so a QCoreApplication is enough; it also supplies the program
// folder used by besideProgramPath().
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
