// The receiver simulator's XMPP side: logs in to the XMPP service as the receiver's account and
// carries a relayed meeting between the clients' IQs and the simulator's signalling WebSocket
// (receiver_sim.py), so that the simulator answers IQs the way it answers WebSocket messages.
//
// Every IQ received is turned into its JSON message by the receiver's messenger, printed as
// "IN <json>" and passed to the simulator; every message of the simulator is turned into its IQ
// and printed as "OUT <json>" ("UNSENT <json>" when no IQ carries it). "XMPP-READY <jid>" is
// printed once logged in, "WS-READY" once the simulator's socket is open.
//
// Usage: receiversim_xmpp --xmpp-host H --xmpp-port P --domain D --node N --resource R
//                         --password-file F --ca FILE --ws-host H --ws-port P

#include <xmpp/connection.h>
#include <messaging/xmppmessenger.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSocketNotifier>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTextStream>
#include <QWebSocket>

#include <cstdio>
#include <unistd.h>

using namespace xmpp::iq;

namespace {

void print(const char *tag, const QJsonObject &message)
{
    std::printf("%s %s\n", tag, QJsonDocument(message).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

QJsonObject envelope(const char *subject, const QuillonSignalingIq &iq)
{
    return QJsonObject{{"subject", QLatin1String(subject)},
                       {"from", iq.fromUuid()},
                       {"to", iq.toUuid()},
                       {"source", iq.sourceUuid()}};
}

class Bridge : public QObject
{
public:
    Bridge(const QJsonObject &login, const QUrl &simulator) : m_login(login), m_simulator(simulator)
    {
        connect(&m_messenger, &halcyon::XmppRouteMessenger::connected, this, [this] {
            std::printf("XMPP-READY %s\n", qPrintable(m_messenger.jid()));
            std::fflush(stdout);
        });
        connect(&m_messenger, &halcyon::XmppRouteMessenger::loginFail, this, [] {
            std::printf("XMPP-LOGIN-FAILED\n");
            std::fflush(stdout);
        });
        connect(&m_messenger, &halcyon::XmppRouteMessenger::received, this,
                [this](const QJsonValue &message) { toSimulator(message.toObject()); });
        hookRequests();

        m_socket.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QSslConfiguration tls;
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_socket.setSslConfiguration(tls);
        connect(&m_socket, &QWebSocket::sslErrors, this, [this] { m_socket.ignoreSslErrors(); });
        connect(&m_socket, &QWebSocket::connected, this, [] {
            std::printf("WS-READY\n");
            std::fflush(stdout);
        });
        connect(&m_socket, &QWebSocket::binaryMessageReceived, this, [this](const QByteArray &frame) {
            fromSimulator(QJsonDocument::fromJson(frame).object());
        });
    }

    void start()
    {
        m_socket.open(m_simulator);
        m_messenger.initialize(m_login, false);
    }

private:
    // The requests a receiver answers that the messenger does not turn into messages.
    void hookRequests()
    {
        xmpp::XMPPClient *c = m_messenger.client();
        connect(c, &xmpp::XMPPClient::getCapabilitiesIqReceived, this, [this](const GetCapabilitiesIq &iq) {
            m_capabilityRequests.insert(iq.fromUuid(), iq.id());
            QJsonObject m = envelope("get-capabilities", iq);
            m.insert("quillonVersion", iq.quillonVersion());
            m.insert("branding", iq.branding());
            m.insert("name", iq.name());
            m.insert("deviceType", iq.deviceType());
            m.insert("deviceOS", iq.deviceOs());
            toSimulator(m);
        });
        connect(c, &xmpp::XMPPClient::clientInfoIqReceived, this, [this](const ClientInfoIq &iq) {
            answer(iq, ClientInfoIq());
            const QuillonClient r = iq.client();
            QJsonObject m = envelope("client-info", iq);
            m.insert("body", QJsonObject{{"uid", r.uid()}, {"name", r.name()}, {"deviceType", r.deviceType()}});
            toSimulator(m);
        });
        connect(c, &xmpp::XMPPClient::teacherInfoIqReceived, this, [this](const TeacherInfoIq &iq) {
            answer(iq, TeacherInfoIq());
            QJsonObject m = envelope("teacher-info", iq);
            m.insert("body", QJsonObject{{"token", iq.token()}});
            toSimulator(m);
        });
        connect(c, &xmpp::XMPPClient::beginRemoteControlIqReceived, this, [this](const BeginRemoteControlIq &iq) {
            answer(iq, BeginRemoteControlIq());
            toSimulator(envelope("begin-remote-control", iq));
        });
        connect(c, &xmpp::XMPPClient::endRemoteControlIqReceived, this, [this](const EndRemoteControlIq &iq) {
            answer(iq, EndRemoteControlIq());
            toSimulator(envelope("end-remote-control", iq));
        });
        connect(c, &xmpp::XMPPClient::dropFromLobbyRequestIqReceived, this, [this](const DropFromLobbyRequestIq &iq) {
            answer(iq, DropFromLobbyRequestIq());
            QJsonObject m = envelope("drop-from-lobby-request", iq);
            m.insert("body", QJsonObject{{"uid", iq.uid()}});
            toSimulator(m);
        });
    }

    template <class T>
    void answer(const T &iq, T reply)
    {
        reply.setId(iq.id());
        reply.setTo(iq.from());
        reply.setFrom(iq.to());
        reply.setType(xmpp::Iq::Result);
        m_messenger.client()->sendPacket(reply);
    }

    void toSimulator(const QJsonObject &message)
    {
        print("IN", message);
        QJsonObject forwarded = message;
        // Over XMPP a client's request to present (or to stop) arrives as "active-display" naming
        // itself (or no one): the simulator takes it as the change it is.
        if (message.value("subject").toString() == QLatin1String("active-display")
            && message.value("from").toString() != QLatin1String(halcyon::XMPPMessenger::kReceiverKey)) {
            forwarded.insert("subject", QStringLiteral("active-display-change"));
            forwarded.insert("activate", !message.value("target").toString().isEmpty());
        }
        m_socket.sendBinaryMessage(QJsonDocument(forwarded).toJson(QJsonDocument::Compact));
    }

    // A participant's address: its uid as the messenger knows it, or a full JID as it stands.
    QString addressOf(const QString &to) const
    {
        const QHash<QString, QString> participants = m_messenger.participants();
        if (participants.contains(to))
            return participants.value(to);
        return to.contains(QLatin1Char('/')) ? to : QString();
    }

    template <class T>
    void wrap(T &iq, const QJsonObject &m)
    {
        iq.setFrom(m_messenger.jid());
        iq.setTo(addressOf(m.value("to").toString()));
        iq.setFromUuid(m.value("from").toString());
        iq.setToUuid(m.value("to").toString());
        iq.setSourceUuid(m.value("source").toString(m.value("from").toString()));
    }

    // Answers that only a receiver sends, which the messenger's verbs do not cover.
    bool receiverOnly(const QJsonObject &m)
    {
        const QString subject = m.value("subject").toString();
        const QJsonObject body = m.value("body").toObject();
        xmpp::XMPPClient *c = m_messenger.client();
        if (subject == QLatin1String("result-capabilities")) {
            ResultCapabilitiesIq iq;
            wrap(iq, m);
            iq.setType(xmpp::Iq::Result);
            iq.setId(m_capabilityRequests.take(m.value("to").toString()));
            iq.setLobbyMode(m.value("lobbyMode").toBool());
            iq.setLoginAsTeacherAllow(m.value("loginAsTeacherAllow").toBool());
            iq.setModeratorMode(m.value("moderatorMode").toBool());
            iq.setTeacherInLobbyAllow(m.value("teacherInLobbyAllow").toBool());
            iq.setTeacherInModeratorAllow(m.value("teacherInModeratorAllow").toBool());
            iq.setActiveDisplayAllow(m.value("activeDisplayAllow").toBool(true));
            iq.setMaxUsers(m.value("maxUsers").toInt(-1));
            iq.setReconnectAllow(m.value("reconnect-allow").toBool());
            c->sendPacket(iq);
            return true;
        }
        if (subject == QLatin1String("active-display-response")) {
            BecomeActiveDisplayResponseIq iq;
            wrap(iq, m);
            iq.setTarget(m.value("target").toString());
            iq.setValue(body.value("success").toBool());
            c->sendPacket(iq);
            return true;
        }
        if (subject == QLatin1String("lobby-user-add") || subject == QLatin1String("lobby-user-remove")) {
            if (subject == QLatin1String("lobby-user-add")) {
                LobbyUserAddIq iq;
                wrap(iq, m);
                iq.setUid(body.value("uid").toString());
                iq.setName(body.value("name").toString());
                c->sendPacket(iq);
            } else {
                LobbyUserRemoveIq iq;
                wrap(iq, m);
                iq.setUid(body.value("uid").toString());
                iq.setName(body.value("name").toString());
                c->sendPacket(iq);
            }
            return true;
        }
        return false;
    }

    void fromSimulator(const QJsonObject &message)
    {
        const QString subject = message.value("subject").toString();
        if (m_messenger.hasVerb(subject) ? m_messenger.send(message) : receiverOnly(message))
            print("OUT", message);
        else
            print("UNSENT", message);
    }

    QJsonObject m_login;
    QUrl m_simulator;
    halcyon::XMPPReceiverMessenger m_messenger;
    QWebSocket m_socket;
    QHash<QString, QString> m_capabilityRequests; // requester's JID -> request id
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    for (const char *name : {"xmpp-host", "xmpp-port", "domain", "node", "resource", "password-file", "ca",
                             "ws-host", "ws-port"})
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    parser.process(app);

    QFile ca(parser.value("ca"));
    if (ca.open(QIODevice::ReadOnly))
        xmpp::ConnectionSettings::defaults().setCaCertificates(QSslCertificate::fromData(ca.readAll()));
    // The password comes in a file, never on the command line.
    QFile passwordFile(parser.value("password-file"));
    QString password;
    if (passwordFile.open(QIODevice::ReadOnly))
        password = QString::fromUtf8(passwordFile.readAll()).trimmed();

    const QJsonObject login{{"xmppServer", parser.value("xmpp-host")},
                            {"xmppPort", parser.value("xmpp-port").toInt()},
                            {"xmppNode", parser.value("node")},
                            {"xmppDomain", parser.value("domain")},
                            {"xmppResource", parser.value("resource")},
                            {"xmppPassword", password}};
    const QUrl simulator(QStringLiteral("wss://%1:%2").arg(parser.value("ws-host"), parser.value("ws-port")));
    Bridge bridge(login, simulator);
    bridge.start();

    // The test ends the bridge by closing its standard input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
