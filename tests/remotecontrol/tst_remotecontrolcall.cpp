// Remote control of the receiver over a real call: the client joins the receiver simulator as
// the active teacher, asks for control, the simulator grants it and sends its screen on the
// running call (a track of its own, by an offer of its own), whose pictures the client decodes
// into the local session's "screen" source, and every gesture given to the QML facade arrives at
// the simulator's end of the data channel as the packet bytes below (the simulator also logs each
// packet decoded). Control ends and begins again in the same meeting, and then the client
// presents its screen and stops, on the same call.
#include <obrtc/capturer/capturedvideosource.h>
#include <session/connection.h>
#include <app/globals.h>
#include <messaging/localclientmessenger.h>
#include <obrtc/obrtc.h>
#include <logcapture.h>
#include <receiversim.h>
#include <session/remotecontrolcontroller.h>
#include <app/settingsmanager.h>
#include <testfolders.h>
#include <obrtc/webrtccore.h>
#include <session/webrtcsession.h>
#include <obrtc/videosource.h>

#include <QJsonDocument>
#include <QtEndian>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

using halcyon::client::Connection;
using halcyon::remotecontrol::RemoteControlController;
using halcyon::remotecontrol::RemoteControlManager;

namespace {
const QString kAddress = ReceiverSim::loopbackAddress(190);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
const QString kReceiver = QStringLiteral("admin-receiver");

// The packet as the receiver reads it, on a 1920 x 1080 video: kind 7, event, width, height,
// key code, released, payload length, payload.
QString packet(int event, const QByteArray &payload, int keyCode = 0, bool released = false)
{
    QByteArray header(30, '\0');
    qToLittleEndian<qint32>(7, header.data());
    header[4] = char(event);
    qToLittleEndian<quint64>(1920, header.data() + 5);
    qToLittleEndian<quint64>(1080, header.data() + 13);
    qToLittleEndian<qint32>(keyCode, header.data() + 21);
    header[25] = released ? 1 : 0;
    qToLittleEndian<qint32>(qint32(payload.size()), header.data() + 26);
    return QString::fromLatin1((header + payload).toHex());
}

QByteArray points(const QList<QPoint> &list)
{
    QByteArray data;
    for (const QPoint &p : list) {
        char bytes[16];
        qToLittleEndian<quint64>(quint64(p.x()), bytes);
        qToLittleEndian<quint64>(quint64(p.y()), bytes + 8);
        data.append(bytes, 16);
    }
    return data;
}

QString fence()
{
    return packet(17, QByteArray(1, '\x02'));
}
} // namespace

