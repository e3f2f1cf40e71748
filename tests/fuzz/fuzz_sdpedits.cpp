// Feeds arbitrary session descriptions to the edits made before they are applied, to the
// reading of a remote offer's bandwidth and to the numbers a remote offer takes back from a local
// description (the rest of the input cut in two). The first two bytes choose the capture size
// and rate.
#include "fuzzapplication.h"

#include <obrtc/sdpedits.h>

#include <QByteArray>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceMessages();
    if (size < 2)
        return 0;
    const QSize capture = data[0] & 1 ? QSize(1280, 720) : QSize(1920, 1080);
    const int fps = data[0] & 2 ? 30 : 15;
    const int remoteBitrate = data[1] & 1 ? 0 : int(data[1]) * 100;
    const QString sdp = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    using namespace obrtc::SdpEdits;
    (void)setMaxBitrate(preferH264(sdp), remoteBitrate, capture, fps);
    (void)remoteVideoBitrate(sdp);
    const QSet<QString> mids = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("video1"), QStringLiteral("audio2")};
    (void)keepPayloadTypes(sdp.left(sdp.size() / 2), sdp.mid(sdp.size() / 2), mids);
    (void)keepPayloadTypes(sdp, sdp, mids);
    return 0;
}
