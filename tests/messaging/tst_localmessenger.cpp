/*
 * Checks how LocalClientMessenger turns a meeting ID into a receiver's address, opens a WebSocket
 * over TLS to it, exchanges JSON and reacts when the connection fails or is lost. Cases that need
 * a receiver start a ReceiverSim on a loopback address, some behind a DelayRelay that slows or
 * withholds the answer; they set the meeting ID, call initialize() and watch the signals with
 * spies. Remembered certificates, the feature flag file and the two route makers are shared by the
 * whole process: init() clears the certificates, and a case that changes the others puts them
 * back.
 */
#include <messaging/localclientmessenger.h>
#include <messaging/receivercertificatepins.h>
#include <messaging/receivercertificates.h>
#include <delayrelay.h>
#include <logcapture.h>
#include <receiversim.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <testfolders.h>

using halcyon::LocalClientMessenger;

namespace {
// Each case listens on its own loopback address so that test binaries can run side by side.
QString idFor(const QString &address)
{
    return QStringLiteral("%1").arg(QHostAddress(address).toIPv4Address(), 10, 10, QLatin1Char('0'));
}

// Returns a copy of frame with the simulator's "send" command added; frame holds the content to
// send under a key such as json, text, hex or parts.
QJsonObject sendCommand(const QJsonObject &frame)
{
    QJsonObject command = frame;
    command.insert("cmd", "send");
    return command;
}

// DNS-SD that resolves every name to one address, port 8443.
class FixedResolver : public halcyon::ReceiverServiceResolver
{
public:
    explicit FixedResolver(const QString &address) : m_address(address) {}
    void resolveService(const QString &service) override
    {
        // The answer comes from the event loop, after resolveService() has returned, as with a
        // real lookup. With this as the context object, it is dropped if the resolver is deleted
        // first.
        QTimer::singleShot(0, this, [this, service] { emit resolvedService(service, m_address, 8443); });
    }

private:
    QString m_address;
};

// The XMPP service's part of the route: logged in at once, it lists one service of the receiver,
// at an address on port 8443.
class ListingXmppRoute : public halcyon::XmppRouteMessenger
{
public:
    ListingXmppRoute(const QString &address, QObject *parent) : XmppRouteMessenger(parent), m_address(address) {}
    bool initialize(const QJsonObject &, bool) override
    {
        // Reported on a later turn of the event loop, when initialize() has already returned true.
        // The single service listed is at the address the maker was given, the relay's.
        QTimer::singleShot(0, this, [this] {
            emit receiverJidReceived(QStringLiteral("Room-Slow-Link"), QStringLiteral("uuid"), QString(),
                                     QStringLiteral("receiver@meet.test/sim"), 0,
                                     {halcyon::ServiceDefinition(QStringLiteral("receiver"), m_address,
                                                                 QStringLiteral("8443"))},
                                     0);
        });
        return true;
    }
    bool logout() override { return true; }
    // Refuses to carry messages, so what the test sends can reach the receiver through the
    // WebSocket alone. The overrides around it do no more than satisfy the interface.
    bool send(const QJsonValue &) override { return false; }
    bool requestReceiverJid(const QString &) override { return true; }
    bool joinLobby(const QString &, const QString &, const QString &) override { return false; }
    bool exitLobby(const QString &) override { return false; }
    void setReconnectEnabled(bool) override {}
    QString jid() const override { return QString(); }

private:
    QString m_address;
};

} // namespace

