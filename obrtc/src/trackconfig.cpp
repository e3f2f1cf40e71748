/*
 * Compares, classifies and prints track descriptions, reading their fields without changing them.
 */
#include <obrtc/trackconfig.h>

namespace obrtc {

TrackConfig::TrackConfig(const Type &type, const QString &id)
    : m_id(id)
    , m_type(type)
{
}

bool TrackConfig::operator==(const TrackConfig &other) const
{
    // The uuid, stream id and added flag are left out, so a config still equals an earlier copy of
    // itself after those are set.
    return m_type == other.m_type && m_id == other.m_id && m_windowId == other.m_windowId
        && m_screenId == other.m_screenId && m_forwardedCall == other.m_forwardedCall
        && m_forwardedTrack == other.m_forwardedTrack;
}

bool TrackConfig::isNull() const
{
    return m_type == None && m_id.isEmpty() && m_uuid.isEmpty() && m_mediaStreamId.isEmpty();
}

bool TrackConfig::isForwarding() const
{
    // Both halves are needed: a call id without a track name does not count as forwarding.
    return !m_forwardedCall.isNull() && !m_forwardedTrack.isEmpty();
}

QString TrackConfig::toString() const
{
    return QStringLiteral("TrackConfig[id=%1, type=%2, windowId=%3, screenId=%4, forwardedCall=%5, forwardedTrack=%6]")
        .arg(m_id)
        .arg(int(m_type))
        .arg(m_windowId)
        .arg(m_screenId)
        .arg(m_forwardedCall.toString())
        .arg(m_forwardedTrack);
}

} // namespace obrtc
