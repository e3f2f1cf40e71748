// Touch-back end to end under the X server: the client joins the receiver simulator and shares
// its screen; the simulator sends the receiver's mouse, wheel, key and touch records over the
// call's data channel; a probe window on the shared screen records what arrives, and the real
// pointer is read back from the X server.
#include <session/connection.h>
#include <session/datachannelmessage.h>
#include <platform/capture/desktopcapturer.h>
#include <remotecontrol/desktopsystemcursor.h>
#include <app/globals.h>
#include <platform/input/inputinjector.h>
#include <messaging/localclientmessenger.h>
#include <obrtc/obrtc.h>
#include <program/programservices.h>
#include <receiversim.h>
#include <xserver.h>
#include <app/settingsmanager.h>
#include <obrtc/webrtccore.h>
#include <session/webrtcsession.h>

#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

#include <xcb/xcb.h>

using halcyon::WebRTCSession;
using halcyon::client::Connection;
using halcyon::systemcursor::DesktopSystemCursor;

namespace {
constexpr uint32_t kF12 = 0xffc9;

// Records the input that reaches it, one line per event, with global positions.
class Probe : public QWidget
{
public:
    QStringList events;

protected:
    static QString button(Qt::MouseButton b) { return b == Qt::LeftButton ? "L" : b == Qt::RightButton ? "R" : "?"; }
    void mousePressEvent(QMouseEvent *e) override
    {
        events << QStringLiteral("press %1 %2,%3").arg(button(e->button())).arg(e->globalPosition().x())
                          .arg(e->globalPosition().y());
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        events << QStringLiteral("release %1 %2,%3").arg(button(e->button())).arg(e->globalPosition().x())
                          .arg(e->globalPosition().y());
    }
    void wheelEvent(QWheelEvent *e) override { events << QStringLiteral("wheel %1").arg(e->angleDelta().y()); }
    void keyPressEvent(QKeyEvent *e) override
    {
        switch (e->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return;
        default:
            break;
        }
        if (!e->text().isEmpty() && QChar::isPrint(e->text().toUcs4().value(0)))
            events << "text " + e->text();
        else
            events << "key " + QKeySequence(e->key()).toString();
    }
};

// The X server's view: the pointer and the keyboard mapping.
class XServer
{
public:
    XServer() : m_conn(xcb_connect(nullptr, nullptr)) {}
    ~XServer() { xcb_disconnect(m_conn); }
    bool ok() const { return !xcb_connection_has_error(m_conn); }
    QPoint pointer() const
    {
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        xcb_query_pointer_reply_t *r = xcb_query_pointer_reply(m_conn, xcb_query_pointer(m_conn, root), nullptr);
        const QPoint p = r ? QPoint(r->root_x, r->root_y) : QPoint(-1, -1);
        free(r);
        return p;
    }
    // The keycodes the server has down, and the pointer's buttons held (bits of Button1 ...).
    QList<int> keysDown() const
    {
        QList<int> down;
        xcb_query_keymap_reply_t *r = xcb_query_keymap_reply(m_conn, xcb_query_keymap(m_conn), nullptr);
        for (int code = 0; r && code < 256; ++code)
            if (r->keys[code / 8] & (1 << (code % 8)))
                down << code;
        free(r);
        return down;
    }
    int buttonsHeld() const
    {
        xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
        xcb_query_pointer_reply_t *r = xcb_query_pointer_reply(m_conn, xcb_query_pointer(m_conn, root), nullptr);
        const int mask = r ? (r->mask & (XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4
                                         | XCB_BUTTON_MASK_5)) : -1;
        free(r);
        return mask;
    }
    // How many keycodes have no symbol at all (the spare keycodes an injector may bind).
    int emptyKeycodes() const
    {
        const xcb_setup_t *setup = xcb_get_setup(m_conn);
        return setup->max_keycode - setup->min_keycode + 1 - int(keyboardMapping().size());
    }
    // "keycode: keysyms" of every keycode that has any.
    QStringList keyboardMapping() const
    {
        const xcb_setup_t *setup = xcb_get_setup(m_conn);
        xcb_get_keyboard_mapping_reply_t *r = xcb_get_keyboard_mapping_reply(
                m_conn,
                xcb_get_keyboard_mapping(m_conn, setup->min_keycode,
                                         uint8_t(setup->max_keycode - setup->min_keycode + 1)),
                nullptr);
        if (!r)
            return {};
        QStringList map;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r);
        const int per = r->keysyms_per_keycode;
        for (int i = 0; per && i < xcb_get_keyboard_mapping_keysyms_length(r) / per; ++i) {
            QStringList row;
            for (int j = 0; j < per; ++j)
                row << QString::number(syms[i * per + j], 16);
            if (std::any_of(syms + i * per, syms + (i + 1) * per, [](xcb_keysym_t k) { return k != 0; }))
                map << QStringLiteral("%1: %2").arg(setup->min_keycode + i).arg(row.join(' '));
        }
        free(r);
        return map;
    }

private:
    xcb_connection_t *m_conn;
};

