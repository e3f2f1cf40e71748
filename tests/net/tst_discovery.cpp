// The cloud receiver directory client and the start screen's receiver discovery against a local
// HTTPS directory (tests/net/servers/directoryserver.py) that checks the request signature.

#include "fakesettings.h"
#include "testsupport.h"

#include <app/appconfigurationmanager.h>
#include <app/peername.h>
#include <net/discovery/discoverymanager.h>
#include <net/discovery/discoveryservice.h>
#include <logcapture.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using halcyon::client::discovery::DiscoveryManager;
using halcyon::discovery::MachineInfo;
using halcyon::discovery::Service;

namespace {
const QString kKey = QStringLiteral("3C9A5E17-0B4D-4F82-A6E3-D17B2C58904F");
const QString kMembers = QString::fromLatin1(Service::kMembersPath);

QByteArray toJson(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

QJsonObject member(const QString &id, const QString &name, const QString &meetingId)
{
    return {{"member_id", id}, {"room_name", name}, {"branding", "Quillon"}, {"meeting_id", meetingId},
            {"role", "any"}, {"last_seen_ts", "2026-12-14T09:59:58.250Z"}};
}

// The names in the order the start screen shows them.
QStringList shownNames(DiscoveryManager &manager)
{
    QStringList names;
    QAbstractItemModel *view = manager.receiversDiscovered();
    for (int row = 0; row < view->rowCount(); ++row)
        names << view->index(row, 0).data(Qt::UserRole + 1).toString();
    return names;
}
} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void signedQuery();
    void replies_data();
    void replies();
    void refusedQueries();
    void publish();
    void sortsAndFollowsTheRole();
    void longRoomNamesAreCut();
    void pollingAddsAndRemoves();
    void failuresKeepTheRows_data();
    void failuresKeepTheRows();
    void answerAfterStopChangesNothing();
    void validation_data();
    void validation();

private:
    void useSettings(const QString &key, int pollMs = 0);
    bool control(const QJsonObject &state) { return m_server->control(toJson(state)); }
    bool setMembers(const QString &filter, const QJsonArray &members)
    {
        return control({{"members", QJsonObject{{filter, members}}}, {"directory", QJsonObject()}});
    }
    // The member queries the service saw since the last init.
    QList<QVariantMap> memberQueries();
    // Waits for one answered query of the service and returns (infos, succeeded).
    static QList<QVariant> answer(QSignalSpy &spy, int timeoutMs = 10000)
    {
        if (spy.isEmpty() && !spy.wait(timeoutMs))
            return {};
        return spy.takeFirst();
    }

    QTemporaryDir m_folder;
    nettest::TestCa m_ca;
    std::unique_ptr<nettest::ReplyServer> m_server;
    int m_seenBefore = 0;
};

void TestDiscovery::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(m_ca.create(m_folder.path()));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_server = std::make_unique<nettest::ReplyServer>(m_folder.path());
    QVERIFY(m_server->startScript(QStringLiteral("directoryserver.py"), m_ca, {QStringLiteral("--key"), kKey}));
    qRegisterMetaType<QList<MachineInfo>>();
}

void TestDiscovery::cleanupTestCase() { m_server.reset(); }

void TestDiscovery::init()
{
    useSettings(kKey);
    QVERIFY(control({{"members", QJsonObject{{"Quillon/any", QJsonArray()}, {"Quillon/teacher", QJsonArray()}}},
                     {"directory", QJsonObject()}}));
    m_seenBefore = int(m_server->requests().size());
}

void TestDiscovery::useSettings(const QString &key, int pollMs)
{
    QMap<QString, QString> values{{QString::fromLatin1(Service::kBaseUrlSetting), m_server->baseUrl()},
                                  {QString::fromLatin1(Service::kSigningKeySetting), key}};
    if (pollMs > 0)
        values.insert(QString::fromLatin1(DiscoveryManager::kPollIntervalSetting), QString::number(pollMs));
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(values));
}

QList<QVariantMap> TestDiscovery::memberQueries()
{
    QList<QVariantMap> queries;
    const QList<QVariantMap> all = m_server->requests();
    for (int i = m_seenBefore; i < all.size(); ++i) {
        if (all[i].value("path").toString().startsWith(kMembers))
            queries << all[i];
    }
    return queries;
}

