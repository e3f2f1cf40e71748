// The client's analytics against a local collector: the vocabulary (event, tracker, application
// and flavour names, languages), the contexts in their order, the manager's meeting, stream, user
// and drawing rules, and the facts about this machine. The process starts the library once, as
// the client does, so the cases share it.

#include "../analytics/collector_process.h"

#include <app/analyticsinfo.h>
#include <app/analyticsmanager.h>
#include <app/appconfigurationmanager.h>
#include <app/clientos.h>
#include <app/obanalyticscontroller.h>
#include <app/settingsmanager.h>
#include <testfolders.h>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

using nlohmann::json;
using namespace halcyon::obanalytics;
using halcyon::client::AnalyticsManager;

namespace {

const std::string kOs = "iglu:com.orbano.common/ctx-os-info/jsonschema/1-0-0";
const std::string kAppInfo = "iglu:com.orbano.common/ctx-app-info/jsonschema/1-1-0";
const std::string kDisplay = "iglu:com.orbano.common/ctx-display-info/jsonschema/1-0-0";
const std::string kProduct = "iglu:com.orbano.quillon/ctx-app-info/jsonschema/1-0-0";
const std::string kDevice = "iglu:com.orbano.common/ctx-device-info/jsonschema/1-0-0";
const std::string kUser = "iglu:com.orbano.quillon/ctx-user/jsonschema/1-0-0";
const std::string kMeeting = "iglu:com.orbano.quillon/ctx-meeting/jsonschema/1-0-0";
const std::string kStream = "iglu:com.orbano.quillon/ctx-stream/jsonschema/1-0-0";
// The global contexts in the order in which the events carry them. Replacing one must keep its
// position, so the tests compare the whole list.
const std::vector<std::string> kGlobals{kOs, kAppInfo, kDisplay, kProduct, kDevice};

// Lets an expected list be written as the event's own contexts followed by kGlobals. The left
// operand is taken by value, so appending changes a copy.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The client's own contexts of an event (the library's session context left out).
json clientContexts(const json &event)
{
    // Starts as an empty array and not as null, so the result is an array even when nothing is
    // kept.
    json out = json::array();
    for (const auto &context : event["contexts"]) {
        // rfind with position 0 looks at the start of the string alone, which makes this a prefix
        // test.
        if (context["schema"].get<std::string>().rfind("iglu:com.snowplowanalytics", 0) != 0)
            out.push_back(context);
    }
    return out;
}

std::vector<std::string> schemasOf(const json &event)
{
    std::vector<std::string> out;
    for (const auto &context : clientContexts(event))
        out.push_back(context["schema"].get<std::string>());
    return out;
}

// Gives null when the event has no such context, so a comparison with an expected object fails
// instead of reading past the list.
json contextOf(const json &event, const std::string &schema)
{
    for (const auto &context : clientContexts(event)) {
        if (context["schema"] == schema)
            return context["data"];
    }
    return json();
}

std::string nameOf(const json &event)
{
    // An event without an id gives an empty string, which shows up in a comparison instead of
    // throwing.
    return event["ue"]["data"].value("id", std::string());
}

// Stands in for the desktop's settings portal on the session bus.
class ColourSchemePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The class info above fixes the interface name under which the slot is exported; callers find
    // Read by that name and not by the class name.
    explicit ColourSchemePortal(uint scheme) : m_scheme(scheme) {}
public slots:
    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        // The value is wrapped in a variant twice, as the portal's Read method answers, so the
        // code under test has to unwrap both layers. It stays an unsigned number: colourScheme
        // shows that a text "1" is not accepted.
        if (nameSpace == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            return QDBusVariant(QVariant::fromValue(QDBusVariant(m_scheme)));
        return QDBusVariant(QString());
    }

private:
    uint m_scheme;
};

// The well-known bus name and object path of the desktop portal. Registering the name fails if
// another process on this session bus already owns it.
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

class TestAnalyticsController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    CollectorProcess m_collector;
    // Value 1 means "prefers dark", which machineFacts expects to find in the OS context.
    ColourSchemePortal m_portal{1};

    // The events delivered since the last clear, once there are count of them.
    json delivered(size_t count)
    {
        // Polls the collector for up to 20 seconds and returns the last answer, which may hold
        // fewer or more events than asked for. Callers compare the size or the whole list before
        // they index into it.
        json events;
        const auto arrived = [&] {
            events = m_collector.deliveredEvents();
            return events.size() >= count;
        };
        // A warning and not a QVERIFY, because that macro returns without a value and this
        // function has to return one.
        if (!QTest::qWaitFor(arrived, 20000))
            qWarning("only %zu of %zu events arrived", events.size(), count);
        return events;
    }
    // Forgets what has arrived, not what is still on its way, so each test waits for all of its
    // own events before it ends. A failure here marks the test as failed but returns from this
    // helper alone.
    void clear() { QVERIFY(m_collector.control(json{{"clear", true}})); }

