// The JSON call messages: every send operation's message decodes back into the
// matching signal; malformed messages are dropped with a log line.
#include <obrtc/signalinginterface.h>
#include <obrtc/trackconfig.h>

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace obrtc;

namespace {

// Encodes each send operation with CallMessages, as an application would.
class JsonSignaling : public SignalingInterface
{
public:
    // Each send operation appends one message here and nothing leaves the process, so a test can
    // count the messages and look inside them. An instance used as a receiver leaves this list
    // empty and matters only for its signals.
    QList<QJsonObject> sent;
    void sendIceCandidate(const QUuid &c, const int &i, const QString &m, const QString &s) override
    {
        sent << CallMessages::iceCandidate(c, i, m, s);
    }
    void sendSdp(const QUuid &c, const QString &t, const QString &s) override { sent << CallMessages::sdp(c, t, s); }
    void sendCallUp(const QUuid &c) override { sent << CallMessages::callUp(c); }
    void sendHangUp(const QUuid &c) override { sent << CallMessages::hangUp(c); }
    void sendAcceptCall(const QUuid &c) override { sent << CallMessages::acceptCall(c); }
    void sendTrackUuid(const QUuid &c, const QString &t, const QString &u, const QString &m) override
    {
        sent << CallMessages::trackUuid(c, t, u, m);
    }
    void sendSendFile(const QUuid &c, const QUuid &f) override { sent << CallMessages::sendFile(c, f); }
    void sendAcceptFile(const QUuid &c, const QUuid &f) override { sent << CallMessages::acceptFile(c, f); }
    void sendRejectFile(const QUuid &c, const QUuid &f) override { sent << CallMessages::rejectFile(c, f); }
    void sendCancelSendFile(const QUuid &c, const QUuid &f) override { sent << CallMessages::cancelSendFile(c, f); }
    void sendCancelReceiveFile(const QUuid &c, const QUuid &f) override
    {
        sent << CallMessages::cancelReceiveFile(c, f);
    }
    // The argument is already a complete message, so it is stored as given, without passing
    // through CallMessages.
    void sendMessage(const QJsonObject &m) override { sent << m; }
};

// The ids are fixed rather than random because the raw JSON in receivedForms_data() spells out the
// same call id as text. Changing callId means changing those literals too.
const QUuid callId(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
const QUuid fileId(QStringLiteral("{7c9e6679-7425-40de-944b-e07fc1f90ae7}"));

} // namespace

// Qt Test runs the private slots. A slot with a _data partner runs once for each row the partner
// adds, and picks up the columns by name with QFETCH; trackConfigValues() has no partner and runs
// once.
class TestCallMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void receivedForms_data();
    void receivedForms();
    void trackConfigValues();
};