// The query names brand and lower-cased role, carries the age limit and a fresh token whose
// signature the directory accepts; a wrong key is refused by the directory.
void TestDiscovery::signedQuery()
{
    QJsonObject noDate = member("m-2", "No date", "2886795267");
    noDate.remove("last_seen_ts");
    QVERIFY(setMembers("Quillon/teacher", {member("m-1", "Board room", "2886795266"), noDate}));
    Service service;
    QSignalSpy spy(&service, &Service::machineInfoListReceived);
    QVERIFY(service.getMachineInfos("Quillon", "Teacher", 180));
    QList<QVariant> first = answer(spy);
    QCOMPARE(first.value(1).toBool(), true);
    const auto infos = first.value(0).value<QList<MachineInfo>>();
    QCOMPARE(infos.size(), 2);
    QCOMPARE(infos[0].memberId, QStringLiteral("m-1"));
    QCOMPARE(infos[0].roomName, QStringLiteral("Board room"));
    QCOMPARE(infos[0].branding, QStringLiteral("Quillon"));
    QCOMPARE(infos[0].meetingId, QStringLiteral("2886795266"));
    QCOMPARE(infos[0].role, QStringLiteral("any"));
    QCOMPARE(infos[0].lastSeen, QDateTime(QDate(2026, 12, 14), QTime(9, 59, 58, 250), Qt::UTC));
    // Listed without a time.
    QCOMPARE(infos[1].roomName, QStringLiteral("No date"));
    QVERIFY(!infos[1].lastSeen.isValid());

    QVERIFY(service.getMachineInfos("Quillon", "Teacher", 180));
    QCOMPARE(answer(spy).value(1).toBool(), true);
    const QList<QVariantMap> queries = memberQueries();
    QCOMPARE(queries.size(), 2);
    QStringList tokens;
    for (const QVariantMap &query : queries) {
        QCOMPARE(query.value("path").toString(), kMembers + "/Quillon/teacher?maxMemberAgeSeconds=180");
        QVERIFY(query.value("signatureValid").toBool());
        const QVariantMap headers = query.value("headers").toMap();
        QCOMPARE(headers.value("Content-Type").toString(), QStringLiteral("application/json"));
        const QString token = headers.value("x-rnd-token").toString();
        QVERIFY2(QRegularExpression("^[a-z]{20}$").match(token).hasMatch(), qPrintable(token));
        tokens << token << headers.value("x-rnd-token-signature").toString();
    }
    QVERIFY(tokens[0] != tokens[2] && tokens[1] != tokens[3]);

    // Signed under another key: the directory refuses, and that is a failure, not an empty list.
    useSettings(QStringLiteral("00000000-0000-0000-0000-000000000000"));
    QVERIFY(service.getMachineInfos("Quillon", "teacher", 180));
    const QList<QVariant> refused = answer(spy);
    QCOMPARE(refused.value(1).toBool(), false);
    QVERIFY(refused.value(0).value<QList<MachineInfo>>().isEmpty());
    QCOMPARE(memberQueries().last().value("status").toInt(), 401);
    QVERIFY(!memberQueries().last().value("signatureValid").toBool());
}

void TestDiscovery::replies_data()
{
    QTest::addColumn<QJsonObject>("directory");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<int>("count");

    QTest::newRow("200 empty directory") << QJsonObject{{"status", 200}, {"body", R"({"members":[]})"}} << true << 0;
    QTest::newRow("200 member not an object")
        << QJsonObject{{"status", 200}, {"body", R"({"members":[7,{"room_name":"R"}]})"}} << true << 2;
    QTest::newRow("200 without members") << QJsonObject{{"status", 200}, {"body", R"({"other":[]})"}} << false << 0;
    QTest::newRow("200 garbage") << QJsonObject{{"status", 200}, {"body", "<html>"}} << false << 0;
    QTest::newRow("200 array") << QJsonObject{{"status", 200}, {"body", "[]"}} << false << 0;
    QTest::newRow("400") << QJsonObject{{"status", 400}, {"body", "{}"}} << false << 0;
    QTest::newRow("401") << QJsonObject{{"status", 401}, {"body", "{}"}} << false << 0;
    QTest::newRow("404") << QJsonObject{{"status", 404}, {"body", "{}"}} << false << 0;
    QTest::newRow("500") << QJsonObject{{"status", 500}, {"body", "{}"}} << false << 0;
    // Aborted by the 5 s time-out.
    QTest::newRow("stall") << QJsonObject{{"stall", true}} << false << 0;
}

