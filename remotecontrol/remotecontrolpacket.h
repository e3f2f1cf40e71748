#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QPointF>
#include <QSizeF>
#include <QString>

namespace halcyon::remotecontrol {

// What a remote-control packet reports to the receiver. No other value is ever built.
enum RemoteControlEventType : quint8 {
    Click = 1,
    DoubleClick = 2,
    RightClick = 3,
    Keyboard = 6,
    WheelUp = 9,
    WheelDown = 10,
    DragStart = 11,
    DragEnd = 13,
    Move = 14,
    SoftKey = 17,
};

// One remote-control event for the receiver, sent to it over the call's data channel. Points in
// the payload are in pixels of the receiver's screen video (videoResolution).
class RemoteControlPacket
{
public:
    RemoteControlPacket() = default;
    explicit RemoteControlPacket(RemoteControlEventType eventType) : m_eventType(eventType) {}
    RemoteControlPacket(quint8 eventType, const QSizeF &videoResolution, qint32 keyCode, bool released,
                        const QByteArray &payload = QByteArray());

    quint8 eventType() const { return m_eventType; }
    QSizeF videoResolution() const { return m_videoResolution; }
    void setVideoResolution(const QSizeF &size) { m_videoResolution = size; }
    qint32 keyCode() const { return m_keyCode; }
    void setKeyCode(qint32 keyCode) { m_keyCode = keyCode; }
    quint8 released() const { return m_released; }
    bool isReleased() const { return m_released != 0; }
    void setReleased(bool released) { m_released = released ? 1 : 0; }
    QByteArray payload() const { return m_payload; }

    // Puts the text's UTF-8 bytes in front of the payload.
    void setText(const QString &text);
    // The payload read as UTF-8.
    QString text() const;
    // Replaces the payload with the values, 8 little-endian bytes each.
    void setPoints(const QList<quint64> &values);
    // Replaces the payload with points, x then y of each, truncated toward zero (a negative or
    // undefined coordinate counts as 0).
    void setPoints(const QList<QPointF> &points);
    // The one-byte payload of a soft key.
    void setSoftKey(quint8 action);

private:
    quint8 m_eventType = 0;
    QSizeF m_videoResolution;
    qint32 m_keyCode = 0;
    quint8 m_released = 0;
    QByteArray m_payload;
};

// A coordinate or size in whole pixels, truncated toward zero; below zero or undefined gives 0,
// beyond the range the largest value.
quint64 wholePixels(qreal value);

// Qt key code -> the receiver's key code (the receiver takes Android key-event codes).
using RemoteKeyCodeMap = QMap<int, int>;

// The whole table of keys that the receiver knows by code.
RemoteKeyCodeMap remoteKeyCodeMap();
// The receiver's code of a Qt key, or -1 when the key is not in the table (or there is no table).
int remoteKeyCode(const RemoteKeyCodeMap *map, int qtKey);

} // namespace halcyon::remotecontrol

Q_DECLARE_METATYPE(halcyon::remotecontrol::RemoteControlPacket)
