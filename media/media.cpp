/*
 * Converts media entries between QObject models, XML elements and JSON objects, and picks a media
 * type from a file name. The factories read the type number first, create the class that fits and
 * let the new object read the rest. Subclasses run a base class's reader or writer before handling
 * their own fields. Readers store values through change-checking code, so listeners hear only of
 * real changes, and numbers that cannot be read become 0 before the enum checks.
 */
#include <media/media.h>

#include <app/peername.h>

#include <QDomElement>
#include <QJsonValue>
#include <QXmlStreamWriter>

#include <cmath>

namespace halcyon {
namespace media {

namespace {

// Whole numbers a JSON double carries exactly.
constexpr double kMaxExactJson = 9007199254740992.0; // 2^53

// A missing key, a text such as "3" or a number with a fraction gives 0.
int jsonInt(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt(0);
}

// Accepts whole numbers from 0 to 2^53; 1.5, -1 or the text "12" gives 0. Above 2^53 a double can
// no longer tell neighbouring whole numbers apart.
quint64 jsonSize(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The negated comparison also catches NaN, for which number >= 0 is false. The range has to be
    // checked before the cast, because converting a double that does not fit is undefined.
    if (!(number >= 0) || number > kMaxExactJson || std::floor(number) != number)
        return 0;
    return quint64(number);
}

// A missing attribute reads as empty text, which fails to parse and gives 0, as does "0x10" in
// base 10.
int xmlInt(const QDomElement &element, const char *name)
{
    bool ok = false;
    const int value = element.attribute(QLatin1String(name)).toInt(&ok, 10);
    return ok ? value : 0;
}

// Leaving out an empty value loses nothing, because QDomElement::attribute() returns empty text
// for a missing attribute.
void writeAttribute(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    if (!value.isEmpty())
        writer->writeAttribute(QLatin1String(name), value);
}

// Numbers from outside are checked before the cast, so m_type does not take a number that
// validType() refuses. statusOf() and errorOf() do the same for their enums.
Media::MediaType typeOf(qint64 value)
{
    return Media::validType(value) ? Media::MediaType(value) : Media::TypeUnkown;
}

Media::MediaStatus statusOf(qint64 value)
{
    return Media::validStatus(value) ? Media::MediaStatus(value) : Media::StatusUnkown;
}

Media::MediaError errorOf(qint64 value)
{
    return Media::validError(value) ? Media::MediaError(value) : Media::ErrorUnknown;
}

// A web video is sent as plain web media, while the object itself keeps TypeWebVideo. An entry
// written and read back therefore returns as TypeWeb.
int wireType(Media::MediaType type)
{
    return type == Media::TypeWebVideo ? int(Media::TypeWeb) : int(type);
}

// Returns true only if the field changed, and the callers emit their signal on that result.
// Setting an equal value stays silent, which also ends loops between two properties that set each
// other.
template <class T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

// ---- Media ----

Media::Media(QObject *parent) : QObject(parent) {}

// The fields are set directly, without signals, but type and status still go through the range
// checks.
Media::Media(QString name, int type, int status, QString owner, QString ownerId, QObject *parent)
    : QObject(parent), m_type(typeOf(type)), m_status(statusOf(status)), m_name(std::move(name)),
      m_owner(std::move(owner)), m_ownerId(std::move(ownerId))
{
}

// Derived from m_name on each call, so it follows setName(). A name without a scheme gets http.
QUrl Media::url() const
{
    QUrl url(m_name, QUrl::TolerantMode);
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("http"));
    return url;
}

// The setters store the value before they emit, so a slot that calls the getter already sees the
// new one.
void Media::setId(const QString &id) { if (assign(m_id, id)) Q_EMIT idChanged(); }
void Media::setType(MediaType type) { if (assign(m_type, type)) Q_EMIT typeChanged(); }
void Media::setStatus(MediaStatus status) { if (assign(m_status, status)) Q_EMIT statusChanged(); }
// Independent of setStatus(): leaving the error state through that setter does not reset the
// error. The readers set both.
void Media::setError(MediaError error) { if (assign(m_error, error)) Q_EMIT errorChanged(); }
void Media::setName(const QString &name) { if (assign(m_name, name)) Q_EMIT nameChanged(); }
void Media::setOwner(const QString &owner) { if (assign(m_owner, owner)) Q_EMIT ownerChanged(); }
void Media::setOwnerId(const QString &ownerId) { if (assign(m_ownerId, ownerId)) Q_EMIT ownerIdChanged(); }
void Media::setSequence(const QString &sequence) { if (assign(m_sequence, sequence)) Q_EMIT sequenceChanged(); }
// The downloading and canceling flags are local state: update(), the readers and the writers do
// not touch them.
void Media::setIsDownloading(bool downloading) { if (assign(m_isDownloading, downloading)) Q_EMIT downloadingChanged(); }
void Media::setIsCanceling(bool canceling) { if (assign(m_isCanceling, canceling)) Q_EMIT cancelingChanged(); }

// Copies the base fields only, not those of a subclass. The setters signal one by one, so a slot
// called for an early field can still see old values in the later ones.
void Media::update(MediaPtr other)
{
    if (!other)
        return;
    setId(other->id());
    setType(other->type());
    setStatus(other->status());
    setError(other->error());
    setName(other->name());
    setOwner(other->owner());
    setOwnerId(other->ownerId());
    setSequence(other->sequence());
}

// Replaces the whole state rather than merging: a missing attribute clears its field. Only a null
// element leaves the object as it was.
void Media::readXml(const QDomElement &element)
{
    if (element.isNull())
        return;
    setId(element.attribute(QStringLiteral("id")));
    setType(typeOf(xmlInt(element, "type")));
    setStatus(statusOf(xmlInt(element, "status")));
    // Must come after setStatus(), as it tests the new status. In any other status an error left
    // from before is cleared.
    setError(m_status == StatusError ? errorOf(xmlInt(element, "errorCode")) : NoError);
    setName(peerName(element.attribute(QStringLiteral("name"))));
    setOwner(peerName(element.attribute(QStringLiteral("owner"))));
    setOwnerId(element.attribute(QStringLiteral("ownerId")));
    setSequence(element.attribute(QStringLiteral("sequence")));
}

// An empty object is not skipped here, unlike a null element in readXml(): texts become empty and
// numbers read as 0. The subclasses return before their own fields in that case, so those keep
// their values.
void Media::fromJson(const QJsonObject &object)
{
    setId(object.value(QLatin1String("id")).toString());
    setType(typeOf(jsonInt(object, "type")));
    setStatus(statusOf(jsonInt(object, "status")));
    setError(m_status == StatusError ? errorOf(jsonInt(object, "errorCode")) : NoError);
    setName(peerName(object.value(QLatin1String("name")).toString()));
    setOwner(peerName(object.value(QLatin1String("owner")).toString()));
    setOwnerId(object.value(QLatin1String("ownerId")).toString());
    setSequence(object.value(QLatin1String("sequence")).toString());
}

// Empty texts are written as well, so these keys are present in every object, whereas the XML form
// leaves empty attributes out.
QJsonObject Media::toJson() const
{
    return QJsonObject{{QStringLiteral("id"), m_id},
                       {QStringLiteral("type"), wireType(m_type)},
                       {QStringLiteral("status"), int(m_status)},
                       {QStringLiteral("name"), m_name},
                       {QStringLiteral("owner"), m_owner},
                       {QStringLiteral("ownerId"), m_ownerId},
                       {QStringLiteral("sequence"), m_sequence}};
}

// Separate from writeXml() so that subclasses can add to the same element. QXmlStreamWriter takes
// attributes only directly after the start tag, before any content.
void Media::writeAttributes(QXmlStreamWriter *writer) const
{
    writeAttribute(writer, "id", m_id);
    writeAttribute(writer, "type", QString::number(wireType(m_type)));
    writeAttribute(writer, "status", QString::number(int(m_status)));
    // Matches readXml(), which looks at errorCode only in the error state.
    if (m_status == StatusError)
        writeAttribute(writer, "errorCode", QString::number(int(m_error)));
    writeAttribute(writer, "name", m_name);
    writeAttribute(writer, "owner", m_owner);
    writeAttribute(writer, "ownerId", m_ownerId);
    writeAttribute(writer, "sequence", m_sequence);
}

void Media::writeXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("media"));
    writeAttributes(writer);
    writer->writeEndElement();
}

