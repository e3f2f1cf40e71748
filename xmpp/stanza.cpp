/*
 * Holds the three XMPP stanza kinds and their error, and converts each between a DOM element and
 * XML stream output. Parsing starts from an element, for example one from parseStanzaXml:
 * parseBase takes the shared attributes and the error child, then each class reads its own type
 * and content. Writing mirrors this, with the shared attributes first, the content next and the
 * error last. The wire names live in tables indexed by the enum values, so each table and its enum
 * must change together.
 */
#include <xmpp/stanza.h>

#include <QDomDocument>
#include <QUuid>
#include <QXmlStreamWriter>

namespace xmpp {

namespace {
const char *const kStanzasNs = "urn:ietf:params:xml:ns:xmpp-stanzas";

// Condition names in the order of StanzaError::Condition.
const char *const kConditionNames[] = {
    "bad-request", "conflict", "feature-not-implemented", "forbidden", "gone",
    "internal-server-error", "item-not-found", "jid-malformed", "not-acceptable", "not-allowed",
    "not-authorized", "payment-required", "recipient-unavailable", "redirect",
    "registration-required", "remote-server-not-found", "remote-server-timeout",
    "resource-constraint", "service-unavailable", "subscription-required", "undefined-condition",
    "unexpected-request", "policy-violation",
};

// Indexed by StanzaError::Type: Cancel is 0 and Wait is 4. Parsing and writing both use the
// position, so a swapped entry would change the meaning in both directions.
const char *const kErrorTypes[] = {"cancel", "continue", "modify", "auth", "wait"};
// In the order of Iq::Type. Iq::typeName masks its index to two bits, which fits exactly these
// four entries.
const char *const kIqTypes[] = {"error", "get", "set", "result"};
// In the order of Presence::Type. The empty name at index 1 stands for Available, which XMPP
// expresses by leaving the type attribute out.
const char *const kPresenceTypes[] = {"error", "", "unavailable", "subscribe", "subscribed",
                                      "unsubscribe", "unsubscribed", "probe"};
const char *const kMessageTypes[] = {"error", "normal", "chat", "groupchat", "headline"};

// Linear, case-sensitive search whose result is cast to an enum by the callers. N is deduced from
// the array, so a longer table needs no change here.
template <size_t N>
int indexOf(const char *const (&names)[N], const QString &name, int fallback)
{
    for (size_t i = 0; i < N; ++i) {
        if (name == QLatin1String(names[i]))
            return int(i);
    }
    return fallback;
}
} // namespace

void helperToXmlAddAttribute(QXmlStreamWriter *writer, const QString &name, const QString &value)
{
    if (!value.isEmpty())
        writer->writeAttribute(name, value);
}

// The code stays 0, so toXml writes no code attribute unless setCode is called.
StanzaError::StanzaError(Type type, Condition condition, const QString &text)
    : m_type(type), m_condition(condition), m_text(text), m_valid(true)
{
}

QString StanzaError::conditionName(Condition condition)
{
    const int i = int(condition);
    // A value cast from outside the enum, such as 40, gives "undefined-condition" instead of
    // reading past the table.
    if (i < 0 || i >= int(std::size(kConditionNames)))
        return QString::fromLatin1(kConditionNames[UndefinedCondition]);
    return QString::fromLatin1(kConditionNames[i]);
}

StanzaError::Condition StanzaError::conditionFromName(const QString &name)
{
    return Condition(indexOf(kConditionNames, name, UndefinedCondition));
}

// Overwrites every field, so nothing of an earlier error remains. The namespace test below needs
// an element from a namespace-aware parse, as parseStanzaXml does; otherwise no child matches and
// the condition stays UndefinedCondition.
void StanzaError::parse(const QDomElement &errorElement)
{
    m_valid = true;
    // A missing or non-numeric code becomes 0, which toXml treats as no code.
    m_code = errorElement.attribute(QStringLiteral("code")).toInt();
    m_type = Type(indexOf(kErrorTypes, errorElement.attribute(QStringLiteral("type")), Cancel));
    m_condition = UndefinedCondition;
    m_text.clear();
    for (QDomElement child = errorElement.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Application-specific children have their own namespace; skipping them keeps them from
        // replacing the defined condition.
        if (child.namespaceURI() != QLatin1String(kStanzasNs))
            continue;
        if (child.tagName() == QLatin1String("text"))
            m_text = child.text();
        else
            m_condition = conditionFromName(child.tagName());
    }
}

QString StanzaError::typeName(Type type)
{
    const int i = int(type);
    if (i < 0 || i >= int(std::size(kErrorTypes)))
        return QString::fromLatin1(kErrorTypes[Cancel]);
    return QString::fromLatin1(kErrorTypes[i]);
}

void StanzaError::toXml(QXmlStreamWriter *writer) const
{
    // Lets the stanza classes call this unconditionally: an error that was neither parsed nor
    // built with a type and condition writes nothing.
    if (!m_valid)
        return;
    writer->writeStartElement(QStringLiteral("error"));
    if (m_code > 0)
        writer->writeAttribute(QStringLiteral("code"), QString::number(m_code));
    writer->writeAttribute(QStringLiteral("type"), QString::fromLatin1(kErrorTypes[m_type]));
    // The condition is an empty element named after itself, with its own default namespace, for
    // example item-not-found.
    writer->writeStartElement(conditionName(m_condition));
    writer->writeDefaultNamespace(QString::fromLatin1(kStanzasNs));
    writer->writeEndElement();
    if (!m_text.isEmpty()) {
        writer->writeStartElement(QStringLiteral("text"));
        writer->writeDefaultNamespace(QString::fromLatin1(kStanzasNs));
        writer->writeCharacters(m_text);
        writer->writeEndElement();
    }
    writer->writeEndElement();
}

Stanza::Stanza(const QString &from, const QString &to) : m_to(to), m_from(from) {}

Stanza::~Stanza() = default;

QString Stanza::generateId()
{
    // Id128 gives 32 hex digits without braces or hyphens.
    return QUuid::createUuid().toString(QUuid::Id128);
}

// Without an error child m_error keeps its value, which is invalid on a newly made stanza.
void Stanza::parseBase(const QDomElement &element)
{
    m_from = element.attribute(QStringLiteral("from"));
    m_to = element.attribute(QStringLiteral("to"));
    m_id = element.attribute(QStringLiteral("id"));
    const QDomElement error = element.firstChildElement(QStringLiteral("error"));
    if (!error.isNull())
        m_error.parse(error);
}

void Stanza::parse(const QDomElement &element)
{
    parseBase(element);
}

// Must run straight after writeStartElement, because the writer accepts attributes only before any
// content of the element.
void Stanza::writeBaseAttributes(QXmlStreamWriter *writer) const
{
    helperToXmlAddAttribute(writer, QStringLiteral("id"), m_id);
    helperToXmlAddAttribute(writer, QStringLiteral("to"), m_to);
    helperToXmlAddAttribute(writer, QStringLiteral("from"), m_from);
}

QString Stanza::toXmlString() const
{
    QString text;
    QXmlStreamWriter writer(&text);
    toXml(&writer);
    return text;
}

// Every new request gets an id to match its answer by. parse later replaces it with the id of the
// received element.
Iq::Iq(Type type) : m_type(type)
{
    setId(generateId());
}

Iq::~Iq() = default;

QString Iq::typeName(Type type)
{
    // The mask keeps the index within 0 to 3: Result (3) gives "result", while a stray 4 wraps to
    // "error".
    return QString::fromLatin1(kIqTypes[int(type) & 3]);
}

void Iq::parse(const QDomElement &element)
{
    parseBase(element);
    m_type = Type(indexOf(kIqTypes, element.attribute(QStringLiteral("type")), Get));
    // Runs last, so an override can already use the id, addresses and type. It receives the whole
    // iq element, not the payload child.
    parseElementFromChild(element);
}

void Iq::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("iq"));
    writeBaseAttributes(writer);
    writer->writeAttribute(QStringLiteral("type"), typeName(m_type));
    toXmlElementFromChild(writer);
    error().toXml(writer);
    writer->writeEndElement();
}

