/*
 * Builds, recognises, reads and writes the IQs that control shared media, each as one element
 * inside a common wrapper. The base handles the wrapper with its time stamp and uids. A middle
 * layer adds the item id and calls two hooks, through which the error and mute commands handle
 * their extra attribute. The static tests check wrapper and element before an object exists, while
 * the parse overrides look elements up by name and keep defaults for what is absent. The fromJson
 * builders fill the same fields from a JSON message, which brings no time stamp.
 */
#include <xmpp/iq/media/mediaiq.h>

#include <xmpp/iq/iqdescription.h>

#include <QJsonValue>
#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;

namespace {
const char *const kWrapper = "media";
const char *const kNamespace = "https://www.halcyon.example/ns/media";

// A missing key and a value that is not a JSON string both give an empty string, so a numeric id
// reads as empty.
QString jsonText(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}
} // namespace

// ---- base ----

MediaIq::MediaIq(Iq::Type type, const QDateTime &ts) : Iq(type), m_ts(ts) {}

QString MediaIq::ns()
{
    return QString::fromLatin1(kNamespace);
}

// The three attributes must be present but may be empty, which matches what writeWrapperStart
// emits for unset uids.
bool MediaIq::isMediaIq(const QDomElement &element)
{
    return isFamilyIq(element, QLatin1String(kWrapper), ns(),
                      {QStringLiteral("ts"), QStringLiteral("from"), QStringLiteral("to")});
}

// Returns false without touching a field when there is no wrapper, and the overrides stop on that.
// The namespace is not compared here; isMediaIq does that.
bool MediaIq::parseWrapper(const QDomElement &element)
{
    const QDomElement w = wrapper(element, QLatin1String(kWrapper));
    if (w.isNull())
        return false;
    m_ts = tsFromText(w.attribute(QStringLiteral("ts")));
    m_fromUuid = w.attribute(QStringLiteral("from"));
    m_toUuid = w.attribute(QStringLiteral("to"));
    return true;
}

void MediaIq::writeWrapperStart(QXmlStreamWriter *writer) const
{
    // The element stays open on return so that a subclass can write its own element inside. The
    // attributes must come straight after the start element, before any child, and each call needs
    // a matching writeWrapperEnd.
    writer->writeStartElement(QLatin1String(kWrapper));
    writer->writeDefaultNamespace(ns());
    // All three are what the receiving side recognises the family by: empty uids are written
    // empty rather than left out.
    writer->writeAttribute(QStringLiteral("ts"), tsText(m_ts));
    writer->writeAttribute(QStringLiteral("from"), m_fromUuid);
    writer->writeAttribute(QStringLiteral("to"), m_toUuid);
}

void MediaIq::writeWrapperEnd(QXmlStreamWriter *writer) const
{
    writer->writeEndElement();
}

void MediaIq::parseElementFromChild(const QDomElement &element)
{
    parseWrapper(element);
}

void MediaIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writeWrapperEnd(writer);
}

// With no wrapper the lookup runs on a null element and gives a null element again, so callers
// need only one isNull() test.
QDomElement MediaIq::childElement(const QDomElement &iq, const QString &name)
{
    return wrapper(iq, QLatin1String(kWrapper)).firstChildElement(name);
}

// The family test comes first, so an element of the right name under a foreign namespace is not
// accepted.
bool MediaIq::isClass(const QDomElement &iq, const QString &name, const QStringList &attributes)
{
    return isMediaIq(iq) && hasClassElement(wrapper(iq, QLatin1String(kWrapper)), name, attributes);
}

void MediaIq::readJsonUuids(const QJsonObject &object)
{
    m_fromUuid = jsonText(object, "from");
    m_toUuid = jsonText(object, "to");
}

// ---- commands naming one item ----

MediaIdIq::MediaIdIq(const char *element) : MediaIq(Iq::Set), m_element(element) {}

// Reads from the outside in: wrapper, command element, id, then the subclass's attributes. If the
// command element is missing, the time stamp and uids are already set while the id and the
// subclass's fields keep their values.
void MediaIdIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QLatin1String(m_element));
    if (e.isNull())
        return;
    m_mediaId = e.attribute(QStringLiteral("mediaId"));
    readAttributes(e);
}

void MediaIdIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QLatin1String(m_element));
    writer->writeAttribute(QStringLiteral("mediaId"), m_mediaId);
    // The hook runs while the command's start tag is still open, so a subclass can add attributes
    // next to mediaId. Anything that closes the tag earlier would break that.
    writeAttributes(writer);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// Leaves the time stamp alone, so an IQ built from JSON keeps the time of its construction.
void MediaIdIq::readJson(const QJsonObject &object)
{
    readJsonUuids(object);
    m_mediaId = jsonText(object, "mediaId");
}

// One argument supplies both the element that is written and the one that is recognised, so the
// two cannot drift apart. It must be a string literal: QStringLiteral requires one, and MediaIdIq
// keeps only the pointer.
#define XMPP_MEDIA_ID_IQ_IMPL(Class, element)                                                      \
    Class::Class() : MediaIdIq(element) {}                                                         \
    bool Class::is##Class(const QDomElement &e)                                                    \
    {                                                                                              \
        return isClass(e, QStringLiteral(element), {QStringLiteral("mediaId")});                    \
    }                                                                                              \
    Class Class::fromJson(const QJsonObject &object)                                               \
    {                                                                                              \
        Class iq;                                                                                  \
        iq.readJson(object);                                                                       \
        return iq;                                                                                 \
    }

// The second argument is the name on the wire and need not follow the class name: ForwardMediaIq
// travels as "stepForwardMedia" and BackMediaIq as "stepBackMedia". Renaming a class is local, but
// changing the text stops peers from recognising the command.
XMPP_MEDIA_ID_IQ_IMPL(RemoveMediaIq, "removeMedia")
XMPP_MEDIA_ID_IQ_IMPL(CancelMediaIq, "cancelMedia")
XMPP_MEDIA_ID_IQ_IMPL(DownloadMediaIq, "downloadMedia")
XMPP_MEDIA_ID_IQ_IMPL(PlayMediaIq, "playMedia")
XMPP_MEDIA_ID_IQ_IMPL(PauseMediaIq, "pauseMedia")
XMPP_MEDIA_ID_IQ_IMPL(StopMediaIq, "stopMedia")
XMPP_MEDIA_ID_IQ_IMPL(ForwardMediaIq, "stepForwardMedia")
XMPP_MEDIA_ID_IQ_IMPL(BackMediaIq, "stepBackMedia")
XMPP_MEDIA_ID_IQ_IMPL(CancelDownloadIq, "cancelDownload")
#undef XMPP_MEDIA_ID_IQ_IMPL

// ---- answers to add-media ----

MediaAddedIq::MediaAddedIq() : MediaIdIq("mediaAdded") {}

bool MediaAddedIq::isMediaAddedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("mediaAdded"), {QStringLiteral("mediaId")});
}

MediaAddedIq MediaAddedIq::fromJson(const QJsonObject &object)
{
    MediaAddedIq iq;
    const QString id = jsonText(object, "id");
    // Without an id the IQ remains a set, the type given by the MediaIdIq constructor.
    if (!id.isEmpty()) {
        iq.setId(id);
        iq.setType(Iq::Result);
    }
    iq.readJson(object);
    return iq;
}

MediaErrorIq::MediaErrorIq() : MediaIdIq("mediaError") {}

// The table is built on the first call and shared by all instances. Recognition, reading and
// writing all go through it, so a change to the attribute is made here once.
const described::Description<MediaErrorIq> &MediaErrorIq::description()
{
    static const described::Description<MediaErrorIq> description{
        QStringLiteral("mediaError"), {described::flagOrNumber("errorCode", &MediaErrorIq::m_errorCode, 0, true)}};
    return description;
}

bool MediaErrorIq::isMediaErrorIq(const QDomElement &element)
{
    // The media id is added by hand because MediaIdIq reads and writes it, outside the
    // description.
    return isClass(element, description().element, QStringList{QStringLiteral("mediaId")} + description().recognised());
}

MediaErrorIq MediaErrorIq::fromJson(const QJsonObject &object)
{
    MediaErrorIq iq;
    const QString id = jsonText(object, "id");
    if (!id.isEmpty()) {
        iq.setId(id);
        iq.setType(Iq::Error);
    }
    iq.readJson(object);
    // A missing code, a string such as "5" and a fraction such as 5.5 all give 0.
    iq.setErrorCode(object.value(QLatin1String("errorCode")).toInt());
    return iq;
}