// ---- FileMedia ----

FileMedia::FileMedia(QObject *parent) : Media(parent) {}

FileMedia::FileMedia(QString name, quint64 fileSize, QString owner, QString ownerId, int type, int status,
                     QObject *parent)
    : Media(std::move(name), type, status, std::move(owner), std::move(ownerId), parent), m_fileSize(fileSize)
{
}

void FileMedia::setFileSize(quint64 size) { if (assign(m_fileSize, size)) Q_EMIT filesizeChanged(); }
// The uploading size is not part of the XML or JSON form. The local URL goes into the JSON but is
// not read back from it.
void FileMedia::setUploadingSize(quint64 size) { if (assign(m_uploadingSize, size)) Q_EMIT uploadingSizeChanged(); }
void FileMedia::setLocalUrl(const QString &url) { if (assign(m_localUrl, url)) Q_EMIT localUrlChanged(); }

void FileMedia::readXml(const QDomElement &element)
{
    Media::readXml(element);
    // The base reader's own return does not end this method. Without this check a null element
    // would set the size to 0.
    if (element.isNull())
        return;
    bool ok = false;
    // Parsed as 64-bit text, so the 2^53 limit of jsonSize() does not apply here. Missing,
    // negative or malformed text gives 0.
    const quint64 size = element.attribute(QStringLiteral("fileSize")).toULongLong(&ok, 10);
    setFileSize(ok ? size : 0);
}

