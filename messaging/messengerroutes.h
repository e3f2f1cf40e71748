#pragma once

#include <app/servicedefinition.h>

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace halcyon {

// What the local messenger needs of DNS-SD: resolve a browsed receiver service by its name.
// resolveService answers with resolvedService or errorResolvingService.
class ReceiverServiceResolver : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void resolveService(const QString &service) = 0;

signals:
    void errorResolvingService(QString service);
    void resolvedService(QString service, QString hostName, int port);
};

// What the local messenger needs of the XMPP messenger: log in to the XMPP service, ask it for a
// receiver's address, relay JSON messages as IQs, and the lobby requests.
class XmppRouteMessenger : public QObject
{
    Q_OBJECT
public:
    enum XMPPErrorCode {
        UnkownError = 0,
        SslError = 1,
        CreateMeetingError = 2,
        TerminateMeetingError = 3,
        ReceiverJidError = 4,
        JoinLobbyError = 5,
        ExitLobbyError = 6,
    };
    Q_ENUM(XMPPErrorCode)

    using QObject::QObject;
    virtual bool initialize(const QJsonObject &params, bool receiver) = 0;
    virtual bool logout() = 0;
    virtual bool send(const QJsonValue &message) = 0;
    virtual bool requestReceiverJid(const QString &meetingId) = 0;
    virtual bool joinLobby(const QString &meetingId, const QString &branding, const QString &name) = 0;
    virtual bool exitLobby(const QString &meetingId) = 0;
    virtual void setReconnectEnabled(bool enabled) = 0;
    // The own full JID while connected, else "".
    virtual QString jid() const = 0;

signals:
    void connected();
    void disconnected();
    void reconnecting();
    void loginFail();
    void receiverJidReceived(QString meetingId, QString meetingUuid, QString branding, QString receiverJid,
                             int status, QList<halcyon::ServiceDefinition> services, int lobbySize);
    void lobbyJoinedReceived(QString meetingId);
    void lobbyExitedReceived(QString meetingId);
    void droppedFromLobbyReceived(QString meetingId, QString method);
    void meetingErrorReceived(int errorCode, QString errorType, QString errorMessage);
    void xmppError(halcyon::XmppRouteMessenger::XMPPErrorCode error);
    // The meetings service refused the receiver request with this error code.
    void receiverRequestRefused(int errorCode);
    void received(QJsonValue message);
    void negotiate(QJsonValue message);
};

// Makers of the two routes. The messenger builds its resolver when it is constructed and its XMPP
// messenger on first use of the XMPP route; while no maker is set the route is unavailable and
// the messenger takes its failure path.
using ServiceResolverMaker = std::function<ReceiverServiceResolver *(const QString &serviceType)>;
using XmppMessengerMaker = std::function<XmppRouteMessenger *(QObject *parent)>;

} // namespace halcyon
