#include <obrtc/sdpedits.h>

#include <QDebug>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace obrtc {
namespace SdpEdits {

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
    for (const QString &payloadType : qAsConst(payloadTypes)) {
        if (!first.contains(payloadType) && parts.indexOf(payloadType, 3) >= 0)
            first << payloadType;
    }
    lines[videoLine] = (head + first + rest).join(QLatin1Char(' '));
    return lines.join(QStringLiteral("\r\n"));
}

int videoBandwidth(const QSize &size, int fps)
{
    const qint32 product = qint32(size.width()) * qint32(size.height()) * qint32(fps);
    return int(std::ceil(double(product) * 0.13 / 1000.0));
}

QString setMaxBitrate(const QString &sdp, int remoteVideoBitrate, const QSize &size, int fps)
{
    const int video = remoteVideoBitrate != 0 ? remoteVideoBitrate : videoBandwidth(size, fps);
    qInfo() << "QString obrtc::Peer::setMaxBitrate(const QString&)"
            << "size:" << size.width() << "x" << size.height() << "bitrate:" << video;
    const QStringList lines = sdp.split(QStringLiteral("\r\n"), Qt::KeepEmptyParts);
    QStringList result;
    QString opusPayload;
    bool opus = false;
    for (QString line : lines) {
        if (line.startsWith(QLatin1String("b=AS:")))
            continue;
        if (opus && line.contains(QLatin1String("fmtp:") + opusPayload, Qt::CaseInsensitive)) {
            line += QStringLiteral(";stereo=1; maxaveragebitrate=128000");
            opus = false;
        }
        result << line;
        if (line.startsWith(QLatin1String("m=video")))
            result << QStringLiteral("b=AS:%1").arg(video);
        if (line.startsWith(QLatin1String("m=audio")))
            result << QStringLiteral("b=AS:%1").arg(128);
        if (line.contains(QLatin1String("rtpmap"), Qt::CaseInsensitive)
            && line.contains(QLatin1String("opus"), Qt::CaseInsensitive)) {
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
    auto finishSection = [&]() {
        if (midLine >= 0 && !sawMsid && !msid.isEmpty())
            result.insert(midLine + 1, QStringLiteral("a=msid:") + msid);
        midLine = -1;
        sawMsid = false;
        msid.clear();
    };
    for (QString line : sdp.split(QStringLiteral("\r\n"))) {
        for (auto it = uuidByTransceiver.cbegin(); it != uuidByTransceiver.cend(); ++it)
            line.replace(it.key(), it.value());
        if (line.startsWith(QLatin1String("m=")))
            finishSection();
        else if (line.startsWith(QLatin1String("a=mid:")))
            midLine = result.size();
        else if (line.startsWith(QLatin1String("a=msid:")))
            sawMsid = true;
        else if (msid.isEmpty()) {
            const QRegularExpressionMatch match = ssrcMsid.match(line);
            if (match.hasMatch())
                msid = match.captured(1) + QLatin1Char(' ') + match.captured(2);
        }
        result << line;
    }
    finishSection();
    return result.join(QStringLiteral("\r\n"));
}

} // namespace SdpEdits
} // namespace obrtc
