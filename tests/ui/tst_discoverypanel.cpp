// The start screen's list of receivers in the real window with the real client, against the
// local HTTPS directory and broadcast API (tests/net/servers/directoryserver.py) and receiver
// simulators: the rows show the directory's receivers, Join on a row joins the receiver whose
// meeting ID the directory gives for it, and a join without sign-in first asks whether the
// meeting is broadcast. Pictures of the start screen with rows and without are compared with
// tests/ui/reference/discovery-*.png.

#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "referenceimage.h"
#include "windowitems.h"

#include <app/appconfigurationmanager.h>
#include <net/cloud/broadcastmanager.h>
#include <session/client.h>
#include <session/connection.h>
#include <net/discovery/discoverymanager.h>
#include <net/discovery/discoveryservice.h>
#include <messaging/localclientmessenger.h>
#include <app/networkstatesource.h>
#include <program/qmlregistrations.h>
#include <receiversim.h>
#include <app/settingsmanager.h>
#include <app/systemmanager.h>
#include <testfolders.h>
#include <qml/uiregistration.h>
#include <whiteboard/vellumqml.h>
#include <obrtc/webrtccore.h>

#include <QCursor>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::client::discovery::DiscoveryManager;

namespace {
// The directory script is started with this key and the client gets it as its signing key setting,
// so both must use the same constant.
const QString kKey = QStringLiteral("7E21C4A9-5D3B-4A60-9F18-C2B7E64D0A35");
// Two addresses allow two simulators side by side, each with the meeting ID computed from its own
// address. A join that reaches the wrong one can then be told apart.
const QString kAddressA = ReceiverSim::loopbackAddress(51);
const QString kAddressB = ReceiverSim::loopbackAddress(52);
const QString kIdA = ReceiverSim::meetingIdFor(kAddressA);
const QString kIdB = ReceiverSim::meetingIdFor(kAddressB);

QByteArray toJson(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact); }

// The branding and role repeat the "Quillon/any" key under which setMembers() files the entry. The
// time stamp is fixed, so the list does not depend on the clock.
QJsonObject member(const QString &id, const QString &name, const QString &meetingId)
{
    return {{"member_id", id}, {"room_name", name}, {"branding", "Quillon"}, {"meeting_id", meetingId},
            {"role", "any"}, {"last_seen_ts", "2026-12-14T09:59:58.250Z"}};
}

// The machine's network as the client sees it: online, with the internet answering.
class Online : public halcyon::NetworkStateSource
{
public:
    using NetworkStateSource::NetworkStateSource;
    // Fixed answers keep the client's behaviour the same on a machine without a network, where
    // these tests need only loopback.
    bool online() const override { return true; }
    bool internet() const override { return true; }
    bool accessPoint() const override { return false; }
};
} // namespace

// Stands in for the web browser.
class BrowserCapture : public QObject
{
    Q_OBJECT
public:
    // Grows with each opened address. init() empties it before each test function and each data
    // row, so a test sees only its own.
    QList<QUrl> opened;
public slots:
    // Called by name through the meta-object system, so it has to remain a slot that takes one
    // QUrl, and its name must match the string given to setUrlHandler().
    void open(const QUrl &url) { opened << url; }
};

// One window and one client serve all the tests, so each test has to hand them back at the start
// screen with the connection Idle. Tests steer the outside world through control() on the
// directory server, act through click() and typeAndConnect(), and then read the result from the
// window, the simulators' event logs and the captured browser addresses.
class TestDiscoveryPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void listShowsTheDirectory();
    void joinFromRow_data();
    void joinFromRow();
    void broadcastViewerOffered();
    void stalledBroadcastCheckJoins_data();
    void stalledBroadcastCheckJoins();