// Called by MediaIdIq::parseElementFromChild with the "mediaError" element, after the media id has
// been read.
void MediaErrorIq::readAttributes(const QDomElement &e)
{
    described::readElement(e, *this, description());
}

void MediaErrorIq::writeAttributes(QXmlStreamWriter *writer) const
{
    described::writeContent(writer, *this, description());
}

// ---- mute ----

MuteMediaIq::MuteMediaIq() : MediaIdIq("muteMedia") {}

const described::Description<MuteMediaIq> &MuteMediaIq::description()
{
    static const described::Description<MuteMediaIq> description{
        QStringLiteral("muteMedia"), {described::flagOrNumber("mute", &MuteMediaIq::m_mute, false, true)}};
    return description;
}

bool MuteMediaIq::isMuteMediaIq(const QDomElement &element)
{
    return isClass(element, description().element, QStringList{QStringLiteral("mediaId")} + description().recognised());
}

MuteMediaIq MuteMediaIq::fromJson(const QJsonObject &object)
{
    MuteMediaIq iq;
    iq.readJson(object);
    // The JSON key is "muted" while the XML attribute is "mute". Only a JSON boolean counts: a
    // missing key or the number 1 gives false.
    iq.setMute(object.value(QLatin1String("muted")).toBool());
    return iq;
}

void MuteMediaIq::readAttributes(const QDomElement &e)
{
    described::readElement(e, *this, description());
}

void MuteMediaIq::writeAttributes(QXmlStreamWriter *writer) const
{
    described::writeContent(writer, *this, description());
}

// ---- add-media ----

AddMediaIq::AddMediaIq() : MediaIq(Iq::Set) {}

bool AddMediaIq::isAddMediaIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("addMedia"), {});
}

// Item and flag change together; the flag tells a default item from one that was set, and decides
// whether a "media" element is written.
void AddMediaIq::setMedia(const MediaItem &media)
{
    m_media = media;
    m_hasMedia = true;
}

AddMediaIq AddMediaIq::fromJson(const QJsonObject &object)
{
    AddMediaIq iq;
    iq.readJsonUuids(object);
    // A missing "media" key yields an empty object that is still passed on, so hasMedia() is true
    // after this in every case.
    iq.setMedia(MediaItem::fromJson(object.value(QLatin1String("media")).toObject()));
    return iq;
}

void AddMediaIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    // If "addMedia" is absent the second lookup also gives null, and the IQ stays without an item.
    const QDomElement media =
        childElement(element, QStringLiteral("addMedia")).firstChildElement(QStringLiteral("media"));
    if (!media.isNull())
        setMedia(MediaItem::fromXml(media));
}

void AddMediaIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    // Written even without an item, since isAddMediaIq asks only for this element.
    writer->writeStartElement(QStringLiteral("addMedia"));
    if (m_hasMedia)
        m_media.writeXml(writer);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- media list ----

MediaListIq::MediaListIq() : MediaIq(Iq::Set) {}

bool MediaListIq::isMediaListIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("mediaList"), {});
}

MediaListIq MediaListIq::fromJson(const QJsonObject &object)
{
    MediaListIq iq;
    iq.readJsonUuids(object);
    const QJsonArray list = object.value(QLatin1String("mediaList")).toArray();
    // Each array entry gives one item in the same order; an entry that is no object is read as an
    // empty one.
    for (const QJsonValue &value : list)
        iq.appendMedia(MediaItem::fromJson(value.toObject()));
    return iq;
}

QJsonArray MediaListIq::mediaListToJson(const QList<MediaItem> &list)
{
    QJsonArray array;
    for (const MediaItem &item : list)
        array.append(item.toJson());
    return array;
}

void MediaListIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    // From the first "media" element on, every following element is an item whatever its name.
    const QDomElement list = childElement(element, QStringLiteral("mediaList"));
    // Items are appended to what the list already holds. For children media, note, media this
    // gives three items; for note, media it gives one, because the start skips to the first
    // "media".
    for (QDomElement e = list.firstChildElement(QStringLiteral("media")); !e.isNull(); e = e.nextSiblingElement())
        m_mediaList.append(MediaItem::fromXml(e));
}

void MediaListIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    // An empty list still writes its element, so the receiver recognises it as a list with no
    // items.
    writer->writeStartElement(QStringLiteral("mediaList"));
    for (const MediaItem &item : m_mediaList)
        item.writeXml(writer);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

} // namespace xmpp::iq
