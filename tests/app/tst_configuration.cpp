#include <app/appconfigurationmanager.h>
#include <app/appdatainterface.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::AppConfigurationManager;

namespace {

// Settings-file adapter over a map.
class MapAdapter : public halcyon::AppDataInterface
{
public:
    explicit MapAdapter(QMap<QString, QString> values) : m_values(std::move(values)) {}
    bool setValue(const QString &key, const QVariant &value) override
    {
        if (key.isEmpty())
            return false;
        m_values.insert(key, value.toString());
        return true;
    }
    QString value(const QString &key, const QVariant &defaultValue) const override
    {
        return m_values.value(key, defaultValue.toString());
    }
    bool isEncrypted() const override { return false; }
    bool initialize() override { return true; }

private:
    QMap<QString, QString> m_values;
};

QStringList g_messages;
void capture(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages << message;
}

} // namespace

class TestConfiguration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void lookups_data();
    void lookups();
    void predicates_data();
    void predicates();
    void settingsValues_data();
    void settingsValues();
    void extraLanguages();

private:
    // Writes assets/config.json in the working folder (nullptr: no file at all) and re-reads it.
    void useConfig(const char *content);
    QTemporaryDir m_dir;
};

void TestConfiguration::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestConfiguration::cleanup()
{
    AppConfigurationManager::instance()->setSettingsAdapter(nullptr);
}

