// The XMPP messenger against a real prosody: every subject carried as an IQ and read back as
// JSON by the receiver simulator's XMPP side (and the other way round), the answers the client
// owes, "to":"all", subjects without an IQ, and IQs from senders outside the meeting.

#include "../xmpp/xmppserver.h"

#include <xmpp/connection.h>
#include <xmpp/iq/media/mediaiq.h>
#include <xmpp/iq/signaling/activedisplayiq.h>
#include <xmpp/iq/signaling/calliq.h>
#include <xmpp/iq/signaling/capabilitiesiq.h>
#include <xmpp/iq/signaling/displaycontroliq.h>
#include <xmpp/iq/signaling/filesharingiq.h>
#include <xmpp/iq/signaling/lobbyteacheriq.h>
#include <xmpp/iq/signaling/remotecontroliq.h>
#include <xmpp/iq/signaling/presentationiq.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>
#include <xmpp/iq/signaling/screenmuteiq.h>
#include <logcapture.h>
#include <receiversim.h>
#include <receiversimxmpp.h>
#include <testfolders.h>
#include <messaging/xmppmessenger.h>

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <memory>

using halcyon::XMPPClientMessenger;
using namespace xmpp::iq;

namespace {
const char *const kDomain = XmppTestServer::kDomain;
// The connect message in initTestCase and the connect row of the round trip spell this number out
// in their JSON, so a change here has to be made there too.
const QString kMeeting = QStringLiteral("987654");    // the simulator's meeting
const QString kRawMeeting = QStringLiteral("555000"); // a meeting whose receiver is the test itself
// The uid the clients under test speak as. The JSON rows write it out as "c1", and IQs built in
// code use this constant as their addressee, so both have to stay equal.
const QString kUid = QStringLiteral("c1");

// Turns a row's literal into an object. A syntax error ends the whole program through qFatal and
// prints the text, because an empty object returned instead would surface later as a confusing
// mismatch. Valid JSON that is not an object, such as an array, passes the check and gives an
// empty object.
QJsonObject json(const char *text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad JSON in a test row: %s: %s", qPrintable(error.errorString()), text);
    return document.object();
}
// For rows that join a subject into a template. The bytes are read as a C string, so the text must
// not contain a zero byte.
QJsonObject json(const QByteArray &text)
{
    return json(text.constData());
}

// Equal, except that an expected value "*" only asks for the key with a non-empty value.
bool matches(const QJsonObject &actual, const QJsonObject &expected, QString *why)
{
    // The first pass goes over the expected keys and the second over the actual ones, so a key
    // present on one side only fails either way. The comparison stops at the first difference, and
    // that is the one "why" describes.
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
        if (!actual.contains(it.key())) {
            *why = QStringLiteral("missing key ") + it.key();
            return false;
        }
        // Only strings can satisfy "*": toString() gives an empty string for a number, a bool or
        // an object, which then counts as empty.
        if (it.value() == QJsonValue(QStringLiteral("*"))) {
            if (actual.value(it.key()).toString().isEmpty()) {
                *why = QStringLiteral("empty ") + it.key();
                return false;
            }
            continue;
        }
        // Nested objects and arrays are compared whole, so inside "body" a "*" is an ordinary
        // string and an extra key is a mismatch. For the message the value is put into a
        // one-element array, since a QJsonDocument holds an object or an array but not a bare
        // value.
        if (actual.value(it.key()) != it.value()) {
            *why = it.key() + QStringLiteral(": ")
                + QString::fromUtf8(QJsonDocument(QJsonArray{actual.value(it.key())}).toJson(QJsonDocument::Compact));
            return false;
        }
    }
    // Extra keys fail even when their value is empty. That is why rows list defaults as well, for
    // example "meeting-unique-id":"" in the connected_to_quillon row.
    for (auto it = actual.constBegin(); it != actual.constEnd(); ++it) {
        if (!expected.contains(it.key())) {
            *why = QStringLiteral("unexpected key ") + it.key();
            return false;
        }
    }
    return true;
}

// Keeps every IQ the test's own receiver account receives.
class Recorder : public xmpp::ConnectionExtension
{
    Q_OBJECT
public:
    // Claims IQs of every type, results and errors included, and declines other stanzas by
    // returning false.
    bool handleStanza(const QDomElement &stanza) override
    {
        if (stanza.tagName() != QLatin1String("iq"))
            return false;
        // Stored before the signal goes out, so whoever seen() wakes already finds the IQ in the
        // list.
        received << stanza;
        emit seen();
        return true;
    }
    // Needs the type as well as the id because a request, its result and its refusal all share one
    // id. strangersChangeNothing uses this to find the error and then to show that no result
    // exists beside it. Returns the first match, or a null element if there is none.
    QDomElement find(const QString &id, const QString &type) const
    {
        for (const QDomElement &e : received) {
            if (e.attribute(QStringLiteral("id")) == id && e.attribute(QStringLiteral("type")) == type)
                return e;
        }
        return QDomElement();
    }
    // Looks before it waits, so an IQ that has already arrived is returned at once. Otherwise it
    // runs the event loop in slices of at most 50 ms, ended early by seen(), and looks again until
    // the deadline. A null element means the time ran out, which is also how a test shows that no
    // answer came.
    QDomElement waitFor(const QString &id, const QString &type, int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (find(id, type).isNull() && !deadline.hasExpired()) {
            QSignalSpy spy(this, &Recorder::seen);
            spy.wait(50);
        }
        return find(id, type);
    }
    // Grows over the whole run and is not cleared between tests. Tests therefore remember the size
    // before they act, or give each IQ an id of its own.
    QList<QDomElement> received;

signals:
    void seen();
};
} // namespace

// All tests share one server with two meetings. In the first, m_client meets the simulator, and
// messages are compared as JSON at both ends. In the second, m_rawClient meets m_raw, an account
// the test drives itself, so that single IQs can be built and their answers inspected. m_stranger
// is a third account from outside both. Qt Test runs the slots in the order they are declared, and
// they leave state behind: the round trip ends with rows that take c1 out of the simulator's
// meeting, and receiverRelaysToTheOthers connects it again.
class TestXmppMessenger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void subjectsRoundTrip_data();
    void subjectsRoundTrip();
    void answers_data();
    void answers();
    void allGoesOnceToTheReceiver();
    void subjectsWithoutIqAreRefused_data();
    void subjectsWithoutIqAreRefused();
    void strangersChangeNothing_data();
    void strangersChangeNothing();
    void secondInitializeKeepsOneConnection();
    void deviceAnswers_data();
    void deviceAnswers();
    void receiverRelaysToTheOthers();
    void participantsSpeakOnlyAsThemselves_data();
    void participantsSpeakOnlyAsThemselves();

private:
    std::unique_ptr<xmpp::Connection> rawAccount(const QString &user, const QString &resource, Recorder *recorder);
    std::unique_ptr<XMPPClientMessenger> clientFor(const QString &resource, const QString &meeting);

    // Declared first and so destroyed last: the folder, which also holds the certificate file,
    // outlives the server, the simulator and the clients.
    QTemporaryDir m_dir;
    XmppTestServer m_server;
    std::unique_ptr<ReceiverSim> m_sim;
    std::unique_ptr<ReceiverSimXmpp> m_bridge;
    std::unique_ptr<XMPPClientMessenger> m_client;    // meets the simulator
    std::unique_ptr<XMPPClientMessenger> m_rawClient; // meets the test's own receiver account
    // The receiver account under the resource "display". For m_rawClient it is the receiver, while
    // for m_client, whose receiver has the resource "sim", it is an outsider with the right
    // account.
    std::unique_ptr<xmpp::Connection> m_raw;
    Recorder m_recorder;
    std::unique_ptr<xmpp::Connection> m_stranger;
    Recorder m_strangerRecorder;
};

// Logs a plain XMPP account in to the test server, without any meeting logic on top. Returns null
// if no connection is reported within ten seconds, so callers check the pointer. The connection
// keeps a pointer to the recorder but the test object owns it; cleanupTestCase takes it out again.
std::unique_ptr<xmpp::Connection> TestXmppMessenger::rawAccount(const QString &user, const QString &resource,
                                                                Recorder *recorder)
{
    auto connection = std::make_unique<xmpp::Connection>();
    // Added before the login, so that no IQ can arrive while nobody records it.
    connection->addExtension(recorder);
    QSignalSpy connected(connection.get(), &xmpp::Connection::connected);
    xmpp::ConnectionSettings settings;
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(m_server.c2sPort());
    settings.setDomain(QLatin1String(kDomain));
    settings.setUser(user);
    settings.setResource(resource);
    // Follows the rule by which initTestCase registers the accounts: the user name plus a fixed
    // suffix. An account registered in another way could not log in here.
    settings.setPassword(user + QStringLiteral("-secret"));
    connection->connectToServer(settings, xmpp::Presence(xmpp::Presence::Available));
    // wait() returns true only for a signal that arrives while it runs. This relies on the
    // connection being reported later from the event loop, not from inside connectToServer().
    if (!connected.wait(10000))
        return nullptr;
    return connection;
}

