#include <xmpp/iq/signaling/filesharingiq.h>

#include <xmpp/iq/signaling/signalingwire.h>

#include <QXmlStreamWriter>

namespace xmpp::iq {

using namespace signalingwire;

// ---- EnableFileSharingIq ----

EnableFileSharingIq::EnableFileSharingIq() : QuillonSignalingIq(Iq::Set) {}

bool EnableFileSharingIq::isEnableFileSharingIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("enable-file-sharing"), {QStringLiteral("value")});
}

void EnableFileSharingIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("enable-file-sharing"));
    if (e.isNull())
        return;
    m_value = readBool(e, "value", false);
}

void EnableFileSharingIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("enable-file-sharing"));
    addBool(writer, "value", m_value);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ShareFileIq ----

ShareFileIq::ShareFileIq() : QuillonSignalingIq(Iq::Set) {}

bool ShareFileIq::isShareFileIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("share-file"), {QStringLiteral("filename")});
}

void ShareFileIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("share-file"));
    if (e.isNull())
        return;
    m_filename = readText(e, "filename");
}

void ShareFileIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("share-file"));
    addRequired(writer, "filename", m_filename);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ShareFileResponseIq ----

ShareFileResponseIq::ShareFileResponseIq() : QuillonSignalingIq(Iq::Set) {}

bool ShareFileResponseIq::isShareFileResponseIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("share-file-response"),
                   {QStringLiteral("filename"), QStringLiteral("accepted")});
}

void ShareFileResponseIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("share-file-response"));
    if (e.isNull())
        return;
    m_filename = readText(e, "filename");
    m_accepted = readBool(e, "accepted", false);
}

void ShareFileResponseIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("share-file-response"));
    addRequired(writer, "filename", m_filename);
    addBool(writer, "accepted", m_accepted);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

// ---- ShareFileDownloadedIq ----

ShareFileDownloadedIq::ShareFileDownloadedIq() : QuillonSignalingIq(Iq::Set) {}

bool ShareFileDownloadedIq::isShareFileDownloadedIq(const QDomElement &element)
{
    return isClass(element, QStringLiteral("file-downloaded"), {QStringLiteral("filename")});
}

void ShareFileDownloadedIq::parseElementFromChild(const QDomElement &element)
{
    if (!parseWrapper(element))
        return;
    const QDomElement e = childElement(element, QStringLiteral("file-downloaded"));
    if (e.isNull())
        return;
    m_filename = readText(e, "filename");
}

void ShareFileDownloadedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeWrapperStart(writer);
    writer->writeStartElement(QStringLiteral("file-downloaded"));
    addRequired(writer, "filename", m_filename);
    writer->writeEndElement();
    writeWrapperEnd(writer);
}

QDebug operator<<(QDebug debug, const EnableFileSharingIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Enable File Sharing IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.value() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShareFileIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Share File IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "value:" << iq.filename() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShareFileResponseIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Share File Response IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "filename:" << iq.filename() << "\n";
    debug << "accepted:" << iq.accepted() << "\n";
    return debug;
}

QDebug operator<<(QDebug debug, const ShareFileDownloadedIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << "Share File Downloaded IQ: \n";
    commonLines(debug, iq, CommonLines::All);
    debug << "filename:" << iq.filename() << "\n";
    return debug;
}

} // namespace xmpp::iq
