/*
 * Rewrites session descriptions as text, line by line, and keeps no state between calls. One group
 * of functions reorders the video formats, reads or sets bandwidth limits, and writes out track
 * ids. keepPayloadTypes() is the larger job: it parses both descriptions into sections, pairs
 * their formats by what they are and not by number, works out a renumbering and applies it to the
 * offer's lines in place. The sections hold line indexes into the parsed list, so lines may be
 * replaced but not added or removed while they are in use.
 */
#include <obrtc/sdpedits.h>

#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cmath>

namespace obrtc {
namespace SdpEdits {

// Moves the H.264 numbers to the front of the m=video line, where order states preference. With
// 102 mapped to H264, "m=video 9 UDP/TLS/RTP/SAVPF 96 97 102" becomes "m=video 9 UDP/TLS/RTP/SAVPF
// 102 96 97".
QString preferH264(const QString &sdp)
{
    QStringList lines = sdp.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    static const QRegularExpression rtpmap(QStringLiteral("^a=rtpmap:(\\d+) H264(/\\d+)+[\r]?$"));
    QStringList payloadTypes;
    int videoLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = rtpmap.match(lines[i]);
        if (match.hasMatch())
            payloadTypes << match.captured(1);
        if (lines[i].startsWith(QLatin1String("m=video")))
            videoLine = i;
    }
    // H.264 lines without a video m-line: nothing to reorder.
    if (payloadTypes.isEmpty() || videoLine < 0)
        return sdp;
    QStringList parts = lines[videoLine].split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // The first three words are media, port and protocol; without a fourth there is no format to
    // move.
    if (parts.size() <= 3)
        return sdp;
    // The H.264 payload types the line lists (each once: several video sections may use the
    // same numbers) go first.
    QStringList head = parts.mid(0, 3);
    QStringList first;
    QStringList rest;
    for (int i = 3; i < parts.size(); ++i) {
        if (!payloadTypes.contains(parts[i]))
            rest << parts[i];
    }
    // Walking the rtpmap matches puts the H.264 types in the order of their rtpmap lines. The
    // search starts at index 3 so that a port equal to a payload type is not taken for one.
    for (const QString &payloadType : qAsConst(payloadTypes)) {
        if (!first.contains(payloadType) && parts.indexOf(payloadType, 3) >= 0)
            first << payloadType;
    }
    lines[videoLine] = (head + first + rest).join(QLatin1Char(' '));
    return lines.join(QStringLiteral("\r\n"));
}

// Gives a rate in kbit/s, the unit of b=AS. 1280x720 at 30 fps is 27,648,000 pixels a second;
// times 0.13 and divided by 1000 that is 3594.24, rounded up to 3595. The product is formed in 32
// bits, so it has to stay below 2^31.
int videoBandwidth(const QSize &size, int fps)
{
    const qint32 product = qint32(size.width()) * qint32(size.height()) * qint32(fps);
    return int(std::ceil(double(product) * 0.13 / 1000.0));
}

QString setMaxBitrate(const QString &sdp, int remoteVideoBitrate, const QSize &size, int fps)
{
    // Zero stands for no given rate, and only then is one computed from size and fps.
    const int video = remoteVideoBitrate != 0 ? remoteVideoBitrate : videoBandwidth(size, fps);
    qInfo() << "QString obrtc::Peer::setMaxBitrate(const QString&)"
            << "size:" << size.width() << "x" << size.height() << "bitrate:" << video;
    const QStringList lines = sdp.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    QStringList result;
    QString opusPayload;
    bool opus = false;
    for (QString line : lines) {
        // Old limits are dropped wherever they stand, so that the ones written after the m= lines
        // are the only b=AS lines left.
        if (line.startsWith(QLatin1String("b=AS:")))
            continue;
        // Payload numbers belong to their section: Opus of one section says nothing of the next.
        if (line.startsWith(QLatin1String("m=")))
            opus = false;
        // Works only when the rtpmap line comes before the fmtp line, as the payload number is
        // learned from it. After "a=rtpmap:111 opus/48000/2", the line "a=fmtp:111 minptime=10"
        // becomes "a=fmtp:111 minptime=10;stereo=1; maxaveragebitrate=128000". Clearing the flag
        // keeps the parameters from being added a second time; Opus without an fmtp line gets
        // none.
        if (opus && line.contains(QLatin1String("fmtp:") + opusPayload, Qt::CaseInsensitive)) {
            line += QStringLiteral(";stereo=1; maxaveragebitrate=128000");
            opus = false;
        }
        // The line goes out before the checks below, so a bandwidth line lands directly after its
        // m= line. The audio limit of 128 is in kbit/s and agrees with the 128000 bit/s given to
        // Opus.
        result << line;
        if (line.startsWith(QLatin1String("m=video")))
            result << QStringLiteral("b=AS:%1").arg(video);
        if (line.startsWith(QLatin1String("m=audio")))
            result << QStringLiteral("b=AS:%1").arg(128);
        if (line.contains(QLatin1String("rtpmap"), Qt::CaseInsensitive)
            && line.contains(QLatin1String("opus"), Qt::CaseInsensitive)) {
            // The first word of "a=rtpmap:111 opus/48000/2" is "a=rtpmap:111", and what follows
            // its colon is the payload number 111.
            const QString word = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).value(0);
            const int colon = word.indexOf(QLatin1Char(':'));
            opusPayload = colon >= 0 ? word.mid(colon + 1) : word;
            opus = true;
        }
    }
    const QString text = result.join(QStringLiteral("\r\n"));
    qDebug() << "QString obrtc::Peer::setMaxBitrate(const QString&)" << "modified:" << text;
    return text;
}

