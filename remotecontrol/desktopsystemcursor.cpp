/*
 * Turns a peer's decoded mouse, wheel, touch and key events into input on the local desktop. Each
 * event becomes a time-stamped record that is injected at once while nothing waits and the current
 * time slice has room; otherwise it joins a queue, which a timer drains in order. Key presses may
 * have to wait for a keycode, and records behind them wait too, so order is kept. Positions are
 * scaled and clamped to the shared screen, whose rectangle is read again when the screens change.
 * When the peer goes quiet or records had to be dropped, everything held is released, so nothing
 * stays pressed.
 */
#include <remotecontrol/desktopsystemcursor.h>

#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace halcyon::systemcursor {

namespace {

// Keysyms of the keys a peer names by Qt key code.
constexpr quint32 kXkBackSpace = 0xff08, kXkTab = 0xff09, kXkReturn = 0xff0d, kXkEscape = 0xff1b,
                  kXkDelete = 0xffff, kXkInsert = 0xff63, kXkHome = 0xff50, kXkLeft = 0xff51, kXkUp = 0xff52,
                  kXkRight = 0xff53, kXkDown = 0xff54, kXkPageUp = 0xff55, kXkPageDown = 0xff56, kXkEnd = 0xff57,
                  kXkShift = 0xffe1, kXkControl = 0xffe3, kXkAlt = 0xffe9, kXkCapsLock = 0xffe5,
                  kXkNumLock = 0xff7f, kXkScrollLock = 0xff14, kXkF1 = 0xffbe;

// Milliseconds since the first call, which itself starts the clock. The values are good for
// differences, not as a time of day, and do not jump when the system clock is set.
qint64 monotonicMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

// The position of a rectangle in this list is the screen id the peer's events refer to, so the
// capturer's order must be kept. The list is empty when no capturer can be made or its sources
// cannot be listed.
std::vector<platform::DesktopRect> captureScreens()
{
    std::vector<platform::DesktopRect> rects;
    auto capturer = platform::DesktopCapturer::CreateScreenCapturer(platform::DesktopCaptureOptions::CreateDefault());
    platform::DesktopCapturer::SourceList sources;
    if (capturer && capturer->GetSourceList(&sources)) {
        for (const auto &source : sources)
            rects.push_back(source.rect);
    }
    return rects;
}

// A coordinate a peer sent, brought into [low, high] before it becomes an int.
int clamped(double value, int low, int high)
{
    // This holds for NaN alone, which std::clamp would hand through and which has no defined
    // conversion to int.
    if (!(value == value))
        return low;
    // Clamping comes before the cast, since casting a double outside the range of int is
    // undefined. Needs low <= high.
    return int(std::trunc(std::clamp(value, double(low), double(high))));
}

// Stands in for a touch device by driving the left mouse button with one finger. The first contact
// that goes down becomes the primary one; others are ignored until it lifts. With contacts 3 and
// then 5 down, 5 does nothing, and it does not take over when 3 lifts, because taking over needs a
// new Down.
class PointerTouch : public platform::TouchInjector
{
public:
    // The injector is borrowed, not owned, and must outlive this object.
    explicit PointerTouch(platform::InputInjector *input) : m_input(input) {}
    bool inject(const std::vector<platform::TouchPoint> &frame) override
    {
        for (const platform::TouchPoint &p : frame) {
            if (m_primary < 0 && p.state == platform::TouchPoint::Down) {
                m_primary = p.id;
                m_input->moveTo(p.x, p.y);
                m_input->button(platform::InputInjector::LeftButton, true);
            } else if (p.id == m_primary) {
                // The pointer moves before a release too, so the button comes up where the finger
                // left.
                m_input->moveTo(p.x, p.y);
                if (p.state == platform::TouchPoint::Up) {
                    m_input->button(platform::InputInjector::LeftButton, false);
                    m_primary = -1;
                }
            }
        }
        return true;
    }

private:
    platform::InputInjector *m_input;
    int m_primary = -1;
};

} // namespace

