// The events and contexts of the analytics library: schema addresses, JSON data, type identity,
// language codes.

#include <QtTest>

#include <memory>

#include <analytics/ob_analytics.h>

using nlohmann::json;

namespace cc = contexts::common;
namespace cq = contexts::quillon;
namespace cb = contexts::broadcast;
namespace ec = events::common;

// Table-driven checks of the library's value types. Each row built in addressAndData_data holds
// the address and JSON an object really gives next to those expected, and addressAndData compares
// the two pairs as text. The other slots check run-time type identity and the mapping from
// language value to code. No slot needs a collector or a database.
class TestAnalyticsSchemas : public QObject {
    Q_OBJECT

private:
    // Adds one table row from a finished object. Both the object's JSON and the expected literal
    // are dumped by the same library, which sorts object keys and drops whitespace, so the
    // literals below may be wrapped and ordered freely. A literal that is not valid JSON throws
    // here, while the table is being built.
    template <typename T>
    static void row(const char* name, const T& schema, const char* address, const char* data)
    {
        QTest::newRow(name) << QString::fromStdString(schema.schema_address)
                            << QString::fromStdString(schema.to_json().dump()) << QString(address)
                            << QString::fromStdString(json::parse(data).dump());
    }

private slots:
    void addressAndData_data()
    {
        // The columns must stay in the order in which row() streams its values: actual address,
        // actual data, then the two expected ones.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("expectedAddress");
        QTest::addColumn<QString>("expectedData");

        row("os info", cc::os_info::v1_0_0::OsInfo("Debian", "12", "bookworm", "desktop", "Debian", "dark", "Europe/Madrid"),
            "iglu:com.orbano.common/ctx-os-info/jsonschema/1-0-0",
            R"({"name":"Debian","version":"12","version_name":"bookworm","platform_type":"desktop",
                "platform_vendor":"Debian","theme":"dark","timezone":"Europe/Madrid"})");
        row("app info 1-1-0", cc::app_info::v1_1_0::AppInfo("edu", "2.49.1", "abc", utils::GeneralLang::ZH_CN),
            "iglu:com.orbano.common/ctx-app-info/jsonschema/1-1-0",
            R"({"flavour":"edu","version":"2.49.1","revision":"abc","lang":"zh-cn"})");
        // 30 is one past the last language value, 29, so the code falls back to "en" instead of
        // failing or leaving the field out.
        row("app info 1-1-0, unknown language",
            cc::app_info::v1_1_0::AppInfo("edu", "1", "r", static_cast<utils::GeneralLang>(30)),
            "iglu:com.orbano.common/ctx-app-info/jsonschema/1-1-0",
            R"({"flavour":"edu","version":"1","revision":"r","lang":"en"})");
        row("app info 1-0-0", cc::app_info::v1_0_0::AppInfo("edu", "2.49.1", "abc"),
            "iglu:com.orbano.common/ctx-app-info/jsonschema/1-0-0",
            R"({"flavour":"edu","version":"2.49.1","revision":"abc"})");
        row("display info", cc::display_info::v1_0_0::DisplayInfo("0x0"),
            "iglu:com.orbano.common/ctx-display-info/jsonschema/1-0-0", R"({"window_size":"0x0"})");
        row("device info", cc::device_info::v1_0_0::DeviceInfo("ACME", "Board 9"),
            "iglu:com.orbano.common/ctx-device-info/jsonschema/1-0-0", R"({"vendor":"ACME","model":"Board 9"})");
        row("quillon app info", cq::app_info::v1_0_0::QuillonAppInfo("desktop", "linux"),
            "iglu:com.orbano.quillon/ctx-app-info/jsonschema/1-0-0", R"({"type":"desktop","platform":"linux"})");
        // The flags differ between neighbours where possible, so that arguments passed on in the
        // wrong order change the JSON.
        row("meeting 1-0-0", cq::meeting::v1_0_0::Meeting("m1", true, false, true, "local", false),
            "iglu:com.orbano.quillon/ctx-meeting/jsonschema/1-0-0",
            R"({"id":"m1","lobby":true,"local":false,"moderator":true,"kind":"local","floating_id":false})");
        // Version 1-1-0 takes one more argument than 1-0-0 and writes it as receiver_flavour; the
        // flags are the reverse of those in the row above.
        row("meeting 1-1-0", cq::meeting::v1_1_0::Meeting("m1", false, true, false, "cloud", true, "rx"),
            "iglu:com.orbano.quillon/ctx-meeting/jsonschema/1-1-0",
            R"({"id":"m1","lobby":false,"local":true,"moderator":false,"kind":"cloud","floating_id":true,
                "receiver_flavour":"rx"})");
        row("stream", cq::stream::v1_0_0::Stream("s1", true, false, "high", true, false, "webrtc"),
            "iglu:com.orbano.quillon/ctx-stream/jsonschema/1-0-0",
            R"({"id":"s1","audio":true,"extra_fps":false,"quality":"high","back_control":true,
                "mute_on_sharing":false,"protocol":"webrtc"})");
        row("quillon user", cq::user::v1_0_0::QuillonUser("u1"), "iglu:com.orbano.quillon/ctx-user/jsonschema/1-0-0",
            R"({"id":"u1"})");
        // Fourteen flags alternate from true to false, so exchanging two neighbours in the
        // constructor or in to_json shows up as a difference. Only the discovery mode varies
        // between the rows.
        const auto settings = [](int mode) {
            return cq::settings::v1_0_0::QuillonSettings(true, false, true, false, true, false, true, false, true,
                                                          false, true, false, true, false, mode);
        };
        // Not valid JSON until %1 is replaced by the two discovery fields. The flags stand in the
        // order of the constructor's arguments, which makes the alternation easy to check by eye.
        const char* settingsData = R"({"session_unlimited_conns":true,"session_moderator_mode":false,
            "session_extended_grid":true,"session_floating_id":false,"session_whiteboard":true,
            "display_bcast_to_ppants":false,"display_bcast_to_displays":true,"display_remote_control":false,
            "net_airplay":true,"net_googlecast":false,"net_miracast":true,"net_cloud_conns":false,
            "sec_local_conns_only":true,"sec_lock_settings":false,%1})";
        // One mode number becomes two booleans: 0 sets net_discover_display, 1 sets
        // net_discover_display_for_teachers, and a number that is neither, here 7, leaves both
        // false.
        for (auto [mode, discover] : {std::pair{0, R"("net_discover_display":true,"net_discover_display_for_teachers":false)"},
                                      std::pair{1, R"("net_discover_display":false,"net_discover_display_for_teachers":true)"},
                                      std::pair{7, R"("net_discover_display":false,"net_discover_display_for_teachers":false)"}}) {
            // The mode is part of the name so that a failure tells which of the three rows it was.
            // The byte array must live until row() has used its pointer.
            const QByteArray name = "settings, discovery mode " + QByteArray::number(mode);
            row(name.constData(), settings(mode), "iglu:com.orbano.quillon/ctx-settings/jsonschema/1-0-0",
                QString(settingsData).arg(discover).toUtf8().constData());
        }
        row("broadcast user", cb::user::v1_0_0::BcastUser("u", true, "pro", "hd", 30, "50"),
            "iglu:com.orbano.broadcast/ctx-user/jsonschema/1-0-0",
            R"({"id":"u","sync_with_google":true,"plan_type":"pro","quality":"hd","fps":30,"users_capacity":"50"})");
        // A family base knows its address but has no data of its own, so its JSON is null, not an
        // empty object.
        row("context family base", cc::os_info::OsInfoBase("1-0-0"),
            "iglu:com.orbano.common/ctx-os-info/jsonschema/1-0-0", "null");
        // The root puts vendor, name and version into the address as given, and its default JSON
        // is an object with a fixed id.
        row("context root", contexts::BaseContext("v", "n", "1-0-0"), "iglu:v/n/jsonschema/1-0-0", R"({"id":"id"})");

        row("action", ec::action::v1_0_0::ActionEvent("Connect"), "iglu:com.orbano.common/action/jsonschema/1-0-0",
            R"({"id":"Connect"})");
        // The constructor takes just the id; the three time parts are public fields filled in
        // afterwards, and to_json must pick up the values set last.
        ec::duration::v1_0_0::DurationEvent duration("MeetingDuration");
        duration.hours = 1;
        duration.mins = 2;
        duration.secs = 3;
        row("duration", duration, "iglu:com.orbano.common/duration/jsonschema/1-0-0",
            R"({"id":"MeetingDuration","hours":1,"mins":2,"secs":3})");
        // The expected object has neither a pen nor a colour key: a part that is not given is left
        // out, not written as an empty string. The next row shows that the colour is written
        // without a pen.
        row("paint, empty pen and colour", ec::paint::v1_0_0::PaintEvent("p", "", ""),
            "iglu:com.orbano.common/paint/jsonschema/1-0-0", R"({"id":"p"})");
        row("paint, colour only", ec::paint::v1_0_0::PaintEvent("p", "", "red"),
            "iglu:com.orbano.common/paint/jsonschema/1-0-0", R"({"id":"p","color":"red"})");
        // The list of messages becomes a JSON array in the same order.
        row("error info", ec::errorinfo::v1_0_0::ErrorInfo("e", {"one", "two"}),
            "iglu:com.orbano.common/error-info/jsonschema/1-0-0", R"({"id":"e","error":["one","two"]})");
        row("counter", ec::counter::v1_0_0::CounterEvent("c", 7), "iglu:com.orbano.common/counter/jsonschema/1-0-0",
            R"({"id":"c","qtty":7})");
        // Unlike the context base above, an event base does write its id. The version is taken
        // from the argument, so 2-0-0 appears in the address although the concrete counter event
        // has 1-0-0.
        row("event family base", ec::counter::CounterEventBase("c", "2-0-0"),
            "iglu:com.orbano.common/counter/jsonschema/2-0-0", R"({"id":"c"})");
        row("mobile view", events::mobile::view::v1_0_0::ViewEvent("home"),
            "iglu:com.orbano.mobile/view/jsonschema/1-0-0", R"({"id":"home"})");
    }

    void addressAndData()
    {
        // QFETCH finds a column by name and type, so these declarations must match the addColumn
        // calls exactly.
        QFETCH(QString, address);
        QFETCH(QString, data);
        QFETCH(QString, expectedAddress);
        QFETCH(QString, expectedData);
        QCOMPARE(address, expectedAddress);
        QCOMPARE(data, expectedData);
    }

    void sameType()
    {
        // a and b differ in every field, so a comparison of values instead of types would fail the
        // first check.
        const cc::os_info::v1_0_0::OsInfo a("a", "1", "", "", "", "", "");
        const cc::os_info::v1_0_0::OsInfo b("b", "2", "x", "y", "z", "t", "u");
        // This base has the same schema address as a and b, which shows that identity does not
        // come from the address. It is checked from both sides because a test that accepts derived
        // types would pass in one direction.
        const cc::os_info::OsInfoBase base("1-0-0");
        const cc::app_info::v1_0_0::AppInfo oldApp("f", "v", "r");
        const cc::app_info::v1_1_0::AppInfo newApp("f", "v", "r", utils::GeneralLang::EN);
        const cq::app_info::v1_0_0::QuillonAppInfo quillonApp("t", "p");
        QVERIFY(a.isSameType(b));
        QVERIFY(!a.isSameType(base));
        QVERIFY(!base.isSameType(a));
        // Two versions of one schema are different types, and so are the app infos of two
        // namespaces.
        QVERIFY(!oldApp.isSameType(newApp));
        QVERIFY(!newApp.isSameType(quillonApp));

        // A copy is of the copied type, whatever the static type it is held by.
        std::shared_ptr<contexts::BaseContext> copy = std::make_shared<cc::app_info::v1_1_0::AppInfo>(newApp);
        QVERIFY(copy->isSameType(newApp));
        QCOMPARE(copy->schema_address, newApp.schema_address);
    }

    // Values are plain integers so that the table can hold ones outside the enumeration. The valid
    // range is 0 to 29; 30 and -1 lie just beyond its ends and both give "en", the same code as
    // the real value 6.
    void languageCodes_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("code");
        QTest::newRow("first") << 0 << "ar";
        QTest::newRow("english") << 6 << "en";
        QTest::newRow("norwegian nynorsk") << 17 << "nn";
        QTest::newRow("simplified chinese") << 28 << "zh-cn";
        QTest::newRow("last") << 29 << "zh-tw";
        QTest::newRow("past the end") << 30 << "en";
        QTest::newRow("negative") << -1 << "en";
    }

    void languageCodes()
    {
        QFETCH(int, value);
        QFETCH(QString, code);
        QCOMPARE(QString::fromStdString(utils::GeneralLangUtils::generalLangToString(static_cast<utils::GeneralLang>(value))),
                 code);
    }
};

QTEST_APPLESS_MAIN(TestAnalyticsSchemas)
#include "tst_analytics_schemas.moc"
