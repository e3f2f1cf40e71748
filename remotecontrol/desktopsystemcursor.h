#pragma once

#include <remotecontrol/systemcursor.h>
#include <remotecontrol/touchcontacts.h>

#include <platform/capture/desktopcapturer.h>
#include <platform/input/inputinjector.h>

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QTimer>

#include <deque>

#include <functional>
#include <memory>
#include <vector>

namespace halcyon::systemcursor {

// The touch-back injector of this computer. Points land on the shared screen: its rectangle
// comes from the same screen list that the screen capture numbers its sources by, and no point
// leaves it. A held left press follows the pointer only for moves of more than 20 pixels during
// its first 800 ms, so that a resting finger does not jitter; the wheel turns one notch per 120
// of angle and carries the rest. Several touch contacts go to a virtual touch screen where one
// can be made, otherwise the first finger down drives the pointer.
//
// Records are injected in the order they came, each with the time it came; the GUI thread gives
// them at most kSliceMs at a time, and what is left waits for the next turn of the event loop,
// pointer and touch moves and wheel turns in a row taken together (the last position counts).
// A press of a character that needs a spare keycode not yet free waits for it, and everything
// after it waits too. Characters typed (a character's press followed at once by its release)
// wait as text, two bytes each, up to kMaxQueuedText of them: text that must wait for spare
// keycodes is typed whole however long it is. At most kMaxQueued other records wait: beyond that
// records are dropped, and once the rest has gone out everything still held is released.
//
// A receiver that sends nothing for kQuietReleaseMs, once what it sent has gone out, holds
// nothing any more: every key, button and contact is released (a peer that has gone silent or
// died keeps no button pressed, and with it the X server's grab of the user's pointer).
class DesktopSystemCursor : public QObject, public SystemCursor
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // milliseconds
    using ScreenList = std::function<std::vector<platform::DesktopRect>()>;
    using TouchMaker = std::function<std::unique_ptr<platform::TouchInjector>(const QRect &desktop)>;

    static constexpr int kMoveThreshold = 20;
    static constexpr int kHeldMoveThreshold = 1;
    static constexpr qint64 kSettleMs = 800;
    static constexpr qint64 kLastMoveMs = 1000;
    static constexpr int kWheelStep = 120;
    static constexpr int kMaxNotches = 50;
    static constexpr int kKeyMappingRestoreMs = 1000;
    static constexpr int kSliceMs = 8;
    static constexpr int kMaxQueued = 4096;
    static constexpr int kMaxQueuedText = 1 << 20; // UTF-16 units
    static constexpr int kQuietReleaseMs = 3000;

    // Null parts take this computer's own: the X server, the capture's screen list, the
    // system's monotonic clock, a uinput touch screen or else the pointer.
    explicit DesktopSystemCursor(std::unique_ptr<platform::InputInjector> input = nullptr, ScreenList screens = {},
                                 Clock clock = {}, TouchMaker touch = {});
    ~DesktopSystemCursor() override;

    void mouseEvent(const DataChannelMouseEvent &event, const QSize &scaledSize, const QSize &screenSize,
                    int screenId) override;
    void wheelEvent(const DataChannelWheelEvent &event, const QSize &scaledSize, const QSize &screenSize,
                    int screenId) override;
    void touchEvent(const DataChannelTouchEvent &event, const QSize &size, int screenId) override;
    void keyPress(quint32 key, quint32 modifiers, bool isUnicode) override;
    void keyRelease(quint32 key, quint32 modifiers, bool isUnicode) override;
    void releaseAll() override;

    // How long the receiver may send nothing before everything it holds is released.
    void setQuietReleaseMs(int ms) { m_quietTimer.setInterval(ms); }

    // Records waiting to be injected (for tests: 0 once everything received has gone out).
    int pending() const { return int(m_queue.size()); }

    // The keysym of a Qt key code that names a key (not a character); false for any other.
    static bool qtKeyToKeysym(quint32 key, quint32 *keysym);
    // The keysym that types one Unicode character; 0 for control characters without a key.
    static quint32 unicodeToKeysym(quint32 codePoint);

    // The pointer fallback for touch: the first contact down presses the left button and moves
    // it until lifted; other contacts are ignored.
    static std::unique_ptr<platform::TouchInjector> pointerTouch(platform::InputInjector *input);

    // The desktop rectangle of the screen being shared; empty when it is not known.
    QRect sharedScreen() const { return m_screen; }

signals:
    // Everything received has been injected (or dropped).
    void drained();

private:
    struct Record
    {
        enum Kind { Mouse, Wheel, Touch, Key, Text } kind = Mouse;
        DataChannelMouseEvent mouse;
        DataChannelWheelEvent wheel;
        DataChannelTouchEvent touch;
        bool touchMove = false;
        quint32 key = 0;
        bool unicode = false;
        bool pressed = false;
        QString text; // Text: characters each pressed and released in turn, from index typed on
        int typed = 0;
        QSize scaledSize;
        QSize screenSize;
        int screenId = -1;
        qint64 at = 0;
    };
    void enqueue(Record record);
    bool coalesce(const Record &record);
    bool joinText();
    void drain();
    // Types the next character of the text at the front; false when it must wait for a key.
    bool typeNext(Record &text);
    bool sliceOpen();
    // Injects one record; false (nothing done) when it is a press that must wait for a key.
    bool process(const Record &record);
    int delayOf(const Record &record) const;
    int pressDelay(quint32 key, bool isUnicode) const;
    quint32 pressedKeysym(quint32 key, bool isUnicode) const;
    void injectMouse(const Record &record);
    void injectWheel(const Record &record);
    void injectTouch(const Record &record);

    bool placeOnScreen(int screenId);
    QPoint toDesktop(int x, int y, const QSize &scaledSize, const QSize &screenSize) const;
    void moveCursor(const QPoint &point);
    int distanceFromLast(const QPoint &point) const;
    void key(quint32 key, bool isUnicode, bool pressed);
    void refreshScreens();

    std::unique_ptr<platform::InputInjector> m_input;
    ScreenList m_screens;
    Clock m_clock;
    TouchMaker m_touchMaker;
    std::unique_ptr<platform::TouchInjector> m_touch;
    TouchContacts m_contacts;

    int m_screenId = -1;
    QRect m_screen;
    std::deque<Record> m_queue;
    int m_queuedText = 0; // characters of text records not yet typed
    QSet<int> m_touchDown; // contacts down once every record received so far is injected
    bool m_overflowed = false;
    QTimer m_drainTimer;
    QTimer m_sliceEnd;
    QElapsedTimer m_slice;
    bool m_sliceOpen = false;
    qint64 m_now = 0; // the time of the record being injected

    QPoint m_last;
    qint64 m_lastMoveTime = 0;
    bool m_hasLast = false;
    bool m_leftHeld = false;
    qint64 m_pressTime = 0;
    qint64 m_wheelRest = 0;
    quint32 m_highSurrogate = 0;
    QMap<quint32, quint32> m_pressedUnits; // low surrogate -> the astral keysym it pressed
    QTimer m_restoreTimer;
    QTimer m_quietTimer;
};

} // namespace halcyon::systemcursor