// An empty screens or clock argument, or a null injector, is replaced by the real one, so callers
// can pass their own in place of the desktop. An empty touch maker stays empty; injectTouch() then
// chooses the device itself.
DesktopSystemCursor::DesktopSystemCursor(std::unique_ptr<platform::InputInjector> input, ScreenList screens,
                                         Clock clock, TouchMaker touch)
    : m_input(input ? std::move(input) : platform::InputInjector::createX11())
    , m_screens(screens ? std::move(screens) : ScreenList(captureScreens))
    , m_clock(clock ? std::move(clock) : Clock(monotonicMs))
    , m_touchMaker(std::move(touch))
{
    m_drainTimer.setSingleShot(true);
    connect(&m_drainTimer, &QTimer::timeout, this, &DesktopSystemCursor::drain);
    // The slice ends when the event loop turns.
    m_sliceEnd.setSingleShot(true);
    m_sliceEnd.setInterval(0);
    connect(&m_sliceEnd, &QTimer::timeout, this, [this] { m_sliceOpen = false; });
    m_restoreTimer.setSingleShot(true);
    m_restoreTimer.setInterval(kKeyMappingRestoreMs);
    // Spare keycodes bound to typed characters are given back here. Some may still be bound after
    // one attempt, so the timer runs again until none is.
    connect(&m_restoreTimer, &QTimer::timeout, this, [this] {
        m_input->restoreKeyboardMapping();
        if (m_input->hasBoundSpareKeys())
            m_restoreTimer.start();
    });
    m_quietTimer.setSingleShot(true);
    m_quietTimer.setInterval(kQuietReleaseMs);
    connect(&m_quietTimer, &QTimer::timeout, this, [this] {
        // What the receiver sent is still going out: it is not quiet yet.
        if (!m_queue.empty()) {
            m_quietTimer.start();
            return;
        }
        qDebug() << "Touch-back: nothing from the receiver for" << m_quietTimer.interval()
                 << "ms; releasing every key, button and contact";
        releaseAll();
    });
    // A screen that comes, goes or moves changes the shared screen's rectangle.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Used both for the screens present now and for those added later, so that a change in
        // either one's geometry is seen.
        const auto watch = [this](QScreen *screen) {
            connect(screen, &QScreen::geometryChanged, this, &DesktopSystemCursor::refreshScreens);
        };
        for (QScreen *screen : QGuiApplication::screens())
            watch(screen);
        connect(app, &QGuiApplication::screenAdded, this, [this, watch](QScreen *screen) {
            watch(screen);
            refreshScreens();
        });
        connect(app, &QGuiApplication::screenRemoved, this, &DesktopSystemCursor::refreshScreens);
    }
}

DesktopSystemCursor::~DesktopSystemCursor()
{
    // This may start the restore timer and may send events through the touch device, so the timer
    // is stopped and the device destroyed only afterwards.
    releaseAll();
    m_restoreTimer.stop();
    m_touch.reset();
}

// Brings the state back to nothing held and nothing waiting. Queued records are discarded, not
// injected. Called on destruction, after silence from the peer and after an overflow.
void DesktopSystemCursor::releaseAll()
{
    m_quietTimer.stop();
    m_queue.clear();
    m_queuedText = 0;
    m_drainTimer.stop();
    m_touchDown.clear();
    m_overflowed = false;
    // Contacts are lifted on the device before the record of them is cleared; the other way round,
    // the device would keep fingers down that nobody remembers.
    if (m_touch)
        m_contacts.liftAll(*m_touch);
    m_contacts.clear();
    m_input->releaseAll();
    m_leftHeld = false;
    m_highSurrogate = 0;
    m_pressedUnits.clear();
    // Characters whose release was just forced may have left spare keycodes bound, so their return
    // is scheduled here as well.
    if (m_input->hasBoundSpareKeys())
        m_restoreTimer.start();
    emit drained();
}

// ---- the queue ----