private slots:
    // Qt Test runs the slots in the order of declaration, and some depend on it:
    // languageReportedBeforeManagerStarts must come before the first test that calls
    // AnalyticsManager::instance(), and machineFacts takes the portal off the bus at its end.
    void initTestCase();
    void names();
    void languages_data();
    void languages();
    void contextsInOrder();
    void updateLanguageKeepsOrder();
    void languageReportedBeforeManagerStarts();
    void drawingOncePerMeeting();
    void meetingDurationAndRestart();
    void streamAndUser();
    void releaseChannels_data();
    void releaseChannels();
    void platformType_data();
    void platformType();
    void colourScheme_data();
    void colourScheme();
    void machineFacts();
    void firmwareFacts_data();
    void firmwareFacts();
};

void TestAnalyticsController::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The folders are redirected before the library starts, so that its database is created in the
    // temporary folder and not in the user's data.
    testsupport::useTestFolders(m_dir.path(), "AnalyticsTests", "tst_analyticscontroller");
    QVERIFY(m_collector.start(OB_SOURCE_DIR "/tests/tools/analytics-collector.py"));
    // The desktop prefers dark colours.
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "no session bus");
    // The portal has to be on the bus before Initialize, because the theme is read when the
    // library starts.
    QVERIFY(bus.registerObject(kPortalPath, &m_portal, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService(kPortalService));

    // contextsInOrder expects these values in the events. As the second call below passes a
    // different application, tracker, flavour and language, it would show there if it had any
    // effect.
    QVERIFY(OBAnalyticsController::instance().Initialize(
        QStringLiteral("http://") + QString::fromStdString(m_collector.hostPort()), OBAnalyticsAppId::ClientLinux,
        OBAnalyticsTrackerName::QuillonAlpha, OBAnalyticsFlavour::Plainora, QStringLiteral("2.49.1"),
        QStringLiteral("fr-fr")));
    // The database lives in the data folder.
    QVERIFY(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                          + QStringLiteral("/events.db")));
    // A second start does nothing.
    QVERIFY(OBAnalyticsController::instance().Initialize(QStringLiteral("not a host"), OBAnalyticsAppId::ClientIpad,
                                                          OBAnalyticsTrackerName::QuillonDevel,
                                                          OBAnalyticsFlavour::Tavlo, QString(), QString()));
}

