// The IQ families between two accounts of a real prosody on loopback: a call set-up carrying an
// SDP offer of the RTC layer, the type rule of every received class (the client answers none of
// them by itself), and device-management requests from a sender other than the meeting's
// receiver.

#include "xmppserver.h"

#include <xmpp/connection.h>
#include <xmpp/iq/device/deviceinfoiq.h>
#include <xmpp/iq/device/lumoraiq.h>
#include <xmpp/iq/media/mediaiq.h>
#include <xmpp/xmppclient.h>

#include <obrtc/obrtc.h>
#include <obrtc/signalinginterface.h>
#include <obrtc/webrtccore.h>

#include <QDir>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using xmpp::XMPPClient;
using namespace xmpp::iq;

namespace {
// initTestCase() registers each user with the password user + "-secret"; the two logins spell
// those passwords out.
const char *const kClientUser = "alice";
const char *const kPeerUser = "bob";

// Keeps every IQ the peer receives, in order, as elements.
class Recorder : public xmpp::ConnectionExtension
{
    Q_OBJECT
public:
    // The result tells the connection whether the stanza was taken: other stanzas are passed on,
    // while each IQ is claimed, so the peer sends no answer of its own.
    bool handleStanza(const QDomElement &stanza) override
    {
        if (stanza.tagName() != QLatin1String("iq"))
            return false;
        // Stored before seen() is emitted, because waitFor() searches the list as soon as the
        // signal wakes it. A QDomElement shares ownership of its document, so the entry stays
        // readable after this call.
        received << stanza;
        emit seen();
        return true;
    }
    // Gives the first entry that matches both id and type, or -1. An answer repeats the id of its
    // request, so the type is needed to tell a result from an error.
    int indexOf(const QString &id, const QString &type) const
    {
        for (int i = 0; i < received.size(); ++i) {
            if (received.at(i).attribute(QStringLiteral("id")) == id && received.at(i).attribute(QStringLiteral("type")) == type)
                return i;
        }
        return -1;
    }
    // Returns at once if the IQ is already in the list. Otherwise each arrival, also of an
    // unrelated IQ, starts a new wait of 5 s, so the total can be longer than that.
    bool waitFor(const QString &id, const QString &type)
    {
        QSignalSpy spy(this, &Recorder::seen);
        while (indexOf(id, type) < 0) {
            if (!spy.wait(5000))
                return false;
        }
        return true;
    }
    QList<QDomElement> received;

signals:
    void seen();
};

// The RTC layer's signalling, keeping the session descriptions it sends.
class SdpCapture : public obrtc::SignalingInterface
{
    Q_OBJECT
public:
    void sendIceCandidate(const QUuid &, const int &, const QString &, const QString &) override {}
    // Passed on as a signal so that a QSignalSpy can wait for the description, which the RTC layer
    // produces some time after the call is accepted.
    void sendSdp(const QUuid &, const QString &type, const QString &sdp) override { emit sdpSent(type, sdp); }
    void sendCallUp(const QUuid &) override {}
    void sendHangUp(const QUuid &) override {}
    void sendAcceptCall(const QUuid &) override {}
    void sendTrackUuid(const QUuid &, const QString &, const QString &, const QString &) override {}
    void sendSendFile(const QUuid &, const QUuid &) override {}
    void sendAcceptFile(const QUuid &, const QUuid &) override {}
    void sendRejectFile(const QUuid &, const QUuid &) override {}
    void sendCancelSendFile(const QUuid &, const QUuid &) override {}
    void sendCancelReceiveFile(const QUuid &, const QUuid &) override {}
    void sendMessage(const QJsonObject &) override {}

signals:
    void sdpSent(QString type, QString sdp);
};

// Sends a marker IQ to the peer when the client's signal is emitted.
class SignalSeen : public QObject
{
    Q_OBJECT
public:
    // Has to be set before the signal can arrive: calling an empty std::function throws.
    std::function<void()> onSeen;
public slots:
    // Takes no arguments, so it can be connected to any signal; Qt drops the arguments a slot does
    // not ask for.
    void seen() { onSeen(); }
};

using Factory = std::function<std::unique_ptr<xmpp::Iq>()>;

// Returns a function and not an object, so each row of typeRule() gets a fresh IQ with nothing
// left over from the row before.
template <class T>
Factory make()
{
    return [] { return std::unique_ptr<xmpp::Iq>(new T); };
}

// Turns the class name of a data row into an object of that class. Each class listed in
// typeRule_data() needs an entry: value() gives an empty function for an unknown name, and calling
// that throws.
const QHash<QString, Factory> &factories()
{
    static const QHash<QString, Factory> map = {
        {"CallUpIq", make<CallUpIq>()},
        {"BeginRemoteControlResponseIq", make<BeginRemoteControlResponseIq>()},
        {"PresentationIq", make<PresentationIq>()},
        {"ModeratorPreviewScreenIq", make<ModeratorPreviewScreenIq>()},
        {"ResultCapabilitiesIq", make<ResultCapabilitiesIq>()},
        {"ConnectBcastToDisplayIq", make<ConnectBcastToDisplayIq>()},
        {"ConnectBcastToDisplayResponseIq", make<ConnectBcastToDisplayResponseIq>()},
        {"DisconnectedBcastToDisplayResponseIq", make<DisconnectedBcastToDisplayResponseIq>()},
        {"ClientInfoIq", make<ClientInfoIq>()},
        {"MediaErrorIq", make<MediaErrorIq>()},
        {"MediaAddedIq", make<MediaAddedIq>()},
        {"AddMediaIq", make<AddMediaIq>()},
        {"StopMediaIq", make<StopMediaIq>()},
        {"MediaListIq", make<MediaListIq>()},
        {"MuteMediaIq", make<MuteMediaIq>()},
        {"CancelDownloadIq", make<CancelDownloadIq>()},
        {"GetDeviceInfoRequestIq", make<GetDeviceInfoRequestIq>()},
        {"RebootIq", make<RebootIq>()},
        {"AddDeviceConfirmationIq", make<AddDeviceConfirmationIq>()},
    };
    return map;
}
} // namespace