// Every sent query ends in exactly one answer; only a member list counts as one.
void TestDiscovery::replies()
{
    QFETCH(QJsonObject, directory);
    QFETCH(bool, succeeded);
    QFETCH(int, count);
    QVERIFY(control({{"directory", directory}}));
    Service service;
    QSignalSpy spy(&service, &Service::machineInfoListReceived);
    QVERIFY(service.getMachineInfos("Quillon", "any", 180));
    const QList<QVariant> result = answer(spy, 15000);
    QVERIFY(!result.isEmpty());
    QCOMPARE(result.value(1).toBool(), succeeded);
    QCOMPARE(result.value(0).value<QList<MachineInfo>>().size(), count);
    QTest::qWait(100);
    QCOMPARE(spy.size(), 0);
}

void TestDiscovery::refusedQueries()
{
    Service service;
    QSignalSpy spy(&service, &Service::machineInfoListReceived);
    QVERIFY(!service.getMachineInfos(QString(), "any", 180));
    QVERIFY(!service.getMachineInfos("Quillon", QString(), 180));
    QTest::qWait(200);
    QCOMPARE(spy.size(), 0);
    QVERIFY(memberQueries().isEmpty());
}

// A member record is written signed, with this installation's id and without member id or
// last-seen time; a record missing a required field is not sent.
void TestDiscovery::publish()
{
    Service service;
    QSignalSpy spy(&service, &Service::publishMachineInfoFinished);
    MachineInfo info{QString(), "Board room", "Quillon", "2886795266", "any", QDateTime()};
    QVERIFY(service.publishMachineInfo(info));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.takeFirst().value(0).toBool(), true);
    const QVariantMap put = memberQueries().last();
    QCOMPARE(put.value("method").toString(), QStringLiteral("PUT"));
    QCOMPARE(put.value("path").toString(), kMembers);
    QVERIFY(put.value("signatureValid").toBool());
    const QVariantMap body = put.value("putBody").toMap();
    QCOMPARE(QStringList(body.keys()), (QStringList{"branding", "id", "meeting_id", "role", "room_name", "ts"}));
    QCOMPARE(body.value("room_name").toString(), QStringLiteral("Board room"));
    QVERIFY(!body.value("id").toString().isEmpty());
    QVERIFY(QDateTime::fromString(body.value("ts").toString(), Qt::ISODateWithMs).isValid());

    for (QString MachineInfo::*field : {&MachineInfo::roomName, &MachineInfo::branding, &MachineInfo::meetingId,
                                        &MachineInfo::role}) {
        MachineInfo missing = info;
        (missing.*field).clear();
        QVERIFY(!service.publishMachineInfo(missing));
    }
    QTest::qWait(200);
    QCOMPARE(spy.size(), 0);
}

// A room named at length in the directory shows with as much of its name as a window shows.
void TestDiscovery::longRoomNamesAreCut()
{
    const QString longName(100000, QLatin1Char('r'));
    QVERIFY(control({{"members", QJsonObject{{"Quillon/any", QJsonArray{member("1", longName, "1")}}}},
                     {"directory", QJsonObject()}}));
    auto *service = new Service;
    DiscoveryManager manager(QStringLiteral("Quillon"), nullptr, service);
    QSignalSpy answers(service, &Service::machineInfoListReceived);
    manager.start(false);
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.first().first().value<QList<MachineInfo>>().value(0).roomName.size(),
             halcyon::kMaxPeerNameLength);
    QCOMPARE(shownNames(manager), QStringList{longName.left(halcyon::kMaxPeerNameLength)});
}