void TestAnalyticsController::names()
{
    QCOMPARE(OBAnalyticsEvent::toString(OBAnalyticsEvent::JoinMeeting), QStringLiteral("join-meeting"));
    // The names sent do not follow from the enumeration's spelling, so changing a string breaks
    // the reported vocabulary even though the code still compiles.
    QCOMPARE(OBAnalyticsEvent::toString(OBAnalyticsEvent::BroadcastDisplaysCounter),
             QStringLiteral("join-bcast-to-displays-counter"));
    QCOMPARE(OBAnalyticsEvent::toString(OBAnalyticsEvent::GridViewCounter), QStringLiteral("gridview-counter"));
    QCOMPARE(OBAnalyticsEvent::toString(OBAnalyticsEvent::BcastToPpantsDuration),
             QStringLiteral("bcast-to-ppants-duration"));
    // The values run from 0 to 25; the first one past the end and a negative one give an empty
    // string.
    QCOMPARE(OBAnalyticsEvent::toString(OBAnalyticsEvent::OBEvent(26)), QString());
    QCOMPARE(OBAnalyticsEvent::toString(OBAnalyticsEvent::OBEvent(-1)), QString());
    // Every value of the enumeration has a name, and no two share one.
    const QMetaEnum events = QMetaEnum::fromType<OBAnalyticsEvent::OBEvent>();
    QSet<QString> seen;
    for (int i = 0; i < events.keyCount(); ++i)
        seen.insert(OBAnalyticsEvent::toString(OBAnalyticsEvent::OBEvent(events.value(i))));
    // A set drops repeats, so 26 entries mean 26 different names. A value without a name would add
    // the empty string, which the next line rules out.
    QCOMPARE(seen.size(), 26);
    QVERIFY(!seen.contains(QString()));

    QCOMPARE(OBAnalyticsTrackerName::toString(OBAnalyticsTrackerName::QuillonProduction), QStringLiteral("qil-prod"));
    QCOMPARE(OBAnalyticsTrackerName::toString(OBAnalyticsTrackerName::OBTrackerName(4)), QString());
    QCOMPARE(OBAnalyticsAppId::typeOf(OBAnalyticsAppId::ClientWindows), QStringLiteral("client"));
    QCOMPARE(OBAnalyticsAppId::platformOf(OBAnalyticsAppId::ClientWindows), QStringLiteral("windows"));
    QCOMPARE(OBAnalyticsAppId::platformOf(OBAnalyticsAppId::ReceiverAndroid), QStringLiteral("android"));
    // The platform part comes from kClientOsName and is not a fixed "linux".
    QCOMPARE(OBAnalyticsAppId::toString(OBAnalyticsAppId::ClientLinux),
             QStringLiteral("client-") + QLatin1String(halcyon::kClientOsName));
    QCOMPARE(OBAnalyticsAppId::platformOf(OBAnalyticsAppId::ClientLinux), QLatin1String(halcyon::kClientOsName));
    QCOMPARE(OBAnalyticsAppId::toString(OBAnalyticsAppId::OBAppId(8)), QString());
    QCOMPARE(OBAnalyticsFlavour::toString(OBAnalyticsFlavour::Tavlo), QStringLiteral("tavlo"));
    // The expected text must match the library's message letter for letter, including its spelling
    // and the trailing space, and must be announced before the call. Unlike the other
    // vocabularies, an unknown flavour does not give an empty string but falls back to "plainora".
    QTest::ignoreMessage(QtWarningMsg, "falvour not expected, value: 9 returning default value: PLAINORA ");
    QCOMPARE(OBAnalyticsFlavour::toString(OBAnalyticsFlavour::OBFlavour(9)), QStringLiteral("plainora"));
    QCOMPARE(OBAnalyticsDiscoveryMode::toString(OBAnalyticsDiscoveryMode::OnForTeachers),
             QStringLiteral("discovery-mode-on-for-teachers"));
    // The quality is sent as a number of lines: Low is "720", and High is "1080" in
    // contextsInOrder.
    QCOMPARE(AnalyticsStream::toString(AnalyticsStream::Low), QStringLiteral("720"));
    QCOMPARE(AnalyticsStream::toString(AnalyticsStream::Googlecast), QStringLiteral("googlecast"));
    // Maps the protocol numbers used by the client to the stream's enumeration; streamAndUser
    // passes 7 and expects "googlecast" in the event.
    QCOMPARE(AnalyticsManager::protocolOf(3), AnalyticsStream::Airplay);
    QCOMPARE(AnalyticsManager::protocolOf(6), AnalyticsStream::Miracast);
    QCOMPARE(AnalyticsManager::protocolOf(7), AnalyticsStream::Googlecast);
    QCOMPARE(AnalyticsManager::protocolOf(5), AnalyticsStream::Webrtc);
}

// The code is looked up exactly as written, and anything not found counts as English: "FR-FR"
// gives "en" although "fr-fr" gives "fr". The region is dropped for most rows, but traditional
// Chinese keeps it.
void TestAnalyticsController::languages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sent");
    QTest::newRow("French") << "fr-fr" << "fr";
    QTest::newRow("Norwegian Nynorsk") << "nn-no" << "nn";
    QTest::newRow("traditional Chinese") << "zh-tw" << "zh-tw";
    QTest::newRow("British English") << "en-gb" << "en";
    QTest::newRow("empty") << "" << "en";
    QTest::newRow("a native name") << "Français" << "en";
    QTest::newRow("Arabic, not in the table") << "ar" << "en";
    QTest::newRow("upper case") << "FR-FR" << "en";
}

void TestAnalyticsController::languages()
{
    QFETCH(QString, code);
    QFETCH(QString, sent);
    QCOMPARE(QString::fromStdString(
                 utils::GeneralLangUtils::generalLangToString(OBAnalyticsController::languageOf(code))),
             sent);
}

