/*
 * Runs the program's folder set-up and logging against a temporary data folder and checks the
 * results on disk. initTestCase lays out folders with open modes, points XDG_DATA_HOME at them and
 * asks for the Globals object last, so that start-up finds them in place. The tests then send
 * messages through Qt's logging macros and read back one shared log file, whose lines pile up from
 * test to test. Qt Test runs the slots in the order of their declaration; roll-over, which moves
 * those lines out into backups, stands at the end.
 */
#include <app/globals.h>
#include <app/logging.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDirIterator>
#include <QtTest>

#include <sys/stat.h>

using halcyon::Globals;

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void foldersWithoutSpaces();
    void lineFormatAndThreshold();
    void banner();
    void dataFolderPrivate();
    void rollOverKeepsFiveBackups();

private:
    QStringList logLines() const;
    // Removed from disk with the test object, so the folder outlives all the tests.
    QTemporaryDir m_data;
};

void TestLogging::initTestCase()
{
    QVERIFY(m_data.isValid());
    // The environment and both names must be set before Globals::instance() is first called, as
    // the paths checked later are built from them.
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    // Both names hold a space: foldersWithoutSpaces expects it gone from the paths (MyOrg/MyApp),
    // while banner expects it kept in the printed name (My App).
    QCoreApplication::setApplicationName(QStringLiteral("My App"));
    QCoreApplication::setOrganizationName(QStringLiteral("My Org"));
    // What an earlier version left: folders and files readable by everyone, and a link to a
    // file outside the data folder.
    QVERIFY(QDir().mkpath(m_data.filePath("MyOrg/MyApp/media/sub")));
    for (const QString &name : {"MyOrg/MyApp/media/old.png", "MyOrg/MyApp/media/sub/older.png", "outside.txt"}) {
        QFile file(m_data.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The mode is set by hand because the one a new file gets depends on the umask of whoever
        // runs the test.
        QVERIFY(::chmod(QFile::encodeName(file.fileName()).constData(), 0644) == 0);
    }
    QVERIFY(QFile::link(m_data.filePath("outside.txt"), m_data.filePath("MyOrg/MyApp/media/link.txt")));
    for (const QString &name : {"MyOrg/MyApp", "MyOrg/MyApp/media", "MyOrg/MyApp/media/sub"})
        QVERIFY(::chmod(QFile::encodeName(m_data.filePath(name)).constData(), 0755) == 0);
    Globals::instance();
}

namespace {
// Looks at the path itself, not at a link's target. The mask keeps the set-id and sticky bits too,
// so a folder with one of them does not pass as 0700. A path that cannot be examined gives -1,
// which equals no expected mode.
int modeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Every folder and file below the data folder that is not 0700 or 0600.
QStringList notPrivate(const QString &folder)
{
    QStringList found;
    if (modeOf(folder) != 0700)
        found << folder;
    // Hidden is needed to reach names with a leading dot. Without FollowSymlinks the walk does not
    // enter linked folders, so it stays below the given one.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // A link has a mode of its own, 0777 on Linux, which says nothing about access to its
        // target.
        if (entry.isSymLink())
            continue;
        const int expected = entry.isDir() ? 0700 : 0600;
        if (modeOf(entry.filePath()) != expected)
            found << QStringLiteral("%1 %2").arg(entry.filePath()).arg(modeOf(entry.filePath()), 0, 8);
    }
    return found;
}
} // namespace

// The data folder, what start-up puts in it and what was there before are the user's alone; a
// link leads nowhere it changes.
void TestLogging::dataFolderPrivate()
{
    qInfo() << "a line, so that the log file exists";
    const QString data = Globals::instance()->dataDir().absolutePath();
    QVERIFY(QFileInfo::exists(Globals::instance()->logFilePath()));
    QCOMPARE(notPrivate(data), QStringList());
    // A chmod by path follows links, so a start-up that changed link.txt would show here as a new
    // mode on its target.
    QCOMPARE(modeOf(m_data.filePath("outside.txt")), 0644);
}

