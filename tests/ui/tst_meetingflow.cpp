// The meeting screens of the real window with the real client, driven by mouse and keyboard
// against the receiver simulator: the source dialog with the screens and windows of the test
// X server, the participants panel with its row actions, presenting through the source dialog
// with the share-screen toolbar and its statistics window, and the toolbar's sound button on
// the test sound server's speakers. What the client sends is read from the simulator's
// transcript.
#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "contrast.h"
#include "referenceimage.h"
#include "windowitems.h"

#include <app/appconfigurationmanager.h>
#include <app/systemmanager.h>
#include <obrtc/capturer/capturesourcesmodel.h>
#include <session/client.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <platform/pixlane/qtvideosource.h>
#include <program/qmlregistrations.h>
#include <media/mediamanager.h>
#include <session/meeting.h>
#include <media/meetingmedia.h>
#include <receiversim.h>
#include <soundserver.h>
#include <app/settingsmanager.h>
#include <colourwindow.h>
#include <session/sourcemanager.h>
#include <testfolders.h>
#include <qml/uiregistration.h>
#include <whiteboard/vellumqml.h>
#include <obrtc/webrtccore.h>
#include <platform/input/inputinjector.h>
#include <qml/renderloop.h>
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/obrtc.h>

#include <QCryptographicHash>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QRandomGenerator>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <xscreen.h>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace xscreen = testsupport::xscreen;
// The windows of one colour for the source dialog to list and capture.
using testsupport::ColourWindow;

namespace {

const QString kAddress = ReceiverSim::loopbackAddress(38);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kReceiver = QStringLiteral("admin-receiver");
const QString kStunTurnKey = QStringLiteral("5D0C2A71-93B4-4E6F-8A1D-2C7E9F30B6A4");

bool near(QRgb a, const QColor &b, int tolerance = 40)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
        && qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// The messages of one subject that the client sent, oldest first.
QList<QJsonObject> sent(const ReceiverSim &sim, const QString &subject)
{
    QList<QJsonObject> result;
    const QList<QJsonObject> messages = sim.messages();
    for (const QJsonObject &message : messages) {
        if (message.value("subject").toString() == subject)
            result.append(message);
    }
    return result;
}

// A figure of this process's /proc status in KiB ("VmRSS", "VmHWM"); -1 when it cannot be read.
qint64 statusKiB(const char *key)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

// Starts this process's peak resident size afresh from its present one.
bool resetPeakResident()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

bool speakersMuted()
{
    return soundserver::endpointBlock(QStringLiteral("sinks"), QStringLiteral("speakers"))
        .contains(QStringLiteral("Mute: yes"));
}

QJsonObject participant(const QString &uid, const QString &name)
{
    return QJsonObject{{"uid", uid},       {"name", name},           {"deviceType", "desktop"},
                       {"deviceOS", "linux"}, {"connection-status", 2}};
}

// The pen's colours, as its colours under the toolbar list them, each with the colour its
// strokes get.
const std::vector<std::pair<QString, QColor>> &penColours()
{
    static const std::vector<std::pair<QString, QColor>> colours = {{"Black", QColor(0x00, 0x00, 0x00)},
                                                                    {"Red", QColor(0xff, 0x00, 0x1f)},
                                                                    {"Blue", QColor(0x5e, 0xb3, 0xe4)},
                                                                    {"Green", QColor(0xa7, 0xd1, 0x86)},
                                                                    {"Yellow", QColor(0xff, 0xd1, 0x00)}};
    return colours;
}

QColor penColour(const QString &name)
{
    for (const auto &[pen, colour] : penColours()) {
        if (pen == name)
            return colour;
    }
    return QColor();
}

// The share-screen toolbar of a presentation with annotations allowed, open over another
// program's window of one colour, with the annotation window and the pen's colours, driven
// through the X server's test input (TestMeetingFlow::presentWithPen).
struct PenToolbar
{
    QQuickWindow *toolbar = nullptr;
    QQuickWindow *board = nullptr;   // the annotation window
    QQuickWindow *colours = nullptr; // the pen's colours under the toolbar
    QQuickItem *pen = nullptr;
    QQuickItem *canvas = nullptr;    // the annotation window's canvas
    QColor ground;                   // the colour of the window under them
    std::unique_ptr<xscreen::ForeignWindow> behind;
    std::unique_ptr<platform::InputInjector> input;

    // A quick click, pressed and released at once: the window manager's change of the focus
    // window that comes with it reaches the program after the click has been handled.
    void click(QQuickWindow *window, QQuickItem *item) const
    {
        const QPoint centre = window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        input->moveTo(centre.x(), centre.y());
        QTest::qWait(20);
        input->button(platform::InputInjector::LeftButton, true);
        input->button(platform::InputInjector::LeftButton, false);
    }
    QQuickItem *dot(const QString &name) const
    {
        return named(colours->contentItem(), QStringLiteral("HorizontalColor") + name);
    }
    // The colours as the screen shows them: shown when every dot is in its stroke's colour,
    // hidden (their window too) when the window under them shows all over their place.
    bool coloursShown() const
    {
        const QImage screen = xscreen::grab(colours->geometry());
        for (const auto &[name, colour] : penColours()) {
            QQuickItem *item = dot(name);
            if (!item)
                return false;
            const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
            if (!near(screen.pixel(centre), colour, 8))
                return false;
        }
        return true;
    }
    bool coloursHidden() const
    {
        if (colours->isVisible())
            return false;
        const QImage screen = xscreen::grab(colours->geometry());
        for (int y = 0; y < screen.height(); y += 4) {
            for (int x = 0; x < screen.width(); x += 4) {
                if (!near(screen.pixel(x, y), ground, 8))
                    return false;
            }
        }
        return true;
    }
};

} // namespace

class TestMeetingFlow : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<nettest::ReplyServer> m_credentials;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;

    bool openWindow();
    void closeWindow();
    void joinAs(const QString &name);
    void confirmModerator(ReceiverSim &sim);
    void presentFirstScreen(const std::function<void()> &beforeShare = {});
    void presentWithPen(const QString &user, int groundHeight, PenToolbar &toolbar);
    QObject *sourceDialog() const
    {
        return dialogOf(m_window, "sourceSelectionDialog");
    }

public:
    // The render loop is chosen as the program chooses it: the variable made before the
    // application object exists, the choice before the first window (initTestCase). A loop
    // named in the environment from outside is kept, as the program keeps it.
    static void initMain()
    {
        outsideRenderLoop() = qgetenv("QSG_RENDER_LOOP");
        halcyon::prepareRenderLoopChoice();
    }
    static QByteArray &outsideRenderLoop()
    {
        static QByteArray loop;
        return loop;
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowsRenderWhereOpenGLAllows();
    void sourceDialogListsScreenAndWindow();
    void participantsPlaces_data();
    void participantsPlaces();
    void participantActions();
    void presentWindowWithToolbarAndStatistics();
    void annotateSharedScreen();
    void penColoursFollowClicks();
    void strokeAfterEveryColour();
    void soundButtonWhileSharingSound();
    void lostSpeakerIsTold();
    void presenterViewShowsForwardedScreen();
    void sharedItems();
    void longSharedList();
};

void TestMeetingFlow::initTestCase()
{
    halcyon::chooseRenderLoop();
    QVERIFY(m_dir.isValid());
    testsupport::useTestFolders(m_dir.path(), "InterfaceTests", "tst_meetingflow");
    // The theme is read from the working folder.
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    // The credential service on loopback hands out no STUN or TURN server: calls gather their
    // candidates on loopback only, where the simulator's peer is.
    m_credentials = std::make_unique<nettest::ReplyServer>(m_dir.path());
    QVERIFY(m_credentials->start(nullptr, kStunTurnKey));
    const QByteArray noServers = QJsonDocument(QJsonObject{{"uris", QJsonArray()}, {"ttl", 86400}}).toJson(QJsonDocument::Compact);
    QVERIFY(m_credentials->control(QJsonDocument(QJsonObject{{"status", 200}, {"body", QString::fromUtf8(noServers)}})
                                       .toJson(QJsonDocument::Compact)));
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
        new FakeSettings({{QStringLiteral("rest/stunturnhost"), m_credentials->baseUrl()},
                          {QStringLiteral("stunturn/sharedkey"), kStunTurnKey}}));
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
    halcyon::registerUiQmlTypes();
    halcyon::whiteboard::registerVellumQmlTypes();
    pixlane::OBQTSurfaceItem::registerQmlType();
    halcyon::registerQmlTypes();
    // Every meeting keeps its shared-media list, as the program installs it.
    halcyon::media::installMeetingMedia();
    // Thumbnails and calls need the RTC layer, as the client program starts it.
    // The call stays on loopback, where the simulator's peer is.
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    // Video tracks from the captured sources, as the program installs them.
    obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
    obrtc::OBRtc::instance()->init();
    halcyon::SettingsManager::instance()->setAskResolution(false);
}

void TestMeetingFlow::init()
{
    // Every simulator makes a certificate of its own.
    halcyon::LocalClientMessenger::clearReceiverCertificatePins();
}

bool TestMeetingFlow::openWindow()
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    m_engine->load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (m_engine->rootObjects().isEmpty())
        return false;
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (!m_window || !QTest::qWaitForWindowExposed(m_window))
        return false;
    m_window->requestActivate();
    return QTest::qWaitForWindowActive(m_window);
}

void TestMeetingFlow::cleanup()
{
    auto *connection = halcyon::Client::instance()->connection();
    if (connection && connection->status() != halcyon::client::Connection::Idle) {
        halcyon::Client::instance()->disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(int(connection->status()), int(halcyon::client::Connection::Idle), 10000);
    }
    // The calls of the meeting finish closing before the next test, or the program ends.
    QTRY_VERIFY_WITH_TIMEOUT(obrtc::OBRtc::instance()->calls().isEmpty(), 10000);
    m_sim.reset();
    halcyon::SettingsManager::instance()->setUserToken(QString());
    halcyon::Client::instance()->setOAuthEmail(QString());
    halcyon::Client::instance()->setOAuthName(QString());
    m_engine.reset();
    m_window = nullptr;
}

// The user types a name and the simulator's session ID and presses Connect, once; the meeting
// panel shows. A join that the client reports failed fails the test.
void TestMeetingFlow::joinAs(const QString &name)
{
    // Each field is found again after the typing before it.
    for (const auto &[field, text] : {std::pair{"meetingIdField", kMeetingId}, std::pair{"nameField", name}}) {
        QQuickItem *item = named(m_window, field);
        QVERIFY(item);
        item->setProperty("text", QString());
        QMetaObject::invokeMethod(item, "forceActiveFocus");
        type(m_window, text);
    }
    QSignalSpy errors(halcyon::Client::instance()->connection(), &halcyon::client::Connection::connectionError);
    click(m_window, [this] { return named(m_window, "btnConnect"); });
    // A participant lands on the meeting panel; a signed-in moderator still waiting for the
    // receiver's confirmation on its participants panel.
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "meetingPanel") || named(m_window, "attendeesPanel") || !errors.isEmpty(),
                             20000);
    if (!errors.isEmpty()) {
        const auto error = errors.first().at(0).value<halcyon::client::Connection::SignalingError>();
        QFAIL(qPrintable(QStringLiteral("the join failed with error %1").arg(int(error))));
    }
}