// Events without a user, meeting or stream carry the five global contexts; the ones set come
// first, user, meeting, stream, each as it was when the event was tracked.
void TestAnalyticsController::contextsInOrder()
{
    OBAnalyticsController &controller = OBAnalyticsController::instance();
    clear();
    controller.trackAction(OBAnalyticsEvent::HomeConfigButtonPressed);
    controller.startUser(AnalyticsUser(QStringLiteral("user-1")));
    // The stream starts before the meeting on purpose for the check of events[2], where the
    // meeting still comes first: the order depends on the kind of context, not on the order of the
    // calls.
    controller.startStream(AnalyticsStream(QStringLiteral("s1"), true, false, AnalyticsStream::High, true, false,
                                           AnalyticsStream::Webrtc));
    controller.trackAction(OBAnalyticsEvent::ClientShareScreen);
    controller.startMeeting(AnalyticsMeeting(QStringLiteral("m1"), false, true, true, AnalyticsMeeting::Sub, false));
    controller.trackDuration(OBAnalyticsEvent::ClientMeetingDuration, 3);
    // Changes the user after the duration event was tracked. events[2] must still name user-1 and
    // events[3] user-2, whenever the sending happens.
    controller.startUser(AnalyticsUser(QStringLiteral("user-2")));
    controller.clearStream();
    controller.trackAction(OBAnalyticsEvent::JoinMeeting);
    // The controller is shared, so the user and meeting are taken away again; later tests expect
    // events with nothing but the global contexts.
    controller.clearUser();
    controller.clearMeeting();

    const json events = delivered(4);
    QCOMPARE(events.size(), size_t(4));
    QCOMPARE(nameOf(events[0]), std::string("home-config-button-pressed"));
    QCOMPARE(events[0]["ue"]["schema"].get<std::string>(), std::string("iglu:com.orbano.common/action/jsonschema/1-0-0"));
    QCOMPARE(schemasOf(events[0]), kGlobals);
    QCOMPARE(schemasOf(events[1]), (std::vector<std::string>{kUser, kStream} + kGlobals));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The four flags alternate between true and false, so swapping two neighbouring
    // ones would be noticed.
    QCOMPARE(contextOf(events[1], kStream),
             (json{{"id", "s1"}, {"audio", true}, {"extra_fps", false}, {"quality", "1080"}, {"back_control", true},
                   {"mute_on_sharing", false}, {"protocol", "webrtc"}}));
    QCOMPARE(schemasOf(events[2]), (std::vector<std::string>{kUser, kMeeting, kStream} + kGlobals));
    QCOMPARE(events[2]["ue"]["schema"].get<std::string>(),
             std::string("iglu:com.orbano.common/duration/jsonschema/1-0-0"));
    // The 3 passed to trackDuration is a number of minutes; hours and seconds stay 0.
    QCOMPARE(events[2]["ue"]["data"]["mins"].get<int>(), 3);
    QCOMPARE(events[2]["ue"]["data"]["hours"].get<int>(), 0);
    QCOMPARE(events[2]["ue"]["data"]["secs"].get<int>(), 0);
    QCOMPARE(contextOf(events[2], kMeeting), (json{{"id", "m1"}, {"lobby", false}, {"local", true}, {"moderator", true},
                                                    {"kind", "sub"}, {"floating_id", false}}));
    QCOMPARE(contextOf(events[2], kUser)["id"].get<std::string>(), std::string("user-1"));
    QCOMPARE(schemasOf(events[3]), (std::vector<std::string>{kUser, kMeeting} + kGlobals));
    QCOMPARE(contextOf(events[3], kUser)["id"].get<std::string>(), std::string("user-2"));
    // The application and product contexts.
    QCOMPARE(contextOf(events[0], kAppInfo),
             (json{{"flavour", "plainora"}, {"version", "2.49.1"}, {"revision", "0"}, {"lang", "fr"}}));
    QCOMPARE(contextOf(events[0], kProduct), (json{{"type", "client"}, {"platform", halcyon::kClientOsName}}));
    QCOMPARE(events[0].value("aid", std::string()), std::string("client-") + halcyon::kClientOsName);
    QCOMPARE(events[0].value("tna", std::string()), std::string("qil-alpha"));
}

void TestAnalyticsController::updateLanguageKeepsOrder()
{
    clear();
    // Changes flavour, version and language in one call. The application context must stay second
    // in the list, where it was, and not move to the end.
    OBAnalyticsController::instance().updateLanguage(OBAnalyticsFlavour::Tavlo, QStringLiteral("2.50.0"),
                                                     QStringLiteral("de-de"));
    OBAnalyticsController::instance().trackAction(OBAnalyticsEvent::LanguageChanged);
    const json events = delivered(1);
    QCOMPARE(events.size(), size_t(1));
    QCOMPARE(schemasOf(events[0]), kGlobals);
    QCOMPARE(contextOf(events[0], kAppInfo),
             (json{{"flavour", "tavlo"}, {"version", "2.50.0"}, {"revision", "0"}, {"lang", "de"}}));
    // Puts back the values given at start; the next test expects its first event to say "fr".
    OBAnalyticsController::instance().updateLanguage(OBAnalyticsFlavour::Plainora, QStringLiteral("2.49.1"),
                                                     QStringLiteral("fr-fr"));
}