// The screens in the order the capture numbers them.
QList<QRect> captureScreens()
{
    QList<QRect> rects;
    auto capturer = platform::DesktopCapturer::CreateScreenCapturer(platform::DesktopCaptureOptions::CreateDefault());
    platform::DesktopCapturer::SourceList sources;
    if (capturer && capturer->GetSourceList(&sources))
        for (const auto &s : sources)
            rects << QRect(s.rect.x, s.rect.y, s.rect.width, s.rect.height);
    return rects;
}

bool xrandr(const QStringList &arguments)
{
    QProcess process;
    process.start("xrandr", arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

QJsonObject mouse(int button, int buttons, int x, int y)
{
    return {{"kind", "mouse"}, {"button", button}, {"buttons", buttons}, {"x", x}, {"y", y}};
}
QJsonObject wheel(int angle, int x = 10, int y = 10)
{
    return {{"kind", "wheel"}, {"angleY", angle}, {"x", x}, {"y", y}};
}
QJsonObject key(int action, int code, bool unicode = false)
{
    return {{"kind", "key"}, {"action", action}, {"key", code}, {"unicode", unicode}};
}
QJsonObject text(const QString &t)
{
    return {{"kind", "text"}, {"text", t}};
}
QJsonObject touch(int id, bool pressed, double x, double y)
{
    return {{"kind", "touch"}, {"id", id}, {"pressed", pressed}, {"x", x}, {"y", y}};
}
QJsonObject cut(QJsonObject record, int bytes)
{
    record.insert("cut", bytes);
    return record;
}

// A mouse record's clock for the jitter rule, moved by hand.
struct ManualClock
{
    qint64 now = 1;
};

} // namespace

class TestTouchback : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Probe> m_probe;
    XServer m_x;
    int m_sharedScreen = -1;
    // The touch-back injectors of the sessions (the program's, made through its factory).
    QList<QPointer<DesktopSystemCursor>> m_cursors;
    bool cursorsIdle() const
    {
        return std::all_of(m_cursors.cbegin(), m_cursors.cend(),
                           [](const QPointer<DesktopSystemCursor> &c) { return !c || c->pending() == 0; });
    }

    // The receiver simulator's address: each join after a call was broken takes the next one.
    int m_host = 140;
    bool m_callBroken = false;

    WebRTCSession *session() const { return qobject_cast<WebRTCSession *>(m_connection->session()); }

    void setQuietRelease(int ms)
    {
        for (const QPointer<DesktopSystemCursor> &cursor : qAsConst(m_cursors))
            if (cursor)
                cursor->setQuietReleaseMs(ms);
    }

    // Joins a new receiver simulator's meeting with a call whose data channel is open.
    void join()
    {
        if (m_connection) {
            m_connection->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Idle, 10000);
            m_connection.reset();
        }
        m_sim.reset();
        m_sharedScreen = -1;
        const QString address = ReceiverSim::loopbackAddress(m_host++);
        const QString meetingId = ReceiverSim::meetingIdFor(address);
        ReceiverSim::Options options{address};
        options.scenario = QJsonObject{{"meetingId", meetingId}, {"webrtc", true}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));

        m_connection = std::make_unique<Connection>();
        m_connection->connectWithID(meetingId);
        QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Connected, 20000);
        QVERIFY(session() && session()->hasCall());
        QVERIFY(m_sim->waitForEvents("dc-open", 1, 10000));
        m_callBroken = false;
    }

    void share(int screenId)
    {
        if (m_sharedScreen == screenId)
            return;
        if (m_sharedScreen >= 0)
            session()->enableScreenTrack(false, m_sharedScreen);
        if (screenId >= 0)
            session()->enableScreenTrack(true, screenId);
        m_sharedScreen = screenId;
    }

    void showProbeOver(const QRect &rect)
    {
        m_probe->setGeometry(rect);
        m_probe->show();
        m_probe->raise();
        m_probe->activateWindow();
    }

    // Sends the records, then a marker of an unknown kind, and waits until the session has
    // handled the marker (the channel keeps the order; the session handles each frame as the
    // call emits it). False when the marker does not come back.
    bool send(const QJsonArray &records, int injectMs = 30000)
    {
        const QList<QSharedPointer<obrtc::Call>> calls = obrtc::OBRtc::instance()->calls();
        if (calls.size() != 1)
            return false;
        QSignalSpy frames(calls.first().data(), &obrtc::Call::dataChannelRawData);
        QByteArray marker(32, '\0');
        qToLittleEndian<qint32>(0x7eadbeef, marker.data());
        m_sim->command(QJsonObject{{"cmd", "touchback"}, {"records", records}});
        m_sim->command(QJsonObject{{"cmd", "dc-raw"}, {"hex", QString::fromLatin1(marker.toHex())}});
        const bool handled = QTest::qWaitFor([&] {
            for (const QList<QVariant> &frame : qAsConst(frames))
                if (frame.at(0).toByteArray() == marker)
                    return true;
            return false;
        }, qMax(10000, injectMs));
        // The records handled are injected in turns of the event loop, and a character that
        // needs a spare keycode waits until one is free: wait until everything has gone out.
        return handled && QTest::qWaitFor([this] { return cursorsIdle(); }, injectMs);
    }

    // What the probe has seen, once it has seen the fence that follows: an F12 and a middle
    // click from a connection of its own. Every injection waits until the server has taken it,
    // so the fence comes after everything injected before.
    QStringList fenced()
    {
        auto input = platform::InputInjector::createX11();
        input->key(kF12, true);
        input->key(kF12, false);
        input->button(platform::InputInjector::MiddleButton, true);
        input->button(platform::InputInjector::MiddleButton, false);
        input.reset();
        const auto isFence = [](const QString &e) {
            return e == "key F12" || e.startsWith("press ?") || e.startsWith("release ?");
        };
        const auto fenceSeen = [this] {
            return m_probe->events.contains("key F12")
                    && std::any_of(m_probe->events.cbegin(), m_probe->events.cend(),
                                   [](const QString &e) { return e.startsWith("release ?"); });
        };
        if (!QTest::qWaitFor(fenceSeen, 10000))
            return {"(probe saw no fence)", m_probe->events.join("; ")};
        QStringList seen;
        for (const QString &e : qAsConst(m_probe->events))
            if (!isFence(e))
                seen << e;
        m_probe->events.clear();
        return seen;
    }

    // Sends the records and returns what the probe saw of them.
    QStringList settle(const QJsonArray &records, int injectMs = 30000)
    {
        if (!send(records, injectMs))
            return {"(records lost)"};
        return fenced();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_x.ok());
        QVERIFY(m_dir.isValid());
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
        QDir::setCurrent(m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath("config"));
        QCoreApplication::setOrganizationName("RemoteControlTests");
        QCoreApplication::setApplicationName("tst_touchback");
        halcyon::Globals::instance();
        halcyon::SettingsManager::instance()->setName("Room PC");
        halcyon::SettingsManager::instance()->setEnableTouchback(true);
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        // The program's own services, the X11 injector among them.
        halcyon::installProgramServices();
        // The program's injector, kept in sight.
        halcyon::systemcursor::SystemCursor::setFactory([this] {
            auto *cursor = new DesktopSystemCursor;
            m_cursors << cursor;
            return cursor;
        });
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        obrtc::OBRtc::instance()->init();
        join();
        QVERIFY(!QTest::currentTestFailed());

        m_probe = std::make_unique<Probe>();
        // Past the window manager: its click-to-focus grab would hold pointer events back.
        m_probe->setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        showProbeOver(captureScreens().value(0));
        QVERIFY(QTest::qWaitForWindowActive(m_probe.get()));
        share(0);
    }

    void cleanupTestCase()
    {
        xrandr({"--delmonitor", "ob-touchback-left"});
        xrandr({"--delmonitor", "ob-touchback-right"});
        m_probe.reset();
        if (m_connection) {
            m_connection->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Idle, 10000);
        }
        m_connection.reset();
        m_sim.reset();
    }

    // Mouse and wheel records from the receiver's scaled picture (960x540) on the shared
    // 1920x1080 screen.
    void pointerAndWheel_data()
    {
        QTest::addColumn<QJsonArray>("records");
        QTest::addColumn<QStringList>("arrived");
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("move") << QJsonArray{mouse(0, 0, 100, 50)} << QStringList{} << QPoint(200, 100);
        QTest::newRow("left click")
                << QJsonArray{mouse(0, 0, 300, 100), mouse(1, 1, 300, 100), mouse(1, 0, 300, 100)}
                << QStringList{"press L 600,200", "release L 600,200"} << QPoint(600, 200);
        QTest::newRow("right click")
                << QJsonArray{mouse(2, 2, 400, 300), mouse(2, 0, 400, 300)}
                << QStringList{"press R 800,600", "release R 800,600"} << QPoint(800, 600);
        QTest::newRow("a second left press while held")
                << QJsonArray{mouse(0, 0, 100, 100), mouse(1, 1, 100, 100), mouse(1, 1, 100, 100), mouse(1, 0, 100, 100)}
                << QStringList{"press L 200,200", "release L 200,200"} << QPoint(200, 200);
        QTest::newRow("wheel, two notches up") << QJsonArray{wheel(240, 50, 60)}
                                               << QStringList{"wheel 120", "wheel 120"} << QPoint(100, 120);
        QTest::newRow("wheel, one notch down") << QJsonArray{wheel(-120)} << QStringList{"wheel -120"}
                                               << QPoint(20, 20);
        QTest::newRow("wheel, remainders carried")
                << QJsonArray{wheel(60), wheel(50), wheel(40), wheel(-30)} << QStringList{"wheel 120"}
                << QPoint(20, 20);
        QTest::newRow("wheel, a rest the other way cancels") << QJsonArray{wheel(30), wheel(-150)}
                                                    << QStringList{"wheel -120"} << QPoint(20, 20);
    }
    void pointerAndWheel()
    {
        QVERIFY(session());
        QFETCH(QJsonArray, records);
        QFETCH(QStringList, arrived);
        QFETCH(QPoint, pointer);
        session()->setScaledSize(QSize(960, 540));
        session()->setScreenSize(QSize(1920, 1080));
        m_probe->events.clear();
        QCOMPARE(settle(records), arrived);
        QCOMPARE(m_x.pointer(), pointer);
    }

    // The jitter rule, on the real pointer: moves of a left press within 1 s of the last move
    // count only beyond 20 pixels (city-block), and once the press is held for 800 ms beyond 1.
    void jitter_data()
    {
        QTest::addColumn<QList<QList<int>>>("steps"); // {at ms, button, buttons, dx, dy} from (500, 500)
        QTest::addColumn<QPoint>("pointer");
        QTest::newRow("press 10 px away soon after the move") << QList<QList<int>>{{100, 1, 1, 6, 4}} << QPoint(500, 500);
        QTest::newRow("press 25 px away") << QList<QList<int>>{{100, 1, 1, 20, 5}} << QPoint(520, 505);
        QTest::newRow("press 10 px away a second after the move")
                << QList<QList<int>>{{1000, 1, 1, 6, 4}} << QPoint(506, 504);
        QTest::newRow("drag 15 px in the first 800 ms")
                << QList<QList<int>>{{100, 1, 1, 0, 0}, {600, 1, 1, 15, 0}} << QPoint(500, 500);
        QTest::newRow("drag 25 px in the first 800 ms")
                << QList<QList<int>>{{100, 1, 1, 0, 0}, {600, 1, 1, 25, 0}} << QPoint(525, 500);
        QTest::newRow("drag 2 px at 700 ms held")
                << QList<QList<int>>{{100, 1, 1, 0, 0}, {300, 1, 1, 25, 0}, {800, 1, 1, 27, 0}} << QPoint(525, 500);
        QTest::newRow("drag 2 px at 900 ms held")
                << QList<QList<int>>{{100, 1, 1, 0, 0}, {300, 1, 1, 25, 0}, {1000, 1, 1, 27, 0}} << QPoint(527, 500);
        QTest::newRow("drag 1 px at 900 ms held")
                << QList<QList<int>>{{100, 1, 1, 0, 0}, {300, 1, 1, 25, 0}, {1000, 1, 1, 26, 0}} << QPoint(525, 500);
        QTest::newRow("right press 15 px away") << QList<QList<int>>{{100, 2, 2, 15, 0}} << QPoint(500, 500);
        QTest::newRow("right press 21 px away") << QList<QList<int>>{{100, 2, 2, 21, 0}} << QPoint(521, 500);
    }
    void jitter()
    {
        QFETCH(QList<QList<int>>, steps);
        QFETCH(QPoint, pointer);
        const QRect screen = captureScreens().value(0);
        auto clock = std::make_shared<ManualClock>();
        auto owned = platform::InputInjector::createX11();
        DesktopSystemCursor cursor(std::move(owned), {}, [clock] { return clock->now; });
        const auto event = [](int button, int buttons, int x, int y) {
            halcyon::DataChannelMouseEvent e;
            e.accepted = true;
            e.button = button;
            e.buttons = buttons;
            e.x = x;
            e.y = y;
            return e;
        };
        const QSize same(screen.size());
        // Injected in turns of the event loop: the fence goes once everything has gone out.
        cursor.mouseEvent(event(0, 0, 500 - screen.x(), 500 - screen.y()), same, same, 0);
        QTRY_COMPARE(cursor.pending(), 0);
        fenced();
        QCOMPARE(m_x.pointer(), QPoint(500, 500));
        for (const QList<int> &s : steps) {
            clock->now = 1 + s[0];
            cursor.mouseEvent(event(s[1], s[2], 500 + s[3] - screen.x(), 500 + s[4] - screen.y()), same, same, 0);
        }
        QTRY_COMPARE(cursor.pending(), 0);
        fenced();
        QCOMPARE(m_x.pointer(), pointer);
        cursor.mouseEvent(event(steps.last()[1], 0, 0, 0), same, same, 0);
        QTRY_COMPARE(cursor.pending(), 0);
        fenced();
    }

    // Keys typed on the receiver arrive in the focused window as typed there; characters
    // without a key of their own go through a spare keycode, and the mapping is restored.
    void keys_data()
    {
        QTest::addColumn<QJsonArray>("records");
        QTest::addColumn<QStringList>("arrived");
        QTest::newRow("F5") << QJsonArray{key(1, Qt::Key_F5), key(2, Qt::Key_F5)} << QStringList{"key F5"};
        QTest::newRow("Return") << QJsonArray{key(1, Qt::Key_Return), key(2, Qt::Key_Return)}
                                << QStringList{"key Return"};
        QTest::newRow("Shift+letter")
                << QJsonArray{key(1, Qt::Key_Shift), key(1, Qt::Key_Q), key(2, Qt::Key_Q), key(2, Qt::Key_Shift)}
                << QStringList{"text Q"};
        QTest::newRow("letter, digit and comma")
                << QJsonArray{key(1, Qt::Key_Q), key(2, Qt::Key_Q), key(1, Qt::Key_7), key(2, Qt::Key_7),
                              key(1, Qt::Key_Comma), key(2, Qt::Key_Comma)}
                << QStringList{"text q", "text 7", "text ,"};
        QTest::newRow("e acute") << QJsonArray{text(QString::fromUtf8("é"))} << QStringList{QString::fromUtf8("text é")};
        QTest::newRow("astral character, two records")
                << QJsonArray{text(QString::fromUtf8("\xF0\x9F\x98\x80"))}
                << QStringList{QString::fromUtf8("text \xF0\x9F\x98\x80")};
        QTest::newRow("several without keys")
                << QJsonArray{text(QString::fromUtf8("ĳ€ŋ"))}
                << QStringList{QString::fromUtf8("text ĳ"), QString::fromUtf8("text €"), QString::fromUtf8("text ŋ")};
        QTest::newRow("AltGr") << QJsonArray{key(1, Qt::Key_AltGr), key(2, Qt::Key_AltGr)} << QStringList{};
    }
    void keys()
    {
        QVERIFY(session());
        QFETCH(QJsonArray, records);
        QFETCH(QStringList, arrived);
        showProbeOver(captureScreens().value(0));
        QVERIFY(QTest::qWaitForWindowActive(m_probe.get()));
        const QStringList mapping = m_x.keyboardMapping();
        QVERIFY(!mapping.isEmpty());
        m_probe->events.clear();
        const QStringList got = settle(records);
        QCOMPARE(got.join(" | "), arrived.join(" | "));
        QTRY_COMPARE_WITH_TIMEOUT(m_x.keyboardMapping(), mapping, 10000);
    }

    // A burst of characters that no key gives, more of them than there are spare keycodes
    // (and, in the longest, more key records than may wait): each arrives as typed, in order,
    // and the mapping is given back afterwards.
    void keylessBurst_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("64 Latin letters") << 0x0100 << 64;
        QTest::newRow("3,000 ideographs") << 0x4e00 << 3000;
    }
    void keylessBurst()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QVERIFY(session());
        showProbeOver(captureScreens().value(0));
        QVERIFY(QTest::qWaitForWindowActive(m_probe.get()));
        const QStringList mapping = m_x.keyboardMapping();
        QString burst;
        QStringList arrived;
        for (int c = first; c < first + count; ++c) {
            burst += QChar(char16_t(c));
            arrived << QStringLiteral("text ") + QChar(char16_t(c));
        }
        m_probe->events.clear();
        // Each spare keycode types one character a second (InputInjector::kSpareReuseMs), and
        // an X server has only a few: three times what they need is plenty.
        const int spares = qMin(128, m_x.emptyKeycodes());
        QVERIFY(spares > 0);
        const QStringList got = settle(QJsonArray{text(burst)}, 30000 + 3 * count * platform::InputInjector::kSpareReuseMs / spares);
        QCOMPARE(got.size(), arrived.size());
        QCOMPARE(got, arrived);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.keyboardMapping(), mapping, 10000);
    }

    // Without a touch device the receiver's first finger drives the pointer.
    void touchAsPointer()
    {
        QVERIFY(session());
        if (platform::TouchInjector::uinputWritable())
            QSKIP("/dev/uinput is writable here: touch goes to the virtual touch screen instead");
        session()->setFeatureFlags([](const QString &flag) { return flag == QLatin1String("TOUCHBACK_MULTITOUCH"); });
        m_probe->events.clear();
        QCOMPARE(settle(QJsonArray{touch(3, true, 300, 310), touch(5, true, 700, 700), touch(3, true, 320.7, 330),
                                   touch(5, false, 700, 700), touch(3, false, 321, 331)}),
                 (QStringList{"press L 300,310", "release L 321,331"}));
        QCOMPARE(m_x.pointer(), QPoint(321, 331));
        session()->setFeatureFlags({});
    }

    // Two monitors on one X screen: the shared one's origin in the capture's screen list places
    // the points, and no point leaves it. (The injector as the session hands it the shared
    // screen's id; the call's own track stays on the first screen.)
    void twoMonitors_data()
    {
        QTest::addColumn<QString>("monitor");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("landed");
        QTest::newRow("right monitor") << "right" << QPoint(10, 20) << QPoint(970, 20);
        QTest::newRow("left monitor") << "left" << QPoint(10, 20) << QPoint(10, 20);
        QTest::newRow("left monitor, beyond its right edge") << "left" << QPoint(1500, 20) << QPoint(959, 20);
        QTest::newRow("right monitor, beyond its bottom left") << "right" << QPoint(-40, 5000) << QPoint(960, 1079);
    }
    void twoMonitors()
    {
        QFETCH(QString, monitor);
        QFETCH(QPoint, at);
        QFETCH(QPoint, landed);
        const QRect left(0, 0, 960, 1080), right(960, 0, 960, 1080);
        if (!captureScreens().contains(right)) {
            QVERIFY(xrandr({"--setmonitor", "ob-touchback-left", "960/254x1080/286+0+0", "none"}));
            QVERIFY(xrandr({"--setmonitor", "ob-touchback-right", "960/254x1080/286+960+0", "none"}));
        }
        const int id = int(captureScreens().indexOf(monitor == "left" ? left : right));
        QVERIFY2(id >= 0, "the monitor is not in the capture's list");
        showProbeOver(QRect(0, 0, 1920, 1080));
        m_probe->events.clear();
        DesktopSystemCursor cursor;
        const QSize size(960, 1080);
        for (const auto &[button, buttons] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{1, 0}}) {
            halcyon::DataChannelMouseEvent e;
            e.accepted = true;
            e.button = button;
            e.buttons = buttons;
            e.x = at.x();
            e.y = at.y();
            cursor.mouseEvent(e, size, size, id);
        }
        QTRY_COMPARE(cursor.pending(), 0);
        const QString point = QStringLiteral("%1,%2").arg(landed.x()).arg(landed.y());
        QCOMPARE(fenced(), (QStringList{"press L " + point, "release L " + point}));
        QCOMPARE(m_x.pointer(), landed);
    }

    // Records that inject nothing: nothing reaches the probe and the pointer stays put.
    void refusals_data()
    {
        QTest::addColumn<QJsonArray>("records");
        QTest::addColumn<bool>("touchback");
        QTest::addColumn<bool>("shared");
        // Rows that share come first: the screen is stopped once.
        QTest::newRow("short mouse record") << QJsonArray{cut(mouse(1, 1, 50, 50), 1), cut(mouse(1, 0, 50, 50), 4)}
                                            << true << true;
        QTest::newRow("short wheel record") << QJsonArray{cut(wheel(120, 50, 50), 1)} << true << true;
        QTest::newRow("short key record") << QJsonArray{cut(key(1, Qt::Key_Q), 1), cut(key(2, Qt::Key_Q), 1)} << true
                                          << true;
        QTest::newRow("short touch record") << QJsonArray{cut(touch(1, true, 50, 50), 1)} << true << true;
        QTest::newRow("records not accepted")
                << QJsonArray{QJsonObject{{"kind", "mouse"}, {"button", 1}, {"buttons", 1}, {"x", 50}, {"accepted", false}},
                              QJsonObject{{"kind", "wheel"}, {"angleY", 120}, {"x", 50}, {"accepted", false}}}
                << true << true;
        QTest::newRow("touch-back off")
                << QJsonArray{mouse(1, 1, 50, 50), mouse(1, 0, 50, 50), wheel(120, 50, 50), key(1, Qt::Key_Q),
                              key(2, Qt::Key_Q), touch(1, true, 50, 50), touch(1, false, 50, 50)}
                << false << true;
        QTest::newRow("nothing shared")
                << QJsonArray{mouse(1, 1, 50, 50), mouse(1, 0, 50, 50), wheel(120, 50, 50), touch(1, true, 50, 50),
                              touch(1, false, 50, 50)}
                << true << false;
        QTest::newRow("keys while nothing is shared")
                << QJsonArray{key(1, Qt::Key_Q), key(2, Qt::Key_Q), text(QString::fromUtf8("é"))} << true << false;
    }
    void refusals()
    {
        QVERIFY(session());
        QFETCH(QJsonArray, records);
        QFETCH(bool, touchback);
        QFETCH(bool, shared);
        xrandr({"--delmonitor", "ob-touchback-left"});
        xrandr({"--delmonitor", "ob-touchback-right"});
        QTRY_COMPARE(captureScreens(), QList<QRect>{QRect(0, 0, 1920, 1080)});
        share(shared ? 0 : -1);
        session()->setFeatureFlags([](const QString &flag) { return flag == QLatin1String("TOUCHBACK_MULTITOUCH"); });
        showProbeOver(QRect(0, 0, 1920, 1080));
        QVERIFY(QTest::qWaitForWindowActive(m_probe.get()));
        m_probe->events.clear();
        const QPoint before = m_x.pointer();
        halcyon::SettingsManager::instance()->setEnableTouchback(touchback);
        const bool delivered = send(records);
        halcyon::SettingsManager::instance()->setEnableTouchback(true);
        session()->setFeatureFlags({});
        QVERIFY(delivered);
        QCOMPARE(fenced(), QStringList{});
        QCOMPARE(m_x.pointer(), before);
    }

    // Keys, buttons and a finger the receiver holds down are let go whenever touch-back stops:
    // the screen is no longer shared, the user turns touch-back off, the receiver sends nothing
    // for a while, its data channel closes, or the call dies without a hang-up (long before the
    // connection is found to have failed). The rows that break the call join a new one first.
    void heldInputReleased_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("sharing stops") << "unshare";
        QTest::newRow("touch-back turned off") << "off";
        QTest::newRow("the receiver goes quiet") << "quiet";
        QTest::newRow("the data channel closes") << "dc-close";
        QTest::newRow("the call dies") << "kill";
    }
    void heldInputReleased()
    {
        QFETCH(QString, stop);
        if (m_callBroken)
            join();
        QVERIFY(session());
        xrandr({"--delmonitor", "ob-touchback-left"});
        xrandr({"--delmonitor", "ob-touchback-right"});
        share(0);
        session()->setScaledSize(QSize(1920, 1080));
        session()->setScreenSize(QSize(1920, 1080));
        session()->setFeatureFlags([](const QString &flag) { return flag == QLatin1String("TOUCHBACK_MULTITOUCH"); });
        showProbeOver(QRect(0, 0, 1920, 1080));
        QVERIFY(QTest::qWaitForWindowActive(m_probe.get()));
        // Only the rows about silence let it release anything.
        const bool silence = stop == QLatin1String("quiet") || stop == QLatin1String("kill");
        setQuietRelease(stop == QLatin1String("quiet") ? 500 : silence ? DesktopSystemCursor::kQuietReleaseMs : 600000);
        const QList<int> keysBefore = m_x.keysDown();
        QCOMPARE(m_x.buttonsHeld(), 0);
        m_probe->events.clear();
        // Shift, a letter and a character without a key down, the right button and a finger.
        QVERIFY(send(QJsonArray{key(1, Qt::Key_Shift), key(1, Qt::Key_Q), key(1, 0x0101, true), mouse(2, 2, 300, 300),
                                touch(4, true, 500, 500)}));
        // Silence may already have let go: the probe tells afterwards that the button was down.
        if (!silence) {
            QVERIFY(m_x.keysDown().size() >= keysBefore.size() + 3);
            QVERIFY(m_x.buttonsHeld() != 0);
        }

        QPointer<WebRTCSession> watched = session();
        if (stop == QLatin1String("unshare")) {
            share(-1);
        } else if (stop == QLatin1String("off")) {
            halcyon::SettingsManager::instance()->setEnableTouchback(false);
        } else if (stop == QLatin1String("dc-close")) {
            m_sim->command(QJsonObject{{"cmd", "dc-close"}});
            m_callBroken = true;
        } else if (stop == QLatin1String("kill")) {
            m_sim->command(QJsonObject{{"cmd", "rtc-kill"}});
            m_callBroken = true;
        }
        // The call is found to have failed only after about 50 s: within ten, it is silence
        // that lets go.
        QTRY_COMPARE_WITH_TIMEOUT(m_x.keysDown(), keysBefore, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.buttonsHeld(), 0, 10000);
        if (stop == QLatin1String("quiet"))
            QVERIFY(watched && watched->hasCall() && watched->status() == halcyon::Session::SessionConnected);
        setQuietRelease(DesktopSystemCursor::kQuietReleaseMs);
        halcyon::SettingsManager::instance()->setEnableTouchback(true);
        if (session())
            session()->setFeatureFlags({});
        const QStringList seen = fenced();
        QVERIFY2(std::any_of(seen.cbegin(), seen.cend(), [](const QString &e) { return e.startsWith("press R"); }),
                 qPrintable(seen.join("; ")));
    }
};

// An X server of the test's own: its characters without a key change the keyboard mapping
// thousands of times, and every client of a display works through each change; it also splits
// the screen into monitors.
int main(int argc, char **argv)
{
    return testsupport::execOnOwnXServer<TestTouchback, QApplication>(argc, argv,
                                                                      {QStringLiteral("1920x1080"), true, true});
}

#include "tst_touchback.moc"