void FileMedia::fromJson(const QJsonObject &object)
{
    Media::fromJson(object);
    if (object.isEmpty())
        return;
    setFileSize(jsonSize(object.value(QLatin1String("fileSize"))));
}

QJsonObject FileMedia::toJson() const
{
    QJsonObject object = Media::toJson();
    // QJsonValue has no constructor for unsigned 64-bit numbers, hence the cast. A size above 2^53
    // is refused by jsonSize() when read back and becomes 0.
    object.insert(QStringLiteral("fileSize"), qint64(m_fileSize));
    object.insert(QStringLiteral("localUrl"), m_localUrl);
    return object;
}

void FileMedia::writeAttributes(QXmlStreamWriter *writer) const
{
    Media::writeAttributes(writer);
    writeAttribute(writer, "fileSize", QString::number(m_fileSize));
}

// ---- VideoFile ----

VideoFile::VideoFile(QObject *parent) : FileMedia(parent)
{
    // Gives a new object its type until a reader replaces it with the type found in the data.
    setType(TypeVideo);
}

VideoFile::VideoFile(QString name, quint64 fileSize, QString owner, QString ownerId, bool muted, int status,
                     QObject *parent)
    : FileMedia(std::move(name), fileSize, std::move(owner), std::move(ownerId), TypeVideo, status, parent),
      m_muted(muted)
{
}

void VideoFile::readXml(const QDomElement &element)
{
    FileMedia::readXml(element);
    if (element.isNull())
        return;
    // Only the exact text "true" mutes; "1", "TRUE" or a missing attribute means not muted.
    if (assign(m_muted, element.attribute(QStringLiteral("muted")) == QLatin1String("true")))
        Q_EMIT mutedChanged();
}

