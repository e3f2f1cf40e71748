#include <xmpp/iq/signaling/calliq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- CallUpIq ----

CallUpIq::CallUpIq() : QuillonSignalingIq(Iq::Set) {}

bool CallUpIq::isCallUpIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("call-up"), {QStringLiteral("call-id")});
}

void CallUpIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("call-up"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
}

void CallUpIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("call-up"));
    addRequired(writer, "call-id", m_callId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool CallUpIq::operator==(const CallUpIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId;
}

// ---- AcceptCallIq ----

AcceptCallIq::AcceptCallIq() : QuillonSignalingIq(Iq::Set) {}

bool AcceptCallIq::isAcceptCallIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("accept-call"), {QStringLiteral("call-id")});
}

void AcceptCallIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("accept-call"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
}

void AcceptCallIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("accept-call"));
    addRequired(writer, "call-id", m_callId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool AcceptCallIq::operator==(const AcceptCallIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId;
}

// ---- HangUpIq ----

HangUpIq::HangUpIq() : QuillonSignalingIq(Iq::Set) {}

bool HangUpIq::isHangUpIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("hang-up"), {QStringLiteral("call-id")});
}

void HangUpIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("hang-up"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
}

void HangUpIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("hang-up"));
    addRequired(writer, "call-id", m_callId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool HangUpIq::operator==(const HangUpIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId;
}

// ---- TrackUuidIq ----

TrackUuidIq::TrackUuidIq() : QuillonSignalingIq(Iq::Set) {}

bool TrackUuidIq::isTrackUuidIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("track-uuid"),
                   {QStringLiteral("call-id"), QStringLiteral("track-id"), QStringLiteral("uuid"),
                    QStringLiteral("mediaStream-id")});
}

void TrackUuidIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("track-uuid"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
    m_trackId = readText(e, "track-id");
    m_uuid = readText(e, "uuid");
    m_mediaStreamId = readText(e, "mediaStream-id");
}

void TrackUuidIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("track-uuid"));
    addRequired(writer, "call-id", m_callId);
    addRequired(writer, "track-id", m_trackId);
    addRequired(writer, "uuid", m_uuid);
    addRequired(writer, "mediaStream-id", m_mediaStreamId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool TrackUuidIq::operator==(const TrackUuidIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId
        && m_trackId == other.m_trackId
        && m_uuid == other.m_uuid
        && m_mediaStreamId == other.m_mediaStreamId;
}

// ---- SendFileIq ----

SendFileIq::SendFileIq() : QuillonSignalingIq(Iq::Set) {}

bool SendFileIq::isSendFileIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("send-file"), {QStringLiteral("call-id"), QStringLiteral("file-id")});
}

void SendFileIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("send-file"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
    m_fileId = readText(e, "file-id");
}

void SendFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("send-file"));
    addRequired(writer, "call-id", m_callId);
    addRequired(writer, "file-id", m_fileId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool SendFileIq::operator==(const SendFileIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId
        && m_fileId == other.m_fileId;
}

// ---- AcceptFileIq ----

AcceptFileIq::AcceptFileIq() : QuillonSignalingIq(Iq::Set) {}

bool AcceptFileIq::isAcceptFileIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("accept-file"), {QStringLiteral("call-id"), QStringLiteral("file-id")});
}

void AcceptFileIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("accept-file"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
    m_fileId = readText(e, "file-id");
}

void AcceptFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("accept-file"));
    addRequired(writer, "call-id", m_callId);
    addRequired(writer, "file-id", m_fileId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool AcceptFileIq::operator==(const AcceptFileIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId
        && m_fileId == other.m_fileId;
}

// ---- RejectFileIq ----

RejectFileIq::RejectFileIq() : QuillonSignalingIq(Iq::Set) {}

bool RejectFileIq::isRejectFileIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("reject-file"), {QStringLiteral("call-id"), QStringLiteral("file-id")});
}

void RejectFileIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("reject-file"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
    m_fileId = readText(e, "file-id");
}

void RejectFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("reject-file"));
    addRequired(writer, "call-id", m_callId);
    addRequired(writer, "file-id", m_fileId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool RejectFileIq::operator==(const RejectFileIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId
        && m_fileId == other.m_fileId;
}

// ---- CancelSendFileIq ----

CancelSendFileIq::CancelSendFileIq() : QuillonSignalingIq(Iq::Set) {}

bool CancelSendFileIq::isCancelSendFileIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("cancel-send-file"), {QStringLiteral("call-id"), QStringLiteral("file-id")});
}

void CancelSendFileIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("cancel-send-file"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
    m_fileId = readText(e, "file-id");
}

void CancelSendFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("cancel-send-file"));
    addRequired(writer, "call-id", m_callId);
    addRequired(writer, "file-id", m_fileId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool CancelSendFileIq::operator==(const CancelSendFileIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId
        && m_fileId == other.m_fileId;
}

// ---- CancelReceiveFileIq ----

CancelReceiveFileIq::CancelReceiveFileIq() : QuillonSignalingIq(Iq::Set) {}

bool CancelReceiveFileIq::isCancelReceiveFileIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("cancel-receive-file"),
                   {QStringLiteral("call-id"), QStringLiteral("file-id")});
}

void CancelReceiveFileIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("cancel-receive-file"));
    if (e.isNull())
        return;
    m_callId = readText(e, "call-id");
    m_fileId = readText(e, "file-id");
}

void CancelReceiveFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("cancel-receive-file"));
    addRequired(writer, "call-id", m_callId);
    addRequired(writer, "file-id", m_fileId);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

bool CancelReceiveFileIq::operator==(const CancelReceiveFileIq &other) const
{
    return sameStanza(other)
        && m_callId == other.m_callId
        && m_fileId == other.m_fileId;
}

} // namespace xmpp::iq