// Brings a client to the point where it can send to its meeting: it logs in, then asks which JID
// is the receiver of that meeting. If either step fails or times out, the result is null. Every
// client uses the same account, so each needs a resource of its own ("desk", "desk2", "desk3");
// the resource is what makes their full JIDs differ.
std::unique_ptr<XMPPClientMessenger> TestXmppMessenger::clientFor(const QString &resource, const QString &meeting)
{
    auto client = std::make_unique<XMPPClientMessenger>();
    QSignalSpy connected(client.get(), &halcyon::XmppRouteMessenger::connected);
    const QJsonObject login{{"xmppServer", "127.0.0.1"},     {"xmppPort", m_server.c2sPort()},
                            {"xmppNode", "client"},          {"xmppDomain", kDomain},
                            {"xmppResource", resource},      {"xmppPassword", "client-secret"}};
    if (!client->initialize(login) || !connected.wait(10000))
        return nullptr;
    QSignalSpy reply(client.get(), &halcyon::XmppRouteMessenger::receiverJidReceived);
    // The order of the conditions matters: first() may be read only after wait() has succeeded,
    // because the spy is empty until then. A reply alone is not enough; its fifth argument must
    // also be 0.
    if (!client->requestReceiverJid(meeting) || !reply.wait(5000) || reply.first().at(4).toInt() != 0)
        return nullptr;
    return client;
}

// Builds the fixture from the bottom up: server, accounts, meetings and component, then the
// certificates, the simulator with its XMPP side, and last the clients that need all of these. A
// failed check returns at once and leaves the later pointers null; Qt Test then skips the tests
// but still calls cleanupTestCase.
void TestXmppMessenger::initTestCase()
{
    QVERIFY(m_dir.isValid());
    testsupport::useTestFolders(m_dir.path(), "MessagingTests", "tst_xmppmessenger");
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    // The password is the user name plus the suffix that rawAccount appends. clientFor and the
    // bridge options below write the finished passwords out, so all of these change together.
    for (const char *user : {"client", "receiver", "stranger"})
        QVERIFY(m_server.registerAccount(QLatin1String(user), QLatin1String(kDomain),
                                         QLatin1String(user) + QLatin1String("-secret")));
    // Each entry starts with the meeting number and the full JID of its receiver. The resources
    // have to match the later logins: "sim" is the one given to the bridge, and "display" the one
    // m_raw uses.
    QVERIFY(m_server.setMeetings({kMeeting + QStringLiteral(" receiver@meet.test/sim 0 ongoing"),
                                  kRawMeeting + QStringLiteral(" receiver@meet.test/display 0 ongoing")}));
    QVERIFY2(m_server.startComponent(), qPrintable(m_server.errorString()));
    // Set on the shared defaults before the first connection is made, since neither rawAccount nor
    // clientFor hands over certificates of its own.
    xmpp::ConnectionSettings::defaults().setCaCertificates(m_server.caCertificates());
    // The bridge takes its certificates as a file name, so the same ones are also written out in
    // PEM form.
    QFile ca(m_dir.filePath(QStringLiteral("ca.pem")));
    QVERIFY(ca.open(QIODevice::WriteOnly));
    for (const QSslCertificate &certificate : m_server.caCertificates())
        ca.write(certificate.toPem());
    // Closing writes out what is still buffered. The bridge is given only the file name, and
    // without this it could find a truncated file.
    ca.close();

    const QString simAddress = ReceiverSim::loopbackAddress(71);
    m_sim = std::make_unique<ReceiverSim>(ReceiverSim::Options{simAddress, 8443});
    QVERIFY2(m_sim->start(), qPrintable(m_sim->error()));
    ReceiverSimXmpp::Options bridge;
    bridge.xmppPort = m_server.c2sPort();
    bridge.domain = QLatin1String(kDomain);
    bridge.node = QStringLiteral("receiver");
    bridge.resource = QStringLiteral("sim");
    bridge.password = QStringLiteral("receiver-secret");
    bridge.caFile = ca.fileName();
    // The address the simulator was created with, so both options have to use the same variable.
    bridge.wsHost = simAddress;
    m_bridge = std::make_unique<ReceiverSimXmpp>(bridge);
    QVERIFY2(m_bridge->start(), qPrintable(m_bridge->error()));

    m_client = clientFor(QStringLiteral("desk"), kMeeting);
    QVERIFY(m_client);
    // This JID comes from the meeting entry registered above, by way of the reply clientFor waited
    // for.
    QCOMPARE(m_client->receiverJid(), QStringLiteral("receiver@meet.test/sim"));
    // Asking for the receiver already enters it under the uid "admin-receiver". The "connect"
    // below can be addressed to that uid only because of this.
    QCOMPARE(m_client->participants().value(QStringLiteral("admin-receiver")), m_client->receiverJid());

    // The join: the simulator answers "connect" with the participants, whose addresses the
    // client keeps.
    QSignalSpy received(m_client.get(), &halcyon::XmppRouteMessenger::received);
    // The spy above exists before the message is sent, so the answer cannot slip past it.
    QVERIFY(m_client->send(json(R"({"subject":"connect","from":"c1","to":"admin-receiver","source":"c1",
        "meetingId":"987654","branding":"Quillon",
        "body":{"node":{"uid":"c1","name":"Room PC","deviceType":"desktop","deviceOS":"linux","width":1920,
        "height":1080,"teacher":0,"teacher-credentials":{"token":"t0k"}}}})")));
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 5000);
    const QJsonObject joined = received.first().first().toJsonValue().toObject();
    QCOMPARE(joined.value("subject").toString(), QStringLiteral("connected_to_quillon"));
    QCOMPARE(joined.value("body").toObject().value("nodes").toArray().size(), 2);
    QCOMPARE(m_client->participants().value(kUid), m_client->jid());

    m_raw = rawAccount(QStringLiteral("receiver"), QStringLiteral("display"), &m_recorder);
    QVERIFY(m_raw);
    // No "connect" is sent for this client. It knows the receiver from the lookup, but no other
    // participant until participantsSpeakOnlyAsThemselves sends it a list.
    m_rawClient = clientFor(QStringLiteral("desk2"), kRawMeeting);
    QVERIFY(m_rawClient);
    m_stranger = rawAccount(QStringLiteral("stranger"), QStringLiteral("x"), &m_strangerRecorder);
    QVERIFY(m_stranger);
}

void TestXmppMessenger::cleanupTestCase()
{
    // The pointer is null if initTestCase stopped early. The recorders are members declared after
    // their connections, so they are destroyed before them; taking them out here keeps a
    // connection from holding a pointer to a recorder that is gone.
    if (m_raw)
        m_raw->removeExtension(&m_recorder);
    if (m_stranger)
        m_stranger->removeExtension(&m_strangerRecorder);
    // Taken down in the reverse of the order of use: first the clients, then the XMPP side they
    // talk to, then the simulator behind it.
    m_client.reset();
    m_rawClient.reset();
    m_bridge.reset();
    m_sim.reset();
}

