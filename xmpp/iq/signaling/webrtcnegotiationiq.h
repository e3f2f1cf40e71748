#pragma once

// The WebRTC negotiation of a call (offer, answer or candidate) and the labels of its media streams.
// Peer-signalling IQs: each one child element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class WebrtcNegotiationIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, signalingType, SignalingType)
    XMPP_IQ_FIELD(QString, callId, CallId)
    XMPP_IQ_FIELD(QString, sdpMid, SdpMid)
    XMPP_IQ_FIELD(int, sdpMLineIndex, SdpMLineIndex)
    XMPP_IQ_FIELD(QString, body, Body)
public:
    WebrtcNegotiationIq();
    // The "webrtc-negotiation" element and what it holds.
    static const described::Description<WebrtcNegotiationIq> &description();
    static bool isWebrtcNegotiationIq(const QDomElement &element);
    bool operator==(const WebrtcNegotiationIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class MediaStreamLabelIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, stream, Stream)
    XMPP_IQ_FIELD(QString, label, Label)
public:
    MediaStreamLabelIq();
    // The "mediastream-label" element and what it holds.
    static const described::Description<MediaStreamLabelIq> &description();
    static bool isMediaStreamLabelIq(const QDomElement &element);
    bool operator==(const MediaStreamLabelIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const WebrtcNegotiationIq &iq);
QDebug operator<<(QDebug debug, const MediaStreamLabelIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::WebrtcNegotiationIq)
Q_DECLARE_METATYPE(xmpp::iq::MediaStreamLabelIq)