// The interface applies its language before anything has used the manager: the language is kept
// and applied as the manager starts, not lost.
void TestAnalyticsController::languageReportedBeforeManagerStarts()
{
    clear();
    // No manager exists yet, so this has no effect on the event tracked next, which still says
    // "fr".
    AnalyticsManager::reportLanguage(QStringLiteral("de-de"));
    OBAnalyticsController::instance().trackAction(OBAnalyticsEvent::LanguageChanged);
    // Creating the manager applies the language that was kept, so the second event says "de". This
    // holds only for the first call of instance() in the process.
    AnalyticsManager::instance();
    OBAnalyticsController::instance().trackAction(OBAnalyticsEvent::LanguageChanged);
    // Once started, a report applies at once.
    AnalyticsManager::reportLanguage(QStringLiteral("fi-fi"));
    OBAnalyticsController::instance().trackAction(OBAnalyticsEvent::LanguageChanged);
    const json events = delivered(3);
    QCOMPARE(events.size(), size_t(3));
    QCOMPARE(contextOf(events[0], kAppInfo).value("lang", std::string()), std::string("fr"));
    QCOMPARE(contextOf(events[1], kAppInfo).value("lang", std::string()), std::string("de"));
    QCOMPARE(contextOf(events[2], kAppInfo).value("lang", std::string()), std::string("fi"));
    OBAnalyticsController::instance().updateLanguage(OBAnalyticsFlavour::Plainora, QStringLiteral("2.49.1"),
                                                     QStringLiteral("fr-fr"));
}

// Ten shapes in a meeting send each drawing action once; the next meeting sends them again.
void TestAnalyticsController::drawingOncePerMeeting()
{
    AnalyticsManager *manager = AnalyticsManager::instance();
    clear();
    manager->startMeetingTracking(QStringLiteral("m-draw"), false, true, 1);
    // Twenty calls, of which two get through: one for the stream and one for the whiteboard.
    for (int i = 0; i < 10; ++i) {
        manager->trackEvent(OBAnalyticsEvent::ClientDrawStream);
        manager->trackEvent(OBAnalyticsEvent::ClientDrawWhiteboard);
    }
    manager->stopMeetingTracking();
    // A new meeting clears the memory of what was already drawn, so one more drawing event is
    // sent, though two are tracked.
    manager->startMeetingTracking(QStringLiteral("m-draw-2"), false, true, 1);
    manager->trackEvent(OBAnalyticsEvent::ClientDrawStream);
    manager->trackEvent(OBAnalyticsEvent::ClientDrawStream);
    manager->stopMeetingTracking();
    // What the two meetings sent, in order.
    manager->trackEvent(OBAnalyticsEvent::HomeConfigButtonPressed);
    // The last event carries no meeting and serves as an end mark. Events arrive in the order
    // tracked, so a drawing event sent once too often would take a place before it and change the
    // list.
    const json events = delivered(6);
    std::vector<std::string> names;
    for (const auto &event : events)
        names.push_back(nameOf(event));
    QCOMPARE(names, (std::vector<std::string>{"client-draw-stream", "client-draw-whiteboard", "client-meeting-duration",
                                              "client-draw-stream", "client-meeting-duration",
                                              "home-config-button-pressed"}));
    QCOMPARE(contextOf(events[3], kMeeting)["id"].get<std::string>(), std::string("m-draw-2"));
    // After the meeting has stopped, its context is gone from the next event.
    QCOMPARE(schemasOf(events[5]), kGlobals);
}

