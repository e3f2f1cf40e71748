#pragma once

// One shared media item (file, video, web link) as the media IQs carry it: the attributes of its
// "media" element in their wire order, with the JSON form the media messages use. The item
// classes of the shared-media layer are built from and written to this description.

#include <QDomElement>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

class QXmlStreamWriter;

namespace xmpp::iq {

class MediaItem
{
public:
    // The attributes a "media" element carries, in the order they are written.
    static const QStringList &attributeNames();

    QString attribute(const QString &name) const;
    // An empty value removes the attribute (empty attributes are not written).
    void setAttribute(const QString &name, const QString &value);
    QList<QPair<QString, QString>> attributes() const { return m_attributes; }

    // Reads the known attributes of a "media" element; others are ignored.
    static MediaItem fromXml(const QDomElement &element);
    // One "media" element with the attributes in wire order.
    void writeXml(QXmlStreamWriter *writer) const;

    // JSON: numbers for "type", "status", "errorCode", "fileSize" and "duration", a boolean for
    // "muted", texts for the rest; keys the XML form does not carry are ignored.
    static MediaItem fromJson(const QJsonObject &object);
    QJsonObject toJson() const;

    bool operator==(const MediaItem &other) const { return m_attributes == other.m_attributes; }

private:
    QList<QPair<QString, QString>> m_attributes;
};

} // namespace xmpp::iq
