#pragma once

// The device-management IQ family: commands that the management side addresses to the device,
// each one child element inside the "commands" wrapper, and the answers the device sends.

#include <xmpp/iq/iqhelpers.h>
#include <xmpp/stanza.h>

#include <QDateTime>

namespace xmpp::iq {

namespace described {
// The element of a record, its attributes and what it holds besides (iqdescription.h).
template <class Record>
struct Description;
} // namespace described

// Base of the family's requests and results: the "commands" wrapper with its time stamp.
class LumoraIq : public Iq
{
public:
    LumoraIq(Iq::Type type = Iq::Set, const QDateTime &ts = QDateTime::currentDateTime());

    static QString ns();
    static bool isLumoraIq(const QDomElement &element);

    QDateTime ts() const { return m_ts; }

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    // The class's element inside "commands" (null when absent); also reads "ts".
    QDomElement readCommands(const QDomElement &iq, const QString &element);
    // Writes "commands" with "ts" around the class's element, which writeChild writes.
    virtual void writeChild(QXmlStreamWriter *) const {}
    static bool isClass(const QDomElement &iq, const QString &element, const QStringList &attributes);

private:
    QDateTime m_ts;
};

// Base of the family's errors: "error" (code, type) holding the condition element and the
// "commands" wrapper with the class's element.
class LumoraIqError : public Iq
{
public:
    explicit LumoraIqError(const QDateTime &ts = QDateTime::currentDateTime());

    int errorCode() const { return m_errorCode; }
    QString errorType() const { return m_errorType; }
    QString condition() const { return m_condition; }
    QDateTime ts() const { return m_ts; }
    void setErrorCode(int code) { m_errorCode = code; }
    void setErrorType(const QString &type) { m_errorType = type; }
    void setCondition(const QString &condition) { m_condition = condition; }

protected:
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    virtual void writeChild(QXmlStreamWriter *) const {}

private:
    int m_errorCode = 0;
    QString m_errorType;
    QString m_condition;
    QDateTime m_ts;
};

class AddDeviceRequestIq : public LumoraIq
{
    XMPP_IQ_FIELD(QString, code, Code)
    XMPP_IQ_FIELD(uint, timeout, Timeout)
public:
    AddDeviceRequestIq();
    // The "add-device-request" element and its attributes.
    static const described::Description<AddDeviceRequestIq> &description();
    static bool isAddDeviceRequestIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void writeChild(QXmlStreamWriter *writer) const override;
};

class AddDeviceRequestIqResult : public LumoraIq
{
    XMPP_IQ_FIELD(QString, name, Name)
    XMPP_IQ_FIELD(QString, receiverPlatform, ReceiverPlatform)
public:
    AddDeviceRequestIqResult();
    // The "add-device-request" element of the answer and its attributes.
    static const described::Description<AddDeviceRequestIqResult> &description();

protected:
    void writeChild(QXmlStreamWriter *writer) const override;
};

class AddDeviceConfirmationIq : public LumoraIq
{
    XMPP_IQ_FIELD(QString, accountName, AccountName)
    XMPP_IQ_FIELD(QString, userName, UserName)
public:
    AddDeviceConfirmationIq();
    // The "add-device-confirmation" element and its attributes.
    static const described::Description<AddDeviceConfirmationIq> &description();
    static bool isAddDeviceConfirmationIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void writeChild(QXmlStreamWriter *writer) const override;
};

class AddDeviceConfirmationIqResult : public LumoraIq
{
public:
    AddDeviceConfirmationIqResult();

protected:
    void writeChild(QXmlStreamWriter *writer) const override;
};

// Reboot and update orders: at once, or at a time given in milliseconds since the epoch.
class ScheduledCommandIq : public LumoraIq
{
    XMPP_IQ_FIELD(bool, immediate, Immediate)
    XMPP_IQ_FIELD(qint64, when, When)
protected:
    explicit ScheduledCommandIq(const char *element);
    static bool isCommand(const QDomElement &iq, const char *element);
    void parseElementFromChild(const QDomElement &element) override;
    void writeChild(QXmlStreamWriter *writer) const override;

private:
    const char *m_element;
};

class RebootIq : public ScheduledCommandIq
{
public:
    RebootIq();
    static bool isRebootIq(const QDomElement &element);
};

class UpdateIq : public ScheduledCommandIq
{
public:
    UpdateIq();
    static bool isUpdateIq(const QDomElement &element);
};

class UpdateIqResult : public LumoraIq
{
public:
    UpdateIqResult();

protected:
    void writeChild(QXmlStreamWriter *writer) const override;
};

class UpdateIqError : public LumoraIqError
{
public:
    UpdateIqError();

protected:
    void writeChild(QXmlStreamWriter *writer) const override;
};

// The answer to a command from a sender that may not give it: code 403, type "auth", condition
// "forbidden", the refused command's element left empty.
class CommandRefusedIqError : public LumoraIqError
{
public:
    explicit CommandRefusedIqError(const QString &element = QString());
    QString element() const { return m_element; }

protected:
    void writeChild(QXmlStreamWriter *writer) const override;

private:
    QString m_element;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AddDeviceRequestIq)
Q_DECLARE_METATYPE(xmpp::iq::AddDeviceConfirmationIq)
Q_DECLARE_METATYPE(xmpp::iq::RebootIq)
Q_DECLARE_METATYPE(xmpp::iq::UpdateIq)
