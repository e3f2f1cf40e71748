// Analytics of a meeting driven in the real window with the real client against the receiver
// simulator and a local collector: the join, ten strokes, presenting the screen, stopping and
// leaving reach the collector as their events with the client's contexts in order, the
// collector being down for part of the meeting. Built a second time with a data folder that
// cannot be made: the client joins and presents as before and reports nothing.
#include "../analytics/collector_process.h"
#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "windowitems.h"

#include <app/analyticsmanager.h>
#include <app/appconfigurationmanager.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <session/client.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <app/obanalyticscontroller.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <obrtc/obrtc.h>
#include <program/qmlregistrations.h>
#include <receiversim.h>
#include <session/session.h>
#include <app/settingsmanager.h>
#include <testfolders.h>
#include <qml/uiregistration.h>
#include <whiteboard/vellumqml.h>
#include <obrtc/webrtccore.h>
#include <whiteboard/whiteboardcanvas.h>

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using nlohmann::json;

namespace {

// The meeting ID is computed from the address, so the simulator that listens there and the ID
// typed into the window stay in step when the number is changed.
const QString kAddress = ReceiverSim::loopbackAddress(45);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kReceiver = QStringLiteral("admin-receiver");
// The credential server is started with this key and the client receives it through the
// stunturn/sharedkey setting. Both take it from this constant because the two sides have to agree.
const QString kStunTurnKey = QStringLiteral("5D0C2A71-93B4-4E6F-8A1D-2C7E9F30B6A4");

const std::string kMeetingSchema = "iglu:com.orbano.quillon/ctx-meeting/jsonschema/1-0-0";
const std::string kStreamSchema = "iglu:com.orbano.quillon/ctx-stream/jsonschema/1-0-0";
// The order counts: schemasOf() results are compared element by element with this list at their
// end, and meeting() picks the display context by its position, kGlobals[2].
const std::vector<std::string> kGlobals{"iglu:com.orbano.common/ctx-os-info/jsonschema/1-0-0",
                                        "iglu:com.orbano.common/ctx-app-info/jsonschema/1-1-0",
                                        "iglu:com.orbano.common/ctx-display-info/jsonschema/1-0-0",
                                        "iglu:com.orbano.quillon/ctx-app-info/jsonschema/1-0-0",
                                        "iglu:com.orbano.common/ctx-device-info/jsonschema/1-0-0"};

// Goes through everything sim.messages() holds, so the result is a running total and not the
// number of new messages. A message without a subject yields an empty string and is not counted
// for a named subject.
int sentCount(const ReceiverSim &sim, const QString &subject)
{
    int count = 0;
    const QList<QJsonObject> messages = sim.messages();
    for (const QJsonObject &message : messages)
        count += message.value("subject").toString() == subject ? 1 : 0;
    return count;
}

// Keeps the contexts in the order in which the event carries them, so a comparison with the result
// also checks that order. The event must have a contexts member, as operator[] on a const json
// does not create one.
std::vector<std::string> schemasOf(const json &event)
{
    std::vector<std::string> out;
    for (const auto &context : event["contexts"]) {
        const std::string schema = context["schema"];
        // A search backwards from position 0 can match only at the very start, which makes this a
        // prefix test. Contexts with that prefix are left out, so the expected lists name just the
        // client's own.
        if (schema.rfind("iglu:com.snowplowanalytics", 0) != 0)
            out.push_back(schema);
    }
    return out;
}

// Gives the data of the first context with this schema, or a null json when there is none. Reading
// a string or number out of a null json throws, so meeting() compares schemasOf() first and
// returns there if a context is absent.
json contextOf(const json &event, const std::string &schema)
{
    for (const auto &context : event["contexts"]) {
        if (context["schema"] == schema)
            return context["data"];
    }
    return json();
}

// The left list is taken by value and extended as a copy, so kGlobals stays as it is. One schema
// in front of the five globals gives a list of six, and the two of the sharing event give seven.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// One long test function carries the whole scenario, because each step builds on the state left by
// the one before: the joined session, the stopped collector, the events waiting to be sent.
// initTestCase() prepares the servers, settings and QML types, meeting() loads the window and
// drives it, and cleanupTestCase() ends a meeting that a failed check left open.
class TestAnalyticsFlow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the folder handed to this server is removed
    // only when the server is gone.
    std::unique_ptr<nettest::ReplyServer> m_credentials;
    CollectorProcess m_collector;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // Belongs to m_engine as its root object, so it must not be used once cleanupTestCase() has
    // reset the engine.
    QQuickWindow *m_window = nullptr;
    // Set once in initTestCase() from the environment. meeting() turns its expectations round on
    // it: no reporting, no database file, no request to the collector.
    bool m_blockedData = false;

private slots:
    void initTestCase();
    void meeting();
    void cleanupTestCase();
};