// The list is sorted by name without regard to case (equal names keep the directory's order)
// and follows the role; an answer for the role left behind does not show.
void TestDiscovery::sortsAndFollowsTheRole()
{
    QVERIFY(control({{"members",
                      QJsonObject{{"Quillon/any",
                                   QJsonArray{member("1", "beta", "1"), member("2", "alpha", "2"),
                                              member("3", "Gamma", "3"), member("4", "Alpha", "4")}},
                                  {"Quillon/teacher", QJsonArray{member("t", "Teachers' room", "9")}}}},
                     {"directory", QJsonObject()}}));
    auto *service = new Service;
    DiscoveryManager manager(QStringLiteral("Quillon"), nullptr, service);
    QSignalSpy answers(service, &Service::machineInfoListReceived);
    QSignalSpy counts(&manager, &DiscoveryManager::itemCountChanged);
    manager.start(false);
    QVERIFY(answers.wait(10000));
    QCOMPARE(manager.itemCount(), 4);
    QCOMPARE(shownNames(manager), (QStringList{"alpha", "Alpha", "beta", "Gamma"}));
    QCOMPARE(manager.receiversDiscovered()->index(0, 0).data(Qt::UserRole + 2).toString(), QStringLiteral("2"));
    QCOMPARE(manager.receiversDiscovered()->index(0, 0).data(Qt::UserRole + 3).toString(), QStringLiteral("2"));

    // The same role again: the list stays until the answer, which is asked for at once.
    counts.clear();
    manager.start(false);
    QCOMPARE(manager.itemCount(), 4);
    QVERIFY(answers.wait(10000));
    QCOMPARE(counts.size(), 1); // every reset tells, also when the count stays
    QCOMPARE(manager.itemCount(), 4);

    // Signing in switches to the teachers' list: emptied at once, then filled. The answer for
    // "any" still on its way is not shown.
    QVERIFY(control({{"directory", QJsonObject{{"delayMs", 1500}}}}));
    manager.start(false);
    // The query for "any" has reached the directory and is answered late; the teachers' query
    // is answered at once.
    QTest::qWait(500);
    QVERIFY(control({{"directory", QJsonObject()}}));
    manager.start(true);
    QCOMPARE(manager.itemCount(), 0);
    QCOMPARE(manager.role(), QStringLiteral("teacher"));
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(manager), QStringList{"Teachers' room"}, 10000);
    QTest::qWait(1500);
    QCOMPARE(shownNames(manager), QStringList{"Teachers' room"});
    bool askedAsTeacher = false;
    for (const QVariantMap &query : memberQueries())
        askedAsTeacher |= query.value("path").toString().startsWith(kMembers + "/Quillon/teacher?");
    QVERIFY(askedAsTeacher);
}

void TestDiscovery::pollingAddsAndRemoves()
{
    useSettings(kKey, 200);
    QVERIFY(setMembers("Quillon/any", {member("1", "One", "1")}));
    DiscoveryManager manager(QStringLiteral("Quillon"), nullptr, new Service);
    QCOMPARE(manager.pollInterval(), 200);
    manager.start(false);
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(manager), QStringList{"One"}, 10000);
    QVERIFY(setMembers("Quillon/any", {member("1", "One", "1"), member("2", "Two", "2")}));
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(manager), (QStringList{"One", "Two"}), 10000);
    QVERIFY(setMembers("Quillon/any", {member("2", "Two", "2")}));
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(manager), QStringList{"Two"}, 10000);
    // The directory saying there is nobody empties the list.
    QVERIFY(setMembers("Quillon/any", {}));
    QTRY_COMPARE_WITH_TIMEOUT(manager.itemCount(), 0, 10000);
}

void TestDiscovery::failuresKeepTheRows_data()
{
    QTest::addColumn<QJsonObject>("directory");
    QTest::newRow("500") << QJsonObject{{"status", 500}, {"body", "{}"}};
    QTest::newRow("401") << QJsonObject{{"status", 401}, {"body", "{}"}};
    QTest::newRow("garbage") << QJsonObject{{"status", 200}, {"body", "<html>"}};
    QTest::newRow("stall") << QJsonObject{{"stall", true}};
}

// A directory that fails or stops answering leaves the receivers listed, and the log says so.
void TestDiscovery::failuresKeepTheRows()
{
    QFETCH(QJsonObject, directory);
    useSettings(kKey, 300);
    QVERIFY(setMembers("Quillon/any", {member("1", "One", "1"), member("2", "Two", "2")}));
    auto *service = new Service;
    DiscoveryManager manager(QStringLiteral("Quillon"), nullptr, service);
    QSignalSpy answers(service, &Service::machineInfoListReceived);
    manager.start(false);
    QTRY_COMPARE_WITH_TIMEOUT(manager.itemCount(), 2, 10000);
    LogCapture log;
    QVERIFY(control({{"directory", directory}}));
    answers.clear();
    QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty() && !answers.last().value(1).toBool(), 15000);
    QCOMPARE(shownNames(manager), (QStringList{"One", "Two"}));
    QVERIFY2(log.contains("The directory did not answer; keeping the 2 listed receivers"), qPrintable(log.all()));
    QVERIFY(manager.isPolling());
    // Once the directory answers again the list follows it.
    QVERIFY(setMembers("Quillon/any", {member("3", "Three", "3")}));
    QTRY_COMPARE_WITH_TIMEOUT(shownNames(manager), QStringList{"Three"}, 15000);
}

