// Feeds arbitrary stanzas to the XMPP messenger's handlers in the client role, as the XMPP client
// hands them over, from each kind of sender. Each line is one stanza; its first byte (not part of
// the stanza) picks the sender, whose address replaces the stanza's "from": the meeting's
// receiver, a participant the receiver listed (p9), another listed participant (p8) or a stranger.
// Whatever the stanza says, only the receiver may reach the signalling with anything but what a
// participant says of itself in its own name: a message that breaks this ends the run.
#include "fuzzapplication.h"

#include <messaging/xmppmessenger.h>
#include <xmpp/xmppclientmedia.h>
#include <xmpp/xmppclientsignaling.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDomDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const char *const kSenders[] = {"rx@meet.test/display", "p9@meet.test/desk", "p8@meet.test/desk",
                                "stranger@meet.test/x"};
constexpr size_t kSenderCount = sizeof(kSenders) / sizeof(kSenders[0]);
const QString kReceiverJid = QLatin1String(kSenders[0]);

// What a participant may say of itself.
const QSet<QString> kParticipantSubjects{
    "screen-size",  "status-camera-ad", "mute-screen",      "mute-mic",           "active-camera",
    "share_File",   "request_File",     "file_Refused",     "file_downloaded",    "negotiating",
    "call-up",      "hang-up",          "accept-call",      "track-uuid",         "drawing_cleared",
    "share-file-cancel", "mediastream-label", "send-file",  "accept-file",        "reject-file",
    "cancel-send-file",  "cancel-receive-file"};

// The client role's messenger with the meeting already known: its receiver and two participants.
class Messenger : public halcyon::XMPPClientMessenger
{
public:
    Messenger()
    {
        makeQuillonSignalingConnections();
        setReceiverJid(kReceiverJid);
        clients().insert(QString::fromLatin1(kReceiverKey), kReceiverJid);
        clients().insert(QStringLiteral("p9"), QLatin1String(kSenders[1]));
        clients().insert(QStringLiteral("p8"), QLatin1String(kSenders[2]));
    }
};

bool start()
{
    fuzz::startApplication<QCoreApplication>("fuzz_xmpphandlers");
    return true;
}

} // namespace

FUZZ_NO_LEAK_CHECK_AT_EXIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool started = start();
    (void)started;
    Messenger messenger;
    xmpp::XMPPClient &client = *messenger.client();
    xmpp::XMPPClientSignaling signaling(client);
    signaling.createExtension();
    signaling.connectSignals();
    xmpp::XMPPClientMedia media(client);
    media.createExtension();
    media.connectSignals();

    // The uids the receiver gave the sender's address change as the receiver lists the meeting
    // again: they are read as each message comes.
    const char *sender = nullptr;
    QObject::connect(&messenger, &halcyon::XmppRouteMessenger::received, [&](const QJsonValue &value) {
        if (sender == kSenders[0])
            return;
        const QJsonObject message = value.toObject();
        const QString subject = message.value(QStringLiteral("subject")).toString();
        const QString from = message.value(QStringLiteral("from")).toString();
        const QString source = message.value(QStringLiteral("source")).toString();
        const QString bound = messenger.participants().value(from);
        if (!kParticipantSubjects.contains(subject) || from.isEmpty() || source != from
            || bound.compare(QLatin1String(sender), Qt::CaseInsensitive) != 0) {
            std::fprintf(stderr, "%s from %s reached the signalling as %s for %s\n", qPrintable(subject), sender,
                         qPrintable(from), qPrintable(source));
            std::abort();
        }
    });

    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        QDomDocument document;
        if (!document.setContent(line.mid(1), true))
            continue;
        sender = kSenders[uint8_t(line.at(0)) % kSenderCount];
        QDomElement stanza = document.documentElement();
        stanza.setAttribute(QStringLiteral("from"), QLatin1String(sender));
        if (!signaling.manager()->handleStanza(stanza))
            media.manager()->handleStanza(stanza);
    }
    return 0;
}