void TestConfiguration::useConfig(const char *content)
{
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    QDir::setCurrent(m_dir.path());
    if (content) {
        QDir().mkpath(QStringLiteral("assets"));
        QFile file(QStringLiteral("assets/config.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    AppConfigurationManager::instance()->reload();
}

void TestConfiguration::lookups_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("warning");

    const QString notThere = QStringLiteral("[Config file] Error reading configuration file, value not there");
    const QString notString = QStringLiteral("[Config file] Error reading configuration file, value is not a string");
    const QByteArray onlyName = R"({"app": {"appName": "X"}})";

    QTest::newRow("present key") << onlyName << "appName" << "X" << "";
    QTest::newRow("missing key") << onlyName << "organization" << "OrbanoTechnologiesLtd" << notThere;
    QTest::newRow("missing section") << onlyName << "version" << "2.49.1" << notThere;
    QTest::newRow("number instead of text") << QByteArray(R"({"app": {"buildNumber": 12}})") << "build" << "50571"
                                            << notString;
    QTest::newRow("text number") << QByteArray(R"({"app": {"buildNumber": "12"}})") << "build" << "12" << "";
    QTest::newRow("non-numeric build") << QByteArray(R"({"app": {"buildNumber": "abc"}})") << "build" << "0" << "";
    QTest::newRow("object instead of text") << QByteArray(R"({"app": {"appName": {"a": "b"}}})") << "appName"
                                            << "OrbanoApp" << notString;
    QTest::newRow("path through a text") << QByteArray(R"({"app": "flat"})") << "appName" << "OrbanoApp" << notThere;
    QTest::newRow("array root") << QByteArray(R"([{"app": {"appName": "X"}}])") << "appName" << "OrbanoApp"
                                << notThere;
    QTest::newRow("malformed json") << QByteArray("{\"app\": ") << "branding" << "Quillon" << notThere;
    QTest::newRow("no file") << QByteArray() << "releaseChannel" << "alpha" << notThere;
    QTest::newRow("internet check by default") << onlyName << "internetCheckUrl"
                                               << "https://connect.orbano.example/favicon.ico" << "";
    QTest::newRow("internet check of the installation")
        << QByteArray(R"({"network": {"internetCheckUrl": "http://10.1.2.3:8080/favicon.ico"}})")
        << "internetCheckUrl" << "http://10.1.2.3:8080/favicon.ico" << "";
}

void TestConfiguration::lookups()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    QFETCH(QString, warning);

    useConfig(config.isNull() ? nullptr : config.constData());
    AppConfigurationManager *manager = AppConfigurationManager::instance();

    const QMap<QString, std::function<QString()>> getters{
        {"appName", [manager] { return manager->appName(); }},
        {"organization", [manager] { return manager->organization(); }},
        {"version", [manager] { return manager->version(); }},
        {"build", [manager] { return QString::number(manager->build()); }},
        {"branding", [manager] { return manager->branding(); }},
        {"releaseChannel", [manager] { return manager->releaseChannel(); }},
        {"internetCheckUrl", [manager] { return manager->internetCheckUrl(); }},
    };
    QVERIFY(getters.contains(getter));
    g_messages.clear();
    QtMessageHandler previous = qInstallMessageHandler(capture);
    const QString actual = getters.value(getter)();
    qInstallMessageHandler(previous);

    QCOMPARE(actual, expected);
    if (warning.isEmpty())
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
    else
        QCOMPARE(g_messages, QStringList{warning});
}

void TestConfiguration::predicates_data()
{
    QTest::addColumn<QByteArray>("config");
    // isOstra, isTAVLO, isCorvane, isPellory, isPlainora, isSolitra
    QTest::addColumn<QList<bool>>("expected");

    auto config = [](const char *flavour, const char *release) {
        QJsonObject app;
        if (flavour)
            app.insert("flavour", flavour);
        if (release)
            app.insert("release", release);
        return QJsonDocument(QJsonObject{{"app", app}}).toJson();
    };
    QTest::newRow("defaults") << config(nullptr, nullptr) << QList<bool>{false, false, false, false, true, false};
    QTest::newRow("Linkara") << config("Linkara", nullptr) << QList<bool>{true, false, false, false, false, false};
    QTest::newRow("Tavlo") << config("Tavlo", "pellory") << QList<bool>{false, true, false, false, false, false};
    QTest::newRow("Quillon corvane") << config("Quillon", "corvane")
                                     << QList<bool>{false, false, true, false, false, false};
    QTest::newRow("Quillon pellory") << config("Quillon", "pellory")
                                     << QList<bool>{false, false, false, true, true, false};
    QTest::newRow("Quillon solitra") << config("Quillon", "solitra")
                                     << QList<bool>{false, false, false, false, true, true};
    QTest::newRow("Linkara solitra") << config("Linkara", "solitra")
                                     << QList<bool>{true, false, false, false, false, true};
    QTest::newRow("case matters") << config("quillon", "Corvane")
                                  << QList<bool>{false, false, false, false, false, false};
}

void TestConfiguration::predicates()
{
    QFETCH(QByteArray, config);
    QFETCH(QList<bool>, expected);
    useConfig(config.constData());
    AppConfigurationManager *m = AppConfigurationManager::instance();
    const QList<bool> actual{m->isOstra(), m->isTAVLO(), m->isCorvane(), m->isPellory(), m->isPlainora(),
                             m->isSolitra()};
    QCOMPARE(actual, expected);
}

void TestConfiguration::settingsValues_data()
{
    QTest::addColumn<bool>("withAdapter");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<int>("port");

    QTest::newRow("no adapter") << false << "" << "" << "" << 443;
    QTest::newRow("staging host") << true << "xmpp/host" << "xmpp-stg.example" << "Staging" << 443;
    QTest::newRow("devel before stg") << true << "xmpp/host" << "a-stg.b-devel.example" << "Development" << 443;
    QTest::newRow("eap host") << true << "xmpp/host" << "x-eap.example" << "EAP" << 443;
    QTest::newRow("hotfix host") << true << "xmpp/host" << "x-hotfix.example" << "Hotfix" << 443;
    QTest::newRow("upper case marker") << true << "xmpp/host" << "x-STG.example" << "" << 443;
    QTest::newRow("empty host") << true << "xmpp/host" << "" << "" << 443;
    QTest::newRow("port truncated") << true << "xmpp/port" << "70000" << "" << 4464;
    QTest::newRow("port not a number") << true << "xmpp/port" << "abc" << "" << 0;
    QTest::newRow("port plain") << true << "xmpp/port" << "5222" << "" << 5222;
}

void TestConfiguration::settingsValues()
{
    QFETCH(bool, withAdapter);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, environment);
    QFETCH(int, port);

    AppConfigurationManager *m = AppConfigurationManager::instance();
    g_messages.clear();
    QtMessageHandler previous = qInstallMessageHandler(capture);
    if (withAdapter)
        m->setSettingsAdapter(new MapAdapter({{key, stored}}));
    const QString actualEnvironment = m->environment();
    const int actualPort = m->xmppPort();
    qInstallMessageHandler(previous);

    QCOMPARE(actualEnvironment, environment);
    QCOMPARE(actualPort, port);
    const QString warning = QStringLiteral("[Settings file] Error reading setting value, file not initialized");
    QCOMPARE(g_messages.count(warning), withAdapter ? 0 : 2);
}

void TestConfiguration::extraLanguages()
{
    useConfig(R"({"app": {"extraLanguages": {"fi": "Suomi", "xx": 3}}})");
    const QMap<QString, QString> languages = AppConfigurationManager::instance()->extraLanguages();
    QCOMPARE(languages, (QMap<QString, QString>{{"fi", "Suomi"}, {"xx", ""}}));
    useConfig(R"({"app": {"extraLanguages": ["fi"]}})");
    QVERIFY(AppConfigurationManager::instance()->extraLanguages().isEmpty());
}

QTEST_GUILESS_MAIN(TestConfiguration)
#include "tst_configuration.moc"