// Reads b=AS lines that follow an m=video line; if there are several, the last one counts. The
// result -1 means that no limit was found, which keeps it apart from a limit of 0.
int remoteVideoBitrate(const QString &sdp)
{
    static const QRegularExpression bandwidth(QStringLiteral("b=AS:\\s?(\\d+)"));
    int value = -1;
    bool video = false;
    for (const QString &raw : sdp.split(QLatin1Char('\n'), Qt::KeepEmptyParts)) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("m=audio")))
            video = false;
        else if (line.startsWith(QLatin1String("m=video")))
            video = true;
        else if (video && line.startsWith(QLatin1String("b=AS:"))) {
            const QRegularExpressionMatch match = bandwidth.match(line);
            if (match.hasMatch())
                value = match.captured(match.lastCapturedIndex()).toInt();
        }
    }
    return value;
}

QString announceTrackIds(const QString &sdp, const QMap<QString, QString> &uuidByTransceiver)
{
    static const QRegularExpression ssrcMsid(QStringLiteral("^a=ssrc:\\d+ msid:(\\S+) (\\S+)$"));
    QStringList result;
    int midLine = -1;
    bool sawMsid = false;
    QString msid;
    // Called at each m= line and once more after the loop, because only the end of a section shows
    // whether it had an a=msid line of its own. It runs before the next m= line is appended, so
    // the insertion shifts no index that is still needed. Sections without a mid line are left as
    // they are.
    auto finishSection = [&]() {
        if (midLine >= 0 && !sawMsid && !msid.isEmpty())
            result.insert(midLine + 1, QStringLiteral("a=msid:") + msid);
        midLine = -1;
        sawMsid = false;
        msid.clear();
    };
    for (QString line : sdp.split(QStringLiteral("\r\n"))) {
        // The ids are replaced before the line is examined, so an msid collected from an ssrc line
        // already carries the new id.
        for (auto it = uuidByTransceiver.cbegin(); it != uuidByTransceiver.cend(); ++it)
            line.replace(it.key(), it.value());
        if (line.startsWith(QLatin1String("m=")))
            finishSection();
        else if (line.startsWith(QLatin1String("a=mid:")))
            midLine = result.size();
        else if (line.startsWith(QLatin1String("a=msid:")))
            sawMsid = true;
        else if (msid.isEmpty()) {
            // The first ssrc line with an msid decides: "a=ssrc:1234 msid:stream track" leads to
            // "a=msid:stream track" right below the mid line.
            const QRegularExpressionMatch match = ssrcMsid.match(line);
            if (match.hasMatch())
                msid = match.captured(1) + QLatin1Char(' ') + match.captured(2);
        }
        result << line;
    }
    finishSection();
    return result.join(QStringLiteral("\r\n"));
}