// Gives the current log file's lines since the last roll-over, from earlier tests as well, without
// the empty piece after the final line end. A file that cannot be opened gives an empty list.
QStringList TestLogging::logLines() const
{
    QFile file(Globals::instance()->logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestLogging::foldersWithoutSpaces()
{
    const QString base = QDir(m_data.path()).absolutePath();
    Globals *g = Globals::instance();
    QCOMPARE(g->dataDir().absolutePath(), base + "/MyOrg/MyApp");
    QCOMPARE(g->mediaDir().absolutePath(), base + "/MyOrg/MyApp/media");
    QCOMPARE(g->logFilePath(), base + "/MyOrg/MyApp/log/MyApp.log");
    QCOMPARE(g->crashDatabasePath(), base + "/MyOrg/MyApp/.sentry_native");
    QVERIFY(QFileInfo(base + "/MyOrg/MyApp/media").isDir());
}

void TestLogging::lineFormatAndThreshold()
{
    qDebug() << "debug line that must not be written";
    qInfo().noquote() << "info line";
    qWarning().noquote() << "warning line";
    qCritical().noquote() << "critical line";

    const QStringList lines = logLines();
    const QString all = lines.join('\n');
    QVERIFY(!all.contains("debug line that must not be written"));

    // Four fields: time, level, a source that may not be empty, and the message. The match covers
    // whole lines, so a message with a line break in it would fail on its second line.
    const QRegularExpression format(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3}\|(INFO|WARN|ERROR)\|[^|]+\|(.*)$)"));
    QStringList seen;
    for (const QString &line : lines) {
        const auto match = format.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        // Level and text are joined, so "...|WARN|x|warning line" becomes "WARN warning line" and
        // one lookup checks both.
        seen << match.captured(1) + ' ' + match.captured(2);
    }
    QVERIFY(seen.contains("INFO info line"));
    QVERIFY(seen.contains("WARN warning line"));
    QVERIFY(seen.contains("ERROR critical line"));
}

void TestLogging::banner()
{
    halcyon::logStartBanner();
    // The banner is the last thing written. Were there fewer than nine lines, the negative offset
    // would give the whole list and the size check would stop the test before lines[i] is read.
    const QStringList lines = logLines().mid(logLines().size() - 9);
    QCOMPARE(lines.size(), 9);
    const char *labels[] = {"    App start... ", "      Init time: ", "       App name: ", "    App version: ",
                            "    Environment: ", "Release flavour: ", "Release channel: ", "             OS: ",
                            "     OS version: "};
    QStringList messages;
    for (int i = 0; i < 9; ++i) {
        // Takes everything from the fourth field on, so a '|' inside the message would be kept.
        const QString message = lines[i].section('|', 3);
        QVERIFY2(message.startsWith(QString::fromLatin1(labels[i]) + " \""), qPrintable(message));
        QVERIFY(message.endsWith('"'));
        // Each label is 17 characters; a space and the opening quote follow, so the value starts
        // at 19. Taking off the closing quote as well leaves size - 20: a message of 44 characters
        // holds a 24 character value, the narrowest allowed.
        const QString value = message.mid(19, message.size() - 20);
        QVERIFY2(value.size() >= 24, qPrintable(message));
        messages << value.trimmed();
    }
    QCOMPARE(lines[0].section('|', 3), halcyon::bannerLine(labels[0], QString()));
    QCOMPARE(messages[0], QString());
    QVERIFY(QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}$)").match(messages[1]).hasMatch());
    QCOMPARE(messages[2], QStringLiteral("My App"));
    QCOMPARE(messages[3], QStringLiteral("2.49.1.50571"));
    // No settings file: the environment is empty, which the banner prints as production.
    QCOMPARE(messages[4], QStringLiteral("Production"));
    QCOMPARE(messages[7], QSysInfo::productType());
    // A value longer than the column is not cut.
    const QString longValue(30, 'x');
    QCOMPARE(halcyon::bannerLine("       App name: ", longValue), "       App name:  \"" + longValue + '"');
}

void TestLogging::rollOverKeepsFiveBackups()
{
    const QString path = Globals::instance()->logFilePath();
    // One byte per character in UTF-8, so chunk.size() can be compared with file sizes.
    const QString chunk(64 * 1024, QLatin1Char('r'));
    // Enough for the file and five backups to fill, and a sixth roll-over to happen.
    const int lines = int((7 * halcyon::logging::kMaxFileSize) / chunk.size()) + 1;
    for (int i = 0; i < lines; ++i)
        qInfo().noquote() << chunk;

    for (int i = 1; i <= 5; ++i) {
        const QFileInfo backup(path + '.' + QString::number(i));
        QVERIFY2(backup.exists(), qPrintable(backup.filePath()));
        QVERIFY(backup.size() <= halcyon::logging::kMaxFileSize + 2 * chunk.size());
        // The two bounds together say that a file is rolled over once it has reached the limit,
        // and not long after: the slack of two chunks leaves room for the line that crosses it and
        // its prefix.
        QVERIFY(backup.size() >= halcyon::logging::kMaxFileSize);
    }
    QVERIFY(!QFileInfo::exists(path + ".6"));
    QVERIFY(QFileInfo(path).size() <= halcyon::logging::kMaxFileSize + 2 * chunk.size());
    // The files opened after each roll-over are as private as the first.
    QCOMPARE(notPrivate(Globals::instance()->logDir().absolutePath()), QStringList());
}

// Creates a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
