/*
 * Describes four IQs that carry file names and yes/no flags between peers; no file content travels
 * in them. Each description() lists the element name and fields once, and the macro after it
 * derives recognition, parsing and writing from that list, so a field added to a class reaches the
 * wire only when it is also listed there.
 */
#include <xmpp/iq/signaling/filesharingiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- EnableFileSharingIq ----

EnableFileSharingIq::EnableFileSharingIq() : QuillonSignalingIq(Iq::Set) {}

const Description<EnableFileSharingIq> &EnableFileSharingIq::description()
{
    static const Description<EnableFileSharingIq> description{
        QStringLiteral("enable-file-sharing"),
        {flagOrNumber("value", &EnableFileSharingIq::m_value, false, true)}};
    return description;
}

// These classes declare no operator==, hence the CODEC form of the macro. Classes that do declare
// one use XMPP_SIGNALING_IQ_FROM_DESCRIPTION.
XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(EnableFileSharingIq)

// ---- ShareFileIq ----

ShareFileIq::ShareFileIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ShareFileIq> &ShareFileIq::description()
{
    // printedAs changes the label in debug output to "value:"; the name on the wire stays
    // "filename".
    static const Description<ShareFileIq> description{
        QStringLiteral("share-file"),
        {printedAs(requiredText("filename", &ShareFileIq::m_filename), "value:")}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ShareFileIq)

// ---- ShareFileResponseIq ----

ShareFileResponseIq::ShareFileResponseIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ShareFileResponseIq> &ShareFileResponseIq::description()
{
    // The file name is repeated in the answer because the fields hold no other identifier that
    // could link it to a share.
    static const Description<ShareFileResponseIq> description{
        QStringLiteral("share-file-response"),
        {requiredText("filename", &ShareFileResponseIq::m_filename),
         flagOrNumber("accepted", &ShareFileResponseIq::m_accepted, false, true)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ShareFileResponseIq)

// ---- ShareFileDownloadedIq ----

ShareFileDownloadedIq::ShareFileDownloadedIq() : QuillonSignalingIq(Iq::Set) {}

const Description<ShareFileDownloadedIq> &ShareFileDownloadedIq::description()
{
    // The wire name is "file-downloaded", without the "share" of the class name. Peers match on
    // this string, so it must not be changed to follow the class.
    static const Description<ShareFileDownloadedIq> description{
        QStringLiteral("file-downloaded"),
        {requiredText("filename", &ShareFileDownloadedIq::m_filename)}};
    return description;
}

XMPP_SIGNALING_IQ_CODEC_FROM_DESCRIPTION(ShareFileDownloadedIq)

QDebug operator<<(QDebug debug, const EnableFileSharingIq &iq)
{
    return printIq(debug, iq, "Enable File Sharing IQ: \n");
}

QDebug operator<<(QDebug debug, const ShareFileIq &iq)
{
    return printIq(debug, iq, "Share File IQ: \n");
}

QDebug operator<<(QDebug debug, const ShareFileResponseIq &iq)
{
    return printIq(debug, iq, "Share File Response IQ: \n");
}

QDebug operator<<(QDebug debug, const ShareFileDownloadedIq &iq)
{
    return printIq(debug, iq, "Share File Downloaded IQ: \n");
}

} // namespace xmpp::iq
