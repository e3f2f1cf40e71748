/*
 * Declares small value types that share one pattern: field macros supply the members, a static
 * description() maps them to XML, and a static is...Iq() test lets a caller find the right type
 * for an incoming element before parsing it. The two protected overrides are the hooks through
 * which the base class reads and writes the child element. None of the types adds an equality
 * operator of its own.
 */
#pragma once

// Sharing files by name between participants. Peer-signalling IQs: each one child element inside the
// "quillon-signaling" wrapper.

#include <xmpp/iq/signaling/quillonsignalingiq.h>

#include <QDebug>

namespace xmpp::iq {

class EnableFileSharingIq : public QuillonSignalingIq
{
    // Supplies the m_value member that description() points to. Renaming the field here means
    // changing the description as well.
    XMPP_IQ_FIELD(bool, value, Value)
public:
    EnableFileSharingIq();
    // The "enable-file-sharing" element and what it holds.
    static const described::Description<EnableFileSharingIq> &description();
    // Static, so that an element can be tested before an object of this type exists.
    static bool isEnableFileSharingIq(const QDomElement &element);

protected:
    // The macro in the source file provides the body of this and the next method, both driven by
    // description(), so reading and writing use the same names.
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ShareFileIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, filename, Filename)
public:
    ShareFileIq();
    // The "share-file" element and what it holds.
    static const described::Description<ShareFileIq> &description();
    static bool isShareFileIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

// Answers a ShareFileIq: the file name says which share is meant and the flag says whether it was
// taken.
class ShareFileResponseIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, filename, Filename)
    XMPP_IQ_FIELD(bool, accepted, Accepted)
public:
    ShareFileResponseIq();
    // The "share-file-response" element and what it holds.
    static const described::Description<ShareFileResponseIq> &description();
    static bool isShareFileResponseIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

class ShareFileDownloadedIq : public QuillonSignalingIq
{
    XMPP_IQ_FIELD(QString, filename, Filename)
public:
    ShareFileDownloadedIq();
    // The "file-downloaded" element and what it holds.
    static const described::Description<ShareFileDownloadedIq> &description();
    static bool isShareFileDownloadedIq(const QDomElement &element);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
};

QDebug operator<<(QDebug debug, const EnableFileSharingIq &iq);
QDebug operator<<(QDebug debug, const ShareFileIq &iq);
QDebug operator<<(QDebug debug, const ShareFileResponseIq &iq);
QDebug operator<<(QDebug debug, const ShareFileDownloadedIq &iq);

} // namespace xmpp::iq

// Q_DECLARE_METATYPE has to stand outside the namespace and name the type in full. It lets the IQs
// be held in a QVariant, which needs a public default constructor, copy constructor and destructor
// in each type.
Q_DECLARE_METATYPE(xmpp::iq::EnableFileSharingIq)
Q_DECLARE_METATYPE(xmpp::iq::ShareFileIq)
Q_DECLARE_METATYPE(xmpp::iq::ShareFileResponseIq)
Q_DECLARE_METATYPE(xmpp::iq::ShareFileDownloadedIq)