// The receiver confirms the signed-in user as its moderator ("set-teacher").
void TestMeetingFlow::confirmModerator(ReceiverSim &sim)
{
    halcyon::Session *session = halcyon::Client::instance()->connection()->session();
    QVERIFY(session);
    QCOMPARE(int(session->teacherStatus()), int(halcyon::Session::TeacherStatusWaitingConfirmation));
    sim.command(QJsonObject{{"cmd", "send"},
                            {"json", QJsonObject{{"subject", "set-teacher"},
                                                 {"from", kReceiver},
                                                 {"source", kReceiver},
                                                 {"to", session->uid()},
                                                 {"target", session->uid()},
                                                 {"teacher", 3}}}});
    QTRY_COMPARE_WITH_TIMEOUT(int(session->teacherStatus()), int(halcyon::Session::TeacherStatusActive), 5000);
}

// The user presents the first screen of the source dialog, opened from the idle panel's button
// (beforeShare runs once the screen is chosen, before Share is pressed); done once the session
// presents.
void TestMeetingFlow::presentFirstScreen(const std::function<void()> &beforeShare)
{
    halcyon::Session *session = halcyon::Client::instance()->connection()->session();
    QQuickItem *shareButton = nullptr;
    QTRY_VERIFY((shareButton = named(m_window, "btnIdleShareScreen")) && shareButton->isEnabled());
    click(m_window, shareButton);
    QTRY_VERIFY(sourceDialog()->property("opened").toBool());
    QQuickItem *screens = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((screens = named(m_window, "screenList")) && named(screens, QStringLiteral("sourceRow0")),
                             5000);
    click(m_window, named(screens, QStringLiteral("sourceRow0")));
    if (beforeShare) {
        beforeShare();
        if (QTest::currentTestFailed())
            return;
    }
    QQuickItem *share = named(m_window, "btnSourceSelectionShare");
    QTRY_VERIFY(share->isEnabled());
    click(m_window, share);
    QTRY_VERIFY_WITH_TIMEOUT(session->property("isAD").toBool(), 20000);
}

// Joined as `user` to a receiver that allows annotations, the user presents the screen from the
// source dialog and opens the toolbar from its menu tab, over another program's window of one
// colour from the top of the screen, groundHeight pixels high (under the toolbar, its menu tab
// and the colours, and the strokes where the test draws them). Done once the toolbar is in its
// place (it is centred once its buttons are all there) and on the screen.
void TestMeetingFlow::presentWithPen(const QString &user, int groundHeight, PenToolbar &p)
{
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true},
                                   {"limitations", QJsonObject{{"activeDisplayAllow", true}, {"whiteBoardAllow", true}}}};
    m_sim = std::make_unique<ReceiverSim>(options);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    QVERIFY(openWindow());
    joinAs(user);
    if (QTest::currentTestFailed())
        return;
    QObject *container = m_window->findChild<QObject *>(QStringLiteral("shareScreenWindowsContainer"));
    QVERIFY(container);
    presentFirstScreen();
    if (QTest::currentTestFailed())
        return;

    auto *menu = qobject_cast<QQuickWindow *>(container->property("menuButtonWindow").value<QObject *>());
    p.toolbar = qobject_cast<QQuickWindow *>(container->property("toolbarWindow").value<QObject *>());
    p.board = qobject_cast<QQuickWindow *>(container->property("whiteboardWindow").value<QObject *>());
    p.colours = qobject_cast<QQuickWindow *>(container->property("penPanelWindow").value<QObject *>());
    QVERIFY(menu && p.toolbar && p.board && p.colours);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    click(menu, named(menu->contentItem(), QStringLiteral("btnShareScreenMenu")));
    QTRY_VERIFY(p.toolbar->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(p.toolbar));
    p.ground = QColor(0x2a, 0x9d, 0x8f);
    p.behind = std::make_unique<xscreen::ForeignWindow>(QRect(0, 0, 1920, groundHeight), p.ground.rgb());
    QVERIFY(p.behind->isValid());
    QTRY_VERIFY_WITH_TIMEOUT(near(xscreen::grab(QRect(100, 500, 1, 1)).pixel(0, 0), p.ground, 8), 5000);

    p.input = platform::InputInjector::createX11();
    QVERIFY(p.input->isAvailable());
    p.pen = named(p.toolbar->contentItem(), QStringLiteral("TopBarPen"));
    QVERIFY(p.pen);
    p.canvas = named(p.board->contentItem(), QStringLiteral("annotationWhiteboard"));
    QVERIFY(p.canvas);
    QPoint penAt;
    QTRY_VERIFY_WITH_TIMEOUT(
        std::exchange(penAt, p.toolbar->mapToGlobal(p.pen->mapToScene(QPointF(p.pen->width() / 2, 4)).toPoint())) == penAt
            && !near(xscreen::grab(QRect(penAt, QSize(1, 1))).pixel(0, 0), p.ground, 8),
        5000);
}

// Where OpenGL is Mesa's llvmpipe, whose contexts read one another's queued drawing without a
// lock, every window renders on the GUI thread; with any other OpenGL each window renders on a
// thread of its own. What draws is asked here of an OpenGL context of Qt's. A loop named in the
// environment (QSG_RENDER_LOOP, as the stress script sets it) is the one windows render with.
void TestMeetingFlow::windowsRenderWhereOpenGLAllows()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    QVERIFY(context.create());
    QVERIFY(context.makeCurrent(&surface));
    const QByteArray renderer(reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER)));
    context.doneCurrent();
    const bool llvmpipe = renderer.startsWith("llvmpipe");

    QVERIFY(openWindow());
    // Written on the thread that renders, read here.
    const auto renderingThread = std::make_shared<std::atomic<QThread *>>(nullptr);
    const QMetaObject::Connection rendered = connect(
        m_window, &QQuickWindow::afterRendering, m_window,
        [renderingThread] { renderingThread->store(QThread::currentThread()); }, Qt::DirectConnection);
    m_window->update();
    QTRY_VERIFY(renderingThread->load());
    disconnect(rendered);
    const QByteArray outside = outsideRenderLoop();
    const bool onGuiThread = outside.isEmpty() ? llvmpipe : outside != "threaded";
    QVERIFY2((renderingThread->load() == thread()) == onGuiThread,
             (renderer + " render loop " + (outside.isEmpty() ? QByteArray("chosen") : outside)).constData());
}

// The list of the source dialog shows the screen of the X server and a test window, each with
// a thumbnail that follows what is on screen; choosing the window records it for presenting
// and closing the dialog stops the polling.
void TestMeetingFlow::sourceDialogListsScreenAndWindow()
{
    ColourWindow shared(QColor(220, 30, 30), QStringLiteral("Shared test window"), QRect(1500, 720, 380, 300));
    shared.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shared));
    QVERIFY(openWindow());

    QObject *dialog = sourceDialog();
    QVERIFY(dialog);
    QMetaObject::invokeMethod(dialog, "showDialog");
    QTRY_VERIFY(dialog->property("opened").toBool());
    QQuickItem *screens = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((screens = named(m_window, "screenList")) && named(screens, QStringLiteral("sourceRow0")),
                             5000);
    QCOMPARE(screens->property("count").toInt(), 1);
    QVERIFY(shownText(screens, QStringLiteral("Screen 1")));

    // The test window's row, found by its title.
    QQuickItem *windows = nullptr;
    QQuickItem *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((windows = named(m_window, "windowList"))
                                 && (row = findItem(windows, [](QQuickItem *item) {
                                         return item->objectName().startsWith(QLatin1String("sourceRow"))
                                             && shownText(item, QStringLiteral("Shared test window"));
                                     })),
                             5000);

    // Its thumbnail shows the window's colour and follows it.
    QQuickItem *thumbnail = named(row, QStringLiteral("sourceThumbnail"));
    QVERIFY(thumbnail);
    const auto thumbnailColour = [&] {
        const QPointF centre = thumbnail->mapToScene(QPointF(thumbnail->width() / 2, thumbnail->height() / 2));
        const QImage shown = m_window->grabWindow();
        const qreal ratio = shown.devicePixelRatio();
        return shown.pixel(int(centre.x() * ratio), int(centre.y() * ratio));
    };
    QTRY_VERIFY_WITH_TIMEOUT(near(thumbnailColour(), QColor(220, 30, 30)), 5000);
    shared.setColour(QColor(30, 160, 40));
    QTRY_VERIFY_WITH_TIMEOUT(near(thumbnailColour(), QColor(30, 160, 40)), 5000);
    // The screen's thumbnail has pictures too.
    QQuickItem *screenThumbnail = named(screens, QStringLiteral("sourceThumbnail"));
    QVERIFY(screenThumbnail);
    QTRY_VERIFY_WITH_TIMEOUT(screenThumbnail->property("frameSize").toSize().width() > 0, 5000);

    // Choosing the window and pressing Share records the window (no meeting: nothing is sent).
    QQuickItem *share = named(m_window, "btnSourceSelectionShare");
    QVERIFY(share);
    QVERIFY(!share->isEnabled());
    click(m_window, row);
    QTRY_VERIFY(share->isEnabled());
    click(m_window, share);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    halcyon::SourceManager *sources = halcyon::Client::instance()->connection()->sourceManager();
    QCOMPARE(sources->selectedSourceType(), int(halcyon::SourceManager::WINDOW));
    QVERIFY(sources->selectedSourceId() > 0);
    QCOMPARE(sources->primaryScreenCapture(), 0);
    // Polling ends with the dialog: the lists empty.
    QTRY_COMPARE_WITH_TIMEOUT(sources->availableWindows()->count(), 0, 5000);
    QCOMPARE(sources->availableScreens()->count(), 0);
}

// Four places show the free ones as placeholders; six places frame a list that scrolls.
void TestMeetingFlow::participantsPlaces_data()
{
    QTest::addColumn<int>("maxUsers");
    QTest::addColumn<int>("others");
    QTest::addColumn<int>("placeholders");
    QTest::addColumn<bool>("scrolls");
    QTest::addColumn<QString>("picture");
    QTest::newRow("four places, two taken") << 4 << 1 << 2 << false << "flow-attendees-four-two";
    QTest::newRow("four places, four taken") << 4 << 3 << 0 << false << "flow-attendees-four-four";
    QTest::newRow("six places, six taken") << 6 << 5 << 0 << true << "flow-attendees-six-six";
}

