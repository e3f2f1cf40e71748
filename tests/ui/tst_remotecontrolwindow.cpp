// The remote-control screens of the real window with the real client against the receiver
// simulator, driven through the X server (XTest): the signed-in moderator asks for control, the
// waiting view shows; the simulator grants it and sends its screen, which shows letterboxed; a
// click at the centre of the picture reaches the simulator at the centre of its screen, a click
// on the bar beside the picture sends nothing; the end from the display and a refusal show
// their dialogs. Each screen is compared with its reference picture. The display's screen is
// shown through the local session's own video source for the track "screen", fed with a
// still picture by the test so that the pictures can be compared; a later test has the
// simulator send its screen over the running call instead, and the view shows those pictures;
// in the last, the call fails while the window waits for the display's screen.
#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "referenceimage.h"
#include "windowitems.h"

#include <app/appconfigurationmanager.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <session/client.h>
#include <session/connection.h>
#include <platform/input/inputinjector.h>
#include <messaging/localclientmessenger.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <obrtc/obrtc.h>
#include <program/qmlregistrations.h>
#include <receiversim.h>
#include <session/remotecontrolcontroller.h>
#include <app/settingsmanager.h>
#include <testfolders.h>
#include <qml/uiregistration.h>
#include <whiteboard/vellumqml.h>
#include <obrtc/webrtccore.h>

#include <obrtc/videoframe.h>
#include <obrtc/videosource.h>
#include <session/webrtcsession.h>

#include <QQmlApplicationEngine>
#include <QTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::remotecontrol::RemoteControlManager;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(191);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kReceiver = QStringLiteral("admin-receiver");
const QString kStunTurnKey = QStringLiteral("5D0C2A71-93B4-4E6F-8A1D-2C7E9F30B6A4");
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

bool near(QRgb a, const QColor &b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance;
}
} // namespace

