// Feeds arbitrary data-channel application messages to the readers of the receiver's input
// records (mouse, wheel, key, touch) and of pen strokes, as a call hands them to the session.
// What a reader accepts is written again and read back: it must read the same. Touch records go
// on to the contact tracking, as touch-back applies them.
#include <session/datachannelmessage.h>
#include <remotecontrol/touchcontacts.h>

#include <QByteArray>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using halcyon::DataChannelMessage;

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

class NullTouch : public platform::TouchInjector
{
public:
    bool inject(const std::vector<platform::TouchPoint> &frame) override
    {
        if (frame.empty() || frame.size() > size_t(kMaxContacts))
            std::abort();
        for (size_t i = 1; i < frame.size(); ++i)
            if (frame[i - 1].id >= frame[i].id)
                std::abort(); // one frame holds every contact once, in ascending id order
        return true;
    }
};

void check(bool same)
{
    if (!same)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool once = (qInstallMessageHandler(quiet), true);
    (void)once;
    static NullTouch touchDevice;
    static halcyon::systemcursor::TouchContacts contacts;
    const QByteArray message(reinterpret_cast<const char *>(data), qsizetype(size));
    switch (DataChannelMessage::kind(message)) {
    case DataChannelMessage::Mouse: {
        halcyon::DataChannelMouseEvent event;
        if (DataChannelMessage::readMouse(message, &event)) {
            halcyon::DataChannelMouseEvent again;
            check(DataChannelMessage::readMouse(DataChannelMessage::mouse(event), &again));
            check(again.accepted == event.accepted && again.button == event.button && again.buttons == event.buttons
                  && again.x == event.x && again.y == event.y);
        }
        break;
    }
    case DataChannelMessage::Wheel: {
        halcyon::DataChannelWheelEvent event;
        if (DataChannelMessage::readWheel(message, &event)) {
            halcyon::DataChannelWheelEvent again;
            check(DataChannelMessage::readWheel(DataChannelMessage::wheel(event), &again));
            check(again.accepted == event.accepted && again.angleDelta == event.angleDelta && again.x == event.x
                  && again.y == event.y);
        }
        break;
    }
    case DataChannelMessage::Keyboard: {
        halcyon::DataChannelKeyboardEvent event;
        if (DataChannelMessage::readKeyboard(message, &event)) {
            halcyon::DataChannelKeyboardEvent again;
            check(DataChannelMessage::readKeyboard(DataChannelMessage::keyboard(event), &again));
            check(again.eventType == event.eventType && again.key == event.key && again.isUnicode == event.isUnicode);
        }
        break;
    }
    case DataChannelMessage::Touch: {
        halcyon::DataChannelTouchEvent event;
        if (DataChannelMessage::readTouch(message, &event) && event.accepted) {
            // Points are placed on the screen first, as touch-back does.
            const auto place = [](double v) { return v == v && v > 0 ? int(v < 4095 ? v : 4095) : 0; };
            contacts.apply(touchDevice, event.contactId, event.pressed, place(event.x), place(event.y), event.width,
                           event.height, event.pressure);
            if (contacts.trackedIds().size() > halcyon::systemcursor::TouchContacts::kMaxContacts)
                std::abort();
        }
        break;
    }
    case DataChannelMessage::PenStrokeKind: {
        halcyon::PenStroke stroke;
        if (DataChannelMessage::readPenStroke(message, &stroke)) {
            halcyon::PenStroke again;
            check(DataChannelMessage::readPenStroke(DataChannelMessage::penStroke(stroke), &again));
            check(again.points == stroke.points && again.first == stroke.first && again.last == stroke.last
                  && again.lineColor == stroke.lineColor && again.lineWidth == stroke.lineWidth);
        }
        break;
    }
    default:
        break;
    }
    return 0;
}