// The client under test is alice, and bob is a bare connection whose incoming IQs end up in the
// recorder. Both stay logged in across all tests, so the meeting's receiver set in one test still
// holds in the next unless that one sets its own.
class TestXmppFamilies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void callUpWithAnOffer();
    void typeRule_data();
    void typeRule();
    void deviceRequestFromAnotherSender();

private:
    bool send(xmpp::Iq &iq, const QString &type, const QString &id);

    XmppTestServer m_server;
    QTemporaryDir m_workDir;
    // Held by pointer so that cleanupTestCase() can end both connections while the server is still
    // there.
    std::unique_ptr<XMPPClient> m_client;
    std::unique_ptr<xmpp::Connection> m_peer;
    Recorder m_recorder;
    // Numbers the rows of typeRule(), so that no id is used twice on the shared connections.
    int m_counter = 0;
};

void TestXmppFamilies::initTestCase()
{
    QVERIFY(m_workDir.isValid());
    // The folder is left empty here, so the client finds no flag file in it.
    QVERIFY(QDir(m_workDir.path()).mkpath(QStringLiteral("assets")));
    QVERIFY(QDir::setCurrent(m_workDir.path()));
    QCoreApplication::setOrganizationName(QStringLiteral("XmppFamiliesTest"));
    qputenv("XDG_CONFIG_HOME", m_workDir.path().toUtf8());

    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    for (const char *user : {kClientUser, kPeerUser}) {
        QVERIFY2(m_server.registerAccount(QLatin1String(user), QLatin1String(XmppTestServer::kDomain),
                                          QLatin1String(user) + QLatin1String("-secret")),
                 qPrintable(m_server.errorString()));
    }
    // Done before either side connects; the settings object used for the peer below names no CA
    // itself.
    xmpp::ConnectionSettings::defaults().setCaCertificates(m_server.caCertificates());

    m_client = std::make_unique<XMPPClient>();
    QSignalSpy connected(m_client.get(), &XMPPClient::connected);
    QVERIFY(m_client->login(QStringLiteral("127.0.0.1"), m_server.c2sPort(), QLatin1String(kClientUser),
                            QLatin1String(XmppTestServer::kDomain), QStringLiteral("desk"), QStringLiteral("alice-secret")));
    QVERIFY(connected.wait(10000));

    m_peer = std::make_unique<xmpp::Connection>();
    // Added before connecting, so that no IQ can reach the peer unrecorded.
    m_peer->addExtension(&m_recorder);
    QSignalSpy peerConnected(m_peer.get(), &xmpp::Connection::connected);
    xmpp::ConnectionSettings settings;
    settings.setHost(QStringLiteral("127.0.0.1"));
    settings.setPort(m_server.c2sPort());
    settings.setDomain(QLatin1String(XmppTestServer::kDomain));
    settings.setUser(QLatin1String(kPeerUser));
    settings.setResource(QStringLiteral("display"));
    settings.setPassword(QStringLiteral("bob-secret"));
    m_peer->connectToServer(settings, xmpp::Presence(xmpp::Presence::Available));
    QVERIFY(peerConnected.wait(10000));
}