// One row per subject and direction: "up" is sent by the client and read by the simulator's
// XMPP side, "down" is pushed by the simulator and read by the client. The expected message is
// what the other end hands on ("*": any non-empty value, such as a stanza id).
void TestXmppMessenger::subjectsRoundTrip_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QJsonObject>("message");
    // Differs from the message wherever the way through an IQ adds, renames or converts something.
    // In the connect row the token inside "teacher-credentials" comes out as a top-level "token",
    // the width 1920.7 as 1920, and "receiver" and "activeDisplay" are added as false.
    QTest::addColumn<QJsonObject>("expected");
    // Parses both literals while the table is being built, so a typo in any row stops the run
    // before the first row is tried.
    auto row = [](const char *name, const char *direction, const char *message, const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(direction) << json(message) << json(expected);
    };
    // ---- calls and files: envelope with "dest" ----
    row("up negotiating offer", "up",
        R"({"subject":"negotiating","from":"c1","to":"admin-receiver","source":"c1","callId":"k1","type":"offer",
            "sdp":"v=0\r\no=- 1 2 IN IP4 127.0.0.1\r\ns=-\r\n"})",
        R"({"subject":"negotiating","from":"c1","to":"admin-receiver","source":"c1","dest":"admin-receiver",
            "callId":"k1","type":"offer","sdp":"v=0\r\no=- 1 2 IN IP4 127.0.0.1\r\ns=-\r\n"})");
    // "dest" is not part of what is sent. For call and file subjects the reading end adds it with
    // the value of "to", here c1. The candidate's "id" stays a string and its "label" a number.
    row("down negotiating candidate", "down",
        R"({"subject":"negotiating","from":"admin-receiver","to":"c1","source":"admin-receiver","callId":"k1",
            "type":"candidate","id":"0","label":1,"candidate":"candidate:1 1 UDP 1 127.0.0.1 5000 typ host"})",
        R"({"subject":"negotiating","from":"admin-receiver","to":"c1","source":"admin-receiver","dest":"c1",
            "callId":"k1","type":"candidate","id":"0","label":1,
            "candidate":"candidate:1 1 UDP 1 127.0.0.1 5000 typ host"})");
    // Three subjects with the same fields, each tested in both directions. The call id is k1 on
    // the way up and k2 on the way down, which tells the two rows of a subject apart.
    for (const char *subject : {"call-up", "hang-up", "accept-call"}) {
        const QByteArray up = QByteArray("up ") + subject, down = QByteArray("down ") + subject;
        QTest::newRow(up.constData())
            << "up"
            << json(QByteArray(R"({"subject":")") + subject + R"(","from":"c1","to":"admin-receiver","source":"c1","callId":"k1"})")
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"c1","to":"admin-receiver","source":"c1","dest":"admin-receiver","callId":"k1"})");
        QTest::newRow(down.constData())
            << "down"
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"admin-receiver","to":"c1","source":"admin-receiver","callId":"k2"})")
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"admin-receiver","to":"c1","source":"admin-receiver","dest":"c1","callId":"k2"})");
    }
    row("up track-uuid", "up",
        R"({"subject":"track-uuid","from":"c1","to":"admin-receiver","source":"c1","callId":"k1","trackId":"t1",
            "uuid":"u1","mediaStreamId":"s1"})",
        R"({"subject":"track-uuid","from":"c1","to":"admin-receiver","source":"c1","dest":"admin-receiver",
            "callId":"k1","trackId":"t1","uuid":"u1","mediaStreamId":"s1"})");
    // These subjects share one set of fields, "callId" and "fileId", so one template covers them.
    // They are sent up only, and gain "dest" as the call subjects do.
    for (const char *subject : {"send-file", "accept-file", "reject-file", "cancel-send-file", "cancel-receive-file"}) {
        QTest::newRow((QByteArray("up ") + subject).constData())
            << "up"
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"c1","to":"admin-receiver","source":"c1","callId":"k1","fileId":"f1"})")
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"c1","to":"admin-receiver","source":"c1","dest":"admin-receiver","callId":"k1","fileId":"f1"})");
    }
    // ---- meeting subjects ----
    row("up connect", "up",
        R"({"subject":"connect","from":"c1","to":"admin-receiver","source":"c1","meetingId":"987654",
            "branding":"Quillon","body":{"node":{"uid":"c1","name":"Room PC","deviceType":"desktop",
            "deviceOS":"linux","quillonVersion":"1.2","screenLabel":"screen","cameraLabel":"camera",
            "audioLabel":"audio","rotate":90,"width":1920.7,"height":1080,"mutedScreen":true,"mutedMic":false,
            "touchback-control":true,"teacher":1,"connection-status":2,"teacher-credentials":{"token":"t0k"}}}})",
        R"({"subject":"connect","from":"c1","to":"admin-receiver","source":"c1","meetingId":"987654",
            "branding":"Quillon","token":"t0k","body":{"node":{"uid":"c1","name":"Room PC","deviceType":"desktop",
            "deviceOS":"linux","quillonVersion":"1.2","screenLabel":"screen","cameraLabel":"camera",
            "audioLabel":"audio","rotate":90,"width":1920,"height":1080,"mutedScreen":true,"mutedMic":false,
            "touchback-control":true,"teacher":1,"connection-status":2,"receiver":false,"activeDisplay":false}}})");
    // Settings left out of the message come back with a default of false, 0 or "", so the expected
    // object has to name each one. The same holds for each node: c1 is sent with a name and a size
    // only and returns with its full set of fields. "source" is missing in the message and is
    // filled with the sender's uid.
    row("down connected_to_quillon", "down",
        R"({"subject":"connected_to_quillon","from":"admin-receiver","to":"c1","maxUsers":8,"moderatorMode":true,
            "maxUsersGridView":4,"activeCamera":true,"whiteBoardAllow":true,
            "body":{"nodes":[{"uid":"admin-receiver","name":"Receiver","receiver":true,"deviceType":"desktop",
            "deviceOS":"linux","connection-status":2},{"uid":"c1","name":"Room PC","width":1280,"height":720}]}})",
        R"({"subject":"connected_to_quillon","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "activeCamera":true,"activeDisplayAllow":false,"audioAllow":false,"cameraAllow":false,
            "fileShareAllow":false,"realTimeMediaStatsEnabled":false,"whiteBoardAllow":true,
            "loginAsTeacherAllow":false,"moderatorMode":true,"maxUsers":8,"pixlaneAllow":false,
            "broadCastToDisplaysAllow":false,"remoteControlAllow":false,"teacherInModeratorAllow":false,
            "teacherInLobbyAllow":false,"grid-maximize-allow":false,"reconnect-allow":false,"maxUsersGridView":4,
            "preview-screen-allow":false,"moderator-preview-screen-allow":false,"meeting-unique-id":"",
            "body":{"nodes":[
             {"uid":"admin-receiver","name":"Receiver","deviceType":"desktop","deviceOS":"linux","screenLabel":"",
              "cameraLabel":"","audioLabel":"","rotate":0,"width":0,"height":0,"mutedScreen":false,
              "mutedMic":false,"touchback-control":false,"teacher":0,"connection-status":2,"receiver":true,
              "activeDisplay":false},
             {"uid":"c1","name":"Room PC","deviceType":"","deviceOS":"","screenLabel":"","cameraLabel":"",
              "audioLabel":"","rotate":0,"width":1280,"height":720,"mutedScreen":false,"mutedMic":false,
              "touchback-control":false,"teacher":0,"connection-status":0,"receiver":false,"activeDisplay":false}]}})");
    // Sizes are cut toward zero, not rounded: 1280.9 becomes 1280 and -3.5 becomes -3, where
    // rounding down would give -4.
    row("down screen-size", "down",
        R"({"subject":"screen-size","from":"admin-receiver","to":"c1","source":"admin-receiver","width":1280.9,
            "height":-3.5})",
        R"({"subject":"screen-size","from":"admin-receiver","to":"c1","source":"admin-receiver","width":1280,
            "height":-3})");
    // A message sent up to "all" is still marked "all" when the receiver reads it. Compare the row
    // "down active-display to all", where the client reads its own uid instead.
    row("up screen-size", "up",
        R"({"subject":"screen-size","from":"c1","to":"all","source":"c1","width":1920,"height":1080})",
        R"({"subject":"screen-size","from":"c1","to":"all","source":"c1","width":1920,"height":1080})");
    row("down set-teacher", "down",
        R"({"subject":"set-teacher","from":"admin-receiver","to":"c1","target":"c1","teacher":1,
            "users":[{"client-uid":"u3","name":"Guest3"}]})",
        R"({"subject":"set-teacher","from":"admin-receiver","to":"c1","source":"admin-receiver","target":"c1",
            "teacher":1,"users":[{"client-uid":"u3","name":"Guest3"}]})");
    // Without "users" in the message the key stays absent on the other side; it does not turn into
    // an empty array.
    row("down set-teacher without users", "down",
        R"({"subject":"set-teacher","from":"admin-receiver","to":"c1","target":"c1","teacher":2})",
        R"({"subject":"set-teacher","from":"admin-receiver","to":"c1","source":"admin-receiver","target":"c1",
            "teacher":2})");
    row("down set-connection-status", "down",
        R"({"subject":"set-connection-status","from":"admin-receiver","to":"c1","target":"c1","connection-status":3})",
        R"({"subject":"set-connection-status","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "target":"c1","connection-status":3})");
    // The request arrives under another subject, "active-display", and the flag becomes the
    // target: "activate":false gives an empty target, and true, in the next row, keeps c1.
    row("up active-display-change off", "up",
        R"({"subject":"active-display-change","from":"c1","to":"admin-receiver","target":"c1","activate":false})",
        R"({"subject":"active-display","from":"c1","to":"admin-receiver","source":"c1","target":""})");
    row("up active-display-change on", "up",
        R"({"subject":"active-display-change","from":"c1","to":"admin-receiver","target":"c1","activate":true})",
        R"({"subject":"active-display","from":"c1","to":"admin-receiver","source":"c1","target":"c1"})");
    // Pushed to "all" but read with "to":"c1", the uid of the client that receives it.
    row("down active-display to all", "down",
        R"({"subject":"active-display","from":"admin-receiver","to":"all","target":"c1"})",
        R"({"subject":"active-display","from":"admin-receiver","to":"c1","source":"admin-receiver","target":"c1"})");
    // The update is read as a plain "active-display" as well. The test therefore waits for the
    // subject in the expected object, not for the one it sent.
    row("down active-display-update", "down",
        R"({"subject":"active-display-update","from":"admin-receiver","to":"c1","target":"c9"})",
        R"({"subject":"active-display","from":"admin-receiver","to":"c1","source":"admin-receiver","target":"c9"})");
    row("down active-display-response", "down",
        R"({"subject":"active-display-response","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "target":"c1","body":{"success":true}})",
        R"({"subject":"active-display-response","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "target":"c1","body":{"success":true}})");
    row("up view-active-display", "up",
        R"({"subject":"view-active-display","from":"c1","to":"admin-receiver","source":"c1","view":true})",
        R"({"subject":"view-active-display","from":"c1","to":"admin-receiver","source":"c1","view":true})");
    // "source" is left out on purpose in this row and the next; it comes back equal to "from".
    row("up begin-remote-control", "up",
        R"({"subject":"begin-remote-control","from":"c1","to":"admin-receiver"})",
        R"({"subject":"begin-remote-control","from":"c1","to":"admin-receiver","source":"c1"})");
    row("up end-remote-control", "up",
        R"({"subject":"end-remote-control","from":"c1","to":"admin-receiver"})",
        R"({"subject":"end-remote-control","from":"c1","to":"admin-receiver","source":"c1"})");
    row("up drawing_cleared", "up",
        R"({"subject":"drawing_cleared","from":"c1","to":"all","body":{"target":"c1"}})",
        R"({"subject":"drawing_cleared","from":"c1","to":"all","source":"c1","body":{"target":"c1"}})");
    // The sent body holds only "mute". The reading end adds the "uid" of the sender, so the
    // signalling can tell whose screen or microphone is meant.
    for (const char *subject : {"mute-screen", "mute-mic"}) {
        QTest::newRow((QByteArray("down ") + subject).constData())
            << "down"
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"admin-receiver","to":"c1","body":{"mute":true}})")
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"admin-receiver","to":"c1","source":"admin-receiver","body":{"mute":true,"uid":"admin-receiver"}})");
    }
    row("up active-camera", "up",
        R"({"subject":"active-camera","from":"c1","to":"all","source":"c1","body":{"onoff":true}})",
        R"({"subject":"active-camera","from":"c1","to":"all","source":"c1","body":{"onoff":true}})");
    row("down status-camera-ad", "down",
        R"({"subject":"status-camera-ad","from":"admin-receiver","to":"c1","body":{"onoff":true}})",
        R"({"subject":"status-camera-ad","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "body":{"onoff":true}})");
    row("down airplay-rotate", "down",
        R"({"subject":"airplay-rotate","from":"admin-receiver","to":"c1","body":{"angle":270}})",
        R"({"subject":"airplay-rotate","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "body":{"angle":270}})");
    for (const char *subject : {"enable-file-sharing", "disable-file-sharing"}) {
        QTest::newRow((QByteArray("down ") + subject).constData())
            << "down" << json(QByteArray(R"({"subject":")") + subject + R"(","from":"admin-receiver","to":"c1"})")
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"admin-receiver","to":"c1","source":"admin-receiver"})");
    }
    // The capitals belong to the subjects and must stay as they are: subjectsWithoutIqAreRefused
    // expects "share_file" to be refused.
    for (const char *subject : {"share_File", "request_File", "file_Refused", "file_downloaded"}) {
        QTest::newRow((QByteArray("up ") + subject).constData())
            << "up"
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"c1","to":"admin-receiver","body":{"filename":"notes.pdf"}})")
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","from":"c1","to":"admin-receiver","source":"c1","body":{"filename":"notes.pdf"}})");
    }
    row("down share-file-cancel", "down",
        R"({"subject":"share-file-cancel","from":"admin-receiver","to":"c1","source":"admin-receiver"})",
        R"({"subject":"share-file-cancel","from":"admin-receiver","to":"c1","source":"admin-receiver"})");
    // What goes in as "id" comes out as "label". In this message "id" is the label of a stream,
    // not the id of a stanza.
    row("down mediastream-label", "down",
        R"({"subject":"mediastream-label","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "stream":"s1","id":"screen"})",
        R"({"subject":"mediastream-label","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "stream":"s1","label":"screen"})");
    // The body does not come back unchanged: "share-audio" is sent as false and read as true, and
    // the one user in the list is gone. The row pins this for the message "invite".
    row("up presentation", "up",
        R"({"subject":"presentation","from":"c1","to":"admin-receiver","body":{"message":"invite",
            "presentationId":"p1","quality":"hd","share-audio":false,"users":[{"client-uid":"c1"}]}})",
        R"({"subject":"presentation","from":"c1","to":"admin-receiver","source":"c1","body":{"message":"invite",
            "presentationId":"p1","quality":"hd","share-audio":true,"users":[]}})");
    row("up presentation-mode", "up",
        R"({"subject":"presentation-mode","from":"c1","to":"admin-receiver","body":{"success":true}})",
        R"({"subject":"presentation-mode","from":"c1","to":"admin-receiver","source":"c1","body":{"success":true}})");
    // An answer keeps both its "type" and its "id", so the asking side can match it to the
    // request. The next row is a request: it gets some stanza id, and "success" and "reason" come
    // back as false and "".
    row("down moderator-preview-screen answer", "down",
        R"({"subject":"moderator-preview-screen","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "type":"result","id":"mps-1","body":{"action":"start","track-uuid":"tu","client-uid":"c2",
            "success":true,"reason":""}})",
        R"({"subject":"moderator-preview-screen","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "type":"result","id":"mps-1","body":{"action":"start","track-uuid":"tu","client-uid":"c2",
            "success":true,"reason":""}})");
    row("up moderator-preview-screen", "up",
        R"({"subject":"moderator-preview-screen","from":"c1","to":"admin-receiver","source":"c1",
            "body":{"action":"stop","track-uuid":"tu","client-uid":"c2"}})",
        R"({"subject":"moderator-preview-screen","from":"c1","to":"admin-receiver","source":"c1","id":"*",
            "body":{"action":"stop","track-uuid":"tu","client-uid":"c2","success":false,"reason":""}})");
    // Here the reader does not get c1 as "from"; the row asks only for some non-empty value.
    // "source" stays empty because the message does not set it.
    row("up get-capabilities", "up",
        R"({"subject":"get-capabilities","from":"c1","to":"admin-receiver","quillonVersion":"1.2",
            "branding":"Quillon","name":"Room PC","deviceType":"desktop","deviceOS":"linux"})",
        R"({"subject":"get-capabilities","from":"*","to":"admin-receiver","source":"","quillonVersion":"1.2",
            "branding":"Quillon","name":"Room PC","deviceType":"desktop","deviceOS":"linux"})");
    // A "source" given in the message is kept. The row after this one leaves it out and reads ""
    // instead.
    row("up teacher-info", "up",
        R"({"subject":"teacher-info","from":"c1","to":"admin-receiver","source":"c1","body":{"token":"t0k"}})",
        R"({"subject":"teacher-info","from":"*","to":"admin-receiver","source":"c1","body":{"token":"t0k"}})");
    row("up drop-from-lobby-request", "up",
        R"({"subject":"drop-from-lobby-request","from":"c1","to":"admin-receiver","body":{"uid":"u7"}})",
        R"({"subject":"drop-from-lobby-request","from":"*","to":"admin-receiver","source":"","body":{"uid":"u7"}})");
    // The body comes back with exactly the keys that were sent. Unlike the nodes of "connect", it
    // gains no defaults.
    row("up client-info", "up",
        R"({"subject":"client-info","from":"c1","to":"all","source":"c1","body":{"uid":"c1","name":"Room PC",
            "deviceType":"desktop"}})",
        R"({"subject":"client-info","from":"c1","to":"all","source":"c1","body":{"uid":"c1","name":"Room PC",
            "deviceType":"desktop"}})");
    row("down lobby-user-add", "down",
        R"({"subject":"lobby-user-add","from":"admin-receiver","to":"c1","body":{"uid":"u7","name":"Guest"}})",
        R"({"subject":"lobby-user-add","from":"admin-receiver","to":"c1","source":"admin-receiver",
            "body":{"uid":"u7","name":"Guest"}})");
    // ---- shared media: envelope with the stanza id ----
    row("up mediaList", "up",
        R"({"subject":"mediaList","from":"c1","to":"admin-receiver","mediaList":[{"id":"m1","name":"a.png",
            "url":"https://media.test/a.png","type":1}]})",
        R"({"subject":"mediaList","id":"*","from":"c1","to":"admin-receiver","mediaList":[{"id":"m1",
            "name":"a.png","url":"https://media.test/a.png","type":1}]})");
    // Media messages carry the stanza's "id" and have no "source". None is given here, so any
    // non-empty id will do. The "url", also left out, stays absent.
    row("down addMedia", "down",
        R"({"subject":"addMedia","from":"admin-receiver","to":"c1","media":{"id":"m2","name":"b.mp4","type":2}})",
        R"({"subject":"addMedia","id":"*","from":"admin-receiver","to":"c1","media":{"id":"m2","name":"b.mp4",
            "type":2}})");
    // These subjects carry a media id and nothing else, so a single template is enough for all of
    // them.
    for (const char *subject : {"stepBackMedia", "cancelDownload", "cancelMedia", "downloadMedia",
                                "stepForwardMedia", "pauseMedia", "playMedia", "removeMedia", "stopMedia"}) {
        QTest::newRow((QByteArray("up ") + subject).constData())
            << "up"
            << json(QByteArray(R"({"subject":")") + subject + R"(","from":"c1","to":"admin-receiver","mediaId":"m1"})")
            << json(QByteArray(R"({"subject":")") + subject
                    + R"(","id":"*","from":"c1","to":"admin-receiver","mediaId":"m1"})");
    }
    // An "id" given in the message is used as the stanza id and comes back as it is, unlike in the
    // rows that expect "*".
    row("down mediaAdded", "down",
        R"({"subject":"mediaAdded","from":"admin-receiver","to":"c1","id":"add-7","mediaId":"m2"})",
        R"({"subject":"mediaAdded","id":"add-7","from":"admin-receiver","to":"c1","mediaId":"m2"})");
    row("down mediaError", "down",
        R"({"subject":"mediaError","from":"admin-receiver","to":"c1","mediaId":"m2","errorCode":4})",
        R"({"subject":"mediaError","id":"*","from":"admin-receiver","to":"c1","mediaId":"m2","errorCode":4})");
    row("up muteMedia", "up",
        R"({"subject":"muteMedia","from":"c1","to":"admin-receiver","mediaId":"m1","muted":true})",
        R"({"subject":"muteMedia","id":"*","from":"c1","to":"admin-receiver","mediaId":"m1","muted":true})");
    // Last: the receiver forgets the client it refuses and the one that leaves.
    row("down connection-refused", "down",
        R"({"subject":"connection-refused","from":"admin-receiver","to":"c1","body":{"reason":3}})",
        R"({"subject":"connection-refused","from":"admin-receiver","to":"c1","source":"c1","body":{"reason":3}})");
    // Add new rows above these last two, where the simulator still counts c1 as a member of the
    // meeting.
    row("up disconnect", "up", R"({"subject":"disconnect","from":"c1","to":"all","source":"c1"})",
        R"({"subject":"disconnect","from":"c1","to":"all","source":"c1"})");
}

