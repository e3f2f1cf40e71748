// Feeds arbitrary data-channel application messages to the readers of the receiver's input
// records (mouse, wheel, key, touch) and of pen strokes, as a call hands them to the session.
// What a reader accepts is written again and read back: it must read the same. Touch records go
// on to the contact tracking, as touch-back applies them. Every input record read then goes to
// touch-back's injector as the session hands it over, with this computer's desktop, clock and
// touch screen stood in for: what it injects must stay on the desktop's screens, and whatever it
// holds is let go when it is told to release everything (which a message of no known kind does
// here).
#include "fuzzapplication.h"

#include <session/datachannelmessage.h>
#include <remotecontrol/desktopsystemcursor.h>
#include <remotecontrol/touchcontacts.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRect>
#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using halcyon::DataChannelMessage;

namespace {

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

// The desktop: two screens side by side.
const std::vector<platform::DesktopRect> kScreens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
// The picture the receiver shows of the shared screen.
const QSize kScaledSize(1280, 720);

bool onDesktop(int x, int y)
{
    for (const platform::DesktopRect &r : kScreens)
        if (QRect(r.x, r.y, r.width, r.height).contains(x, y))
            return true;
    return false;
}

// Stands in for the X server: checks where the pointer goes and keeps what is held.
class CheckingInput : public platform::InputInjector
{
public:
    bool isAvailable() override { return true; }
    void moveTo(int x, int y) override { check(onDesktop(x, y)); }
    void button(int button, bool pressed) override
    {
        check(button >= LeftButton && button <= WheelDown);
        if (pressed)
            buttons.insert(button);
        else
            buttons.remove(button);
    }
    bool key(uint32_t keysym, bool pressed) override
    {
        check(keysym != 0);
        if (pressed)
            keys.insert(keysym);
        else
            keys.remove(keysym);
        return true;
    }
    void restoreKeyboardMapping() override {}
    bool hasBoundSpareKeys() const override { return false; }
    void releaseAll() override
    {
        keys.clear();
        buttons.clear();
    }
    int keyDelayMs(uint32_t) override { return 0; }

    QSet<uint32_t> keys;
    QSet<int> buttons;
};

// Stands in for the virtual touch screen: every frame well formed and on the desktop; keeps the
// contacts that are down.
class CheckingTouch : public platform::TouchInjector
{
public:
    explicit CheckingTouch(QSet<int> *down) : m_down(down) {}
    bool inject(const std::vector<platform::TouchPoint> &frame) override
    {
        check(!frame.empty() && frame.size() <= size_t(kMaxContacts));
        for (size_t i = 0; i < frame.size(); ++i) {
            const platform::TouchPoint &p = frame[i];
            check(i == 0 || frame[i - 1].id < p.id);
            check(onDesktop(p.x, p.y) && p.pressure >= 0 && p.pressure <= 1024);
            if (p.state == platform::TouchPoint::Up)
                m_down->remove(p.id);
            else
                m_down->insert(p.id);
        }
        return true;
    }

private:
    QSet<int> *m_down;
};

struct Injection
{
    CheckingInput *input = nullptr;
    QSet<int> touchDown;
    qint64 now = 0;
    std::unique_ptr<halcyon::systemcursor::DesktopSystemCursor> cursor;
};

Injection &injection()
{
    static Injection *made = [] {
        static int argc = 1;
        static char name[] = "fuzz_datachannel";
        static char *argv[] = {name, nullptr};
        new QCoreApplication(argc, argv);
        auto *state = new Injection;
        auto input = std::make_unique<CheckingInput>();
        state->input = input.get();
        state->cursor = std::make_unique<halcyon::systemcursor::DesktopSystemCursor>(
            std::move(input), [] { return kScreens; },
            [state] { return state->now += 37; },
            [state](const QRect &) { return std::make_unique<CheckingTouch>(&state->touchDown); });
        return state;
    }();
    return *made;
}

// Runs the event loop until every record handed over is injected.
void drain(halcyon::systemcursor::DesktopSystemCursor &cursor)
{
    for (int turn = 0; cursor.pending() > 0; ++turn) {
        check(turn < 100000);
        QCoreApplication::processEvents();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceMessages();
    static NullTouch touchDevice;
    static halcyon::systemcursor::TouchContacts contacts;
    const QByteArray message(reinterpret_cast<const char *>(data), qsizetype(size));
    Injection &touchBack = injection();
    halcyon::systemcursor::DesktopSystemCursor &cursor = *touchBack.cursor;
    // The shared screen: either of the desktop's, or one that is not on it.
    const int screenId = int(size % 3);
    switch (DataChannelMessage::kind(message)) {
    case DataChannelMessage::Mouse: {
        halcyon::DataChannelMouseEvent event;
        if (DataChannelMessage::readMouse(message, &event)) {
            halcyon::DataChannelMouseEvent again;
            check(DataChannelMessage::readMouse(DataChannelMessage::mouse(event), &again));
            check(again.accepted == event.accepted && again.button == event.button && again.buttons == event.buttons
                  && again.x == event.x && again.y == event.y);
            cursor.mouseEvent(event, kScaledSize, QSize(kScreens[0].width, kScreens[0].height), screenId);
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
            cursor.wheelEvent(event, kScaledSize, QSize(kScreens[0].width, kScreens[0].height), screenId);
        }
        break;
    }
    case DataChannelMessage::Keyboard: {
        halcyon::DataChannelKeyboardEvent event;
        if (DataChannelMessage::readKeyboard(message, &event)) {
            halcyon::DataChannelKeyboardEvent again;
            check(DataChannelMessage::readKeyboard(DataChannelMessage::keyboard(event), &again));
            check(again.eventType == event.eventType && again.key == event.key && again.isUnicode == event.isUnicode);
            if (event.eventType == halcyon::KeyboardPress)
                cursor.keyPress(event.key, event.modifiers, event.isUnicode);
            else if (event.eventType == halcyon::KeyboardRelease)
                cursor.keyRelease(event.key, event.modifiers, event.isUnicode);
        }
        break;
    }
    case DataChannelMessage::Touch: {
        halcyon::DataChannelTouchEvent event;
        if (DataChannelMessage::readTouch(message, &event))
            cursor.touchEvent(event, kScaledSize, screenId);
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
        // Touch-back stops: nothing it pressed stays held.
        cursor.releaseAll();
        check(cursor.pending() == 0 && touchBack.input->keys.isEmpty() && touchBack.input->buttons.isEmpty()
              && touchBack.touchDown.isEmpty());
        return 0;
    }
    drain(cursor);
    return 0;
}