void TestXmppFamilies::cleanupTestCase()
{
    // The recorder is declared after m_peer and would be destroyed before it, so it is detached
    // first. The pointer is null when initTestCase() stopped early.
    if (m_peer)
        m_peer->removeExtension(&m_recorder);
    m_peer.reset();
    m_client.reset();
}

// Stamps the id, type and client's address on the IQ, overwriting what it held, so one object can
// be sent several times. The sender is not set: the server fills it in, as callUpWithAnOffer()
// checks. A type text that matches none of the four names leaves the IQ's own type as it was.
bool TestXmppFamilies::send(xmpp::Iq &iq, const QString &type, const QString &id)
{
    iq.setId(id);
    for (const xmpp::Iq::Type t : {xmpp::Iq::Error, xmpp::Iq::Get, xmpp::Iq::Set, xmpp::Iq::Result}) {
        if (xmpp::Iq::typeName(t) == type)
            iq.setType(t);
    }
    iq.setTo(m_client->jid());
    return m_peer->sendStanza(iq);
}

// Has two halves: the RTC layer first produces a session description, then that text travels from
// bob to alice inside an IQ and has to arrive unchanged.
void TestXmppFamilies::callUpWithAnOffer()
{
    // A real offer: the RTC layer's call offers once its peer has accepted.
    obrtc::WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    obrtc::OBRtc::instance()->init();
    const QUuid callId = QUuid::createUuid();
    QSharedPointer<obrtc::Call> call = obrtc::OBRtc::instance()->createCall(callId);
    QVERIFY(call);
    QSharedPointer<SdpCapture> capture(new SdpCapture);
    // Has to be in place before the acceptance below, or there would be nobody to receive the
    // offer.
    call->setSignalingInterface(capture);
    QSignalSpy sdp(capture.data(), &SdpCapture::sdpSent);
    // Stands for the remote side taking the call; the call answers it by sending its offer through
    // the capture.
    emit capture->acceptCallReceived(callId);
    QVERIFY(sdp.wait(10000));
    QCOMPARE(sdp.first().at(0).toString(), QStringLiteral("offer"));
    // A copy of the text, so the call can be closed before the XMPP half begins.
    const QString offer = sdp.first().at(1).toString();
    QVERIFY(offer.startsWith(QLatin1String("v=0\r\n")));
    call->close();

    QSignalSpy callUps(m_client.get(), &XMPPClient::callUpIqReceived);
    QSignalSpy negotiations(m_client.get(), &XMPPClient::webrtcNegotiationIqReceived);
    CallUpIq callUp;
    callUp.setFromUuid(QStringLiteral("peer-uid"));
    callUp.setToUuid(QStringLiteral("client-uid"));
    callUp.setSourceUuid(QStringLiteral("peer-uid"));
    callUp.setCallId(callId.toString(QUuid::WithoutBraces));
    // Sent ahead of the negotiation on the same stream. XMPP keeps that order, so when the
    // negotiation has arrived the call-up must be there too, and its count is checked without
    // another wait.
    QVERIFY(send(callUp, QStringLiteral("set"), QStringLiteral("call-1")));
    WebrtcNegotiationIq negotiation;
    negotiation.setFromUuid(QStringLiteral("peer-uid"));
    negotiation.setToUuid(QStringLiteral("client-uid"));
    negotiation.setSourceUuid(QStringLiteral("peer-uid"));
    negotiation.setSignalingType(QStringLiteral("offer"));
    // The same call id in both IQs is what ties the offer to the call-up.
    negotiation.setCallId(callUp.callId());
    negotiation.setBody(offer);
    QVERIFY(send(negotiation, QStringLiteral("set"), QStringLiteral("offer-1")));

    QVERIFY(negotiations.wait(5000));
    QCOMPARE(callUps.count(), 1);
    const auto receivedCallUp = callUps.first().first().value<CallUpIq>();
    QCOMPARE(receivedCallUp.callId(), callUp.callId());
    QCOMPARE(receivedCallUp.id(), QStringLiteral("call-1"));
    QCOMPARE(receivedCallUp.from(), m_peer->jid());
    const auto received = negotiations.first().first().value<WebrtcNegotiationIq>();
    // Compared byte for byte because SDP lines end in CR LF, and an XML parser reduces a literal
    // CR LF to LF. Equality shows that the line ends survive the trip.
    QCOMPARE(received.body().toUtf8(), offer.toUtf8());
    QCOMPARE(received.signalingType(), QStringLiteral("offer"));
    QCOMPARE(received.callId(), callUp.callId());
    // Never set above, so the received IQ reports -1 and not 0, which would be a valid line index.
    QCOMPARE(received.sdpMLineIndex(), -1);
    QCOMPARE(received.fromUuid(), QStringLiteral("peer-uid"));
    // The time stamp is not set by the test; it is the one the sent object already had, and it
    // keeps its milliseconds on the way.
    QCOMPARE(received.ts().toMSecsSinceEpoch(), negotiation.ts().toMSecsSinceEpoch());
}

