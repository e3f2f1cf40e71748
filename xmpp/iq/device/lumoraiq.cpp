/*
 * Recognises, reads and writes the device commands, with what the family shares kept in two bases.
 * A recogniser checks the wrapper first and then the command's own element; parsing goes through
 * readCommands, which takes the time stamp and returns that element; writing opens the wrapper and
 * calls the virtual writeChild inside it. The two add-device requests get these steps from a
 * static description, while reboot and update share hand-written ones driven by an element name.
 * The result and error classes define only how they are written.
 */
#include <xmpp/iq/device/lumoraiq.h>

#include <xmpp/iq/iqdescription.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace wire;
using namespace described;

namespace {
const char *const kWrapper = "commands";
const char *const kNamespace = "https://www.halcyon.example/ns/commands";

// Leaves the wrapper open: the caller writes the content and then closes it with one
// writeEndElement. The namespace is declared as the default one, so children written without a
// prefix fall under it.
void writeCommandsStart(QXmlStreamWriter *writer, const QDateTime &ts)
{
    writer->writeStartElement(QLatin1String(kWrapper));
    writer->writeDefaultNamespace(QLatin1String(kNamespace));
    writer->writeAttribute(QStringLiteral("ts"), tsText(ts));
}
} // namespace

// Defines the recogniser, parsing and writing of a command from its description.
#define XMPP_COMMAND_IQ_FROM_DESCRIPTION(Class)                                                    \
    bool Class::is##Class(const QDomElement &element)                                              \
    {                                                                                              \
        return isClass(element, description().element, description().recognised());               \
    }                                                                                              \
    void Class::parseElementFromChild(const QDomElement &element)                                  \
    {                                                                                              \
        const QDomElement e = readCommands(element, description().element);                        \
        if (!e.isNull())                                                                           \
            readElement(e, *this, description());                                                  \
    }                                                                                              \
    void Class::writeChild(QXmlStreamWriter *writer) const                                         \
    {                                                                                              \
        writer->writeStartElement(description().element);                                          \
        writeContent(writer, *this, description());                                                \
        writer->writeEndElement();                                                                 \
    }

// ---- base ----

LumoraIq::LumoraIq(Iq::Type type, const QDateTime &ts) : Iq(type), m_ts(ts) {}

QString LumoraIq::ns()
{
    return QString::fromLatin1(kNamespace);
}

bool LumoraIq::isLumoraIq(const QDomElement &element)
{
    return isFamilyIq(element, QLatin1String(kWrapper), ns(), {QStringLiteral("ts")});
}

// The family check comes first, so the command's element is looked for only in a stanza already
// accepted as one of the family.
bool LumoraIq::isClass(const QDomElement &iq, const QString &element, const QStringList &attributes)
{
    return isLumoraIq(iq) && hasClassElement(wrapper(iq, QLatin1String(kWrapper)), element, attributes);
}

// The time stamp is taken before the command is looked up, so m_ts changes even when the command
// is missing and a null element is returned. Without a wrapper, m_ts keeps the value from
// construction.
QDomElement LumoraIq::readCommands(const QDomElement &iq, const QString &element)
{
    const QDomElement w = wrapper(iq, QLatin1String(kWrapper));
    if (w.isNull())
        return QDomElement();
    m_ts = tsFromText(w.attribute(QStringLiteral("ts")));
    return w.firstChildElement(element);
}

// Serves classes with no content of their own to read. The empty name matches whichever child
// comes first, and the result is dropped: the call is made for the time stamp.
void LumoraIq::parseElementFromChild(const QDomElement &element)
{
    readCommands(element, QString());
}

void LumoraIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeCommandsStart(writer, m_ts);
    writeChild(writer);
    writer->writeEndElement();
}

LumoraIqError::LumoraIqError(const QDateTime &ts) : Iq(Iq::Error), m_ts(ts) {}

// The attributes must precede the condition, since QXmlStreamWriter accepts them only while the
// start tag is open. Condition and wrapper become siblings inside "error"; the first closing call
// ends the wrapper, the second "error". The condition is written unchecked, so a subclass has to
// set it beforehand.
void LumoraIqError::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QStringLiteral("error"));
    writer->writeAttribute(QStringLiteral("code"), QString::number(m_errorCode));
    helperToXmlAddAttribute(writer, QStringLiteral("type"), m_errorType);
    writer->writeEmptyElement(m_condition);
    writeCommandsStart(writer, m_ts);
    writeChild(writer);
    writer->writeEndElement();
    writer->writeEndElement();
}

// ---- adding the device to an account ----

AddDeviceRequestIq::AddDeviceRequestIq() : LumoraIq(Iq::Set) {}

// Built on the first call and then shared by recogniser, parser and writer, which keeps the three
// in step. The default has to be 0u: flagOrNumber deduces one type from field and default, and a
// plain 0 would not compile against a uint field. With no code and no timeout set to more than 0,
// the element still carries code="" and timeout="0".
const Description<AddDeviceRequestIq> &AddDeviceRequestIq::description()
{
    // Both written even when empty: the receiving side recognises the request by them.
    static const Description<AddDeviceRequestIq> description{
        QStringLiteral("add-device-request"),
        {requiredText("code", &AddDeviceRequestIq::m_code),
         flagOrNumber("timeout", &AddDeviceRequestIq::m_timeout, 0u, true)}};
    return description;
}

XMPP_COMMAND_IQ_FROM_DESCRIPTION(AddDeviceRequestIq)