// Whole minutes; starting a meeting while one is tracked ends the first one first.
void TestAnalyticsController::meetingDurationAndRestart()
{
    AnalyticsManager *manager = AnalyticsManager::instance();
    clear();
    manager->startMeetingTracking(QStringLiteral("first"), true, false, 0);
    // 59 seconds count as 0 minutes, because the time is cut to whole minutes. The real time until
    // the next start is added, so that must stay under a second.
    manager->addToMeetingTimeForTesting(59000);
    // Has to be set up before the call that logs it; the test also fails if the message does not
    // come.
    QTest::ignoreMessage(QtDebugMsg, "Meeting already being tracked");
    // Ends "first" by itself: its duration event is sent with the context of "first" before the
    // new meeting takes its place.
    manager->startMeetingTracking(QStringLiteral("second"), false, false, 1);
    // 90 seconds are one whole minute; the remaining 30 are dropped.
    manager->addToMeetingTimeForTesting(90000);
    manager->stopMeetingTracking();
    manager->startMeetingTracking(QStringLiteral("third"), false, false, 1);
    // 7205000 ms are 120 minutes and 5 seconds. They are sent as 120 minutes with 0 hours, so the
    // minutes are not split into hours.
    manager->addToMeetingTimeForTesting(2 * 3600 * 1000 + 5000);
    manager->stopMeetingTracking();
    manager->stopMeetingTracking(); // nothing tracked: nothing sent
    const json events = delivered(3);
    QCOMPARE(events.size(), size_t(3));
    const std::vector<std::pair<std::string, int>> expected{{"first", 0}, {"second", 1}, {"third", 120}};
    for (size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(nameOf(events[i]), std::string("client-meeting-duration"));
        QCOMPARE(events[i]["ue"]["data"]["mins"].get<int>(), expected[i].second);
        QCOMPARE(events[i]["ue"]["data"]["hours"].get<int>(), 0);
        QCOMPARE(contextOf(events[i], kMeeting)["id"].get<std::string>(), expected[i].first);
    }
    QCOMPARE(contextOf(events[0], kMeeting)["lobby"].get<bool>(), true);
    QCOMPARE(contextOf(events[0], kMeeting)["local"].get<bool>(), false);
    // Follows the last argument of startMeetingTracking: "first" passed 0 and is not local,
    // "second" passed 1 and is.
    QCOMPARE(contextOf(events[1], kMeeting)["local"].get<bool>(), true);
}

// Leaving the meeting ends its stream; signing out removes the user; a second sign-in replaces it.
void TestAnalyticsController::streamAndUser()
{
    AnalyticsManager *manager = AnalyticsManager::instance();
    clear();
    QTest::ignoreMessage(QtDebugMsg, "No stream is being tracked");
    manager->stopStreamTracking();
    manager->startUserTracking(QStringLiteral("alice"));
    manager->startMeetingTracking(QStringLiteral("m-stream"), false, true, 1);
    // The two booleans after the id are the audio and extra-fps flags, the two after the quality
    // are back control and mute on sharing, and 7 is the protocol number for Googlecast.
    manager->startStreamTracking(QStringLiteral("abc"), true, true, AnalyticsStream::Low, false, true, 7);
    manager->trackEvent(OBAnalyticsEvent::ClientShareScreen);
    QTest::ignoreMessage(QtDebugMsg, "User already being tracked");
    // The message alone does not mean the call is ignored: from here on the events name "bob", as
    // events[1] shows.
    manager->startUserTracking(QStringLiteral("bob"));
    // The stream ends before the duration event is tracked, so events[1] carries the user and the
    // meeting but no stream.
    manager->stopMeetingTracking(); // also ends the stream
    manager->trackEvent(OBAnalyticsEvent::UserSession);
    // Signing out takes effect with the next event, which has the global contexts alone.
    manager->stopUserTracking();
    manager->trackEvent(OBAnalyticsEvent::UpdateButtonPressed);
    QTest::ignoreMessage(QtDebugMsg, "No user is being tracked");
    manager->stopUserTracking();

    const json events = delivered(4);
    QCOMPARE(events.size(), size_t(4));
    QCOMPARE(schemasOf(events[0]), (std::vector<std::string>{kUser, kMeeting, kStream} + kGlobals));
    QCOMPARE(contextOf(events[0], kUser)["id"].get<std::string>(), std::string("alice"));
    QCOMPARE(contextOf(events[0], kStream),
             (json{{"id", "abc"}, {"audio", true}, {"extra_fps", true}, {"quality", "720"}, {"back_control", false},
                   {"mute_on_sharing", true}, {"protocol", "googlecast"}}));
    QCOMPARE(nameOf(events[1]), std::string("client-meeting-duration"));
    QCOMPARE(schemasOf(events[1]), (std::vector<std::string>{kUser, kMeeting} + kGlobals));
    QCOMPARE(contextOf(events[1], kUser)["id"].get<std::string>(), std::string("bob"));
    QCOMPARE(schemasOf(events[2]), (std::vector<std::string>{kUser} + kGlobals));
    QCOMPARE(schemasOf(events[3]), kGlobals);
}

