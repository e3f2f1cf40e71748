// Touch contacts of the receiver's fingers: which frames reach the touch device as fingers go
// down, move and lift, where they land on the shared screen, and the event stream of the
// virtual touch screen.
#include <remotecontrol/desktopsystemcursor.h>
#include <platform/input/inputinjector.h>
#include <remotecontrol/touchcontacts.h>

#include <QtTest>

#include <linux/input.h>
#include <unistd.h>

using halcyon::systemcursor::DesktopSystemCursor;
using halcyon::systemcursor::TouchContacts;
using platform::TouchPoint;

namespace {

// Gives a contact as "id state x,y", such as "3 down 10,10". The state is used directly as an
// array index, so the names must stay in the order of TouchPoint's state values.
QString describe(const TouchPoint &p)
{
    static const char *const states[] = {"down", "move", "up"};
    return QStringLiteral("%1 %2 %3,%4").arg(p.id).arg(states[p.state]).arg(p.x).arg(p.y);
}

// Records each frame as one line; can play a device that refuses every frame.
class RecordingTouch : public platform::TouchInjector
{
public:
    QStringList frames;
    // Kept beside the text because describe() leaves out width and pressure, which
    // contactSizeAndPressure() checks.
    std::vector<TouchPoint> last;
    bool refuse = false;
    bool inject(const std::vector<TouchPoint> &frame) override
    {
        QStringList points;
        for (const TouchPoint &p : frame)
            points << describe(p);
        // Logged before the answer is given, so a refused frame still shows up in the list.
        frames << points.join(" | ");
        last = frame;
        return !refuse;
    }
};

// Pointer and keys that only record; no X server needed.
class RecordingInput : public platform::InputInjector
{
public:
    // Borrowed: the list belongs to the test and must outlive this object.
    QStringList *log;
    explicit RecordingInput(QStringList *out) : log(out) {}
    bool isAvailable() override { return true; }
    void moveTo(int x, int y) override { *log << QStringLiteral("move %1,%2").arg(x).arg(y); }
    void button(int b, bool pressed) override { *log << QStringLiteral("%1 %2").arg(pressed ? "press" : "release").arg(b); }
    bool key(uint32_t, bool) override { return true; }
    void restoreKeyboardMapping() override {}
    bool hasBoundSpareKeys() const override { return false; }
    void releaseAll() override { *log << QStringLiteral("release all"); }
    int keyDelayMs(uint32_t) override { return 0; }
};

// One call to TouchContacts::apply(). There is no separate move: pressed is true both for a finger
// going down and for one that moves while down.
struct Step
{
    int id;
    bool pressed;
    int x;
    int y;
};

} // namespace

// Lets QList<Step> be used as a test data column; the macro has to stand at global scope, outside
// the namespace above.
Q_DECLARE_METATYPE(QList<Step>)

class TestTouchContacts : public QObject
{
    Q_OBJECT
private slots:
    void contacts_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QStringList>("frames");
        QTest::addColumn<QList<int>>("tracked");

