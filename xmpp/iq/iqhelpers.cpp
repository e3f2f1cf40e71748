/*
 * Converts values to the text that IQ attributes carry and back, and tests whether a stanza
 * belongs to a family or a class. The readers report no failure: malformed text turns into a fixed
 * fallback value. Recognition has two levels: isFamilyIq checks the wrapper with its namespace,
 * and hasClassElement then checks one element inside that wrapper.
 */
#include <xmpp/iq/iqhelpers.h>

#include <QXmlStreamWriter>

namespace xmpp::iq::wire {

QString tsText(const QDateTime &ts)
{
    return QString::number(ts.toMSecsSinceEpoch());
}

QDateTime tsFromText(const QString &text)
{
    return QDateTime::fromMSecsSinceEpoch(text.toLongLong());
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool boolFromText(const QString &text)
{
    return text == QLatin1String("true");
}

int intFromText(const QString &text)
{
    return text.toInt();
}

// Negative text such as "-1" and numbers too large for uint also give 0.
uint uintFromText(const QString &text)
{
    return text.toUInt();
}

void writeTextElement(QXmlStreamWriter *writer, const QString &name, const QString &text)
{
    writer->writeStartElement(name);
    writer->writeCharacters(text);
    writer->writeEndElement();
}

QDomElement wrapper(const QDomElement &iq, const QString &wrapperName)
{
    return iq.firstChildElement(wrapperName);
}

bool isFamilyIq(const QDomElement &iq, const QString &wrapperName, const QString &ns,
                const QStringList &required)
{
    const QDomElement w = wrapper(iq, wrapperName);
    // Only the first child of that name is looked at, so one with a foreign namespace hides a
    // later match. namespaceURI() is filled only when the document was parsed with namespace
    // processing.
    if (w.isNull() || w.namespaceURI() != ns)
        return false;
    for (const QString &attribute : required) {
        if (!w.hasAttribute(attribute))
            return false;
    }
    return true;
}

bool hasClassElement(const QDomElement &wrapper, const QString &element, const QStringList &attributes,
                     const QStringList &children)
{
    const QDomElement e = wrapper.firstChildElement(element);
    if (e.isNull())
        return false;
    for (const QString &attribute : attributes) {
        if (!e.hasAttribute(attribute))
            return false;
    }
    // Attributes are tested by presence, so an empty value passes.
    for (const QString &child : children) {
        if (e.firstChildElement(child).isNull())
            return false;
    }
    return true;
}

QString iqTypeText(int type)
{
    switch (type) {
    case 0: return QStringLiteral("error");
    case 1: return QStringLiteral("get");
    case 2: return QStringLiteral("set");
    case 3: return QStringLiteral("result");
    default: return QStringLiteral("Undefined");
    }
}

} // namespace xmpp::iq::wire
