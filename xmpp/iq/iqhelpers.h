#pragma once

#include <QDateTime>
#include <QDomElement>
#include <QStringList>

class QXmlStreamWriter;

// Value encodings shared by the IQ families.
namespace xmpp::iq::wire {

// Milliseconds since the epoch as signed 64-bit decimal text, and back (text that is no number
// gives the epoch).
QString tsText(const QDateTime &ts);
QDateTime tsFromText(const QString &text);

QString boolText(bool value);
// True exactly for "true".
bool boolFromText(const QString &text);

// Base-10 conversions giving 0 for absent or malformed text.
int intFromText(const QString &text);
uint uintFromText(const QString &text);

// Writes an element with the given text.
void writeTextElement(QXmlStreamWriter *writer, const QString &name, const QString &text);

// The first child element with the wrapper's name, whatever its namespace.
QDomElement wrapper(const QDomElement &iq, const QString &wrapperName);

// The wrapper test of a family: the first child element named wrapperName exists, has exactly
// the namespace ns and carries every attribute in required (present, even empty).
bool isFamilyIq(const QDomElement &iq, const QString &wrapperName, const QString &ns,
                const QStringList &required);

// The class test: the wrapper's first child element named element exists and carries every
// listed attribute and child element.
bool hasClassElement(const QDomElement &wrapper, const QString &element, const QStringList &attributes,
                     const QStringList &children = {});

// The IQ type as the debug printers show it.
QString iqTypeText(int type);

} // namespace xmpp::iq::wire

// Declares a field with its getter and setter: FIELD(QString, meetingId, MeetingId).
#define XMPP_IQ_FIELD(Type, name, Name)                                                             \
public:                                                                                            \
    Type name() const { return m_##name; }                                                          \
    void set##Name(const Type &value) { m_##name = value; }                                         \
                                                                                                   \
private:                                                                                           \
    Type m_##name{};
