/*
 * Declares six messages in three pairs, each request class followed by its response class. A
 * response object holds no reference to its request, so the code using them has to match the two,
 * with displayNode as the field both sides have. Fields are filled by the caller or by
 * parseElementFromChild(), and toXmlElementFromChild() writes them out using the same
 * description().
 */
#pragma once

// Broadcasting a meeting's content to further displays: requests and their acknowledgements.
// Peer-signalling IQs: each one child element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

// Carries the most data of the six: branding and releaseFlavour appear in no other message here.
// The classes in this header declare no operator== of their own, so compare the fields that matter
// one by one.
class ConnectBcastToDisplayIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, displayRoot, DisplayRoot)
    XMPP_IQ_FIELD(QString, displaySrc, DisplaySrc)
    XMPP_IQ_FIELD(QString, displayNode, DisplayNode)
    XMPP_IQ_FIELD(QString, branding, Branding)
    XMPP_IQ_FIELD(QString, releaseFlavour, ReleaseFlavour)
public:
    ConnectBcastToDisplayIq();
    // The "connect-bcast-to-display" element and what it holds.
    static const described::Description<ConnectBcastToDisplayIq> &description();
    static bool isConnectBcastToDisplayIq(const QDomElement &element);

protected:
    // Not const because it fills the fields, whereas the writer below is const and leaves the
    // message as it was.
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// ack and errorCode are separate fields and the class declares nothing that keeps them in step, so
// the sender has to set a pair that makes sense together.
class ConnectBcastToDisplayResponseIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, displayNode, DisplayNode)
    XMPP_IQ_FIELD(bool, ack, Ack)
    XMPP_IQ_FIELD(int, errorCode, ErrorCode)
public:
    ConnectBcastToDisplayResponseIq();
    // The "connect-bcast-to-display-response" element and what it holds.
    static const described::Description<ConnectBcastToDisplayResponseIq> &description();
    static bool isConnectBcastToDisplayResponseIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Its fields are a subset of those in ConnectBcastToDisplayIq, but the two are not related by
// inheritance, so a field needed in both has to be added twice.
class DisconnectBcastToDisplayIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, displayRoot, DisplayRoot)
    XMPP_IQ_FIELD(QString, displaySrc, DisplaySrc)
    XMPP_IQ_FIELD(QString, displayNode, DisplayNode)
public:
    DisconnectBcastToDisplayIq();
    // The "disconnect-bcast-to-display" element and what it holds.
    static const described::Description<DisconnectBcastToDisplayIq> &description();
    static bool isDisconnectBcastToDisplayIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// A type of its own although its fields equal those of the connect response, which gives it a
// separate element test, debug heading and metatype.
class DisconnectBcastToDisplayResponseIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, displayNode, DisplayNode)
    XMPP_IQ_FIELD(bool, ack, Ack)
    XMPP_IQ_FIELD(int, errorCode, ErrorCode)
public:
    DisconnectBcastToDisplayResponseIq();
    // The "disconnect-bcast-to-display-response" element and what it holds.
    static const described::Description<DisconnectBcastToDisplayResponseIq> &description();
    static bool isDisconnectBcastToDisplayResponseIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Identifies the display by displayNode alone. reason is marked optional in the description, so a
// reader has to cope with it being empty.
class DisconnectedBcastToDisplayIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, displayNode, DisplayNode)
    XMPP_IQ_FIELD(QString, reason, Reason)
public:
    DisconnectedBcastToDisplayIq();
    // The "disconnected-bcast-to-display" element and what it holds.
    static const described::Description<DisconnectedBcastToDisplayIq> &description();
    static bool isDisconnectedBcastToDisplayIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Answers DisconnectedBcastToDisplayIq and not DisconnectBcastToDisplayIq. The names differ by two
// letters, so check which one a handler takes.
class DisconnectedBcastToDisplayResponseIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, displayNode, DisplayNode)
    XMPP_IQ_FIELD(bool, ack, Ack)
    XMPP_IQ_FIELD(int, errorCode, ErrorCode)
public:
    DisconnectedBcastToDisplayResponseIq();
    // The "disconnected-bcast-to-display-response" element and what it holds.
    static const described::Description<DisconnectedBcastToDisplayResponseIq> &description();
    static bool isDisconnectedBcastToDisplayResponseIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// QDebug goes in and comes back by value, as with Qt's own operators.
QDebug operator<<(QDebug debug, const ConnectBcastToDisplayIq &iq);
QDebug operator<<(QDebug debug, const ConnectBcastToDisplayResponseIq &iq);
QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayIq &iq);
QDebug operator<<(QDebug debug, const DisconnectBcastToDisplayResponseIq &iq);
QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayIq &iq);
QDebug operator<<(QDebug debug, const DisconnectedBcastToDisplayResponseIq &iq);

} // namespace xmpp::iq

// A new message class needs its own line here before it can be stored in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::ConnectBcastToDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::ConnectBcastToDisplayResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectBcastToDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectBcastToDisplayResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectedBcastToDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::DisconnectedBcastToDisplayResponseIq)