private:
    bool control(const QJsonObject &state) { return m_directory->control(toJson(state)); }
    bool setMembers(const QJsonArray &members)
    {
        // The empty directory object goes with each list so that a delayMs set by joinFromRow()
        // does not carry over to later answers.
        return control({{"members", QJsonObject{{"Quillon/any", members}}}, {"directory", QJsonObject()}});
    }
    QQuickItem *visibleItem(const QString &name, QQuickItem *root = nullptr) const;
    // The rows of the discovery list that are shown, top to bottom.
    QList<QQuickItem *> rows() const;
    QStringList rowNames() const;
    QQuickItem *rowNamed(const QString &name) const;
    void click(QQuickItem *target);
    void comparePicture(const QString &name);
    // Types a session ID into the join form and presses Connect.
    void typeAndConnect(const QString &meetingId);
    void leaveMeeting();

    QTemporaryDir m_dir;
    nettest::TestCa m_ca;
    // Plays two parts, the receiver directory and the broadcast API, and its request log shows
    // whether the client asked about a broadcast.
    std::unique_ptr<nettest::ReplyServer> m_directory;
    std::unique_ptr<nettest::ReplyServer> m_credentials;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to m_engine and is dangling once cleanupTestCase() has reset that.
    QQuickWindow *m_window = nullptr;
    BrowserCapture m_browser;
};

// Searches depth first through the visual tree and returns the first match. A null result means
// either that no such item exists or that it is hidden, so tests use it to check that something is
// not shown. Items that may still be hidden have to be fetched with findChild() instead.
QQuickItem *TestDiscoveryPanel::visibleItem(const QString &name, QQuickItem *root) const
{
    if (!root)
        root = m_window->contentItem();
    // isVisible() takes the ancestors into account, so nothing below a hidden item can be visible
    // and the whole branch is skipped.
    if (!root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = visibleItem(name, child))
            return found;
    }
    return nullptr;
}

// Reads the list afresh on each call and returns an empty list while the view is hidden. The
// pointers are for immediate use, because a later poll of the directory may replace the rows.
QList<QQuickItem *> TestDiscoveryPanel::rows() const
{
    QList<QQuickItem *> found;
    QQuickItem *view = visibleItem(QStringLiteral("discoveryListView"));
    if (!view)
        return found;
    // The rows are items of the view's content, not its QObject children.
    const QList<QQuickItem *> content = view->property("contentItem").value<QQuickItem *>()->childItems();
    // The content item can hold other children besides rows, and rows that the view keeps but does
    // not show, hence the test of both name and visibility.
    for (QQuickItem *row : content) {
        if (row->objectName() == QLatin1String("discoveryRow") && row->isVisible())
            found << row;
    }
    // The order of child items is the order of creation or stacking and need not be the order on
    // the screen, so the rows are sorted by position.
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return found;
}

// Built from a new call of rows() each time, which lets the QTRY macros repeat it until the
// expected names appear.
QStringList TestDiscoveryPanel::rowNames() const
{
    QStringList names;
    for (QQuickItem *row : rows())
        names << row->property("name").toString();
    return names;
}

// Gives the topmost row of that name, or null when none is shown.
QQuickItem *TestDiscoveryPanel::rowNamed(const QString &name) const
{
    for (QQuickItem *row : rows()) {
        if (row->property("name").toString() == name)
            return row;
    }
    return nullptr;
}