class TestRemoteControlWindow : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<nettest::ReplyServer> m_credentials;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<platform::InputInjector> m_input;
    QTimer m_frames;

    // The display's screen arrives on the local session: a grey picture with a white cross
    // through its centre, a few frames a second.
    void showReceiverScreen()
    {
        QObject *session = connection()->session();
        QVERIFY(QMetaObject::invokeMethod(session, "onRemoteTrackAdded", Q_ARG(QString, "screen")));
        auto *source = qobject_cast<obrtc::VideoSource *>(connection()->session()->getSource("screen"));
        QVERIFY(source);
        auto buffer = obrtc::I420Buffer::Create(kFrameWidth, kFrameHeight);
        for (int y = 0; y < kFrameHeight; ++y)
            for (int x = 0; x < kFrameWidth; ++x)
                buffer->MutableDataY()[y * buffer->StrideY() + x] =
                    (qAbs(x - kFrameWidth / 2) < 2 || qAbs(y - kFrameHeight / 2) < 2) ? 235 : 110;
        std::fill_n(buffer->MutableDataU(), buffer->StrideU() * ((kFrameHeight + 1) / 2), 128);
        std::fill_n(buffer->MutableDataV(), buffer->StrideV() * ((kFrameHeight + 1) / 2), 128);
        QObject::disconnect(&m_frames, nullptr, nullptr, nullptr);
        QObject::connect(&m_frames, &QTimer::timeout, source, [source, buffer] {
            source->OnFrame(obrtc::VideoFrame(buffer, 0, QDateTime::currentMSecsSinceEpoch() * 1000));
        });
        m_frames.start(100);
    }

    halcyon::client::Connection *connection() const { return halcyon::Client::instance()->connection(); }
    int status() const { return int(connection()->remoteControlController()->remoteControlStatus()); }
    QString me() const { return connection()->session()->uid(); }

    void fromReceiver(const QString &subject, const QJsonObject &body)
    {
        m_sim->command({{"cmd", "send"},
                        {"json", QJsonObject{{"subject", subject}, {"from", kReceiver}, {"source", me()},
                                             {"to", me()}, {"body", body}}}});
    }

    // A left click through the X server at a point of an item.
    void xClick(QQuickItem *item, QPointF at)
    {
        const QPoint global = m_window->mapToGlobal(item->mapToScene(at)).toPoint();
        m_input->moveTo(global.x(), global.y());
        QTest::qWait(20);
        m_input->button(platform::InputInjector::LeftButton, true);
        QTest::qWait(20);
        m_input->button(platform::InputInjector::LeftButton, false);
    }

    // The pointer off the window, so that nothing shows its hover look.
    void pointerAway()
    {
        const QRect frame = m_window->frameGeometry();
        const QRect screen = m_window->screen()->geometry();
        const int x = frame.right() + 5 < screen.right() ? screen.right() - 1 : screen.left();
        m_input->moveTo(x, screen.bottom() - 1);
    }

    // The remote-control packets the simulator decoded, oldest first.
    QList<QJsonObject> packets() const
    {
        QList<QJsonObject> decoded;
        for (const QJsonObject &entry : m_sim->events("rc-packet"))
            decoded << entry.value("packet").toObject();
        return decoded;
    }

    // Asks for control with the meeting panel's button; the waiting view shows.
    void askForControl()
    {
        QQuickItem *button = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(button = named(m_window, "btnIdleRemoteControl"), 5000);
        const int asked = int(sentCount("begin-remote-control"));
        click(m_window, button);
        QTRY_COMPARE(sentCount("begin-remote-control"), asked + 1);
        QTRY_VERIFY(named(m_window, "remoteControlLoadingPanel"));
    }

    qsizetype sentCount(const QString &subject) const
    {
        const QList<QJsonObject> messages = m_sim->messages();
        return std::count_if(messages.cbegin(), messages.cend(),
                             [&](const QJsonObject &m) { return m.value("subject").toString() == subject; });
    }

    // The dialog with that title is shown; its button returns to the meeting panel.
    void dialogShownThenDismissed(const QString &title, const QString &picture)
    {
        QTRY_VERIFY_WITH_TIMEOUT(shownText(m_window->contentItem(), title), 5000);
        QCOMPARE(status(), int(RemoteControlManager::Idle));
        pointerAway();
        matchesReference(m_window, picture);
        QQuickItem *ok = nullptr;
        QTRY_VERIFY((ok = findItem(m_window->contentItem(), [](QQuickItem *item) {
                         return item->property("text").toString() == QLatin1String("OK") && item->isEnabled()
                                && item->inherits("QQuickAbstractButton");
                     })));
        click(m_window, ok);
        QTRY_VERIFY(!shownText(m_window->contentItem(), title));
        QTRY_VERIFY(named(m_window, "meetingPanel"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "InterfaceTests", "tst_remotecontrolwindow");
        QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
        m_credentials = std::make_unique<nettest::ReplyServer>(m_dir.path());
        QVERIFY(m_credentials->start(nullptr, kStunTurnKey));
        const QByteArray noServers =
            QJsonDocument(QJsonObject{{"uris", QJsonArray()}, {"ttl", 86400}}).toJson(QJsonDocument::Compact);
        QVERIFY(m_credentials->control(
            QJsonDocument(QJsonObject{{"status", 200}, {"body", QString::fromUtf8(noServers)}})
                .toJson(QJsonDocument::Compact)));
        halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
            new FakeSettings({{QStringLiteral("rest/stunturnhost"), m_credentials->baseUrl()},
                              {QStringLiteral("stunturn/sharedkey"), kStunTurnKey}}));
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        halcyon::registerUiQmlTypes();
        halcyon::whiteboard::registerVellumQmlTypes();
        pixlane::OBQTSurfaceItem::registerQmlType();
        halcyon::registerQmlTypes();
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
        obrtc::OBRtc::instance()->init();
        halcyon::SettingsManager::instance()->setAskResolution(false);
        m_input = platform::InputInjector::createX11();
        QVERIFY(m_input->isAvailable());

        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{
            {"meetingId", kMeetingId},
            {"webrtc", true},
            {"capabilities", QJsonObject{{"loginAsTeacherAllow", true}, {"teacherInModeratorAllow", true},
                                         {"moderatorMode", true}}},
            {"limitations", QJsonObject{{"moderatorMode", true}, {"remoteControlAllow", true}}}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
        halcyon::SettingsManager::instance()->setUserToken(QStringLiteral("moderator-token"));
        halcyon::Client::instance()->setOAuthEmail(QStringLiteral("moderator@example.org"));
        halcyon::Client::instance()->setOAuthName(QStringLiteral("Moderator"));

        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        QVERIFY(!m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
        QVERIFY(m_window && QTest::qWaitForWindowExposed(m_window));
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));

        // Join as the moderator, whom the display confirms.
        QQuickItem *idField = named(m_window, "meetingIdField");
        QQuickItem *nameField = named(m_window, "nameField");
        QVERIFY(idField && nameField);
        QMetaObject::invokeMethod(idField, "forceActiveFocus");
        type(m_window, kMeetingId);
        QMetaObject::invokeMethod(nameField, "forceActiveFocus");
        type(m_window, QStringLiteral("Jane"));
        click(m_window, named(m_window, "btnConnect"));
        QTRY_COMPARE_WITH_TIMEOUT(int(connection()->status()), int(halcyon::client::Connection::Connected), 20000);
        QVERIFY(m_sim->waitForEvents("dc-open", 1, 10000));
        m_sim->command({{"cmd", "send"},
                        {"json", QJsonObject{{"subject", "set-teacher"}, {"from", kReceiver}, {"source", kReceiver},
                                             {"to", me()}, {"target", me()}, {"teacher", 3}}}});
        QTRY_VERIFY_WITH_TIMEOUT(connection()->remoteControlManager()->isEnabled(), 5000);
        // A moderator starts on the participants panel: to the meeting panel.
        QQuickItem *sessionItem = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(sessionItem = named(m_window, "LeftPanelSession"), 5000);
        click(m_window, sessionItem);
        QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "meetingPanel"), 5000);
    }

    void cleanupTestCase()
    {
        if (connection() && connection()->status() != halcyon::client::Connection::Idle) {
            halcyon::Client::instance()->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(int(connection()->status()), int(halcyon::client::Connection::Idle), 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(obrtc::OBRtc::instance()->calls().isEmpty(), 10000);
        m_frames.stop();
        m_input.reset();
        m_sim.reset();
        m_engine.reset();
    }

    // Waiting, then the display's screen; the centre of the picture, the bar beside it; the
    // display ends control.
    void controlled()
    {
        askForControl();
        // The spinner turns: held still for the picture.
        QQuickItem *spinner = named(m_window, "remoteControlSpinner");
        QVERIFY(spinner);
        spinner->setProperty("running", false);
        pointerAway();
        matchesReference(m_window, "remotecontrol-waiting");
        spinner->setProperty("running", true);

        fromReceiver("begin-remote-control-response", {{"success", true}});
        showReceiverScreen();
        QTRY_COMPARE_WITH_TIMEOUT(status(), int(RemoteControlManager::ControlConnected), 20000);
        QQuickItem *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(view = named(m_window, "remoteControlView"), 5000);
        QQuickItem *surface = named(view, QStringLiteral("remoteControlSurface"));
        QVERIFY(surface);
        QTRY_COMPARE_WITH_TIMEOUT(surface->property("frameSize").toSize(), QSize(kFrameWidth, kFrameHeight), 10000);
        // The view takes the picture's shape inside the black holder.
        QQuickItem *holder = named(m_window, "remoteControlHolder");
        QVERIFY(holder);
        QTRY_VERIFY(view->width() < holder->width() - 10);
        // (The bars are whole pixels: the shape is the picture's within a pixel.)
        QVERIFY(qAbs(view->width() * kFrameHeight / view->height() - kFrameWidth) <= 2);
        pointerAway();
        matchesReference(m_window, "remotecontrol-connected");

        // The bar beside the picture, then the centre of the picture, then the Home soft key as
        // a fence: a press on the bar that went out would have made the two clicks one double
        // click, or a click of its own before the centre's.
        const int before = int(packets().size());
        xClick(holder, QPointF(4, holder->height() / 2));
        xClick(view, QPointF(view->width() / 2, view->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(packets().size() > before, 10000);
        QQuickItem *home = named(m_window, "btnRemoteControlHome");
        QVERIFY(home);
        xClick(home, QPointF(home->width() / 2, home->height() / 2));
        QTRY_VERIFY_WITH_TIMEOUT(packets().last().value("event").toString() == QLatin1String("SoftKey"), 10000);
        QCOMPARE(packets().size(), before + 2);
        const QJsonObject click = packets().at(before);
        QCOMPARE(click.value("event").toString(), QString("Click"));
        QCOMPARE(click.value("width").toInt(), kFrameWidth);
        QCOMPARE(click.value("height").toInt(), kFrameHeight);
        const QJsonArray at = click.value("points").toArray().at(0).toArray();
        // The pointer stands on whole pixels of the window: within one pixel of the picture's centre.
        QVERIFY2(qAbs(at.at(0).toInt() - kFrameWidth / 2) <= 1 && qAbs(at.at(1).toInt() - kFrameHeight / 2) <= 1,
                 qPrintable(QJsonDocument(click).toJson(QJsonDocument::Compact)));
        QCOMPARE(packets().last().value("softKey").toInt(), 1);

        // Keys typed over the view: a letter goes as its text, Space as the display's key code,
        // each once, when released.
        QQuickItem *keys = findItem(view, [](QQuickItem *item) { return item->objectName() == "remoteControlKeyInput"; });
        if (!keys) // the hidden input has no size, which findItem passes over
            keys = view->findChild<QQuickItem *>(QStringLiteral("remoteControlKeyInput"));
        QVERIFY(keys);
        QMetaObject::invokeMethod(keys, "forceActiveFocus");
        QTRY_VERIFY(keys->hasActiveFocus());
        const int typed = int(packets().size());
        for (const uint32_t keysym : {uint32_t(0x61), uint32_t(0x20)}) { // a, space
            QVERIFY(m_input->key(keysym, true));
            QVERIFY(m_input->key(keysym, false));
        }
        QTRY_VERIFY_WITH_TIMEOUT(packets().size() >= typed + 2, 10000);
        QCOMPARE(packets().size(), typed + 2);
        QCOMPARE(packets().at(typed).value("event").toString(), QString("Keyboard"));
        QCOMPARE(packets().at(typed).value("text").toString(), QString("a"));
        QCOMPARE(packets().at(typed).value("keyCode").toInt(), 0);
        QCOMPARE(packets().at(typed + 1).value("keyCode").toInt(), 62);
        QCOMPARE(packets().at(typed + 1).value("length").toInt(), 0);
        QCOMPARE(packets().at(typed + 1).value("released").toInt(), 1);

        // The display ends control.
        fromReceiver("remote-control-finished", {{"reason", 3}});
        dialogShownThenDismissed(QStringLiteral("Remote Control Ended"), "remotecontrol-ended");
    }

    // Cancel in the waiting view withdraws the request; the meeting panel returns.
    void cancelled()
    {
        askForControl();
        const qsizetype ended = sentCount("end-remote-control");
        click(m_window, named(m_window, "remoteControlCancel"));
        QTRY_COMPARE(sentCount("end-remote-control"), ended + 1);
        QCOMPARE(status(), int(RemoteControlManager::Idle));
        QTRY_VERIFY(named(m_window, "meetingPanel"));
        QVERIFY(!named(m_window, "remoteControlLoadingPanel"));
    }

    void refused()
    {
        askForControl();
        fromReceiver("begin-remote-control-response", {{"success", false}});
        dialogShownThenDismissed(QStringLiteral("Remote Control Issue"), "remotecontrol-refused");
    }

    // The display withdraws remote control, this moderator becomes active again meanwhile, and
    // then the display allows remote control: the button comes back, and asking for control
    // reaches the display and shows the waiting view (no issue dialog).
    void allowedWhileModerator()
    {
        const auto allow = [this](bool allowed) {
            const QJsonObject receiver{{"uid", kReceiver}, {"name", "Receiver"}, {"deviceType", "desktop"},
                                       {"deviceOS", "linux"}, {"receiver", true}, {"connection-status", 2}};
            const QJsonObject mine{{"uid", me()}, {"name", "Jane"}, {"deviceType", "desktop"},
                                   {"deviceOS", "linux"}, {"connection-status", 2}};
            m_sim->command({{"cmd", "send"},
                            {"json", QJsonObject{{"subject", "connected_to_quillon"}, {"from", kReceiver},
                                                 {"to", me()}, {"meeting-unique-id", "sim-meeting"},
                                                 {"moderatorMode", true}, {"remoteControlAllow", allowed},
                                                 {"body", QJsonObject{{"nodes", QJsonArray{receiver, mine}}}}}}});
        };
        QTRY_VERIFY(named(m_window, "btnIdleRemoteControl"));
        allow(false);
        QTRY_VERIFY_WITH_TIMEOUT(!named(m_window, "btnIdleRemoteControl"), 5000);
        for (const int teacher : {2, 3}) {
            m_sim->command({{"cmd", "send"},
                            {"json", QJsonObject{{"subject", "set-teacher"}, {"from", kReceiver}, {"source", kReceiver},
                                                 {"to", me()}, {"target", me()}, {"teacher", teacher}}}});
            QTRY_COMPARE_WITH_TIMEOUT(int(connection()->session()->teacherStatus()), teacher, 5000);
        }
        allow(true);
        askForControl();
        QCOMPARE(status(), int(RemoteControlManager::RequestBegin));
        QVERIFY(!shownText(m_window->contentItem(), QStringLiteral("Remote Control Issue")));
        click(m_window, named(m_window, "remoteControlCancel"));
        QTRY_COMPARE(status(), int(RemoteControlManager::Idle));
        QTRY_VERIFY(named(m_window, "meetingPanel"));
    }

    // The display grants control and sends its screen over the running call (a track of its own,
    // by an offer of its own): a bright bar moving over a dark blue ground, 640 x 360. The view
    // shows those pictures, a click at their centre reaches the display at the centre of its
    // screen, and Stop ends control with the call still up.
    void receiverScreenOverTheCall()
    {
        // Nothing of the test's own goes into the session's source any longer.
        m_frames.stop();
        QObject::disconnect(&m_frames, nullptr, nullptr, nullptr);
        const int answered = int(m_sim->events("rtc-answered").size());
        askForControl();
        fromReceiver("begin-remote-control-response", {{"success", true}});
        m_sim->command({{"cmd", "rtc-screen"}, {"on", true}});
        QTRY_COMPARE_WITH_TIMEOUT(status(), int(RemoteControlManager::ControlConnected), 20000);
        QQuickItem *view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(view = named(m_window, "remoteControlView"), 5000);
        QQuickItem *surface = named(view, QStringLiteral("remoteControlSurface"));
        QVERIFY(surface);
        auto *source = qobject_cast<obrtc::VideoSource *>(connection()->session()->getSource("screen"));
        QVERIFY(source);
        QTRY_COMPARE_WITH_TIMEOUT(surface->property("source").value<QObject *>(), static_cast<QObject *>(source), 10000);
        const quint64 before = source->framesSet();
        QTRY_VERIFY_WITH_TIMEOUT(source->framesSet() >= before + 10, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(surface->property("frameSize").toSize(), QSize(640, 360), 10000);
        pointerAway();
        const QRect area = QRectF(view->mapToScene(QPointF(0, 0)), QSizeF(view->width(), view->height())).toRect();
        const auto shows = [&]() {
            const QImage shot = m_window->grabWindow();
            int ground = 0;
            int bar = 0;
            for (int y = area.top() + 10; y < area.bottom() - 10; y += 8) {
                for (int x = area.left() + 10; x < area.right() - 10; x += 8) {
                    const QRgb pixel = shot.pixel(QPoint(x, y) * shot.devicePixelRatio());
                    ground += near(pixel, QColor(32, 64, 96)) ? 1 : 0;
                    bar += near(pixel, QColor(240, 208, 32)) ? 1 : 0;
                }
            }
            return ground > 0 && bar > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows(), 10000);

        // A click at the centre of the picture goes back over the call's data channel (the
        // pointer's way into the view may go before it as moves).
        const int sent = int(packets().size());
        const auto clicks = [&]() {
            QList<QJsonObject> found;
            for (const QJsonObject &packet : packets().mid(sent)) {
                if (packet.value("event").toString() == QLatin1String("Click"))
                    found << packet;
            }
            return found;
        };
        xClick(view, QPointF(view->width() / 2, view->height() / 2));
        QTRY_COMPARE_WITH_TIMEOUT(clicks().size(), 1, 10000);
        const QJsonObject clicked = clicks().first();
        QCOMPARE(clicked.value("width").toInt(), 640);
        QCOMPARE(clicked.value("height").toInt(), 360);
        const QJsonArray at = clicked.value("points").toArray().at(0).toArray();
        QVERIFY2(qAbs(at.at(0).toInt() - 320) <= 1 && qAbs(at.at(1).toInt() - 180) <= 1,
                 qPrintable(QJsonDocument(clicked).toJson(QJsonDocument::Compact)));

        // Stop: the display is told, stops its screen by another offer, and the call stays up.
        const qsizetype ended = sentCount("end-remote-control");
        click(m_window, named(m_window, "btnRemoteControlStop"));
        QTRY_COMPARE(sentCount("end-remote-control"), ended + 1);
        QTRY_COMPARE(status(), int(RemoteControlManager::Idle));
        QTRY_VERIFY(named(m_window, "meetingPanel"));
        m_sim->command({{"cmd", "rtc-screen"}, {"on", false}});
        QVERIFY(m_sim->waitForEvents("rtc-answered", answered + 2, 10000));
        QCOMPARE(int(connection()->status()), int(halcyon::client::Connection::Connected));
        for (const QJsonObject &e : m_sim->events("rtc-state"))
            QVERIFY2(e.value("state").toString() != "failed" && e.value("state").toString() != "closed",
                     qPrintable(QJsonDocument(e).toJson()));
    }

    // The call fails while the window waits for the display's screen (the display offers what
    // the client's engine cannot take): the meeting, whose call is not set up again here, is
    // left, the waiting view ends and the window says why.
    void callFailsWhileWaiting()
    {
        askForControl();
        fromReceiver("begin-remote-control-response", {{"success", true}});
        const qsizetype left = sentCount("disconnect");
        m_sim->command({{"cmd", "rtc-broken-offer"}});
        QTRY_VERIFY_WITH_TIMEOUT(!named(m_window, "remoteControlLoadingPanel"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(shownText(m_window->contentItem(), QStringLiteral("Connection issue")), 10000);
        QVERIFY(shownText(m_window->contentItem(), QStringLiteral("The connection to the main display was lost.")));
        QCOMPARE(int(connection()->status()), int(halcyon::client::Connection::Idle));
        QCOMPARE(status(), int(RemoteControlManager::Idle));
        QCOMPARE(sentCount("disconnect"), left + 1);
        QTRY_VERIFY_WITH_TIMEOUT(obrtc::OBRtc::instance()->calls().isEmpty(), 10000);
    }
};

QTEST_MAIN(TestRemoteControlWindow)
#include "tst_remotecontrolwindow.moc"
