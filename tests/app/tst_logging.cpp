#include <globals.h>
#include <logging.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::Globals;

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void foldersWithoutSpaces();
    void lineFormatAndThreshold();
    void banner();
    void rollOverKeepsFiveBackups();

private:
    QStringList logLines() const;
    QTemporaryDir m_data;
};

void TestLogging::initTestCase()
{
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("My App"));
    QCoreApplication::setOrganizationName(QStringLiteral("My Org"));
    Globals::instance();
}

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

    const QRegularExpression format(
        QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3}\|(INFO|WARN|ERROR)\|[^|]+\|(.*)$)"));
    QStringList seen;
    for (const QString &line : lines) {
        const auto match = format.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        seen << match.captured(1) + ' ' + match.captured(2);
    }
    QVERIFY(seen.contains("INFO info line"));
    QVERIFY(seen.contains("WARN warning line"));
    QVERIFY(seen.contains("ERROR critical line"));
}

void TestLogging::banner()
{
    halcyon::logStartBanner();
    const QStringList lines = logLines().mid(logLines().size() - 9);
    QCOMPARE(lines.size(), 9);
    const char *labels[] = {"    App start... ", "      Init time: ", "       App name: ", "    App version: ",
                            "    Environment: ", "Release flavour: ", "Release channel: ", "             OS: ",
                            "     OS version: "};
    QStringList messages;
    for (int i = 0; i < 9; ++i) {
        const QString message = lines[i].section('|', 3);
        QVERIFY2(message.startsWith(QString::fromLatin1(labels[i]) + " \""), qPrintable(message));
        QVERIFY(message.endsWith('"'));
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
    const QString chunk(64 * 1024, QLatin1Char('r'));
    // Enough for the file and five backups to fill, and a sixth roll-over to happen.
    const int lines = int((7 * halcyon::logging::kMaxFileSize) / chunk.size()) + 1;
    for (int i = 0; i < lines; ++i)
        qInfo().noquote() << chunk;

    for (int i = 1; i <= 5; ++i) {
        const QFileInfo backup(path + '.' + QString::number(i));
        QVERIFY2(backup.exists(), qPrintable(backup.filePath()));
        QVERIFY(backup.size() <= halcyon::logging::kMaxFileSize + 2 * chunk.size());
        QVERIFY(backup.size() >= halcyon::logging::kMaxFileSize);
    }
    QVERIFY(!QFileInfo::exists(path + ".6"));
    QVERIFY(QFileInfo(path).size() <= halcyon::logging::kMaxFileSize + 2 * chunk.size());
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