// Accepts null, so callers can pass the result of a search directly and get a failure instead of a
// crash. A failed QVERIFY marks the test as failed but returns only from this helper; the calling
// test goes on with its next line.
void TestDiscoveryPanel::click(QQuickItem *target)
{
    QVERIFY(target);
    QVERIFY(target->isEnabled());
    // The mouse event needs window coordinates, so the item's own centre is mapped to the scene:
    // for an item of 100 by 40 that is its point (50, 20), wherever the item lies.
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

void TestDiscoveryPanel::comparePicture(const QString &name)
{
    // Images load and panels lay out asynchronously; let every frame settle.
    QTest::qWait(600);
    QString message;
    const auto outcome = reference::compare(m_window->grabWindow(), name, &message);
    // Writing a new reference is not a failure, so the message is only logged. Any result other
    // than Matches fails with the reason that compare() gave.
    if (outcome == reference::Outcome::Written)
        qInfo() << message;
    else
        QVERIFY2(outcome == reference::Outcome::Matches, qPrintable(message));
}

void TestDiscoveryPanel::typeAndConnect(const QString &meetingId)
{
    QQuickItem *idField = visibleItem(QStringLiteral("meetingIdField"));
    QVERIFY(idField);
    // The window is shared by all tests, so text left from an earlier join has to go before the
    // new ID is typed.
    idField->setProperty("text", QString());
    QMetaObject::invokeMethod(idField, "forceActiveFocus");
    // Real key events pass through the field's own input handling, which setting the property
    // would skip. toLatin1() limits this to characters of that set, which is enough for an ID.
    for (const QChar c : meetingId)
        QTest::keyClick(m_window, c.toLatin1());
    // Catches lost or altered characters here, where the cause is plain, and not later as a join
    // that never happens.
    QCOMPARE(idField->property("text").toString(), meetingId);
    click(visibleItem(QStringLiteral("btnConnect")));
}

// Returns only when the connection is Idle or the wait has failed, since the next test uses the
// same client and must not start inside a meeting that is still closing.
void TestDiscoveryPanel::leaveMeeting()
{
    halcyon::Client::instance()->disconnectFromMeeting();
    QTRY_COMPARE_WITH_TIMEOUT(int(halcyon::Client::instance()->connection()->status()),
                              int(halcyon::client::Connection::Idle), 10000);
}

void TestDiscoveryPanel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    testsupport::useTestFolders(m_dir.path(), "InterfaceTests", "tst_discoverypanel");
    // The theme is read from the working folder.
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    // The pictures are compared pixel by pixel, so the text has to be drawn with the font from the
    // resources, at a fixed size and without hinting, and not with whatever the machine has
    // installed.
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/CustomComponents/fonts/Inter-Regular.ttf"));
    QVERIFY(font >= 0);
    QFont appFont(QFontDatabase::applicationFontFamilies(font).value(0));
    appFont.setPixelSize(13);
    appFont.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(appFont);
    // Moves the pointer to the last pixel of a 1920 by 1080 screen, so that no item is drawn in
    // its hover state in the pictures.
    QCursor::setPos(QGuiApplication::primaryScreen(), QPoint(1919, 1079));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
    // Set before main.qml is loaded, so the window starts with this source. The new object is
    // given the parent and is deleted with it.
    halcyon::SystemManager::setNetworkStateMaker([](QObject *parent) { return new Online(parent); });

    // The directory speaks HTTPS with a certificate from this authority, which therefore has to be
    // trusted before the client makes its first request.
    QVERIFY(m_ca.create(m_dir.path()));
    QVERIFY(nettest::trustCa(m_ca.caCertificate));
    m_directory = std::make_unique<nettest::ReplyServer>(m_dir.path());
    QVERIFY(m_directory->startScript(QStringLiteral("directoryserver.py"), m_ca, {QStringLiteral("--key"), kKey}));
    // An empty list to begin with: listShowsTheDirectory() runs first and expects the background
    // without rows.
    QVERIFY(setMembers({}));
    // The credential service on loopback hands out no STUN or TURN server.
    const QString credentialsKey = QStringLiteral("5D0C2A71-93B4-4E6F-8A1D-2C7E9F30B6A4");
    m_credentials = std::make_unique<nettest::ReplyServer>(m_dir.path());
    QVERIFY(m_credentials->start(nullptr, credentialsKey));
    // The inner toJson() makes the body, which is then a plain string in the outer message, so the
    // server can return it unchanged.
    QVERIFY(m_credentials->control(
        toJson({{"status", 200}, {"body", QString::fromUtf8(toJson({{"uris", QJsonArray()}, {"ttl", 86400}}))}})));
    // Discovery and broadcast settings point to the same base URL because one script answers for
    // both. The servers are already running here, as their addresses are part of the settings.
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(
        {{QStringLiteral("rest/stunturnhost"), m_credentials->baseUrl()},
         {QStringLiteral("stunturn/sharedkey"), credentialsKey},
         {QString::fromLatin1(halcyon::discovery::Service::kBaseUrlSetting), m_directory->baseUrl()},
         {QString::fromLatin1(halcyon::discovery::Service::kSigningKeySetting), kKey},
         {QString::fromLatin1(DiscoveryManager::kPollIntervalSetting), QStringLiteral("300")},
         {QString::fromLatin1(halcyon::BroadcastManager::kBaseUrlSetting), m_directory->baseUrl()}}));
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    halcyon::SettingsManager::instance()->setAskResolution(false);
    halcyon::SettingsManager::instance()->setName(QStringLiteral("Room PC"));

    // The types have to be known before the engine loads main.qml, which uses them.
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    halcyon::registerQmlTypes();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // typeAndConnect() sends key events to the focused field, so the window must be the active
    // one.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestDiscoveryPanel::init()
{
    // Several tests start a new simulator on the same address, and a certificate remembered from
    // an earlier one must not count against the next.
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    // Undoes what the broadcast tests set, so that the following test is not offered a viewer or
    // held up by a stalled check.
    QVERIFY(control({{"broadcasts", QJsonArray()}, {"broadcastStall", false}}));
    m_browser.opened.clear();
}

