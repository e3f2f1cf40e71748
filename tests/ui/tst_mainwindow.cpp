// The application window with the stand-in client: one table from what the client reports
// (connection status, update, active view, presenter, remote control, teacher flags) to the
// window's state and navigation column, each state's picture compared with its reference;
// one table of keyboard actions on the start and meeting screens; and one of presenting started
// and stopped while the window manager lags, checked on the X server.
// OB_UPDATE_REFERENCE=1 writes new reference pictures (tools/update-ui-references.sh).

#include "referenceimage.h"
#include "windowitems.h"

#include <media/meetingmedia.h>
#include <qml/uiregistration.h>
#include <session/client.h>
#include <whiteboard/vellumqml.h>

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>

namespace {

QVariant call(QObject *object, const char *method)
{
    QVariant result;
    QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result));
    return result;
}

QVariant call(QObject *object, const char *method, const QVariant &argument)
{
    QVariant result;
    QMetaObject::invokeMethod(object, method, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, argument));
    return result;
}

// Whether item is target or lies inside it (a text field's inner editor has the focus).
bool within(QQuickItem *item, QQuickItem *target)
{
    for (; item; item = item->parentItem()) {
        if (item == target)
            return true;
    }
    return false;
}

// The window as the X server and the window manager have it, read and acted on through a
// connection of the test's own; and a way to know that the manager, then the client, have
// handled everything sent to them so far.
class WindowManagerSide : public QAbstractNativeEventFilter
{
public:
    struct State
    {
        bool viewable = false;
        quint32 wmState = 0; // WM_STATE: 0 withdrawn, 1 normal, 3 iconic
        bool operator==(const State &other) const
        {
            return viewable == other.viewable && wmState == other.wmState;
        }
        bool shown() const { return viewable && wmState == 1; }
        bool minimized() const { return !viewable && wmState == 3; }
    };

