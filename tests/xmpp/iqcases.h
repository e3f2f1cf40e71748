#pragma once

// The IQ families' tables of cases over XML text, shared by the table tests and the
// sanitizer run: each case is an IQ as it arrives, the class its family recognises it as (empty
// when none does) and the IQ that class writes after parsing it (empty when not recognised).

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace iqcases {

struct Case
{
    QString name;
    QString input;
    QString recognisedAs;
    QString written;
};

extern const QString kSignalingNs;
extern const QString kMediaNs;
extern const QString kCommandsNs;

// An IQ of the peer-signalling family with the given wrapper content.
QString signaling(const QString &type, const QString &inner,
                  const QString &wrapperAttributes = QStringLiteral(R"(ts="4102444800123" from="u1" to="u2" source="u1")"));
QString media(const QString &type, const QString &inner,
              const QString &wrapperAttributes = QStringLiteral(R"(ts="4102444800123" from="u1" to="u2")"));
QString commands(const QString &type, const QString &inner, const QString &ts = QStringLiteral("4102444800123"));

// One table per family.
QList<Case> callCases();
QList<Case> remoteControlCases();
QList<Case> lobbyTeacherCases();
QList<Case> activeDisplayCases();
QList<Case> screenMuteCases();
QList<Case> fileSharingCases();
QList<Case> negotiationCases();
QList<Case> presentationCases();
QList<Case> capabilitiesCases();
QList<Case> broadcastCases();
QList<Case> displayControlCases();
QList<Case> meetingConnectionCases();
QList<Case> mediaCases();
QList<Case> deviceCases();
QList<Case> allCases();

// Every received class of the three families, the peer-signalling ones in the order their
// recogniser is tried, each with the smallest child element it recognises.
struct ClassEntry
{
    QString name;
    QString minimalChild;
};
QList<ClassEntry> signalingRecognitionOrder();

// The class the families recognise the element as (empty when none does).
QString recognise(const QDomElement &element);
// Parses the element as the class and writes it back (empty for an unknown class).
QString rewrite(const QString &className, const QDomElement &element);
// A default-constructed IQ of the class, written.
QString writtenDefault(const QString &className);
QStringList classNames();
// Whether the class's comparison finds the two elements, each parsed as the class, the same (no
// value for a class without a comparison).
std::optional<bool> sameAfterParse(const QString &className, const QDomElement &a, const QDomElement &b);
// The class's debug print of the element parsed as the class (no value for a class without one).
std::optional<QString> printed(const QString &className, const QDomElement &element);

} // namespace iqcases
