#pragma once

// Rotation, cleared drawings, a cancelled file share and the receiver's preview screen.
// Peer-signalling IQs: each one child element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class AirplayRotateIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(int, angle, Angle)
public:
    AirplayRotateIq();
    // The "airplay-rotate" element and what it holds.
    static const described::Description<AirplayRotateIq> &description();
    static bool isAirplayRotateIq(const QDomElement &element);
    bool operator==(const AirplayRotateIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ClearDrawingsIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, target, Target)
public:
    ClearDrawingsIq();
    // The "clear-drawings" element and what it holds.
    static const described::Description<ClearDrawingsIq> &description();
    static bool isClearDrawingsIq(const QDomElement &element);
    bool operator==(const ClearDrawingsIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ShareFileCancelIq : public QuillonSignalingIq
{
public:
    ShareFileCancelIq();
    // The "share-file-cancel" element and what it holds.
    static const described::Description<ShareFileCancelIq> &description();
    static bool isShareFileCancelIq(const QDomElement &element);
    bool operator==(const ShareFileCancelIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ReceiverPreviewScreenIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, action, Action)
public:
    ReceiverPreviewScreenIq();
    // The "receiver-preview-screen" element and what it holds.
    static const described::Description<ReceiverPreviewScreenIq> &description();
    static bool isReceiverPreviewScreenIq(const QDomElement &element);
    bool operator==(const ReceiverPreviewScreenIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const AirplayRotateIq &iq);
QDebug operator<<(QDebug debug, const ClearDrawingsIq &iq);
QDebug operator<<(QDebug debug, const ShareFileCancelIq &iq);
QDebug operator<<(QDebug debug, const ReceiverPreviewScreenIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::AirplayRotateIq)
Q_DECLARE_METATYPE(xmpp::iq::ClearDrawingsIq)
Q_DECLARE_METATYPE(xmpp::iq::ShareFileCancelIq)
Q_DECLARE_METATYPE(xmpp::iq::ReceiverPreviewScreenIq)