bool DesktopSystemCursor::sliceOpen()
{
    // The first call in a turn of the event loop opens the slice and later calls measure from the
    // same start. A burst of events handled in one turn thus shares a single kSliceMs budget
    // instead of getting one each.
    if (!m_sliceOpen) {
        m_sliceOpen = true;
        m_slice.start();
        m_sliceEnd.start();
    }
    return m_slice.elapsed() < kSliceMs;
}

// Entry point for all kinds of input: stamps the record, tries to inject it directly, then merges
// it into the queue or appends it.
void DesktopSystemCursor::enqueue(Record record)
{
    m_quietTimer.start();
    // The arrival time travels with the record, so hold times and the age of the last move are
    // measured as the peer produced them, not stretched by waiting in the queue.
    record.at = m_clock();
    if (record.kind == Record::Touch) {
        const int id = record.touch.contactId;
        // Whether a touch is a move depends on the contacts down when it arrives, so it is settled
        // now. The first pressed record of a contact is its landing and must not be merged away.
        record.touchMove = record.touch.pressed && m_touchDown.contains(id);
        if (record.touch.pressed)
            m_touchDown.insert(id);
        else
            m_touchDown.remove(id);
    }
    // Nothing waits: injected at once while this turn of the event loop has time left.
    if (m_queue.empty() && !m_drainTimer.isActive() && sliceOpen() && process(record)) {
        emit drained();
        return;
    }
    if (!coalesce(record)) {
        m_queue.push_back(record);
        // Joining comes before the length check, because a press and release turned into text
        // shorten the queue again.
        joinText();
        if (int(m_queue.size()) > kMaxQueued) {
            // The newest record is the one dropped; what already waits keeps its order. The flag
            // stays set until drain() has emptied the queue and releases everything, as the
            // dropped record may have been a release.
            m_queue.pop_back();
            if (!m_overflowed)
                qWarning() << "Touch-back: more than" << kMaxQueued << "input records waiting; dropping records";
            m_overflowed = true;
            return;
        }
    }
    // A timer already running may be waiting for a keycode, and restarting it at 0 would only cut
    // that wait short.
    if (!m_drainTimer.isActive())
        m_drainTimer.start(0);
}

// A move, touch move or wheel turn right after one of its kind replaces it or adds to it.
bool DesktopSystemCursor::coalesce(const Record &record)
{
    if (m_queue.empty())
        return false;
    // Only the last record is considered, since merging further back would reorder input. Screen
    // and sizes must match too, because they decide where the coordinates land.
    Record &last = m_queue.back();
    if (last.kind != record.kind || last.screenId != record.screenId || last.scaledSize != record.scaledSize
        || last.screenSize != record.screenSize)
        return false;
    switch (record.kind) {
    case Record::Mouse:
        // Button changes are kept one by one; merging them would lose a press or a release.
        if (record.mouse.button != 0 || last.mouse.button != 0 || !record.mouse.accepted || !last.mouse.accepted)
            return false;
        last = record;
        return true;
    case Record::Touch:
        if (!record.touchMove || !last.touchMove || last.touch.contactId != record.touch.contactId
            || !record.touch.accepted || !last.touch.accepted)
            return false;
        last = record;
        return true;
    case Record::Wheel: {
        if (!record.wheel.accepted || !last.wheel.accepted)
            return false;
        // The turns add up while position and time come from the newer record: deltas of 60 and 60
        // at two points become 120 at the second.
        const QPoint sum = last.wheel.angleDelta + record.wheel.angleDelta;
        last = record;
        last.wheel.angleDelta = sum;
        return true;
    }
    case Record::Key:
    case Record::Text:
        return false;
    }
    return false;
}