class TestRemoteControlCall : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<Connection> m_connection;
    int m_seen = 0; // "dc-raw" entries already looked at

    RemoteControlController *controller() const { return m_connection->remoteControlController(); }

    QStringList packetsSince(int from) const
    {
        QStringList hex;
        const QList<QJsonObject> raw = m_sim->events("dc-raw");
        for (int i = from; i < raw.size(); ++i)
            hex << raw.at(i).value("hex").toString();
        return hex;
    }

    void run(const QString &step)
    {
        const QStringList w = step.split(' ');
        const auto point = [&](int i) {
            const QStringList xy = w.at(i).split(',');
            return QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
        };
        if (w.first() == "press")
            controller()->mousePressedEvent(point(1), w.at(2).toInt());
        else if (w.first() == "release")
            controller()->mouseReleasedEvent(point(1), w.at(2).toInt());
        else if (w.first() == "move")
            controller()->mousePositionChangedEvent(0, point(1));
        else if (w.first() == "wheel")
            controller()->mouseWheelEvent(QPointF(0, w.at(1).toDouble()));
        else if (w.first() == "key") // key <Qt key, hex> <released> [text]
            controller()->keyboardActionEvent(w.at(1).toInt(nullptr, 16), w.mid(3).join(' '), w.at(2) == "1");
        else if (w.first() == "soft")
            controller()->softKeysActionEvent(w.at(1).toInt());
        else if (w.first() == "await") // until so many packets of the row have arrived
            QTRY_VERIFY_WITH_TIMEOUT(packetsSince(m_seen).size() >= w.at(1).toInt(), 10000);
        else
            QFAIL(qPrintable("unknown step " + step));
    }

    // The simulator's last entries, for the message of a failed wait.
    QString lately() const
    {
        const QList<QJsonObject> transcript = m_sim->transcript();
        QStringList lines;
        for (const QJsonObject &entry : transcript.mid(qMax(0, int(transcript.size()) - 25))) {
            const QString subject = entry.value("data").toObject().value("subject").toString();
            const QString detail = subject.isEmpty() ? entry.value("error").toString() + entry.value("state").toString() : subject;
            lines << entry.value("event").toString() + (detail.isEmpty() ? QString() : QLatin1Char(' ') + detail);
        }
        return lines.join(QLatin1String(", "));
    }

    obrtc::VideoSource *screenSource() const
    {
        return qobject_cast<obrtc::VideoSource *>(m_connection->session()->getSource("screen"));
    }

    // Control starts once the receiver has agreed, its screen has arrived over the call and the
    // minimum wait has passed; the screen's pictures keep coming into the session's source.
    void beginControl(int round)
    {
        const auto asked = [](const QList<QJsonObject> &t) {
            return int(std::count_if(t.cbegin(), t.cend(), [](const QJsonObject &e) {
                return e.value("data").toObject().value("subject") == "begin-remote-control";
            }));
        };
        QCOMPARE(controller()->remoteControlStatus(), RemoteControlManager::Idle);
        controller()->begin();
        QCOMPARE(controller()->remoteControlStatus(), RemoteControlManager::RequestBegin);
        QVERIFY(m_sim->waitFor([&](const QList<QJsonObject> &t) { return asked(t) == round; }));
        QTRY_COMPARE_WITH_TIMEOUT(controller()->remoteControlStatus(), RemoteControlManager::ControlConnected, 20000);
        QVERIFY(screenSource());
        const quint64 before = screenSource()->framesSet();
        QTRY_VERIFY_WITH_TIMEOUT(screenSource()->framesSet() >= before + 10, 10000);
        const auto frame = screenSource()->currentFrame();
        QVERIFY(frame);
        controller()->resolutionChangedEvent(QSizeF(1920, 1080));
        QCOMPARE(m_connection->status(), Connection::Connected);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "RemoteControlTests", "tst_remotecontrolcall");
        halcyon::SettingsManager::instance()->setName("Room PC");
        halcyon::SettingsManager::instance()->setUserToken("teacher-token");
        halcyon::LocalClientMessenger::clearReceiverCertificatePins();
        halcyon::Globals::instance();
        obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
        obrtc::WebRTCCore::setVideoSourceFactory(&obrtc::createCapturedVideoSource);
        obrtc::OBRtc::instance()->init();

        const QJsonObject granted{{"subject", "begin-remote-control-response"}, {"from", kReceiver},
                                  {"source", "$source"}, {"to", "$from"}, {"body", QJsonObject{{"success", true}}}};
        ReceiverSim::Options options{kAddress};
        options.scenario = QJsonObject{
            {"meetingId", kMeetingId},
            {"webrtc", true},
            {"capabilities", QJsonObject{{"loginAsTeacherAllow", true}, {"teacherInModeratorAllow", true},
                                         {"moderatorMode", true}}},
            {"limitations", QJsonObject{{"remoteControlAllow", true}, {"moderatorMode", true}}},
            {"screenOnRemoteControl", true},
            {"subjects", QJsonObject{{"begin-remote-control", QJsonObject{{"reply", granted}}}}}};
        m_sim = std::make_unique<ReceiverSim>(options);
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));

        m_connection = std::make_unique<Connection>();
        m_connection->connectWithID(kMeetingId);
        QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Connected, 20000);
        QVERIFY(m_sim->waitForEvents("dc-open", 1, 10000));
        const QString me = m_connection->session()->uid();
        m_sim->command({{"cmd", "send"},
                        {"json", QJsonObject{{"subject", "set-teacher"}, {"from", kReceiver}, {"source", kReceiver},
                                             {"to", me}, {"target", me}, {"teacher", 3}}}});
        QTRY_VERIFY_WITH_TIMEOUT(m_connection->remoteControlManager()->isEnabled(), 5000);

        beginControl(1);
    }

    void cleanupTestCase()
    {
        if (m_connection) {
            m_connection->disconnectFromMeeting();
            QTRY_COMPARE_WITH_TIMEOUT(m_connection->status(), Connection::Idle, 10000);
        }
        m_connection.reset();
        m_sim.reset();
    }

    void gestures_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("packets");
        QTest::newRow("click") << QStringList{"press 100.7,20.2 1", "release 100.7,20.2 1", "await 1"}
                               << QStringList{packet(1, points({{100, 20}}))};
        QTest::newRow("double click")
            << QStringList{"press 300,200 1", "release 300,200 1", "press 300,200 1", "release 300,200 1"}
            << QStringList{packet(2, points({{300, 200}}))};
        QTest::newRow("hold, drag, release")
            << QStringList{"press 10,10 1", "await 1", "move 20,30", "move 40,50", "release 60,70 1"}
            << QStringList{packet(11, points({{10, 10}})), packet(14, points({{20, 30}})),
                           packet(14, points({{40, 50}})),
                           packet(13, points({{10, 10}, {20, 30}, {40, 50}, {60, 70}}))};
        QTest::newRow("right click") << QStringList{"press 640,360 2", "release 640,360 2"}
                                     << QStringList{packet(3, points({{640, 360}}))};
        QTest::newRow("right press and release apart") << QStringList{"press 640,360 2", "release 700,360 2"}
                                                       << QStringList{};
        QTest::newRow("wheel both ways") << QStringList{"wheel 120", "wheel -120", "wheel 0"}
                                         << QStringList{packet(9, {}), packet(10, {})};
        QTest::newRow("Space") << QStringList{"key 20 0  ", "key 20 1  "} << QStringList{packet(6, {}, 62, true)};
        QTest::newRow("é composed from a dead key")
            << QStringList{QString::fromUtf8("key 45 1 é")} << QStringList{packet(6, "\xc3\xa9", 0, true)};
        QTest::newRow("Shift") << QStringList{"key 1000020 1"} << QStringList{packet(6, {}, 0, true)};
        QTest::newRow("soft keys") << QStringList{"soft 0", "soft 1", "soft 2", "soft 3"}
                                   << QStringList{packet(17, QByteArray(1, '\0')), packet(17, "\x01"),
                                                  packet(17, "\x02")};
    }
    void gestures()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, packets);
        m_seen = int(m_sim->events("dc-raw").size());
        for (const QString &step : steps) {
            run(step);
            if (QTest::currentTestFailed())
                return;
        }
        // The packets sent so far, then a fence: the channel keeps the order.
        QTRY_VERIFY_WITH_TIMEOUT(packetsSince(m_seen).size() >= packets.size(), 10000);
        controller()->softKeysActionEvent(RemoteControlManager::ButtonActionOpenApps);
        QTRY_VERIFY2_WITH_TIMEOUT(packetsSince(m_seen).contains(fence()) && packetsSince(m_seen).size() > packets.size(),
                                  qPrintable(packetsSince(m_seen).join(' ')), 10000);
        QCOMPARE(packetsSince(m_seen), packets + QStringList{fence()});
        // The simulator read each of them as a whole packet.
        for (const QJsonObject &entry : m_sim->events("rc-packet"))
            QVERIFY2(!entry.value("packet").toObject().contains("error"), qPrintable(QJsonDocument(entry).toJson()));
    }

    // Control ends (the receiver stops its screen by an offer of its own) and begins again in
    // the same meeting: the screen comes again over the call and gestures still arrive; then the
    // client presents its screen and stops, and the receiver decodes it. The call stays up.
    void againThenPresent()
    {
        // The session's source is flushed by name when the receiver's screen goes: a method it
        // lacked would only be warned about, and the view would keep the last picture.
        LogCapture log;
        auto *session = m_connection->session();
        QSignalSpy removed(session, &halcyon::Session::sourceRemoved);
        const auto screens = [&](bool on) {
            int n = 0;
            for (const QJsonObject &e : m_sim->events("rtc-screen"))
                n += e.value("on").toBool() == on;
            return n;
        };
        QCOMPARE(controller()->remoteControlStatus(), RemoteControlManager::ControlConnected);
        QVERIFY(m_connection->remoteControlManager()->isEnabled());
        controller()->end();
        QVERIFY2(m_sim->waitFor([&](const QList<QJsonObject> &) { return screens(false) == 1; }), qPrintable(lately()));
        QTRY_VERIFY_WITH_TIMEOUT(removed.contains(QVariantList{QStringLiteral("screen")}), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(controller()->remoteControlStatus(), RemoteControlManager::Idle, 5000);

        beginControl(2);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(screens(true), 2);
        m_seen = int(m_sim->events("dc-raw").size());
        run("press 100,20 1");
        run("release 100,20 1");
        QTRY_VERIFY_WITH_TIMEOUT(packetsSince(m_seen).contains(packet(1, points({{100, 20}}))), 10000);
        controller()->end();
        QVERIFY(m_sim->waitFor([&](const QList<QJsonObject> &) { return screens(false) == 2; }));
        QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(controller()->remoteControlStatus(), RemoteControlManager::Idle, 5000);

        // The client presents on the same call, and stops.
        const int frames = int(m_sim->events("video-frame").size());
        m_connection->startPresent();
        QVERIFY(m_sim->waitForEvents("video-frame", frames + 1, 20000));
        const int later = int(m_sim->events("video-frames").size());
        QVERIFY(m_sim->waitForEvents("video-frames", later + 2, 10000));
        m_connection->stopPresent();
        QTRY_VERIFY_WITH_TIMEOUT(!session->isAD(), 10000);
        QCOMPARE(m_connection->status(), Connection::Connected);
        for (const QJsonObject &e : m_sim->events("rtc-state"))
            QVERIFY2(e.value("state").toString() != "failed" && e.value("state").toString() != "closed",
                     qPrintable(QJsonDocument(e).toJson()));
        QVERIFY(m_sim->events("rtc-error").isEmpty());
        QVERIFY2(!log.contains(QStringLiteral("No such method")), qPrintable(log.lines().filter("No such method").join('\n')));
    }
};

QTEST_MAIN(TestRemoteControlCall)
#include "tst_remotecontrolcall.moc"