// A check that fails here returns at once, and Qt Test then skips meeting() but still runs
// cleanupTestCase(), which therefore has to cope with a half-made setup.
void TestAnalyticsFlow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    testsupport::useTestFolders(m_dir.path(), "InterfaceTests", "tst_analyticsflow");
    if (qEnvironmentVariableIsSet("OB_BLOCKED_DATA_FOLDER")) {
        // A file where the data folder should be: no folder can be made under it, even by root.
        m_blockedData = true;
        const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
        QFile blocker(blocked);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        // Comes after useTestFolders(), so that this value is the one in force when the data
        // folder is looked up later.
        qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
    }
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    // Has to run before the settings are made, as they carry its hostPort().
    QVERIFY(m_collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
    m_credentials = std::make_unique<nettest::ReplyServer>(m_dir.path());
    QVERIFY(m_credentials->start(nullptr, kStunTurnKey));
    // An empty uris list means that the credential reply names no STUN or TURN server.
    const QByteArray noServers =
        QJsonDocument(QJsonObject{{"uris", QJsonArray()}, {"ttl", 86400}}).toJson(QJsonDocument::Compact);
    // The reply body is itself JSON but travels as a string inside the control message, so it is
    // encoded twice: {"body":"{\"ttl\":86400,\"uris\":[]}","status":200}.
    QVERIFY(m_credentials->control(
        QJsonDocument(QJsonObject{{"status", 200}, {"body", QString::fromUtf8(noServers)}}).toJson(QJsonDocument::Compact)));
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings(
        {{QStringLiteral("rest/stunturnhost"), m_credentials->baseUrl()},
         {QStringLiteral("stunturn/sharedkey"), kStunTurnKey},
         {QStringLiteral("analytics/collector"), QStringLiteral("http://") + QString::fromStdString(m_collector.hostPort())}}));
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    // QML types must be registered before a document that imports them is loaded. Both main.qml
    // and the canvas.qml written by meeting() come later.
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    pixlane::OBQTSurfaceItem::registerQmlType();
    halcyon::registerQmlTypes();
    // With no STUN or TURN server and only the loopback address, the media path to the simulator
    // needs no outside network.
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
    obrtc::OBRtc::instance()->init();
    halcyon::SettingsManager::instance()->setAskResolution(false);
}

void TestAnalyticsFlow::cleanupTestCase()
{
    // After a failed check in meeting() the client may still be connected. After a full run it is
    // Idle already and nothing is left to end.
    auto *connection = halcyon::Client::instance()->connection();
    if (connection && connection->status() != halcyon::client::Connection::Idle) {
        halcyon::Client::instance()->disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(int(connection->status()), int(halcyon::client::Connection::Idle), 10000);
    }
    // The calls have to be gone before the engine and its window are destroyed in the next step.
    QTRY_VERIFY_WITH_TIMEOUT(obrtc::OBRtc::instance()->calls().isEmpty(), 10000);
    m_engine.reset();
}

