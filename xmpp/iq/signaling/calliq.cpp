/*
 * Maps nine call messages to XML. Every class names its element and its required texts in
 * description(), and the macro after it supplies the element test, comparison and codec. All are
 * constructed as Iq::Set, acceptances and rejections included, so an answer is recognised by its
 * element name and not by the stanza type. Every message has call-id; the five file messages add
 * file-id to say which transfer is meant.
 */
#include <xmpp/iq/signaling/calliq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- CallUpIq ----

CallUpIq::CallUpIq() : QuillonSignalingIq(Iq::Set) {}

const Description<CallUpIq> &CallUpIq::description()
{
    // With m_callId set to c1 this gives a call-up element whose call-id attribute reads c1;
    // parsing uses the same entry in the other direction.
    static const Description<CallUpIq> description{
        QStringLiteral("call-up"), {requiredText("call-id", &CallUpIq::m_callId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(CallUpIq)

// ---- AcceptCallIq ----

AcceptCallIq::AcceptCallIq() : QuillonSignalingIq(Iq::Set) {}

const Description<AcceptCallIq> &AcceptCallIq::description()
{
    // Same shape as call-up. call-id is the one entry here that can link the acceptance to the
    // call it accepts.
    static const Description<AcceptCallIq> description{
        QStringLiteral("accept-call"), {requiredText("call-id", &AcceptCallIq::m_callId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(AcceptCallIq)

// ---- HangUpIq ----

HangUpIq::HangUpIq() : QuillonSignalingIq(Iq::Set) {}

const Description<HangUpIq> &HangUpIq::description()
{
    static const Description<HangUpIq> description{
        QStringLiteral("hang-up"), {requiredText("call-id", &HangUpIq::m_callId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(HangUpIq)

// ---- TrackUuidIq ----

TrackUuidIq::TrackUuidIq() : QuillonSignalingIq(Iq::Set) {}

const Description<TrackUuidIq> &TrackUuidIq::description()
{
    // The element is called track-uuid while the value sits in the entry uuid. mediaStream-id
    // mixes camel case with a hyphen, and XML names are case-sensitive, so both peers have to use
    // exactly this spelling.
    static const Description<TrackUuidIq> description{
        QStringLiteral("track-uuid"),
        {requiredText("call-id", &TrackUuidIq::m_callId), requiredText("track-id", &TrackUuidIq::m_trackId),
         requiredText("uuid", &TrackUuidIq::m_uuid),
         requiredText("mediaStream-id", &TrackUuidIq::m_mediaStreamId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(TrackUuidIq)

// ---- SendFileIq ----

SendFileIq::SendFileIq() : QuillonSignalingIq(Iq::Set) {}

const Description<SendFileIq> &SendFileIq::description()
{
    // Announces the file by id; the description has no entry for its name, size or content.
    static const Description<SendFileIq> description{
        QStringLiteral("send-file"),
        {requiredText("call-id", &SendFileIq::m_callId), requiredText("file-id", &SendFileIq::m_fileId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(SendFileIq)

// ---- AcceptFileIq ----

AcceptFileIq::AcceptFileIq() : QuillonSignalingIq(Iq::Set) {}

const Description<AcceptFileIq> &AcceptFileIq::description()
{
    static const Description<AcceptFileIq> description{
        QStringLiteral("accept-file"),
        {requiredText("call-id", &AcceptFileIq::m_callId), requiredText("file-id", &AcceptFileIq::m_fileId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(AcceptFileIq)

// ---- RejectFileIq ----

RejectFileIq::RejectFileIq() : QuillonSignalingIq(Iq::Set) {}

const Description<RejectFileIq> &RejectFileIq::description()
{
    // Has no entry for a reason, so the peer learns that the file was rejected but not why.
    static const Description<RejectFileIq> description{
        QStringLiteral("reject-file"),
        {requiredText("call-id", &RejectFileIq::m_callId), requiredText("file-id", &RejectFileIq::m_fileId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(RejectFileIq)

// ---- CancelSendFileIq ----

CancelSendFileIq::CancelSendFileIq() : QuillonSignalingIq(Iq::Set) {}

const Description<CancelSendFileIq> &CancelSendFileIq::description()
{
    // The entries are the same as in cancel-receive-file, which leaves the element name to tell
    // the two cancellations apart.
    static const Description<CancelSendFileIq> description{
        QStringLiteral("cancel-send-file"),
        {requiredText("call-id", &CancelSendFileIq::m_callId), requiredText("file-id", &CancelSendFileIq::m_fileId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(CancelSendFileIq)

// ---- CancelReceiveFileIq ----

CancelReceiveFileIq::CancelReceiveFileIq() : QuillonSignalingIq(Iq::Set) {}

const Description<CancelReceiveFileIq> &CancelReceiveFileIq::description()
{
    static const Description<CancelReceiveFileIq> description{
        QStringLiteral("cancel-receive-file"),
        {requiredText("call-id", &CancelReceiveFileIq::m_callId),
         requiredText("file-id", &CancelReceiveFileIq::m_fileId)}};
    return description;
}

XMPP_SIGNALING_IQ_FROM_DESCRIPTION(CancelReceiveFileIq)

} // namespace xmpp::iq
