/*
 * Turns input events, pen strokes and remote-control packets into flat byte messages and back,
 * with every field at a fixed offset. An encoder sizes a zero-filled Writer from the layout
 * constants, puts the kind at offset 0 and then places its fields. A decoder checks length and
 * kind before it touches the caller's struct, so a refused message leaves that struct as it was.
 * Mouse, wheel, keyboard and pen-stroke offsets appear in both an encoder and a decoder and must
 * change together; remote-control packets are only written here and touch events only read.
 */
#include <session/datachannelmessage.h>

#include <QtEndian>

#include <cstring>
#include <limits>

namespace halcyon {

namespace {

// A buffer of fixed size that does not check offsets: the size passed in must cover the last
// field. The last mouse field starts at 28 and takes four bytes, which gives the 32 of kMouseSize.
class Writer
{
public:
    explicit Writer(int size) : m_data(size, '\0') {}
    // qToLittleEndian accepts unaligned addresses, which remoteControl needs for its 64-bit field
    // at offset 5.
    void i32(int offset, qint32 value) { qToLittleEndian<qint32>(value, ptr(offset)); }
    void u32(int offset, quint32 value) { qToLittleEndian<quint32>(value, ptr(offset)); }
    void u64(int offset, quint64 value) { qToLittleEndian<quint64>(value, ptr(offset)); }
    void u8(int offset, quint8 value) { m_data[offset] = char(value); }
    void bytes(int offset, const QByteArray &value) { std::memcpy(ptr(offset), value.constData(), value.size()); }
    QByteArray data() const { return m_data; }

private:
    char *ptr(int offset) { return m_data.data() + offset; }
    QByteArray m_data;
};

qint32 i32(const QByteArray &data, int offset) { return qFromLittleEndian<qint32>(data.constData() + offset); }
quint32 u32(const QByteArray &data, int offset) { return qFromLittleEndian<quint32>(data.constData() + offset); }
bool flag(const QByteArray &data, int offset) { return data.at(offset) != 0; }
// Corrects the byte order on the integer first and only then copies the bits into a double; memcpy
// does this without breaking the aliasing rules.
double f64(const QByteArray &data, int offset)
{
    const quint64 bits = qFromLittleEndian<quint64>(data.constData() + offset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Cuts off the fraction and clamps to the range of quint64, because converting an out-of-range
// double is undefined: 1079.9 gives 1079 and -5 gives 0.
quint64 dimension(qreal value)
{
    // Written as a negation so that NaN, which fails every comparison, also ends up as 0.
    if (!(value > 0))
        return 0;
    if (value >= qreal(std::numeric_limits<quint64>::max()))
        return std::numeric_limits<quint64>::max();
    return quint64(value);
}

} // namespace

int DataChannelMessage::kind(const QByteArray &data)
{
    return data.size() < 4 ? -1 : i32(data, 0);
}

QByteArray DataChannelMessage::mouse(const DataChannelMouseEvent &event)
{
    Writer w(kMouseSize);
    w.i32(0, Mouse);
    // The flag takes one byte and the next field starts at 8, so bytes 5 to 7 stay zero as
    // padding.
    w.u8(4, event.accepted);
    w.i32(8, event.button);
    w.i32(12, event.buttons);
    w.u8(16, event.wasHeld);
    w.i32(20, event.modifiers);
    w.i32(24, event.x);
    w.i32(28, event.y);
    return w.data();
}

QByteArray DataChannelMessage::wheel(const DataChannelWheelEvent &event)
{
    Writer w(kWheelSize);
    w.i32(0, Wheel);
    w.u8(4, event.accepted);
    w.i32(8, event.angleDelta.x());
    w.i32(12, event.angleDelta.y());
    w.i32(16, event.buttons);
    w.i32(20, event.modifiers);
    w.i32(24, event.pixelDelta.x());
    w.i32(28, event.pixelDelta.y());
    w.i32(32, event.x);
    w.i32(36, event.y);
    return w.data();
}

QByteArray DataChannelMessage::keyboard(const DataChannelKeyboardEvent &event)
{
    Writer w(kKeyboardSize);
    w.i32(0, Keyboard);
    w.i32(4, event.eventType);
    w.u32(8, event.key);
    w.u32(12, event.modifiers);
    w.u8(16, event.isUnicode);
    return w.data();
}

QByteArray DataChannelMessage::penStroke(const PenStroke &stroke)
{
    const int count = int(stroke.points.size());
    // Each point takes two 32-bit integers, so three points need 44 + 24 + 84 = 152 bytes. The
    // trailer is left zero but has to be present, since readPenStroke counts it in the length.
    Writer w(kPenStrokeHeaderSize + 8 * count + kPenStrokeTrailerSize);
    w.i32(0, PenStrokeKind);
    w.i32(8, stroke.shapeType);
    w.i32(12, stroke.first.x());
    w.i32(16, stroke.first.y());
    w.i32(20, stroke.last.x());
    w.i32(24, stroke.last.y());
    w.u32(28, stroke.lineColor);
    w.i32(32, stroke.lineWidth);
    w.u32(36, stroke.brushColor);
    w.i32(40, count);
    for (int i = 0; i < count; ++i) {
        w.i32(kPenStrokeHeaderSize + 8 * i, stroke.points.at(i).x());
        w.i32(kPenStrokeHeaderSize + 8 * i + 4, stroke.points.at(i).y());
    }
    return w.data();
}

QByteArray DataChannelMessage::remoteControl(const remotecontrol::RemoteControlPacket &packet)
{
    const QByteArray payload = packet.payload();
    Writer w(kRemoteControlHeaderSize + int(payload.size()));
    w.i32(0, RemoteControl);
    w.u8(4, packet.eventType());
    // This layout is packed, without padding: the width follows the event type directly at 5, and
    // the payload starts right after its length, at 26 + 4 = 30.
    w.u64(5, dimension(packet.videoResolution().width()));
    w.u64(13, dimension(packet.videoResolution().height()));
    w.i32(21, packet.keyCode());
    w.u8(25, packet.released());
    w.i32(26, qint32(payload.size()));
    w.bytes(kRemoteControlHeaderSize, payload);
    return w.data();
}

bool DataChannelMessage::readMouse(const QByteArray &data, DataChannelMouseEvent *event)
{
    if (data.size() < kMouseSize || kind(data) != Mouse)
        return false;
    event->accepted = flag(data, 4);
    event->button = i32(data, 8);
    event->buttons = i32(data, 12);
    event->wasHeld = flag(data, 16);
    event->modifiers = i32(data, 20);
    event->x = i32(data, 24);
    event->y = i32(data, 28);
    return true;
}

bool DataChannelMessage::readWheel(const QByteArray &data, DataChannelWheelEvent *event)
{
    if (data.size() < kWheelSize || kind(data) != Wheel)
        return false;
    event->accepted = flag(data, 4);
    event->angleDelta = QPoint(i32(data, 8), i32(data, 12));
    event->buttons = i32(data, 16);
    event->modifiers = i32(data, 20);
    event->pixelDelta = QPoint(i32(data, 24), i32(data, 28));
    event->x = i32(data, 32);
    event->y = i32(data, 36);
    return true;
}

bool DataChannelMessage::readKeyboard(const QByteArray &data, DataChannelKeyboardEvent *event)
{
    if (data.size() < kKeyboardSize || kind(data) != Keyboard)
        return false;
    event->eventType = i32(data, 4);
    event->key = u32(data, 8);
    event->modifiers = u32(data, 12);
    event->isUnicode = flag(data, 16);
    return true;
}

bool DataChannelMessage::readTouch(const QByteArray &data, DataChannelTouchEvent *event)
{
    // The fields end at byte 52, yet the full 124 bytes are required.
    if (data.size() < kTouchSize || kind(data) != Touch)
        return false;
    event->accepted = flag(data, 4);
    event->pressed = flag(data, 5);
    event->contactId = i32(data, 8);
    event->pressure = f64(data, 12);
    event->width = f64(data, 20);
    event->height = f64(data, 28);
    event->x = f64(data, 36);
    event->y = f64(data, 44);
    return true;
}

bool DataChannelMessage::readPenStroke(const QByteArray &data, PenStroke *stroke)
{
    if (data.size() < kPenStrokeHeaderSize + kPenStrokeTrailerSize || kind(data) != PenStrokeKind)
        return false;
    const qint32 count = i32(data, 40);
    // Dividing the space left avoids an overflow that multiplying the count could cause. A message
    // of 152 bytes leaves 24 for points, so a count of 3 passes and 4 is refused.
    if (count < 0 || qint64(count) > (qint64(data.size()) - kPenStrokeHeaderSize - kPenStrokeTrailerSize) / 8)
        return false;
    stroke->shapeType = i32(data, 8);
    stroke->first = QPoint(i32(data, 12), i32(data, 16));
    stroke->last = QPoint(i32(data, 20), i32(data, 24));
    stroke->lineColor = u32(data, 28);
    stroke->lineWidth = i32(data, 32);
    stroke->brushColor = u32(data, 36);
    // The caller may reuse a stroke; without this the new points would follow the old ones.
    stroke->points.clear();
    stroke->points.reserve(count);
    for (int i = 0; i < count; ++i)
        stroke->points.append(QPoint(i32(data, kPenStrokeHeaderSize + 8 * i), i32(data, kPenStrokeHeaderSize + 8 * i + 4)));
    return true;
}

} // namespace halcyon
