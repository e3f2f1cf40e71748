#pragma once

// A record's element described once: each attribute tied to the field that holds it, and what the
// element holds besides (child elements, lists, text). Reading, writing, comparing and printing
// are made from the description.

#include <xmpp/iq/iqhelpers.h>
#include <xmpp/stanza.h>

#include <QDateTime>
#include <QDebug>
#include <QXmlStreamWriter>

#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

namespace xmpp::iq::described {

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

// One attribute of an element and the field of the record that holds it.
template <class Record>
struct Attribute {
    // No field: a constant the element always carries.
    using Field = std::variant<std::monostate, QString Record::*, bool Record::*, int Record::*, uint Record::*,
                               QDateTime Record::*>;
    const char *name;
    Field field;
    // The recogniser asks for it: text is then written even when empty, unless the writer is told
    // to leave all empty text out (writeContent). Numbers and flags are always written.
    bool recognised;
    // Numbers and flags: what an absent attribute reads as.
    qint64 absent;
    // What the debug printer shows before the value, as it is; null: the name and a colon.
    const char *label = nullptr;
    // Text: what an absent or empty attribute reads as; null: the text as it is.
    const char *fallback = nullptr;
    // An absent attribute leaves the field as it was.
    bool keptWhenAbsent = false;
    // The text of a constant: written always, never read, compared or printed.
    const char *constant = nullptr;
    // Read but never written, or written but never read.
    enum Direction { Both, ReadOnly, WriteOnly } direction = Both;
    // Left out of the comparison (a state of the record, not part of what it is).
    bool compared = true;
    // A signed number read as unsigned text: negative or malformed text reads as 0.
    bool readUnsigned = false;
};

// Text the recogniser asks for, and optional text (left out when empty).
template <class Record>
Attribute<Record> requiredText(const char *name, QString Record::*field)
{
    return {name, field, true, 0};
}

template <class Record>
Attribute<Record> optionalText(const char *name, QString Record::*field)
{
    return {name, field, false, 0};
}

// A number or flag, with what an absent one reads as.
template <class Record, class Value>
Attribute<Record> flagOrNumber(const char *name, Value Record::*field, Value absent, bool recognised = false)
{
    return {name, field, recognised, qint64(absent)};
}

// An attribute written with the same text whatever the record holds.
template <class Record>
Attribute<Record> constant(const char *name, const char *text)
{
    Attribute<Record> attribute{name, std::monostate(), false, 0};
    attribute.constant = text;
    return attribute;
}

// The attribute printed under another label.
template <class Record>
Attribute<Record> printedAs(Attribute<Record> attribute, const char *label)
{
    attribute.label = label;
    return attribute;
}

// Text whose absence, or emptiness, reads as the fallback.
template <class Record>
Attribute<Record> orElse(Attribute<Record> attribute, const char *fallback)
{
    attribute.fallback = fallback;
    return attribute;
}

// An attribute whose absence leaves the field as it was.
template <class Record>
Attribute<Record> keptWhenAbsent(Attribute<Record> attribute)
{
    attribute.keptWhenAbsent = true;
    return attribute;
}

// An attribute the comparison leaves out.
template <class Record>
Attribute<Record> notCompared(Attribute<Record> attribute)
{
    attribute.compared = false;
    return attribute;
}

// A signed number whose text is read as unsigned.
template <class Record>
Attribute<Record> readAsUnsigned(Attribute<Record> attribute)
{
    attribute.readUnsigned = true;
    return attribute;
}

// A time stamp in milliseconds since the epoch (text that is no number reads as the epoch),
// always written.
template <class Record>
Attribute<Record> timeStamp(const char *name, QDateTime Record::*field, bool recognised = false)
{
    return {name, field, recognised, 0};
}

// An attribute read into its field but never written back.
template <class Record>
Attribute<Record> readOnly(Attribute<Record> attribute)
{
    attribute.direction = Attribute<Record>::ReadOnly;
    return attribute;
}

// An attribute written from its field but never read (the field keeps what it was given).
template <class Record>
Attribute<Record> writeOnly(Attribute<Record> attribute)
{
    attribute.direction = Attribute<Record>::WriteOnly;
    return attribute;
}

// What an element holds besides its attributes (child elements, lists, text), as the four
// things done with it.
template <class Record>
struct Part {
    std::function<void(const QDomElement &element, Record &record)> read;
    std::function<void(QXmlStreamWriter *writer, const Record &record)> write;
    std::function<bool(const Record &a, const Record &b)> same;
    std::function<void(QDebug &debug, const Record &record)> print;
};

template <class Record>
struct Description {
    // The element inside the wrapper (or the element of a nested record).
    QString element;
    // In the order they are written.
    std::vector<Attribute<Record>> attributes;
    // Written after the attributes, in this order.
    std::vector<Part<Record>> parts = {};
    // Child elements the recogniser asks for.
    QStringList recognisedChildren = {};

