/*
 * Stores the parts of a packet as given, except that the released flag becomes a byte holding
 * exactly 1 or 0.
 */
#include <remotecontrol/remotecontrolpacket.h>

namespace halcyon::remotecontrol {

RemoteControlPacket::RemoteControlPacket(quint8 eventType, const QSizeF &videoResolution, qint32 keyCode,
                                         bool released, const QByteArray &payload)
    : m_eventType(eventType), m_videoResolution(videoResolution), m_keyCode(keyCode), m_released(released ? 1 : 0),
      m_payload(payload)
{
}

} // namespace halcyon::remotecontrol