void TestCallMessages::roundTrip_data()
{
    // Operation chooses the send method, while subject is what the message must carry. They are
    // separate columns because the ice row and both sdp rows share the subject "negotiating".
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");

    const QString cid = callId.toString(QUuid::WithoutBraces);
    // The arguments follow the parameter order of the signal: call id, index, then two texts.
    // roundTrip() feeds the same values to the send method, so one list serves as both input and
    // expected output.
    QTest::newRow("ice") << "ice" << "negotiating" << QByteArray(SIGNAL(iceReceived(QUuid, int, QString, QString)))
                         << QVariantList{callId, 1, QStringLiteral("video0"),
                                         QStringLiteral("candidate:1 1 UDP 2122252543 127.0.0.1 40000 typ host")};
    // The line breaks in the description have to survive JSON escaping and parsing: the received
    // text is compared with this one, carriage returns included.
    QTest::newRow("offer") << "sdp-offer" << "negotiating" << QByteArray(SIGNAL(sdpReceived(QUuid, QString, QString)))
                           << QVariantList{callId, QStringLiteral("offer"), QStringLiteral("v=0\r\no=- 1 1 IN IP4 0.0.0.0\r\n")};
    QTest::newRow("answer") << "sdp-answer" << "negotiating" << QByteArray(SIGNAL(sdpReceived(QUuid, QString, QString)))
                            << QVariantList{callId, QStringLiteral("answer"), QStringLiteral("v=0\r\n")};
    QTest::newRow("call-up") << "call-up" << "call-up" << QByteArray(SIGNAL(callUpReceived(QUuid))) << QVariantList{callId};
    QTest::newRow("hang-up") << "hang-up" << "hang-up" << QByteArray(SIGNAL(hangUpReceived(QUuid))) << QVariantList{callId};
    QTest::newRow("accept-call") << "accept-call" << "accept-call" << QByteArray(SIGNAL(acceptCallReceived(QUuid)))
                                 << QVariantList{callId};
    // The three texts differ, so swapping any two of them on the way would show. The braces in
    // "{a}" and "{b}" must come back too, as these values travel as plain strings, not as QUuid.
    QTest::newRow("track-uuid") << "track-uuid" << "track-uuid"
                                << QByteArray(SIGNAL(trackUuidReceived(QUuid, QString, QString, QString)))
                                << QVariantList{callId, QStringLiteral("screen"), QStringLiteral("{a}"), QStringLiteral("{b}")};
    // Both parameters are of type QUuid, so the compiler cannot catch an exchange of call id and
    // file id. The differing values do.
    QTest::newRow("send-file") << "send-file" << "send-file" << QByteArray(SIGNAL(sendFileReceived(QUuid, QUuid)))
                               << QVariantList{callId, fileId};
    QTest::newRow("accept-file") << "accept-file" << "accept-file" << QByteArray(SIGNAL(acceptFileReceived(QUuid, QUuid)))
                                 << QVariantList{callId, fileId};
    QTest::newRow("reject-file") << "reject-file" << "reject-file" << QByteArray(SIGNAL(rejectFileReceived(QUuid, QUuid)))
                                 << QVariantList{callId, fileId};
    QTest::newRow("cancel-send-file") << "cancel-send-file" << "cancel-send-file"
                                      << QByteArray(SIGNAL(cancelSendFileReceived(QUuid, QUuid)))
                                      << QVariantList{callId, fileId};
    QTest::newRow("cancel-receive-file") << "cancel-receive-file" << "cancel-receive-file"
                                         << QByteArray(SIGNAL(cancelReceiveFileReceived(QUuid, QUuid)))
                                         << QVariantList{callId, fileId};
}

void TestCallMessages::roundTrip()
{
    QFETCH(QString, operation);
    QFETCH(QString, subject);
    QFETCH(QByteArray, signal);
    // Element 0 is always the call id; the branches below read the further values from index 1 on.
    QFETCH(QVariantList, arguments);

    JsonSignaling sender;
    if (operation == QLatin1String("ice"))
        sender.sendIceCandidate(callId, arguments[1].toInt(), arguments[2].toString(), arguments[3].toString());
    else if (operation.startsWith(QLatin1String("sdp")))
        sender.sendSdp(callId, arguments[1].toString(), arguments[2].toString());
    else if (operation == QLatin1String("call-up"))
        sender.sendCallUp(callId);
    else if (operation == QLatin1String("hang-up"))
        sender.sendHangUp(callId);
    else if (operation == QLatin1String("accept-call"))
        sender.sendAcceptCall(callId);
    else if (operation == QLatin1String("track-uuid"))
        sender.sendTrackUuid(callId, arguments[1].toString(), arguments[2].toString(), arguments[3].toString());
    else if (operation == QLatin1String("send-file"))
        sender.sendSendFile(callId, fileId);
    else if (operation == QLatin1String("accept-file"))
        sender.sendAcceptFile(callId, fileId);
    else if (operation == QLatin1String("reject-file"))
        sender.sendRejectFile(callId, fileId);
    else if (operation == QLatin1String("cancel-send-file"))
        sender.sendCancelSendFile(callId, fileId);
    else if (operation == QLatin1String("cancel-receive-file"))
        sender.sendCancelReceiveFile(callId, fileId);
    // An operation name that matches none of the branches leaves the list empty and fails here,
    // before first() is called on an empty list.
    QCOMPARE(sender.sent.size(), 1);
    const QJsonObject message = sender.sent.first();
    QCOMPARE(message.value("subject").toString(), subject);
    // Ids travel as 36 characters without braces.
    QCOMPARE(message.value("callId").toString(), callId.toString(QUuid::WithoutBraces));
    // Only the file operations carry this key. Should one of them lose it, this check is skipped,
    // but the comparison of the signal's arguments at the end still expects the file id.
    if (message.contains("fileId"))
        QCOMPARE(message.value("fileId").toString(), fileId.toString(QUuid::WithoutBraces));
    // The index has to be a JSON number; the text "1" would fail here.
    if (operation == QLatin1String("ice"))
        QVERIFY(message.value("label").isDouble());

    // Through the wire as text, into another interface.
    const QByteArray wire = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // A second instance makes sure that only the serialized bytes link the two sides.
    JsonSignaling receiver;
    // The spy must exist before dispatch() is called, since it records only what is emitted after
    // it has connected.
    QSignalSpy spy(&receiver, signal.constData());
    QVERIFY(CallMessages::dispatch(wire, &receiver));
    QCOMPARE(spy.size(), 1);
    // Compares the whole list, so the number, order and values of the arguments all have to match.
    QCOMPARE(spy.first(), arguments);
}

