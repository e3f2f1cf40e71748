// The call's signalling bridge over the real TLS WebSocket to the receiver simulator: what the
// call's senders put on the wire, which received call messages reach the call, and what becomes
// of the call's messages while the connection to the receiver is down.
#include "stubmessenger.h"

#include <logcapture.h>

#include <messaging/localclientmessenger.h>
#include <receiversim.h>
#include <session/sessionsignaling.h>
#include <testfolders.h>
#include <session/webrtcsignaling.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using halcyon::LocalClientMessenger;
using halcyon::WebRTCSignaling;
using halcyon::client::SessionSignaling;

using BridgeCall = std::function<void(obrtc::SignalingInterface *)>;
// QTest data columns store their values as QVariant, so the std::function alias must be a declared
// metatype before addColumn<BridgeCall> and QFETCH can use it.
Q_DECLARE_METATYPE(BridgeCall)

namespace {
// The cases that share one simulator use this address. Those that cut the connection start a
// simulator of their own on kRetryAddress, so the shared connection stays up whatever order the
// tests run in.
const QString kAddress = ReceiverSim::loopbackAddress(30);
const QString kMeetingId = ReceiverSim::meetingIdFor(kAddress);
// The receiver whose connection is lost and made again.
const QString kRetryAddress = ReceiverSim::loopbackAddress(39);
// Participant ids keep their braces and are compared as plain strings, whereas call and file ids
// travel as bare UUIDs.
const QString kLocal = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
const QString kOther = QStringLiteral("{99999999-2222-3333-4444-555555555555}");
const QString kReceiver = QStringLiteral("admin-receiver");
const QUuid kCall{QStringLiteral("6f1b7d3e-0c5a-4b53-9a51-2f64b8d0e001")};
const QUuid kFile{QStringLiteral("0a6c2e71-7d4f-4c0e-8d8e-b6ab2b1f2002")};

// Every signal of the RTC-side object as "name arg,arg,...".
QStringList *recordSignals(obrtc::SignalingInterface *bridge, QObject *context)
{
    // The log belongs to context and is deleted when context is destroyed, so the returned pointer
    // is valid only while context lives. The bridge's signals are also connected with context as
    // receiver, which ends the recording at the same moment.
    auto *log = new QStringList;
    QObject::connect(context, &QObject::destroyed, [log] { delete log; });
    // Ids are logged without braces so that a call id received with or without them gives the same
    // line.
    const auto id = [](const QUuid &u) { return u.toString(QUuid::WithoutBraces); };
    // The numeric label comes before the id in the line: label 0 and id "1" are logged as "ice
    // <call>,0,1,<candidate>".
    QObject::connect(bridge, &obrtc::SignalingInterface::iceReceived, context,
                     [=](QUuid c, int i, QString mid, QString ice) {
                         // The two free-text values go in through one arg() call, so a "%"
                         // sequence inside the first cannot be taken for the placeholder of the
                         // second.
                         log->append(QStringLiteral("ice %1,%2,%3,%4").arg(id(c)).arg(i).arg(mid, ice));
                     });
    QObject::connect(bridge, &obrtc::SignalingInterface::sdpReceived, context, [=](QUuid c, QString t, QString s) {
        log->append(QStringLiteral("sdp %1,%2,%3").arg(id(c), t, s));
    });
    QObject::connect(bridge, &obrtc::SignalingInterface::callUpReceived, context,
                     [=](QUuid c) { log->append("call-up " + id(c)); });
    QObject::connect(bridge, &obrtc::SignalingInterface::hangUpReceived, context,
                     [=](QUuid c) { log->append("hang-up " + id(c)); });
    QObject::connect(bridge, &obrtc::SignalingInterface::acceptCallReceived, context,
                     [=](QUuid c) { log->append("accept-call " + id(c)); });
    QObject::connect(bridge, &obrtc::SignalingInterface::trackUuidReceived, context,
                     [=](QUuid c, QString t, QString u, QString m) {
                         log->append(QStringLiteral("track-uuid %1,%2,%3,%4").arg(id(c), t, u, m));
                     });
    // The five file signals share one signature, so this makes a slot for each that differs only
    // in the logged name. The slot keeps the bare pointer, so name must outlive the connection, as
    // a string literal does.
    const auto file = [=](const char *name) {
        return [=](QUuid c, QUuid f) { log->append(QStringLiteral("%1 %2,%3").arg(QLatin1String(name), id(c), id(f))); };
    };
    QObject::connect(bridge, &obrtc::SignalingInterface::sendFileReceived, context, file("send-file"));
    QObject::connect(bridge, &obrtc::SignalingInterface::acceptFileReceived, context, file("accept-file"));
    QObject::connect(bridge, &obrtc::SignalingInterface::rejectFileReceived, context, file("reject-file"));
    QObject::connect(bridge, &obrtc::SignalingInterface::cancelSendFileReceived, context, file("cancel-send-file"));
    QObject::connect(bridge, &obrtc::SignalingInterface::cancelReceiveFileReceived, context,
                     file("cancel-receive-file"));
    return log;
}

// Builds a message as the far side would send it. The sender is written under both "source" and
// "from" and the addressee under both "dest" and "to", replacing such fields already in the
// message. The defaults describe a message from the receiver to this client.
QJsonObject fromPeer(QJsonObject message, const QString &source = kReceiver, const QString &dest = kLocal)
{
    message.insert("source", source);
    message.insert("from", source);
    message.insert("dest", dest);
    message.insert("to", dest);
    // A row that supplies its own callId keeps it, which the rows with a braced or unparsable id
    // depend on.
    if (!message.contains("callId"))
        message.insert("callId", kCall.toString(QUuid::WithoutBraces));
    return message;
}
} // namespace