void TestMeetingFlow::participantsPlaces()
{
    QFETCH(int, maxUsers);
    QFETCH(int, others);
    QFETCH(int, placeholders);
    QFETCH(bool, scrolls);
    QFETCH(QString, picture);

    const QStringList names{"Bob", "Carla", "Deniz", "Emil", "Fatima"};
    QJsonArray nodes;
    for (int i = 0; i < others; ++i)
        nodes.append(participant(QStringLiteral("p%1").arg(i + 1), names.at(i)));
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                   {"webrtc", true},
                                   {"capabilities", QJsonObject{{"loginAsTeacherAllow", true},
                                                                {"teacherInModeratorAllow", true},
                                                                {"moderatorMode", true}}},
                                   {"limitations", QJsonObject{{"maxUsers", maxUsers}, {"maxUsersGridView", 4},
                                                               {"moderatorMode", true},
                                                               {"activeDisplayAllow", true}}},
                                   {"participants", nodes}};
    // The simulator outlives the test function: cleanup() leaves the meeting first.
    m_sim = std::make_unique<ReceiverSim>(options);
    ReceiverSim &sim = *m_sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // A signed-in moderator.
    // (The client checks a stored token once, when it is made: it exists before this one.)
    halcyon::Client::instance()->setOAuthEmail(QStringLiteral("moderator@example.org"));
    halcyon::Client::instance()->setOAuthName(QStringLiteral("Moderator"));
    halcyon::SettingsManager::instance()->setUserToken(QStringLiteral("moderator-token"));
    QVERIFY(openWindow());
    joinAs(QStringLiteral("Jane"));
    if (QTest::currentTestFailed())
        return;
    confirmModerator(sim);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!sent(sim, QStringLiteral("get-capabilities")).isEmpty());

    QQuickItem *nav = named(m_window, "LeftPanelParticipants");
    QVERIFY(nav);
    click(m_window, nav);
    QQuickItem *panel = nullptr;
    QTRY_VERIFY((panel = named(m_window, "attendeesPanel")));
    QQuickItem *list = named(panel, QStringLiteral("attendeesListView"));
    QVERIFY(list);
    QTRY_COMPARE(list->property("count").toInt(), others + 1);
    QVERIFY(shownText(panel, QStringLiteral("(%1/%2)").arg(others + 1).arg(maxUsers)));
    QTRY_COMPARE(countItems(panel, QStringLiteral("attendeePlaceholder")), placeholders);
    QCOMPARE(list->property("interactive").toBool(), scrolls);
    matchesReference(m_window, picture);

    // The wheel scrolls the framed list down to its last row.
    const QPoint centre = list->mapToScene(QPointF(list->width() / 2, list->height() / 2)).toPoint();
    for (int i = 0; i < 6; ++i) {
        QWheelEvent wheel(centre, m_window->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window, &wheel);
    }
    if (scrolls)
        QTRY_VERIFY(list->property("contentY").toReal() > 0);
    else
        QCOMPARE(list->property("contentY").toReal(), 0.0);
}