// Crosses 19 classes with the four IQ types, which makes 76 rows. For CallUpIq with "get set", the
// get and set rows expect the signal, and the result and error rows expect none.
void TestXmppFamilies::typeRule_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("passed");
    // The client answers none of them itself: whoever takes an IQ answers it (for the media
    // commands, the messenger once it knows the sender may send them).
    const struct
    {
        // Has to match a key of factories() and the parameter type of the signal, as typeRule()
        // builds both from it.
        const char *className;
        const char *signal;
        const char *passedTypes;
    } rules[] = {
        {"CallUpIq", "callUpIqReceived", "get set"},
        {"ClientInfoIq", "clientInfoIqReceived", "get set"},
        {"ConnectBcastToDisplayIq", "connectBcastToDisplayReceived", "get set"},
        {"BeginRemoteControlResponseIq", "beginRemoteControlResponseIqReceived", "result"},
        {"ConnectBcastToDisplayResponseIq", "connectBcastToDisplayResponseReceived", "result"},
        {"DisconnectedBcastToDisplayResponseIq", "disconnectedBcastToDisplayResponseReceived", "result"},
        {"PresentationIq", "presentationIqReceived", "get set result"},
        {"ModeratorPreviewScreenIq", "moderatorPreviewScreenIqReceived", "get set result"},
        {"ResultCapabilitiesIq", "resultCapabilitiesIqReceived", "get set result"},
        {"MediaErrorIq", "mediaErrorIqReceived", "error get set"},
        {"MediaAddedIq", "mediaAddedIqReceived", "result"},
        {"AddMediaIq", "addMediaIqReceived", "get set"},
        {"StopMediaIq", "stopMediaIqReceived", "get set"},
        {"MediaListIq", "mediaListIqReceived", "get set"},
        {"MuteMediaIq", "muteMediaIqReceived", "get set"},
        {"CancelDownloadIq", "cancelDownloadIqReceived", "get set"},
        {"GetDeviceInfoRequestIq", "getDeviceInfoRequestIqReceived", "get set"},
        {"RebootIq", "rebootIqReceived", "get set"},
        {"AddDeviceConfirmationIq", "addDeviceConfirmationIqReceived", "get set"},
    };
    for (const auto &rule : rules) {
        // Split into whole words, so that contains() compares complete type names and not parts of
        // the text.
        const QStringList passing = QString::fromLatin1(rule.passedTypes).split(QLatin1Char(' '));
        for (const char *type : {"get", "set", "result", "error"}) {
            const bool passed = passing.contains(QLatin1String(type));
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(rule.className), QLatin1String(type))))
                << rule.className << rule.signal << type << passed;
        }
    }
}