    explicit WindowManagerSide(QWindow *window)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_window = xcb_window_t(window->winId());
        m_wmState = atom("WM_STATE");
        m_changeState = atom("WM_CHANGE_STATE");
        m_activeWindow = atom("_NET_ACTIVE_WINDOW");
        m_requestExtents = atom("_NET_REQUEST_FRAME_EXTENTS");
        m_frameExtents = atom("_NET_FRAME_EXTENTS");
        m_marker = atom("_TEST_CLIENT_FENCE");
        m_netWmState = atom("_NET_WM_STATE");
        m_netWmStateHidden = atom("_NET_WM_STATE_HIDDEN");
        // An unmapped window of the test's own, whose frame extents the manager is asked for.
        m_probe = xcb_generate_id(m_connection);
        const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_probe, m_root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_flush(m_connection);
        qApp->installNativeEventFilter(this);
    }
    ~WindowManagerSide() override
    {
        qApp->removeNativeEventFilter(this);
        if (m_probe)
            xcb_destroy_window(m_connection, m_probe);
        xcb_disconnect(m_connection);
    }
    bool valid() const { return m_probe != 0 && !xcb_connection_has_error(m_connection); }

    // The test environment's window manager gives its process id on the root window.
    pid_t windowManagerPid()
    {
        const QByteArray value = property(m_root, atom("_OPENBOX_PID"));
        return value.size() >= 4 ? pid_t(*reinterpret_cast<const quint32 *>(value.constData())) : 0;
    }

    State state()
    {
        State state;
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, m_window), nullptr);
        if (attributes)
            state.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        const QByteArray value = property(m_window, m_wmState);
        if (value.size() >= 4)
            state.wmState = *reinterpret_cast<const quint32 *>(value.constData());
        return state;
    }

    // What a task bar sends when the user minimizes the window or brings it back.
    void userMinimizes() { sendToRoot(m_changeState, {3}); }
    void userShows() { sendToRoot(m_activeWindow, {2, XCB_CURRENT_TIME, 0}); }

    // A manager minimizing a window may mark it hidden before it takes it off the screen. Done
    // here on the manager's behalf while the manager is stopped, and seen by the client before
    // this returns.
    bool markHidden()
    {
        QByteArray states = property(m_window, m_netWmState);
        const xcb_atom_t hidden = m_netWmStateHidden;
        states.append(reinterpret_cast<const char *>(&hidden), sizeof hidden);
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_netWmState, XCB_ATOM_ATOM, 32,
                            uint32_t(states.size() / 4), states.constData());
        xcb_flush(m_connection);
        return clientFence();
    }

    // Lets the client, then the manager, then the client again answer each other until the
    // window stays as it is: the client's requests reach the server, the manager handles all it
    // was sent, and the client handles what the manager did (and may ask again).
    bool settle(State *settled)
    {
        State last;
        for (int round = 0; round < 20; ++round) {
            clientRoundTrip();
            if (!managerFence())
                return false;
            const State now = state();
            if (!clientFence())
                return false;
            if (round > 0 && now == last) {
                *settled = now;
                return true;
            }
            last = now;
        }
        qWarning() << "the window manager and the client did not settle";
        return false;
    }

    // Every request the client has made has been carried out by the server.
    static void clientRoundTrip()
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11->connection();
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (notify->window == m_window && notify->atom == m_marker)
                m_markerSeen = true;
        }
        return false;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
        free(reply);
        return atom;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, XCB_ATOM_ANY, 0, 16), nullptr);
        QByteArray value;
        if (reply && reply->format == 32)
            value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    }

    void sendToRoot(xcb_atom_t type, std::initializer_list<quint32> data, xcb_window_t window = 0)
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window ? window : m_window;
        event.type = type;
        int i = 0;
        for (quint32 value : data)
            event.data.data32[i++] = value;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
    }

    // The manager handles its requests in order: once it has answered one sent now, it has
    // handled everything sent to it before.
    bool managerFence()
    {
        xcb_delete_property(m_connection, m_probe, m_frameExtents);
        sendToRoot(m_requestExtents, {}, m_probe);
        return QTest::qWaitFor([this] { return !property(m_probe, m_frameExtents).isEmpty(); });
    }

    // The client's events arrive in order: once it has seen a property change made now, it has
    // seen every change the manager made before, and has acted on them.
    bool clientFence()
    {
        m_markerSeen = false;
        const quint32 value = ++m_markerValue;
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, m_marker, XCB_ATOM_CARDINAL, 32, 1, &value);
        xcb_flush(m_connection);
        if (!QTest::qWaitFor([this] { return m_markerSeen; }))
            return false;
        QWindowSystemInterface::flushWindowSystemEvents();
        return true;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    xcb_window_t m_probe = 0;
    xcb_atom_t m_wmState = 0, m_changeState = 0, m_activeWindow = 0, m_requestExtents = 0, m_frameExtents = 0,
               m_marker = 0, m_netWmState = 0, m_netWmStateHidden = 0;
    quint32 m_markerValue = 0;
    bool m_markerSeen = false;
};

// Holds the window manager stopped for its lifetime: what is sent to it meanwhile waits, and
// it carries it all out only afterwards.
class StoppedProcess
{
public:
    explicit StoppedProcess(pid_t pid)
        : m_pid(pid)
    {
        if (m_pid > 0 && ::kill(m_pid, SIGSTOP) != 0)
            m_pid = 0;
    }
    ~StoppedProcess()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
    }
    // The process has stopped (the signal is taken asynchronously).
    bool stopped() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
        if (m_pid <= 0 || !stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const int end = line.lastIndexOf(')');
        return end > 0 && line.mid(end + 2, 1) == "T";
    }

private:
    pid_t m_pid;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void meetingIdFieldHasFocusAtStart();
    void signInSectionWaitsForItsButton();
    void states_data();
    void states();
    void keyboard_data();
    void keyboard();
    void shortcutsToggleHelpersAndRates();
    void focusFrameOnlyForKeyboard();
    void windowFollowsPresentingWhateverTheManagersPace_data();
    void windowFollowsPresentingWhateverTheManagersPace();

private:
    bool tabTo(const QString &name);
    bool focusFrameAround(QQuickItem *item) const;
    QObject *dialog(const char *name) const
    {
        return dialogOf(m_window, name);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    QObject *m_driver = nullptr;
};

void TestMainWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("InterfaceTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_mainwindow"));
    // The theme is read from the working folder.
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    // Pictures must not depend on the machine's fonts: every text, also of plain controls,
    // uses the bundled face.
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/CustomComponents/fonts/Inter-Regular.ttf"));
    QVERIFY(font >= 0);
    QFont appFont(QFontDatabase::applicationFontFamilies(font).value(0));
    appFont.setPixelSize(13);
    appFont.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(appFont);
    // No hover look from a pointer left over the window.
    QCursor::setPos(QGuiApplication::primaryScreen(), QPoint(1919, 1079));

    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    // The enumerations the interface compares with, from the types that own them.
    halcyon::registerSessionTypes();
    halcyon::media::registerMediaQmlTypes();
    qmlRegisterSingletonType(QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/qml/fake/FakeClient.qml")),
                             "Halcyon", 1, 0, "Client");

    // Loaders whose panels are not there yet stay empty instead of warning at every start.
    // (The update panel's loader is left to its own change.)
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!.*UpdatePanel\\.qml).*No such file or directory")));
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    QVERIFY(!m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    m_window->setPosition(0, 0);
    QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/window/Driver.qml")));
    m_driver = component.create();
    QVERIFY2(m_driver, qPrintable(component.errorString()));
    m_driver->setParent(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestMainWindow::cleanupTestCase()
{
    if (m_driver)
        call(m_driver, "reset");
    m_engine.reset();
}

// Runs first: the window as it comes up, before any other case moves the focus.
void TestMainWindow::meetingIdFieldHasFocusAtStart()
{
    QQuickItem *field = visibleItem(m_window->contentItem(), QStringLiteral("meetingIdField"));
    QVERIFY(field);
    QTRY_VERIFY2(within(m_window->activeFocusItem(), field), qPrintable(QDebug::toString(m_window->activeFocusItem())));
}

void TestMainWindow::signInSectionWaitsForItsButton()
{
    call(m_driver, "apply", QVariantMap{{"status", 0}});
    QQuickItem *form = visibleItem(m_window->contentItem(), QStringLiteral("meetingIdField"));
    QVERIFY(form);
    QObject *section = m_window->findChild<QObject *>(QStringLiteral("teacherSignInSection"));
    QObject *button = m_window->findChild<QObject *>(QStringLiteral("oAuthSignInButton"));
    QVERIFY(section && button);
    // Without the sign-in button its heading is not shown alone.
    QCOMPARE(section->property("visible").toBool(), button->property("status").toInt() == 1);
}

void TestMainWindow::states_data()
{
    QTest::addColumn<QVariantMap>("row");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("picture"); // empty: the state's picture is taken by another row

    auto row = [](std::initializer_list<std::pair<const QString, QVariant>> values) { return QVariantMap(values); };
    // status: 0 Idle, 1 Disconnected, 2 Connecting, 3 Connected, 4 Disconnecting, 5 Reconnecting, 7 Failed
    QTest::newRow("idle") << row({{"status", 0}}) << "Join" << false << "window-join";
    QTest::newRow("update on the start screen") << row({{"status", 0}, {"update", true}}) << "Update" << false
                                                << "window-update";
    QTest::newRow("update after leaving the start screen")
        << row({{"status", 0}, {"update", true}, {"panelDone", true}}) << "Join" << false << "";
    QTest::newRow("settings entered from the start screen") << row({{"status", 0}, {"settings", true}}) << "Settings"
                                                            << false << "window-settings";
    QTest::newRow("connecting") << row({{"status", 2}}) << "Joining" << false << "window-joining";
    QTest::newRow("connected") << row({{"status", 3}, {"session", true}}) << "Meeting" << true << "window-meeting";
    QTest::newRow("reconnecting") << row({{"status", 5}, {"session", true}}) << "Meeting" << true << "";
    QTest::newRow("failed call") << row({{"status", 7}, {"session", true}}) << "Meeting" << true << "";
    QTest::newRow("participants view")
        << row({{"status", 3}, {"session", true}, {"teacher", true}, {"teacherStatus", 3}, {"view", "AttendeesView"}})
        << "Attendees" << true << "window-attendees";
    QTest::newRow("shared items view") << row({{"status", 3}, {"session", true}, {"view", "SharedItemsView"}})
                                       << "SharedItems" << true << "window-shareditems";
    QTest::newRow("presenting attendee") << row({{"status", 3}, {"session", true}, {"isAD", true}}) << "Presenter"
                                         << false << "window-presenter";
    QTest::newRow("presenting teacher") << row({{"status", 3}, {"session", true}, {"isAD", true}, {"teacher", true}})
                                        << "Presenter" << true << "";
    QTest::newRow("presenting in the participants view")
        << row({{"status", 3}, {"session", true}, {"isAD", true}, {"teacher", true}, {"teacherStatus", 3},
                {"view", "AttendeesView"}})
        << "Attendees" << true << "";
    QTest::newRow("remote control")
        << row({{"status", 3}, {"session", true}, {"teacher", true}, {"teacherStatus", 3}, {"rc", 5}, {"rcAllow", true}})
        << "RemoteControl" << true << "window-remotecontrol";
    QTest::newRow("remote control wins over presenting")
        << row({{"status", 3}, {"session", true}, {"isAD", true}, {"rc", 2}}) << "RemoteControl" << true << "";
    QTest::newRow("disconnecting") << row({{"status", 4}, {"session", true}}) << "Disconnecting" << false
                                   << "window-disconnecting";
    // No condition holds: the base state, an empty central panel, the column back.
    QTest::newRow("disconnected falls back") << row({{"status", 1}}) << "" << true << "window-fallback";
}

void TestMainWindow::states()
{
    QFETCH(QVariantMap, row);
    QFETCH(QString, state);
    QFETCH(bool, menu);
    QFETCH(QString, picture);

    // Presenting the primary screen minimizes the window and ending it shows the window again,
    // each once the window manager gets to it. The previous row's presenting ends on its own,
    // and each change waits until the manager has carried it out, so that the row's checks and
    // picture see the window as the row leaves it.
    const auto windowManagerDone = [this] {
        return m_window->isExposed() == (m_window->visibility() != QWindow::Minimized);
    };
    call(m_driver, "reset");
    QTRY_VERIFY(windowManagerDone());
    call(m_driver, "apply", row);
    QTRY_VERIFY(windowManagerDone());
    QCOMPARE(call(m_driver, "state").toString(), state);
    QQuickItem *left = m_window->findChild<QQuickItem *>(QStringLiteral("leftPanel"));
    QVERIFY(left);
    QCOMPARE(left->isVisible(), menu);
    QCOMPARE(!call(m_driver, "hideMenu").toBool(), menu);
    if (picture.isEmpty())
        return;

    // Images load and panels lay out asynchronously; let every frame settle.
    QTest::qWait(600);
    QString message;
    const auto outcome = reference::compare(m_window->grabWindow(), picture, &message);
    if (outcome == reference::Outcome::Written)
        QSKIP(qPrintable(message));
    QVERIFY2(outcome == reference::Outcome::Matches, qPrintable(message));
}

void TestMainWindow::keyboard_data()
{
    // Each row: a screen, the control reached with Tab, the key pressed there, and what follows.
    QTest::addColumn<QVariantMap>("screen");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    // "state:<name>", "view:<name>", "call:<name>", "dialog:<name>", "shown:<object name>"
    QTest::addColumn<QString>("expect");

    const QVariantMap start{{"status", 0}};
    const QVariantMap meeting{{"status", 3}, {"session", true}};
    const QVariantMap teacher{{"status", 3}, {"session", true}, {"teacher", true}, {"teacherStatus", 3}};

    QTest::newRow("start: Return in the name field joins") << start << "nameField" << int(Qt::Key_Return)
                                                          << "call:startConnectionProcess";
    QTest::newRow("start: Return in the session ID field joins") << start << "meetingIdField" << int(Qt::Key_Enter)
                                                                << "call:startConnectionProcess";
    QTest::newRow("start: Space on Connect joins") << start << "btnConnect" << int(Qt::Key_Space)
                                                  << "call:startConnectionProcess";
    QTest::newRow("start: Space on Settings opens the settings") << start << "btnJoinSettings" << int(Qt::Key_Space)
                                                                << "state:Settings";
    QTest::newRow("start: Return on Settings opens the settings") << start << "btnJoinSettings" << int(Qt::Key_Return)
                                                                 << "state:Settings";
    const QVariantMap settings{{"status", 0}, {"settings", true}};
    QVariantMap otherLanguage = settings;
    otherLanguage.insert("tab", 2);
    otherLanguage.insert("otherLanguage", true);
    QTest::newRow("settings: Space on the language tab") << settings << "txtSettingsLanguageButtonTab"
                                                         << int(Qt::Key_Space) << "shown:pnlSettingsLanguage";
    QTest::newRow("settings: Escape leaves the settings") << settings << "btnSettingsOk" << int(Qt::Key_Escape)
                                                          << "state:Join";
    QVariantMap languageTab = settings;
    languageTab.insert("tab", 2);
    QTest::newRow("settings: Escape on the language list leaves the settings")
        << languageTab << "languageDropdown" << int(Qt::Key_Escape) << "state:Join";
    QTest::newRow("start: Escape closes the quality question without joining")
        << QVariantMap{{"status", 0}, {"askQuality", true}} << "btnConnect" << int(Qt::Key_Space)
        << "dialog:streamingQualityDialog";
    QTest::newRow("settings: Space on OK") << settings << "btnSettingsOk" << int(Qt::Key_Space) << "state:Join";
    QTest::newRow("settings: Space on Cancel") << settings << "btnSettingsCancel" << int(Qt::Key_Space)
                                               << "state:Join";
    QTest::newRow("settings: Return on Save asks to change the language")
        << otherLanguage << "btnLanguageSave" << int(Qt::Key_Return) << "dialog:mainModalDialog";
    QTest::newRow("meeting: Space on Session shows the meeting") << QVariantMap{{"status", 3}, {"session", true},
                                                                               {"view", "SharedItemsView"}}
                                                                << "LeftPanelSession" << int(Qt::Key_Space)
                                                                << "state:Meeting";
    QTest::newRow("meeting: Space on Participants") << teacher << "LeftPanelParticipants" << int(Qt::Key_Space)
                                                   << "view:AttendeesView";
    QTest::newRow("meeting: Space on Shared items") << meeting << "LeftPanelSharedItems" << int(Qt::Key_Space)
                                                   << "view:SharedItemsView";
    QTest::newRow("meeting: Space on Exit asks to leave") << meeting << "LeftPanelExit" << int(Qt::Key_Space)
                                                         << "dialog:mainModalDialog";
    QTest::newRow("meeting: Space on Share screen opens the source chooser")
        << meeting << "btnIdleShareScreen" << int(Qt::Key_Space) << "dialog:sourceSelectionDialog";
}

bool TestMainWindow::tabTo(const QString &name)
{
    QQuickItem *target = visibleItem(m_window->contentItem(), name);
    if (!target) {
        qWarning() << "no visible item" << name;
        return false;
    }
    for (int i = 0; i < 40; ++i) {
        if (within(m_window->activeFocusItem(), target))
            return true;
        QTest::keyClick(m_window, Qt::Key_Tab);
    }
    qWarning() << name << "is not reached with Tab; focus is on" << m_window->activeFocusItem();
    return false;
}

// The keyboard focus frame is shown and encloses the item's rectangle in the window.
bool TestMainWindow::focusFrameAround(QQuickItem *item) const
{
    auto *frame = m_window->findChild<QQuickItem *>(QStringLiteral("keyboardFocusFrame"));
    if (!frame || !item)
        return false;
    QTest::qWait(50); // placed on the next frame
    const QRectF framed = frame->mapRectToScene(QRectF(0, 0, frame->width(), frame->height()));
    const QRectF target = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (!frame->isVisible() || !framed.contains(target) || framed.width() > target.width() + 10) {
        qWarning() << "focus frame" << frame->isVisible() << framed << "around" << item << target;
        return false;
    }
    return true;
}

void TestMainWindow::keyboard()
{
    QFETCH(QVariantMap, screen);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(QString, expect);

    call(m_driver, "apply", screen);
    QTest::qWait(100);
    if (QQuickItem *id = visibleItem(m_window->contentItem(), QStringLiteral("meetingIdField")))
        id->setProperty("text", QStringLiteral("1234567890"));
    if (QQuickItem *name = visibleItem(m_window->contentItem(), QStringLiteral("nameField")))
        name->setProperty("text", QStringLiteral("Jane"));
    if (screen.value(QStringLiteral("settings")).toBool()) {
        QQuickItem *panel = visibleItem(m_window->contentItem(), QStringLiteral("pnlSettings"));
        QVERIFY(panel);
        panel->setProperty("currentTab", screen.value(QStringLiteral("tab"), 0));
    }
    if (screen.value(QStringLiteral("otherLanguage")).toBool()) {
        QQuickItem *languages = visibleItem(m_window->contentItem(), QStringLiteral("languageDropdown"));
        QVERIFY(languages);
        const int count = languages->property("count").toInt();
        QVERIFY(count > 1);
        languages->setProperty("currentIndex", (languages->property("currentIndex").toInt() + 1) % count);
    }
    QVERIFY(tabTo(target));
    // The frame shows where the keyboard is.
    QVERIFY(focusFrameAround(m_window->activeFocusItem()));
    QTest::keyClick(m_window, Qt::Key(key));

    const QString kind = expect.section(QLatin1Char(':'), 0, 0);
    const QString value = expect.section(QLatin1Char(':'), 1);
    if (kind == QLatin1String("state")) {
        QTRY_COMPARE(call(m_driver, "state").toString(), value);
    } else if (kind == QLatin1String("view")) {
        QTRY_COMPARE(call(m_driver, "activeView").toString(), value);
    } else if (kind == QLatin1String("shown")) {
        QTRY_VERIFY(visibleItem(m_window->contentItem(), value));
    } else if (kind == QLatin1String("call")) {
        QTRY_COMPARE(call(m_driver, "callsOf", value).toInt(), 1);
    } else {
        QObject *shown = dialog(qPrintable(value));
        QVERIFY(shown);
        QTRY_VERIFY(shown->property("opened").toBool());
        if (value == QLatin1String("mainModalDialog") || value == QLatin1String("streamingQualityDialog")) {
            // Escape closes the question again without acting.
            QTest::keyClick(m_window, Qt::Key_Escape);
            QTRY_VERIFY(!shown->property("visible").toBool());
            QCOMPARE(call(m_driver, "disconnectCalls").toInt(), 0);
            QCOMPARE(call(m_driver, "callsOf", QStringLiteral("startConnectionProcess")).toInt(), 0);
        } else {
            QMetaObject::invokeMethod(shown, "closeDialog");
            QTRY_VERIFY(!shown->property("visible").toBool());
        }
    }
}

void TestMainWindow::shortcutsToggleHelpersAndRates()
{
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    for (const QVariantMap &screen : {QVariantMap{{"status", 0}}, QVariantMap{{"status", 3}, {"session", true}}}) {
        call(m_driver, "apply", screen);
        QTest::keyClick(m_window, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(call(m_driver, "helpers").toBool());
        QTest::keyClick(m_window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(call(m_driver, "fpsIndicators").toBool());
        QTest::keyClick(m_window, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(!call(m_driver, "helpers").toBool());
        QVERIFY(call(m_driver, "fpsIndicators").toBool());
    }
}

void TestMainWindow::focusFrameOnlyForKeyboard()
{
    call(m_driver, "apply", QVariantMap{{"status", 0}});
    auto *frame = m_window->findChild<QQuickItem *>(QStringLiteral("keyboardFocusFrame"));
    QVERIFY(frame);
    QQuickItem *name = visibleItem(m_window->contentItem(), QStringLiteral("nameField"));
    QVERIFY(name);
    // Focus given with the mouse or by the program shows no frame.
    QTest::mouseClick(m_window, Qt::LeftButton, {}, name->mapToScene(QPointF(name->width() / 2, name->height() / 2)).toPoint());
    QTRY_VERIFY(within(m_window->activeFocusItem(), name));
    QVERIFY(!frame->isVisible());
    QTest::keyClick(m_window, Qt::Key_Tab);
    QTRY_VERIFY(focusFrameAround(m_window->activeFocusItem()));
    QTest::keyClick(m_window, Qt::Key_Backtab);
    QTRY_VERIFY(within(m_window->activeFocusItem(), name));
    QVERIFY(focusFrameAround(m_window->activeFocusItem()));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, name->mapToScene(QPointF(name->width() / 2, name->height() / 2)).toPoint());
    QTRY_VERIFY(!frame->isVisible());
}

void TestMainWindow::windowFollowsPresentingWhateverTheManagersPace_data()
{
    // Each row: whether presenting at the start, then what happens while the window manager is
    // stopped (it carries all of it out only once it runs again, after the client has sent all
    // its requests): "start" and "stop" presenting, the user minimizing or showing the window
    // from the task bar, or the manager getting as far as marking the window hidden (before it
    // takes it off the screen). The window ends as the last of them asked.
    QTest::addColumn<bool>("presenting");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("minimized");

    QTest::newRow("started and stopped at once") << false << QStringList{"start", "stop"} << false;
    QTest::newRow("stopped and started at once") << true << QStringList{"stop", "start"} << true;
    QTest::newRow("started, stopped and started again") << false << QStringList{"start", "stop", "start"} << true;
    QTest::newRow("stopped, started and stopped again") << true << QStringList{"stop", "start", "stop"} << false;
    QTest::newRow("started and stopped twice") << false << QStringList{"start", "stop", "start", "stop"} << false;
    QTest::newRow("started with the manager late") << false << QStringList{"start"} << true;
    QTest::newRow("stopped with the manager late") << true << QStringList{"stop"} << false;
    QTest::newRow("stopped while the manager is midway minimizing")
        << false << QStringList{"start", "stop", "manager marks hidden"} << false;
    // What the user does with the window is left as it is.
    QTest::newRow("shown by the user while presenting") << true << QStringList{"user shows"} << false;
    QTest::newRow("minimized by the user after presenting") << false << QStringList{"user minimizes"} << true;
}

void TestMainWindow::windowFollowsPresentingWhateverTheManagersPace()
{
    QFETCH(bool, presenting);
    QFETCH(QStringList, steps);
    QFETCH(bool, minimized);

    WindowManagerSide manager(m_window);
    QVERIFY(manager.valid());
    const pid_t managerPid = manager.windowManagerPid();
    QVERIFY(managerPid > 0);
    const auto reachState = [&](bool present) {
        call(m_driver, "present", present);
        WindowManagerSide::State state;
        return manager.settle(&state) && (present ? state.minimized() : state.shown());
    };
    // Each row starts from the window shown, and leaves it shown for the cases after it.
    WindowManagerSide::State state;
    const auto showWindow = [&] {
        if (!manager.settle(&state))
            return false;
        if (!state.shown())
            m_window->showNormal();
        return manager.settle(&state) && state.shown();
    };
    QVERIFY(showWindow());
    call(m_driver, "apply", QVariantMap{{"status", 3}, {"session", true}});
    QVERIFY(reachState(false));
    if (presenting)
        QVERIFY(reachState(true));

    {
        StoppedProcess stopped(managerPid);
        QTRY_VERIFY(stopped.stopped());
        for (const QString &step : steps) {
            if (step == QLatin1String("start") || step == QLatin1String("stop"))
                call(m_driver, "present", step == QLatin1String("start"));
            else if (step == QLatin1String("user shows"))
                manager.userShows();
            else if (step == QLatin1String("manager marks hidden"))
                QVERIFY(manager.markHidden());
            else
                manager.userMinimizes();
            // The client handles whatever comes back meanwhile and sends all it asks for.
            QCoreApplication::processEvents();
            WindowManagerSide::clientRoundTrip();
        }
    }

    QVERIFY(manager.settle(&state));
    QVERIFY2(minimized ? state.minimized() : state.shown(),
             qPrintable(QStringLiteral("viewable %1, WM_STATE %2").arg(state.viewable).arg(state.wmState)));
    // The client sees the window as it is.
    QCOMPARE(m_window->visibility() == QWindow::Minimized, minimized);

    call(m_driver, "reset");
    QVERIFY(showWindow());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