// Sends one message through the chosen direction and compares what the other end hands on. "up"
// reads the list of incoming messages the bridge keeps; "down" tells the simulator to push the
// message and watches the client's received signal.
void TestXmppMessenger::subjectsRoundTrip()
{
    QFETCH(QString, direction);
    QFETCH(QJsonObject, message);
    QFETCH(QJsonObject, expected);
    // Taken from the expected object because some subjects change on the way, such as
    // "active-display-change", which arrives as "active-display".
    const QString subject = expected.value("subject").toString();
    QString why;
    if (direction == QLatin1String("up")) {
        // The bridge's list still holds the messages of earlier rows. Starting the search at this
        // index skips them, so an old message with the same subject cannot satisfy the row.
        const int before = m_bridge->messages(QStringLiteral("IN")).size();
        QVERIFY(m_client->send(message));
        QJsonObject got;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QList<QJsonObject> in = m_bridge->messages(QStringLiteral("IN"));
                for (int i = before; i < in.size(); ++i) {
                    // The first new message with the right subject is taken, matching or not. A
                    // wrong field then fails at once in the comparison below with its name, not as
                    // a timeout.
                    if (in.at(i).value("subject").toString() == subject) {
                        got = in.at(i);
                        return true;
                    }
                }
                m_bridge->waitLine(QStringLiteral("\x01"), 20);
                return false;
            }(),
            5000);
        QVERIFY2(matches(got, expected, &why),
                 qPrintable(why + QStringLiteral(" in ") + QJsonDocument(got).toJson(QJsonDocument::Compact)));
    } else {
        // A late answer to an earlier row may come first: the pushed message is the one that
        // matches.
        QSignalSpy received(m_client.get(), &halcyon::XmppRouteMessenger::received);
        // The spy above is created before the command, so a fast push is not missed.
        m_sim->command(QJsonObject{{"cmd", "send"}, {"reply", message}});
        QJsonObject got;
        const bool found = QTest::qWaitFor(
            [&] {
                // Goes through everything received so far on each try. A message with the right
                // subject but other content does not end the wait; it is kept in "got" so that a
                // failure can show the last candidate.
                for (const QList<QVariant> &args : received) {
                    const QJsonObject m = args.first().toJsonValue().toObject();
                    if (m.value("subject").toString() != subject)
                        continue;
                    got = m;
                    if (matches(m, expected, &why))
                        return true;
                }
                return false;
            },
            5000);
        // If no message with the subject came at all, "why" is empty and the object printed is {}.
        QVERIFY2(found, qPrintable(why + QStringLiteral(" in ") + QJsonDocument(got).toJson(QJsonDocument::Compact)));
    }
}