void TestDiscoveryPanel::cleanupTestCase()
{
    // The handler refers to m_browser, so it is removed while that object still exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The window goes before the servers, so it is not left running against servers that have
    // stopped.
    m_engine.reset();
    m_directory.reset();
    m_credentials.reset();
}

// The directory's receivers appear sorted by name without regard to case, with their count;
// when the directory lists none, the background returns.
void TestDiscoveryPanel::listShowsTheDirectory()
{
    QVERIFY(visibleItem(QStringLiteral("joinImageBackground")));
    QVERIFY(!visibleItem(QStringLiteral("discoveryList")));
    // Given in the order b, a, c with mixed case. A case-sensitive sort would put "Board room" and
    // "Cafeteria" before "atrium", since capitals come first; the expected order shows that case
    // is ignored. The third receiver has no simulator behind it, as it is only listed and never
    // joined.
    QVERIFY(setMembers({member("b", "Board room", kIdA), member("a", "atrium", kIdB),
                        member("c", "Cafeteria with a very long name that does not fit in its row", "3333333333")}));
    QTRY_COMPARE_WITH_TIMEOUT(rowNames().size(), 3, 10000);
    QCOMPARE(rowNames(),
             (QStringList{"atrium", "Board room", "Cafeteria with a very long name that does not fit in its row"}));
    QVERIFY(!visibleItem(QStringLiteral("joinImageBackground")));
    QCOMPARE(visibleItem(QStringLiteral("txtDiscoveryTitle"))->property("text").toString(),
             QStringLiteral("Available displays"));
    QCOMPARE(visibleItem(QStringLiteral("txtDiscoverySubtitle"))->property("text").toString(),
             QStringLiteral("We have found <b>3</b> displays nearby"));
    comparePicture(QStringLiteral("discovery-rows"));

    QVERIFY(setMembers({member("b", "Board room", kIdA)}));
    // Going from three rows to one also checks the singular: the subtitle says "1 display" and no
    // longer "displays".
    QTRY_COMPARE_WITH_TIMEOUT(rowNames(), QStringList{"Board room"}, 10000);
    QCOMPARE(visibleItem(QStringLiteral("txtDiscoverySubtitle"))->property("text").toString(),
             QStringLiteral("We have found <b>1</b> display nearby"));

    QVERIFY(setMembers({}));
    // The list and the background take turns, so the disappearance of one is followed by a check
    // for the other.
    QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("discoveryList")), 10000);
    QVERIFY(visibleItem(QStringLiteral("joinImageBackground")));
    comparePicture(QStringLiteral("discovery-none"));
}

void TestDiscoveryPanel::joinFromRow_data()
{
    QTest::addColumn<bool>("receiverLeft");
    QTest::newRow("listed receiver") << false;
    // The directory no longer lists the clicked receiver when Join asks again: the row's own
    // meeting ID is joined.
    QTest::newRow("receiver left") << true;
}

