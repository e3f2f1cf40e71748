#include "obrtc.h"

namespace obrtc {

OBRtc *OBRtc::instance()
{
    static OBRtc rtc;
    return &rtc;
}

void OBRtc::setIceServers(const IceServers &servers) { m_iceServers = servers; }

IceServers OBRtc::iceServers() const { return m_iceServers; }

} // namespace obrtc