namespace {

// One media section's lines, its mid and its formats (payload type -> rtpmap text, fmtp text).
struct Section
{
    int first = 0; // index of the m= line
    int end = 0;   // one past the last line
    QString mid;
    QList<int> payloadTypes;
    QMap<int, QString> rtpmap;
    QMap<int, QString> fmtp;
};

// Numbers in these ranges are assigned per session and may be moved. Others can have a fixed
// meaning, such as 0 for PCMU, and have to stay.
bool dynamicPayloadType(int pt)
{
    return (pt >= 96 && pt <= 127) || (pt >= 35 && pt <= 63);
}

QList<Section> sectionsOf(const QStringList &lines)
{
    static const QRegularExpression attribute(QStringLiteral("^a=(rtpmap|fmtp):(\\d+) (.*)$"));
    QList<Section> sections;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.startsWith(QLatin1String("m="))) {
            // A section ends where the next one starts; the last is closed after the loop. The end
            // index is exclusive.
            if (!sections.isEmpty())
                sections.last().end = i;
            Section section;
            section.first = i;
            const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int j = 3; j < parts.size(); ++j) {
                bool ok = false;
                const int pt = parts.at(j).toInt(&ok);
                // Formats that are not numbers, such as webrtc-datachannel, are left out, so a
                // data section has nothing to renumber.
                if (ok)
                    section.payloadTypes << pt;
            }
            sections << section;
            continue;
        }
        if (sections.isEmpty())
            continue;
        Section &section = sections.last();
        if (line.startsWith(QLatin1String("a=mid:"))) {
            section.mid = line.mid(6).trimmed();
        } else {
            const QRegularExpressionMatch match = attribute.match(line);
            if (match.hasMatch()) {
                (match.captured(1) == QLatin1String("rtpmap") ? section.rtpmap : section.fmtp)
                    .insert(match.captured(2).toInt(), match.captured(3).trimmed());
            }
        }
    }
    if (!sections.isEmpty())
        sections.last().end = lines.size();
    return sections;
}