        // Each frame carries every tracked contact, not just the changed one. When 1 goes down, 3
        // is repeated as a move at its last place, 10,10, and sorts after 1. The lift of 3 is
        // reported at the lift's own position, 11,12, and only then is 3 forgotten, which leaves 1
        // tracked.
        QTest::newRow("two fingers, the first lifted: frames ordered by id")
                << QList<Step>{{3, true, 10, 10}, {1, true, 20, 20}, {3, false, 11, 12}} << false
                << QStringList{"3 down 10,10", "1 down 20,20 | 3 move 10,10", "1 move 20,20 | 3 up 11,12"}
                << QList<int>{1};
        // A press for an id that is already tracked becomes a move, so three presses give one down
        // and two moves.
        QTest::newRow("down, moves, up")
                << QList<Step>{{5, true, 1, 1}, {5, true, 2, 2}, {5, true, 3, 3}, {5, false, 3, 3}} << false
                << QStringList{"5 down 1,1", "5 move 2,2", "5 move 3,3", "5 up 3,3"} << QList<int>{};
        QTest::newRow("lift of an unknown id") << QList<Step>{{7, false, 1, 1}} << false << QStringList{}
                                               << QList<int>{};
        // Four steps give three frames: the second lift finds no contact and sends nothing, and
        // the id can then go down afresh.
        QTest::newRow("lifted twice, then down again")
                << QList<Step>{{2, true, 1, 1}, {2, false, 1, 1}, {2, false, 1, 1}, {2, true, 4, 4}} << false
                << QStringList{"2 down 1,1", "2 up 1,1", "2 down 4,4"} << QList<int>{2};
        // The device answers false to both frames, yet contact 1 appears as a move in the second
        // one and both ids stay tracked.
        QTest::newRow("a refused frame keeps the contacts")
                << QList<Step>{{1, true, 1, 1}, {2, true, 2, 2}} << true
                << QStringList{"1 down 1,1", "1 move 1,1 | 2 down 2,2"} << QList<int>{1, 2};
        // Ids compare as signed numbers; compared as unsigned, -4 would come after 0.
        QTest::newRow("negative ids sort first")
                << QList<Step>{{0, true, 1, 1}, {-4, true, 2, 2}} << false
                << QStringList{"0 down 1,1", "-4 down 2,2 | 0 move 1,1"} << QList<int>{-4, 0};
    }
    void contacts()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(bool, refuse);
        QFETCH(QStringList, frames);
        QFETCH(QList<int>, tracked);
        RecordingTouch device;
        device.refuse = refuse;
        TouchContacts contacts;
        for (const Step &s : steps)
            contacts.apply(device, s.id, s.pressed, s.x, s.y, 8, 6, 0.5);
        QCOMPARE(device.frames, frames);
        QCOMPARE(contacts.trackedIds(), tracked);
    }

    // Ten fingers at most: an eleventh is refused and its lift ignored; the others go on.
    void contactLimit()
    {
        RecordingTouch device;
        TouchContacts contacts;
        // Ids run from 0 up, so after the sort by id a contact's index in a full frame equals its
        // id; the check of last[3] below relies on this.
        for (int id = 0; id < TouchContacts::kMaxContacts; ++id)
            QVERIFY(contacts.apply(device, id, true, id, id, 8, 8, 0.5));
        QVERIFY(!contacts.apply(device, 99, true, 5, 5, 8, 8, 0.5));
        QVERIFY(!contacts.apply(device, 99, false, 5, 5, 8, 8, 0.5));
        // Still one frame per accepted finger: neither the refused press of 99 nor its lift
        // reached the device.
        QCOMPARE(device.frames.size(), TouchContacts::kMaxContacts);
        QVERIFY(contacts.apply(device, 3, false, 3, 3, 8, 8, 0.5));
        // The frame that reports a lift still holds the lifted contact, so it is as long as the
        // full set.
        QCOMPARE(device.last.size(), size_t(TouchContacts::kMaxContacts));
        QCOMPARE(describe(device.last[3]), QString("3 up 3,3"));
        // The lift of 3 made room, so the id refused before is now accepted.
        QVERIFY(contacts.apply(device, 99, true, 5, 5, 8, 8, 0.5));
        QCOMPARE(contacts.trackedIds().size(), TouchContacts::kMaxContacts);
    }

    // Size and pressure of a contact as the device gets them; odd values stay in range.
    void contactSizeAndPressure_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<int>("deviceWidth");
        QTest::addColumn<int>("devicePressure");
        // The width is cut down to a whole number, 12.7 to 12, and the pressure is scaled by 1024,
        // so 0.5 gives 512.
        QTest::newRow("plain") << 12.7 << 0.5 << 12 << 512;
        QTest::newRow("full pressure") << 3.0 << 1.0 << 3 << 1024;
        // Pressure is limited to 1, so 7.5 gives 1024 and not 7680.
        QTest::newRow("pressure above one") << 3.0 << 7.5 << 3 << 1024;
        QTest::newRow("negative") << -4.0 << -1.0 << 0 << 0;
        // NaN fails ordinary comparisons and has no defined conversion to int, so it has to come
        // out as 0 explicitly.
        QTest::newRow("not a number") << qQNaN() << qQNaN() << 0 << 0;
        // The width is capped at 1000000, since converting 1e300 to int would be undefined; the
        // pressure is 0.25 * 1024 = 256.
        QTest::newRow("huge") << 1e300 << 0.25 << 1000000 << 256;
    }
    void contactSizeAndPressure()
    {
        QFETCH(double, width);
        QFETCH(double, pressure);
        RecordingTouch device;
        TouchContacts contacts;
        contacts.apply(device, 1, true, 0, 0, width, 2, pressure);
        QFETCH(int, deviceWidth);
        QFETCH(int, devicePressure);
        QCOMPARE(device.last.at(0).width, deviceWidth);
        QCOMPARE(device.last.at(0).pressure, devicePressure);
    }

    // Touch points are clamped to the shared screen (and to the session's size inside it), not scaled.
    void clamping_data()
    {
        QTest::addColumn<QSize>("sessionSize");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<QString>("landed");
        // The shared screen is the second one: 1280x720 at (1920, 0).
        QTest::newRow("inside") << QSize(1280, 720) << 100.9 << 50.2 << "1 down 2020,50";
        QTest::newRow("left of the screen") << QSize(1280, 720) << -5.0 << 10.0 << "1 down 1920,10";
        // The last column of the screen is 1279, so 1290 lands on 1920 + 1279 = 3199.
        QTest::newRow("right of the screen") << QSize(1280, 720) << 1290.0 << 10.0 << "1 down 3199,10";
        QTest::newRow("below the screen") << QSize(1280, 720) << 10.0 << 5000.0 << "1 down 1930,719";
        // The smaller session sets the limit: 700 becomes 639 and lands on 1920 + 639 = 2559, and
        // 400 becomes 359.
        QTest::newRow("session smaller than the screen") << QSize(640, 360) << 700.0 << 400.0 << "1 down 2559,359";
        // An invalid size sets no limit of its own, so the screen's applies: 5000 becomes 1279,
        // and -1e30 becomes 0.
        QTest::newRow("no session size") << QSize(-1, -1) << 5000.0 << -1e30 << "1 down 3199,0";
        // NaN counts as 0, the left edge, while infinity is clamped like any large value, to 719.
        QTest::newRow("not a number") << QSize(1280, 720) << qQNaN() << qInf() << "1 down 1920,719";
    }
    void clamping()
    {
        QFETCH(QSize, sessionSize);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(QString, landed);
        QStringList pointer;
        RecordingTouch *device = nullptr;
        QRect desktop;
        // Declared after pointer, device and desktop, which its callbacks reach by reference, so
        // it is destroyed before them.
        DesktopSystemCursor cursor(
                std::make_unique<RecordingInput>(&pointer),
                [] { return std::vector<platform::DesktopRect>{{0, 0, 1920, 1080}, {1920, 0, 1280, 720}}; }, {},
                [&device, &desktop](const QRect &whole) {
                    desktop = whole;
                    auto made = std::make_unique<RecordingTouch>();
                    // The cursor takes ownership of the device; this plain pointer is good only
                    // while the cursor lives.
                    device = made.get();
                    return made;
                });
        halcyon::DataChannelTouchEvent event;
        event.accepted = true;
        event.pressed = true;
        event.contactId = 1;
        event.x = x;
        event.y = y;
        cursor.touchEvent(event, sessionSize, 1);
        // Touches pass through the cursor's queue, so the device and its frames are checked only
        // once nothing is pending.
        QTRY_COMPARE(cursor.pending(), 0);
        QVERIFY(device);
        // The device covers the rectangle around both screens, 1920 + 1280 wide and 1080 high,
        // which is why landed positions are desktop coordinates.
        QCOMPARE(desktop, QRect(0, 0, 3200, 1080));
        QCOMPARE(device->frames, QStringList{landed});
        // With a touch device present, the pointer must see neither moves nor buttons.
        QCOMPARE(pointer, QStringList());
    }

    // Without a touch device the first finger down drives the pointer; other fingers are ignored.
    void pointerFallback()
    {
        QStringList pointer;
        RecordingInput input(&pointer);
        auto device = DesktopSystemCursor::pointerTouch(&input);
        TouchContacts contacts;
        contacts.apply(*device, 4, true, 10, 10, 5, 5, 1);
        // Finger 2 adds nothing of its own, but its frame repeats finger 4 as a move, hence the
        // second "move 10,10" in the log.
        contacts.apply(*device, 2, true, 50, 50, 5, 5, 1);
        contacts.apply(*device, 4, true, 12, 11, 5, 5, 1);
        contacts.apply(*device, 4, false, 13, 11, 5, 5, 1);
        // Finger 4 has lifted, yet finger 2 does not take over the pointer: it is only moving, and
        // a new down is needed, as finger 9 gives below.
        contacts.apply(*device, 2, true, 60, 60, 5, 5, 1);
        contacts.apply(*device, 2, false, 60, 60, 5, 5, 1);
        contacts.apply(*device, 9, true, 70, 70, 5, 5, 1);
        QCOMPARE(pointer, (QStringList{"move 10,10", "press 1", "move 10,10", "move 12,11", "move 13,11",
                                       "release 1", "move 70,70", "press 1"}));
    }

    // The virtual touch screen's events: a slot per finger, a tracking id while it touches,
    // BTN_TOUCH while any finger does, one report per frame.
    void uinputStream()
    {
        int fds[2];
        // A pipe stands in for the device. Nothing reads it until all frames are written, which
        // works because these few dozen events fit in its buffer.
        QCOMPARE(pipe(fds), 0);
        auto device = platform::TouchInjector::uinputStream(fds[1]);
        TouchContacts contacts;
        contacts.apply(*device, 3, true, 100, 200, 10, 10, 0.5);
        contacts.apply(*device, 1, true, 300, 400, 20, 10, 1);
        contacts.apply(*device, 3, false, 101, 201, 10, 10, 0.5);
        contacts.apply(*device, 1, false, 300, 400, 20, 10, 1);
        ::close(fds[1]);
        QStringList events;
        input_event e;
        // The loop ends at end of file, which comes only because the write end was closed first;
        // otherwise read() would block.
        while (read(fds[0], &e, sizeof e) == ssize_t(sizeof e)) {
            // Lower case names are the per-finger values, X and Y the single-touch position. A
            // code not listed prints as its number and so fails the comparison.
            static const QMap<int, QString> names{
                    {ABS_MT_SLOT, "slot"}, {ABS_MT_TRACKING_ID, "track"}, {ABS_MT_POSITION_X, "x"},
                    {ABS_MT_POSITION_Y, "y"}, {ABS_MT_TOUCH_MAJOR, "major"}, {ABS_MT_PRESSURE, "pressure"},
                    {ABS_X, "X"}, {ABS_Y, "Y"}};
            if (e.type == EV_SYN)
                events << "SYN";
            else if (e.type == EV_KEY && e.code == BTN_TOUCH)
                events << QStringLiteral("touch=%1").arg(e.value);
            else
                events << QStringLiteral("%1=%2").arg(names.value(e.code, QString::number(e.code))).arg(e.value);
        }
        ::close(fds[0]);
        // Slots follow the order of touching down: contact 3 has slot 0 and contact 1 slot 1.
        // Frames are sorted by id, so slot 1 comes first from the second frame on. Tracking ids
        // count up from 1 and are not contact ids. X and Y follow the first finger in the frame
        // still touching, so they jump to 300,400. A lifted finger sends only track=-1, without
        // its last position, and the final frame has no X or Y.
        const QStringList expected = QStringLiteral(
                "slot=0 track=1 x=100 y=200 major=10 pressure=512 touch=1 X=100 Y=200 SYN "
                "slot=1 track=2 x=300 y=400 major=20 pressure=1024 slot=0 x=100 y=200 major=10 pressure=512 "
                "X=300 Y=400 SYN "
                "slot=1 x=300 y=400 major=20 pressure=1024 slot=0 track=-1 X=300 Y=400 SYN "
                "slot=1 track=-1 touch=0 SYN").split(' ');
        QCOMPARE(events, expected);
    }

    // Where /dev/uinput can be written the cursor makes a touch screen there.
    void uinputDevice()
    {
        if (!platform::TouchInjector::uinputWritable())
            QSKIP("/dev/uinput is not writable on this machine");
        std::string error;
        auto device = platform::TouchInjector::createUinput(1920, 1080, &error);
        QVERIFY2(device, error.c_str());
        // The kernel lists its registered input devices here, so finding the name shows that the
        // device really exists; the text must match the name createUinput() registers.
        QFile devices("/proc/bus/input/devices");
        QVERIFY(devices.open(QIODevice::ReadOnly));
        QVERIFY(devices.readAll().contains("Touch-back touch screen"));
        TouchContacts contacts;
        contacts.apply(*device, 1, true, 10, 10, 5, 5, 0.5);
        QVERIFY(contacts.apply(*device, 1, false, 10, 10, 5, 5, 0.5));
    }
};

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included below it.
QTEST_MAIN(TestTouchContacts)
#include "tst_touchcontacts.moc"
