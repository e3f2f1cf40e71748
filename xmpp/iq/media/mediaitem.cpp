/*
 * Holds a media item as an ordered list of name and text pairs and converts it to and from XML and
 * JSON. The kKnown table drives all of this: it fixes the accepted names, the order of writing and
 * the JSON kind of a value. Both readers go through setAttribute, which keeps the list sorted by
 * table position and free of duplicates and empty values, so the writers can walk it as it stands.
 */
#include <xmpp/iq/media/mediaitem.h>

#include <QJsonValue>
#include <QXmlStreamWriter>

namespace xmpp::iq {

namespace {
enum class Kind { Text, Number, Flag };

struct Known
{
    const char *name;
    Kind kind;
};

// The row order is the wire order. A new attribute needs just a row here to be read, stored and
// written in both forms.
const Known kKnown[] = {
    {"id", Kind::Text},          {"type", Kind::Number},     {"status", Kind::Number},
    {"errorCode", Kind::Number}, {"name", Kind::Text},       {"owner", Kind::Text},
    {"ownerId", Kind::Text},     {"sequence", Kind::Text},   {"fileSize", Kind::Number},
    {"muted", Kind::Flag},       {"url", Kind::Text},        {"description", Kind::Text},
    {"duration", Kind::Number},  {"thumbnailpath", Kind::Text},
};

int indexOf(const QString &name)
{
    for (int i = 0; i < int(std::size(kKnown)); ++i) {
        if (name == QLatin1String(kKnown[i].name))
            return i;
    }
    return -1;
}
} // namespace

const QStringList &MediaItem::attributeNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Known &known : kKnown)
            list << QString::fromLatin1(known.name);
        return list;
    }();
    return names;
}

QString MediaItem::attribute(const QString &name) const
{
    for (const auto &pair : m_attributes) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

void MediaItem::setAttribute(const QString &name, const QString &value)
{
    const int rank = indexOf(name);
    if (rank < 0)
        return;
    for (int i = 0; i < m_attributes.size(); ++i) {
        if (m_attributes.at(i).first == name) {
            if (value.isEmpty())
                m_attributes.removeAt(i);
            else
                m_attributes[i].second = value;
            return;
        }
    }
    if (value.isEmpty())
        return;
    // Finds the first held name with a higher rank. With type (1) and url (10) held, name (4) goes
    // to position 1, between them.
    int at = 0;
    while (at < m_attributes.size() && indexOf(m_attributes.at(at).first) < rank)
        ++at;
    m_attributes.insert(at, {name, value});
}

MediaItem MediaItem::fromXml(const QDomElement &element)
{
    MediaItem item;
    for (const Known &known : kKnown) {
        const QString name = QString::fromLatin1(known.name);
        // An absent attribute reads as an empty string, which setAttribute does not store.
        item.setAttribute(name, element.attribute(name));
    }
    return item;
}

void MediaItem::writeXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("media"));
    for (const auto &pair : m_attributes)
        writer->writeAttribute(pair.first, pair.second);
    writer->writeEndElement();
}

MediaItem MediaItem::fromJson(const QJsonObject &object)
{
    MediaItem item;
    for (const Known &known : kKnown) {
        const QString name = QString::fromLatin1(known.name);
        const QJsonValue value = object.value(name);
        QString text;
        // A value of the wrong JSON type leaves the text empty, so nothing is stored for it.
        switch (known.kind) {
        case Kind::Text: text = value.toString(); break;
        // The fraction is cut off: 12.9 becomes "12". The upper bound is exclusive because 2^63
        // itself no longer fits, while -2^63 does.
        case Kind::Number:
            // A number beyond what a 64-bit integer holds has no value (converting it would
            // be undefined).
            if (value.isDouble() && value.toDouble() >= -9223372036854775808.0
                && value.toDouble() < 9223372036854775808.0)
                text = QString::number(qint64(value.toDouble()));
            break;
        case Kind::Flag:
            if (value.isBool())
                text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            break;
        }
        item.setAttribute(name, text);
    }
    return item;
}

QJsonObject MediaItem::toJson() const
{
    QJsonObject object;
    for (const auto &pair : m_attributes) {
        // The index cannot be -1, since setAttribute alone fills the list and drops unknown names.
        switch (kKnown[indexOf(pair.first)].kind) {
        case Kind::Text: object.insert(pair.first, pair.second); break;
        // Text that is not a whole number, which fromXml can store unchecked, comes out as 0.
        case Kind::Number: object.insert(pair.first, pair.second.toLongLong()); break;
        case Kind::Flag: object.insert(pair.first, pair.second == QLatin1String("true")); break;
        }
    }
    return object;
}

} // namespace xmpp::iq
