#pragma once

// The meetings family's base: the "meetings" wrapper with its time stamp, the classes whose
// payload is a meeting id, and the lobby size some of them carry.

#include <xmpp/iq/iqhelpers.h>
#include <app/servicedefinition.h>
#include <xmpp/stanza.h>

#include <QDateTime>
#include <QDebug>
#include <QList>

namespace xmpp::iq {

namespace described {
// The element of a record, its attributes and what it holds besides (iqdescription.h).
template <class Record>
struct Description;
} // namespace described

// Number of participants waiting in a meeting's lobby.
class Lobby
{
public:
    explicit Lobby(int size = 0) : m_size(size) {}
    int size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    bool operator==(const Lobby &other) const { return m_size == other.m_size; }
    // The "lobby" element with its "size".
    static const described::Description<Lobby> &description();


private:
    int m_size;
};

// Base of the meetings family: the "meetings" wrapper with its time stamp.
class MeetingsIq : public Iq
{
public:
    MeetingsIq(Iq::Type type = Iq::Get, const QDateTime &ts = QDateTime::currentDateTime());

    static QString ns();
    static bool isMeetingsIq(const QDomElement &element);

    QDateTime ts() const { return m_ts; }
    void setTs(const QDateTime &ts) { m_ts = ts; }

    bool parseWrapper(const QDomElement &element);
    void writeWrapperStart(QXmlStreamWriter *writer) const;
    void writeWrapperEnd(QXmlStreamWriter *writer) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    // The class element inside the wrapper (null when either is missing).
    static QDomElement classElement(const QDomElement &iq, const QString &name);
    static bool isClass(const QDomElement &iq, const QString &name, const QStringList &attributes,
                        const QStringList &children = {});

private:
    QDateTime m_ts;
};

// The classes whose payload is one element with a "meeting-id" attribute.
class MeetingIdIq : public MeetingsIq
{
    XMPP_IQ_FIELD(QString, meetingId, MeetingId)
public:
    // description: the class's element (describe() makes it).
    MeetingIdIq(const described::Description<MeetingIdIq> &description, Iq::Type type, const QString &meetingId);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    // The element of a class carrying only the meeting id, printed under label.
    static described::Description<MeetingIdIq> describe(const char *element, const char *label);
    static bool isClass(const QDomElement &iq, const described::Description<MeetingIdIq> &description);

private:
    const described::Description<MeetingIdIq> *m_description;
};

QDebug operator<<(QDebug debug, const Lobby &lobby);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::Lobby)