// Names are compared without regard to case and values come back in lower case, so 42E01F and
// 42e01f give the same key. The fallback is returned unchanged.
QString fmtpParameter(const QString &fmtp, const QString &name, const QString &fallback)
{
    for (const QString &part : fmtp.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int equals = part.indexOf(QLatin1Char('='));
        if (equals > 0 && part.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return part.mid(equals + 1).trimmed().toLower();
    }
    return fallback;
}

// What a format is, whatever its number: codec, clock rate and channels, the parameters that make
// formats of one codec different ones, and for a retransmission format the format it repairs.
QString formatKey(const Section &section, int pt, int depth = 0)
{
    const QString rtpmap = section.rtpmap.value(pt);
    // An empty key means that the format cannot be identified, and callers skip it. The depth
    // limit ends the recursion when retransmission formats refer to each other or to themselves.
    if (rtpmap.isEmpty() || depth > 2)
        return {};
    const QString encoding = rtpmap.toLower();
    const QString name = encoding.section(QLatin1Char('/'), 0, 0);
    const QString fmtp = section.fmtp.value(pt);
    if (name == QLatin1String("rtx")) {
        bool ok = false;
        // For rtx the key includes that of the repaired format: with apt=96 and 96 mapped to
        // VP8/90000 it is "rtx/90000|vp8/90000". Two rtx formats are thus told apart by what they
        // repair, whatever their numbers.
        const int repaired = fmtpParameter(fmtp, QStringLiteral("apt"), QString()).toInt(&ok);
        const QString base = ok ? formatKey(section, repaired, depth + 1) : QString();
        return base.isEmpty() ? QString() : encoding + QLatin1Char('|') + base;
    }
    if (name == QLatin1String("h264")) {
        // Only the first four hex digits of profile-level-id count, which leaves out the level:
        // 42e01f and 42e034 both give 42e0. A missing parameter gets its default, so it equals one
        // that spells the default out.
        return encoding + QStringLiteral("|mode=") + fmtpParameter(fmtp, QStringLiteral("packetization-mode"), QStringLiteral("0"))
            + QStringLiteral("|profile=") + fmtpParameter(fmtp, QStringLiteral("profile-level-id"), QStringLiteral("420010")).left(4);
    }
    if (name == QLatin1String("vp9"))
        return encoding + QStringLiteral("|profile=") + fmtpParameter(fmtp, QStringLiteral("profile-id"), QStringLiteral("0"));
    if (name == QLatin1String("av1"))
        return encoding + QStringLiteral("|profile=") + fmtpParameter(fmtp, QStringLiteral("profile"), QStringLiteral("0"));
    return encoding;
}

// The offered section's numbers moved so that each format we negotiated on the section gets its
// number back (a permutation of the offered numbers and those taken back); empty when none moves.
QMap<int, int> numbersTakenBack(const Section &offered, const Section &ours)
{
    // Starts with each offered number mapped to itself. Later steps swap targets, so no two
    // formats end up with the same number.
    QMap<int, int> moved;
    for (int pt : offered.payloadTypes)
        moved.insert(pt, pt);
    QSet<int> settled;
    QSet<QString> seen;
    for (int old : ours.payloadTypes) {
        const QString key = formatKey(ours, old);
        // If two of our formats have the same key, only the first gets its number back.
        if (!dynamicPayloadType(old) || key.isEmpty() || seen.contains(key))
            continue;
        seen.insert(key);
        int offeredPt = -1;
        for (int pt : offered.payloadTypes) {
            // An offered number is matched once at most; settled ones are no longer candidates.
            if (dynamicPayloadType(pt) && !settled.contains(pt) && formatKey(offered, pt) == key) {
                offeredPt = pt;
                break;
            }
        }
        if (offeredPt < 0)
            continue;
        settled.insert(offeredPt);
        const int now = moved.value(offeredPt);
        if (now == old)
            continue;
        // Whichever format currently holds the wanted number takes this one's in exchange. Say VP8
        // is offered as 96 and VP9 as 98, but we used 98 for VP8 and 96 for VP9: VP8 takes 98, VP9
        // takes 96, and the map is 96 to 98 and 98 to 96. If the wanted number is not in the
        // offer, nothing is exchanged.
        for (auto it = moved.begin(); it != moved.end(); ++it) {
            if (it.value() == old) {
                it.value() = now;
                break;
            }
        }
        moved[offeredPt] = old;
    }
    // Unmoved numbers are removed, so an empty map tells the caller that the section needs no
    // edit.
    for (auto it = moved.begin(); it != moved.end();) {
        if (it.key() == it.value())
            it = moved.erase(it);
        else
            ++it;
    }
    return moved;
}

QString renumbered(const QString &number, const QMap<int, int> &moved)
{
    bool ok = false;
    const int pt = number.toInt(&ok);
    return ok && moved.contains(pt) ? QString::number(moved.value(pt)) : number;
}

// The section's lines with its payload numbers moved: the m= line, rtpmap, fmtp and rtcp-fb
// lines, the format a retransmission format repairs and the formats a redundancy format carries.
void renumberSection(QStringList &lines, const Section &section, const QMap<int, int> &moved)
{
    // Each line is rewritten once, from its original number, so a swap cannot be applied twice.
    // Wildcard lines such as "a=rtcp-fb:* nack" do not match and stay as they are.
    static const QRegularExpression numbered(QStringLiteral("^a=(rtpmap|fmtp|rtcp-fb):(\\d+)( .*)?$"));
    static const QRegularExpression apt(QStringLiteral("(^|;)(\\s*apt=)(\\d+)"));
    QStringList parts = lines[section.first].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int j = 3; j < parts.size(); ++j)
        parts[j] = renumbered(parts[j], moved);
    lines[section.first] = parts.join(QLatin1Char(' '));
    for (int i = section.first + 1; i < section.end; ++i) {
        const QRegularExpressionMatch match = numbered.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const int pt = match.captured(2).toInt();
        QString rest = match.captured(3);
        if (match.captured(1) == QLatin1String("fmtp")) {
            // The codec is looked up under the old number, since the section's tables still
            // describe the offer as it was parsed.
            const QString name = section.rtpmap.value(pt).section(QLatin1Char('/'), 0, 0).toLower();
            if (name == QLatin1String("rtx")) {
                // The captured rest begins with a space, which mid(1) removes and the assignment
                // puts back. Only the digits after apt= are replaced: with 96 moved to 98,
                // "apt=96" becomes "apt=98" and other parameters stay.
                const QRegularExpressionMatch repaired = apt.match(rest.mid(1));
                if (repaired.hasMatch())
                    rest = QLatin1Char(' ') + rest.mid(1).replace(repaired.capturedStart(3), repaired.capturedLength(3),
                                                                    renumbered(repaired.captured(3), moved));
            } else if (name == QLatin1String("red")) {
                // A redundancy format lists the formats it carries separated by slashes, as in
                // "111/111", and each of them follows its move.
                QStringList carried = rest.mid(1).split(QLatin1Char('/'));
                for (QString &number : carried)
                    number = renumbered(number.trimmed(), moved);
                rest = QLatin1Char(' ') + carried.join(QLatin1Char('/'));
            }
        }
        lines[i] = QStringLiteral("a=") + match.captured(1) + QLatin1Char(':') + renumbered(match.captured(2), moved) + rest;
    }
}

} // namespace