AddDeviceRequestIqResult::AddDeviceRequestIqResult() : LumoraIq(Iq::Result) {}

// Neither attribute is marked as recognised, so empty ones are left out: with the name "Hall" and
// no platform, only name="Hall" is written.
const Description<AddDeviceRequestIqResult> &AddDeviceRequestIqResult::description()
{
    static const Description<AddDeviceRequestIqResult> description{
        QStringLiteral("add-device-request"),
        {optionalText("name", &AddDeviceRequestIqResult::m_name),
         optionalText("receiver-platform", &AddDeviceRequestIqResult::m_receiverPlatform)}};
    return description;
}

// Spelled out because the macro would also define a recogniser and a parser, which this class does
// not declare.
void AddDeviceRequestIqResult::writeChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(description().element);
    writeContent(writer, *this, description());
    writer->writeEndElement();
}

AddDeviceConfirmationIq::AddDeviceConfirmationIq() : LumoraIq(Iq::Set) {}

// The list order is the order on the wire: user-name, then account-name.
const Description<AddDeviceConfirmationIq> &AddDeviceConfirmationIq::description()
{
    static const Description<AddDeviceConfirmationIq> description{
        QStringLiteral("add-device-confirmation"),
        {requiredText("user-name", &AddDeviceConfirmationIq::m_userName),
         requiredText("account-name", &AddDeviceConfirmationIq::m_accountName)}};
    return description;
}

XMPP_COMMAND_IQ_FROM_DESCRIPTION(AddDeviceConfirmationIq)

AddDeviceConfirmationIqResult::AddDeviceConfirmationIqResult() : LumoraIq(Iq::Result) {}

void AddDeviceConfirmationIqResult::writeChild(QXmlStreamWriter *writer) const
{
    writer->writeEmptyElement(QStringLiteral("add-device-confirmation"));
}

// ---- reboot and update ----

ScheduledCommandIq::ScheduledCommandIq(const char *element) : LumoraIq(Iq::Set), m_element(element) {}

// Needs "immediate" on the element, and then either the value "true" or a "when". So
// immediate="false" with when="1700000000000" is accepted, while immediate="false" alone is not,
// as it names no time to act.
bool ScheduledCommandIq::isCommand(const QDomElement &iq, const char *element)
{
    if (!isClass(iq, QLatin1String(element), {QStringLiteral("immediate")}))
        return false;
    const QDomElement e = wrapper(iq, QLatin1String(kWrapper)).firstChildElement(QLatin1String(element));
    return e.attribute(QStringLiteral("immediate")) == QLatin1String("true") || e.hasAttribute(QStringLiteral("when"));
}

// "when" is read only for a delayed order; with immediate="true" a time sent along is ignored and
// m_when stays as it was. Text that is no number gives 0.
void ScheduledCommandIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement e = readCommands(element, QLatin1String(m_element));
    if (e.isNull())
        return;
    // Anything but "false" orders it at once; an absent flag keeps the default (not at once).
    if (e.hasAttribute(QStringLiteral("immediate")))
        m_immediate = e.attribute(QStringLiteral("immediate")) != QLatin1String("false");
    if (!m_immediate)
        m_when = e.attribute(QStringLiteral("when")).toLongLong();
}

void ScheduledCommandIq::writeChild(QXmlStreamWriter *writer) const
{
    writer->writeStartElement(QLatin1String(m_element));
    // A result carries the bare element, so the same class can serve as the answer to its own
    // command.
    if (type() != Iq::Result) {
        writer->writeAttribute(QStringLiteral("immediate"), boolText(m_immediate));
        if (!m_immediate)
            writer->writeAttribute(QStringLiteral("when"), QString::number(m_when));
    }
    writer->writeEndElement();
}

// This name and the one in isRebootIq must agree, or an accepted stanza would be searched for a
// different element. The base stores only the pointer, which holds because a string literal lasts
// for the whole run.
RebootIq::RebootIq() : ScheduledCommandIq("reboot") {}

bool RebootIq::isRebootIq(const QDomElement &element)
{
    return isCommand(element, "reboot");
}

UpdateIq::UpdateIq() : ScheduledCommandIq("update") {}

bool UpdateIq::isUpdateIq(const QDomElement &element)
{
    return isCommand(element, "update");
}

UpdateIqResult::UpdateIqResult() : LumoraIq(Iq::Result) {}

void UpdateIqResult::writeChild(QXmlStreamWriter *writer) const
{
    writer->writeEmptyElement(QStringLiteral("update"));
}

// Fills in code, type and condition, which the base starts as 0 and empty texts but writes without
// checking.
UpdateIqError::UpdateIqError()
{
    setErrorCode(400);
    setErrorType(QStringLiteral("wait"));
    setCondition(QStringLiteral("unexpected-request"));
}

void UpdateIqError::writeChild(QXmlStreamWriter *writer) const
{
    writer->writeEmptyElement(QStringLiteral("update"));
}

CommandRefusedIqError::CommandRefusedIqError(const QString &element) : m_element(element)
{
    setErrorCode(403);
    setErrorType(QStringLiteral("auth"));
    setCondition(QStringLiteral("forbidden"));
}

void CommandRefusedIqError::writeChild(QXmlStreamWriter *writer) const
{
    // XML allows no element without a name, so when no command was given the wrapper goes out
    // empty.
    if (!m_element.isEmpty())
        writer->writeEmptyElement(m_element);
}

} // namespace xmpp::iq