// What arrives after stop changes nothing and does not start polling again, also the answer
// to a Join under way.
void TestDiscovery::answerAfterStopChangesNothing()
{
    QVERIFY(setMembers("Quillon/any", {member("1", "One", "1")}));
    auto *service = new Service;
    DiscoveryManager manager(QStringLiteral("Quillon"), nullptr, service);
    QSignalSpy answers(service, &Service::machineInfoListReceived);
    QSignalSpy selected(&manager, &DiscoveryManager::receiverSelected);
    manager.start(false);
    QTRY_COMPARE_WITH_TIMEOUT(manager.itemCount(), 1, 10000);
    answers.clear();

    QVERIFY(control({{"directory", QJsonObject{{"delayMs", 500}}}}));
    const int before = int(memberQueries().size());
    manager.start(false);
    manager.stop();
    QCOMPARE(manager.itemCount(), 0);
    manager.start(false);
    QTRY_COMPARE_WITH_TIMEOUT(manager.itemCount(), 1, 10000);
    manager.selectReceiver("1", "1");
    QCOMPARE(manager.state(), DiscoveryManager::Validating);
    manager.stop();
    QCOMPARE(manager.state(), DiscoveryManager::Idle);
    // Every answer has come back by now.
    QTRY_COMPARE_WITH_TIMEOUT(int(memberQueries().size()), before + 3, 10000);
    QTest::qWait(500);
    QCOMPARE(manager.itemCount(), 0);
    QCOMPARE(selected.size(), 0);
    QVERIFY(!manager.isPolling());
    QCOMPARE(manager.state(), DiscoveryManager::Idle);
    // The one answer that counted is the one of the second start.
    QCOMPARE(answers.size(), 1);
}

void TestDiscovery::validation_data()
{
    QTest::addColumn<QString>("branding");
    QTest::addColumn<QJsonObject>("state");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("rowsAfter");

    const QJsonArray moved{member("r", "Room", "2222222222"), member("o", "Other", "3333333333")};
    const QJsonArray left{member("o", "Other", "3333333333")};
    QTest::newRow("meeting ID changed")
        << "Quillon" << QJsonObject{{"members", QJsonObject{{"Quillon/any", moved}}}} << "2222222222" << 2;
    QTest::newRow("receiver left")
        << "Quillon" << QJsonObject{{"members", QJsonObject{{"Quillon/any", left}}}} << "1111111111" << 1;
    QTest::newRow("directory empty: the list stays")
        << "Quillon" << QJsonObject{{"members", QJsonObject{{"Quillon/any", QJsonArray()}}}} << "1111111111" << 2;
    QTest::newRow("directory fails")
        << "Quillon" << QJsonObject{{"directory", QJsonObject{{"status", 500}, {"body", "{}"}}}} << "1111111111"
        << 2;
    // No brand to ask for: the query is refused and the row's ID is used at once.
    QTest::newRow("query refused") << "" << QJsonObject() << "1111111111" << 0;
}

// Join on a row asks the directory again: the receiver's current meeting ID goes to the join
// form, or the row's own when the receiver is gone or the directory cannot tell. Polling goes
// on afterwards and the state stays Validating until the join form is done.
void TestDiscovery::validation()
{
    QFETCH(QString, branding);
    QFETCH(QJsonObject, state);
    QFETCH(QString, expected);
    QFETCH(int, rowsAfter);
    QVERIFY(setMembers("Quillon/any", {member("r", "Room", "1111111111"), member("o", "Other", "3333333333")}));
    auto *service = new Service;
    DiscoveryManager manager(branding, nullptr, service);
    QSignalSpy selected(&manager, &DiscoveryManager::receiverSelected);
    QSignalSpy states(&manager, &DiscoveryManager::stateChanged);
    manager.start(false);
    if (!branding.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(manager.itemCount(), 2, 10000);
    QVERIFY(control(state));
    manager.selectReceiver("r", "1111111111");
    QCOMPARE(manager.state(), DiscoveryManager::Validating);
    QCOMPARE(states.size(), 1);
    QVERIFY(!branding.isEmpty() ? !manager.isPolling() : true);
    QTRY_COMPARE_WITH_TIMEOUT(selected.size(), 1, 10000);
    QCOMPARE(selected.first().value(0).toString(), expected);
    QCOMPARE(manager.itemCount(), rowsAfter);
    QCOMPARE(manager.state(), DiscoveryManager::Validating);
    QVERIFY(manager.isPolling());
    manager.resume();
    QCOMPARE(manager.state(), DiscoveryManager::Idle);
    QTest::qWait(100);
    QCOMPARE(selected.size(), 1);
}

QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_discovery.moc"
