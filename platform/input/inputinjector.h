#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Synthesised input on this computer's desktop: pointer, buttons and keys through the X server,
// several touch contacts through a virtual touch screen. Coordinates are desktop (root window)
// pixels. Used on the GUI thread only.
namespace platform {

class InputInjector
{
public:
    // X button numbers.
    enum Button { LeftButton = 1, MiddleButton = 2, RightButton = 3, WheelUp = 4, WheelDown = 5 };

    virtual ~InputInjector() = default;

    // False while the X server cannot be reached.
    virtual bool isAvailable() = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void button(int button, bool pressed) = 0;
    // A key by its keysym. A symbol that no key gives without modifiers goes through a spare
    // keycode bound to it until restoreKeyboardMapping(); false when nothing could be sent.
    virtual bool key(uint32_t keysym, bool pressed) = 0;
    // Gives every spare keycode that is bound and not held its own symbols back.
    virtual void restoreKeyboardMapping() = 0;
    // Whether any spare keycode is bound at the moment.
    virtual bool hasBoundSpareKeys() const = 0;
    // Releases every key and button this injector holds pressed.
    virtual void releaseAll() = 0;
    // How long before a press of keysym can go out, in milliseconds: 0 at once. A window reads
    // a changed keyboard mapping when it gets to the change, which may be after the change
    // that follows it: a spare keycode is bound anew only when the character it gave was typed
    // at least kSpareReuseMs before, else the press waits for one (key() refuses it meanwhile).
    // Nothing shorter is known to be safe: a round trip only tells that the server has made the
    // change and sent its notice, and no client says when it has read the mapping again.
    virtual int keyDelayMs(uint32_t keysym) = 0;
    static constexpr int kSpareReuseMs = 1000;

    // An injector on the X server of $DISPLAY (XTest); it connects on first use and releases
    // what it still holds pressed and restores the keyboard mapping when destroyed.
    static std::unique_ptr<InputInjector> createX11();
};

// One contact of a touch frame.
struct TouchPoint
{
    enum State { Down, Move, Up };
    int id = 0;
    State state = Down;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int pressure = 0; // 0 ... 1024
};

class TouchInjector
{
public:
    static constexpr int kMaxContacts = 10;

    virtual ~TouchInjector() = default;
    // One frame: every tracked contact in ascending id order. False when the device refused it.
    virtual bool inject(const std::vector<TouchPoint> &frame) = 0;

    // A virtual multi-touch screen of the given desktop size through /dev/uinput; null (with the
    // reason in error) when the device cannot be opened for writing or made.
    static std::unique_ptr<TouchInjector> createUinput(int desktopWidth, int desktopHeight,
                                                       std::string *error = nullptr);
    // Writes the same event stream to an open descriptor without setting a device up (the
    // descriptor stays the caller's).
    static std::unique_ptr<TouchInjector> uinputStream(int fd);
    // Whether /dev/uinput can be opened for writing here.
    static bool uinputWritable();
};

} // namespace platform
