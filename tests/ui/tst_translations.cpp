// Language selection at start, run-time switching and retranslation of the interface texts.
// Each case runs in a child process with its own locale, settings folder and working folder.

#include <qml/translationsmanager.h>
#include <qml/uiregistration.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using halcyon::TranslationsManager;

namespace {

void print(const char *key, const QString &value)
{
    std::printf("%s=%s\n", key, value.toUtf8().constData());
    std::fflush(stdout);
}

// Child mode.
int scenario(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("Test App"));
    halcyon::registerUiQmlTypes();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import "qrc:/qml"
        QtObject {
            property string exitText: Strings.leftPanelExitBtnText
            property string qualityRow: qsTranslate("Strings", Strings.streamingQualitySettingsFasterOptionText)
        })", QUrl(QStringLiteral("qrc:/scenario.qml")));
    QScopedPointer<QObject> texts(component.create());
    if (!texts) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }

    TranslationsManager manager(&engine);
    if (qEnvironmentVariableIsSet("OB_TR_FOLDER"))
        manager.setCatalogueFolder(qEnvironmentVariable("OB_TR_FOLDER"));
    int languageSignals = 0;
    QObject::connect(&manager, &TranslationsManager::languageChanged, [&] { ++languageSignals; });

    auto report = [&] {
        print("language", manager.language());
        print("languages", manager.languages().join(','));
        print("rtl", manager.isRtlLanguage() ? "true" : "false");
        print("exit", texts->property("exitText").toString());
        print("quality", texts->property("qualityRow").toString());
        print("fr", manager.languagesWithCode().value(QStringLiteral("fr-fr")));
        QSettings store(QStringLiteral("TestOrg"), QStringLiteral("TestApp"));
        print("saved", store.value(QStringLiteral("application-language")).toString());
        print("signals", QString::number(languageSignals));
    };
    manager.loadLanguages();
    report();
    const QStringList sets = qEnvironmentVariable("OB_TR_SET").split('|', Qt::SkipEmptyParts);
    for (const QString &name : sets) {
        manager.setLanguage(name);
        report();
    }
    return 0;
}

struct Result
{
    QList<QMap<QString, QString>> reports;
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void startLanguage_data();
    void startLanguage();
    void switching();
    void brokenCatalogueLeftOut();

private:
    Result run(const QString &locale, const QByteArray &config, const QString &saved, const QString &sets,
               const QString &folder = QString());
};

Result TestTranslations::run(const QString &locale, const QByteArray &config, const QString &saved,
                             const QString &sets, const QString &folder)
{
    QTemporaryDir settings;
    QTemporaryDir work;
    if (!config.isEmpty()) {
        QDir(work.path()).mkpath("assets");
        QFile file(work.path() + "/assets/config.json");
        file.open(QIODevice::WriteOnly);
        file.write(config);
    }
    if (!saved.isEmpty()) {
        QFile file(settings.path() + "/TestOrg/TestApp.conf");
        QDir().mkpath(settings.path() + "/TestOrg");
        file.open(QIODevice::WriteOnly);
        file.write("[General]\napplication-language=" + saved.toUtf8() + "\n");
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("OB_TR_CHILD", "1");
    env.insert("LANG", locale + ".UTF-8");
    env.insert("LC_ALL", locale + ".UTF-8");
    env.insert("LANGUAGE", "");
    env.insert("XDG_CONFIG_HOME", settings.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("OB_TR_SET", sets);
    if (!folder.isEmpty())
        env.insert("OB_TR_FOLDER", folder);
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(work.path());
    child.start(QCoreApplication::applicationFilePath(), {});
    child.waitForFinished(30000);
    Result result;
    QMap<QString, QString> current;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QString key = QString::fromUtf8(line.left(eq));
        current.insert(key, QString::fromUtf8(line.mid(eq + 1)));
        if (key == "signals") {
            result.reports << current;
            current.clear();
        }
    }
    if (result.reports.isEmpty())
        qWarning().noquote() << child.readAllStandardError();
    return result;
}

void TestTranslations::startLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("exitText");

    const QByteArray arabic = R"({"app": {"extraLanguages": {"ar": "عربي"}}})";
    QTest::newRow("system German") << "de_DE" << QByteArray() << "" << "Deutsch" << false << "Beenden";
    QTest::newRow("system de_AT has no catalogue") << "de_AT" << QByteArray() << "" << "English" << false << "Exit";
    QTest::newRow("Arabic not offered") << "ar_EG" << QByteArray() << "" << "English" << false << "Exit";
    QTest::newRow("Arabic offered by config") << "ar_EG" << arabic << "" << "عربي" << true << "خروج";
    QTest::newRow("saved choice wins") << "de_DE" << QByteArray() << "fi-fi" << "Suomi" << false << "Poistu";
    QTest::newRow("unknown saved code") << "en_US" << QByteArray() << "xx-yy" << "English" << false << "Exit";
}

