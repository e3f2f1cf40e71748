// Feeds arbitrary stanzas to the recognisers and readers of the meetings and peer-signalling IQ
// families, as the XMPP connection hands them over, and writes back what was read.
#include "fuzzapplication.h"

#include <xmpp/iq/meetings/lobbyiq.h>
#include <xmpp/iq/meetings/lobbymetaiq.h>
#include <xmpp/iq/meetings/meetingerroriq.h>
#include <xmpp/iq/meetings/meetinglifecycleiq.h>
#include <xmpp/iq/meetings/receiverjidiq.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QByteArray>
#include <QDomDocument>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

using namespace xmpp::iq;

namespace {

// Runs one IQ class over the stanza: the class's own recogniser decides whether parse is reached,
// so a reader sees just the elements it claims. The written XML is discarded, since the call
// itself is what is exercised.
template <class T>
void tryClass(bool (*recognise)(const QDomElement &), const QDomElement &stanza)
{
    if (!recognise(stanza))
        return;
    T iq;
    iq.parse(stanza);
    (void)iq.toXmlString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceMessages();
    QDomDocument document;
    // The true turns on namespace processing, so elements carry their namespace URI and local
    // name. Input that is not well-formed XML ends here.
    if (!document.setContent(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), true))
        return 0;
    const QDomElement stanza = document.documentElement();
// Builds the recogniser's name from the class: TRY(ExitLobbyIq) becomes
// tryClass<ExitLobbyIq>(&ExitLobbyIq::isExitLobbyIq, stanza). A match does not stop the later
// classes from being tried on the same stanza.
#define TRY(Class) tryClass<Class>(&Class::is##Class, stanza)
    TRY(ConnectedToMeetingIq);
    TRY(ConnectionRefusedIq);
    TRY(ConnectToMeetingIq);
    TRY(ConnectToQuillonNotificationIq);
    TRY(DisconnectFromMeetingIq);
    TRY(CreateMeetingIq);
    TRY(DropFromLobbyIq);
    TRY(DroppedFromLobbyIq);
    TRY(ExitLobbyIq);
    TRY(JoinLobbyIq);
    TRY(LobbyExitedIq);
    TRY(LobbyJoinedIq);
    TRY(LobbyMetaIq);
    TRY(MeetingCreatedIq);
    TRY(MeetingErrorIq);
    TRY(MeetingTerminatedIq);
    TRY(ReceiverJidIq);
    TRY(RejectedFromLobbyIq);
    TRY(RequestLobbyMetaIq);
    TRY(RequestReceiverJidIq);
    TRY(TerminateMeetingIq);
#undef TRY
    return 0;
}