// A character's press followed by its release at the end of the queue becomes text, joined to
// the text before it: characters that wait for spare keycodes wait as two bytes each, not as
// two records. True when the queue got shorter.
bool DesktopSystemCursor::joinText()
{
    const size_t n = m_queue.size();
    // Beyond kMaxQueuedText waiting characters, keys stay separate records and so count towards
    // kMaxQueued, which bounds the queue as a whole.
    if (n < 2 || m_queuedText >= kMaxQueuedText)
        return false;
    const Record &release = m_queue[n - 1];
    const Record &press = m_queue[n - 2];
    if (release.kind != Record::Key || press.kind != Record::Key || !release.unicode || !press.unicode
        || release.pressed || !press.pressed || (release.key & 0xffffu) != (press.key & 0xffffu))
        return false;
    // Copied before the pops below, which leave the references above dangling.
    const QChar unit(char16_t(press.key & 0xffffu));
    m_queue.pop_back();
    // With text "ab" followed by the press and release of c, both key records go and the text
    // becomes "abc". Without text before them, the press record itself is turned into a text of
    // one character.
    if (n >= 3 && m_queue[n - 3].kind == Record::Text) {
        m_queue.pop_back();
        m_queue.back().text += unit;
    } else {
        Record &text = m_queue.back();
        text.kind = Record::Text;
        text.text = QString(unit);
        text.typed = 0;
    }
    ++m_queuedText;
    return true;
}

void DesktopSystemCursor::drain()
{
    // The timer has fired, so this is a new turn of the event loop and gets a fresh slice.
    m_sliceOpen = false;
    sliceOpen();
    while (!m_queue.empty()) {
        // Time is up: a zero timer lets other events run before the rest is injected.
        if (m_slice.elapsed() >= kSliceMs) {
            m_drainTimer.start(0);
            return;
        }
        const int wait = delayOf(m_queue.front());
        // The record at the front cannot be typed yet. Those behind it wait as well, or a later
        // key or click would overtake it.
        if (wait > 0) {
            m_drainTimer.start(wait);
            return;
        }
        if (m_queue.front().kind == Record::Text) {
            Record &text = m_queue.front();
            // One character per pass, so the slice and the keycode delay are checked again between
            // characters of a long text.
            typeNext(text);
            if (text.typed == text.text.size())
                m_queue.pop_front();
            continue;
        }
        // Copied, because the pop destroys the queue's own record before it is processed.
        const Record record = m_queue.front();
        m_queue.pop_front();
        process(record);
    }
    if (m_overflowed) {
        // Records were dropped: what the peer holds is not known any more.
        qWarning() << "Touch-back: input records were dropped; releasing every key, button and contact";
        releaseAll();
        return;
    }
    m_quietTimer.start();
    emit drained();
}

// How many milliseconds the record must still wait. Only presses and text can wait; releases,
// mouse, wheel and touch give 0.
int DesktopSystemCursor::delayOf(const Record &record) const
{
    if (record.kind == Record::Text)
        return pressDelay(record.text.at(record.typed).unicode(), true);
    if (record.kind != Record::Key || !record.pressed)
        return 0;
    return pressDelay(record.key, record.unicode);
}

int DesktopSystemCursor::pressDelay(quint32 key, bool isUnicode) const
{
    const quint32 keysym = pressedKeysym(key, isUnicode);
    return keysym ? m_input->keyDelayMs(keysym) : 0;
}

// Types the next unit of a text as a press and a release. False, with nothing typed, when its
// keycode is not free yet.
bool DesktopSystemCursor::typeNext(Record &text)
{
    const quint32 unit = text.text.at(text.typed).unicode();
    if (pressDelay(unit, true) > 0)
        return false;
    m_now = text.at;
    key(unit, true, true);
    key(unit, true, false);
    ++text.typed;
    --m_queuedText;
    // What has been typed is let go now and then, so that a run that keeps growing while it is
    // typed holds no more than twice what waits.
    if (text.typed > 4096 && text.typed * 2 > text.text.size()) {
        // With 5000 of 9000 units typed, 5000 are cut and 4000 remain. If all had been typed, both
        // length and position become 0, so the finished test in drain() still holds.
        text.text.remove(0, text.typed);
        text.typed = 0;
    }
    return true;
}

// Returns false without injecting anything when a key has to wait; enqueue() then queues the
// record.
bool DesktopSystemCursor::process(const Record &record)
{
    if (delayOf(record) > 0)
        return false;
    m_now = record.at;
    switch (record.kind) {
    case Record::Mouse: injectMouse(record); break;
    case Record::Wheel: injectWheel(record); break;
    case Record::Touch: injectTouch(record); break;
    case Record::Key: key(record.key, record.unicode, record.pressed); break;
    case Record::Text: break; // typed by drain()
    }
    return true;
}