void VideoFile::fromJson(const QJsonObject &object)
{
    FileMedia::fromJson(object);
    if (object.isEmpty())
        return;
    // Needs a JSON boolean: the text "true" counts as false here, unlike in the XML form.
    if (assign(m_muted, object.value(QLatin1String("muted")).toBool(false)))
        Q_EMIT mutedChanged();
}

QJsonObject VideoFile::toJson() const
{
    QJsonObject object = FileMedia::toJson();
    object.insert(QStringLiteral("muted"), m_muted);
    return object;
}

void VideoFile::writeAttributes(QXmlStreamWriter *writer) const
{
    FileMedia::writeAttributes(writer);
    // Both states are written out, so a reader need not rely on a default.
    writer->writeAttribute(QStringLiteral("muted"), m_muted ? QStringLiteral("true") : QStringLiteral("false"));
}

// ---- WebMedia ----

WebMedia::WebMedia(QObject *parent) : Media(parent)
{
    setType(TypeWeb);
}

WebMedia::WebMedia(QString name, QString url, QString owner, QString ownerId, int status, QObject *parent)
    : Media(std::move(name), TypeWeb, status, std::move(owner), std::move(ownerId), parent), m_url(std::move(url))
{
}

void WebMedia::setUrl(const QString &url) { if (assign(m_url, url)) Q_EMIT urlChanged(); }

void WebMedia::readXml(const QDomElement &element)
{
    Media::readXml(element);
    // Without the check a null element would clear the URL, although the base reader leaves its
    // own fields alone.
    if (!element.isNull())
        setUrl(element.attribute(QStringLiteral("url")));
}

void WebMedia::fromJson(const QJsonObject &object)
{
    Media::fromJson(object);
    if (!object.isEmpty())
        setUrl(object.value(QLatin1String("url")).toString());
}

QJsonObject WebMedia::toJson() const
{
    QJsonObject object = Media::toJson();
    object.insert(QStringLiteral("url"), m_url);
    return object;
}

void WebMedia::writeAttributes(QXmlStreamWriter *writer) const
{
    Media::writeAttributes(writer);
    writeAttribute(writer, "url", m_url);
}

// ---- VideoLinkMedia ----

VideoLinkMedia::VideoLinkMedia() : WebMedia(nullptr) {}

void VideoLinkMedia::setDescription(const QString &text) { if (assign(m_description, text)) Q_EMIT descriptionChanged(); }
void VideoLinkMedia::setDuration(int seconds) { if (assign(m_duration, seconds)) Q_EMIT durationChanged(); }
void VideoLinkMedia::setThumbnailPath(const QString &path) { if (assign(m_thumbnailPath, path)) Q_EMIT thumbnailPathChanged(); }

void VideoLinkMedia::readXml(const QDomElement &element)
{
    Media::readXml(element);
    if (element.isNull())
        return;
    setDescription(element.attribute(QStringLiteral("description")));
    bool ok = false;
    const uint duration = element.attribute(QStringLiteral("duration")).toUInt(&ok, 10);
    // Durations that do not fit an int become 0: 3000000000 parses as uint but is above
    // 2147483647. Negative text already fails in toUInt().
    setDuration(ok && duration <= uint(std::numeric_limits<int>::max()) ? int(duration) : 0);
    setThumbnailPath(element.attribute(QStringLiteral("thumbnailpath")));
}

void VideoLinkMedia::fromJson(const QJsonObject &object)
{
    Media::fromJson(object);
    if (object.isEmpty())
        return;
    setDescription(object.value(QLatin1String("description")).toString());
    // Written as decimal text: read back from text as well as from a number.
    const QJsonValue duration = object.value(QLatin1String("duration"));
    // "95" and 95 both give 95, and text that is not a number gives 0. Unlike the XML reader, this
    // lets a negative number through.
    setDuration(duration.isString() ? duration.toString().toInt() : duration.toInt(0));
    setThumbnailPath(object.value(QLatin1String("thumbnailpath")).toString());
}