// The peer sends an IQ of the class and type, then a mute-mic IQ that always passes. Once the
// client has signalled the mute-mic, the IQ before it is settled; the client then sends a marker
// to the peer, behind any result IQ it sent.
void TestXmppFamilies::typeRule()
{
    QFETCH(QString, className);
    QFETCH(QString, signal);
    QFETCH(QString, type);
    QFETCH(bool, passed);
    // Makes the peer the meeting's receiver, so that the sender rule tested in
    // deviceRequestFromAnotherSender() cannot stop an IQ that this test expects to pass.
    m_client->setMeetingReceiverJid(m_peer->jid());
    m_recorder.received.clear();
    const QString id = QStringLiteral("row-%1").arg(++m_counter);

    const QMetaObject *meta = m_client->metaObject();
    // The signal is looked up by name, for example callUpIqReceived(xmpp::iq::CallUpIq).
    // Normalising gives the spelling the meta-object uses, and a wrong name or class in the table
    // shows up as -1 in the next check.
    const int signalIndex = meta->indexOfSignal(
        QMetaObject::normalizedSignature(qPrintable(QStringLiteral("%1(xmpp::iq::%2)").arg(signal, className))));
    QVERIFY(signalIndex >= 0);
    const QMetaMethod method = meta->method(signalIndex);
    QSignalSpy spy(m_client.get(), method);
    SignalSeen seen;
    seen.onSeen = [this, id] {
        HangUpIq marker;
        marker.setId(QStringLiteral("seen-") + id);
        marker.setTo(m_peer->jid());
        m_client->sendPacket(marker);
    };
    // Signal and slot are known only at run time here, so the connection is made from their
    // QMetaMethod objects.
    QVERIFY(QObject::connect(m_client.get(), method, &seen, seen.metaObject()->method(seen.metaObject()->indexOfSlot("seen()"))));

    const std::unique_ptr<xmpp::Iq> iq = factories().value(className)();
    QVERIFY(send(*iq, type, id));
    // Created after the first IQ was sent but before the event loop runs again, so nothing can
    // have arrived yet. A blocked IQ gives no signal to wait for; this later one shows that its
    // turn has passed.
    QSignalSpy markers(m_client.get(), &XMPPClient::muteMicIqReceived);
    MuteMicIq marker;
    QVERIFY(send(marker, QStringLiteral("set"), QStringLiteral("marker-") + id));
    QVERIFY(markers.wait(5000));
    HangUpIq end;
    end.setId(QStringLiteral("end-") + id);
    end.setTo(m_peer->jid());
    QVERIFY(m_client->sendPacket(end));
    // Anything the client sent in answer to the row's IQ went out before this one, so once it has
    // arrived the recorder is complete for the row. "set" is the type HangUpIq has when none is
    // assigned.
    QVERIFY(m_recorder.waitFor(QStringLiteral("end-") + id, QStringLiteral("set")));

    QCOMPARE(spy.count(), passed ? 1 : 0);
    // Recognised, so never answered with an error by the stream engine.
    QCOMPARE(m_recorder.indexOf(id, QStringLiteral("error")), -1);
    // The recorder holds only what the peer receives, so a row that sends a result or an error
    // cannot mistake its own IQ for an answer.
    const int result = m_recorder.indexOf(id, QStringLiteral("result"));
    QCOMPARE(result, -1);
    QObject::disconnect(m_client.get(), nullptr, &seen, nullptr);
}

