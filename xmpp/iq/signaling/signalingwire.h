#pragma once

// Attribute reading and writing shared by the peer-signalling IQ classes.

#include <xmpp/iq/iqhelpers.h>
#include <xmpp/iq/signaling/quillonsignalingiq.h>
#include <xmpp/stanza.h>

#include <QDebug>
#include <QXmlStreamWriter>

#include <type_traits>
#include <variant>
#include <vector>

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

// ---- IQ classes described once

// One attribute of an IQ class's element and the field of the class that holds it.
template <class Iq>
struct Attribute {
    using Field = std::variant<QString Iq::*, bool Iq::*, int Iq::*, uint Iq::*>;
    const char *name;
    Field field;
    // The recogniser asks for it: text is then written even when empty (numbers and flags are
    // always written).
    bool recognised;
    // Numbers and flags: what an absent attribute reads as.
    qint64 absent;
};

// Text the recogniser asks for, and optional text (left out when empty).
template <class Iq>
Attribute<Iq> requiredText(const char *name, QString Iq::*field)
{
    return {name, field, true, 0};
}

template <class Iq>
Attribute<Iq> optionalText(const char *name, QString Iq::*field)
{
    return {name, field, false, 0};
}

// A number or flag, with what an absent one reads as.
template <class Iq, class Value>
Attribute<Iq> flagOrNumber(const char *name, Value Iq::*field, Value absent, bool recognised = false)
{
    return {name, field, recognised, qint64(absent)};
}

template <class Iq>
struct Description {
    // The element inside the wrapper.
    QString element;
    // In the order they are written.
    std::vector<Attribute<Iq>> attributes;

    QStringList recognised() const
    {
        QStringList names;
        for (const Attribute<Iq> &attribute : attributes) {
            if (attribute.recognised)
                names.append(QLatin1String(attribute.name));
        }
        return names;
    }
};

// The recogniser of a described class.
template <class Iq>
bool isDescribed(const QDomElement &iq)
{
    const Description<Iq> &description = Iq::description();
    return Iq::isClass(iq, description.element, description.recognised());
}

// Reads the wrapper and the attributes of the class's element into iq; the element, null when
// there is none (the fields are then left as they were).
template <class Iq>
QDomElement readDescribed(const QDomElement &stanza, Iq &iq)
{
    const Description<Iq> &description = Iq::description();
    if (!iq.parseWrapper(stanza))
        return QDomElement();
    const QDomElement e = Iq::childElement(stanza, description.element);
    if (e.isNull())
        return e;
    for (const Attribute<Iq> &attribute : description.attributes) {
        std::visit(
            [&](auto field) {
                using Value = std::decay_t<decltype(iq.*field)>;
                if constexpr (std::is_same_v<Value, QString>)
                    iq.*field = readText(e, attribute.name);
                else if constexpr (std::is_same_v<Value, bool>)
                    iq.*field = readBool(e, attribute.name, attribute.absent != 0);
                else if constexpr (std::is_same_v<Value, int>)
                    iq.*field = readInt(e, attribute.name, int(attribute.absent));
                else
                    iq.*field = readUInt(e, attribute.name, uint(attribute.absent));
            },
            attribute.field);
    }
    return e;
}

// Writes the wrapper and the class's element with its attributes; children writes what the
// element holds besides.
template <class Iq, class Children>
void writeDescribed(QXmlStreamWriter *writer, const Iq &iq, Children children)
{
    const Description<Iq> &description = Iq::description();
    iq.writeWrapperStart(writer);
    writer->writeStartElement(description.element);
    for (const Attribute<Iq> &attribute : description.attributes) {
        std::visit(
            [&](auto field) {
                using Value = std::decay_t<decltype(iq.*field)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    if (attribute.recognised)
                        addRequired(writer, attribute.name, iq.*field);
                    else
                        addText(writer, attribute.name, iq.*field);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    addBool(writer, attribute.name, iq.*field);
                } else {
                    addNumber(writer, attribute.name, qint64(iq.*field));
                }
            },
            attribute.field);
    }
    children();
    writer->writeEndElement();
    iq.writeWrapperEnd(writer);
}

template <class Iq>
void writeDescribed(QXmlStreamWriter *writer, const Iq &iq)
{
    writeDescribed(writer, iq, [] {});
}

// Whether every described field of a and b is the same (the stanza is compared apart).
template <class Iq>
bool sameDescribed(const Iq &a, const Iq &b)
{
    for (const Attribute<Iq> &attribute : Iq::description().attributes) {
        const bool same = std::visit([&](auto field) { return a.*field == b.*field; }, attribute.field);
        if (!same)
            return false;
    }
    return true;
}

// One line a described field: "name: value".
template <class Iq>
QDebug &printDescribed(QDebug &debug, const Iq &iq)
{
    for (const Attribute<Iq> &attribute : Iq::description().attributes) {
        const QString label = QLatin1String(attribute.name) + QLatin1Char(':');
        std::visit([&](auto field) { debug << label << iq.*field << "\n"; }, attribute.field);
    }
    return debug;
}

} // namespace xmpp::iq::signalingwire

// Defines the recogniser, parsing, writing and comparison of a class whose element holds its
// described attributes and nothing else.
#define XMPP_SIGNALING_IQ_FROM_DESCRIPTION(Class)                                                  \
    bool Class::is##Class(const QDomElement &element)                                              \
    {                                                                                              \
        return signalingwire::isDescribed<Class>(element);                                         \
    }                                                                                              \
    void Class::parseElementFromChild(const QDomElement &element)                                  \
    {                                                                                              \
        signalingwire::readDescribed(element, *this);                                              \
    }                                                                                              \
    void Class::toXmlElementFromChild(QXmlStreamWriter *writer) const                              \
    {                                                                                              \
        signalingwire::writeDescribed(writer, *this);                                              \
    }                                                                                              \
    bool Class::operator==(const Class &other) const                                               \
    {                                                                                              \
        return sameStanza(other) && signalingwire::sameDescribed(*this, other);                    \
    }

namespace xmpp::iq::signalingwire {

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