void TestCallMessages::receivedForms_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QVariantList>("arguments");
    // The exact warning a row must produce, or empty when none is expected. The inner quotes are
    // part of the text.
    QTest::addColumn<QString>("log");

    const QByteArray ice(SIGNAL(iceReceived(QUuid, int, QString, QString)));
    const QByteArray hang(SIGNAL(hangUpReceived(QUuid)));
    QTest::newRow("ice without label") << QByteArray(R"({"subject":"negotiating","callId":"0f8fad5b-d9cb-469f-a165-70867728950e","type":"candidate","id":"0","candidate":"c"})")
                                       << true << ice << QVariantList{callId, 0, QStringLiteral("0"), QStringLiteral("c")} << QString();
    QTest::newRow("fractional label") << QByteArray(R"({"subject":"negotiating","callId":"0f8fad5b-d9cb-469f-a165-70867728950e","type":"candidate","label":1.5,"id":"0","candidate":"c"})")
                                      << true << ice << QVariantList{callId, 0, QStringLiteral("0"), QStringLiteral("c")} << QString();
    // Ids are written without braces, but the braced form is read as well and gives the same
    // QUuid.
    QTest::newRow("braced id") << QByteArray(R"({"subject":"hang-up","callId":"{0f8fad5b-d9cb-469f-a165-70867728950e}"})")
                               << true << hang << QVariantList{callId} << QString();
    // An unreadable id does not get the message dropped: the signal is still emitted, with a null
    // QUuid. Code connected to it therefore has to cope with a null call id.
    QTest::newRow("id not a uuid") << QByteArray(R"({"subject":"hang-up","callId":"nonsense"})")
                                   << true << hang << QVariantList{QUuid()} << QString();
    QTest::newRow("pranswer") << QByteArray(R"({"subject":"negotiating","callId":"0f8fad5b-d9cb-469f-a165-70867728950e","type":"pranswer","sdp":"v=0"})")
                              << false << QByteArray() << QVariantList() << "[Call messages] Negotiating message of unhandled type \"pranswer\" dropped";
    // A missing type is reported like an unhandled one, with an empty name in the log.
    QTest::newRow("no type") << QByteArray(R"({"subject":"negotiating","callId":"0f8fad5b-d9cb-469f-a165-70867728950e"})")
                             << false << QByteArray() << QVariantList() << "[Call messages] Negotiating message of unhandled type \"\" dropped";
    QTest::newRow("unknown subject") << QByteArray(R"({"subject":"dance","callId":"0f8fad5b-d9cb-469f-a165-70867728950e"})")
                                     << false << QByteArray() << QVariantList() << "[Call messages] Unknown subject \"dance\" ignored";
    // The text breaks off after the colon. The expected reason is Qt's own wording for an
    // unterminated object, so this row depends on that wording.
    QTest::newRow("truncated json") << QByteArray(R"({"subject":"hang-up","callId":)") << false << QByteArray()
                                    << QVariantList() << "[Call messages] Malformed message ignored: \"unterminated object\"";
    // Valid JSON, but the top level is an array, so it is refused with a reason of its own rather
    // than a parser error.
    QTest::newRow("array") << QByteArray("[1,2]") << false << QByteArray() << QVariantList()
                           << "[Call messages] Malformed message ignored: \"not an object\"";
    // The number 5 reads as an empty string, so the message ends up as one with an unknown
    // subject, not as a malformed one.
    QTest::newRow("subject not text") << QByteArray(R"({"subject":5})") << false << QByteArray() << QVariantList()
                                      << "[Call messages] Unknown subject \"\" ignored";
}

