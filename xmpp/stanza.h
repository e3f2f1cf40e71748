#pragma once

#include <QDomElement>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QXmlStreamWriter;

namespace xmpp {

// Writes an attribute only when its value is not empty.
void helperToXmlAddAttribute(QXmlStreamWriter *writer, const QString &name, const QString &value);

// The error of a stanza: the legacy numeric code, the error type and the defined condition.
class StanzaError
{
public:
    enum Type { Cancel, Continue, Modify, Auth, Wait };
    enum Condition {
        BadRequest = 0,
        Conflict,
        FeatureNotImplemented,
        Forbidden,
        Gone,
        InternalServerError,
        ItemNotFound,
        JidMalformed,
        NotAcceptable,
        NotAllowed,
        NotAuthorized,
        PaymentRequired,
        RecipientUnavailable,
        Redirect,
        RegistrationRequired,
        RemoteServerNotFound,
        RemoteServerTimeout,
        ResourceConstraint,
        ServiceUnavailable,
        SubscriptionRequired,
        UndefinedCondition,
        UnexpectedRequest,
        PolicyViolation,
    };

    StanzaError() = default;
    StanzaError(Type type, Condition condition, const QString &text = QString());

    int code() const { return m_code; }
    void setCode(int code) { m_code = code; }
    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    Condition condition() const { return m_condition; }
    void setCondition(Condition condition) { m_condition = condition; }
    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // True once an error was parsed or set.
    bool isValid() const { return m_valid; }

    void parse(const QDomElement &errorElement);
    void toXml(QXmlStreamWriter *writer) const;

    // The wire name of a condition ("item-not-found") and back; unknown names give
    // UndefinedCondition.
    static QString conditionName(Condition condition);
    static Condition conditionFromName(const QString &name);
    // The wire name of an error type ("wait").
    static QString typeName(Type type);

private:
    int m_code = 0;
    Type m_type = Cancel;
    Condition m_condition = UndefinedCondition;
    QString m_text;
    bool m_valid = false;
};

// Common part of iq, message and presence: addresses, id and error.
class Stanza
{
public:
    Stanza(const QString &from = QString(), const QString &to = QString());
    virtual ~Stanza();
    Stanza(const Stanza &) = default;
    Stanza &operator=(const Stanza &) = default;

    QString to() const { return m_to; }
    void setTo(const QString &to) { m_to = to; }
    QString from() const { return m_from; }
    void setFrom(const QString &from) { m_from = from; }
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    StanzaError error() const { return m_error; }
    void setError(const StanzaError &error) { m_error = error; }

    virtual bool isXmppStanza() const { return true; }
    virtual void parse(const QDomElement &element);
    virtual void toXml(QXmlStreamWriter *writer) const = 0;

    // The stanza as XML text.
    QString toXmlString() const;

    // A fresh id, unique within the process and across processes.
    static QString generateId();

protected:
    void parseBase(const QDomElement &element);
    void writeBaseAttributes(QXmlStreamWriter *writer) const;

private:
    QString m_to;
    QString m_from;
    QString m_id;
    StanzaError m_error;
};

// An info/query stanza. Subclasses carry their payload through the two hooks.
class Iq : public Stanza
{
public:
    enum Type { Error = 0, Get, Set, Result };

    explicit Iq(Type type = Get);
    ~Iq() override;
    Iq(const Iq &) = default;
    Iq &operator=(const Iq &) = default;

    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }

    // Reads id, to, from, type and the error, then hands the element to parseElementFromChild.
    void parse(const QDomElement &element) override;
    // Writes the iq element and lets toXmlElementFromChild write the payload.
    void toXml(QXmlStreamWriter *writer) const override;

    static QString typeName(Type type);

protected:
    virtual void parseElementFromChild(const QDomElement &element);
    virtual void toXmlElementFromChild(QXmlStreamWriter *writer) const;

private:
    Type m_type;
};

class Presence : public Stanza
{
public:
    enum Type { Error = 0, Available, Unavailable, Subscribe, Subscribed, Unsubscribe, Unsubscribed, Probe };

    explicit Presence(Type type = Available);
    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    QString statusText() const { return m_status; }
    void setStatusText(const QString &text) { m_status = text; }

    void parse(const QDomElement &element) override;
    void toXml(QXmlStreamWriter *writer) const override;

private:
    Type m_type;
    QString m_status;
};

class Message : public Stanza
{
public:
    enum Type { Error = 0, Normal, Chat, GroupChat, Headline };

    explicit Message(const QString &from = QString(), const QString &to = QString(),
                     const QString &body = QString());
    Type type() const { return m_type; }
    void setType(Type type) { m_type = type; }
    QString body() const { return m_body; }
    void setBody(const QString &body) { m_body = body; }

    void parse(const QDomElement &element) override;
    void toXml(QXmlStreamWriter *writer) const override;

private:
    Type m_type = Normal;
    QString m_body;
};

// Turns stanza XML text, as it travels inside the client stream, into an element with its
// namespaces resolved. Returns a null element when the text is not well-formed.
QDomElement parseStanzaXml(const QString &xml);

} // namespace xmpp

Q_DECLARE_METATYPE(xmpp::StanzaError)
Q_DECLARE_METATYPE(xmpp::Iq)
Q_DECLARE_METATYPE(xmpp::Presence)
Q_DECLARE_METATYPE(xmpp::Message)