// Join on a row joins the simulator whose meeting ID the row carries (no broadcast: 404), and
// not the other one.
void TestDiscoveryPanel::joinFromRow()
{
    QFETCH(bool, receiverLeft);
    ReceiverSim::Options optionsA{kAddressA};
    optionsA.scenario = QJsonObject{{"meetingId", kIdA}, {"webrtc", true}};
    // Both simulators run, so a join that picks the wrong row would succeed at the other one and
    // be seen in its log.
    ReceiverSim simA(optionsA);
    QVERIFY2(simA.start(), qPrintable(simA.error()));
    ReceiverSim::Options optionsB{kAddressB};
    optionsB.scenario = QJsonObject{{"meetingId", kIdB}, {"webrtc", true}};
    ReceiverSim simB(optionsB);
    QVERIFY2(simB.start(), qPrintable(simB.error()));

    // "Board room" is sent first but shown second. Choosing by the directory's order instead of
    // the shown row would therefore reach the wrong receiver.
    QVERIFY(setMembers({member("b", "Board room", kIdA), member("a", "Atrium", kIdB)}));
    QTRY_COMPARE_WITH_TIMEOUT(rowNames(), (QStringList{"Atrium", "Board room"}), 10000);
    if (receiverLeft) {
        // Answers come late from now on, so the row is still shown when it is clicked.
        QVERIFY(control({{"members", QJsonObject{{"Quillon/any", QJsonArray{member("a", "Atrium", kIdB)}}}},
                         {"directory", QJsonObject{{"delayMs", 2500}}}}));
    }
    QQuickItem *row = rowNamed(QStringLiteral("Board room"));
    QVERIFY(row);
    QQuickItem *join = nullptr;
    // Each row has a button of this name, so only the children of the chosen row are searched. If
    // none is found, join stays null and click() reports it.
    for (QQuickItem *child : row->childItems()) {
        if (child->objectName() == QLatin1String("btnDiscoveryRowJoin"))
            join = child;
    }
    click(join);
    // Checked without waiting: the state has to change within the click itself, before an answer
    // from the directory can arrive.
    QCOMPARE(int(halcyon::Client::instance()->discoveryManager()->state()), int(DiscoveryManager::Validating));

    // findChild() also finds hidden items, which is needed because the panel becomes visible only
    // after the join. The ID field below is fetched in the same way, since the meeting has
    // replaced the form by then.
    QQuickItem *meetingPanel = m_window->findChild<QQuickItem *>(QStringLiteral("meetingPanel"));
    QVERIFY(meetingPanel);
    QTRY_VERIFY_WITH_TIMEOUT(meetingPanel->isVisible(), 20000);
    QCOMPARE(m_window->findChild<QQuickItem *>(QStringLiteral("meetingIdField"))->property("text").toString(), kIdA);
    QVERIFY(simA.events("open").size() >= 1);
    QVERIFY(simB.events("open").isEmpty());
    // Not signed in: the broadcast API was asked about that meeting and said no.
    bool asked = false;
    // && binds more tightly than |=, so a request counts only when both its path and its 404
    // status fit.
    for (const QVariantMap &request : m_directory->requests())
        asked |= request.value("path").toString() == QStringLiteral("/broadcast-api/v2/bcast/room/%1/version").arg(kIdA)
            && request.value("status").toInt() == 404;
    QVERIFY(asked);
    QVERIFY(m_browser.opened.isEmpty());
    // In the meeting the list is not polled.
    QVERIFY(!halcyon::Client::instance()->discoveryManager()->isPolling());
    leaveMeeting();
    // Polling resumes only some time after the connection is Idle, hence the wait.
    QTRY_VERIFY(halcyon::Client::instance()->discoveryManager()->isPolling());
    QCOMPARE(int(halcyon::Client::instance()->discoveryManager()->state()), int(DiscoveryManager::Idle));
}

