// The join form of the real window driving the real client against the receiver simulator:
// the user types a name and the simulator's session ID and presses Connect.
#include "../net/fakesettings.h"
#include "../net/testsupport.h"
#include "contrast.h"
#include "windowitems.h"

#include <app/appconfigurationmanager.h>
#include <session/client.h>
#include <session/connection.h>
#include <messaging/localclientmessenger.h>
#include <program/qmlregistrations.h>
#include <delayrelay.h>
#include <receiversim.h>
#include <app/settingsmanager.h>
#include <testfolders.h>
#include <qml/renderloop.h>
#include <qml/uiregistration.h>
#include <whiteboard/vellumqml.h>
#include <obrtc/webrtccore.h>

#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(37);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
} // namespace

class TestMeetingJoin : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<nettest::ReplyServer> m_credentials;

    static QQuickItem *item(QQuickWindow *window, const char *name)
    {
        return window->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    static void type(QQuickWindow *window, const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
    }
    static void click(QQuickWindow *window, QQuickItem *target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }

    // Loads the application window, as the program does, types a join into its form and presses
    // Connect, once. It returns once the receiver has heard from the client; nothing when the
    // client reports the join failed.
    static QQuickWindow *loadAndJoin(QQmlApplicationEngine &engine, const ReceiverSim &sim,
                                     const QString &meetingId = kMeetingId)
    {
        engine.addImportPath(QStringLiteral("qrc:/CustomComponents"));
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        if (engine.rootObjects().isEmpty())
            return nullptr;
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        window->requestActivate();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
        QQuickItem *idField = item(window, "meetingIdField");
        QQuickItem *nameField = item(window, "nameField");
        QQuickItem *connect = item(window, "btnConnect");
        if (!idField || !nameField || !connect)
            return nullptr;
        idField->setProperty("text", meetingId);
        nameField->setProperty("text", QStringLiteral("Room PC"));
        QSignalSpy errors(halcyon::Client::instance()->connection(), &halcyon::client::Connection::connectionError);
        click(window, connect);
        if (!QTest::qWaitFor([&] { return !sim.messages().isEmpty() || !errors.isEmpty(); }, 20000))
            return nullptr;
        if (!errors.isEmpty()) {
            qWarning() << "the join failed with error"
                       << int(errors.first().at(0).value<halcyon::client::Connection::SignalingError>());
            return nullptr;
        }
        return window;
    }

    static bool subjectSent(const ReceiverSim &sim, const QString &subject)
    {
        for (const QJsonObject &message : sim.messages())
            if (message.value("subject").toString() == subject)
                return true;
        return false;
    }

public:
    // The render loop is chosen as the program chooses it: the variable made before the
    // application object exists, the choice before the first window (initTestCase).
    static void initMain() { halcyon::prepareRenderLoopChoice(); }

private slots:
    void initTestCase()
    {
        halcyon::chooseRenderLoop();
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "InterfaceTests", "tst_meetingjoin");
        // The theme is read from the working folder.
        QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
        // The credential service on loopback hands out no STUN or TURN server: the call gathers
        // its candidates on loopback only.
        const QString key = QStringLiteral("5D0C2A71-93B4-4E6F-8A1D-2C7E9F30B6A4");
        m_credentials = std::make_unique<nettest::ReplyServer>(m_dir.path());
        QVERIFY(m_credentials->start(nullptr, key));
        const QByteArray noServers =
            QJsonDocument(QJsonObject{{"uris", QJsonArray()}, {"ttl", 86400}}).toJson(QJsonDocument::Compact);
        // The service has moved its credentials: the join must follow the redirect and go on.
        const QJsonObject moved{{"/stunturn-api/rest/credentials", "/v2/stunturn-api/credentials"}};
        QVERIFY(m_credentials->control(QJsonDocument(QJsonObject{{"status", 200},
                                                                 {"body", QString::fromUtf8(noServers)},
                                                                 {"redirects", moved}})
                                           .toJson(QJsonDocument::Compact)));
        halcyon::AppConfigurationManager::instance()->setSettingsAdapter(
            new FakeSettings({{QStringLiteral("rest/stunturnhost"), m_credentials->baseUrl()},
                              {QStringLiteral("stunturn/sharedkey"), key}}));
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        // The call stays on loopback, where the simulator's peer is.
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        halcyon::registerUiQmlTypes();
        halcyon::whiteboard::registerVellumQmlTypes();
        halcyon::registerQmlTypes();
    }

    // Each simulator has a certificate of its own.
    void init() { halcyon::LocalClientMessenger::clearReceiverCertificatePins(); }

    // The window's picture once two grabs in a row agree.
    static QImage steadyPicture(QQuickWindow *window)
    {
        QImage last;
        QImage shot;
        const auto steady = [&] {
            shot = window->grabWindow();
            return std::exchange(last, shot) == shot;
        };
        [&] { QTRY_VERIFY_WITH_TIMEOUT(steady(), 5000); }();
        return shot;
    }

    static QRect sceneRect(QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
    }

    // The streaming-quality question's dropdown reads as the choices are meant to read: the
    // titles bold and without their markup, in the box and in its open list (their ink as wide
    // as the bold text alone takes), and the open list lies inside the dialog, covering
    // neither the check box nor the button, which look as they did with the list closed.
    static void checkQualityChoices(QQuickWindow *window, QObject *dialog)
    {
        QQuickItem *dropdown = item(window, "streamingQualityDropdown");
        QQuickItem *remember = item(window, "streamingQualityRemember");
        QQuickItem *confirm = item(window, "btnStreamingQualityConfirm");
        QVERIFY(dropdown && remember && confirm);
        const QString faster = QStringLiteral("Faster, more stable performance");
        const QString higher = QStringLiteral("Higher quality, can slow performance");
        const auto titleShown = [&](QQuickItem *root, const QString &title, const QImage &picture) {
            QQuickItem *text = findItem(root, [&](QQuickItem *item) {
                return item->property("text").toString().contains(title) && item->property("font").isValid();
            });
            QVERIFY2(text, qPrintable(title));
            QFont bold = text->property("font").value<QFont>();
            bold.setBold(true);
            const qreal written = QFontMetricsF(bold).horizontalAdvance(title);
            const int ink = contrast::inkWidth(picture, sceneRect(text));
            QVERIFY2(qAbs(ink - written) <= 4,
                     qPrintable(QStringLiteral("\"%1\" takes %2 px on screen, %3 px as written bold").arg(title).arg(ink).arg(written)));
        };
        // What a control shows: its background colour and how wide its ink is.
        const auto look = [](const QImage &picture, QQuickItem *item) {
            QRgb background = 0;
            contrast::textContrast(picture, sceneRect(item), &background);
            return std::pair{background, contrast::inkWidth(picture, sceneRect(item))};
        };
        const QImage closed = steadyPicture(window);
        titleShown(dropdown, higher, closed);
        const auto boxLook = look(closed, remember);
        const auto buttonLook = look(closed, confirm);

        click(window, dropdown);
        auto *list = dropdown->property("popup").value<QObject *>();
        QVERIFY(list);
        QTRY_VERIFY(list->property("opened").toBool());
        const QImage open = steadyPicture(window);
        auto *listBox = list->property("background").value<QQuickItem *>();
        auto *dialogBox = dialog->property("background").value<QQuickItem *>();
        QVERIFY(listBox && dialogBox);
        QVERIFY2(sceneRect(dialogBox).contains(sceneRect(listBox)), "the open list hangs out of the dialog");
        auto *rows = list->property("contentItem").value<QQuickItem *>();
        titleShown(rows, faster, open);
        titleShown(rows, higher, open);
        QCOMPARE(look(open, remember), boxLook);
        QCOMPARE(look(open, confirm), buttonLook);

        // The current choice again closes the list.
        click(window, findItem(rows, [&](QQuickItem *item) { return item->property("text").toString().contains(higher); }));
        QTRY_VERIFY(!list->property("visible").toBool());
    }

    void typeAndConnect()
    {
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        halcyon::SettingsManager::instance()->setAskResolution(true);

        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/CustomComponents"));
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
        QVERIFY(!engine.rootObjects().isEmpty());
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QQuickItem *idField = item(window, "meetingIdField");
        QQuickItem *nameField = item(window, "nameField");
        QQuickItem *connect = item(window, "btnConnect");
        QVERIFY(idField && nameField && connect);

        // A session ID of seven digits is refused and nothing is joined.
        QMetaObject::invokeMethod(idField, "forceActiveFocus");
        type(window, QStringLiteral("1234567"));
        QMetaObject::invokeMethod(nameField, "forceActiveFocus");
        type(window, QStringLiteral("Room PC"));
        click(window, connect);
        QVERIFY(idField->property("errorMode").toBool());
        QTest::qWait(300);
        QVERIFY(sim.events("open").isEmpty());

        // The footer's three links stand on one line: their underlines (the first row of a
        // link inked over nine tenths of its width) on the same row of the screen, give or
        // take the row a fraction of a pixel rounds to.
        {
            const QImage picture = steadyPicture(window).convertToFormat(QImage::Format_RGB32);
            QList<int> underlines;
            for (const char *name : {"btnJoinSettings", "btnJoinNeedHelp", "btnJoinPrivacyPolicy"}) {
                const QRect area = sceneRect(item(window, name));
                QRgb background = 0;
                contrast::textContrast(picture, area, &background);
                const QRect ink = contrast::inkBox(picture, area);
                int row = ink.top();
                const auto inked = [&](int y) {
                    int count = 0;
                    for (int x = ink.left(); x <= ink.right(); ++x)
                        count += contrast::ratio(picture.pixel(x, y), background) >= 1.5 ? 1 : 0;
                    return count;
                };
                while (row <= ink.bottom() && inked(row) * 10 < ink.width() * 9)
                    ++row;
                underlines << row;
            }
            for (const int row : underlines)
                QVERIFY2(qAbs(row - underlines.first()) <= 1, qPrintable(QDebug::toString(underlines)));
        }

        idField->setProperty("text", QString());
        QMetaObject::invokeMethod(idField, "forceActiveFocus");
        type(window, kMeetingId);
        click(window, connect);

        // The streaming-quality question comes first; confirming joins with what was typed.
        QObject *quality = dialogOf(window, "streamingQualityDialog");
        QVERIFY(quality);
        QTRY_VERIFY(quality->property("opened").toBool());
        QQuickItem *confirm = item(window, "btnStreamingQualityConfirm");
        QVERIFY(confirm);
        QTest::qWait(200);
        checkQualityChoices(window, quality);
        if (QTest::currentTestFailed())
            return;
        click(window, confirm);
        QTRY_VERIFY(!quality->property("visible").toBool());
        // The box was left unticked: the question stays on.
        QVERIFY(halcyon::SettingsManager::instance()->askResolution());

        QVERIFY(sim.waitForEvents("open", 1, 10000));
        QVERIFY(sim.waitFor([](const QList<QJsonObject> &entries) {
            for (const QJsonObject &entry : entries) {
                const QJsonObject data = entry.value("data").toObject();
                if (data.value("subject").toString() == QLatin1String("connect"))
                    return true;
            }
            return false;
        }, 10000));
        QCOMPARE(halcyon::SettingsManager::instance()->name(), QStringLiteral("Room PC"));
        // The credentials came from where the service pointed.
        QStringList paths;
        for (const QVariantMap &request : m_credentials->requests())
            paths << request.value(QStringLiteral("path")).toString();
        QVERIFY2(paths.contains(QStringLiteral("/stunturn-api/rest/credentials"))
                     && paths.contains(QStringLiteral("/v2/stunturn-api/credentials")),
                 qPrintable(paths.join(QLatin1Char(' '))));

        // Once the call is up the meeting panel shows.
        QQuickItem *meetingPanel = item(window, "meetingPanel");
        QVERIFY(meetingPanel);
        QTRY_VERIFY_WITH_TIMEOUT(meetingPanel->isVisible(), 20000);
        halcyon::Client::instance()->disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(int(halcyon::Client::instance()->connection()->status()),
                                  int(halcyon::client::Connection::Idle), 10000);
    }

    // The receiver reached over a slow link (250 ms each way, as through a VPN or a satellite):
    // the first press of Connect joins and the meeting's call comes up.
    void joinOverSlowLink()
    {
        const QString relayAddress = ReceiverSim::loopbackAddress(43);
        const QString relayedId = ReceiverSim::meetingIdFor(relayAddress);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", relayedId}, {"webrtc", true}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        DelayRelay relay({QHostAddress(relayAddress), 8443, QHostAddress(kAddress), 8443, 250});
        QVERIFY2(relay.start(), qPrintable(relay.error()));
        halcyon::SettingsManager::instance()->setAskResolution(false);
        QQmlApplicationEngine engine;
        QQuickWindow *window = loadAndJoin(engine, sim, relayedId);
        QVERIFY(window);
        auto *connection = halcyon::Client::instance()->connection();
        QTRY_COMPARE_WITH_TIMEOUT(int(connection->status()), int(halcyon::client::Connection::Connected), 30000);
        QQuickItem *meetingPanel = item(window, "meetingPanel");
        QVERIFY(meetingPanel);
        QTRY_VERIFY_WITH_TIMEOUT(meetingPanel->isVisible(), 20000);
        QCOMPARE(relay.connections(), 1);
        halcyon::Client::instance()->disconnectFromMeeting();
        QTRY_COMPARE_WITH_TIMEOUT(int(connection->status()), int(halcyon::client::Connection::Idle), 10000);
    }

    // A join that a silent receiver leaves hanging: the form is busy (fields off, a cancel
    // button), and the user ends it with the button or with Escape; the form is usable again.
    void cancelHangingJoin_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel button") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelHangingJoin()
    {
        QFETCH(bool, escape);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true}, {"silentAfterJoin", true}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        halcyon::SettingsManager::instance()->setAskResolution(false);
        QQmlApplicationEngine engine;
        QQuickWindow *window = loadAndJoin(engine, sim);
        QVERIFY(window);
        QVERIFY(sim.waitFor([&](const QList<QJsonObject> &) { return subjectSent(sim, "call-up"); }, 10000));
        QQuickItem *idField = item(window, "meetingIdField");
        QQuickItem *cancel = item(window, "btnCancelJoin");
        QVERIFY(cancel);
        QVERIFY(!idField->isEnabled());
        QVERIFY(cancel->isVisible());

        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            click(window, cancel);
        QTRY_VERIFY(idField->isEnabled());
        QVERIFY(!cancel->isVisible());
        QCOMPARE(int(halcyon::Client::instance()->connection()->status()), int(halcyon::client::Connection::Idle));
        QVERIFY(sim.waitFor([&](const QList<QJsonObject> &) { return subjectSent(sim, "disconnect"); }, 5000));
        // No error dialog follows a cancel.
        QTest::qWait(300);
        QObject *dialog = dialogOf(window, "mainModalDialog");
        QVERIFY(dialog && !dialog->property("visible").toBool());
    }

    // A meeting that ends under the user: the receiver removes the client, or its signalling
    // socket is lost (closed, reset, or the receiver gone) with reconnection off. The window goes
    // back to the join form and says why; the message is still there once the meeting's last
    // session has gone (the window passes through its leaving states meanwhile), and its OK
    // leaves the join form ready for the next join.
    void meetingEndIsShown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("title");
        QTest::newRow("removed") << "remove" << "Removed from the session";
        QTest::newRow("removed, then the socket closed") << "removeClose" << "Removed from the session";
        QTest::newRow("socket closed") << "close" << "Connection issue";
        QTest::newRow("socket reset") << "abort" << "Connection issue";
        QTest::newRow("receiver gone") << "quit" << "Connection issue";
    }
    void meetingEndIsShown()
    {
        QFETCH(QString, how);
        QFETCH(QString, title);
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"webrtc", true},
                                       {"limitations", QJsonObject{{"reconnect-allow", false}}}};
        auto sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(sim->start(), qPrintable(sim->error()));
        halcyon::SettingsManager::instance()->setAskResolution(false);
        QQmlApplicationEngine engine;
        QQuickWindow *window = loadAndJoin(engine, *sim);
        QVERIFY(window);
        auto *connection = halcyon::Client::instance()->connection();
        QTRY_COMPARE_WITH_TIMEOUT(int(connection->status()), int(halcyon::client::Connection::Connected), 20000);
        QSignalSpy ended(connection, &halcyon::client::Connection::meetingEnded);
        const QString uid = connection->clientUid();
        if (how.startsWith("remove"))
            sim->command({{"cmd", "send"},
                          {"json", QJsonObject{{"subject", "disconnect"}, {"source", uid},
                                               {"from", "admin-receiver"}, {"to", uid}}}});
        if (how == "close" || how == "removeClose")
            sim->command({{"cmd", "close"}, {"code", 1000}});
        else if (how == "abort")
            sim->command({{"cmd", "abort"}});
        else if (how == "quit")
            sim.reset();
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
        // The meeting is over once the local session has gone and the client is idle.
        QTRY_VERIFY_WITH_TIMEOUT(!connection->session(), 10000);
        QTRY_COMPARE(int(connection->status()), int(halcyon::client::Connection::Idle));
        QTRY_VERIFY(item(window, "meetingIdField")->isVisible());
        QObject *dialog = dialogOf(window, "mainModalDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("titleText").toString(), title);
        QCoreApplication::processEvents();
        QVERIFY(dialog->property("opened").toBool());
        QCOMPARE(ended.size(), 1);

        auto *ok = qobject_cast<QQuickItem *>(dialog->findChild<QObject *>(QStringLiteral("btnDialogPrimary")));
        if (!ok || !ok->isVisible())
            ok = qobject_cast<QQuickItem *>(dialog->findChild<QObject *>(QStringLiteral("btnDialogWarning")));
        QVERIFY(ok && ok->isVisible());
        click(window, ok);
        QTRY_VERIFY(!dialog->property("visible").toBool());
        QVERIFY(item(window, "meetingIdField")->isVisible());
        QVERIFY(item(window, "meetingIdField")->isEnabled());
        QVERIFY(item(window, "btnConnect")->isVisible());
    }

    // The user closes the window while the receiver never answers the join: the join is given up
    // and the program quits at once, long before the join would have timed out.
    void closeDuringUnansweredJoin()
    {
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"subjects", QJsonObject{{"local-subscription", QJsonArray()}}}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        halcyon::SettingsManager::instance()->setAskResolution(false);
        auto engine = std::make_unique<QQmlApplicationEngine>();
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QQuickWindow *window = loadAndJoin(*engine, sim);
        QVERIFY(window);
        auto *connection = halcyon::Client::instance()->connection();
        QVERIFY(sim.waitFor([&](const QList<QJsonObject> &) { return subjectSent(sim, "local-subscription"); }, 10000));
        QCOMPARE(int(connection->status()), int(halcyon::client::Connection::Connecting));
        QDeadlineTimer tooLate(halcyon::client::Connection::CallAnswerTimeoutMs);
        window->close();
        QTRY_COMPARE_WITH_TIMEOUT(quit.count(), 1, 5000);
        QVERIFY(!tooLate.hasExpired());
        QCOMPARE(int(connection->status()), int(halcyon::client::Connection::Idle));
        engine.reset();
        QCoreApplication::processEvents();
    }

    // The receiver refuses the join and its dialog is open when the user closes the window:
    // the client closes and the window and engine go, as at the program's end.
    void closeWithRefusalDialogOpen()
    {
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{{"meetingId", kMeetingId}, {"refuse", 0}};
        ReceiverSim sim(options);
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        halcyon::SettingsManager::instance()->setAskResolution(false);
        auto engine = std::make_unique<QQmlApplicationEngine>();
        QSignalSpy quit(engine.get(), &QQmlEngine::quit);
        QQuickWindow *window = loadAndJoin(*engine, sim);
        QVERIFY(window);
        QObject *dialog = dialogOf(window, "mainModalDialog");
        QVERIFY(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->property("opened").toBool(), 10000);
        QCOMPARE(dialog->property("titleText").toString(), QStringLiteral("Session full"));
        window->close();
        QTRY_COMPARE(quit.count(), 1);
        engine.reset();
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestMeetingJoin)
#include "tst_meetingjoin.moc"