// Tries three settings of the meeting's receiver against the same sender: a stranger, the sender's
// own address with another resource, and its bare address. The first two are refused with an
// error, the last one passes.
void TestXmppFamilies::deviceRequestFromAnotherSender()
{
    QSignalSpy requests(m_client.get(), &XMPPClient::getDeviceInfoRequestIqReceived);
    QSignalSpy settings(m_client.get(), &XMPPClient::setDeviceInfoRequestIqReceived);

    // The meeting's receiver is another address: both requests are refused.
    m_client->setMeetingReceiverJid(QStringLiteral("receiver@meet.test/room"));
    GetDeviceInfoRequestIq get;
    QVERIFY(send(get, QStringLiteral("get"), QStringLiteral("info-1")));
    SetDeviceInfoRequestIq set;
    QVERIFY(send(set, QStringLiteral("set"), QStringLiteral("info-2")));
    // Either refusal may be in the list already when it is asked for, in which case waitFor()
    // returns immediately.
    QVERIFY(m_recorder.waitFor(QStringLiteral("info-1"), QStringLiteral("error")));
    QVERIFY(m_recorder.waitFor(QStringLiteral("info-2"), QStringLiteral("error")));
    QCOMPARE(requests.count(), 0);
    QCOMPARE(settings.count(), 0);
    // The index cannot be -1 here, because waitFor() has just found this entry.
    const QDomElement refusal = m_recorder.received.at(m_recorder.indexOf(QStringLiteral("info-1"), QStringLiteral("error")));
    QCOMPARE(refusal.attribute(QStringLiteral("from")), m_client->jid());
    const QDomElement error = refusal.firstChildElement(QStringLiteral("error"));
    QCOMPARE(error.attribute(QStringLiteral("code")), QStringLiteral("403"));
    QCOMPARE(error.attribute(QStringLiteral("type")), QStringLiteral("auth"));
    // The condition has to be the first child of the error; the repeated request follows it as a
    // second element.
    QCOMPARE(error.firstChildElement().tagName(), QStringLiteral("forbidden"));
    const QDomElement commands = error.firstChildElement(QStringLiteral("commands"));
    QCOMPARE(commands.namespaceURI(), LumoraIq::ns());
    // 2^31 is 2147483648. The present time in seconds is still below that, while in milliseconds
    // it is far above, so this fails for a stamp in seconds or one cut to 31 bits.
    QVERIFY(commands.attribute(QStringLiteral("ts")).toLongLong() > (Q_INT64_C(1) << 31));
    QVERIFY(!commands.firstChildElement(QStringLiteral("get-device-info")).isNull());
    // The refusal names the request but carries no content: the element is there and has no
    // children.
    QVERIFY(commands.firstChildElement(QStringLiteral("get-device-info")).firstChildElement().isNull());

    // The receiver's address with another resource is another sender.
    m_client->setMeetingReceiverJid(m_peer->jid() + QStringLiteral("-2"));
    QVERIFY(send(get, QStringLiteral("get"), QStringLiteral("info-4")));
    QVERIFY(m_recorder.waitFor(QStringLiteral("info-4"), QStringLiteral("error")));

    // From the receiver's bare address, in any case and with any resource, the request passes.
    m_client->setMeetingReceiverJid(QStringLiteral("%1@%2").arg(QLatin1String(kPeerUser), QLatin1String(XmppTestServer::kDomain)).toUpper());
    QVERIFY(send(get, QStringLiteral("get"), QStringLiteral("info-3")));
    QVERIFY(requests.wait(5000));
    // The first entry being info-3 also shows that info-4, sent before it, was never signalled.
    QCOMPARE(requests.first().first().value<GetDeviceInfoRequestIq>().id(), QStringLiteral("info-3"));
    QCOMPARE(m_recorder.indexOf(QStringLiteral("info-3"), QStringLiteral("error")), -1);
}

QTEST_MAIN(TestXmppFamilies)
#include "tst_xmppfamilies.moc"