// A broadcast meeting: the user is offered the viewer, and choosing it opens the viewer page of
// that meeting instead of joining.
void TestDiscoveryPanel::broadcastViewerOffered()
{
    // The viewer should replace the join, yet a simulator runs all the same: without it a wrongly
    // started join would leave no trace to check.
    ReceiverSim::Options options{kAddressA};
    options.scenario = QJsonObject{{"meetingId", kIdA}, {"webrtc", true}};
    ReceiverSim sim(options);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QVERIFY(control({{"broadcasts", QJsonArray{kIdA}}}));
    typeAndConnect(kIdA);
    QObject *dialog = dialogOf(m_window, "mainModalDialog");
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), 10000);
    QCOMPARE(dialog->property("titleText").toString(), QStringLiteral("Broadcasting Main Display"));
    // click() aims at the button's position at that moment, so the dialog gets a little time to
    // come to rest.
    QTest::qWait(200);
    QQuickItem *view = visibleItem(QStringLiteral("btnDialogPrimary"));
    QVERIFY(view);
    QCOMPARE(view->property("text").toString(), QStringLiteral("View broadcast"));
    click(view);
    QTRY_COMPARE(m_browser.opened.size(), 1);
    QCOMPARE(m_browser.opened.first(),
             halcyon::Client::instance()->broadcastManager()->broadcastPageUrl(kIdA));
    // The comparison above uses the client's own function and would accept any mistake it makes,
    // so the end of the path is also checked against the meeting ID.
    QVERIFY(m_browser.opened.first().path().endsWith(QStringLiteral("/bcast/") + kIdA));
    QTRY_VERIFY(!dialog->property("visible").toBool());
    // That something does not happen can only be checked after giving it time to happen.
    QTest::qWait(300);
    QVERIFY(sim.events("open").isEmpty());
    QVERIFY(visibleItem(QStringLiteral("meetingIdField"))->isEnabled());
}

void TestDiscoveryPanel::stalledBroadcastCheckJoins_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("waits for the time-out") << false;
    // The user cancels while the check is out: its late end must not start the join.
    QTest::newRow("cancelled meanwhile") << true;
}

// A broadcast API that never answers holds the join only until the check's time-out.
void TestDiscoveryPanel::stalledBroadcastCheckJoins()
{
    QFETCH(bool, cancel);
    ReceiverSim::Options options{kAddressA};
    options.scenario = QJsonObject{{"meetingId", kIdA}, {"webrtc", true}};
    ReceiverSim sim(options);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // The meeting is listed as broadcast but the answer is held back, so the client has to join
    // without learning of it and without showing the dialog.
    QVERIFY(control({{"broadcasts", QJsonArray{kIdA}}, {"broadcastStall", true}}));
    typeAndConnect(kIdA);
    QObject *dialog = dialogOf(m_window, "mainModalDialog");
    if (cancel) {
        // Leaves time for the check to go out, so that the cancel falls in the middle of it and
        // not before it.
        QTest::qWait(300);
        click(visibleItem(QStringLiteral("btnCancelJoin")));
        QTRY_VERIFY(visibleItem(QStringLiteral("meetingIdField"))->isEnabled());
        // Past the check's time-out: nothing was joined.
        QTest::qWait(halcyon::BroadcastManager::kCheckTimeoutMs + 1500);
        QVERIFY(sim.events("open").isEmpty());
        QCOMPARE(int(halcyon::Client::instance()->connection()->status()), int(halcyon::client::Connection::Idle));
        QVERIFY(!dialog->property("visible").toBool());
        return;
    }
    // The wait has to be longer than the check's time-out, because the connection is opened only
    // after that has run out.
    QVERIFY(sim.waitForEvents("open", 1, 20000));
    QVERIFY(!dialog->property("visible").toBool());
    QTRY_COMPARE_WITH_TIMEOUT(int(halcyon::Client::instance()->connection()->status()),
                              int(halcyon::client::Connection::Connected), 20000);
    QVERIFY(m_browser.opened.isEmpty());
    // Only this branch needs to leave: the cancelled one has already found the connection Idle and
    // returned.
    leaveMeeting();
}

QTEST_MAIN(TestDiscoveryPanel)
#include "tst_discoverypanel.moc"
