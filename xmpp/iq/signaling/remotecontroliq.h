#pragma once

// The remote-control handshake and the answer to an active-display request. Peer-signalling IQs: each
// one child element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class BeginRemoteControlIq : public QuillonSignalingIq
{
public:
    BeginRemoteControlIq();
    // The "begin-remote-control" element and what it holds.
    static const described::Description<BeginRemoteControlIq> &description();
    static bool isBeginRemoteControlIq(const QDomElement &element);
    bool operator==(const BeginRemoteControlIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class BeginRemoteControlResponseIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, value, Value)
public:
    BeginRemoteControlResponseIq();
    // The "begin-remote-control-response" element and what it holds.
    static const described::Description<BeginRemoteControlResponseIq> &description();
    static bool isBeginRemoteControlResponseIq(const QDomElement &element);
    bool operator==(const BeginRemoteControlResponseIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class EndRemoteControlIq : public QuillonSignalingIq
{
public:
    EndRemoteControlIq();
    // The "end-remote-control" element and what it holds.
    static const described::Description<EndRemoteControlIq> &description();
    static bool isEndRemoteControlIq(const QDomElement &element);
    bool operator==(const EndRemoteControlIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class EndRemoteControlResponseIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, value, Value)
public:
    EndRemoteControlResponseIq();
    // The "end-remote-control-response" element and what it holds.
    static const described::Description<EndRemoteControlResponseIq> &description();
    static bool isEndRemoteControlResponseIq(const QDomElement &element);
    bool operator==(const EndRemoteControlResponseIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class RemoteControlFinishedIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(int, reason, Reason)
public:
    RemoteControlFinishedIq();
    // The "remote-control-finished" element and what it holds.
    static const described::Description<RemoteControlFinishedIq> &description();
    static bool isRemoteControlFinishedIq(const QDomElement &element);
    bool operator==(const RemoteControlFinishedIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class BecomeActiveDisplayResponseIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, target, Target)
    XMPP_IQ_FIELD(bool, value, Value)
public:
    BecomeActiveDisplayResponseIq();
    // The "become-active-display-response" element and what it holds.
    static const described::Description<BecomeActiveDisplayResponseIq> &description();
    static bool isBecomeActiveDisplayResponseIq(const QDomElement &element);
    bool operator==(const BecomeActiveDisplayResponseIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const BeginRemoteControlIq &iq);
QDebug operator<<(QDebug debug, const BeginRemoteControlResponseIq &iq);
QDebug operator<<(QDebug debug, const EndRemoteControlIq &iq);
QDebug operator<<(QDebug debug, const EndRemoteControlResponseIq &iq);
QDebug operator<<(QDebug debug, const RemoteControlFinishedIq &iq);
QDebug operator<<(QDebug debug, const BecomeActiveDisplayResponseIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::BeginRemoteControlIq)
Q_DECLARE_METATYPE(xmpp::iq::BeginRemoteControlResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::EndRemoteControlIq)
Q_DECLARE_METATYPE(xmpp::iq::EndRemoteControlResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::RemoteControlFinishedIq)
Q_DECLARE_METATYPE(xmpp::iq::BecomeActiveDisplayResponseIq)
