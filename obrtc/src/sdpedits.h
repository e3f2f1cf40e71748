#pragma once

#include <QMap>
#include <QSize>
#include <QString>

namespace obrtc {

// The edits made to local session descriptions before they are applied, and
// the bandwidth read from remote offers.
namespace SdpEdits {

// Moves the H.264 payload types to the front of the video m-line.
QString preferH264(const QString &sdp);
// Replaces every b=AS line: the video bandwidth (remoteVideoBitrate when not
// 0, else computed from the capture size and frame rate) after the video
// m-line, 128 after the audio m-line; asks Opus for stereo at 128 kbit/s.
QString setMaxBitrate(const QString &sdp, int remoteVideoBitrate, const QSize &size, int fps);
// The video bandwidth of the capture limits in kbit/s.
int videoBandwidth(const QSize &size, int fps);
// The last "b=AS:" value of the video section of a remote offer; -1 when none.
int remoteVideoBitrate(const QString &sdp);
// The engine names tracks after its transceivers and announces them only in ssrc lines: puts
// our track uuids in place of the transceiver names and adds the a=msid line receivers match
// remote tracks by.
QString announceTrackIds(const QString &sdp, const QMap<QString, QString> &uuidByTransceiver);

} // namespace SdpEdits
} // namespace obrtc