void TestCallMessages::receivedForms()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, handled);
    QFETCH(QByteArray, signal);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, log);

    JsonSignaling receiver;
    // Holds pointers because QSignalSpy is a QObject and cannot be copied into a list.
    QList<QSignalSpy *> spies;
    const QMetaObject *meta = receiver.metaObject();
    // JsonSignaling has no Q_OBJECT, so metaObject() describes the base class and methodOffset()
    // starts at the methods declared there. Adding Q_OBJECT to JsonSignaling would move the offset
    // past those signals, and the loop would find none of them.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies << new QSignalSpy(&receiver, meta->method(i));
    }
    // Has to be announced before dispatch() runs. Qt Test then swallows the matching warning, and
    // fails the test if it never arrives.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, log.toUtf8().constData());
    QCOMPARE(CallMessages::dispatch(json, &receiver), handled);
    int emitted = 0;
    for (QSignalSpy *spy : spies) {
        emitted += spy->size();
        if (!signal.isEmpty() && QByteArray("2") + spy->signal() == signal) {
            QCOMPARE(spy->size(), 1);
            QCOMPARE(spy->first(), arguments);
        }
    }
    // The sum runs over all the spied signals, so a dropped message must have emitted nothing at
    // all and a handled one exactly one signal.
    QCOMPARE(emitted, handled ? 1 : 0);
    qDeleteAll(spies);
}

void TestCallMessages::trackConfigValues()
{
    const TrackConfig a;
    const TrackConfig b;
    QVERIFY(a == b);
    // A default-constructed value is the null one.
    QVERIFY(a.isNull() && b.isNull());
    QCOMPARE(a.toString(),
             QStringLiteral("TrackConfig[id=, type=0, windowId=0, screenId=-1, "
                            "forwardedCall={00000000-0000-0000-0000-000000000000}, forwardedTrack=]"));
    // Either part is enough to make a value non-null: here an id without a type, on the next line
    // a type without an id.
    QVERIFY(!TrackConfig(TrackConfig::None, QStringLiteral("x")).isNull());
    QVERIFY(!TrackConfig(TrackConfig::Audio, QString()).isNull());

    // Equality ignores the engine's ids and the added flag, not the type.
    TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
    TrackConfig other = screen;
    other.setUuid(QStringLiteral("{u}"));
    other.setMediaStreamId(QStringLiteral("{m}"));
    other.setAdded(true);
    QVERIFY(screen == other);
    QVERIFY(screen != TrackConfig(TrackConfig::Window, QStringLiteral("screen")));

    TrackConfig forwarding(TrackConfig::Screen, QStringLiteral("screen"));
    forwarding.setForwardedCall(QUuid::createUuid());
    // Forwarding needs both a call and a track; the call alone is not enough.
    QVERIFY(!forwarding.isForwarding());
    forwarding.setForwardedTrack(QStringLiteral("screen"));
    QVERIFY(forwarding.isForwarding());
    forwarding.setForwardedCall(QUuid());
    // The track is still set at this point, so this covers the opposite half: a track without a
    // call is not forwarding either.
    QVERIFY(!forwarding.isForwarding());
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCallMessages)
#include "tst_callmessages.moc"
