/*
 * Declares the messages a call exchange is made of, from call-up to hang-up, with track
 * announcements and file handling in between. No class here keeps state across messages, so the
 * code using them has to follow a call by callId and a transfer by callId together with fileId.
 * Each class derives directly from QuillonSignalingIq, and a receiver finds the right one through
 * the static element tests before parsing.
 */
#pragma once

// Call set-up and tear-down, track announcements and the file-transfer handshake of a call.
// Peer-signalling IQs: each one child element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class CallUpIq : public QuillonSignalingIq
{
    // All nine classes declare this field for themselves, as there is no common base for call
    // messages. A change to how calls are identified therefore touches each of them and its
    // description().
    XMPP_IQ_FIELD(QString, callId, CallId)
public:
    CallUpIq();
    // The "call-up" element and its attributes.
    static const described::Description<CallUpIq> &description();
    // Takes an element and needs no object, so a receiver can choose the class first and construct
    // the message afterwards.
    static bool isCallUpIq(const QDomElement &element);
    // Accepts the same class, so it is not the way to match a CallUpIq with its AcceptCallIq;
    // compare the two callId values for that.
    bool operator==(const CallUpIq &other) const;

protected:
    // Protected because these two are virtual hooks for the base class, not an entry point for
    // code that holds a CallUpIq.
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class AcceptCallIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, callId, CallId)
public:
    AcceptCallIq();
    // The "accept-call" element and its attributes.
    static const described::Description<AcceptCallIq> &description();
    static bool isAcceptCallIq(const QDomElement &element);
    bool operator==(const AcceptCallIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Holds a callId and no cause, so the receiver cannot learn from these fields why the call ended.
class HangUpIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, callId, CallId)
public:
    HangUpIq();
    // The "hang-up" element and its attributes.
    static const described::Description<HangUpIq> &description();
    static bool isHangUpIq(const QDomElement &element);
    bool operator==(const HangUpIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Ties a uuid to a track and a media stream within one call. All four fields are QString, so the
// compiler will not notice if two identifiers are swapped.
class TrackUuidIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, callId, CallId)
    XMPP_IQ_FIELD(QString, trackId, TrackId)
    XMPP_IQ_FIELD(QString, uuid, Uuid)
    XMPP_IQ_FIELD(QString, mediaStreamId, MediaStreamId)
public:
    TrackUuidIq();
    // The "track-uuid" element and its attributes.
    static const described::Description<TrackUuidIq> &description();
    static bool isTrackUuidIq(const QDomElement &element);
    bool operator==(const TrackUuidIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Starts the file exchange. The accept, reject and cancel classes below hold the same callId and
// fileId, which is how they can be tied back to this message.
class SendFileIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, callId, CallId)
    XMPP_IQ_FIELD(QString, fileId, FileId)
public:
    SendFileIq();
    // The "send-file" element and its attributes.
    static const described::Description<SendFileIq> &description();
    static bool isSendFileIq(const QDomElement &element);
    bool operator==(const SendFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Has the same fields as RejectFileIq, so the type itself is the answer and there is no flag to
// read.
class AcceptFileIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, callId, CallId)
    XMPP_IQ_FIELD(QString, fileId, FileId)
public:
    AcceptFileIq();
    // The "accept-file" element and its attributes.
    static const described::Description<AcceptFileIq> &description();
    static bool isAcceptFileIq(const QDomElement &element);
    bool operator==(const AcceptFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// A handler that waits for AcceptFileIq has to look for this class as well, because a refusal
// arrives as a different element.
class RejectFileIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, callId, CallId)
    XMPP_IQ_FIELD(QString, fileId, FileId)
public:
    RejectFileIq();
    // The "reject-file" element and its attributes.
    static const described::Description<RejectFileIq> &description();
    static bool isRejectFileIq(const QDomElement &element);
    bool operator==(const RejectFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Cancelling is split into two classes and not marked by a direction field, so code that reacts to
// any cancellation has to handle this one and CancelReceiveFileIq.
class CancelSendFileIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, callId, CallId)
    XMPP_IQ_FIELD(QString, fileId, FileId)
public:
    CancelSendFileIq();
    // The "cancel-send-file" element and its attributes.
    static const described::Description<CancelSendFileIq> &description();
    static bool isCancelSendFileIq(const QDomElement &element);
    bool operator==(const CancelSendFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Matches CancelSendFileIq field for field, but operator== takes its own class, so the two kinds
// are not compared with each other.
class CancelReceiveFileIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, callId, CallId)
    XMPP_IQ_FIELD(QString, fileId, FileId)
public:
    CancelReceiveFileIq();
    // The "cancel-receive-file" element and its attributes.
    static const described::Description<CancelReceiveFileIq> &description();
    static bool isCancelReceiveFileIq(const QDomElement &element);
    bool operator==(const CancelReceiveFileIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};


} // namespace xmpp::iq

// Q_DECLARE_METATYPE needs a public default constructor, copy constructor and destructor, so keep
// these when changing a class listed here.
Q_DECLARE_METATYPE(xmpp::iq::CallUpIq)
Q_DECLARE_METATYPE(xmpp::iq::AcceptCallIq)
Q_DECLARE_METATYPE(xmpp::iq::HangUpIq)
Q_DECLARE_METATYPE(xmpp::iq::TrackUuidIq)
Q_DECLARE_METATYPE(xmpp::iq::SendFileIq)
Q_DECLARE_METATYPE(xmpp::iq::AcceptFileIq)
Q_DECLARE_METATYPE(xmpp::iq::RejectFileIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelSendFileIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelReceiveFileIq)