QString keepPayloadTypes(const QString &remoteOffer, const QString &localDescription, const QSet<QString> &sendMids)
{
    // The offer's own line ending is used for splitting and joining, so the edited text keeps it.
    const QString separator = remoteOffer.contains(QLatin1String("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QStringList lines = remoteOffer.split(separator);
    QStringList localLines = localDescription.split(QLatin1Char('\n'));
    // The local text is split on LF whatever its line ending, and a carriage return left over is
    // cut off before parsing.
    for (QString &line : localLines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    QMap<QString, Section> sending;
    for (const Section &section : sectionsOf(localLines)) {
        // Only sections named in sendMids count, as the numbers to preserve are those we send
        // with.
        if (!section.mid.isEmpty() && sendMids.contains(section.mid))
            sending.insert(section.mid, section);
    }
    bool changed = false;
    // Sections are paired by mid and not by position. They are parsed once, before any edit;
    // renumberSection() replaces lines without changing their count, so the indexes of later
    // sections stay valid.
    for (const Section &section : sectionsOf(lines)) {
        const auto ours = sending.constFind(section.mid);
        if (section.mid.isEmpty() || ours == sending.constEnd())
            continue;
        const QMap<int, int> moved = numbersTakenBack(section, *ours);
        if (moved.isEmpty())
            continue;
        qDebug() << "The remote offer numbers the formats of section" << section.mid << "anew:" << moved
                 << "go back to the numbers we send with";
        renumberSection(lines, section, moved);
        changed = true;
    }
    // Without a move the offer is returned exactly as it came.
    return changed ? lines.join(separator) : remoteOffer;
}

} // namespace SdpEdits
} // namespace obrtc
