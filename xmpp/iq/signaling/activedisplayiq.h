/*
 * Declares message classes in which fields, element test and codec hang together. XMPP_IQ_FIELD
 * makes the stored fields, the static description() ties them to wire names, and two protected
 * overrides read and write them on behalf of the base class. A receiver tests an element with the
 * static is...Iq function and then lets a matching object parse it; a sender constructs an object,
 * fills its fields and has it written out.
 */
#pragma once

// The active display of a meeting and the moderator's preview of a participant's screen.
// Peer-signalling IQs: each one child element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class BecomeActiveDisplayIq : public QuillonSignalingIq
{
    // The arguments are the type, the field name and its capitalised form. The .cpp refers to this
    // one as m_target, so renaming a field means changing description() as well.
    XMPP_IQ_FIELD(QString, target, Target)
    XMPP_IQ_FIELD(QString, name, Name)
public:
    BecomeActiveDisplayIq();
    // The "become-active-display" element and what it holds.
    static const described::Description<BecomeActiveDisplayIq> &description();
    static bool isBecomeActiveDisplayIq(const QDomElement &element);
    // The two classes with a single bool have no such operator. The .cpp picks its macro to match,
    // so adding or dropping a comparison means switching the macro too.
    bool operator==(const BecomeActiveDisplayIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ShowActiveDisplayIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, value, Value)
public:
    ShowActiveDisplayIq();
    // The "show-active-display" element and what it holds.
    static const described::Description<ShowActiveDisplayIq> &description();
    static bool isShowActiveDisplayIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Has the same single bool as ShowActiveDisplayIq, so the element name is what tells the two apart
// on the wire.
class ActiveDisplayCameraStatusIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, value, Value)
public:
    ActiveDisplayCameraStatusIq();
    // The "active-display-camera-status" element and what it holds.
    static const described::Description<ActiveDisplayCameraStatusIq> &description();
    static bool isActiveDisplayCameraStatusIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ModeratorPreviewScreenIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, action, Action)
    XMPP_IQ_FIELD(QString, trackUuid, TrackUuid)
    XMPP_IQ_FIELD(QString, clientUid, ClientUid)
    XMPP_IQ_FIELD(bool, success, Success)
    XMPP_IQ_FIELD(QString, reason, Reason)
public:
    // With all three arguments defaulted this is also the default constructor, which
    // Q_DECLARE_METATYPE needs; explicit stops a lone QString from silently becoming a message.
    explicit ModeratorPreviewScreenIq(const QString &action = QString(), const QString &trackUuid = QString(),
                                      const QString &clientUid = QString());
    // The "moderator-preview-screen" element and what it holds.
    static const described::Description<ModeratorPreviewScreenIq> &description();
    static bool isModeratorPreviewScreenIq(const QDomElement &element);
    bool operator==(const ModeratorPreviewScreenIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const BecomeActiveDisplayIq &iq);
QDebug operator<<(QDebug debug, const ShowActiveDisplayIq &iq);
QDebug operator<<(QDebug debug, const ActiveDisplayCameraStatusIq &iq);
QDebug operator<<(QDebug debug, const ModeratorPreviewScreenIq &iq);

} // namespace xmpp::iq

// These lines stand outside the namespace with full names, after the complete classes, because the
// macro specialises a Qt template. They let the messages travel in a QVariant.
Q_DECLARE_METATYPE(xmpp::iq::BecomeActiveDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::ShowActiveDisplayIq)
Q_DECLARE_METATYPE(xmpp::iq::ActiveDisplayCameraStatusIq)
Q_DECLARE_METATYPE(xmpp::iq::ModeratorPreviewScreenIq)
