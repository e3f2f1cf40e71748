#pragma once

#include <remotecontrol/datachannelevents.h>
#include <remotecontrol/remotecontrolpacket.h>

#include <QByteArray>
#include <QList>
#include <QPoint>

namespace halcyon {

// A pen stroke as it travels between whiteboards: the shape's style, its first and last point
// and every point in drawing order, in whiteboard coordinates.
struct PenStroke
{
    int shapeType = 0;
    QPoint first;
    QPoint last;
    quint32 lineColor = 0;  // ARGB
    int lineWidth = 0;
    quint32 brushColor = 0; // ARGB
    QList<QPoint> points;
};

// The binary application messages of a call's data channel. Each starts with a little-endian
// 32-bit kind; every integer is little-endian, flags are one byte, padding is written as zero.
// The decoders refuse a message shorter than its kind's layout.
class DataChannelMessage
{
public:
    enum Kind : qint32 {
        Mouse = 1,
        Wheel = 2,
        PenStrokeKind = 3,
        Keyboard = 6,
        RemoteControl = 7,
        Touch = 8,
    };

    static constexpr int kMouseSize = 32;
    static constexpr int kWheelSize = 40;
    static constexpr int kKeyboardSize = 20;
    static constexpr int kPenStrokeHeaderSize = 44;
    static constexpr int kPenStrokeTrailerSize = 84;
    static constexpr int kRemoteControlHeaderSize = 30;
    static constexpr int kTouchSize = 124;

    // The kind of a message, or -1 when it has no room for one.
    static int kind(const QByteArray &data);

    static QByteArray mouse(const DataChannelMouseEvent &event);
    static QByteArray wheel(const DataChannelWheelEvent &event);
    static QByteArray keyboard(const DataChannelKeyboardEvent &event);
    static QByteArray penStroke(const PenStroke &stroke);
    static QByteArray remoteControl(const remotecontrol::RemoteControlPacket &packet);

    static bool readMouse(const QByteArray &data, DataChannelMouseEvent *event);
    static bool readWheel(const QByteArray &data, DataChannelWheelEvent *event);
    static bool readKeyboard(const QByteArray &data, DataChannelKeyboardEvent *event);
    static bool readTouch(const QByteArray &data, DataChannelTouchEvent *event);
    // Also refuses a negative point count and points that would run past the end.
    static bool readPenStroke(const QByteArray &data, PenStroke *stroke);
};

} // namespace halcyon