void TestTranslations::startLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, config);
    QFETCH(QString, saved);
    QFETCH(QString, language);
    QFETCH(bool, rtl);
    QFETCH(QString, exitText);

    const Result result = run(locale, config, saved, QString());
    QCOMPARE(result.reports.size(), 1);
    const auto &report = result.reports.first();
    QCOMPARE(report.value("language"), language);
    QCOMPARE(report.value("rtl"), rtl ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(report.value("exit"), exitText);
    QCOMPARE(report.value("languages").contains(QStringLiteral("عربي")), !config.isEmpty());
    QCOMPARE(report.value("languages").split(',').size(), config.isEmpty() ? 29 : 30);
}

void TestTranslations::switching()
{
    const QByteArray config = R"json({"app": {"extraLanguages": {"fr-fr": "Français (FR)"}}})json";
    const Result result = run("en_GB", config, "", QStringLiteral("Suomi|Suomi|Klingon|English"));
    QCOMPARE(result.reports.size(), 5);

    const auto &start = result.reports[0];
    QCOMPARE(start.value("language"), QStringLiteral("English"));
    QCOMPARE(start.value("saved"), QString());
    QVERIFY(start.value("languages").split(',').contains(QStringLiteral("Français (FR)")));
    QCOMPARE(start.value("fr"), QStringLiteral("Français (FR)"));

    // Switching re-translates bound texts and list rows, and saves the code.
    const auto &finnish = result.reports[1];
    QCOMPARE(finnish.value("language"), QStringLiteral("Suomi"));
    QCOMPARE(finnish.value("exit"), QStringLiteral("Poistu"));
    QCOMPARE(finnish.value("quality"), QStringLiteral("Suoratoiston laatu on 720p"));
    QCOMPARE(finnish.value("saved"), QStringLiteral("fi-fi"));
    QCOMPARE(finnish.value("signals").toInt(), 2);

    // The same name again, and a name not in the table, change nothing.
    QCOMPARE(result.reports[2].value("signals").toInt(), 2);
    QCOMPARE(result.reports[3].value("signals").toInt(), 2);
    QCOMPARE(result.reports[3].value("language"), QStringLiteral("Suomi"));

    const auto &back = result.reports[4];
    QCOMPARE(back.value("exit"), QStringLiteral("Exit"));
    QCOMPARE(back.value("saved"), QStringLiteral("en-gb"));
}

void TestTranslations::brokenCatalogueLeftOut()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(":/translations/clientdesktopbase_de-de.qm", folder.filePath("clientdesktopbase_de-de.qm")));
    QVERIFY(QFile::copy(":/translations/clientdesktopbase_en-gb.qm", folder.filePath("clientdesktopbase_en-gb.qm")));
    QFile broken(folder.filePath("clientdesktopbase_fi-fi.qm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a catalogue");
    broken.close();

    const Result result = run("fi_FI", QByteArray(), "", QString(), folder.path());
    QCOMPARE(result.reports.size(), 1);
    QCOMPARE(result.reports[0].value("languages"), QStringLiteral("Deutsch,English"));
    QCOMPARE(result.reports[0].value("language"), QStringLiteral("English"));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("OB_TR_CHILD"))
        return scenario(argc, argv);
    QCoreApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