// Each action of a participant's row, clicked as a moderator would, reaches the receiver as
// its message; the grid's actions follow the receiver's grid.
void TestMeetingFlow::participantActions()
{
    QJsonArray nodes{participant("p1", "Bob"), participant("p2", "Carla"), participant("p3", "Deniz")};
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId},
                                   {"webrtc", true},
                                   {"grid", true},
                                   {"capabilities", QJsonObject{{"loginAsTeacherAllow", true},
                                                                {"teacherInModeratorAllow", true},
                                                                {"moderatorMode", true}}},
                                   {"limitations", QJsonObject{{"maxUsers", 6},
                                                               {"maxUsersGridView", 4},
                                                               {"moderatorMode", true},
                                                               {"activeDisplayAllow", true}}},
                                   {"participants", nodes}};
    // The simulator outlives the test function: cleanup() leaves the meeting first.
    m_sim = std::make_unique<ReceiverSim>(options);
    ReceiverSim &sim = *m_sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    // (The client checks a stored token once, when it is made: it exists before this one.)
    halcyon::Client::instance()->setOAuthEmail(QStringLiteral("moderator@example.org"));
    halcyon::Client::instance()->setOAuthName(QStringLiteral("Moderator"));
    halcyon::SettingsManager::instance()->setUserToken(QStringLiteral("moderator-token"));
    QVERIFY(openWindow());
    joinAs(QStringLiteral("Jane"));
    if (QTest::currentTestFailed())
        return;
    confirmModerator(sim);
    if (QTest::currentTestFailed())
        return;
    const QString self = halcyon::Client::instance()->connection()->session()->uid();
    click(m_window, named(m_window, "LeftPanelParticipants"));
    QTRY_VERIFY(rowOf(m_window, "attendeesList", "p3"));

    // The rows are built anew as the receiver's lists change: the button is found by its row.
    const auto clickIn = [&](const char *list, const QString &uid, const char *button) {
        const auto target = [&]() -> QQuickItem * {
            QQuickItem *row = rowOf(m_window, list, uid);
            QQuickItem *found = row ? named(row, QString::fromLatin1(button)) : nullptr;
            return found && found->isEnabled() ? found : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(target(), 5000);
        click(m_window, target);
    };
    const auto confirm = [&](const QString &title) {
        QObject *dialog = dialogOf(m_window, "mainModalDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("titleText").toString(), title);
        QQuickItem *accept = nullptr;
        QTRY_VERIFY((accept = named(m_window, "btnDialogWarning")));
        click(m_window, accept);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    };
    const auto sentCount = [&](const QString &subject) { return int(sent(sim, subject).size()); };

    // Invite: the participant is asked to present; the receiver grants it and the row offers Stop.
    int before = sentCount("active-display-change");
    clickIn("attendeesList", "p1", "btnAttendeeInvite");
    QTRY_COMPARE(sentCount("active-display-change"), before + 1);
    QJsonObject message = sent(sim, "active-display-change").last();
    QCOMPARE(message.value("target").toString(), QStringLiteral("p1"));
    QCOMPARE(message.value("activate").toBool(), true);

    // Stop: that presenter is stopped.
    before = sentCount("active-display-change");
    clickIn("attendeesList", "p1", "btnAttendeeStop");
    QTRY_COMPARE(sentCount("active-display-change"), before + 1);
    message = sent(sim, "active-display-change").last();
    QCOMPARE(message.value("target").toString(), QStringLiteral("p1"));
    QCOMPARE(message.value("activate").toBool(), false);

    // Remove, after confirming: the participant is disconnected.
    clickIn("attendeesList", "p2", "btnAttendeeRemove");
    confirm(QStringLiteral("Remove participant"));
    QTRY_COMPARE(sentCount("disconnect"), 1);
    message = sent(sim, "disconnect").last();
    QVERIFY2(message.value("from").toString() == QLatin1String("p2") || message.value("source").toString() == "p2"
                 || message.value("target").toString() == QLatin1String("p2"),
             qPrintable(QJsonDocument(message).toJson(QJsonDocument::Compact)));

    // Grid view: opened from the panel; the receiver turns it on.
    QQuickItem *gridControl = named(m_window, "gridViewControl");
    QVERIFY(gridControl);
    click(m_window, gridControl);
    QTRY_COMPARE(sentCount("presentation-mode"), 1);
    QCOMPARE(sent(sim, "presentation-mode").last().value("body").toObject().value("success").toBool(), true);
    QTRY_VERIFY(named(m_window, "attendeesGrid"));

    // Invite to the grid, then remove from it: each row action as its "presentation" request.
    const auto lastPresentation = [&] {
        const QJsonObject last = sent(sim, "presentation").value(sentCount("presentation") - 1);
        return qMakePair(last.value("body").toObject().value("message").toString(), last.value("source").toString());
    };
    clickIn("outsideGridList", "p3", "btnAttendeeInvite");
    QTRY_COMPARE(sentCount("presentation"), 1);
    QCOMPARE(lastPresentation(), qMakePair(QStringLiteral("invite"), QStringLiteral("p3")));
    QTRY_VERIFY(rowOf(m_window, "gridList", "p3"));

    clickIn("outsideGridList", self, "btnAttendeeAddSelf");
    QTRY_COMPARE(sentCount("presentation"), 2);
    QCOMPARE(lastPresentation(), qMakePair(QStringLiteral("invite"), self));
    // Adding oneself turns to one's own screen in the grid; the navigation leads back.
    QTRY_VERIFY(named(m_window, "meetingPanel"));
    click(m_window, named(m_window, "LeftPanelParticipants"));
    QTRY_VERIFY(rowOf(m_window, "gridList", self));
    QTRY_VERIFY(rowOf(m_window, "gridList", "p3"));
    matchesReference(m_window, QStringLiteral("flow-attendees-grid"));

    clickIn("gridList", "p3", "btnAttendeeRemoveFromGrid");
    QTRY_COMPARE(sentCount("presentation"), 3);
    QCOMPARE(lastPresentation(), qMakePair(QStringLiteral("kick"), QStringLiteral("p3")));
    QTRY_VERIFY(!rowOf(m_window, "gridList", "p3"));

    // Exit Grid view with someone in the grid asks first.
    QQuickItem *exitGrid = nullptr;
    QTRY_VERIFY((exitGrid = named(m_window, "btnAttendeesExitGridView")));
    click(m_window, exitGrid);
    confirm(QStringLiteral("Exit Grid view"));
    QTRY_COMPARE(sentCount("presentation-mode"), 2);
    QCOMPARE(sent(sim, "presentation-mode").last().value("body").toObject().value("success").toBool(), false);
    QTRY_VERIFY(named(m_window, "attendeesStandard"));
}

// Presenting a window: the idle panel's button opens the source dialog, Share asks the
// receiver for the active display; once granted the simulator receives and decodes frames of
// that window. The toolbar's Ctrl+S, Ctrl+T shows the call's statistics, its stop button
// ends presenting, and the statistics with it.
void TestMeetingFlow::presentWindowWithToolbarAndStatistics()
{
    // 380 wide: its colour planes have rows of 190 bytes, not a multiple of four.
    ColourWindow shared(QColor(30, 60, 220), QStringLiteral("Presented test window"), QRect(1500, 720, 380, 300));
    shared.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shared));
    ReceiverSim::Options options{kAddress};
    // The receiver announces each change of presenter in the name of the participant that asked.
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}, {"echoRequester", true},
                                   {"limitations", QJsonObject{{"activeDisplayAllow", true}}}};
    // The simulator outlives the test function: cleanup() leaves the meeting first.
    m_sim = std::make_unique<ReceiverSim>(options);
    ReceiverSim &sim = *m_sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QVERIFY(openWindow());
    joinAs(QStringLiteral("Presenter"));
    if (QTest::currentTestFailed())
        return;
    const QString self = halcyon::Client::instance()->connection()->session()->uid();

    QQuickItem *shareButton = nullptr;
    QTRY_VERIFY((shareButton = named(m_window, "btnIdleShareScreen")) && shareButton->isEnabled());
    click(m_window, shareButton);
    QObject *dialog = sourceDialog();
    QTRY_VERIFY(dialog->property("opened").toBool());
    QQuickItem *row = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((row = findItem(named(m_window, "windowList"), [](QQuickItem *item) {
                                  return item->objectName().startsWith(QLatin1String("sourceRow"))
                                      && shownText(item, QStringLiteral("Presented test window"));
                              })),
                             5000);
    click(m_window, row);
    QQuickItem *share = named(m_window, "btnSourceSelectionShare");
    QTRY_VERIFY(share->isEnabled());
    click(m_window, share);

    // The request for the active display, then the granted presenting.
    QTRY_VERIFY(!sent(sim, QStringLiteral("active-display-change")).isEmpty());
    QJsonObject request = sent(sim, QStringLiteral("active-display-change")).first();
    QCOMPARE(request.value("target").toString(), self);
    QCOMPARE(request.value("activate").toBool(), true);
    // The simulator decodes the window's pictures, and follows it when it changes.
    const auto decodes = [&sim](const QColor &colour, int frames) {
        return sim.waitFor(
            [&](const QList<QJsonObject> &entries) {
                for (const QJsonObject &entry : entries) {
                    const QString event = entry.value("event").toString();
                    if (event != QLatin1String("video-frame") && event != QLatin1String("video-frames"))
                        continue;
                    const QJsonArray rgb = entry.value("rgb").toArray();
                    if (entry.value("frames").toInt(1) >= frames && rgb.size() == 3
                        && near(qRgb(qRound(rgb.at(0).toDouble()), qRound(rgb.at(1).toDouble()),
                                     qRound(rgb.at(2).toDouble())),
                                colour))
                        return true;
                }
                return false;
            },
            20000);
    };
    QVERIFY(decodes(QColor(30, 60, 220), 1));
    shared.setColour(QColor(30, 160, 40));
    QVERIFY(decodes(QColor(30, 160, 40), 5));

    // Share-screen mode: the menu button opens the toolbar.
    QObject *container = m_window->findChild<QObject *>(QStringLiteral("shareScreenWindowsContainer"));
    QVERIFY(container);
    auto *menu = qobject_cast<QQuickWindow *>(container->property("menuButtonWindow").value<QObject *>());
    auto *toolbar = qobject_cast<QQuickWindow *>(container->property("toolbarWindow").value<QObject *>());
    QVERIFY(menu && toolbar);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QQuickItem *menuButton = named(menu->contentItem(), QStringLiteral("btnShareScreenMenu"));
    QVERIFY(menuButton);
    click(menu, menuButton);
    QTRY_VERIFY(toolbar->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(toolbar));
    toolbar->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(toolbar));
    // The window goes with the computer's sound (the dialog's default): once the call carries
    // it, the speakers are muted and the sound button is not lit.
    QTRY_VERIFY_WITH_TIMEOUT(speakersMuted(), 10000);
    matchesReference(toolbar, QStringLiteral("flow-share-toolbar"));

    // Ctrl+S, Ctrl+T: the statistics window with the call's line for the screen.
    QTest::keyClick(toolbar, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(toolbar, Qt::Key_T, Qt::ControlModifier);
    const QPointer<QQuickWindow> stats = qobject_cast<QQuickWindow *>(toolbar->property("statsWindow").value<QObject *>());
    QVERIFY(stats);
    QTRY_VERIFY(stats->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(findItem(stats->contentItem(),
                                      [](QQuickItem *item) {
                                          // The screen's outgoing stream, with its rate.
                                          return item->objectName() == QLatin1String("statsReport")
                                              && item->property("text").toString().contains(
                                                  QLatin1String("bitrate(kbps): "));
                                      }),
                             10000);
    // The reports read well over any desktop: laid over white, the worst case for light text,
    // they keep at least the 7:1 of small text.
    {
        QTest::qWait(200);
        const QImage shot = stats->grabWindow();
        QImage overWhite(shot.size(), QImage::Format_RGB32);
        overWhite.fill(Qt::white);
        QPainter(&overWhite).drawImage(0, 0, shot);
        QQuickItem *report = findItem(stats->contentItem(), [](QQuickItem *item) {
            return item->objectName() == QLatin1String("statsReport") && item->isVisible();
        });
        QVERIFY(report);
        const qreal dpr = stats->effectiveDevicePixelRatio();
        const QRectF area = report->mapRectToScene(QRectF(0, 0, report->width(), report->height()));
        const QRect pixels(QPointF(area.topLeft() * dpr).toPoint(), QPointF(area.bottomRight() * dpr).toPoint());
        QRgb background = 0;
        const double ratio = contrast::textContrast(overWhite, pixels, &background);
        QVERIFY2(ratio >= 7.0, qPrintable(QStringLiteral("statistics text contrast %1:1 on %2")
                                              .arg(ratio, 0, 'f', 2)
                                              .arg(QColor(background).name())));
    }

    // Stop presenting from the toolbar.
    QQuickItem *stop = named(toolbar->contentItem(), QStringLiteral("TopBarStop"));
    QVERIFY(stop);
    click(toolbar, stop);
    QTRY_COMPARE(sent(sim, QStringLiteral("active-display-change")).size(), 2);
    QCOMPARE(sent(sim, QStringLiteral("active-display-change")).last().value("activate").toBool(), false);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(!halcyon::Client::instance()->connection()->session()->property("stats").toBool());
    // The statistics went with the presentation.
    QTRY_VERIFY2(!stats || !stats->isVisible(), "the statistics window outlived the presentation");

    // Stopped, the client is no longer the presenter, although the receiver's announcement of the
    // change names this client as its source: Share opens the sources at once instead of asking
    // the user to take over from themselves.
    QTRY_COMPARE(halcyon::Client::instance()->connection()->meeting()->presenter(), nullptr);
    QTRY_VERIFY((shareButton = named(m_window, "btnIdleShareScreen")) && shareButton->isEnabled());
    click(m_window, shareButton);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(!dialogOf(m_window, "mainModalDialog")->property("visible").toBool());
    QMetaObject::invokeMethod(dialog, "close");
    QTRY_VERIFY(!dialog->property("visible").toBool());
}

// Presenting the screen with annotations allowed: the toolbar's pen shows the annotation window,
// red is chosen in the colours under the toolbar (which, with the toolbar and its menu tab, stay
// above the annotation window), a stroke drawn on it with the X server's test input shows in its
// picture and reaches the receiver as a pen-stroke record; back to the pointer, the window goes.
// What the X server shows (the screen a user and the screen capture see) keeps the colours of the
// windows under the annotation window beside the stroke: the test's display runs no compositing
// manager, so the annotation window's transparent parts must not be drawn at all.
void TestMeetingFlow::annotateSharedScreen()
{
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true},
                                   {"limitations", QJsonObject{{"activeDisplayAllow", true}, {"whiteBoardAllow", true}}}};
    m_sim = std::make_unique<ReceiverSim>(options);
    ReceiverSim &sim = *m_sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QVERIFY(openWindow());
    joinAs(QStringLiteral("Annotator"));
    if (QTest::currentTestFailed())
        return;
    QObject *container = m_window->findChild<QObject *>(QStringLiteral("shareScreenWindowsContainer"));
    QVERIFY(container);
    auto *board = qobject_cast<QQuickWindow *>(container->property("whiteboardWindow").value<QObject *>());
    QVERIFY(board);
    QVERIFY(!board->isVisible());

    presentFirstScreen();
    if (QTest::currentTestFailed())
        return;
    // Presenting alone shows no annotation window.
    QVERIFY(!board->isVisible());

    auto *menu = qobject_cast<QQuickWindow *>(container->property("menuButtonWindow").value<QObject *>());
    auto *toolbar = qobject_cast<QQuickWindow *>(container->property("toolbarWindow").value<QObject *>());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    click(menu, named(menu->contentItem(), QStringLiteral("btnShareScreenMenu")));
    QTRY_VERIFY(toolbar->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(toolbar));
    // A window of one colour of another program on the screen, under where the stroke goes.
    const QColor teal(0x2a, 0x9d, 0x8f);
    xscreen::ForeignWindow behind(QRect(100, 250, 1000, 300), teal.rgb());
    QVERIFY(behind.isValid());
    QTRY_VERIFY_WITH_TIMEOUT(near(xscreen::grab(QRect(600, 340, 1, 1)).pixel(0, 0), teal), 5000);

    // The toolbar is used as the user does, through the X server's test input.
    std::unique_ptr<platform::InputInjector> input = platform::InputInjector::createX11();
    QVERIFY(input->isAvailable());
    // The button is pressed once the X server has the pointer over it (it shows hovered): a
    // window that grows as its buttons come moves on the screen after Qt has placed it. While a
    // pop-up is open it takes the pointer, and nothing else shows hovered.
    const auto xClick = [&input](QQuickWindow *window, QQuickItem *item) {
        const QPointer<QQuickItem> guarded(item);
        const QString name = item->objectName();
        const auto popupOpen = [] {
            const QWindowList windows = QGuiApplication::topLevelWindows();
            return std::any_of(windows.begin(), windows.end(),
                               [](QWindow *w) { return w->isVisible() && w->type() == Qt::Popup; });
        };
        // The pointer moves by a pixel each time: one that stays put gives no new hover (after a
        // pop-up closed under it, for one).
        int moves = 0;
        const auto pointAt = [&] {
            if (!guarded)
                return false;
            const QPoint centre = window->mapToGlobal(
                guarded->mapToScene(QPointF(guarded->width() / 2, guarded->height() / 2)).toPoint());
            input->moveTo(centre.x() + (moves++ % 2), centre.y());
            return guarded->property("hovered").toBool() || popupOpen();
        };
        QTRY_VERIFY2(pointAt(), qPrintable(QStringLiteral("the pointer never came over %1").arg(name)));
        QTest::qWait(20);
        input->button(platform::InputInjector::LeftButton, true);
        QTest::qWait(20);
        input->button(platform::InputInjector::LeftButton, false);
    };
    QQuickItem *pen = named(toolbar->contentItem(), QStringLiteral("TopBarPen"));
    QVERIFY(pen);
    xClick(toolbar, pen);
    QTRY_VERIFY(board->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(board));
    // The screen, as the X server shows it, keeps its colours under the annotation window.
    QTRY_VERIFY_WITH_TIMEOUT(near(xscreen::grab(QRect(600, 340, 1, 1)).pixel(0, 0), teal), 5000);

    // The pen again opens its colours under the toolbar, each time it is meant to: a click on
    // it opens them, the next one closes them. On the screen each colour's dot is drawn in its
    // colour (black chosen), and the colours cover neither the toolbar nor its menu tab.
    auto *colours = qobject_cast<QQuickWindow *>(container->property("penPanelWindow").value<QObject *>());
    QVERIFY(colours);
    const std::pair<const char *, QColor> dots[] = {{"Black", QColor(0x00, 0x00, 0x00)}, {"Red", QColor(0xff, 0x00, 0x1f)},
                                                    {"Blue", QColor(0x5e, 0xb3, 0xe4)}, {"Green", QColor(0xa7, 0xd1, 0x86)},
                                                    {"Yellow", QColor(0xff, 0xd1, 0x00)}};
    for (int round = 1; round <= 3; ++round) {
        xClick(toolbar, pen);
        QTRY_VERIFY2(colours->isVisible(), qPrintable(QStringLiteral("the colours did not open, round %1").arg(round)));
        QVERIFY(QTest::qWaitForWindowExposed(colours));
        QVERIFY(!colours->geometry().intersects(toolbar->geometry()));
        QVERIFY(!colours->geometry().intersects(menu->geometry()));
        for (const auto &[name, colour] : dots) {
            QQuickItem *dot = named(colours->contentItem(), QStringLiteral("HorizontalColor") + QLatin1String(name));
            QVERIFY(dot);
            const QPoint centre = colours->mapToGlobal(dot->mapToScene(QPointF(dot->width() / 2, dot->height() / 2)).toPoint());
            QTRY_VERIFY2_WITH_TIMEOUT(near(xscreen::grab(QRect(centre, QSize(1, 1))).pixel(0, 0), colour, 24), name, 5000);
        }
        if (round == 3)
            break;
        xClick(toolbar, pen);
        QTRY_VERIFY2(!colours->isVisible(), qPrintable(QStringLiteral("the colours did not close, round %1").arg(round)));
    }
    // Red is chosen there.
    // The colours, the toolbar and its menu tab are above the annotation window.
    const auto above = [board](QWindow *window) {
        const int under = xscreen::stackingPosition(quint32(board->winId()));
        return under >= 0 && xscreen::stackingPosition(quint32(window->winId())) > under;
    };
    QTRY_VERIFY_WITH_TIMEOUT(above(colours), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(above(toolbar), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(above(menu), 5000);
    QQuickItem *red = named(colours->contentItem(), QStringLiteral("HorizontalColorRed"));
    QVERIFY(red);
    xClick(colours, red);
    auto *canvas = named(board->contentItem(), QStringLiteral("annotationWhiteboard"));
    QVERIFY(canvas);
    QTRY_COMPARE(canvas->property("lineColor").value<QColor>(), QColor(0xff, 0x00, 0x1f));
    QCOMPARE(canvas->property("currentShape").toInt(), 1);
    QVERIFY(board->isVisible());

    // A stroke across the screen through the X server's test input.
    const QPoint from = board->mapToGlobal(QPoint(200, 400));
    input->moveTo(from.x(), from.y());
    QTest::qWait(20);
    input->button(platform::InputInjector::LeftButton, true);
    for (int step = 1; step <= 30; ++step) {
        input->moveTo(from.x() + step * 20, from.y());
        QTest::qWait(5);
    }
    input->button(platform::InputInjector::LeftButton, false);

    const auto strokeShown = [board] {
        const QImage picture = board->grabWindow();
        int dark = 0;
        for (int x = 250; x < 750; x += 10) {
            const QRgb pixel = picture.pixel(x, 400);
            if (qAlpha(pixel) > 200 && qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 90)
                ++dark;
        }
        return dark > 40;
    };
    QTRY_VERIFY_WITH_TIMEOUT(strokeShown(), 5000);
    // On the screen: the stroke in red, the screen beside it in its own colour (nothing black).
    const auto screenShowsStroke = [&] {
        const QPoint origin = board->mapToGlobal(QPoint(0, 0));
        const QImage screen = xscreen::grab();
        int red = 0;
        int teals = 0;
        for (int x = 250; x < 750; x += 10) {
            red += near(screen.pixel(origin.x() + x, origin.y() + 400), QColor(0xff, 0x00, 0x1f), 60) ? 1 : 0;
            for (const int y : {330, 470})
                teals += near(screen.pixel(origin.x() + x, origin.y() + y), teal) ? 1 : 0;
        }
        return red > 40 && teals == 100;
    };
    QTRY_VERIFY_WITH_TIMEOUT(screenShowsStroke(), 5000);
    // The receiver gets the stroke as a data-channel record of kind 3.
    QVERIFY(sim.waitFor(
        [](const QList<QJsonObject> &entries) {
            for (const QJsonObject &entry : entries) {
                if (entry.value("event").toString() == QLatin1String("dc-raw")
                    && entry.value("hex").toString().startsWith(QLatin1String("03000000")))
                    return true;
            }
            return false;
        },
        10000));

    // Back to the pointer: the annotation window goes.
    QQuickItem *cursor = named(toolbar->contentItem(), QStringLiteral("TopBarCursor"));
    QVERIFY(cursor);
    click(toolbar, cursor);
    QTRY_VERIFY(!board->isVisible());
}

// The toolbar's pen and its colours through the X server's input, in the order a user meets
// them, with what the screen shows read after every click: the first click selects the pen and
// opens nothing, the next opens the colours, each dot in the colour its strokes get; a colour
// chosen closes them, and the next click on the pen opens them again, every time. The pen
// clicked while another tool is in use selects it and opens nothing.
void TestMeetingFlow::penColoursFollowClicks()
{
    PenToolbar p;
    presentWithPen(QStringLiteral("Sketcher"), 600, p);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *eraser = named(p.toolbar->contentItem(), QStringLiteral("TopBarEraser"));
    QVERIFY(eraser);
    p.click(p.toolbar, p.pen);
    QTRY_COMPARE(p.canvas->property("currentShape").toInt(), 1);
    QTRY_VERIFY(p.board->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(p.board));
    QTRY_VERIFY_WITH_TIMEOUT(p.coloursHidden(), 5000);

    // Each colour chosen in turn, the pen clicked again before each.
    for (const auto &[name, colour] : penColours()) {
        p.click(p.toolbar, p.pen);
        QTRY_VERIFY2_WITH_TIMEOUT(p.coloursShown(),
                                  qPrintable(QStringLiteral("the colours, each in its stroke's colour, not shown before %1").arg(name)),
                                  5000);
        p.click(p.colours, p.dot(name));
        QTRY_VERIFY2_WITH_TIMEOUT(p.coloursHidden(), qPrintable(QStringLiteral("the colours stayed after %1").arg(name)), 5000);
        QTRY_COMPARE(p.canvas->property("lineColor").value<QColor>(), colour);
        QCOMPARE(p.canvas->property("currentShape").toInt(), 1);
    }
    // Open, then closed by the pen itself.
    p.click(p.toolbar, p.pen);
    QTRY_VERIFY_WITH_TIMEOUT(p.coloursShown(), 5000);
    p.click(p.toolbar, p.pen);
    QTRY_VERIFY_WITH_TIMEOUT(p.coloursHidden(), 5000);
    p.click(p.toolbar, p.pen);
    QTRY_VERIFY_WITH_TIMEOUT(p.coloursShown(), 5000);

    // From the eraser the pen is selected and the colours stay closed; the next click opens them.
    p.click(p.toolbar, eraser);
    QTRY_VERIFY_WITH_TIMEOUT(p.coloursHidden(), 5000);
    QTRY_COMPARE(p.canvas->property("currentShape").toInt(), 9);
    p.click(p.toolbar, p.pen);
    QTRY_COMPARE(p.canvas->property("currentShape").toInt(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(p.coloursHidden(), 5000);
    p.click(p.toolbar, p.pen);
    QTRY_VERIFY_WITH_TIMEOUT(p.coloursShown(), 5000);
}

// Strokes dragged through the X server's input at once, as a user draws, none lost: one as soon
// as the pen is chosen and the annotation window is on the screen (the window must hold the
// pointer by then, whether or not the window manager has given it the focus yet), then one after
// each colour chosen in the pen's colours under the toolbar, every colour in two orders and the
// colour in use chosen again; in the second order the window manager moves the focus to the
// toolbar in the middle of each stroke. Each stroke shows whole on the annotation window in its
// colour and reaches the receiver as a pen-stroke record in that colour.
void TestMeetingFlow::strokeAfterEveryColour()
{
    PenToolbar p;
    presentWithPen(QStringLiteral("Drawer"), 1000, p);
    if (QTest::currentTestFailed())
        return;
    ReceiverSim &sim = *m_sim;
    // The line colours of the pen-stroke records the receiver got, oldest first.
    const auto strokesSent = [&sim] {
        QList<QColor> result;
        for (const QJsonObject &entry : sim.transcript()) {
            if (entry.value("event").toString() != QLatin1String("dc-raw"))
                continue;
            const QByteArray record = QByteArray::fromHex(entry.value("hex").toString().toLatin1());
            if (record.size() >= 44 && qFromLittleEndian<qint32>(record.constData()) == 3)
                result.append(QColor::fromRgba(qFromLittleEndian<quint32>(record.constData() + 28)));
        }
        return result;
    };
    // How many points along the row at y, between x0 and x1, the annotation window paints in colour.
    const auto paintedAlong = [&p](int y, int x0, int x1, const QColor &colour) {
        const QImage picture = p.board->grabWindow();
        int painted = 0;
        for (int x = x0; x <= x1; x += 10) {
            const QRgb pixel = picture.pixel(x, y);
            painted += qAlpha(pixel) > 200 && near(pixel, colour, 40) ? 1 : 0;
        }
        return painted;
    };

    // A stroke dragged on a row of its own, from left to right, pressed as soon as the pointer is
    // there: it shows in the colour and the receiver gets it in that colour.
    int drawn = 0;
    const auto stroke = [&](const QString &name, bool focusMoves) {
        const QColor colour = penColour(name);
        const QString what = QStringLiteral("stroke %1 (%2)").arg(drawn + 1).arg(name);
        const int y = 150 + 45 * drawn;
        const QPoint from = p.board->mapToGlobal(QPoint(300, y));
        p.input->moveTo(from.x(), from.y());
        p.input->button(platform::InputInjector::LeftButton, true);
        for (int step = 1; step <= 30; ++step) {
            p.input->moveTo(from.x() + step * 20, from.y());
            QTest::qWait(5);
            if (focusMoves && step == 15) {
                // Halfway, the window manager gives the toolbar the focus (late, as it does under
                // load, for the click on the pen or a colour): the annotation window, which the
                // press made active, loses it in the middle of the stroke.
                QTRY_COMPARE(QGuiApplication::focusWindow(), p.board);
                p.toolbar->requestActivate();
                QTRY_COMPARE(QGuiApplication::focusWindow(), p.toolbar);
            }
        }
        p.input->button(platform::InputInjector::LeftButton, false);
        ++drawn;
        // The simulator, decoding the screen's pictures, may read the data channel seconds late.
        QTRY_VERIFY2_WITH_TIMEOUT(strokesSent().size() >= drawn,
                                  qPrintable(what + QStringLiteral(": not sent (%1 sent)").arg(strokesSent().size())),
                                  30000);
        const QList<QColor> sent = strokesSent();
        QCOMPARE(sent.size(), drawn);
        QVERIFY2(sent.last().rgb() == colour.rgb(), qPrintable(what + QStringLiteral(": sent in %1").arg(sent.last().name())));
        QTRY_VERIFY2_WITH_TIMEOUT(paintedAlong(y, 350, 850, colour) > 40,
                                  qPrintable(what + QStringLiteral(": not shown (%1 of 51 points)")
                                                        .arg(paintedAlong(y, 350, 850, colour))),
                                  5000);
        QCOMPARE(p.canvas->property("currentShape").toInt(), 1);
    };

    // The pen chosen, a stroke at once in the colour it starts with.
    p.click(p.toolbar, p.pen);
    QTRY_COMPARE(p.canvas->property("currentShape").toInt(), 1);
    QTRY_VERIFY(p.board->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(p.board));
    stroke(QStringLiteral("Black"), false);
    if (QTest::currentTestFailed())
        return;

    // Then a colour chosen before each stroke: every colour in two orders, the focus leaving the
    // annotation window in the middle of each stroke of the second, and the colour in use chosen
    // again.
    const QStringList orders[] = {{"Black", "Red", "Blue", "Green", "Yellow"},
                                  {"Yellow", "Green", "Blue", "Red", "Black"},
                                  {"Green", "Green"}};
    for (const QStringList &order : orders) {
        const bool focusMoves = &order == &orders[1];
        for (const QString &name : order) {
            const QString what = QStringLiteral("stroke %1 (%2)").arg(drawn + 1).arg(name);
            p.click(p.toolbar, p.pen);
            QTRY_VERIFY2_WITH_TIMEOUT(p.coloursShown(), qPrintable(what + QStringLiteral(": the colours did not show")), 5000);
            p.click(p.colours, p.dot(name));
            QTRY_VERIFY2_WITH_TIMEOUT(p.coloursHidden(), qPrintable(what + QStringLiteral(": the colours stayed")), 5000);
            QTRY_COMPARE(p.canvas->property("lineColor").value<QColor>(), penColour(name));
            QCOMPARE(p.canvas->property("currentShape").toInt(), 1);
            stroke(name, focusMoves);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// Presenting the screen with the computer's sound (the source dialog's check box, on by
// default): the speakers are muted while it is shared (the settings' default), from when the
// call carries it (it follows the picture) until presenting stops; the toolbar's
// sound button unmutes them and mutes them again, lit while they play; when presenting stops
// they play again, as before.
void TestMeetingFlow::soundButtonWhileSharingSound()
{
    soundserver::pactl({QStringLiteral("set-sink-mute"), QStringLiteral("speakers"), QStringLiteral("0")});
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true},
                                   {"limitations", QJsonObject{{"activeDisplayAllow", true}}}};
    m_sim = std::make_unique<ReceiverSim>(options);
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    QVERIFY(openWindow());
    joinAs(QStringLiteral("Sound"));
    if (QTest::currentTestFailed())
        return;
    halcyon::Session *session = halcyon::Client::instance()->connection()->session();
    QVERIFY(!speakersMuted());

    // The screen with the computer's sound: the check box is on.
    presentFirstScreen([this] {
        QQuickItem *withSound = named(m_window, "sourceSelectionShareAudio");
        QVERIFY(withSound);
        QTRY_VERIFY(withSound->property("checked").toBool());
    });
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(session->property("outputEnabled").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(speakersMuted(), 10000);

    QObject *container = m_window->findChild<QObject *>(QStringLiteral("shareScreenWindowsContainer"));
    QVERIFY(container);
    auto *menu = qobject_cast<QQuickWindow *>(container->property("menuButtonWindow").value<QObject *>());
    auto *toolbar = qobject_cast<QQuickWindow *>(container->property("toolbarWindow").value<QObject *>());
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    click(menu, named(menu->contentItem(), QStringLiteral("btnShareScreenMenu")));
    QTRY_VERIFY(toolbar->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(toolbar));
    QQuickItem *sound = named(toolbar->contentItem(), QStringLiteral("TopBarSound"));
    QVERIFY(sound);
    QTRY_VERIFY(sound->isVisible() && sound->isEnabled());
    QVERIFY(!sound->property("active").toBool());

    click(toolbar, sound);
    QTRY_VERIFY(!speakersMuted());
    QTRY_VERIFY(sound->property("active").toBool());
    click(toolbar, sound);
    QTRY_VERIFY(speakersMuted());
    QTRY_VERIFY(!sound->property("active").toBool());

    click(toolbar, named(toolbar->contentItem(), QStringLiteral("TopBarStop")));
    QTRY_VERIFY(!menu->isVisible());
    QTRY_VERIFY(!speakersMuted());
}

// The speaker in use goes away: calls play on the system's default one, which is kept as the
// choice, and the window tells the user.
void TestMeetingFlow::lostSpeakerIsTold()
{
    QVERIFY(openWindow());
    halcyon::Client *client = halcyon::Client::instance();
    auto usb = std::make_unique<soundserver::Module>(QStringList{QStringLiteral("module-null-sink"),
                                                                 QStringLiteral("sink_name=tst_flow_usb"),
                                                                 QStringLiteral("sink_properties=device.description=USB")});
    QVERIFY(!usb->id.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(client->system()->outputDevices().contains(QStringLiteral("USB")), 10000);
    client->setOutputDevice(QStringLiteral("USB"));
    QCOMPARE(client->system()->outputDevice(), QStringLiteral("USB"));

    usb.reset();
    QObject *toast = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((toast = dialogOf(m_window, "popMain")) && toast->property("opened").toBool(), 10000);
    QCOMPARE(toast->property("text").toString(), QStringLiteral("USB is no longer available. Now using Speakers."));
    QCOMPARE(client->system()->outputDevice(), QStringLiteral("Speakers"));
    QCOMPARE(halcyon::SettingsManager::instance()->playoutDevice(), QStringLiteral("Speakers"));
}

// Another participant presents: the receiver sends that screen to the client over the running
// call (a track "screenAD" it adds by an offer of its own), and the presenter view shows its
// pictures: a bright bar moving over a dark blue ground.
void TestMeetingFlow::presenterViewShowsForwardedScreen()
{
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true},
                                   {"limitations", QJsonObject{{"activeDisplayAllow", true}}},
                                   {"participants", QJsonArray{participant("p1", "Bob")}}};
    m_sim = std::make_unique<ReceiverSim>(options);
    ReceiverSim &sim = *m_sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QVERIFY(openWindow());
    joinAs(QStringLiteral("Viewer"));
    if (QTest::currentTestFailed())
        return;
    auto *connection = halcyon::Client::instance()->connection();
    QTRY_COMPARE_WITH_TIMEOUT(int(connection->status()), int(halcyon::client::Connection::Connected), 20000);
    QVERIFY(sim.waitForEvents("dc-open", 1, 10000));

    // Bob presents: the receiver forwards his screen and names him the presenter.
    sim.command(QJsonObject{{"cmd", "rtc-screen"}, {"on", true}, {"trackId", "screenAD"}});
    sim.command(QJsonObject{{"cmd", "send"},
                            {"json", QJsonObject{{"subject", "active-display"}, {"from", kReceiver},
                                                 {"source", kReceiver}, {"to", "all"}, {"target", "p1"}}}});
    QQuickItem *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((view = named(m_window, "presenterView")) && view->isVisible(), 20000);
    QQuickItem *video = named(view, "presenterScreenVideo");
    QVERIFY(video);
    auto *source = qobject_cast<pixlane::QTVideoSource *>(connection->session()->getSource("screenAD"));
    QTRY_VERIFY_WITH_TIMEOUT((source = qobject_cast<pixlane::QTVideoSource *>(connection->session()->getSource("screenAD"))),
                             20000);
    QTRY_COMPARE_WITH_TIMEOUT(video->property("source").value<QObject *>(), static_cast<QObject *>(source), 10000);
    // The pictures come over the call, and the view shows them.
    const quint64 before = source->framesSet();
    QTRY_VERIFY_WITH_TIMEOUT(source->framesSet() >= before + 10, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(video->property("frameSize").toSize(), QSize(640, 360), 10000);
    const QRect area = QRectF(video->mapToScene(QPointF(0, 0)), QSizeF(video->width(), video->height())).toRect();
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
}

QTEST_MAIN(TestMeetingFlow)
#include "tst_meetingflow.moc"

// The shared-items panel driven as a user: a 20 MiB video shared from the panel uploads with its
// progress shown and reaches the receiver byte for byte; a link is shared from the link dialog
// (a text that is no address is refused first); presenting, stopping, removing and cancelling
// from the cards reach the receiver; a receiver error shows on its card. Then the three tabs with
// ready, uploading and error cards are compared with their reference pictures. On the way, the
// panel's words are read: its titles, the empty panel's, the note under the panel (empty or not)
// that shared items go with the session, the link error, the remove questions and a PDF's kind.
void TestMeetingFlow::sharedItems()
{
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}, {"mediaList", true}};
    m_sim = std::make_unique<ReceiverSim>(options);
    ReceiverSim &sim = *m_sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QVERIFY(openWindow());
    joinAs(QStringLiteral("Sharer"));
    if (QTest::currentTestFailed())
        return;
    auto *meeting = halcyon::Client::instance()->connection()->meeting();
    auto *media = qobject_cast<halcyon::media::MediaManager *>(meeting->mediaList());
    QVERIFY(media);
    QVERIFY(sim.waitForEvents("dc-open", 1, 15000));

    click(m_window, named(m_window, "LeftPanelSharedItems"));
    QTRY_VERIFY(named(m_window, "pnlSharedItems"));
    QTRY_VERIFY(named(m_window, "sharedItemsNothingShared"));
    // The text of the shown item of that name.
    const auto shownTextOf = [this](const QString &name) {
        QQuickItem *item = named(m_window->contentItem(), name);
        return item ? item->property("text").toString() : QStringLiteral("(%1 not shown)").arg(name);
    };
    // The panel's texts, the note that shared items go with the session under the empty panel too.
    const QString goneWithSession = QStringLiteral("Please note, all shared items will be removed when your session ends.");
    for (const auto &[name, text] : {std::pair{"txtSharedItemsTitle", "Shared items"},
                                     std::pair{"txtSharedItemsSubtitle", "Share files and web links with other participants"},
                                     std::pair{"txtNoSharedItemsTitle", "Nothing has been shared yet"},
                                     std::pair{"txtNoSharedItemsSubtitle", "Be the first to upload a file, or share a link..."}})
        QCOMPARE(shownTextOf(QLatin1String(name)), QString::fromUtf8(text));
    QCOMPARE(shownTextOf(QStringLiteral("txtSharedItemsRemoved")), goneWithSession);

    // Share a file: "+ Add", "Share a file", the file chosen in the file dialog.
    QByteArray data(20 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator(38).fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("lecture.mp4"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), qint64(data.size()));
    }
    // The "+ Add" pop-up shows both choices whole: each picture, title and caption inside its
    // own half of the pop-up.
    click(m_window, named(m_window, "SharedItemsAdd"));
    {
        QQuickItem *fileChoice = nullptr;
        QQuickItem *linkChoice = nullptr;
        QTRY_VERIFY((fileChoice = named(m_window, "sharedItemsShareFile")) && (linkChoice = named(m_window, "sharedItemsShareLink")));
        QTRY_VERIFY(fileChoice->width() > 0);
        for (QQuickItem *choice : {fileChoice, linkChoice}) {
            const QRectF own = choice->mapRectToScene(QRectF(0, 0, choice->width(), choice->height()));
            const QList<QQuickItem *> parts = choice->childItems().first()->childItems();
            QCOMPARE(parts.size(), 3);
            for (QQuickItem *part : parts) {
                const QRectF box = part->mapRectToScene(QRectF(0, 0, part->width(), part->height()));
                QVERIFY2(own.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box),
                         qPrintable(QStringLiteral("%1 part %2 out of its choice").arg(choice->objectName()).arg(part->metaObject()->className())));
            }
        }
        QObject *popup = m_window->findChild<QObject *>(QStringLiteral("sharedItemsSharePopup"));
        QVERIFY(popup);
        // On screen each caption lies inside the pop-up's box, readable on the box's own
        // colour, which goes on under it down to the box's frame.
        auto *box = popup->property("background").value<QQuickItem *>();
        QVERIFY(box);
        const auto sceneRect = [](QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
        };
        const QRect boxArea = sceneRect(box);
        QImage picture;
        QTRY_VERIFY([&] {
            const QImage shot = m_window->grabWindow();
            return std::exchange(picture, shot) == shot;
        }());
        const QRgb fill = box->property("color").value<QColor>().rgb();
        for (const char *caption : {"Share a file from your computer", "Share a web link or web video"}) {
            QQuickItem *text = findItem(box->parentItem(), [&](QQuickItem *item) {
                return item->property("text").toString() == QLatin1String(caption);
            });
            QVERIFY2(text, caption);
            const QRect area = sceneRect(text);
            QVERIFY2(boxArea.contains(area), caption);
            QRgb background = 0;
            const double readable = contrast::textContrast(picture, area, &background);
            QVERIFY2(readable >= 4.5, qPrintable(QStringLiteral("%1: contrast %2").arg(caption).arg(readable)));
            QCOMPARE(background, fill);
            const int x = area.center().x();
            int y = area.bottom() + 1;
            while (y < boxArea.bottom() && picture.pixel(x, y) == fill)
                ++y;
            QVERIFY2(y >= boxArea.bottom() - 1, qPrintable(QStringLiteral("%1: the box ends %2 px under it").arg(caption).arg(y - area.bottom())));
        }
        QMetaObject::invokeMethod(popup, "close");
        QTRY_VERIFY(!named(m_window, "sharedItemsShareFile"));
    }
    const auto shareFile = [&](const QString &file) {
        click(m_window, named(m_window, "SharedItemsAdd"));
        QQuickItem *choice = nullptr;
        QTRY_VERIFY((choice = named(m_window, "sharedItemsShareFile")));
        click(m_window, choice);
        QObject *browser = dialogOf(m_window, "fileBrowser");
        QVERIFY(browser);
        QTRY_VERIFY(browser->property("visible").toBool());
        // The dialog opens on the documents folder; the file is chosen in its list and opened.
        browser->setProperty("currentFolder", QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
        // The dialog's rows are built anew as its folder is read: found again after each wait.
        const auto entry = [&] {
            return findItem(m_window->contentItem(), [&](QQuickItem *item) {
                return item->property("text").toString() == QFileInfo(file).fileName();
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(entry(), 5000);
        click(m_window, entry);
        const auto open = [this] {
            return findItem(m_window->contentItem(), [](QQuickItem *item) {
                return item->property("text").toString() == QLatin1String("Open")
                    && item->inherits("QQuickAbstractButton");
            });
        };
        QTRY_VERIFY(open());
        click(m_window, open);
        QTRY_VERIFY(!browser->property("visible").toBool());
    };
    QList<double> shownProgress;
    shareFile(path);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *bar = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((bar = named(m_window, "sharedItemsProgress1")), 10000);
    QVERIFY(named(m_window, "txtSharedItemsFileUploading"));
    QCOMPARE(named(m_window, "txtSharedItemsVideosUploadingName1")->property("text").toString(), QString("lecture.mp4"));
    const QMetaObject::Connection watching = connect(media->uploadingFile(), &halcyon::media::FileMedia::uploadingSizeChanged,
                                                     this, [&] { shownProgress << bar->property("value").toDouble(); });
    QVERIFY(sim.waitFor([](const QList<QJsonObject> &entries) {
        for (const QJsonObject &entry : entries)
            if (entry.value("event").toString() == "media-stored")
                return true;
        return false;
    }, 60000));
    disconnect(watching);
    QCOMPARE(sim.events("media-stored").last().value("sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex()));
    const QJsonObject announced = sent(sim, "addMedia").first().value("media").toObject();
    const QString videoId = announced.value("id").toString();
    QCOMPARE(announced.value("type").toInt(), 1);
    // The bar moved through the upload, as the card showed it.
    QVERIFY(std::any_of(shownProgress.begin(), shownProgress.end(), [](double v) { return v > 0 && v < 1; }));
    QTRY_COMPARE_WITH_TIMEOUT(named(m_window, "txtSharedItemsVideosName1") ? named(m_window, "txtSharedItemsVideosName1")->property("text").toString() : QString(),
                              QString("lecture.mp4"), 10000);
    QVERIFY(!named(m_window, "txtSharedItemsFileUploading"));

    // Present and stop from the card.
    click(m_window, named(m_window, "SharedItemsVideosPresent1"));
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "playMedia").size(), 1, 5000);
    QCOMPARE(sent(sim, "playMedia").first().value("mediaId").toString(), videoId);
    // Presenting brings the meeting view back; the card, reopened, offers to stop.
    QTRY_COMPARE_WITH_TIMEOUT(int(meeting->status()), int(halcyon::client::Meeting::MeetingVideoPlaying), 5000);
    QTRY_VERIFY(!named(m_window, "pnlSharedItems"));
    // The meeting view offers the player's controls: pause, play, step forward and back.
    QQuickItem *pause = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pause = named(m_window, "PresentingVideoPause")), 5000);
    QCOMPARE(named(m_window, "txtPresentingVideoName")->property("text").toString(), QString("lecture.mp4"));
    click(m_window, pause);
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "pauseMedia").size(), 1, 5000);
    QQuickItem *play = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((play = named(m_window, "PresentingVideoPlay")), 5000);
    click(m_window, play);
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "playMedia").size(), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "PresentingVideoPause"), 5000);
    click(m_window, named(m_window, "PresentingVideoForward"));
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "stepForwardMedia").size(), 1, 5000);
    click(m_window, named(m_window, "PresentingVideoRewind"));
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "stepBackMedia").size(), 1, 5000);
    for (const char *subject : {"pauseMedia", "stepForwardMedia", "stepBackMedia"})
        QCOMPARE(sent(sim, subject).first().value("mediaId").toString(), videoId);
    click(m_window, named(m_window, "LeftPanelSharedItems"));
    QQuickItem *stop = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((stop = named(m_window, "SharedItemsVideosStopPresenting1")), 5000);
    click(m_window, stop);
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "stopMedia").size(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(int(meeting->status()), int(halcyon::client::Meeting::MeetingIdle), 5000);
    QTRY_VERIFY(!named(m_window, "pnlSharedItems"));
    click(m_window, named(m_window, "LeftPanelSharedItems"));
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "SharedItemsVideosPresent1"), 5000);

    // A receiver error shows on the card.
    sim.command(QJsonObject{{"cmd", "send"},
                            {"json", QJsonObject{{"subject", "mediaError"}, {"from", kReceiver},
                                                 {"to", meeting->clientUID()}, {"mediaId", videoId},
                                                 {"errorCode", 3}}}});
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "txtSharedItemsVideosUploadingErrorTitle1"), 5000);
    QCOMPARE(named(m_window, "txtSharedItemsVideosUploadingErrorName1")->property("text").toString(),
             QString("lecture.mp4"));

    // A link from the link dialog: an address is required.
    click(m_window, named(m_window, "SharedItemsAdd"));
    QQuickItem *linkChoice = nullptr;
    QTRY_VERIFY((linkChoice = named(m_window, "sharedItemsShareLink")));
    click(m_window, linkChoice);
    QQuickItem *field = nullptr;
    QTRY_VERIFY((field = named(m_window, "shareLinkField")));
    QTRY_VERIFY(field->hasActiveFocus() || findItem(field, [](QQuickItem *i) { return i->hasActiveFocus(); }));
    type(m_window, QStringLiteral("no address"));
    click(m_window, named(m_window, "shareLinkAdd"));
    QTRY_VERIFY(field->property("errorMode").toBool());
    QVERIFY(shownText(field, QStringLiteral("This doesn’t look like a valid web link. Please try again")));
    QVERIFY(named(m_window, "shareLinkField"));
    QCOMPARE(sent(sim, "addMedia").size(), 1);
    field->setProperty("text", QString());
    QMetaObject::invokeMethod(field, "forceActiveFocus");
    const QString address = QStringLiteral("https://www.example.com/page");
    type(m_window, address);
    click(m_window, named(m_window, "shareLinkAdd"));
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "addMedia").size(), 2, 5000);
    const QJsonObject link = sent(sim, "addMedia").last().value("media").toObject();
    QCOMPARE(link.value("type").toInt(), 3);
    QCOMPARE(link.value("url").toString(), address);
    QTRY_VERIFY(!named(m_window, "shareLinkField"));
    // The new link shows on the Links tab, by its domain.
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "txtSharedItemsLinksUrl1"), 5000);
    QCOMPARE(named(m_window, "txtSharedItemsLinksUrl1")->property("text").toString(), QString("example.com"));

    // Remove the link from its card, through the question.
    click(m_window, named(m_window, "SharedItemsLinksRemove1"));
    QQuickItem *yes = nullptr;
    QTRY_VERIFY((yes = named(m_window, "btnDialogPrimary")));
    QCOMPARE(dialogOf(m_window, "mainModalDialog")->property("titleText").toString(),
             QStringLiteral("Are you sure you want to remove this web link from shared items?"));
    QCOMPARE(yes->property("text").toString(), QStringLiteral("Yes, remove"));
    click(m_window, yes);
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "removeMedia").size(), 1, 5000);
    QCOMPARE(sent(sim, "removeMedia").first().value("mediaId").toString(), link.value("id").toString());
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "sharedItemsTabEmpty"), 5000);

    // Cancel an upload from its card.
    const QString slides = QDir(m_dir.path()).filePath(QStringLiteral("slides.pdf"));
    {
        QFile file(slides);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    shareFile(slides);
    if (QTest::currentTestFailed())
        return;
    QQuickItem *cancel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((cancel = named(m_window, "SharedItemsOtherUploadCancel1")), 10000);
    click(m_window, cancel);
    QTRY_COMPARE_WITH_TIMEOUT(sent(sim, "cancelMedia").size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "txtSharedItemsOtherUploadingErrorTitle1"), 5000);

    // Download a file another participant shared, with a hostile name, into a chosen folder: one
    // plain file lands inside it.
    const QString offeredId = QStringLiteral("20000000-0000-4000-8000-000000000001");
    const QByteArray minutes("minutes of the meeting\n");
    sim.command(QJsonObject{{"cmd", "media-offer"},
                            {"media", QJsonObject{{"id", offeredId}, {"type", 6}, {"status", 3},
                                                  {"name", "../../minutes.pdf"}, {"owner", "Bob"},
                                                  {"ownerId", "u-bob"}, {"fileSize", minutes.size()}}},
                            {"hex", QString::fromLatin1(minutes.toHex())}});
    QQuickItem *download = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((download = named(m_window, "SharedItemsOthersDownload2")), 5000);
    QSignalSpy downloaded(media, &halcyon::media::MediaManager::fileDownloaded);
    const QString target = QDir(m_dir.path()).filePath(QStringLiteral("received"));
    QVERIFY(QDir().mkpath(target));
    QObject *saveDialog = dialogOf(m_window, "downloadDialog");
    QVERIFY(saveDialog);
    // The chooser is on an empty folder: the file can be downloaded into it, under its own
    // name without the folders the sender put in front of it.
    saveDialog->setProperty("currentFolder", QUrl::fromLocalFile(target));
    click(m_window, download);
    QTRY_VERIFY(saveDialog->property("visible").toBool());
    QCOMPARE(saveDialog->property("fileId").toString(), offeredId);
    const auto choose = [this] {
        return findItem(m_window->contentItem(), [](QQuickItem *item) {
            const QString text = item->property("text").toString();
            return (text == QLatin1String("Download") || text == QLatin1String("Open"))
                && item->inherits("QQuickAbstractButton") && item->isEnabled() && item->window() != nullptr
                && !item->objectName().startsWith("SharedItems");
        });
    };
    QTRY_VERIFY(choose());
    click(m_window, choose);
    QVERIFY(downloaded.wait(15000));
    QCOMPARE(QDir(target).entryList(QDir::Files), QStringList{QStringLiteral("minutes.pdf")});
    QCOMPARE(QUrl(downloaded.first().at(1).toString()).toLocalFile(), QDir(target).filePath("minutes.pdf"));
    QFile received(QDir(target).filePath("minutes.pdf"));
    QVERIFY(received.open(QIODevice::ReadOnly));
    QCOMPARE(received.readAll(), minutes);
    // The user is told that the download has finished.
    QObject *toast = dialogOf(m_window, "popMain");
    QVERIFY(toast);
    QTRY_VERIFY(toast->property("visible").toBool());
    QCOMPARE(toast->property("text").toString(), QStringLiteral("minutes.pdf downloaded"));
    // At the bottom of the window, clear of the navigation column's Session button.
    {
        auto *shown = toast->property("background").value<QQuickItem *>();
        QQuickItem *session = named(m_window, "LeftPanelSession");
        QVERIFY(shown && session);
        const QRectF at = shown->mapRectToScene(QRectF(0, 0, shown->width(), shown->height()));
        QVERIFY(!at.intersects(session->mapRectToScene(QRectF(0, 0, session->width(), session->height()))));
        QVERIFY(m_window->contentItem()->boundingRect().contains(at));
        QVERIFY(at.bottom() > m_window->height() / 2);
    }
    QMetaObject::invokeMethod(toast, "close");
    QTRY_VERIFY(!toast->property("visible").toBool());

    // Files that cannot be shared are refused with the reason: an empty file, a program.
    const QString empty = QDir(m_dir.path()).filePath(QStringLiteral("empty.pdf"));
    const QString program = QDir(m_dir.path()).filePath(QStringLiteral("setup.exe"));
    for (const QString &file : {empty, program}) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        if (file == program)
            out.write("MZ");
    }
    QObject *mainDialog = dialogOf(m_window, "mainModalDialog");
    for (const auto &[file, message] : {std::pair{empty, QStringLiteral("This file is empty or too large to be shared. Please choose another file.")},
                                        std::pair{program, QStringLiteral("Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.")}}) {
        const qsizetype added = sent(sim, "addMedia").size();
        // (What the file chooser hands on when the file is chosen there.)
        media->addMedia(QUrl::fromLocalFile(file));
        QTRY_VERIFY(mainDialog->property("opened").toBool());
        QCOMPARE(mainDialog->property("titleText").toString(), QStringLiteral("Unable to share this file"));
        QCOMPARE(mainDialog->property("messageText").toString(), message);
        QCOMPARE(sent(sim, "addMedia").size(), added);
        QMetaObject::invokeMethod(mainDialog, "close");
        QTRY_VERIFY(!mainDialog->property("visible").toBool());
    }

    // The receiver's list with cards of every kind and state, one picture per tab.
    const auto item = [](const QString &id, int type, int status, const QString &name, qint64 size,
                         int error = 9) {
        QJsonObject object{{"id", id}, {"type", type}, {"status", status}, {"name", name},
                           {"owner", "Bob"}, {"ownerId", "u-bob"}, {"sequence", ""}};
        if (size >= 0)
            object.insert("fileSize", size);
        if (type == 3)
            object.insert("url", name);
        if (status == 1)
            object.insert("errorCode", error);
        return object;
    };
    const QJsonArray list{
        item("10000000-0000-4000-8000-000000000001", 1, 3, "holiday.mp4", 10485760),
        item("10000000-0000-4000-8000-000000000002", 1, 2, "keynote.mov", 52428800),
        item("10000000-0000-4000-8000-000000000003", 1, 1, "broken.mkv", 2097152, 3),
        item("10000000-0000-4000-8000-000000000004", 3, 3, "https://news.example.co.uk/today?x=1", -1),
        item("10000000-0000-4000-8000-000000000005", 3, 1, "https://www.example.org/", -1, 3),
        item("10000000-0000-4000-8000-000000000006", 6, 3, "report.pdf", 1536000),
        item("10000000-0000-4000-8000-000000000007", 7, 2, "photos.zip", 7340032),
        item("10000000-0000-4000-8000-000000000008", 5, 1, "notes.txt", 2048, 2),
    };
    media->clean();
    sim.command(QJsonObject{{"cmd", "send"},
                            {"json", QJsonObject{{"subject", "mediaList"}, {"from", kReceiver}, {"to", "all"},
                                                 {"mediaList", list}}}});
    QTRY_COMPARE_WITH_TIMEOUT(media->files()->count(), 8, 5000);
    const QList<QPair<const char *, const char *>> tabs = {
        {"txtVideosTab", "shared-items-videos"}, {"txtLinksTab", "shared-items-links"}, {"txtOtherTab", "shared-items-other"}};
    for (const auto &tab : tabs) {
        click(m_window, named(m_window, tab.first));
        matchesReference(m_window, QString::fromLatin1(tab.second));
    }

    // The Other tab: the PDF's card names its kind, the note is under the cards, and removing a
    // file asks first (the question is closed unanswered: nothing is removed).
    QCOMPARE(shownTextOf(QStringLiteral("txtSharedItemsRemoved")), goneWithSession);
    int pdfRow = 0;
    for (int row = 1; row <= 3 && !pdfRow; ++row)
        pdfRow = shownTextOf(QStringLiteral("txtSharedItemsOtherName%1").arg(row)) == QLatin1String("report.pdf") ? row : 0;
    QVERIFY(pdfRow);
    QCOMPARE(shownTextOf(QStringLiteral("txtSharedItemsOtherTypeSize%1").arg(pdfRow)), QStringLiteral("Pdf file  ·  1.5 MB"));
    const qsizetype removals = sent(sim, "removeMedia").size();
    click(m_window, named(m_window->contentItem(), QStringLiteral("SharedItemsOtherRemove%1").arg(pdfRow)));
    QObject *question = dialogOf(m_window, "mainModalDialog");
    QTRY_VERIFY(question->property("opened").toBool());
    QCOMPARE(question->property("titleText").toString(),
             QStringLiteral("Are you sure you want to remove this file from shared items?"));
    QMetaObject::invokeMethod(question, "close");
    QTRY_VERIFY(!question->property("visible").toBool());
    QCOMPARE(sent(sim, "removeMedia").size(), removals);
}