// The cases do not build on one another: each makes its own messengers, and its own simulators
// where it needs them. Addresses used by several cases, such as numbers 15 and 17, work because
// the cases run one after another and their listeners end with the function.
class TestLocalMessenger : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Replaces the whole feature flag file, which lies below the current directory; an empty list
    // turns the flags off again. Cases that need a flag write it before they make their messenger.
    void writeFlags(const QStringList &flags)
    {
        QDir().mkpath("assets");
        QFile file("assets/featureFlags.json");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonObject{{"featureFlags", QJsonArray::fromStringList(flags)}}).toJson());
    }

    // A messenger connected to a running simulator on address.
    std::unique_ptr<LocalClientMessenger> connectTo(const QString &address)
    {
        // Joins by meeting ID and waits up to 5 s. Null means that no connection came, so callers
        // check the pointer first. A caller that does not keep the result destroys the messenger
        // at once, which is enough where just the contact with a certificate matters.
        auto messenger = std::make_unique<LocalClientMessenger>();
        QSignalSpy connected(messenger.get(), &LocalClientMessenger::connectedToWebSocket);
        messenger->setMeetingId(idFor(address));
        messenger->initialize({});
        if (!connected.wait(5000))
            return nullptr;
        return messenger;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "MessagingTests", "tst_localmessenger");
        writeFlags({});
    }

    // Runs before each case and each data row. Without it, a certificate remembered at an address
    // in an earlier case would make the messenger refuse a simulator that presents another one
    // there.
    void init() { LocalClientMessenger::clearReceiverCertificatePins(); }

    void opensWebSocketToTheDecodedAddress()
    {
        ReceiverSim sim({ReceiverSim::loopbackAddress(2)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        LocalClientMessenger messenger;
        QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
        QSignalSpy failed(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
        messenger.setMeetingId(idFor(ReceiverSim::loopbackAddress(2)));
        QVERIFY(messenger.initialize({}));
        QVERIFY(connected.wait(5000));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(messenger.getReceiverIP(), ReceiverSim::loopbackAddress(2));
        // A certificate seen for the first time counts as verified here because the address came
        // from the meeting ID; announcedReceiverFirstSeenIsNotVerified() has the opposite case.
        QVERIFY(messenger.isReceiverVerified());
        QVERIFY(sim.waitForEvents("open", 1));
    }

    // An address that refuses the connection is reported at once; one where nothing answers
    // once the limit for the answer has run out; one that answers but never starts the TLS
    // handshake once the limit for the handshake has run out. The limits are coarse timers (up
    // to 5 % early); the upper bounds leave room for a busy computer.
    void unreachedAddressFails_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("belowMs");
        // The bounds are computed from the messenger's own limits, so they follow when a limit is
        // changed. The lower ones show that the messenger did wait; 95 % is the earliest that a
        // coarse timer may fire.
        const int answer = LocalClientMessenger::kAnswerTimeoutMs;
        const int handshake = LocalClientMessenger::kHandshakeTimeoutMs;
        // No listener is started on this address, so the computer itself turns the connection
        // down.
        QTest::newRow("refused") << ReceiverSim::loopbackAddress(3) << 0 << 1000;
        QTest::newRow("not answering") << ReceiverSim::loopbackAddress(17) << answer * 95 / 100 << answer + 2000;
        QTest::newRow("TLS never starts") << ReceiverSim::loopbackAddress(4) << handshake * 95 / 100 << handshake + 3000;
    }
    void unreachedAddressFails()
    {
        QFETCH(QString, address);
        QFETCH(int, atLeastMs);
        QFETCH(int, belowMs);
        // With these arguments the relay adds no delay but holds back its answer until answer() is
        // called, which does not happen here. The relay and the simulator are made for every row
        // but started just for the row that needs them.
        DelayRelay silent({QHostAddress(ReceiverSim::loopbackAddress(17)), 8443,
                           QHostAddress(ReceiverSim::loopbackAddress(15)), 8443, 0, true});
        if (address == ReceiverSim::loopbackAddress(17))
            QVERIFY2(silent.start(), qPrintable(silent.error()));
        ReceiverSim::Options options{ReceiverSim::loopbackAddress(4)};
        options.stall = true;
        ReceiverSim stalled(options);
        if (address == options.host)
            QVERIFY2(stalled.start(), qPrintable(stalled.error()));

        LocalClientMessenger messenger;
        QSignalSpy failed(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
        QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
        QElapsedTimer clock;
        clock.start();
        messenger.setMeetingId(idFor(address));
        messenger.initialize({});
        // Waits longer than the row allows, so that a late failure is still caught and reported
        // with its time, rather than as a signal that did not come.
        QVERIFY(failed.wait(belowMs + 5000));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= atLeastMs && elapsed < belowMs, qPrintable(QString::number(elapsed)));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(messenger.getReceiverIP(), QString());
        // The simulator saw the TCP connection, so it was the limit for the handshake that ran out
        // and not the one for the answer.
        if (address == options.host)
            QVERIFY(stalled.waitForEvents("tcp-open", 1));
    }

    // A receiver behind a slow link (250 ms each way, as through a VPN or a satellite) is
    // reached on the first open, by every route that ends in the WebSocket, and again by the
    // retry after the connection is lost.
    void reachedOverSlowLink_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("meeting ID") << "meeting ID";
        QTest::newRow("DNS-SD") << "DNS-SD";
        QTest::newRow("XMPP service's list") << "XMPP";
        QTest::newRow("retry after a loss") << "retry";
    }
    void reachedOverSlowLink()
    {
        QFETCH(QString, route);
        const QString relayAddress = ReceiverSim::loopbackAddress(16);
        ReceiverSim sim({ReceiverSim::loopbackAddress(15)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        // The relay stands in front of the simulator and adds 250 ms each way, so a round trip
        // takes 500 ms. The messenger learns the relay's address, not the simulator's.
        DelayRelay relay({QHostAddress(relayAddress), 8443, QHostAddress(ReceiverSim::loopbackAddress(15)), 8443, 250});
        QVERIFY2(relay.start(), qPrintable(relay.error()));
        if (route == "DNS-SD")
            LocalClientMessenger::setServiceResolverMaker([=](const QString &) { return new FixedResolver(relayAddress); });
        if (route == "XMPP")
            LocalClientMessenger::setXmppMessengerMaker([=](QObject *parent) { return new ListingXmppRoute(relayAddress, parent); });
        if (route == "retry")
            writeFlags({"SIGNALING_RECONNECTION"});
        // The makers and the flag file outlast the function, and a failing check returns early, so
        // a guard restores them. It is declared before the messenger and therefore runs after the
        // messenger has been destroyed.
        auto restore = qScopeGuard([this] {
            LocalClientMessenger::setServiceResolverMaker({});
            LocalClientMessenger::setXmppMessengerMaker({});
            writeFlags({});
        });

        LocalClientMessenger messenger;
        QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
        QSignalSpy failed(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
        QSignalSpy lost(&messenger, &LocalClientMessenger::disconnectedFromWebSocket);
        QSignalSpy relayed(&messenger, &LocalClientMessenger::receiverJidReceived);
        QSignalSpy loginFail(&messenger, &LocalClientMessenger::loginFail);
        QElapsedTimer clock;
        clock.start();
        // An ID that is not ten characters long leaves the route of the decoded address; which of
        // the two other routes then finds the relay depends on the maker installed above.
        messenger.setMeetingId(route == "DNS-SD" || route == "XMPP" ? QStringLiteral("Room-Slow-Link") : idFor(relayAddress));
        messenger.initialize({});
        // Ends on a failure signal as well as on success, so a broken route shows at once in the
        // next check instead of after 20 s.
        QVERIFY(QTest::qWaitFor([&] {
            return !connected.isEmpty() || !failed.isEmpty() || !relayed.isEmpty() || !loginFail.isEmpty();
        }, 20000));
        QCOMPARE(connected.count(), 1);
        // The TLS handshake and the upgrade: two round trips through the relay at least.
        QVERIFY2(clock.elapsed() >= 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(messenger.getReceiverIP(), relayAddress);
        // One connection at the relay means that the first open succeeded, with no second attempt
        // behind it.
        QCOMPARE(relay.connections(), 1);

        if (route == "retry") {
            // Retrying takes both the feature flag, written above, and this call;
            // lossWithoutReconnectionInjectsReceiverDisconnect() shows that the call alone does
            // not bring it about.
            messenger.setReconnectionEnabled(true);
            QSignalSpy reconnecting(&messenger, &LocalClientMessenger::reconnectingFromWebSocket);
            sim.command({{"cmd", "abort"}});
            QVERIFY(reconnecting.wait(5000));
            QVERIFY(QTest::qWaitFor([&] { return connected.count() == 2 || !lost.isEmpty(); }, 20000));
            QCOMPARE(connected.count(), 2);
            QCOMPARE(relay.connections(), 2);
        }
        QCOMPARE(lost.count(), 0);
        QCOMPARE(failed.count(), 0);
        QVERIFY(messenger.send(QJsonObject{{"subject", "over-the-link"}}));
        // send() returning true is not enough: the message has to arrive at the simulator through
        // the relay.
        QVERIFY(sim.waitFor([](const QList<QJsonObject> &entries) {
            for (const QJsonObject &entry : entries)
                if (entry.value("data").toObject().value("subject") == QLatin1String("over-the-link"))
                    return true;
            return false;
        }));
    }

    // On a busy computer the limit for the answer can run out while the connection the receiver
    // made waits to be handled: it is the connection made that counts, whatever the order the
    // two are handled in. Here the receiver (behind a relay) answers late, after the messenger's
    // limit, and while the thread is busy with a task that came due before the limit did: the
    // time-out is handled in the same turn, before the news of the connection.
    void answerWaitingWhenTheLimitRunsOut()
    {
        ReceiverSim sim({ReceiverSim::loopbackAddress(15)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        DelayRelay relay({QHostAddress(ReceiverSim::loopbackAddress(18)), 8443,
                          QHostAddress(ReceiverSim::loopbackAddress(15)), 8443, 0, true});
        QVERIFY2(relay.start(), qPrintable(relay.error()));
        LocalClientMessenger messenger;
        QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
        QSignalSpy failed(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
        LogCapture log;
        messenger.setMeetingId(idFor(ReceiverSim::loopbackAddress(18)));
        messenger.initialize({});
        // The task: due before the limit, it waits for the receiver to answer.
        bool answered = false;
        // Were the limit 1000 ms, the task would be due at 800 ms and the time-out at 1050 ms at
        // the latest, while the thread sleeps until 1100 ms. Both are then overdue when the event
        // loop starts, and the task, due first, runs first. It blocks that turn until the relay
        // has its connection, so the time-out is handled with the connection made but its news
        // still waiting.
        QTimer::singleShot(LocalClientMessenger::kAnswerTimeoutMs * 8 / 10, Qt::PreciseTimer, this, [&] {
            relay.answer();
            // The relay has to work outside this thread, which is blocked here. The deadline turns
            // a relay that does not connect into a failed check instead of a hang.
            QDeadlineTimer deadline(15000);
            while (relay.connections() == 0 && !deadline.hasExpired())
                QThread::msleep(5);
            answered = relay.connections() == 1;
        });
        // The thread is held past the limit (a coarse timer, up to 5 % late): the task and the
        // time-out come due together.
        QThread::msleep(LocalClientMessenger::kAnswerTimeoutMs * 11 / 10);
        QVERIFY(QTest::qWaitFor([&] { return !connected.isEmpty() || !failed.isEmpty(); }, 20000));
        // Without a connection made during the task the case would not have met the situation it
        // is about, so this is checked first.
        QVERIFY(answered);
        QVERIFY2(failed.isEmpty() && connected.count() == 1, qPrintable(log.all()));
        // The limit did run out before the connection's news was handled.
        QVERIFY2(log.contains(QStringLiteral("answer limit ran out with the connection made")), qPrintable(log.all()));
    }

    // Leaving while the WebSocket opens ends the open: nothing of it acts later, not its time-out
    // (which would start the retry of a lost connection) and not its socket.
    void logoutEndsTheOpen()
    {
        writeFlags({"SIGNALING_RECONNECTION"});
        auto restore = qScopeGuard([this] { writeFlags({}); });
        DelayRelay silent({QHostAddress(ReceiverSim::loopbackAddress(17)), 8443,
                           QHostAddress(ReceiverSim::loopbackAddress(15)), 8443, 0, true});
        QVERIFY2(silent.start(), qPrintable(silent.error()));
        LocalClientMessenger messenger;
        messenger.setReconnectionEnabled(true);
        QSignalSpy failed(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
        QSignalSpy reconnecting(&messenger, &LocalClientMessenger::reconnectingFromWebSocket);
        QSignalSpy lost(&messenger, &LocalClientMessenger::disconnectedFromWebSocket);
        messenger.setMeetingId(idFor(ReceiverSim::loopbackAddress(17)));
        messenger.initialize({});
        QVERIFY(messenger.logout());
        // Expects silence: qWaitFor() must run its full time, one second beyond the answer limit,
        // without one of the three signals. A signal ends it early and fails the check.
        QVERIFY(!QTest::qWaitFor([&] { return !failed.isEmpty() || !reconnecting.isEmpty() || !lost.isEmpty(); },
                                 LocalClientMessenger::kAnswerTimeoutMs + 1000));
    }

    // Each ID has ten characters, so it is taken for an address and refused as such, not passed on
    // to the other routes. 3758096635, for example, is 224 * 16777216 + 251, that is 224.0.0.251.
    // 4294967296 is 2 to the power of 32, the first number too large for an IPv4 address.
    void refusesIdsThatNameNoReceiver_data()
    {
        QTest::addColumn<QString>("meetingId");
        QTest::newRow("above 32 bits") << "4294967296";
        QTest::newRow("not all digits") << "12345abcde";
        QTest::newRow("zero address") << "0000000000";
        QTest::newRow("sign and spaces") << "+ 12345678";
        QTest::newRow("broadcast 255.255.255.255") << "4294967295";
        QTest::newRow("this network 0.0.0.7") << "0000000007";
        QTest::newRow("multicast 224.0.0.251") << "3758096635";
        QTest::newRow("multicast 239.255.255.250") << "4026531834";
        QTest::newRow("reserved 240.0.0.1") << "4026531841";
    }
    void refusesIdsThatNameNoReceiver()
    {
        QFETCH(QString, meetingId);
        LocalClientMessenger messenger;
        QSignalSpy failed(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
        // Also a requirement: ignoreMessage() fails the case if the warning does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is no receiver address"));
        messenger.setMeetingId(meetingId);
        messenger.initialize({});
        // Counted without a wait: the refusal has to be reported before initialize() returns.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(messenger.getReceiverIP(), QString());
    }

    // One digit fewer and one more than the ten of a decoded address: the length decides, although
    // the characters are all digits.
    void otherIdsLeaveTheLocalRoute_data()
    {
        QTest::addColumn<QString>("meetingId");
        QTest::newRow("nine characters") << "213070643";
        QTest::newRow("eleven characters") << "21307064340";
    }
    void otherIdsLeaveTheLocalRoute()
    {
        // Without DNS-SD or an XMPP messenger, the other routes end in the XMPP login failure.
        QFETCH(QString, meetingId);
        LocalClientMessenger messenger;
        QSignalSpy failed(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
        QSignalSpy loginFail(&messenger, &LocalClientMessenger::loginFail);
        messenger.setMeetingId(meetingId);
        messenger.initialize({});
        QCOMPARE(loginFail.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(messenger.getReceiverIP(), QString());
        // With no route open, send() has to report that the message did not go out.
        QVERIFY(!messenger.send(QJsonObject{{"subject", "x"}}));
    }

    void sendsCompactJsonInBinaryFrames()
    {
        ReceiverSim sim({ReceiverSim::loopbackAddress(5)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        auto messenger = connectTo(ReceiverSim::loopbackAddress(5));
        QVERIFY(messenger);

        const QJsonObject message{{"subject", "client-info"},
                                  {"to", "all"},
                                  {"body", QJsonObject{{"name", QString::fromUtf8("Zoë 会議")}, {"width", 1920}}}};
        QVERIFY(messenger->send(message));
        QVERIFY(messenger->send(QString::fromUtf8("plain ünïcode")));
        // Objects and strings can be sent; a bare number is refused.
        QVERIFY(!messenger->send(QJsonValue(42)));
        // The string was sent after the object, so once its frame has been recorded the object's
        // has been too.
        QVERIFY(sim.waitForEvents("binary", 1));
        const auto received = sim.events("message");
        QCOMPARE(received.size(), 1);
        // QJsonObject keeps its keys sorted, so body comes before subject and to, whatever the
        // order above. The compact form has no spaces, and letters beyond ASCII stay as UTF-8
        // instead of becoming escapes.
        QCOMPARE(received.first().value("raw").toString(),
                 QString::fromUtf8("{\"body\":{\"name\":\"Zoë 会議\",\"width\":1920},\"subject\":\"client-info\",\"to\":\"all\"}"));
        // A string goes out as its UTF-8 bytes without quotes: not JSON to the receiver.
        QCOMPARE(sim.events("binary").first().value("hex").toString(),
                 QString::fromLatin1(QString::fromUtf8("plain ünïcode").toUtf8().toHex()));
        QCOMPARE(sim.events("text").size(), 0);

        // Closing says "normal closure".
        messenger->logout();
        QVERIFY(sim.waitForEvents("close", 1));
        QCOMPARE(sim.events("close").first().value("code").toInt(), 1000);
    }

    // frame is what the simulator sends, delivered says whether the messenger emits received for
    // it, and expected is what the signal then carries. A binary frame that cannot be used is
    // still delivered, as an empty object and with a warning that contains logged; a text frame is
    // not delivered.
    void receivedFrames_data()
    {
        QTest::addColumn<QJsonObject>("frame");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QJsonObject>("expected");
        QTest::addColumn<QString>("logged");
        const QJsonObject hello{{"subject", "hello"}, {"body", QJsonObject{{"n", 1}}}};
        QTest::newRow("object") << QJsonObject{{"json", hello}} << true << hello << QString();
        QTest::newRow("text frame") << QJsonObject{{"text", "{\"subject\":\"hello\"}"}} << false << QJsonObject()
                                    << QString();
        QTest::newRow("array") << QJsonObject{{"json", QJsonArray{1, 2}}} << true << QJsonObject()
                               << "not a JSON object";
        QTest::newRow("not JSON") << QJsonObject{{"hex", "00ff10"}} << true << QJsonObject() << "no JSON object";
        // The byte ff cannot occur in UTF-8. The bytes around it form a complete object, so that
        // byte alone spoils the frame.
        QTest::newRow("invalid UTF-8 in a string")
            << QJsonObject{{"hex", QString::fromLatin1(QByteArray("{\"subject\":\"a") .toHex() + "ff"
                                                       + QByteArray("\"}").toHex())}}
            << true << QJsonObject() << "no JSON object";
        // Each entry of parts is a text and how often to repeat it, so the command stays short
        // while the frame grows: here 100,000 brackets open and as many close, deeper than Qt's
        // JSON parser accepts.
        QTest::newRow("nested 100000 deep")
            << QJsonObject{{"parts", QJsonArray{QJsonArray{"[", 100000}, QJsonArray{"]", 100000}}}} << true
            << QJsonObject() << "no JSON object";
        // Up to the size limit (larger messages close the connection; see tst_hostilereceiver).
        QTest::newRow("3 MiB of garbage") << QJsonObject{{"parts", QJsonArray{QJsonArray{"x", 3 << 20}}}} << true
                                          << QJsonObject() << "3145728 bytes";
        const QString big(3 << 20, QLatin1Char('y'));
        QTest::newRow("3 MiB object")
            << QJsonObject{{"parts", QJsonArray{QJsonArray{"{\"subject\":\"big\",\"body\":\"", 1},
                                                 QJsonArray{"y", 3 << 20}, QJsonArray{"\"}", 1}}}}
            << true << QJsonObject{{"subject", "big"}, {"body", big}} << QString();
    }
    void receivedFrames()
    {
        QFETCH(QJsonObject, frame);
        QFETCH(bool, delivered);
        QFETCH(QJsonObject, expected);
        QFETCH(QString, logged);
        ReceiverSim sim({ReceiverSim::loopbackAddress(6)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        auto messenger = connectTo(ReceiverSim::loopbackAddress(6));
        QVERIFY(messenger);
        QSignalSpy received(messenger.get(), &LocalClientMessenger::received);
        if (!logged.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(logged)));
        sim.command(sendCommand(frame));
        // A marker frame after it shows that the first has been handled.
        sim.command(sendCommand({{"json", QJsonObject{{"subject", "marker"}}}}));
        QVERIFY(QTest::qWaitFor([&] {
            return !received.isEmpty()
                   && received.last().first().toJsonValue().toObject().value("subject") == "marker";
        }, 10000));
        // 2 stands for the frame and the marker, 1 for the marker alone.
        QCOMPARE(received.count(), delivered ? 2 : 1);
        if (delivered)
            QVERIFY(received.first().first().toJsonValue().toObject() == expected);
        // The connection and its standing must survive a frame that could not be used.
        QVERIFY(messenger->isReceiverVerified());
    }

    // A burst of messages that take long to handle is handled over several turns of the event
    // loop, each taking about LocalClientMessenger::kTurnBudgetMs of them; in the order sent,
    // and all of them before the news of the connection the receiver closed behind them.
    void burstHandledOverTurnsInOrder()
    {
        ReceiverSim sim({ReceiverSim::loopbackAddress(14)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        auto messenger = connectTo(ReceiverSim::loopbackAddress(14));
        QVERIFY(messenger);
        // A timer with interval 0 fires on each turn of the event loop, so this counts the turns,
        // and turnOf records the count at which each message was handled.
        int turns = 0;
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, this, [&turns] { ++turns; });
        turn.start();
        // Each message costs its handler 1 ms of the thread.
        QStringList events;
        QList<int> turnOf;
        connect(messenger.get(), &LocalClientMessenger::received, this, [&](const QJsonValue &message) {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < 1) {
            }
            events << message.toObject().value("subject").toString();
            turnOf << turns;
        });
        // Goes into the same list as the messages, so the place of the loss among them can be read
        // off.
        connect(messenger.get(), &LocalClientMessenger::disconnectedFromWebSocket, this,
                [&] { events << QStringLiteral("(disconnected)"); });
        const int burst = 200;
        // The simulator replaces $i with the running number, so the prefix a gives a0 to a199, the
        // same list that burstOf() builds.
        const auto sendBurst = [&](const QString &prefix) {
            sim.command(sendCommand({{"json", QJsonObject{{"subject", prefix + "$i"}}}, {"repeat", burst}}));
        };
        const auto burstOf = [&](const QString &prefix) {
            QStringList messages;
            for (int i = 0; i < burst; ++i)
                messages << prefix + QString::number(i);
            return messages;
        };
        sendBurst(QStringLiteral("a"));
        QVERIFY(QTest::qWaitFor([&] { return events.size() == burst; }, 20000));
        QCOMPARE(events, burstOf(QStringLiteral("a")));
        // At most two budgets' worth a turn: what came on the socket and what waited for the turn.
        int most = 0;
        // Finds the longest run of messages handled in one turn: with turn numbers 3, 3, 3, 4, 4
        // the runs are 3 and 2 long, and most becomes 3.
        for (int i = 0; i < burst;) {
            int j = i;
            while (j < burst && turnOf.at(j) == turnOf.at(i))
                ++j;
            most = qMax(most, j - i);
            i = j;
        }
        // At 1 ms or more a message, a budget of n ms covers n messages and may be overrun by the
        // one that crosses it, hence n + 1, taken twice.
        QVERIFY2(most <= 2 * (LocalClientMessenger::kTurnBudgetMs + 1), qPrintable(QString::number(most)));

        events.clear();
        sendBurst(QStringLiteral("b"));
        // Sent right behind the burst, so that the close can arrive while messages still wait to
        // be handled.
        sim.command({{"cmd", "close"}, {"code", 1000}});
        QVERIFY(QTest::qWaitFor([&] { return events.contains(QStringLiteral("(disconnected)")); }, 20000));
        QCOMPARE(events.mid(0, burst), burstOf(QStringLiteral("b")));
        QCOMPARE(events.last(), QStringLiteral("(disconnected)"));
    }

    void lossWithoutReconnectionInjectsReceiverDisconnect()
    {
        ReceiverSim sim({ReceiverSim::loopbackAddress(7)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        auto messenger = connectTo(ReceiverSim::loopbackAddress(7));
        QVERIFY(messenger);
        QSignalSpy received(messenger.get(), &LocalClientMessenger::received);
        QSignalSpy lost(messenger.get(), &LocalClientMessenger::disconnectedFromWebSocket);
        QSignalSpy reconnecting(messenger.get(), &LocalClientMessenger::reconnectingFromWebSocket);
        messenger->setReconnectionEnabled(true); // the flag is off: no retry
        sim.command({{"cmd", "abort"}});
        QVERIFY(lost.wait(5000));
        // The messenger makes up this message itself, so whoever handles received learns of the
        // loss in the same way as of other news from the receiver.
        QCOMPARE(received.count(), 1);
        QCOMPARE(received.first().first().toJsonValue().toObject(), QJsonObject({{"subject", "receiver-disconnect"}}));
        QCOMPARE(reconnecting.count(), 0);
        QCOMPARE(messenger->getReceiverIP(), QString());
    }

    void lossWithReconnectionRetriesOnceThenGivesUp()
    {
        writeFlags({"SIGNALING_RECONNECTION"});
        ReceiverSim sim({ReceiverSim::loopbackAddress(8)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        auto messenger = connectTo(ReceiverSim::loopbackAddress(8));
        // Cleared as soon as the messenger is connected, and the retries below still happen: the
        // flag has been read by then, not when the connection is lost.
        writeFlags({});
        QVERIFY(messenger);
        messenger->setReconnectionEnabled(true);
        // Made after connectTo() has returned, so this spy leaves the first connection out and
        // counts the retries that succeed, one by the end of the case.
        QSignalSpy connected(messenger.get(), &LocalClientMessenger::connectedToWebSocket);
        QSignalSpy reconnecting(messenger.get(), &LocalClientMessenger::reconnectingFromWebSocket);
        QSignalSpy lost(messenger.get(), &LocalClientMessenger::disconnectedFromWebSocket);
        QSignalSpy received(messenger.get(), &LocalClientMessenger::received);

        // First loss: one retry after 5 s reaches the receiver again.
        QElapsedTimer clock;
        clock.start();
        sim.command({{"cmd", "abort"}});
        QVERIFY(reconnecting.wait(3000));
        QVERIFY(connected.wait(8000));
        // The bound lies 10 % below the 5 s, as the timer may fire a little early.
        QVERIFY2(clock.elapsed() >= 4500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(lost.count(), 0);

        // A loss after a successful retry is retried again; this time the receiver is gone.
        QTest::ignoreMessage(QtInfoMsg, "Local reconnection retry limit reached. Notifying to the application.");
        sim.command({{"cmd", "abort"}});
        QVERIFY(reconnecting.wait(3000));
        // Stopped after the retry was announced and before it is due, so the retry finds no
        // listener and the messenger has to give up.
        sim.stop();
        QVERIFY(lost.wait(8000));
        QCOMPARE(reconnecting.count(), 2);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(received.count(), 0); // no injected message after a failed retry
    }

    void remembersTheReceiverCertificate()
    {
        QTemporaryDir certA, certB;
        ReceiverSim::Options options{ReceiverSim::loopbackAddress(9)};
        options.certDir = certA.path();
        {
            // The inner block ends this simulator before the next one starts, as both use the same
            // address and port.
            ReceiverSim sim(options);
            QVERIFY2(sim.start(), qPrintable(sim.error()));
            QVERIFY(connectTo(ReceiverSim::loopbackAddress(9)));
            // The key is the address with its port, the value the fingerprint of the certificate
            // met on the first connection.
            QCOMPARE(halcyon::ReceiverCertificatePins::pinnedFingerprint(ReceiverSim::loopbackAddress(9) + ":8443"), sim.fingerprint());
        }
        {
            ReceiverSim sim(options); // same certificate again
            QVERIFY2(sim.start(), qPrintable(sim.error()));
            QVERIFY(connectTo(ReceiverSim::loopbackAddress(9)));
        }
        options.certDir = certB.path();
        ReceiverSim impostor(options);
        QVERIFY2(impostor.start(), qPrintable(impostor.error()));
        {
            LocalClientMessenger messenger;
            QSignalSpy rejected(&messenger, &LocalClientMessenger::receiverCertificateRejected);
            QSignalSpy failed(&messenger, &LocalClientMessenger::connectToLocalMeetingError);
            QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("presented a certificate other than the one remembered"));
            messenger.setMeetingId(idFor(ReceiverSim::loopbackAddress(9)));
            messenger.initialize({});
            QVERIFY(failed.wait(5000));
            QCOMPARE(rejected.count(), 1);
            QCOMPARE(rejected.first().first().toString(), (ReceiverSim::loopbackAddress(9) + ":8443"));
            QCOMPARE(connected.count(), 0);
            QVERIFY(!messenger.isReceiverVerified());
            // The open ended at the certificate, so there is no connection to send through; the
            // simulator's empty record below shows that nothing reached it.
            QVERIFY(!messenger.send(QJsonObject{{"subject", "teacher-info"}}));
        }
        QVERIFY(impostor.waitForEvents("close", 1));
        QCOMPARE(impostor.messages().size(), 0);

        // The user, told what changed, trusts the new certificate: it replaces the old one.
        const QString address = ReceiverSim::loopbackAddress(9) + ":8443";
        halcyon::ReceiverCertificates *certificates = halcyon::ReceiverCertificates::instance();
        QCOMPARE(certificates->lastRejectedAddress(), address);
        QCOMPARE(certificates->lastRejectedFingerprint(), impostor.fingerprint());
        // Trust can be given to the address whose certificate was just rejected. For another
        // address no certificate was presented, so the call has to return false.
        QVERIFY(!certificates->trustPresented(ReceiverSim::loopbackAddress(99) + ":8443"));
        QVERIFY(certificates->trustPresented(address));
        QVERIFY(connectTo(ReceiverSim::loopbackAddress(9)));
        QCOMPARE(halcyon::ReceiverCertificatePins::pinnedFingerprint(address), impostor.fingerprint());
        certificates->remove(address);
        QVERIFY(halcyon::ReceiverCertificatePins::pinnedFingerprint(address).isEmpty());
    }

    // A receiver at an address that DNS-SD announced is not trusted with credentials the first
    // time: anyone on the network can announce a name. The next connection to the same
    // certificate is.
    void announcedReceiverFirstSeenIsNotVerified()
    {
        LocalClientMessenger::setServiceResolverMaker(
            [](const QString &) { return new FixedResolver(ReceiverSim::loopbackAddress(13)); });
        auto restore = qScopeGuard([] { LocalClientMessenger::setServiceResolverMaker({}); });
        ReceiverSim sim({ReceiverSim::loopbackAddress(13)});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        // The first round meets the certificate for the first time and remembers it; the second
        // finds it remembered. That memory is kept outside the messenger, which is made anew in
        // each round.
        for (const bool verified : {false, true}) {
            LocalClientMessenger messenger;
            QSignalSpy connected(&messenger, &LocalClientMessenger::connectedToWebSocket);
            messenger.setMeetingId(QStringLiteral("Room-Orange-7"));
            messenger.initialize({});
            QVERIFY(connected.wait(5000));
            QCOMPARE(messenger.isReceiverVerified(), verified);
        }
        // The address the user typed is trusted on first use.
        LocalClientMessenger::clearReceiverCertificatePins();
        QVERIFY(connectTo(ReceiverSim::loopbackAddress(13)));
        const auto again = connectTo(ReceiverSim::loopbackAddress(13));
        QVERIFY(again);
        QVERIFY(again->isReceiverVerified());
    }

    void secondInitializeReplacesTheSocket()
    {
        ReceiverSim first({ReceiverSim::loopbackAddress(10)});
        ReceiverSim second({ReceiverSim::loopbackAddress(11)});
        QVERIFY2(first.start(), qPrintable(first.error()));
        QVERIFY2(second.start(), qPrintable(second.error()));
        auto messenger = connectTo(ReceiverSim::loopbackAddress(10));
        QVERIFY(messenger);
        QSignalSpy connected(messenger.get(), &LocalClientMessenger::connectedToWebSocket);
        QSignalSpy lost(messenger.get(), &LocalClientMessenger::disconnectedFromWebSocket);
        // There is no logout() in between: initialize() has to close the first socket itself
        // before or while it opens the second.
        messenger->setMeetingId(idFor(ReceiverSim::loopbackAddress(11)));
        messenger->initialize({});
        QVERIFY(connected.wait(5000));
        QCOMPARE(messenger->getReceiverIP(), ReceiverSim::loopbackAddress(11));
        QVERIFY(first.waitForEvents("close", 1));
        // Replacing the socket is no loss, so the old one has to close without the signal that
        // tells the application of a lost connection.
        QCOMPARE(lost.count(), 0);
    }
};

// Runs with a QCoreApplication: the event loop that the timers and sockets need is there, and no
// display is required.
QTEST_GUILESS_MAIN(TestLocalMessenger)
#include "tst_localmessenger.moc"
