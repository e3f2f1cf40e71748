/*
 * Translates between the JSON messages of the shared media list and Qt signals. Incoming messages
 * enter from the messenger, pass the sender check that handle() wraps around each handler, have
 * their numbers checked where they carry enumerations, and leave as one signal per message.
 * Outgoing calls build an object with from, to and subject and hand it to send(). The uid the
 * sender check compares with is kReceiverUid until setReceiverUid changes it. The class keeps no
 * list itself: what a message means for the list is left to the slots on its signals.
 */
#include <media/medialistsignaling.h>

#include <media/medialistmodel.h>

#include <messaging/clientmessenger.h>
#include <messaging/localclientmessenger.h>

#include <QJsonArray>

namespace halcyon {
namespace media {

const QString MediaListSignaling::kReceiverUid = QStringLiteral("admin-receiver");

namespace {
// A missing key and a value that is not a string both give an empty string, so handlers cannot
// tell them apart.
QString text(const QJsonObject &message, const char *key)
{
    return message.value(QLatin1String(key)).toString();
}

// An item whose numbers name no known type, status or error is refused whole.
bool enumsInRange(const QJsonObject &item)
{
    // A missing key or a value that is not a number passes; a number has to be whole and known.
    // For the type, 8 passes and 9 fails, while 2.5 falls back to -1 and fails too.
    const auto inRange = [&](const char *key, bool (*valid)(qint64)) {
        const QJsonValue value = item.value(QLatin1String(key));
        return value.isUndefined() || !value.isDouble() || valid(value.toInteger(-1));
    };
    if (!inRange("type", &Media::validType) || !inRange("status", &Media::validStatus))
        return false;
    // The error code is looked at only beside status 1: an item with status 1 and errorCode 10 is
    // refused, while with status 3 the code plays no part in this check.
    if (item.value(QLatin1String("status")).toInt() == Media::StatusError)
        return inRange("errorCode", &Media::validError);
    return true;
}
} // namespace

MediaListSignaling::MediaListSignaling(QObject *parent, ClientMessenger *messenger)
    : SignalingInterface(parent), m_messenger(messenger ? messenger : LocalClientMessenger::instance())
{
    connect(m_messenger.data(), &ClientMessenger::received, this, &MediaListSignaling::onMessageReceived);
    // A virtual call inside a constructor runs this class's version, so a subclass that overrides
    // registerHandlers must call its own.
    registerHandlers();
}

bool MediaListSignaling::fromReceiver(const QJsonObject &message) const
{
    const QString from = text(message, "from");
    // The test for an empty uid matters because a message without "from" also reads as empty, and
    // the two would otherwise match.
    if (!m_receiverUid.isEmpty() && from == m_receiverUid)
        return true;
    qWarning().noquote() << "[Media list] Ignoring" << text(message, "subject") << "from" << from
                         << ": only the receiver is obeyed";
    return false;
}

// Register new subjects through this function and not through registerHandler directly, or their
// messages skip the sender check. The handler is captured by value because it runs long after this
// call has returned.
void MediaListSignaling::handle(const QString &subject, std::function<void(const QJsonObject &)> handler)
{
    registerHandler(subject, [this, handler](const QJsonObject &message) {
        if (fromReceiver(message))
            handler(message);
    });
}

void MediaListSignaling::registerHandlers()
{
    handle(QStringLiteral("mediaList"), [this](const QJsonObject &message) {
        QList<MediaPtr> list;
        // A value that is missing or not an array reads as an empty array, so the signal below
        // still goes out, with an empty list.
        const QJsonArray array = message.value(QLatin1String("mediaList")).toArray();
        if (array.size() > kMaxListedItems)
            qWarning().noquote() << "[Media list] The receiver listed" << array.size() << "items: only the first"
                                 << kMaxListedItems << "are kept";
        for (const QJsonValue &value : array) {
            // Counts the items kept, not the entries read: of 1001 entries with the first one
            // refused, the other 1000 all get in.
            if (list.size() == kMaxListedItems)
                break;
            const QJsonObject item = value.toObject();
            if (!enumsInRange(item)) {
                qWarning().noquote() << "[Media list] Refusing a listed item with a type, status or error code"
                                     << "out of range:" << item.value(QLatin1String("id")).toString();
                // One bad entry costs only itself; the rest of the list is still read.
                continue;
            }
            // The result is appended as returned, so slots should test each pointer before they
            // use it.
            list.append(createFromJson(item));
        }
        Q_EMIT mediaListReceivedSignal(list);
    });
    handle(QStringLiteral("addMedia"), [this](const QJsonObject &message) {
        const QJsonObject item = message.value(QLatin1String("media")).toObject();
        if (!enumsInRange(item)) {
            qWarning().noquote() << "[Media list] Refusing an added item with a type, status or error code out of range";
            return;
        }
        // The sender's uid goes into the second argument, and the separate from and to arguments
        // stay empty. Four of the five arguments are strings, so the compiler would not notice a
        // swap.
        Q_EMIT addMediaReceivedSignal(text(message, "id"), text(message, "from"), QString(), QString(),
                                      createFromJson(item));
    });
    handle(QStringLiteral("mediaAdded"), [this](const QJsonObject &message) {
        Q_EMIT mediaAddedReceivedSignal(text(message, "mediaId"));
    });
    handle(QStringLiteral("mediaError"), [this](const QJsonObject &message) {
        // Kept at 64 bits until it is checked, so a huge number cannot wrap into a known code. A
        // missing or fractional code becomes 0, ErrorUnknown, and is passed on; 9, NoError, passes
        // as well, and 10 is refused.
        const qint64 code = message.value(QLatin1String("errorCode")).toInteger(0);
        if (!Media::validError(code)) {
            qWarning().noquote() << "[Media list] Refusing mediaError with the unknown code" << code << "for"
                                 << text(message, "mediaId");
            return;
        }
        Q_EMIT mediaErrorReceivedSignal(text(message, "mediaId"), Media::MediaError(code));
    });
    handle(QStringLiteral("muteMedia"), [this](const QJsonObject &message) {
        // Without a boolean "muted" the message counts as a request to unmute.
        Q_EMIT muteMediaReceivedSignal(text(message, "from"), text(message, "mediaId"),
                                       message.value(QLatin1String("muted")).toBool(false));
    });
    // Subjects whose messages carry nothing but a sender and a media id. They share one signal
    // signature, so one loop serves them all; a message with further fields needs its own handler
    // as above. The subject and signal names differ for the two step entries.
    const QList<QPair<QString, void (MediaListSignaling::*)(QString, QString)>> plain = {
        {QStringLiteral("removeMedia"), &MediaListSignaling::removeMediaReceivedSignal},
        {QStringLiteral("cancelMedia"), &MediaListSignaling::cancelMediaReceivedSignal},
        {QStringLiteral("downloadMedia"), &MediaListSignaling::downloadMediaReceivedSignal},
        {QStringLiteral("cancelDownload"), &MediaListSignaling::cancelDownloadReceivedSignal},
        {QStringLiteral("playMedia"), &MediaListSignaling::playMediaReceivedSignal},
        {QStringLiteral("pauseMedia"), &MediaListSignaling::pauseMediaReceivedSignal},
        {QStringLiteral("stopMedia"), &MediaListSignaling::stopMediaReceivedSignal},
        {QStringLiteral("stepForwardMedia"), &MediaListSignaling::forwardMediaReceivedSignal},
        {QStringLiteral("stepBackMedia"), &MediaListSignaling::backMediaReceivedSignal},
    };
    for (const auto &entry : plain) {
        // Copied out of the entry because the table is gone by the time the handler runs.
        const auto signal = entry.second;
        handle(entry.first, [this, signal](const QJsonObject &message) {
            Q_EMIT(this->*signal)(text(message, "from"), text(message, "mediaId"));
        });
    }
}

bool MediaListSignaling::send(const QJsonObject &message)
{
    // The messenger is held by a guarded pointer, so once it is destroyed this returns false
    // instead of calling into it. The send functions below ignore the result, so a caller that
    // must know whether a message went out has to call send() itself.
    return m_messenger && m_messenger->send(QJsonValue(message));
}

// Builds the flat message for the requests that name an item by its id. The keys are the ones the
// handlers above read back.
void MediaListSignaling::sendWithId(const char *subject, const QString &from, const QString &to,
                                    const QString &mediaId)
{
    send(QJsonObject{{QStringLiteral("from"), from},
                     {QStringLiteral("to"), to},
                     {QStringLiteral("subject"), QLatin1String(subject)},
                     {QStringLiteral("mediaId"), mediaId}});
}

void MediaListSignaling::sendAddMedia(QString from, QString to, MediaPtr media)
{
    // The guarded pointer may have become null since the caller obtained it; then nothing is sent.
    if (!media)
        return;
    send(QJsonObject{{QStringLiteral("from"), from},
                     {QStringLiteral("to"), to},
                     {QStringLiteral("subject"), QStringLiteral("addMedia")},
                     {QStringLiteral("media"), media->toJson()}});
}

void MediaListSignaling::sendMediaList(QString from, QString to, MediaListModel *list)
{
    QJsonArray array;
    // A null list still sends a message, with an empty array. Entries whose item has been deleted
    // are left out, and kMaxListedItems is not applied on this side.
    if (list)
        for (const MediaPtr &media : list->items())
            if (media)
                array.append(media->toJson());
    send(QJsonObject{{QStringLiteral("from"), from},
                     {QStringLiteral("to"), to},
                     {QStringLiteral("subject"), QStringLiteral("mediaList")},
                     {QStringLiteral("mediaList"), array}});
}

// The subject strings in this group must match the table in registerHandlers letter for letter,
// since nothing ties the two together at compile time.
void MediaListSignaling::sendRemoveMedia(QString from, QString to, QString id) { sendWithId("removeMedia", from, to, id); }
void MediaListSignaling::sendCancelMedia(QString from, QString to, QString id) { sendWithId("cancelMedia", from, to, id); }
void MediaListSignaling::sendDownloadMedia(QString from, QString to, QString id) { sendWithId("downloadMedia", from, to, id); }
void MediaListSignaling::sendCancelDownload(QString from, QString to, QString id) { sendWithId("cancelDownload", from, to, id); }
void MediaListSignaling::sendPlayMedia(QString from, QString to, QString id) { sendWithId("playMedia", from, to, id); }
void MediaListSignaling::sendPauseMedia(QString from, QString to, QString id) { sendWithId("pauseMedia", from, to, id); }
void MediaListSignaling::sendStopMedia(QString from, QString to, QString id) { sendWithId("stopMedia", from, to, id); }
// The subject begins with "step", although the signal for the same message is
// forwardMediaReceivedSignal.
void MediaListSignaling::sendStepForwardMedia(QString from, QString to, QString id) { sendWithId("stepForwardMedia", from, to, id); }
void MediaListSignaling::sendStepBackMedia(QString from, QString to, QString id) { sendWithId("stepBackMedia", from, to, id); }

} // namespace media
} // namespace halcyon