void DesktopSystemCursor::refreshScreens()
{
    if (m_screenId < 0)
        return;
    const std::vector<platform::DesktopRect> rects = m_screens();
    // The id is an index into the list. One past its end leaves an empty rectangle, which
    // placeOnScreen() refuses.
    if (size_t(m_screenId) < rects.size()) {
        const platform::DesktopRect &r = rects[size_t(m_screenId)];
        m_screen = QRect(r.x, r.y, r.width, r.height);
    } else {
        m_screen = QRect();
    }
}

bool DesktopSystemCursor::placeOnScreen(int screenId)
{
    // The screen list is fetched only when the id changes, not for each event; in between, the
    // screen signals connected in the constructor keep the rectangle current.
    if (screenId != m_screenId) {
        m_screenId = screenId;
        refreshScreens();
    }
    if (m_screen.isEmpty()) {
        qWarning() << "Touch-back: screen" << screenId << "is not on this desktop; input dropped";
        return false;
    }
    return true;
}

QPoint DesktopSystemCursor::toDesktop(int x, int y, const QSize &scaledSize, const QSize &screenSize) const
{
    double dx = x, dy = y;
    if (scaledSize != screenSize && scaledSize.width() > 0 && scaledSize.height() > 0 && screenSize.width() > 0
        && screenSize.height() > 0) {
        // From a 960 wide frame to a 1920 wide screen, x = 481 becomes 962; on a screen starting
        // at 1920 that is desktop x 2882. An empty size skips the scaling and so avoids a division
        // by zero.
        dx = std::trunc(dx * screenSize.width() / scaledSize.width());
        dy = std::trunc(dy * screenSize.height() / scaledSize.height());
    }
    // QRect's right() and bottom() are the last pixels inside, so the result never lands on a
    // neighbouring screen: for x 1920 and width 1920 the limit is 3839.
    return QPoint(clamped(dx + m_screen.x(), m_screen.left(), m_screen.right()),
                  clamped(dy + m_screen.y(), m_screen.top(), m_screen.bottom()));
}

void DesktopSystemCursor::moveCursor(const QPoint &point)
{
    m_last = point;
    m_lastMoveTime = m_now;
    m_hasLast = true;
    m_input->moveTo(point.x(), point.y());
}

int DesktopSystemCursor::distanceFromLast(const QPoint &point) const
{
    // The last position counts for a second after the move, then the origin stands in for it.
    const QPoint last = m_hasLast && m_now - m_lastMoveTime < kLastMoveMs ? m_last : QPoint();
    // The distance is |dx| + |dy|, so 3 across and 4 down count as 7.
    return (point - last).manhattanLength();
}

void DesktopSystemCursor::mouseEvent(const DataChannelMouseEvent &event, const QSize &scaledSize,
                                     const QSize &screenSize, int screenId)
{
    if (!event.accepted)
        return;
    Record record;
    record.kind = Record::Mouse;
    record.mouse = event;
    record.scaledSize = scaledSize;
    record.screenSize = screenSize;
    record.screenId = screenId;
    enqueue(record);
}

