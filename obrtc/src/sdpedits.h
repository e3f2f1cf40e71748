#pragma once

#include <QMap>
#include <QSet>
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
// A remote offer may number the formats of a section anew (aiortc numbers every offer from its
// own table). In each section of the offer named in `sendMids` (those we have sent on: the engine
// answers them only in the formats of what we send, numbers included), a format the local
// description gave there (the same codec, clock rate, channels and, for H.264, profile and
// packetization mode; a retransmission format by the format it repairs) takes the number it had,
// and the number it takes goes to the format that held it. Other sections, and an offer that
// numbers as before, are returned as they are.
QString keepPayloadTypes(const QString &remoteOffer, const QString &localDescription, const QSet<QString> &sendMids);

} // namespace SdpEdits
} // namespace obrtc