    QStringList recognised() const
    {
        QStringList names;
        for (const Attribute<Record> &attribute : attributes) {
            if (attribute.recognised)
                names.append(QLatin1String(attribute.name));
        }
        return names;
    }
};

// Reads the described attributes and parts of e into record.
template <class Record>
void readElement(const QDomElement &e, Record &record, const Description<Record> &description)
{
    for (const Attribute<Record> &attribute : description.attributes) {
        if (attribute.direction == Attribute<Record>::WriteOnly
            || (attribute.keptWhenAbsent && !e.hasAttribute(QLatin1String(attribute.name))))
            continue;
        std::visit(
            [&](auto field) {
                if constexpr (!std::is_same_v<decltype(field), std::monostate>) {
                    using Value = std::decay_t<decltype(record.*field)>;
                    if constexpr (std::is_same_v<Value, QString>) {
                        const QString text = readText(e, attribute.name);
                        record.*field = attribute.fallback && text.isEmpty() ? QString::fromLatin1(attribute.fallback)
                                                                              : text;
                    } else if constexpr (std::is_same_v<Value, bool>) {
                        record.*field = readBool(e, attribute.name, attribute.absent != 0);
                    } else if constexpr (std::is_same_v<Value, QDateTime>) {
                        record.*field = wire::tsFromText(readText(e, attribute.name));
                    } else if constexpr (std::is_same_v<Value, int>) {
                        record.*field = attribute.readUnsigned ? int(readUInt(e, attribute.name, uint(attribute.absent)))
                                                               : readInt(e, attribute.name, int(attribute.absent));
                    } else {
                        record.*field = readUInt(e, attribute.name, uint(attribute.absent));
                    }
                }
            },
            attribute.field);
    }
    for (const Part<Record> &part : description.parts)
        part.read(e, record);
}

// Writes the described attributes and parts onto the open element. keepRecognised false: text
// the recogniser asks for is left out when empty, like optional text.
template <class Record>
void writeContent(QXmlStreamWriter *writer, const Record &record, const Description<Record> &description,
                  bool keepRecognised = true)
{
    for (const Attribute<Record> &attribute : description.attributes) {
        if (attribute.direction == Attribute<Record>::ReadOnly)
            continue;
        std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<decltype(field), std::monostate>) {
                    addRequired(writer, attribute.name, QLatin1String(attribute.constant));
                } else {
                    using Value = std::decay_t<decltype(record.*field)>;
                    if constexpr (std::is_same_v<Value, QString>) {
                        if (attribute.recognised && keepRecognised)
                            addRequired(writer, attribute.name, record.*field);
                        else
                            addText(writer, attribute.name, record.*field);
                    } else if constexpr (std::is_same_v<Value, bool>) {
                        addBool(writer, attribute.name, record.*field);
                    } else if constexpr (std::is_same_v<Value, QDateTime>) {
                        addRequired(writer, attribute.name, wire::tsText(record.*field));
                    } else {
                        addNumber(writer, attribute.name, qint64(record.*field));
                    }
                }
            },
            attribute.field);
    }
    for (const Part<Record> &part : description.parts)
        part.write(writer, record);
}

// Whether every described field of a and b is the same.
template <class Record>
bool sameContent(const Record &a, const Record &b, const Description<Record> &description)
{
    for (const Attribute<Record> &attribute : description.attributes) {
        if (!attribute.compared)
            continue;
        const bool same = std::visit(
            [&](auto field) {
                if constexpr (std::is_same_v<decltype(field), std::monostate>)
                    return true;
                else
                    return a.*field == b.*field;
            },
            attribute.field);
        if (!same)
            return false;
    }
    for (const Part<Record> &part : description.parts) {
        if (!part.same(a, b))
            return false;
    }
    return true;
}

// One line a described field: its label and value.
template <class Record>
QDebug &printContent(QDebug &debug, const Record &record, const Description<Record> &description)
{
    for (const Attribute<Record> &attribute : description.attributes) {
        std::visit(
            [&](auto field) {
                if constexpr (!std::is_same_v<decltype(field), std::monostate>) {
                    const QString label = attribute.label ? QString::fromLatin1(attribute.label)
                                                          : QLatin1String(attribute.name) + QLatin1Char(':');
                    debug << label << record.*field << "\n";
                }
            },
            attribute.field);
    }
    for (const Part<Record> &part : description.parts)
        part.print(debug, record);
    return debug;
}

enum class Written { Always, UnlessEmpty };

// A nested record in a child element of its own (Sub::description() names it): read when the
// child is there; UnlessEmpty leaves it out while it equals a default record.
template <class Record, class Sub>
Part<Record> nested(Sub Record::*field, const char *label, Written written = Written::Always)
{
    return {[field](const QDomElement &e, Record &record) {
                const QDomElement child = e.firstChildElement(Sub::description().element);
                if (!child.isNull())
                    readElement(child, record.*field, Sub::description());
            },
            [field, written](QXmlStreamWriter *writer, const Record &record) {
                if (written == Written::UnlessEmpty && sameContent(record.*field, Sub(), Sub::description()))
                    return;
                writer->writeStartElement(Sub::description().element);
                writeContent(writer, record.*field, Sub::description());
                writer->writeEndElement();
            },
            [field](const Record &a, const Record &b) { return sameContent(a.*field, b.*field, Sub::description()); },
            [field, label](QDebug &debug, const Record &record) {
                debug << label << "\n";
                printContent(debug, record.*field, Sub::description());
            }};
}