// What the client answers to an IQ from its receiver: a plain result, a result that echoes the
// presentation, one that repeats the value or the track, or nothing.
void TestXmppMessenger::answers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("answer"); // "result" (with the attributes checked), "none"
    QTest::newRow("call-up: result") << "call-up" << "result";
    QTest::newRow("presentation set: echo") << "presentation" << "result";
    // In XMPP a result closes an exchange and must not be answered in turn. The remote control
    // response below is sent as a result for the same reason.
    QTest::newRow("presentation result: none") << "presentation-result" << "none";
    QTest::newRow("presentation-mode: value") << "presentation-mode" << "result";
    QTest::newRow("track-uuid: track") << "track-uuid" << "result";
    QTest::newRow("begin-remote-control-response: none") << "remote-control-response" << "none";
    QTest::newRow("media-list: result, once the sender is known") << "media-list" << "result";
}

// The test plays the receiver: it builds an IQ, sends it from m_raw to the client, waits until the
// client has passed it on as a message, and then looks for the result among the IQs that m_raw
// received.
void TestXmppMessenger::answers()
{
    QFETCH(QString, kind);
    QFETCH(QString, answer);
    // Each row has its own kind and so its own id, which keeps answers to earlier rows, still
    // stored in the recorder, from being found.
    const QString id = QStringLiteral("a-") + kind;
    const QString to = m_rawClient->jid();
    QSignalSpy received(m_rawClient.get(), &halcyon::XmppRouteMessenger::received);
    std::unique_ptr<xmpp::Iq> iq;
    // Sets the three uids of the envelope shared by the signalling IQs: who sends, who is
    // addressed, and on whose behalf. It takes a reference to the base type, so it works for every
    // kind except the media list.
    auto wrapper = [&](QuillonSignalingIq &s) {
        s.setFromUuid(QStringLiteral("admin-receiver"));
        s.setToUuid(kUid);
        s.setSourceUuid(QStringLiteral("admin-receiver"));
    };
    if (kind == QLatin1String("call-up")) {
        auto *c = new CallUpIq;
        wrapper(*c);
        c->setCallId(QStringLiteral("k9"));
        iq.reset(c);
    } else if (kind.startsWith(QLatin1String("presentation"))) {
        // The prefix test above lets in three kinds. "presentation-mode" is a class of its own and
        // must be split off here; the other two differ only in the type of the IQ.
        if (kind == QLatin1String("presentation-mode")) {
            auto *p = new PresentationModeIq;
            wrapper(*p);
            p->setValue(true);
            iq.reset(p);
        } else {
            // These four values are looked up again in the answer below, so the two places change
            // together.
            auto *p = new PresentationIq(QStringLiteral("kick"), QStringLiteral("p9"), QStringLiteral("hd"), false);
            wrapper(*p);
            PresentationUserElement user;
            user.setClientUid(kUid);
            user.setPosition(2);
            user.setMaximized(true);
            p->setUsers({user});
            if (kind == QLatin1String("presentation-result"))
                p->setType(xmpp::Iq::Result);
            iq.reset(p);
        }
    } else if (kind == QLatin1String("track-uuid")) {
        auto *t = new TrackUuidIq;
        wrapper(*t);
        t->setCallId(QStringLiteral("k9"));
        t->setTrackId(QStringLiteral("track-9"));
        t->setUuid(QStringLiteral("uu"));
        iq.reset(t);
    } else if (kind == QLatin1String("remote-control-response")) {
        auto *r = new BeginRemoteControlResponseIq;
        wrapper(*r);
        r->setType(xmpp::Iq::Result);
        r->setValue(true);
        iq.reset(r);
    } else {
        // A media IQ has a sender and an addressee but no source, and it is not a signalling IQ,
        // so the helper above does not fit it.
        auto *l = new MediaListIq;
        l->setFromUuid(QStringLiteral("admin-receiver"));
        l->setToUuid(kUid);
        iq.reset(l);
    }
    iq->setId(id);
    iq->setTo(to);
    QVERIFY(m_raw->sendStanza(*iq));
    // Every row must reach the signalling, including those that get no answer. For a "none" row
    // this also shows that the client has handled the IQ before the test concludes anything from
    // the silence.
    QVERIFY(received.wait(5000));
    // A "none" row has to sit out its whole time limit, so it gets 800 ms. The others return as
    // soon as the result is there and can afford 5 seconds.
    const QDomElement reply = m_recorder.waitFor(id, QStringLiteral("result"), answer == QLatin1String("none") ? 800 : 5000);
    if (answer == QLatin1String("none")) {
        QVERIFY(reply.isNull());
        return;
    }
    QVERIFY2(!reply.isNull(), "no result IQ");
    QCOMPARE(reply.attribute(QStringLiteral("to")), m_raw->jid());
    // The IQ's first child is the envelope with the uids, and the element inside that is the
    // payload with the fields of the subject.
    const QDomElement payload = reply.firstChildElement().firstChildElement();
    if (kind == QLatin1String("presentation")) {
        QCOMPARE(payload.attribute(QStringLiteral("message")), QStringLiteral("kick"));
        QCOMPARE(payload.attribute(QStringLiteral("presentationId")), QStringLiteral("p9"));
        QCOMPARE(payload.attribute(QStringLiteral("quality")), QStringLiteral("hd"));
        QCOMPARE(payload.attribute(QStringLiteral("share-audio")), QStringLiteral("false"));
        QCOMPARE(payload.elementsByTagName(QStringLiteral("user")).size(), 1);
        QCOMPARE(received.first().first().toJsonValue().toObject().value("subject").toString(),
                 QStringLiteral("presentation"));
    } else if (kind == QLatin1String("presentation-mode")) {
        QCOMPARE(payload.attribute(QStringLiteral("value")), QStringLiteral("true"));
    } else if (kind == QLatin1String("track-uuid")) {
        QCOMPARE(payload.attribute(QStringLiteral("track-id")), QStringLiteral("track-9"));
        // The track is repeated in the answer but its call is not. An attribute that is absent
        // reads as an empty string, which is what this compares with.
        QCOMPARE(payload.attribute(QStringLiteral("call-id")), QString());
    }
}

// A message for "all" leaves the client as one stanza to the receiver; passing it on to the others
// is the receiver's work, tested in receiverRelaysToTheOthers.
void TestXmppMessenger::allGoesOnceToTheReceiver()
{
    const int before = m_recorder.received.size();
    QVERIFY(m_rawClient->send(json(R"({"subject":"call-up","from":"c1","to":"all","source":"c1","callId":"k5"})")));
    QTRY_COMPARE_WITH_TIMEOUT(m_recorder.received.size(), before + 1, 5000);
    // The count was right a moment ago. The pause gives a second copy time to show up before the
    // count is checked again.
    QTest::qWait(300);
    QCOMPARE(m_recorder.received.size(), before + 1);
    const QDomElement iq = m_recorder.received.last();
    // The two addresses differ on purpose: the stanza goes to the receiver's JID, while the
    // envelope inside still says "all", so the receiver can see that it has to pass the message
    // on.
    QCOMPARE(iq.attribute(QStringLiteral("to")), m_raw->jid());
    QCOMPARE(iq.attribute(QStringLiteral("type")), QStringLiteral("set"));
    QCOMPARE(iq.firstChildElement().attribute(QStringLiteral("to")), QStringLiteral("all"));
    // To a uid nobody announced: a warning, nothing sent.
    LogCapture log;
    QVERIFY(!m_rawClient->send(json(R"({"subject":"call-up","from":"c1","to":"ghost","callId":"k6"})")));
    QVERIFY(log.contains(QStringLiteral("XMPP client not known:")));
}

