/*
 * Declares a presentation IQ that can be built in one call and a mode IQ that holds one flag. The
 * scalar fields come from macros, while the user list is a separate member that is replaced as a
 * whole. Both types leave reading, writing and comparison to their description().
 */
#pragma once

// The presentation layout of a meeting and the presentation mode. Peer-signalling IQs: each one child
// element inside the "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class PresentationIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, message, Message)
    XMPP_IQ_FIELD(QString, presentationId, PresentationId)
    XMPP_IQ_FIELD(QString, quality, Quality)
    XMPP_IQ_FIELD(bool, shareAudio, ShareAudio)
public:
    // Every parameter has a default, so this is also the default constructor that
    // Q_DECLARE_METATYPE needs. explicit keeps a lone QString from silently turning into an IQ.
    explicit PresentationIq(const QString &message = QString(), const QString &presentationId = QString(),
                            const QString &quality = QString(), bool shareAudio = true);
    // The "presentation" element and its attributes.
    static const described::Description<PresentationIq> &description();
    static bool isPresentationIq(const QDomElement &element);
    bool operator==(const PresentationIq &other) const;
    QList<PresentationUserElement> users() const { return m_users; }
    // Replaces the whole list, unlike SetTeacherIq::addUser(), which appends. To add one user,
    // take users(), append to that copy and set it again.
    void setUsers(const QList<PresentationUserElement> &users) { m_users = users; }

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    // Reached by description() through a member pointer, which works for a private member because
    // description() belongs to the class.
    QList<PresentationUserElement> m_users;
};

class PresentationModeIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(bool, value, Value)
public:
    PresentationModeIq();
    // The "presentation-mode" element and its attributes.
    static const described::Description<PresentationModeIq> &description();
    static bool isPresentationModeIq(const QDomElement &element);
    bool operator==(const PresentationModeIq &other) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const PresentationIq &iq);
QDebug operator<<(QDebug debug, const PresentationModeIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::PresentationIq)
Q_DECLARE_METATYPE(xmpp::iq::PresentationModeIq)
