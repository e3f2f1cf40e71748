#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QSizeF>

namespace halcyon::remotecontrol {

// One remote-control event for the receiver, sent to it over the call's data channel.
class RemoteControlPacket
{
public:
    RemoteControlPacket() = default;
    RemoteControlPacket(quint8 eventType, const QSizeF &videoResolution, qint32 keyCode, bool released,
                        const QByteArray &payload = QByteArray());

    quint8 eventType() const { return m_eventType; }
    QSizeF videoResolution() const { return m_videoResolution; }
    qint32 keyCode() const { return m_keyCode; }
    quint8 released() const { return m_released; }
    QByteArray payload() const { return m_payload; }

private:
    quint8 m_eventType = 0;
    QSizeF m_videoResolution;
    qint32 m_keyCode = 0;
    quint8 m_released = 0;
    QByteArray m_payload;
};

} // namespace halcyon::remotecontrol

Q_DECLARE_METATYPE(halcyon::remotecontrol::RemoteControlPacket)