void TestXmppMessenger::subjectsWithoutIqAreRefused_data()
{
    // The rows are addressed to "all", which allGoesOnceToTheReceiver shows can be delivered. A
    // refusal is then due to the subject and not to an unknown addressee.
    QTest::addColumn<QJsonObject>("message");
    // Subjects only a receiver sends, WebSocket-only subjects, letter case, no subject at all.
    for (const char *subject : {"local-subscription", "result-capabilities", "active-display-response",
                                "begin-remote-control-response", "remote-control-finished", "lobby-user-add",
                                "receiver-preview-screen", "result-presentation", "share_file", "Connect"})
        QTest::newRow(subject) << QJsonObject{{"subject", subject}, {"from", "c1"}, {"to", "all"}};
    QTest::newRow("no subject") << QJsonObject{{"from", "c1"}, {"to", "all"}};
}

void TestXmppMessenger::subjectsWithoutIqAreRefused()
{
    QFETCH(QJsonObject, message);
    const int before = m_recorder.received.size();
    LogCapture log;
    QVERIFY(!m_rawClient->send(message));
    QVERIFY(log.contains(QStringLiteral("No IQ carries the subject")));
    // send() has already returned false. The short pause is there to catch a stanza that was sent
    // in spite of that.
    QTest::qWait(100);
    QCOMPARE(m_recorder.received.size(), before);
}

// IQs from outside the meeting: another account, or the receiver's account from another
// resource. None reaches the signalling; each request is refused, and the refusal is its only
// answer.
void TestXmppMessenger::strangersChangeNothing_data()
{
    // Chooses the sending account: true for the third account, false for the receiver's own
    // account under the resource "display".
    QTest::addColumn<bool>("stranger");
    QTest::addColumn<QString>("kind");
    QTest::newRow("stranger: connected_to_quillon") << true << "connected";
    QTest::newRow("stranger: call-up") << true << "call-up";
    QTest::newRow("stranger: mute-screen") << true << "mute";
    QTest::newRow("stranger: play-media") << true << "play-media";
    QTest::newRow("stranger: media-list") << true << "media-list";
    // The account is the right one here and only the resource is wrong: m_client's receiver is
    // logged in as "sim". Comparing JIDs without their resource would let these rows through.
    QTest::newRow("receiver's other resource: stop-media") << false << "stop-media";
    QTest::newRow("receiver's other resource: connected_to_quillon") << false << "connected";
    QTest::newRow("receiver's other resource: call-up") << false << "call-up";
}

void TestXmppMessenger::strangersChangeNothing()
{
    QFETCH(bool, stranger);
    QFETCH(QString, kind);
    xmpp::Connection *from = stranger ? m_stranger.get() : m_raw.get();
    Recorder *recorder = stranger ? &m_strangerRecorder : &m_recorder;
    // Kept for the comparison at the end. An accepted "connected" IQ could bind "admin-receiver"
    // to the sender's address, and later messages for the receiver would then go there.
    const QHash<QString, QString> participants = m_client->participants();
    QSignalSpy received(m_client.get(), &halcyon::XmppRouteMessenger::received);
    std::unique_ptr<xmpp::Iq> iq;
    // Claims to come from the receiver by uid, so that the address of the sender is the only thing
    // wrong with the IQ. Returning the base pointer lets the call be passed straight to
    // iq.reset().
    const auto signaling = [](QuillonSignalingIq *s) {
        s->setFromUuid(QStringLiteral("admin-receiver"));
        s->setToUuid(kUid);
        s->setSourceUuid(QStringLiteral("admin-receiver"));
        return s;
    };
    const auto media = [](MediaIq *m) {
        m->setFromUuid(QStringLiteral("admin-receiver"));
        m->setToUuid(kUid);
        return m;
    };
    if (kind == QLatin1String("connected")) {
        auto *c = new ConnectedToMeetingIq;
        // A participant list with a single entry, which says that the receiver is to be found at
        // the sender's own address.
        QuillonClient record;
        record.setUid(QStringLiteral("admin-receiver"));
        record.setClientJid(from->jid());
        record.setReceiver(true);
        c->addClient(record);
        iq.reset(signaling(c));
    } else if (kind == QLatin1String("call-up")) {
        auto *c = new CallUpIq;
        c->setCallId(QStringLiteral("evil"));
        iq.reset(signaling(c));
    } else if (kind == QLatin1String("mute")) {
        iq.reset(signaling(new MuteScreenIq));
    } else if (kind == QLatin1String("play-media")) {
        auto *m = new PlayMediaIq;
        m->setMediaId(QStringLiteral("m1"));
        iq.reset(media(m));
    } else if (kind == QLatin1String("stop-media")) {
        auto *m = new StopMediaIq;
        m->setMediaId(QStringLiteral("m1"));
        iq.reset(media(m));
    } else {
        iq.reset(media(new MediaListIq));
    }
    // The suffix keeps the ids apart for kinds that are sent from both accounts, such as "call-up"
    // with "-s" and "-r".
    const QString id = QStringLiteral("evil-") + kind + (stranger ? "-s" : "-r");
    iq->setId(id);
    // Sent to m_client and not to m_rawClient, because for m_rawClient the account m_raw is the
    // genuine receiver.
    iq->setTo(m_client->jid());
    QVERIFY(from->sendStanza(*iq));
    const QDomElement refusal = recorder->waitFor(id, QStringLiteral("error"));
    QVERIFY2(!refusal.isNull(), "no refusal");
    QCOMPARE(refusal.firstChildElement(QStringLiteral("error")).attribute(QStringLiteral("type")), QStringLiteral("auth"));
    // The refusal is the one answer: no result came before it (the stream keeps their order).
    QVERIFY(recorder->find(id, QStringLiteral("result")).isNull());
    // No further wait is needed: the refusal has already made its way back, so the client has
    // dealt with the IQ.
    QCOMPARE(received.count(), 0);
    QCOMPARE(m_client->participants(), participants);
}

// Initialising again while connected reports the connection at once and makes no second set
// of connections: an IQ still gives one answer and one message.
void TestXmppMessenger::secondInitializeKeepsOneConnection()
{
    QSignalSpy connected(m_rawClient.get(), &halcyon::XmppRouteMessenger::connected);
    // The same settings as clientFor used for this client, including the resource "desk2", so this
    // is a repetition and not a change of account.
    QVERIFY(m_rawClient->initialize(QJsonObject{{"xmppServer", "127.0.0.1"}, {"xmppPort", m_server.c2sPort()},
                                                {"xmppNode", "client"}, {"xmppDomain", kDomain},
                                                {"xmppResource", "desk2"}, {"xmppPassword", "client-secret"}}));
    // There is no wait before this check: the signal has to be emitted inside initialize() itself.
    // Code that initialises and then expects the signal works the same with a new client and a
    // connected one.
    QCOMPARE(connected.count(), 1);
    QSignalSpy received(m_rawClient.get(), &halcyon::XmppRouteMessenger::received);
    HangUpIq iq;
    iq.setFromUuid(QStringLiteral("admin-receiver"));
    iq.setToUuid(kUid);
    iq.setSourceUuid(QStringLiteral("admin-receiver"));
    iq.setCallId(QStringLiteral("k7"));
    iq.setId(QStringLiteral("once-1"));
    iq.setTo(m_rawClient->jid());
    QVERIFY(m_raw->sendStanza(iq));
    QVERIFY(!m_recorder.waitFor(QStringLiteral("once-1"), QStringLiteral("result")).isNull());
    // Both the message and the answer have arrived by now. The pause lets duplicates caused by a
    // second set of connections arrive too.
    QTest::qWait(300);
    QCOMPARE(received.count(), 1);
    // Counts stored IQs with this id whatever their type, so an error in addition to the result
    // would also make the count 2.
    int answers = 0;
    for (const QDomElement &e : m_recorder.received)
        answers += e.attribute(QStringLiteral("id")) == QLatin1String("once-1") ? 1 : 0;
    QCOMPARE(answers, 1);
}

// The answers to the receiver's device-management requests: the message names the request's
// id and addresses, and the answer goes to them as it stands.
void TestXmppMessenger::deviceAnswers_data()
{
    QTest::addColumn<QJsonObject>("message");
    QTest::addColumn<QString>("type");
    // Searched for in the text of the whole answer; an empty value in this column or the next
    // means there is nothing to check.
    QTest::addColumn<QString>("mustContain");
    QTest::addColumn<QString>("mustNotContain");
    // The configuration carries the password of the proxy along with its host. The host must
    // appear in the answer and the password must not.
    QTest::newRow("getDeviceInfoResult")
        << json(R"({"subject":"getDeviceInfoResult","configuration":{"deviceName":"Room PC","airPlay":true,
                    "proxy":{"type":"HTTP","host":"proxy.test","port":3128,"user":"u","password":"pw-secret"},
                    "mediaDevices":{"audio":{"input":[{"type":"input","id":"mic1","name":"Mic","selected":true}]}}}})")
        << "result" << "proxy.test" << "pw-secret";
    QTest::newRow("setDeviceInfoError")
        << json(R"({"subject":"setDeviceInfoError","error":{"proxy":{"reason":"unreachable"}}})") << "error"
        << "unreachable" << "";
    QTest::newRow("UpdateCommandResult") << json(R"({"subject":"UpdateCommandResult"})") << "result" << "" << "";
    QTest::newRow("addDeviceRequestResult")
        << json(R"({"subject":"addDeviceRequestResult","name":"Room PC","platform":"linux"})") << "result"
        << "linux" << "";
}

