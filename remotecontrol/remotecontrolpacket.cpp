#include <remotecontrol/remotecontrolpacket.h>

#include <QtEndian>
#include <QtCore/qnamespace.h>

#include <cmath>
#include <limits>

namespace halcyon::remotecontrol {

quint64 wholePixels(qreal value)
{
    if (!(value > 0))
        return 0;
    if (value >= qreal(std::numeric_limits<quint64>::max()))
        return std::numeric_limits<quint64>::max();
    return quint64(value);
}

RemoteControlPacket::RemoteControlPacket(quint8 eventType, const QSizeF &videoResolution, qint32 keyCode,
                                         bool released, const QByteArray &payload)
    : m_eventType(eventType), m_videoResolution(videoResolution), m_keyCode(keyCode), m_released(released ? 1 : 0),
      m_payload(payload)
{
}

void RemoteControlPacket::setText(const QString &text)
{
    m_payload.prepend(text.toUtf8());
}

QString RemoteControlPacket::text() const
{
    return QString::fromUtf8(m_payload);
}

void RemoteControlPacket::setPoints(const QList<quint64> &values)
{
    m_payload.clear();
    m_payload.reserve(8 * values.size());
    for (quint64 value : values) {
        char bytes[8];
        qToLittleEndian<quint64>(value, bytes);
        m_payload.append(bytes, 8);
    }
}

void RemoteControlPacket::setPoints(const QList<QPointF> &points)
{
    QList<quint64> values;
    values.reserve(2 * points.size());
    for (const QPointF &point : points)
        values << wholePixels(point.x()) << wholePixels(point.y());
    setPoints(values);
}

void RemoteControlPacket::setSoftKey(quint8 action)
{
    m_payload.clear();
    m_payload.insert(0, char(action));
}

RemoteKeyCodeMap remoteKeyCodeMap()
{
    return RemoteKeyCodeMap{
        {Qt::Key_Backspace, 67}, {Qt::Key_Space, 62}, {Qt::Key_Return, 66}, {Qt::Key_Enter, 66},
        {Qt::Key_Left, 21},      {Qt::Key_Right, 22}, {Qt::Key_Up, 19},     {Qt::Key_Down, 20},
    };
}

int remoteKeyCode(const RemoteKeyCodeMap *map, int qtKey)
{
    if (!map)
        return -1;
    return map->value(qtKey, -1);
}

} // namespace halcyon::remotecontrol