void TestAnalyticsController::releaseChannels_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("tracker");
    QTest::newRow("released") << "released" << "qil-prod";
    QTest::newRow("beta") << "beta" << "qil-beta";
    QTest::newRow("alpha") << "alpha" << "qil-alpha";
    // Channels are compared exactly, and a name that is not known reports as the development
    // tracker, so that unusual builds do not count as production. The empty and the wrongly
    // capitalised row end up there too.
    QTest::newRow("other") << "nightly" << "qil-devel";
    QTest::newRow("empty") << "" << "qil-devel";
    QTest::newRow("case differs") << "Released" << "qil-devel";
    // Without the key the configuration's default channel counts.
    QTest::newRow("configuration default") << halcyon::AppConfigurationManager::instance()->releaseChannel()
                                           << "qil-alpha";
}

void TestAnalyticsController::releaseChannels()
{
    QFETCH(QString, channel);
    QFETCH(QString, tracker);
    QCOMPARE(OBAnalyticsTrackerName::toString(AnalyticsManager::trackerNameOf(channel)), tracker);
    // These two do not use the row's data and simply run again with each row; a name that is not
    // matched falls back to Plainora.
    QCOMPARE(AnalyticsManager::flavourOf(QStringLiteral("tavlo")), OBAnalyticsFlavour::Tavlo);
    QCOMPARE(AnalyticsManager::flavourOf(QStringLiteral("corvane")), OBAnalyticsFlavour::Plainora);
}

// The type follows from the diagonal in inches. For 1920x1080 it is about 2203 pixels, which makes
// 22.9 inches at 96 dpi and 11.5 at 192. Up to and including 7 inches is "mobile", up to and
// including 12 is "tablet".
void TestAnalyticsController::platformType_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<qreal>("dpiX");
    QTest::addColumn<qreal>("dpiY");
    QTest::addColumn<QString>("type");
    QTest::newRow("1920x1080 at 96 dpi, 22.9 inches") << QSizeF(1920, 1080) << 96.0 << 96.0 << "desktop";
    QTest::newRow("1920x1080 at 192 dpi, 11.5 inches") << QSizeF(1920, 1080) << 192.0 << 192.0 << "tablet";
    // Dividing by 96 gives 22.9 inches and "desktop"; with the larger density it would be 11.5
    // inches and "tablet".
    QTest::newRow("the smaller density counts") << QSizeF(1920, 1080) << 192.0 << 96.0 << "desktop";
    QTest::newRow("7 inches exactly") << QSizeF(420, 0) << 60.0 << 60.0 << "mobile";
    // 720 and 960 pixels give a diagonal of exactly 1200, which is 12 inches at 100 dpi, the upper
    // edge of "tablet".
    QTest::newRow("12 inches exactly") << QSizeF(720, 960) << 100.0 << 100.0 << "tablet";
    QTest::newRow("3840x2160 at 96 dpi, 45.9 inches") << QSizeF(3840, 2160) << 96.0 << 96.0 << "large_screen";
    // A screen that reports no density must not fail on the division; it counts as large.
    QTest::newRow("no density") << QSizeF(1920, 1080) << 0.0 << 0.0 << "large_screen";
}

void TestAnalyticsController::platformType()
{
    QFETCH(QSizeF, size);
    QFETCH(qreal, dpiX);
    QFETCH(qreal, dpiY);
    QFETCH(QString, type);
    QCOMPARE(OsInfoUtils::platformTypeOf(size, dpiX, dpiY), type);
}

void TestAnalyticsController::colourScheme_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("theme");
    QTest::newRow("prefers dark") << QVariant::fromValue(QDBusVariant(1u)) << "dark";
    QTest::newRow("prefers light") << QVariant::fromValue(QDBusVariant(2u)) << "light";
    // Without a preference the theme is "light"; "unknown" is kept for answers that are not a
    // number or did not come at all.
    QTest::newRow("no preference") << QVariant::fromValue(QDBusVariant(0u)) << "light";
    QTest::newRow("wrapped twice")
        << QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(1u)))) << "dark";
    // A text is not converted to a number, even though it reads "1".
    QTest::newRow("a text") << QVariant::fromValue(QDBusVariant(QStringLiteral("1"))) << "unknown";
    QTest::newRow("nothing") << QVariant() << "unknown";
}

void TestAnalyticsController::colourScheme()
{
    QFETCH(QVariant, value);
    QFETCH(QString, theme);
    QCOMPARE(OsInfoUtils::themeOfColourScheme(value), theme);
}