void TestXmppMessenger::deviceAnswers()
{
    QFETCH(QJsonObject, message);
    QFETCH(QString, type);
    QFETCH(QString, mustContain);
    QFETCH(QString, mustNotContain);
    // Built from the subject, so each row finds its own answer in the shared recorder.
    const QString id = QStringLiteral("dev-") + message.value("subject").toString();
    message.insert("id", id);
    // A full JID and not a uid, unlike the messages elsewhere: these answers go to the address the
    // request came from.
    message.insert("to", m_raw->jid());
    message.insert("from", m_rawClient->jid());
    QVERIFY(m_rawClient->send(message));
    // The type is part of the search, so a setDeviceInfoError sent as an ordinary result would not
    // be found and the row would fail.
    const QDomElement answer = m_recorder.waitFor(id, type);
    QVERIFY2(!answer.isNull(), "no answer");
    QString text;
    QTextStream stream(&text);
    // Writes the complete stanza out as text, so the two searches below cover attributes and
    // elements at any depth.
    answer.save(stream, 0);
    if (!mustContain.isEmpty())
        QVERIFY2(text.contains(mustContain), qPrintable(text));
    if (!mustNotContain.isEmpty())
        QVERIFY2(!text.contains(mustNotContain), qPrintable(text));
}

// The receiver's side passes a message for "all" from one participant on to every other one,
// and not back to the sender.
void TestXmppMessenger::receiverRelaysToTheOthers()
{
    // Joins the meeting as the given uid and waits for the participant list in reply. The spy is
    // set up before sending, and all messages received are searched, since others may come before
    // the list. If send() fails, the wait is skipped and the result is false.
    auto connectAs = [this](XMPPClientMessenger *client, const char *uid) {
        QSignalSpy received(client, &halcyon::XmppRouteMessenger::received);
        const QJsonObject connect{{"subject", "connect"}, {"from", uid}, {"to", "admin-receiver"}, {"source", uid},
                                  {"meetingId", kMeeting},
                                  {"body", QJsonObject{{"node", QJsonObject{{"uid", uid}, {"name", uid}}}}}};
        return client->send(connect) && QTest::qWaitFor([&] {
                   for (const QList<QVariant> &args : received)
                       if (args.first().toJsonValue().toObject().value("subject") == QLatin1String("connected_to_quillon"))
                           return true;
                   return false;
               }, 5000);
    };
    // c1 has joined once in initTestCase, but the last rows of the round trip take it out of the
    // meeting again.
    QVERIFY(connectAs(m_client.get(), "c1"));
    std::unique_ptr<XMPPClientMessenger> second = clientFor(QStringLiteral("desk3"), kMeeting);
    QVERIFY(second);
    QVERIFY(connectAs(second.get(), "c2"));

    // Created after both have joined, so the messages from joining are not in these spies.
    QSignalSpy atFirst(m_client.get(), &halcyon::XmppRouteMessenger::received);
    QSignalSpy atSecond(second.get(), &halcyon::XmppRouteMessenger::received);
    QVERIFY(second->send(json(R"({"subject":"mute-screen","from":"c2","to":"all","body":{"mute":true}})")));
    const auto muteCount = [](const QSignalSpy &spy) {
        int n = 0;
        for (const QList<QVariant> &args : spy)
            n += args.first().toJsonValue().toObject().value("subject") == QLatin1String("mute-screen") ? 1 : 0;
        return n;
    };
    // One copy has to arrive at c1. After the pause that follows, a second copy at c1 or an echo
    // to c2 would show in the two counts.
    QTRY_COMPARE_WITH_TIMEOUT(muteCount(atFirst), 1, 5000);
    QTest::qWait(300);
    QCOMPARE(muteCount(atFirst), 1);
    QCOMPARE(muteCount(atSecond), 0);
    QJsonObject relayed;
    for (const QList<QVariant> &args : atFirst)
        if (args.first().toJsonValue().toObject().value("subject") == QLatin1String("mute-screen"))
            relayed = args.first().toJsonValue().toObject();
    QString why;
    // The relayed copy is addressed to c1 in place of "all" but still speaks as c2, in "from", in
    // "source" and in the uid of the body, so c1 sees who was muted and not who passed it on.
    QVERIFY2(matches(relayed, json(R"({"subject":"mute-screen","from":"c2","to":"c1","source":"c2",
                                         "body":{"mute":true,"uid":"c2"}})"), &why),
             qPrintable(why));
}

namespace {
// An IQ of the kind a row names, with its own fields set where the client reads them; the type is
// the one the XMPP client passes on.
std::unique_ptr<xmpp::Iq> iqOfKind(const QString &kind, const QString &participantJid)
{
    std::unique_ptr<xmpp::Iq> iq;
    // Takes ownership of the IQ and sets its type, a set unless the row's kind is an answer. The
    // raw pointers in the branches below exist only until they are handed over here.
    const auto make = [&](xmpp::Iq *made, xmpp::Iq::Type type = xmpp::Iq::Set) {
        made->setType(type);
        iq.reset(made);
    };
    if (kind == QLatin1String("connect")) {
        auto *c = new ConnectToMeetingIq;
        // Announces the sender's real address, so that for this IQ the uids set by the caller
        // decide whether it is accepted.
        c->setClientJid(participantJid);
        c->setName(QStringLiteral("Display"));
        c->setMeetingId(kRawMeeting);
        make(c);
    } else if (kind == QLatin1String("connection-refused")) {
        make(new ConnectionRefusedIq);
    } else if (kind == QLatin1String("connected-to-meeting")) {
        auto *c = new ConnectedToMeetingIq;
        QuillonClient record;
        // A uid the receiver has not listed. If the client believed this list, p7 would turn up
        // among its participants and the comparison at the end of the test would fail.
        record.setUid(QStringLiteral("p7"));
        record.setClientJid(participantJid);
        c->addClient(record);
        make(c);
    } else if (kind == QLatin1String("disconnect")) {
        make(new DisconnectFromMeetingIq);
    } else if (kind == QLatin1String("set-teacher")) {
        auto *t = new SetTeacherIq;
        t->setTarget(kUid);
        t->setTeacher(3);
        make(t);
    } else if (kind == QLatin1String("set-connection-status")) {
        auto *c = new SetConnectionStatusIq;
        c->setTarget(kUid);
        c->setConnectionStatus(4);
        make(c);
    } else if (kind == QLatin1String("active-display")) {
        auto *a = new BecomeActiveDisplayIq;
        a->setTarget(kUid);
        make(a);
    } else if (kind == QLatin1String("active-display-response")) {
        auto *r = new BecomeActiveDisplayResponseIq;
        r->setValue(true);
        // Sent as a set although it is called a response, so its row expects a refusal.
        make(r);
    } else if (kind == QLatin1String("remote-control-response")) {
        auto *r = new BeginRemoteControlResponseIq;
        r->setValue(true);
        // A result, as are "end-remote-control-response", "result-capabilities" and "media-added".
        // For these the test expects no error, only that nothing gets through.
        make(r, xmpp::Iq::Result);
    } else if (kind == QLatin1String("end-remote-control-response")) {
        auto *r = new EndRemoteControlResponseIq;
        r->setValue(true);
        make(r, xmpp::Iq::Result);
    } else if (kind == QLatin1String("remote-control-finished")) {
        make(new RemoteControlFinishedIq);
    } else if (kind == QLatin1String("view-active-display")) {
        make(new ShowActiveDisplayIq);
    } else if (kind == QLatin1String("enable-file-sharing")) {
        make(new EnableFileSharingIq);
    } else if (kind == QLatin1String("airplay-rotate")) {
        make(new AirplayRotateIq);
    } else if (kind == QLatin1String("presentation")) {
        make(new PresentationIq(QStringLiteral("user-list")));
    } else if (kind == QLatin1String("presentation-mode")) {
        make(new PresentationModeIq);
    } else if (kind == QLatin1String("receiver-preview-screen")) {
        make(new ReceiverPreviewScreenIq);
    } else if (kind == QLatin1String("moderator-preview-screen")) {
        make(new ModeratorPreviewScreenIq);
    } else if (kind == QLatin1String("result-capabilities")) {
        make(new ResultCapabilitiesIq, xmpp::Iq::Result);
    } else if (kind == QLatin1String("lobby-user-add")) {
        make(new LobbyUserAddIq);
    } else if (kind == QLatin1String("lobby-user-remove")) {
        make(new LobbyUserRemoveIq);
    } else if (kind == QLatin1String("media-list")) {
        make(new MediaListIq);
    } else if (kind == QLatin1String("add-media")) {
        make(new AddMediaIq);
    } else if (kind == QLatin1String("media-added")) {
        make(new MediaAddedIq, xmpp::Iq::Result);
    } else if (kind == QLatin1String("media-error")) {
        make(new MediaErrorIq);
    } else if (kind == QLatin1String("mute-media")) {
        make(new MuteMediaIq);
    } else if (kind == QLatin1String("remove-media")) {
        make(new RemoveMediaIq);
    } else if (kind == QLatin1String("cancel-media")) {
        make(new CancelMediaIq);
    } else if (kind == QLatin1String("download-media")) {
        make(new DownloadMediaIq);
    } else if (kind == QLatin1String("play-media")) {
        make(new PlayMediaIq);
    } else if (kind == QLatin1String("pause-media")) {
        make(new PauseMediaIq);
    } else if (kind == QLatin1String("stop-media")) {
        make(new StopMediaIq);
    } else if (kind == QLatin1String("forward-media")) {
        make(new ForwardMediaIq);
    } else if (kind == QLatin1String("back-media")) {
        make(new BackMediaIq);
    } else if (kind == QLatin1String("cancel-download")) {
        make(new CancelDownloadIq);
    } else if (kind == QLatin1String("call-up")) {
        auto *c = new CallUpIq;
        c->setCallId(QStringLiteral("forged"));
        make(c);
    } else if (kind == QLatin1String("mute-screen")) {
        auto *m = new MuteScreenIq;
        m->setValue(true);
        make(m);
    } else if (kind == QLatin1String("screen-size")) {
        make(new SetScreenSizeIq);
    } else if (kind == QLatin1String("drawing-cleared")) {
        auto *c = new ClearDrawingsIq;
        c->setTarget(kUid);
        make(c);
    } else {
        // A misspelt kind in a row stops the run here with its name, before a null IQ could be
        // used by the test.
        qFatal("no IQ for the row's kind %s", qPrintable(kind));
    }
    return iq;
}
} // namespace