void DesktopSystemCursor::injectMouse(const Record &record)
{
    const DataChannelMouseEvent &event = record.mouse;
    if (!placeOnScreen(record.screenId))
        return;
    const QPoint point = toDesktop(event.x, event.y, record.scaledSize, record.screenSize);
    if (event.button == 0) {
        moveCursor(point);
    } else if (event.button == 1 && event.buttons == 1) {
        // While the left button is held, the threshold depends on how long it has been down, so
        // small shifts around a press do not move the pointer. Without a held button the time is 0
        // and kMoveThreshold applies.
        const qint64 held = m_leftHeld ? m_now - m_pressTime : 0;
        const int threshold = held > kSettleMs ? kHeldMoveThreshold : kMoveThreshold;
        if (distanceFromLast(point) > threshold)
            moveCursor(point);
        // Further events with the button held are a drag: they may move the pointer but must not
        // press again.
        if (m_leftHeld)
            return;
        m_input->button(platform::InputInjector::LeftButton, true);
        m_leftHeld = true;
        m_pressTime = m_now;
    } else if (event.button == 1) {
        // Left button with any other set of held buttons counts as its release. The pointer is not
        // moved first, so the release happens where it stands.
        m_input->button(platform::InputInjector::LeftButton, false);
        m_leftHeld = false;
    } else if (event.button == 2 && event.buttons == 2) {
        if (distanceFromLast(point) > kMoveThreshold)
            moveCursor(point);
        m_input->button(platform::InputInjector::RightButton, true);
    } else if (event.button == 2) {
        m_input->button(platform::InputInjector::RightButton, false);
    }
}

void DesktopSystemCursor::wheelEvent(const DataChannelWheelEvent &event, const QSize &scaledSize,
                                     const QSize &screenSize, int screenId)
{
    if (!event.accepted)
        return;
    Record record;
    record.kind = Record::Wheel;
    record.wheel = event;
    record.scaledSize = scaledSize;
    record.screenSize = screenSize;
    record.screenId = screenId;
    enqueue(record);
}

void DesktopSystemCursor::injectWheel(const Record &record)
{
    const DataChannelWheelEvent &event = record.wheel;
    if (!placeOnScreen(record.screenId))
        return;
    moveCursor(toDesktop(event.x, event.y, record.scaledSize, record.screenSize));
    // Turns smaller than a step are saved up. One and a half steps give one notch and leave half a
    // step; division truncates towards zero, so turning the other way leaves a negative rest and
    // works alike.
    m_wheelRest += event.angleDelta.y();
    qint64 notches = m_wheelRest / kWheelStep;
    m_wheelRest -= notches * kWheelStep;
    if (std::abs(notches) > kMaxNotches) {
        notches = notches > 0 ? kMaxNotches : -kMaxNotches;
        // What goes beyond the limit is dropped along with the rest, so one huge delta cannot keep
        // scrolling afterwards.
        m_wheelRest = 0;
    }
    const int button = notches > 0 ? platform::InputInjector::WheelUp : platform::InputInjector::WheelDown;
    for (qint64 i = 0; i < std::abs(notches); ++i) {
        // A notch is a click of a wheel button, as X11 expresses scrolling.
        m_input->button(button, true);
        m_input->button(button, false);
    }
}

void DesktopSystemCursor::touchEvent(const DataChannelTouchEvent &event, const QSize &size, int screenId)
{
    if (!event.accepted)
        return;
    Record record;
    record.kind = Record::Touch;
    record.touch = event;
    record.scaledSize = size;
    // Touch coordinates are already in the session's size, so both sizes are the same and no
    // scaling applies.
    record.screenSize = size;
    record.screenId = screenId;
    enqueue(record);
}

void DesktopSystemCursor::injectTouch(const Record &record)
{
    const DataChannelTouchEvent &event = record.touch;
    const QSize &size = record.scaledSize;
    if (!placeOnScreen(record.screenId))
        return;
    QRect bounds = m_screen;
    // Touches stay within the part of the screen the session covers: with 1280x720 on a 1920x1080
    // screen at the origin, x ends at 1279. An empty size, or one that does not meet the screen,
    // leaves the whole screen as bounds.
    if (size.width() > 0 && size.height() > 0 && m_screen.intersects(QRect(m_screen.topLeft(), size)))
        bounds = m_screen.intersected(QRect(m_screen.topLeft(), size));
    const int x = clamped(std::trunc(event.x) + m_screen.x(), bounds.left(), bounds.right());
    const int y = clamped(std::trunc(event.y) + m_screen.y(), bounds.top(), bounds.bottom());
    // The device is made at the first touch and then kept, so a session without touch never
    // creates one.
    if (!m_touch) {
        QRect desktop;
        for (const platform::DesktopRect &r : m_screens())
            desktop |= QRect(r.x, r.y, r.width, r.height);
        // The device's width and height must reach from the origin: a lone screen at x 1920, 1920
        // wide, needs 3840, not 1920.
        desktop |= QRect(QPoint(0, 0), desktop.bottomRight());
        if (m_touchMaker) {
            m_touch = m_touchMaker(desktop);
        } else if (platform::TouchInjector::uinputWritable()) {
            std::string error;
            m_touch = platform::TouchInjector::createUinput(desktop.width(), desktop.height(), &error);
            if (!m_touch)
                qWarning() << "Failed to initialize Touch events injection:" << QString::fromStdString(error);
        }
        // The last resort when no device could be had: touches then act through the mouse pointer.
        if (!m_touch)
            m_touch = pointerTouch(m_input.get());
    }
    m_contacts.apply(*m_touch, event.contactId, event.pressed, x, y, event.width, event.height, event.pressure);
}

