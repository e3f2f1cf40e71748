#pragma once

// Screen size and the mute and camera states of a participant. Peer-signalling IQs: each one child
// element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class SetScreenSizeIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(int, width, Width)
    XMPP_IQ_FIELD(int, height, Height)
public:
    SetScreenSizeIq();
    // The "set-screen-size" element and its attributes.
    static const described::Description<SetScreenSizeIq> &description();
    static bool isSetScreenSizeIq(const QDomElement &element);
    bool operator==(const SetScreenSizeIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class MuteScreenIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, value, Value)
public:
    MuteScreenIq();
    // The "mute-screen" element and its attributes.
    static const described::Description<MuteScreenIq> &description();
    static bool isMuteScreenIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class MuteMicIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, value, Value)
public:
    MuteMicIq();
    // The "mute-mic" element and its attributes.
    static const described::Description<MuteMicIq> &description();
    static bool isMuteMicIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class CameraActivatedIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, value, Value)
public:
    CameraActivatedIq();
    // The "camera-activated" element and its attributes.
    static const described::Description<CameraActivatedIq> &description();
    static bool isCameraActivatedIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const SetScreenSizeIq &iq);
QDebug operator<<(QDebug debug, const MuteScreenIq &iq);
QDebug operator<<(QDebug debug, const MuteMicIq &iq);
QDebug operator<<(QDebug debug, const CameraActivatedIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::SetScreenSizeIq)
Q_DECLARE_METATYPE(xmpp::iq::MuteScreenIq)
Q_DECLARE_METATYPE(xmpp::iq::MuteMicIq)
Q_DECLARE_METATYPE(xmpp::iq::CameraActivatedIq)