// One simulator, messenger and session are connected once and shared by most cases, each of which
// makes its own bridge on that messenger. Bridges from earlier cases are already destroyed, so a
// pushed message meets only those of the current test. The reconnection cases make their own
// simulator and messenger, and the last one replaces the messenger with a stub.
class TestWebRTCSignaling : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<LocalClientMessenger> m_messenger;
    // Holds a plain pointer to m_messenger, so it must go first. Being declared after it gives
    // that order even when cleanupTestCase has not run.
    std::unique_ptr<SessionSignaling> m_session;

    // Pushes a message from the simulator and waits until the client has had time to take it
    // (a marker message behind it has arrived).
    void push(const QJsonObject &message)
    {
        // The spy is set up before anything is sent so that the marker cannot slip past it.
        QSignalSpy marker(m_messenger.get(), &LocalClientMessenger::received);
        m_sim->command(QJsonObject{{"cmd", "send"}, {"json", message}});
        // A WebSocket delivers in order, so once the marker is seen the message before it has
        // arrived too. This lets callers assert that nothing was raised without a fixed delay. The
        // marker has no addresses, and callers that count exactly one "not for me" warning rely on
        // it adding none.
        m_sim->command(QJsonObject{{"cmd", "send"}, {"json", QJsonObject{{"subject", "test-marker"}}}});
        // On a timeout QVERIFY records the failure but returns only from push, so the caller's
        // next lines still run.
        QVERIFY(QTest::qWaitFor([&] {
            // The spy may hold other messages besides the marker, so all of its entries are
            // searched by subject.
            for (const auto &args : marker)
                if (args.first().toJsonValue().toObject().value("subject").toString() == "test-marker")
                    return true;
            return false;
        }, 5000));
    }

    // A messenger connected to sim that retries once when the connection is lost (the feature
    // flag is read when the messenger is made).
    static std::unique_ptr<LocalClientMessenger> retryingMessenger()
    {
        // Each case's simulator has a certificate of its own.
        LocalClientMessenger::clearReceiverCertificatePins();
        // The path is relative to the working directory, so the file is written and removed there.
        QDir().mkpath(QStringLiteral("assets"));
        QFile flags(QStringLiteral("assets/featureFlags.json"));
        if (!flags.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        // The flag file exists only while the messenger is being constructed. It is removed
        // straight afterwards so that messengers made by other cases do not pick up the flag.
        flags.write(R"({"featureFlags": ["SIGNALING_RECONNECTION"]})");
        flags.close();
        auto messenger = std::make_unique<LocalClientMessenger>();
        QFile::remove(QStringLiteral("assets/featureFlags.json"));
        // Listening starts before initialize() so that the connected signal is not missed.
        QSignalSpy connected(messenger.get(), &LocalClientMessenger::connectedToWebSocket);
        messenger->setMeetingId(ReceiverSim::meetingIdFor(kRetryAddress));
        messenger->initialize({});
        // Null means the flag file could not be written or no connection came within 5 s. Callers
        // must check the result before using it.
        if (!connected.wait(5000))
            return nullptr;
        // Switched on only once the first connection stands, so both the flag and this setting are
        // in place before a test cuts the connection.
        messenger->setReconnectionEnabled(true);
        return messenger;
    }

    // The call messages the simulator received since index from, as "subject" or "subject/type".
    static QStringList callMessagesFrom(const ReceiverSim &sim, int from)
    {
        QStringList names;
        // The index is a message count taken earlier, so mid() leaves just what arrived after it,
        // or an empty list if nothing did.
        for (const QJsonObject &m : sim.messages().mid(from)) {
            const QString subject = m.value("subject").toString();
            // Other subjects are skipped so that whatever else the client sends around a
            // reconnection does not disturb the comparison. A test that expects another call
            // message here, such as "call-up", has to extend this filter.
            if (subject != QLatin1String("negotiating") && subject != QLatin1String("hang-up"))
                continue;
            const QString type = m.value("type").toString();
            // An offer becomes "negotiating/offer", while a hang-up, which has no type, stays
            // "hang-up".
            names << (type.isEmpty() ? subject : subject + "/" + type);
        }
        return names;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The folders are set up before the first messenger is made, and m_dir must last as long
        // as the tests use them.
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_webrtcsignaling");
        LocalClientMessenger::clearReceiverCertificatePins();

        m_sim = std::make_unique<ReceiverSim>(ReceiverSim::Options{kAddress});
        QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
        m_messenger = std::make_unique<LocalClientMessenger>();
        m_session = std::make_unique<SessionSignaling>(m_messenger.get(), nullptr);
        // The spy must exist before connectWithId, because wait() sees only signals emitted after
        // the spy was made.
        QSignalSpy connecting(m_session.get(), &SessionSignaling::connecting);
        m_session->connectWithId(kMeetingId);
        QVERIFY(connecting.wait(5000));
    }

    void cleanupTestCase()
    {
        // Taken down from user to provider: the session points to the messenger, and the messenger
        // is connected to the simulator.
        m_session.reset();
        m_messenger.reset();
        m_sim.reset();
    }

    void outgoingMessages_data()
    {
        // The rows leave out the four address fields, which are the same for every message and are
        // added by the test itself.
        QTest::addColumn<BridgeCall>("call");
        QTest::addColumn<QJsonObject>("expected");
        const QString c = kCall.toString(QUuid::WithoutBraces);
        const QString f = kFile.toString(QUuid::WithoutBraces);
        // The label is expected as a JSON number and the id as a string, so the two zeros are not
        // interchangeable.
        QTest::newRow("candidate") << BridgeCall([](auto *b) { b->sendIceCandidate(kCall, 0, "0", "candidate:1 1 UDP 1 127.0.0.1 9 typ host"); })
                                   << QJsonObject{{"subject", "negotiating"}, {"callId", c}, {"id", "0"}, {"label", 0},
                                                  {"candidate", "candidate:1 1 UDP 1 127.0.0.1 9 typ host"}, {"type", "candidate"}};
        // The line ending inside the SDP must survive the trip unchanged.
        QTest::newRow("offer") << BridgeCall([](auto *b) { b->sendSdp(kCall, "offer", "v=0\r\n"); })
                               << QJsonObject{{"subject", "negotiating"}, {"callId", c}, {"sdp", "v=0\r\n"}, {"type", "offer"}};
        QTest::newRow("call-up") << BridgeCall([](auto *b) { b->sendCallUp(kCall); })
                                 << QJsonObject{{"subject", "call-up"}, {"callId", c}};
        QTest::newRow("hang-up") << BridgeCall([](auto *b) { b->sendHangUp(kCall); })
                                 << QJsonObject{{"subject", "hang-up"}, {"callId", c}};
        QTest::newRow("accept-call") << BridgeCall([](auto *b) { b->sendAcceptCall(kCall); })
                                     << QJsonObject{{"subject", "accept-call"}, {"callId", c}};
        QTest::newRow("track-uuid") << BridgeCall([](auto *b) { b->sendTrackUuid(kCall, "screen", "u-1", "s-1"); })
                                    << QJsonObject{{"subject", "track-uuid"}, {"callId", c}, {"trackId", "screen"},
                                                   {"uuid", "u-1"}, {"mediaStreamId", "s-1"}};
        // The file operations have the same parameters and differ only in subject, so a table of
        // member pointers yields one row for each.
        const QList<std::pair<const char *, void (obrtc::SignalingInterface::*)(const QUuid &, const QUuid &)>> files{
            {"send-file", &obrtc::SignalingInterface::sendSendFile},
            {"accept-file", &obrtc::SignalingInterface::sendAcceptFile},
            {"reject-file", &obrtc::SignalingInterface::sendRejectFile},
            {"cancel-send-file", &obrtc::SignalingInterface::sendCancelSendFile},
            {"cancel-receive-file", &obrtc::SignalingInterface::sendCancelReceiveFile}};
        // A structured binding cannot be captured by its plain name in C++17, hence the init
        // capture. It also copies the member pointer, which has to outlive the loop because the
        // call runs later.
        for (const auto &[subject, op] : files)
            QTest::newRow(subject) << BridgeCall([op = op](auto *b) { (b->*op)(kCall, kFile); })
                                   << QJsonObject{{"subject", subject}, {"callId", c}, {"fileId", f}};
    }
    void outgoingMessages()
    {
        QFETCH(BridgeCall, call);
        QFETCH(QJsonObject, expected);
        WebRTCSignaling signaling(kLocal, kReceiver, m_messenger.get());
        // Earlier rows have left messages in the simulator's list, so the test waits for the count
        // to rise above this value instead of for a non-empty list.
        const int before = int(m_sim->messages().size());
        call(signaling.obrtcSignaling().data());
        QVERIFY(m_sim->waitFor([&](const QList<QJsonObject> &) { return m_sim->messages().size() > before; }));
        // The newest message is taken as the bridge's, which holds as long as nothing else sends
        // on this connection at that moment.
        QJsonObject sent = m_sim->messages().last();
        expected.insert("source", kLocal);
        expected.insert("from", kLocal);
        expected.insert("dest", kReceiver);
        expected.insert("to", kReceiver);
        // Whole objects are compared, so an extra field fails the row just as a missing or changed
        // one does.
        QCOMPARE(sent, expected);
    }

    void incomingMessages_data()
    {
        QTest::addColumn<QJsonObject>("message");
        QTest::addColumn<QString>("raised");   // "" for nothing
        QTest::addColumn<QString>("warning");  // "" for none
        const QString c = kCall.toString(QUuid::WithoutBraces);
        const QString f = kFile.toString(QUuid::WithoutBraces);
        const QString notForMe = QStringLiteral("The message is not for me");
        QTest::newRow("call-up from the peer") << fromPeer({{"subject", "call-up"}}) << "call-up " + c << "";
        // QUuid::toString() adds braces by default. The expected line has none because the bridge
        // hands on a parsed QUuid, not the text.
        QTest::newRow("call-up with braces") << fromPeer({{"subject", "call-up"}, {"callId", kCall.toString()}})
                                             << "call-up " + c << "";
        // A message whose sender is this client itself, as when the channel returns its own
        // traffic, is refused although the addressee matches.
        QTest::newRow("call-up echoed") << fromPeer({{"subject", "call-up"}}, kLocal, kLocal) << "" << notForMe;
        // This row and the next each break one half of the address check: first the addressee is
        // wrong, then the sender.
        QTest::newRow("call-up for another") << fromPeer({{"subject", "call-up"}}, kReceiver, kOther) << "" << notForMe;
        QTest::newRow("call-up from another") << fromPeer({{"subject", "call-up"}}, kOther, kLocal) << "" << notForMe;
        QTest::newRow("hang-up") << fromPeer({{"subject", "hang-up"}}) << "hang-up " + c << "";
        QTest::newRow("accept-call") << fromPeer({{"subject", "accept-call"}}) << "accept-call " + c << "";
        QTest::newRow("accept-call for another") << fromPeer({{"subject", "accept-call"}}, kReceiver, kOther) << ""
                                                 << notForMe;
        QTest::newRow("track-uuid") << fromPeer({{"subject", "track-uuid"}, {"trackId", "screenAD"}, {"uuid", "u"},
                                                 {"mediaStreamId", "m"}})
                                    << "track-uuid " + c + ",screenAD,u,m" << "";
        QTest::newRow("candidate") << fromPeer({{"subject", "negotiating"}, {"type", "candidate"}, {"id", "0"},
                                                {"label", 0}, {"candidate", "candidate:x"}})
                                   << "ice " + c + ",0,0,candidate:x" << "";
        // Without a label the index falls back to 0, while the id "1" is still passed on.
        QTest::newRow("candidate without label") << fromPeer({{"subject", "negotiating"}, {"type", "candidate"},
                                                              {"id", "1"}, {"candidate", "candidate:y"}})
                                                 << "ice " + c + ",0,1,candidate:y" << "";
        QTest::newRow("answer") << fromPeer({{"subject", "negotiating"}, {"type", "answer"}, {"sdp", "v=0"}})
                                << "sdp " + c + ",answer,v=0" << "";
        QTest::newRow("offer for another") << fromPeer({{"subject", "negotiating"}, {"type", "offer"}, {"sdp", "v=0"}},
                                                       kReceiver, kOther)
                                           << "" << notForMe;
        // The addresses are right, so the message gets as far as the choice by type and is refused
        // there with a different warning.
        QTest::newRow("unknown negotiation") << fromPeer({{"subject", "negotiating"}, {"type", "pranswer"}}) << ""
                                             << "Negotiation not implemented:";
        // Text that is no UUID parses to the null QUuid, and the hang-up is still raised, carrying
        // the all-zero id.
        QTest::newRow("missing call id") << fromPeer({{"subject", "hang-up"}, {"callId", "not-a-uuid"}})
                                         << "hang-up " + QUuid().toString(QUuid::WithoutBraces) << "";
        QTest::newRow("send-file") << fromPeer({{"subject", "send-file"}, {"fileId", f}}) << "send-file " + c + "," + f
                                   << "";
        // Unlike call-up, a file message with a foreign addressee is still raised. The next row
        // shows that its sender is checked nevertheless, so for send-file the sender alone
        // decides.
        QTest::newRow("send-file addressed to another") << fromPeer({{"subject", "send-file"}, {"fileId", f}}, kReceiver,
                                                                    kOther)
                                                        << "send-file " + c + "," + f << "";
        QTest::newRow("send-file from another") << fromPeer({{"subject", "send-file"}, {"fileId", f}}, kOther, kLocal)
                                                << "" << notForMe;
        QTest::newRow("accept-file") << fromPeer({{"subject", "accept-file"}, {"fileId", f}})
                                     << "accept-file " + c + "," + f << "";
        QTest::newRow("reject-file") << fromPeer({{"subject", "reject-file"}, {"fileId", f}})
                                     << "reject-file " + c + "," + f << "";
        QTest::newRow("cancel-send-file") << fromPeer({{"subject", "cancel-send-file"}, {"fileId", f}})
                                          << "cancel-send-file " + c + "," + f << "";
        QTest::newRow("cancel-receive-file from another")
            << fromPeer({{"subject", "cancel-receive-file"}, {"fileId", f}}, kOther, kLocal) << "" << notForMe;
    }
    void incomingMessages()
    {
        QFETCH(QJsonObject, message);
        QFETCH(QString, raised);
        QFETCH(QString, warning);
        WebRTCSignaling signaling(kLocal, kReceiver, m_messenger.get());
        QObject context;
        QStringList *log = recordSignals(signaling.obrtcSignaling().data(), &context);
        // Capturing begins after the bridge is made, so the count covers only what the pushed
        // message causes.
        LogCapture capture;
        push(message);
        // The entire log is compared, so a second signal or one of the wrong kind fails as well as
        // a missing one.
        QCOMPARE(*log, raised.isEmpty() ? QStringList() : QStringList{raised});
        if (!warning.isEmpty())
            QCOMPARE(capture.count(warning), 1);
    }

    void mediaStreamLabelPassesWhole()
    {
        WebRTCSignaling signaling(kLocal, kReceiver, m_messenger.get());
        QSignalSpy labels(&signaling, &WebRTCSignaling::mediaStreamLabel);
        // The sender is a stranger and there is no addressee, yet the label must come through:
        // this subject is not subject to the address check that the call messages get.
        const QJsonObject message{{"subject", "mediastream-label"}, {"from", kOther}, {"stream", "screenLabel"},
                                  {"label", "s-7"}};
        push(message);
        QCOMPARE(labels.size(), 1);
        // The signal carries the complete message, so its other fields must arrive along with the
        // label.
        QCOMPARE(labels.first().first().toJsonObject(), message);
    }

    // Two calls at once: each negotiation message reaches exactly one of them.
    void twoBridgesShareTheChannel()
    {
        // The two bridges share messenger and receiver and differ only in local id, so the
        // addressee alone decides which one takes a message.
        WebRTCSignaling first(kLocal, kReceiver, m_messenger.get());
        WebRTCSignaling second(kOther, kReceiver, m_messenger.get());
        QObject context;
        QStringList *firstLog = recordSignals(first.obrtcSignaling().data(), &context);
        QStringList *secondLog = recordSignals(second.obrtcSignaling().data(), &context);
        LogCapture capture;
        push(fromPeer({{"subject", "negotiating"}, {"type", "offer"}, {"sdp", "v=0"}}, kReceiver, kOther));
        QCOMPARE(firstLog->size(), 0);
        QCOMPARE(secondLog->size(), 1);
        // Each bridge looks at the message for itself: the first refuses it with a warning and the
        // second takes it silently, which gives one warning and not two.
        QCOMPARE(capture.count("The message is not for me"), 1);
    }

    // A bridge that is gone no longer takes messages (no dangling dispatch after destruction).
    void destroyedBridgeTakesNothing()
    {
        auto signaling = std::make_unique<WebRTCSignaling>(kLocal, kReceiver, m_messenger.get());
        // The second reference keeps the RTC-side object and its recorder alive after the bridge
        // has gone. The log can therefore stay empty only because nothing is dispatched any more,
        // not because nobody was listening.
        QSharedPointer<obrtc::SignalingInterface> kept = signaling->obrtcSignaling();
        QObject context;
        QStringList *log = recordSignals(kept.data(), &context);
        signaling.reset();
        push(fromPeer({{"subject", "call-up"}}));
        QCOMPARE(log->size(), 0);
    }

    // The connection is lost and the messenger's one retry opens it again 5 s later: the offer,
    // candidate and hang-up sent meanwhile reach the receiver afterwards, in order, and the call
    // is not failed.
    void heldUntilTheConnectionIsBack()
    {
        ReceiverSim sim({kRetryAddress});
        QVERIFY2(sim.start(), qPrintable(sim.error()));
        auto messenger = retryingMessenger();
        QVERIFY(messenger);
        WebRTCSignaling signaling(kLocal, kReceiver, messenger.get());
        QSignalSpy reconnecting(messenger.get(), &LocalClientMessenger::reconnectingFromWebSocket);
        QSignalSpy connected(messenger.get(), &LocalClientMessenger::connectedToWebSocket);
        QSignalSpy lost(&signaling, &WebRTCSignaling::signalingLost);

        // The simulator object outlives the cut connection, so its message list and the index
        // taken below remain valid for the new one.
        sim.command({{"cmd", "abort"}});
        // The sends must fall into the gap between the loss and the retry. Sent before this
        // signal, they could still go out over the old connection or be refused with no retry
        // under way.
        QVERIFY(reconnecting.wait(5000));
        const int before = int(sim.messages().size());
        obrtc::SignalingInterface *bridge = signaling.obrtcSignaling().data();
        bridge->sendSdp(kCall, "offer", "v=0\r\n");
        bridge->sendIceCandidate(kCall, 0, "0", "candidate:1 1 UDP 1 127.0.0.1 9 typ host");
        bridge->sendHangUp(kCall);
        // All three are held, so the hang-up neither overtakes nor discards the offer and
        // candidate ahead of it.
        QCOMPARE(signaling.heldCount(), 3);

        // The limit of 10 s leaves room for the 5 s that pass before the retry.
        QVERIFY(connected.wait(10000));
        const QStringList expected{"negotiating/offer", "negotiating/candidate", "hang-up"};
        // The simulator may receive the three one by one, so the test waits for the full number
        // before comparing their order. On a timeout the failure text lists those that did arrive.
        QVERIFY2(sim.waitFor([&](const QList<QJsonObject> &) { return callMessagesFrom(sim, before).size() >= 3; }),
                 qPrintable(callMessagesFrom(sim, before).join(", ")));
        QCOMPARE(callMessagesFrom(sim, before), expected);
        // Reads the unfiltered list, so the held offer must be the very first message after the
        // cut, ahead of anything else the client sends.
        const QJsonObject offer = sim.messages().at(before);
        QCOMPARE(offer.value("source").toString(), kLocal);
        QCOMPARE(offer.value("dest").toString(), kReceiver);
        QCOMPARE(signaling.heldCount(), 0);
        QCOMPARE(lost.count(), 0);
    }

    // The retry finds no receiver: the held offer is dropped with a warning and the loss is
    // reported once.
    void lostWhenTheConnectionDoesNotComeBack()
    {
        // Held by pointer so that the receiver can be removed in the middle of the test.
        auto sim = std::make_unique<ReceiverSim>(ReceiverSim::Options{kRetryAddress});
        QVERIFY2(sim->start(), qPrintable(sim->error()));
        auto messenger = retryingMessenger();
        QVERIFY(messenger);
        WebRTCSignaling signaling(kLocal, kReceiver, messenger.get());
        QSignalSpy reconnecting(messenger.get(), &LocalClientMessenger::reconnectingFromWebSocket);
        QSignalSpy gone(messenger.get(), &LocalClientMessenger::disconnectedFromWebSocket);
        QSignalSpy lost(&signaling, &WebRTCSignaling::signalingLost);
        LogCapture log;

        sim->command({{"cmd", "abort"}});
        QVERIFY(reconnecting.wait(5000));
        // Removed only after the retry has been announced and before it is made, so the messenger
        // is still waiting when the offer is sent and then finds nobody to connect to.
        sim.reset();
        signaling.obrtcSignaling()->sendSdp(kCall, "offer", "v=0\r\n");
        QCOMPARE(signaling.heldCount(), 1);
        // The wait has to cover the delay before the retry as well as the failed attempt itself.
        QVERIFY(lost.wait(15000));
        // The messenger gives up for good once, and the bridge turns that into a single loss
        // report, however many messages were held.
        QCOMPARE(gone.count(), 1);
        QCOMPARE(lost.count(), 1);
        QVERIFY(lost.first().first().toString().contains("lost"));
        QCOMPARE(signaling.heldCount(), 0);
        // The warning names the receiver and each dropped message in the "subject/type" form, so
        // the log shows what the call is missing.
        QVERIFY2(log.contains("Call messages to admin-receiver were not sent") && log.contains("negotiating/offer"),
                 qPrintable(log.all()));
    }

    // Without a route coming back, a message the messenger refuses is lost at once, loudly; a wait
    // that outlasts the hold limit ends the same way.
    void lostWithoutARouteComingBack_data()
    {
        QTest::addColumn<bool>("reconnecting");
        QTest::addColumn<QString>("reason");
        // The messenger refuses the message in both rows. They differ in whether it says that it
        // is reconnecting, which decides between losing the message immediately and holding it for
        // a time.
        QTest::newRow("no route") << false << "no connection to the receiver took it";
        QTest::newRow("the wait runs out") << true << "did not come back";
    }
    void lostWithoutARouteComingBack()
    {
        QFETCH(bool, reconnecting);
        QFETCH(QString, reason);
        StubMessenger stub;
        stub.accept = false;
        stub.reconnecting = reconnecting;
        WebRTCSignaling signaling(kLocal, kReceiver, &stub);
        // Must be set before the send. The short limit lets the held message expire within 100 ms,
        // well inside the 5 s wait below.
        signaling.setHoldLimitMs(100);
        QSignalSpy lost(&signaling, &WebRTCSignaling::signalingLost);
        LogCapture log;
        signaling.obrtcSignaling()->sendCallUp(kCall);
        // With no reconnection under way the loss is reported inside sendCallUp itself, so waiting
        // afterwards would miss a signal that has already been emitted. Only the held message
        // needs the event loop to run until its limit.
        if (reconnecting)
            QVERIFY(lost.wait(5000));
        QCOMPARE(lost.count(), 1);
        QVERIFY2(lost.first().first().toString().contains(reason), qPrintable(lost.first().first().toString()));
        QVERIFY(log.contains("Call messages to admin-receiver were not sent"));
        QCOMPARE(signaling.heldCount(), 0);
        // What is sent once the route works again goes out as usual.
        stub.accept = true;
        // Emptied so that the final count covers the hang-up alone. One message there also proves
        // that the lost call-up was dropped and is not sent late, which could ring a call already
        // reported as failed.
        stub.sent.clear();
        signaling.obrtcSignaling()->sendHangUp(kCall);
        QCOMPARE(stub.sent.size(), 1);
    }
};

// Supplies the application object whose event loop the sockets, timers and spy waits depend on.
QTEST_MAIN(TestWebRTCSignaling)
#include "tst_webrtcsignaling.moc"
