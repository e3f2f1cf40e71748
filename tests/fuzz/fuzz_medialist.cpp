// Feeds arbitrary stanzas to the media IQ family as the XMPP connection hands them over (the
// shared list with its items, an added item), and arbitrary JSON to the same IQs as the
// signalling hands a media list over; what was read is written back and read again. The JSON
// also goes as a message to the client's own media-list signalling, as the messenger delivers
// it: a message that names no subject is a media list, and one that names no sender comes from
// the receiver. The items it makes are written out again and deleted, as the list drops them.
#include "fuzzapplication.h"
#include "stubmessenger.h"

#include <media/media.h>
#include <media/medialistsignaling.h>
#include <xmpp/iq/media/mediaiq.h>
#include <xmpp/iq/media/mediaitem.h>

#include <QByteArray>
#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace xmpp::iq;

namespace {

template <class T>
void tryClass(bool (*recognise)(const QDomElement &), const QDomElement &stanza)
{
    if (!recognise(stanza))
        return;
    T iq;
    iq.parse(stanza);
    const QString written = iq.toXmlString();
    // What was written is read the same way again.
    QDomDocument again;
    if (!again.setContent(written, true) || !recognise(again.documentElement()))
        std::abort();
    T reread;
    reread.parse(again.documentElement());
    if (reread.toXmlString() != written)
        std::abort();
}

// Writes an item the signalling made back out, then deletes it.
void dropItem(halcyon::media::Media *item)
{
    if (!item)
        std::abort();
    (void)item->toJson();
    delete item;
}

void toSignalling(QJsonObject message)
{
    using halcyon::media::MediaListSignaling;
    using halcyon::media::MediaPtr;
    if (!message.value(QLatin1String("subject")).isString())
        message.insert(QLatin1String("subject"), QLatin1String("mediaList"));
    if (!message.value(QLatin1String("from")).isString())
        message.insert(QLatin1String("from"), MediaListSignaling::kReceiverUid);
    StubMessenger messenger;
    MediaListSignaling signaling(nullptr, &messenger);
    signaling.setReceiverUid(MediaListSignaling::kReceiverUid);
    QObject::connect(&signaling, &MediaListSignaling::mediaListReceivedSignal, [](const QList<MediaPtr> &list) {
        if (list.size() > MediaListSignaling::kMaxListedItems)
            std::abort();
        for (const MediaPtr &item : list)
            dropItem(item.data());
    });
    QObject::connect(&signaling, &MediaListSignaling::addMediaReceivedSignal,
                     [](QString, QString, QString, QString, MediaPtr item) { dropItem(item.data()); });
    messenger.deliver(message);
}

} // namespace

FUZZ_NO_LEAK_CHECK_AT_EXIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceMessages();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QDomDocument document;
    if (document.setContent(bytes, true)) {
        const QDomElement stanza = document.documentElement();
        tryClass<MediaListIq>(&MediaListIq::isMediaListIq, stanza);
        tryClass<AddMediaIq>(&AddMediaIq::isAddMediaIq, stanza);
        tryClass<MediaAddedIq>(&MediaAddedIq::isMediaAddedIq, stanza);
        tryClass<MediaErrorIq>(&MediaErrorIq::isMediaErrorIq, stanza);
        tryClass<MuteMediaIq>(&MuteMediaIq::isMuteMediaIq, stanza);
        return 0;
    }
    const QJsonDocument json = QJsonDocument::fromJson(bytes);
    if (json.isObject()) {
        const MediaListIq list = MediaListIq::fromJson(json.object());
        (void)MediaListIq::mediaListToJson(list.mediaList());
        (void)list.toXmlString();
        const AddMediaIq add = AddMediaIq::fromJson(json.object());
        (void)add.toXmlString();
        const MediaItem item = MediaItem::fromJson(json.object());
        // An item read from JSON is written to JSON and read back alike.
        if (MediaItem::fromJson(item.toJson()).toJson() != item.toJson())
            std::abort();
        toSignalling(json.object());
    }
    return 0;
}