std::unique_ptr<platform::TouchInjector> DesktopSystemCursor::pointerTouch(platform::InputInjector *input)
{
    return std::make_unique<PointerTouch>(input);
}

// The modifiers argument is not used; Shift, Control and Alt take effect when they are sent as
// keys of their own.
void DesktopSystemCursor::keyPress(quint32 key, quint32, bool isUnicode)
{
    Record record;
    record.kind = Record::Key;
    record.key = key;
    record.unicode = isUnicode;
    record.pressed = true;
    enqueue(record);
}

void DesktopSystemCursor::keyRelease(quint32 key, quint32, bool isUnicode)
{
    Record record;
    record.kind = Record::Key;
    record.key = key;
    record.unicode = isUnicode;
    record.pressed = false;
    enqueue(record);
}

// The keysym a press of this key would type as things stand; 0 when it types nothing.
quint32 DesktopSystemCursor::pressedKeysym(quint32 key, bool isUnicode) const
{
    // Follows the same branches as key() but changes no state, so a delay can be asked for before
    // typing. The two must be kept in step, or the wait would be worked out for another keysym
    // than the one typed.
    if (key == quint32(Qt::Key_AltGr))
        return 0;
    quint32 keysym = 0;
    if (!isUnicode && qtKeyToKeysym(key, &keysym))
        return keysym;
    if (!isUnicode && (key & 0xff000000u))
        return 0;
    const quint32 unit = key & 0xffffu;
    if (unit >= 0xd800 && unit < 0xdc00)
        return 0;
    if (unit >= 0xdc00 && unit < 0xe000)
        return m_highSurrogate
            ? 0x01000000u + (((m_highSurrogate - 0xd800) << 10) | (unit - 0xdc00)) + 0x10000
            : 0;
    return unicodeToKeysym(unit);
}

void DesktopSystemCursor::key(quint32 key, bool isUnicode, bool pressed)
{
    if (key == quint32(Qt::Key_AltGr))
        return;
    quint32 keysym = 0;
    if (!isUnicode && qtKeyToKeysym(key, &keysym)) {
        m_input->key(keysym, pressed);
    } else if (!isUnicode && (key & 0xff000000u)) {
        qDebug() << "Touch-back: no key for Qt key" << Qt::hex << key;
        return;
    } else {
        // Qt codes below 0x01000000 that the table does not list, such as '-' (0x2d), are handled
        // as the character they equal.
        const quint32 unit = key & 0xffffu;
        if (unit >= 0xd800 && unit < 0xdc00) {
            // The first half of a character outside the basic plane: it is typed with the second.
            if (pressed)
                m_highSurrogate = unit;
            // Returning here skips the reset at the end of this branch, so the half survives until
            // the next press. Its release carries nothing to undo.
            return;
        }
        if (unit >= 0xdc00 && unit < 0xe000) {
            if (pressed && m_highSurrogate) {
                // For 0xd83d and 0xde00: 0x3d << 10 is 0xf400, with 0x200 it is 0xf600, plus
                // 0x10000 gives 0x1f600, so the keysym is 0x0101f600.
                keysym = 0x01000000u + (((m_highSurrogate - 0xd800) << 10) | (unit - 0xdc00)) + 0x10000;
                // The release brings only the second half, from which the character cannot be
                // rebuilt, so the keysym pressed is remembered under that half.
                m_pressedUnits.insert(unit, keysym);
                m_highSurrogate = 0;
                m_input->key(keysym, true);
            } else if (!pressed && m_pressedUnits.contains(unit)) {
                m_input->key(m_pressedUnits.take(unit), false);
            }
        } else if ((keysym = unicodeToKeysym(unit))) {
            m_input->key(keysym, pressed);
        }
        if (pressed)
            m_highSurrogate = 0;
    }
    // Each release starts the wait anew, so spare keycodes are given back once typing pauses, not
    // between characters.
    if (!pressed && m_input->hasBoundSpareKeys())
        m_restoreTimer.start();
}