// A list element written even when empty; reading takes its first itemElement child and every
// following sibling element, whatever its name. Items read and write themselves (parse, toXml).
template <class Record, class Item>
Part<Record> list(const char *listElement, const char *itemElement, QList<Item> Record::*field, const char *label)
{
    return {[=](const QDomElement &e, Record &record) {
                const QDomElement owner = e.firstChildElement(QLatin1String(listElement));
                for (QDomElement c = owner.firstChildElement(QLatin1String(itemElement)); !c.isNull();
                     c = c.nextSiblingElement()) {
                    Item item;
                    item.parse(c);
                    (record.*field).append(item);
                }
            },
            [=](QXmlStreamWriter *writer, const Record &record) {
                writer->writeStartElement(QLatin1String(listElement));
                for (const Item &item : record.*field)
                    item.toXml(writer, true);
                writer->writeEndElement();
            },
            [=](const Record &a, const Record &b) { return a.*field == b.*field; },
            [=](QDebug &debug, const Record &record) {
                debug << label << "\n";
                for (const Item &item : record.*field)
                    debug << item << "\n";
            }};
}

// A list of described records (Item::description() names the item element): reading takes the
// first item element of the list element and every following sibling, whatever its name.
template <class Record, class Item>
Part<Record> records(const char *listElement, QList<Item> Record::*field, const char *label,
                     Written written = Written::Always)
{
    return {[=](const QDomElement &e, Record &record) {
                const QDomElement owner = e.firstChildElement(QLatin1String(listElement));
                for (QDomElement c = owner.firstChildElement(Item::description().element); !c.isNull();
                     c = c.nextSiblingElement()) {
                    Item item;
                    readElement(c, item, Item::description());
                    (record.*field).append(item);
                }
            },
            [=](QXmlStreamWriter *writer, const Record &record) {
                if (written == Written::UnlessEmpty && (record.*field).isEmpty())
                    return;
                writer->writeStartElement(QLatin1String(listElement));
                for (const Item &item : record.*field) {
                    writer->writeStartElement(Item::description().element);
                    writeContent(writer, item, Item::description());
                    writer->writeEndElement();
                }
                writer->writeEndElement();
            },
            [=](const Record &a, const Record &b) {
                if ((a.*field).size() != (b.*field).size())
                    return false;
                for (int i = 0; i < (a.*field).size(); ++i) {
                    if (!sameContent((a.*field).at(i), (b.*field).at(i), Item::description()))
                        return false;
                }
                return true;
            },
            [=](QDebug &debug, const Record &record) {
                debug << label << "\n";
                for (const Item &item : record.*field)
                    printContent(debug, item, Item::description());
            }};
}

// A child element holding a text or a number. Absent: the field is kept, or with clearedWhenAbsent
// set to its default. UnlessEmpty leaves out empty text.
template <class Record, class Value>
Part<Record> textChild(const char *name, Value Record::*field, const char *label, Written written = Written::Always,
                       bool clearedWhenAbsent = false)
{
    return {[=](const QDomElement &e, Record &record) {
                const QDomElement child = e.firstChildElement(QLatin1String(name));
                if (child.isNull() && !clearedWhenAbsent)
                    return;
                if constexpr (std::is_same_v<Value, QString>)
                    record.*field = child.text();
                else
                    record.*field = wire::intFromText(child.text());
            },
            [=](QXmlStreamWriter *writer, const Record &record) {
                if constexpr (std::is_same_v<Value, QString>) {
                    if (written == Written::UnlessEmpty && (record.*field).isEmpty())
                        return;
                    wire::writeTextElement(writer, QLatin1String(name), record.*field);
                } else {
                    wire::writeTextElement(writer, QLatin1String(name), QString::number(record.*field));
                }
            },
            [=](const Record &a, const Record &b) { return a.*field == b.*field; },
            [=](QDebug &debug, const Record &record) { debug << label << record.*field << "\n"; }};
}

// The element's text, written as one CDATA section.
template <class Record>
Part<Record> cdata(QString Record::*field, const char *label)
{
    return {[=](const QDomElement &e, Record &record) { record.*field = e.text(); },
            [=](QXmlStreamWriter *writer, const Record &record) { writer->writeCDATA(record.*field); },
            [=](const Record &a, const Record &b) { return a.*field == b.*field; },
            [=](QDebug &debug, const Record &record) { debug << label << record.*field << "\n"; }};
}

} // namespace xmpp::iq::described