void TestAnalyticsFlow::meeting()
{
    using halcyon::obanalytics::OBAnalyticsController;
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                   {"webrtc", true},
                                   {"capabilities", QJsonObject{{"loginAsTeacherAllow", true},
                                                                {"teacherInModeratorAllow", true},
                                                                {"moderatorMode", true}}},
                                   {"limitations", QJsonObject{{"moderatorMode", true}, {"activeDisplayAllow", true}}}};
    // A local object, so the simulator lives exactly as long as this function, early returns
    // included.
    ReceiverSim sim(options);
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // A signed-in moderator.
    halcyon::SettingsManager::instance()->setUserToken(QStringLiteral("moderator-token"));
    halcyon::Client::instance()->setOAuthEmail(QStringLiteral("moderator@example.org"));
    halcyon::Client::instance()->setOAuthName(QStringLiteral("Moderator"));

    // The window's first frame opens the client: analytics starts, its database in the data folder.
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    // The cast gives null when the root object is not a window, so the pointer is tested before
    // the wait uses it.
    QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // One line for both builds: reporting must come on in the normal run and be off with the
    // blocked folder. The database file below must exist in exactly the same case.
    QTRY_COMPARE_WITH_TIMEOUT(OBAnalyticsController::instance().isReporting(), !m_blockedData, 5000);
    const QString database =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/events.db");
    QCOMPARE(QFile::exists(database), !m_blockedData);

    // Join over the WebSocket, not through a lobby, as the confirmed moderator.
    QQuickItem *idField = named(m_window, "meetingIdField");
    QQuickItem *nameField = named(m_window, "nameField");
    QVERIFY(idField && nameField);
    QMetaObject::invokeMethod(idField, "forceActiveFocus");
    type(m_window, kMeetingId);
    QMetaObject::invokeMethod(nameField, "forceActiveFocus");
    type(m_window, QStringLiteral("Jane"));
    QElapsedTimer sinceJoin; // lasts at least as long as the meeting
    sinceJoin.start();
    click(m_window, named(m_window, "btnConnect"));
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "meetingPanel") || named(m_window, "attendeesPanel"), 20000);
    halcyon::client::Connection *connection = halcyon::Client::instance()->connection();
    halcyon::Session *session = connection->session();
    QVERIFY(session);
    // Sent as a command and not put into the scenario, because it needs session->uid(), which is
    // known only after the join.
    sim.command(QJsonObject{{"cmd", "send"},
                            {"json", QJsonObject{{"subject", "set-teacher"}, {"from", kReceiver}, {"source", kReceiver},
                                                 {"to", session->uid()}, {"target", session->uid()}, {"teacher", 3}}}});
    QTRY_COMPARE_WITH_TIMEOUT(int(session->teacherStatus()), int(halcyon::Session::TeacherStatusActive), 5000);
    // Compared as a whole, so a missing or additional member fails the test, while the order of
    // members does not matter. The same value is expected for the join and, later, for the
    // strokes.
    const json meeting{{"id", "sim-meeting"}, {"lobby", false}, {"local", true},
                       {"moderator", true},   {"kind", "sub"},  {"floating_id", false}};
    if (!m_blockedData) {
        json joined;
        // The macro evaluates its expression again on each try, so the assignment inside fetches
        // the events anew and leaves the last answer in joined. The exact count is checked
        // afterwards, since the wait also ends with more than one.
        QTRY_VERIFY_WITH_TIMEOUT((joined = m_collector.deliveredEvents()).size() >= 1, 20000);
        QCOMPARE(joined.size(), size_t(1));
        QCOMPARE(joined[0]["ue"]["data"]["id"].get<std::string>(), std::string("join-meeting"));
        QCOMPARE(schemasOf(joined[0]), (std::vector<std::string>{kMeetingSchema} + kGlobals));
        QCOMPARE(contextOf(joined[0], kMeetingSchema), meeting);
    } else {
        // Stricter than counting delivered events: not even a request may have arrived.
        QCOMPARE(m_collector.requests().size(), size_t(0));
    }

    // The collector goes down for the rest of the meeting.
    const int port = m_collector.port();
    m_collector.stop();

    // Ten strokes on the canvas handed to the local session.
    QQuickView canvasView;
    canvasView.setResizeMode(QQuickView::SizeRootObjectToView);
    const QString canvasQml = m_dir.filePath(QStringLiteral("canvas.qml"));
    {
        // The braces end the life of the QFile, which flushes and closes it before setSource()
        // reads the document.
        QFile file(canvasQml);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("import QtQuick 2.15\nimport Halcyon 1.0\n"
                   "Whiteboard { width: 400; height: 300; currentShape: VellumTypes.Pen; lineColor: \"red\"; lineWidth: 6 }\n");
    }
    canvasView.setSource(QUrl::fromLocalFile(canvasQml));
    QCOMPARE(canvasView.status(), QQuickView::Ready);
    canvasView.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvasView));
    auto *canvas = qobject_cast<halcyon::whiteboard::WhiteboardCanvas *>(canvasView.rootObject());
    QVERIFY(canvas);
    session->setWhiteboard(canvas);
    // Rows at y = 20, 45, up to 245 and x from 40 to 360 stay inside the 400 by 300 canvas. The 25
    // pixels between rows keep lines of width 6 apart. All ten strokes together are expected to
    // give a single client-draw-stream event.
    for (int stroke = 0; stroke < 10; ++stroke) {
        const int y = 20 + stroke * 25;
        QTest::mousePress(&canvasView, Qt::LeftButton, {}, QPoint(40, y));
        for (int x = 60; x <= 360; x += 20)
            QTest::mouseMove(&canvasView, QPoint(x, y));
        QTest::mouseRelease(&canvasView, Qt::LeftButton, {}, QPoint(360, y));
    }
    QTRY_COMPARE(canvas->getShapesNumber(), 10);

    // Present the screen through the source dialog; the simulator decodes its pictures.
    QQuickItem *sessionNav = nullptr;
    QTRY_VERIFY((sessionNav = named(m_window, "LeftPanelSession")));
    click(m_window, sessionNav);
    QQuickItem *shareButton = nullptr;
    QTRY_VERIFY((shareButton = named(m_window, "btnIdleShareScreen")) && shareButton->isEnabled());
    QObject *dialog = dialogOf(m_window, "sourceSelectionDialog");
    QVERIFY(dialog);
    // The panel may still be settling after the switch: a click that lands early is repeated.
    for (int attempt = 0; attempt < 3 && !dialog->property("opened").toBool(); ++attempt) {
        click(m_window, shareButton);
        QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }, 5000);
    }
    // The loop also ends after three attempts without success, so the result is checked here.
    QVERIFY(dialog->property("opened").toBool());
    QQuickItem *screenRow = nullptr;
    // The row is looked up inside screenList, so an item of the same name elsewhere in the window
    // cannot be taken for it.
    QTRY_VERIFY_WITH_TIMEOUT((screenRow = named(named(m_window, "screenList"), QStringLiteral("sourceRow0"))), 5000);
    click(m_window, screenRow);
    QQuickItem *share = named(m_window, "btnSourceSelectionShare");
    QTRY_VERIFY(share && share->isEnabled());
    click(m_window, share);
    // Decoded pictures show that media really flowed, which the signalling messages alone would
    // not. Stopping earlier could end the presentation before it had begun.
    QVERIFY(sim.waitFor(
        [](const QList<QJsonObject> &entries) {
            for (const QJsonObject &entry : entries) {
                const QString event = entry.value("event").toString();
                if (event == QLatin1String("video-frame") || event == QLatin1String("video-frames"))
                    return true;
            }
            return false;
        },
        20000));

    // Stop presenting, then leave after a meeting counted as 1 minute 30 seconds.
    connection->stopPresent();
    // A total since the simulator started, covering the start and the stop of presenting.
    QTRY_COMPARE(sentCount(sim, QStringLiteral("active-display-change")), 2);
    // Must precede the disconnect, as leaving the meeting is what gives the duration event its
    // time.
    halcyon::client::AnalyticsManager::instance()->addToMeetingTimeForTesting(90000);
    halcyon::Client::instance()->disconnectFromMeeting();
    QTRY_COMPARE_WITH_TIMEOUT(int(connection->status()), int(halcyon::client::Connection::Idle), 10000);

    // The collector comes back on its address.
    QVERIFY(m_collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py", port));
    if (m_blockedData) {
        // Nothing was stored, so nothing comes.
        QCOMPARE(m_collector.deliveredEvents().size(), size_t(0));
        return;
    }
    json events;
    // Sending is retried with a growing pause while the collector is away.
    QTRY_VERIFY_WITH_TIMEOUT((events = m_collector.deliveredEvents()).size() >= 3, 90000);
    // The join event is not among these three: it was delivered before the collector stopped.
    QCOMPARE(events.size(), size_t(3));
    std::vector<std::string> names;
    for (const auto &event : events)
        names.push_back(event["ue"]["data"]["id"]);
    // Checks order as well as content: events kept during the outage arrive in the order in which
    // they happened. The round brackets around the list are needed because the preprocessor would
    // otherwise split the macro's arguments at the commas inside the braces.
    QCOMPARE(names, (std::vector<std::string>{"client-draw-stream", "client-share-screen", "client-meeting-duration"}));
    QCOMPARE(schemasOf(events[0]), (std::vector<std::string>{kMeetingSchema} + kGlobals));
    QCOMPARE(contextOf(events[0], kMeetingSchema), meeting);
    QCOMPARE(schemasOf(events[1]), (std::vector<std::string>{kMeetingSchema, kStreamSchema} + kGlobals));
    const json stream = contextOf(events[1], kStreamSchema);
    // The ID differs from run to run, so only its form is checked: exactly 32 lower-case
    // hexadecimal digits.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                .match(QString::fromStdString(stream["id"].get<std::string>()))
                .hasMatch());
    // The expected values come from the current settings and not from constants, so a changed
    // default does not break the test. Nothing between sharing and here may change those settings.
    const halcyon::SettingsManager *settings = halcyon::SettingsManager::instance();
    QCOMPARE(stream["audio"].get<bool>(), true);
    QCOMPARE(stream["extra_fps"].get<bool>(), settings->highFrameRate());
    QCOMPARE(stream["quality"].get<std::string>(),
             std::string(settings->screenMaxSize() == halcyon::SettingsManager::K720p ? "720" : "1080"));
    QCOMPARE(stream["back_control"].get<bool>(), settings->enableTouchback());
    QCOMPARE(stream["mute_on_sharing"].get<bool>(), settings->muteLocalAudio());
    QCOMPARE(stream["protocol"].get<std::string>(), std::string("webrtc"));
    QCOMPARE(schemasOf(events[2]), (std::vector<std::string>{kMeetingSchema} + kGlobals));
    // Whole minutes: 1 unless the meeting itself took more than half a minute on a busy machine.
    const int minutes = events[2]["ue"]["data"]["mins"].get<int>();
    // sinceJoin was started before Connect was clicked, so it gives an upper bound. With 25 s
    // elapsed, 115000 / 60000 allows 1 minute; with 40 s, 130000 / 60000 allows 2.
    QVERIFY2(minutes >= 1 && minutes <= int((sinceJoin.elapsed() + 90000) / 60000), qPrintable(QString::number(minutes)));
    QCOMPARE(events[2]["ue"]["data"]["hours"].get<int>(), 0);
    // Zero although at least 90 s were counted: the part beyond whole minutes is dropped, not
    // reported here.
    QCOMPARE(events[2]["ue"]["data"]["secs"].get<int>(), 0);
    // This machine's screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // QScreen::size() is in device-independent pixels, while the event reports physical ones. A
    // 1280x720 screen with ratio 1.5 is expected as "1920x1080".
    const QSize pixels = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
    QCOMPARE(contextOf(events[2], kGlobals[2])["window_size"].get<std::string>(),
             QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()).toStdString());
}

QTEST_MAIN(TestAnalyticsFlow)
#include "tst_analyticsflow.moc"