// A participant the receiver listed (the stranger's account, as "p9") sends what only the receiver
// may send (who is in the meeting, presents, teaches or controls, the meeting's settings, the shared
// list, the answers to this client's requests), even in its own name; or what a participant may say
// of itself, but in the name of the receiver, of another participant or of this client ("from" and
// "source" are both the uids an IQ speaks as). Each is refused, none reaches the signalling, nor
// changes whose address a uid has. The same participant speaking of itself as itself gets through.
void TestXmppMessenger::participantsSpeakOnlyAsThemselves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("from");
    // Only signalling IQs carry a source. In the rows with media kinds this column has no effect.
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("accepted");
    // With these kinds the uid is the sender's own and correct, so the kind alone has to be the
    // reason for the refusal.
    for (const char *kind :
         {"connect", "connection-refused", "connected-to-meeting", "disconnect", "set-teacher", "set-connection-status",
          "active-display", "active-display-response", "remote-control-response", "end-remote-control-response",
          "remote-control-finished", "view-active-display", "enable-file-sharing", "airplay-rotate", "presentation",
          "presentation-mode", "receiver-preview-screen", "moderator-preview-screen", "result-capabilities",
          "lobby-user-add", "lobby-user-remove", "media-list", "add-media", "media-added", "media-error", "mute-media",
          "remove-media", "cancel-media", "download-media", "play-media", "pause-media", "stop-media", "forward-media",
          "back-media", "cancel-download"})
        QTest::newRow(qPrintable(QStringLiteral("%1 in its own name").arg(QLatin1String(kind))))
            << kind << "p9" << "p9" << false;
    // A mixture of both reasons: "call-up" and "mute-screen" are allowed from a participant and
    // fail only because of the uid, while the others are reserved for the receiver as well.
    for (const char *kind : {"call-up", "set-teacher", "disconnect", "mute-screen", "remote-control-response",
                             "media-list"})
        QTest::newRow(qPrintable(QStringLiteral("%1 as the receiver").arg(QLatin1String(kind))))
            << kind << "admin-receiver" << "admin-receiver" << false;
    // p8 is on the receiver's list, but at another address than the one this IQ comes from. Being
    // a known uid is therefore not enough.
    QTest::newRow("call-up as another participant") << "call-up" << "p8" << "p8" << false;
    QTest::newRow("call-up as nobody") << "call-up" << "" << "" << false;
    // From here to "drawing-cleared for nobody" the "from" is honest and only the "source" names
    // someone else or nobody, which shows that both are checked.
    QTest::newRow("connect announcing another participant") << "connect" << "p9" << "p8" << false;
    QTest::newRow("disconnect for this client") << "disconnect" << "p9" << kUid << false;
    QTest::newRow("mute-screen for this client") << "mute-screen" << "p9" << kUid << false;
    QTest::newRow("call-up for the receiver") << "call-up" << "p9" << "admin-receiver" << false;
    QTest::newRow("screen-size for another participant") << "screen-size" << "p9" << "p8" << false;
    QTest::newRow("drawing-cleared for nobody") << "drawing-cleared" << "p9" << "" << false;
    // The counterpart of the refused rows: these kinds pass when both uids are the sender's own.
    // Without them, a client that refused everything would also pass the test.
    QTest::newRow("mute-screen as itself") << "mute-screen" << "p9" << "p9" << true;
    QTest::newRow("call-up as itself") << "call-up" << "p9" << "p9" << true;
    QTest::newRow("screen-size as itself") << "screen-size" << "p9" << "p9" << true;
    QTest::newRow("drawing-cleared as itself") << "drawing-cleared" << "p9" << "p9" << true;
}

void TestXmppMessenger::participantsSpeakOnlyAsThemselves()
{
    QFETCH(QString, kind);
    QFETCH(QString, from);
    QFETCH(QString, source);
    QFETCH(bool, accepted);
    const QString participantJid = m_stranger->jid();

    // The receiver lists the stranger's account as participant p9 (once).
    if (m_rawClient->participants().value(QStringLiteral("p9")) != participantJid) {
        // The list is sent from inside the test, and only if p9 is not known yet, so a single row
        // can also be run on its own.
        QSignalSpy joined(m_rawClient.get(), &halcyon::XmppRouteMessenger::received);
        ConnectedToMeetingIq list;
        list.setFromUuid(QStringLiteral("admin-receiver"));
        list.setToUuid(kUid);
        list.setSourceUuid(QStringLiteral("admin-receiver"));
        // The receiver lists itself too, at its true address. p8 gets an address nobody is logged
        // in at, because the rows need it only as a uid that belongs to someone else.
        for (const auto &[uid, jid] : {std::pair<QString, QString>{QStringLiteral("admin-receiver"), m_raw->jid()},
                                        {QStringLiteral("p9"), participantJid},
                                        {QStringLiteral("p8"), QStringLiteral("other@meet.test/x")}}) {
            QuillonClient record;
            record.setUid(uid);
            record.setClientJid(jid);
            record.setReceiver(uid == QLatin1String("admin-receiver"));
            list.addClient(record);
        }
        list.setId(QStringLiteral("list-p9"));
        list.setTo(m_rawClient->jid());
        QVERIFY(m_raw->sendStanza(list));
        // The participants are read only after the message has come through, when the client has
        // taken the list in.
        QVERIFY(joined.wait(5000));
        QCOMPARE(m_rawClient->participants().value(QStringLiteral("p9")), participantJid);
    }
    // Taken after the list has arrived, so it contains p8 and p9 and any later difference comes
    // from the IQ of this row.
    const QHash<QString, QString> participants = m_rawClient->participants();

    QSignalSpy received(m_rawClient.get(), &halcyon::XmppRouteMessenger::received);
    const std::unique_ptr<xmpp::Iq> iq = iqOfKind(kind, participantJid);
    // iqOfKind returns the common base type, and the two families of IQ have separate setters for
    // their uids. The cast finds out which family this one belongs to.
    if (auto *signaling = dynamic_cast<QuillonSignalingIq *>(iq.get())) {
        signaling->setFromUuid(from);
        signaling->setToUuid(kUid);
        signaling->setSourceUuid(source);
    } else {
        auto *media = dynamic_cast<MediaIq *>(iq.get());
        // Null if the IQ belongs to neither family, which would otherwise crash in the next line.
        QVERIFY(media);
        media->setFromUuid(from);
        media->setToUuid(kUid);
    }
    // The row's name with hyphens for spaces, for instance "forged-call-up-as-nobody". Row names
    // are unique, so the ids are too.
    const QString id = QStringLiteral("forged-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    iq->setId(id);
    iq->setTo(m_rawClient->jid());
    QVERIFY(m_stranger->sendStanza(*iq));

    if (accepted) {
        // An accepted IQ shows itself twice: the sender gets a result, and the message reaches the
        // signalling once with the sender's uid unchanged.
        QVERIFY(!m_strangerRecorder.waitFor(id, QStringLiteral("result")).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
        QCOMPARE(received.first().first().toJsonValue().toObject().value("from").toString(), from);
        return;
    }
    // A request is refused; a result (the answers to this client's requests) is only dropped.
    if (iq->type() == xmpp::Iq::Get || iq->type() == xmpp::Iq::Set) {
        const QDomElement refusal = m_strangerRecorder.waitFor(id, QStringLiteral("error"));
        QVERIFY2(!refusal.isNull(), "no refusal");
        QCOMPARE(refusal.firstChildElement(QStringLiteral("error")).attribute(QStringLiteral("type")),
                 QStringLiteral("auth"));
        // Read after the refusal has arrived, so a result sent before it would already be in the
        // list.
        QVERIFY(m_strangerRecorder.find(id, QStringLiteral("result")).isNull());
    }
    // The participant's next IQ, of itself in its own name, comes after the forged one: when it
    // has arrived, the forged one was handled.
    MuteScreenIq own;
    own.setFromUuid(QStringLiteral("p9"));
    own.setToUuid(kUid);
    own.setSourceUuid(QStringLiteral("p9"));
    // An id of its own, so the answer to this IQ is not taken for an answer to the forged one.
    own.setId(id + QStringLiteral("-own"));
    own.setTo(m_rawClient->jid());
    QVERIFY(m_stranger->sendStanza(own));
    QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 5000);
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.first().first().toJsonValue().toObject().value("from").toString(), QStringLiteral("p9"));
    // The uids still lead to the same addresses as before, so a refused "connect" or participant
    // list has left nothing behind.
    QCOMPARE(m_rawClient->participants(), participants);
}

QTEST_MAIN(TestXmppMessenger)
#include "tst_xmppmessenger.moc"