void Iq::parseElementFromChild(const QDomElement &) {}

void Iq::toXmlElementFromChild(QXmlStreamWriter *) const {}

Presence::Presence(Type type) : m_type(type) {}

void Presence::parse(const QDomElement &element)
{
    parseBase(element);
    m_type = Type(indexOf(kPresenceTypes, element.attribute(QStringLiteral("type")), Available));
    m_status = element.firstChildElement(QStringLiteral("status")).text();
}

void Presence::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("presence"));
    writeBaseAttributes(writer);
    // Available maps to the empty name, so the helper drops the attribute.
    helperToXmlAddAttribute(writer, QStringLiteral("type"), QString::fromLatin1(kPresenceTypes[m_type]));
    if (!m_status.isEmpty())
        writer->writeTextElement(QStringLiteral("status"), m_status);
    error().toXml(writer);
    writer->writeEndElement();
}

Message::Message(const QString &from, const QString &to, const QString &body)
    : Stanza(from, to), m_body(body)
{
}

void Message::parse(const QDomElement &element)
{
    parseBase(element);
    // A missing or unknown type reads as Normal, and toXml then writes it out explicitly as
    // "normal".
    m_type = Type(indexOf(kMessageTypes, element.attribute(QStringLiteral("type")), Normal));
    m_body = element.firstChildElement(QStringLiteral("body")).text();
}

void Message::toXml(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("message"));
    writeBaseAttributes(writer);
    writer->writeAttribute(QStringLiteral("type"), QString::fromLatin1(kMessageTypes[m_type]));
    if (!m_body.isEmpty())
        writer->writeTextElement(QStringLiteral("body"), m_body);
    error().toXml(writer);
    writer->writeEndElement();
}

// The wrapper element supplies the jabber:client default namespace that a stanza inherits from its
// stream. Only the first element is returned; text without an element gives a null one.
QDomElement parseStanzaXml(const QString &xml)
{
    QDomDocument document;
    const QString wrapped =
        QStringLiteral("<stream xmlns='jabber:client'>") + xml + QStringLiteral("</stream>");
    if (!document.setContent(wrapped, true))
        return QDomElement();
    return document.documentElement().firstChildElement();
}

} // namespace xmpp