// A receiver listing 1,000 videos while the shared-items panel is open: the cards of the visible
// rows are built, not one for each item, and the resident size of the client grows by a few tens
// of MiB at most, at its peak too; the list scrolls to its last card; an empty list then takes
// every item and card away, and the memory with them, each time the list comes.
void TestMeetingFlow::longSharedList()
{
    ReceiverSim::Options options{kAddress};
    options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}, {"mediaList", true}};
    m_sim = std::make_unique<ReceiverSim>(options);
    ReceiverSim &sim = *m_sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QVERIFY(openWindow());
    joinAs(QStringLiteral("Viewer"));
    if (QTest::currentTestFailed())
        return;
    // The meeting's call is up before any figure is taken: on a loaded machine it was still
    // starting (its connection, its data channel) while the list came, and what it took then,
    // up to 30 MiB, counted as the list's.
    auto *connection = halcyon::Client::instance()->connection();
    QTRY_COMPARE_WITH_TIMEOUT(int(connection->status()), int(halcyon::client::Connection::Connected), 20000);
    QVERIFY(sim.waitForEvents("dc-open", 1, 20000));
    auto *meeting = connection->meeting();
    auto *media = qobject_cast<halcyon::media::MediaManager *>(meeting->mediaList());
    QVERIFY(media);
    click(m_window, named(m_window, "LeftPanelSharedItems"));
    QTRY_VERIFY(named(m_window, "sharedItemsNothingShared"));
    const auto cards = [&] {
        int n = 0;
        findItem(m_window->contentItem(), [&](QQuickItem *item) {
            n += item->objectName().startsWith(QLatin1String("sharedItemReady")) ? 1 : 0;
            return false;
        });
        return n;
    };
    // Everything the panel loads for its first card is loaded once, before the figures are taken.
    const auto list = [&](int count, int first) {
        QJsonArray items;
        for (int i = first; i < first + count; ++i)
            items.append(QJsonObject{{"id", QString("40000000-0000-4000-8000-%1").arg(i, 12, 10, QChar('0'))},
                                     {"type", 1}, {"status", 3}, {"name", QString("clip-%1.mp4").arg(i, 4, 10, QChar('0'))},
                                     {"owner", "Bob"}, {"ownerId", "u-bob"}, {"fileSize", 10485760},
                                     {"sequence", ""}});
        sim.command(QJsonObject{{"cmd", "send"},
                                {"json", QJsonObject{{"subject", "mediaList"}, {"from", kReceiver}, {"to", "all"},
                                                     {"mediaList", items}}}});
    };
    list(1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "txtSharedItemsVideosName1"), 5000);
    list(0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(named(m_window, "sharedItemsNothingShared"), 5000);
    QTRY_COMPARE(cards(), 0);

    // The whole list comes and goes twice, and the figures are those of the second time: the
    // first time the process also grows by what it builds once and keeps for showing so many
    // cards, and its allocator's heaps grow (up to 15 MiB resident on a loaded machine, nothing
    // of it again the second time). Memory the list keeps shows the second time as the first.
    for (int round = 1; round <= 2; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 before = statusKiB("VmRSS");
        QVERIFY(before > 0);
        QVERIFY(resetPeakResident());
        list(1000, 0);
        QTRY_COMPARE_WITH_TIMEOUT(media->files()->count(), 1000, 20000);
        QQuickItem *grid = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((grid = named(m_window, "SharedItemsVideosPanel")) && grid->isVisible(), 5000);
        QTRY_COMPARE(grid->property("count").toInt(), 1000);
        QTRY_COMPARE(named(m_window, "txtSharedItemsVideosName1") ? named(m_window, "txtSharedItemsVideosName1")->property("text").toString() : QString(),
                     QString("clip-0000.mp4"));
        const int built = cards();
        QVERIFY2(built > 0 && built <= 60, qPrintable(QString("%1 cards built for 1,000 items").arg(built)));
        const qint64 peak = statusKiB("VmHWM") - before;

        // The last card can be reached.
        QMetaObject::invokeMethod(grid, "positionViewAtEnd");
        QTRY_VERIFY(named(m_window, "txtSharedItemsVideosName1000"));
        QCOMPARE(named(m_window, "txtSharedItemsVideosName1000")->property("text").toString(), QString("clip-0999.mp4"));
        QVERIFY(cards() <= 60);

        QList<QPointer<halcyon::media::Media>> items;
        for (const halcyon::media::MediaPtr &item : media->files()->items())
            items << item.data();
        list(0, 0);
        QTRY_COMPARE_WITH_TIMEOUT(media->files()->count(), 0, 10000);
        QTRY_VERIFY(named(m_window, "sharedItemsNothingShared"));
        QTRY_COMPARE(cards(), 0);
        QTRY_VERIFY(std::all_of(items.begin(), items.end(), [](const auto &item) { return item.isNull(); }));
        const qint64 after = statusKiB("VmRSS") - before;
        qInfo().noquote() << QString("1,000 videos, time %1: %2 cards built, peak resident growth %3 KiB, %4 KiB left "
                                     "after the list emptied")
                                 .arg(round).arg(built).arg(peak).arg(after);
        if (round == 1)
            continue;
        QVERIFY2(peak < 64 * 1024, qPrintable(QString("the resident size grew by %1 KiB at its peak").arg(peak)));
        QVERIFY2(after < 32 * 1024, qPrintable(QString("%1 KiB still resident after the list emptied").arg(after)));
    }
}