// False, with *keysym untouched, means that the key is not in the table; callers then try it as a
// character.
bool DesktopSystemCursor::qtKeyToKeysym(quint32 key, quint32 *keysym)
{
    switch (key) {
    case Qt::Key_Escape: *keysym = kXkEscape; return true;
    case Qt::Key_Tab: *keysym = kXkTab; return true;
    case Qt::Key_Backspace: *keysym = kXkBackSpace; return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: *keysym = kXkReturn; return true;
    case Qt::Key_Insert: *keysym = kXkInsert; return true;
    case Qt::Key_Delete: *keysym = kXkDelete; return true;
    case Qt::Key_Home: *keysym = kXkHome; return true;
    case Qt::Key_End: *keysym = kXkEnd; return true;
    case Qt::Key_Left: *keysym = kXkLeft; return true;
    case Qt::Key_Up: *keysym = kXkUp; return true;
    case Qt::Key_Right: *keysym = kXkRight; return true;
    case Qt::Key_Down: *keysym = kXkDown; return true;
    case Qt::Key_PageUp: *keysym = kXkPageUp; return true;
    case Qt::Key_PageDown: *keysym = kXkPageDown; return true;
    case Qt::Key_Shift: *keysym = kXkShift; return true;
    case Qt::Key_Control: *keysym = kXkControl; return true;
    case Qt::Key_Alt: *keysym = kXkAlt; return true;
    case Qt::Key_CapsLock: *keysym = kXkCapsLock; return true;
    case Qt::Key_NumLock: *keysym = kXkNumLock; return true;
    case Qt::Key_ScrollLock: *keysym = kXkScrollLock; return true;
    default: break;
    }
    // Function keys run consecutively in both numberings: F5 is 0xffbe + 4 = 0xffc2.
    if (key >= quint32(Qt::Key_F1) && key <= quint32(Qt::Key_F24)) {
        *keysym = kXkF1 + (key - quint32(Qt::Key_F1));
        return true;
    }
    if (key >= '0' && key <= '9') {
        *keysym = key;
        return true;
    }
    // The letter keys: the key itself, which types the small letter unless Shift is held.
    if (key >= 'A' && key <= 'Z') {
        *keysym = key - 'A' + 'a';
        return true;
    }
    return false;
}

quint32 DesktopSystemCursor::unicodeToKeysym(quint32 codePoint)
{
    switch (codePoint) {
    case 0x08: return kXkBackSpace;
    case 0x09: return kXkTab;
    case 0x0a:
    case 0x0d: return kXkReturn;
    case 0x1b: return kXkEscape;
    case 0x7f: return kXkDelete;
    default: break;
    }
    // The remaining control characters and values beyond Unicode have no keysym; 0 tells callers
    // to type nothing.
    if (codePoint < 0x20 || (codePoint >= 0x80 && codePoint < 0xa0) || codePoint > 0x10ffff)
        return 0;
    if (codePoint < 0x100)
        return codePoint; // Latin-1 keysyms are the code points themselves
    // Other characters use X11's Unicode keysyms: the euro sign, 0x20ac, becomes 0x010020ac.
    return 0x01000000u + codePoint;
}

} // namespace halcyon::systemcursor
