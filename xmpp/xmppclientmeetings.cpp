/*
 * Sends the client's requests to the meetings service and turns its replies into the client's
 * signals. sendRequest() records a request under its IQ id; the entry is then taken out once, by a
 * typed reply through settle(), an error through fail(), the time-out, a failed send or clear(),
 * and whichever comes first decides what, if anything, is reported. The address from setDomain()
 * must be in place before a request goes out, and the extension must exist before
 * connectSignals(). The lobby's notices skip this bookkeeping.
 */
#include <xmpp/xmppclientmeetings.h>

#include <xmpp/iq/meetings/xmppmeetingsmanager.h>
#include <xmpp/xmppclient.h>
#include <xmpp/xmppclientpart.h>

#include <QTimer>

namespace xmpp {

namespace {
const int kRequestTimeout = 10000;
const char *const kMeetingsServicePrefix = "meetings.fennick.service.";

// Converts by number, so XMPPClient::IQType must give each type the same value as Iq's own enum;
// reordering either one would mislabel the replies without a compile error.
XMPPClient::IQType iqType(const Iq &iq)
{
    return XMPPClient::IQType(int(iq.type()));
}

// Compares exactly and with regard to case: "ongoing" is Ongoing, while "Ongoing", an empty text
// or a status not listed here becomes Unknown.
XMPPClient::MeetingStatus meetingStatus(const QString &status)
{
    if (status == QLatin1String("ongoing"))
        return XMPPClient::Ongoing;
    if (status == QLatin1String("terminated"))
        return XMPPClient::Terminated;
    if (status == QLatin1String("expired"))
        return XMPPClient::Expired;
    if (status == QLatin1String("offline"))
        return XMPPClient::Offline;
    return XMPPClient::Unknown;
}
} // namespace

XMPPClientMeetings::XMPPClientMeetings(XMPPClient &client) : ExtensionPart(client) {}

XMPPClientMeetings::~XMPPClientMeetings() = default;

// Needs createExtension() first, as m_manager is null until then, and a new call after each
// renewal, since a fresh extension starts without connections. The receiver is the client because
// this part is no QObject.
void XMPPClientMeetings::connectSignals()
{
    using M = iq::XMPPMeetingsManager;
    using C = XMPPClient;
    C *client = &m_client;
    QObject::connect(m_manager, &M::meetingErrorIqReceived, client, &C::onMeetingErrorIqReceived);
    QObject::connect(m_manager, &M::createMeetingIqReceived, client, &C::onCreateMeetingIqReceived);
    QObject::connect(m_manager, &M::meetingCreatedIqReceived, client, &C::onMeetingCreatedIqReceived);
    QObject::connect(m_manager, &M::terminateMeetingIqReceived, client, &C::onTerminateMeetingIqReceived);
    QObject::connect(m_manager, &M::meetingTerminatedIqReceived, client, &C::onMeetingTerminatedIqReceived);
    QObject::connect(m_manager, &M::requestReceiverJidIqReceived, client, &C::onRequestReceiverJidIqReceived);
    QObject::connect(m_manager, &M::receiverJidIqReceived, client, &C::onReceiverJidIqReceived);
    QObject::connect(m_manager, &M::lobbyJoinedIqReceived, client, &C::onLobbyJoinedIqReceived);
    QObject::connect(m_manager, &M::lobbyExitedIqReceived, client, &C::onLobbyExitedIqReceived);
    QObject::connect(m_manager, &M::dropFromLobbyIqReceived, client, &C::onDropFromLobbyIqReceived);
    QObject::connect(m_manager, &M::droppedFromLobbyIqReceived, client, &C::onDroppedFromLobbyIqReceived);
    QObject::connect(m_manager, &M::requestLobbyMetaIqReceived, client, &C::onRequestLobbyMetaIqReceived);
    QObject::connect(m_manager, &M::lobbyMetaIqReceived, client, &C::onLobbyMetaIqReceived);
}

// The prefix brings the joining dot: "example" gives "meetings.fennick.service.example". Requests
// already sent keep the address they had.
void XMPPClientMeetings::setDomain(const QString &domain)
{
    m_meetingsJid = QLatin1String(kMeetingsServicePrefix) + domain;
    qDebug() << "XMPP Service:" << m_meetingsJid;
}

// Running timers are not stopped; each finds its id gone and returns. No error signal goes out for
// the dropped requests, and the service address stays until the next setDomain().
void XMPPClientMeetings::clear()
{
    // Dropping the entries leaves their time-outs nothing to report.
    m_pendingRequests.clear();
    m_receiverJid.clear();
}

// ---- requests ----

bool XMPPClientMeetings::sendRequest(iq::MeetingsIq &request, RequestKind kind)
{
    request.setFrom(m_client.jid());
    request.setTo(m_meetingsJid);
    const QString id = request.id();
    // Recorded before sending, so an answer handled while sendPacket() is still running already
    // finds its entry. The id has to be unique among the waiting requests: inserting it again
    // would replace the earlier kind.
    m_pendingRequests.insert(id, kind);
    if (!m_client.sendPacket(request)) {
        // The caller learns of it from the result; no time-out follows.
        m_pendingRequests.remove(id);
        return false;
    }
    // Every request has a time-out of its own, however many of its kind are waiting. The
    // client owns this part, so its timers end with the part.
    QTimer::singleShot(kRequestTimeout, Qt::PreciseTimer, &m_client, [this, id, kind] {
        // With a reply after 3 seconds the entry is gone, remove() gives 0 at 10 seconds and
        // nothing is emitted. Otherwise this removal makes a later reply count as not waiting.
        if (!m_pendingRequests.remove(id))
            return;
        // The kind was captured by value, since the entry no longer exists. Code 0 stands for the
        // time-out, where fail() hands on the service's code.
        switch (kind) {
        case CreateMeeting: emit m_client.createMeetingError(0); break;
        case ReceiverJid: emit m_client.requestReceiverJidError(0); break;
        case JoinLobby: emit m_client.joinLobbyError(0, QString(), QString()); break;
        case ExitLobby: emit m_client.exitLobbyError(0, QString(), QString()); break;
        case TerminateMeeting: break;
        }
    });
    return true;
}

// True once per recorded id: a repeated reply, or one after the time-out, gets false and its
// handler emits nothing. The id alone decides; the recorded kind is not compared.
bool XMPPClientMeetings::settle(const QString &id)
{
    return m_pendingRequests.remove(id) > 0;
}

bool XMPPClientMeetings::createMeeting(const QString &apiVersion, const QString &quillonVersion,
                                       const QList<halcyon::ServiceDefinition> &services,
                                       const QString &branding, int lobbySize)
{
    iq::CreateMeetingIq request(apiVersion, quillonVersion, services, branding, iq::Lobby(lobbySize));
    return sendRequest(request, CreateMeeting);
}

bool XMPPClientMeetings::requestReceiverJid(const QString &meetingId)
{
    iq::RequestReceiverJidIq request(meetingId, QStringLiteral("1.0"));
    return sendRequest(request, ReceiverJid);
}

bool XMPPClientMeetings::joinLobby(const QString &meetingId, const QString &branding, const QString &name)
{
    iq::JoinLobbyIq request(meetingId, branding, name);
    return sendRequest(request, JoinLobby);
}

bool XMPPClientMeetings::exitLobby(const QString &meetingId)
{
    iq::ExitLobbyIq request(meetingId);
    return sendRequest(request, ExitLobby);
}

void XMPPClientMeetings::onIqReceived(const Iq &iq)
{
    if (iq.type() != Iq::Error)
        return;
    const StanzaError error = iq.error();
    QString text = error.text();
    // An error without text is described by its condition's name, so the log line and the lobby
    // errors still carry a reason.
    if (text.isEmpty() && error.isValid())
        text = StanzaError::conditionName(error.condition());
    fail(iq.id(), error.code(), error.isValid() ? StanzaError::typeName(error.type()) : QString(), text);
}

bool XMPPClientMeetings::fail(const QString &id, int code, const QString &type, const QString &message)
{
    const auto it = m_pendingRequests.constFind(id);
    if (it == m_pendingRequests.constEnd())
        return false;
    qWarning() << OB_XMPPCLIENT_FUNC("void", "onIqReceived(xmpp::Iq)") << "Error code:" << code << type << message;
    // Copied out first, because removing the entry invalidates the iterator. The removal comes
    // before the emit, so a slot that sends a new request at once meets a table without the old
    // one.
    const int kind = it.value();
    m_pendingRequests.remove(id);
    switch (kind) {
    case CreateMeeting: emit m_client.createMeetingError(code); break;
    case TerminateMeeting: emit m_client.terminateMeetingError(); break;
    case ReceiverJid: emit m_client.requestReceiverJidError(code); break;
    case JoinLobby: emit m_client.joinLobbyError(code, type, message); break;
    case ExitLobby: emit m_client.exitLobbyError(code, type, message); break;
    }
    return true;
}

// ---- replies ----

void XMPPClientMeetings::received(const iq::MeetingErrorIq &iq)
{
    // The answer to a waiting request settles it; the service's other errors are passed on.
    if (fail(iq.id(), iq.errorCode(), iq.errorType(), iq.meetingMessage()))
        return;
    // Reached when no request waits under the id, which includes an error answer that comes after
    // the time-out.
    emit m_client.meetingErrorReceived(iqType(iq), iq.errorCode(), iq.errorType(), iq.meetingMessage());
}

void XMPPClientMeetings::received(const iq::CreateMeetingIq &iq)
{
    if (settle(iq.id()))
        emit m_client.createMeetingReceived(iqType(iq));
}

void XMPPClientMeetings::received(const iq::MeetingCreatedIq &iq)
{
    if (settle(iq.id()))
        emit m_client.meetingCreatedReceived(iqType(iq), iq.meetingId(), iq.meetingUniqueId(), iq.mucJid(),
                                             iq.branding(), iq.lobby().size());
}

void XMPPClientMeetings::received(const iq::TerminateMeetingIq &iq)
{
    if (settle(iq.id()))
        emit m_client.terminateMeetingReceived(iqType(iq), iq.meetingId());
}

void XMPPClientMeetings::received(const iq::MeetingTerminatedIq &iq)
{
    if (settle(iq.id()))
        emit m_client.meetingTerminatedReceived(iqType(iq), iq.meetingId());
}

void XMPPClientMeetings::received(const iq::RequestReceiverJidIq &iq)
{
    if (settle(iq.id()))
        emit m_client.requestReceiverJidReceived(iqType(iq), iq.meetingId());
}

void XMPPClientMeetings::received(const iq::ReceiverJidIq &iq)
{
    if (!settle(iq.id()))
        return;
    // Stored before the signal, so a slot that asks for receiverJid() gets the new value. A late
    // reply has returned above and leaves the stored one as it was.
    m_receiverJid = iq.receiverJid();
    emit m_client.receiverJidReceived(iqType(iq), iq.meetingId(), iq.meetingUniqueId(), iq.branding(),
                                      iq.receiverJid(), meetingStatus(iq.status()), iq.services(),
                                      iq.lobbySize());
}

void XMPPClientMeetings::received(const iq::LobbyJoinedIq &iq)
{
    if (settle(iq.id()))
        emit m_client.lobbyJoinedReceived(iqType(iq), iq.meetingId());
}

void XMPPClientMeetings::received(const iq::LobbyExitedIq &iq)
{
    if (settle(iq.id()))
        emit m_client.lobbyExitedReceived(iqType(iq), iq.meetingId());
}

// The lobby's notices are not answers to a request: they are passed on as they come.

void XMPPClientMeetings::received(const iq::DroppedFromLobbyIq &iq)
{
    emit m_client.droppedFromLobbyReceived(iqType(iq), iq.meetingId(), iq.method());
}

void XMPPClientMeetings::received(const iq::DropFromLobbyIq &iq)
{
    // Goes out whole and whatever its type, with no part::passOn() filter, as do the two lobby
    // meta IQs below.
    emit m_client.dropFromLobbyIqReceived(iq);
}

void XMPPClientMeetings::received(const iq::RequestLobbyMetaIq &iq)
{
    emit m_client.requestLobbyMetaIqReceived(iq);
}

void XMPPClientMeetings::received(const iq::LobbyMetaIq &iq)
{
    emit m_client.lobbyMetaIqReceived(iq);
}

} // namespace xmpp
