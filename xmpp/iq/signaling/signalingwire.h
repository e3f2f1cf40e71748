#pragma once

// Attribute reading and writing shared by the peer-signalling IQ classes.

#include <xmpp/iq/iqhelpers.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>
#include <xmpp/stanza.h>

#include <QDebug>
#include <QXmlStreamWriter>

namespace xmpp::iq::signalingwire {

inline QString readText(const QDomElement &e, const char *name)
{
    return e.attribute(QLatin1String(name));
}

// Numbers and flags: an absent attribute leaves the field's default; a present one is converted
// (malformed text gives 0 or false).
inline int readInt(const QDomElement &e, const char *name, int absent)
{
    return e.hasAttribute(QLatin1String(name)) ? wire::intFromText(readText(e, name)) : absent;
}

inline uint readUInt(const QDomElement &e, const char *name, uint absent)
{
    return e.hasAttribute(QLatin1String(name)) ? wire::uintFromText(readText(e, name)) : absent;
}

inline bool readBool(const QDomElement &e, const char *name, bool absent)
{
    return e.hasAttribute(QLatin1String(name)) ? wire::boolFromText(readText(e, name)) : absent;
}

// Optional text: left out when empty.
inline void addText(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    helperToXmlAddAttribute(writer, QLatin1String(name), value);
}

// Text the receiving recogniser asks for: written even when empty, so that the IQ stays
// recognisable.
inline void addRequired(QXmlStreamWriter *writer, const char *name, const QString &value)
{
    writer->writeAttribute(QLatin1String(name), value);
}

inline void addNumber(QXmlStreamWriter *writer, const char *name, qint64 value)
{
    writer->writeAttribute(QLatin1String(name), QString::number(value));
}

inline void addBool(QXmlStreamWriter *writer, const char *name, bool value)
{
    writer->writeAttribute(QLatin1String(name), wire::boolText(value));
}

enum class CommonLines { All, Stanza, Wrapper };

// The stanza's type, id and addresses and/or the wrapper's time stamp and uids, one per line.
inline QDebug &commonLines(QDebug &debug, const QuillonSignalingIq &iq, CommonLines which)
{
    if (which != CommonLines::Wrapper) {
        debug << "type:" << wire::iqTypeText(iq.type()) << "\n"
              << "id:" << iq.id() << "\n"
              << "from:" << iq.from() << "\n"
              << "to:" << iq.to() << "\n";
    }
    if (which != CommonLines::Stanza) {
        debug << "ts:" << iq.ts() << "\n"
              << "fromUUID:" << iq.fromUuid() << "\n"
              << "toUUID:" << iq.toUuid() << "\n"
              << "sourceUUID:" << iq.sourceUuid() << "\n";
    }
    return debug;
}

// A "users" list: from the first "user" child of the first "users" element on, every following
// sibling element counts as a user whatever its name. The parsed users are appended.
template <class User>
void readUsers(const QDomElement &owner, QList<User> *users)
{
    const QDomElement list = owner.firstChildElement(QStringLiteral("users"));
    for (QDomElement e = list.firstChildElement(QStringLiteral("user")); !e.isNull(); e = e.nextSiblingElement()) {
        User user;
        user.parse(e);
        users->append(user);
    }
}

// The "users" element, written even when the list is empty.
template <class User>
void writeUsers(QXmlStreamWriter *writer, const QList<User> &users)
{
    writer->writeStartElement(QStringLiteral("users"));
    for (const User &user : users)
        user.toXml(writer, true);
    writer->writeEndElement();
}

template <class User>
bool sameUsers(const QList<User> &a, const QList<User> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (!a.at(i).isEqual(b.at(i)))
            return false;
    }
    return true;
}

} // namespace xmpp::iq::signalingwire