QJsonObject VideoLinkMedia::toJson() const
{
    QJsonObject object = WebMedia::toJson();
    object.insert(QStringLiteral("description"), m_description);
    // Written as text, which is why fromJson() accepts both forms.
    object.insert(QStringLiteral("duration"), QString::number(m_duration));
    object.insert(QStringLiteral("thumbnailpath"), m_thumbnailPath);
    return object;
}

void VideoLinkMedia::writeAttributes(QXmlStreamWriter *writer) const
{
    WebMedia::writeAttributes(writer);
    writeAttribute(writer, "description", m_description);
    // Never empty, so a duration of 0 is still written, while an empty description or thumbnail
    // path is left out.
    writeAttribute(writer, "duration", QString::number(m_duration));
    writeAttribute(writer, "thumbnailpath", m_thumbnailPath);
}

// ---- factories ----

namespace {
// The caller owns the result; both factories put it into a MediaPtr at once. A number without a
// case gives a plain Media, so the factories return an object even for types they do not know.
Media *createForType(int type)
{
    switch (type) {
    case Media::TypeVideo:
        return new VideoFile;
    case Media::TypeWeb:
    case Media::TypeWebVideo:
        return new WebMedia;
    case Media::TypeAudio:
    case Media::TypeImage:
    case Media::TypeDocument:
    case Media::TypePDF:
    case Media::TypeZip: {
        auto *file = new FileMedia;
        // FileMedia serves several types and its default constructor sets none of them, so the
        // type is set here.
        file->setType(Media::MediaType(type));
        return file;
    }
    default:
        return new Media;
    }
}
} // namespace

// The type is read twice: here to choose the class and again in readXml() to set the field. A null
// element still gives an object, which keeps its initial values because readXml() returns at once.
MediaPtr createFromXml(const QDomElement &element)
{
    MediaPtr media(createForType(element.isNull() ? 0 : xmlInt(element, "type")));
    media->readXml(element);
    return media;
}

// Unlike the XML factory, an empty object still passes through the base reader, which sets the
// type from 0.
MediaPtr createFromJson(const QJsonObject &object)
{
    MediaPtr media(createForType(object.isEmpty() ? 0 : jsonInt(object, "type")));
    media->fromJson(object);
    return media;
}

Media::MediaType mediaTypeForFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return Media::TypeUnkown;
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only the part after the last dot counts: "a.b.PDF" gives "pdf" and so TypePDF. A name
    // without a dot is taken whole, so "zip" gives TypeZip, and "notes." leaves an empty extension
    // that matches no row.
    const QString extension = (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
    // Entries have to be in lower case, because the extension is lowered before an exact
    // comparison.
    static const QList<QPair<QStringList, Media::MediaType>> table = {
        {{"mp3", "wav"}, Media::TypeAudio},
        {{"doc", "docx", "xls", "xlsx", "ppt", "pptm", "pptx", "ppsx", "txt", "odt", "ods", "odp"},
         Media::TypeDocument},
        {{"jpg", "jpeg", "png"}, Media::TypeImage},
        {{"pdf"}, Media::TypePDF},
        {{"avi", "mov", "mkv", "mp4"}, Media::TypeVideo},
        {{"zip"}, Media::TypeZip},
    };
    for (const auto &row : table)
        if (row.first.contains(extension))
            return row.second;
    return Media::TypeUnkown;
}

// Needed before these types can travel as arguments of queued signals, so call it before the first
// such connection is used. The names are fully qualified because Qt looks types up by their text.
void registerMediaTypes()
{
    qRegisterMetaType<MediaPtr>("halcyon::media::MediaPtr");
    qRegisterMetaType<MediaPtrList>("halcyon::media::MediaPtrList");
    qRegisterMetaType<Media::MediaType>("halcyon::media::Media::MediaType");
    qRegisterMetaType<Media::MediaStatus>("halcyon::media::Media::MediaStatus");
    qRegisterMetaType<Media::MediaError>("halcyon::media::Media::MediaError");
}

} // namespace media
} // namespace halcyon