// The OS, display and device contexts carry this machine's values: the portal registered above
// answered "dark" when the library started; without it the theme is unknown.
void TestAnalyticsController::machineFacts()
{
    clear();
    OBAnalyticsController::instance().trackAction(OBAnalyticsEvent::HomeConfigButtonPressed);
    const json events = delivered(1);
    QCOMPARE(events.size(), size_t(1));
    const json os = contextOf(events[0], kOs);
    QCOMPARE(QString::fromStdString(os["name"]), QSysInfo::productType());
    QCOMPARE(QString::fromStdString(os["version"]), QSysInfo::kernelVersion());
    QCOMPARE(QString::fromStdString(os["version_name"]), QSysInfo::productVersion());
    QCOMPARE(QString::fromStdString(os["platform_vendor"]), QStringLiteral("unknown"));
    QCOMPARE(QString::fromStdString(os["theme"]), QStringLiteral("dark"));
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    // The time zone is sent in lower case.
    QCOMPARE(QString::fromStdString(os["timezone"]), zone.toLower());
    // When the test runs in this zone, the result is also compared with a literal, which does not
    // depend on the conversion used above.
    if (qgetenv("TZ") == "America/New_York")
        QCOMPARE(QString::fromStdString(os["timezone"]), QStringLiteral("america/new_york"));
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(QString::fromStdString(os["platform_type"]),
             OsInfoUtils::platformTypeOf(screen->size(), screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()));
    // The screen size is in device-independent pixels, but the context reports physical ones:
    // 1280x720 at a ratio of 1.5 is sent as 1920x1080.
    const QSize pixels = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
    QCOMPARE(QString::fromStdString(contextOf(events[0], kDisplay)["window_size"]),
             QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()));
    // Asks the same function the library offers, so this checks that its answer reaches the event;
    // firmwareFacts checks the reading itself with prepared files.
    const auto [vendor, model] = DeviceInfoUtils::queryComputerSystem();
    QCOMPARE(contextOf(events[0], kDevice), (json{{"vendor", vendor.toStdString()}, {"model", model.toStdString()}}));
    if (!QFile::exists(QStringLiteral("/sys/class/dmi/id/sys_vendor")))
        QCOMPARE(vendor, QStringLiteral("unknown"));

    // With the service gone nobody answers, and theme() asks again instead of keeping the earlier
    // "dark". This has to stay at the end of the test, after the event's theme was compared.
    QDBusConnection::sessionBus().unregisterService(kPortalService);
    QCOMPARE(OsInfoUtils::theme(), QStringLiteral("unknown"));
}

void TestAnalyticsController::firmwareFacts_data()
{
    QTest::addColumn<QByteArray>("vendor");
    QTest::addColumn<QByteArray>("model");
    QTest::addColumn<QString>("wantedVendor");
    QTest::addColumn<QString>("wantedModel");
    QTest::newRow("both") << QByteArray("Acme Computers\n") << QByteArray("Desk 9000\n") << "Acme Computers"
                          << "Desk 9000";
    // A value that is blank after trimming counts as absent, and this does not affect the other
    // one.
    QTest::newRow("blank vendor") << QByteArray(" \n") << QByteArray("Desk 9000\n") << "unknown" << "Desk 9000";
    // Default-constructed byte arrays are null, which the test takes as "do not create this file".
    QTest::newRow("no files") << QByteArray() << QByteArray() << "unknown" << "unknown";
    QTest::newRow("UTF-8") << QByteArray("Société\n") << QByteArray("Modèle\n") << "Société" << "Modèle";
}

void TestAnalyticsController::firmwareFacts()
{
    QFETCH(QByteArray, vendor);
    QFETCH(QByteArray, model);
    QFETCH(QString, wantedVendor);
    QFETCH(QString, wantedModel);
    QTemporaryDir dmi;
    // Tests for null and not for empty, so that an empty file could be given as well. A QVERIFY in
    // here leaves the lambda only, while the test goes on but is marked as failed.
    const auto write = [&](const char *name, const QByteArray &text) {
        if (text.isNull())
            return;
        // Closed when the lambda returns, which writes out the buffered text before
        // queryComputerSystem reads the file.
        QFile file(dmi.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("sys_vendor", vendor);
    write("product_name", model);
    // Reads from the prepared folder instead of the machine's own, so the result does not depend
    // on the computer running the test.
    const auto [gotVendor, gotModel] = DeviceInfoUtils::queryComputerSystem(dmi.path());
    QCOMPARE(gotVendor, wantedVendor);
    QCOMPARE(gotModel, wantedModel);
}

// Unlike the tracker test, this one needs an application object: machineFacts reads the primary
// screen from it.
QTEST_MAIN(TestAnalyticsController)
#include "tst_analyticscontroller.moc"
