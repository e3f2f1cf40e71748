// The application's data-channel messages: their byte layouts, and what a peer's message does
// in a session (injected through the touch-back injector, turned into a pen shape, or dropped).
#include <logcapture.h>

#include <session/datachannelmessage.h>
#include <app/settingsmanager.h>
#include <whiteboard/shapemodel.h>
#include <remotecontrol/systemcursor.h>
#include <testfolders.h>
#include <whiteboard/vellumtypes.h>
#include <whiteboard/penmodel.h>
#include <session/webrtcsession.h>
#include <session/whiteboardsession.h>
#include <whiteboard/whiteboardcanvas.h>

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace halcyon::whiteboard;

using halcyon::DataChannelMessage;
using halcyon::Session;
using halcyon::WebRTCSession;

namespace {

// Records every injection as one line.
class RecordingCursor : public halcyon::systemcursor::SystemCursor
{
public:
    // Static because the factory creates the cursors and the tests never hold one: the overrides
    // append here, and a test clears the list just before it sends a message, then compares it.
    static inline QStringList calls;

    void mouseEvent(const halcyon::DataChannelMouseEvent &e, const QSize &scaled, const QSize &screen,
                    int screenId) override
    {
        // The flag prints as 1 or 0, and the scaled size stands before the screen size, as in
        // "mouse 1 10,20 b1/1 960x540>1920x1080 on 1". The expected strings in injection_data
        // depend on this exact wording.
        calls << QStringLiteral("mouse %1 %2,%3 b%4/%5 %6x%7>%8x%9 on %10")
                     .arg(e.accepted).arg(e.x).arg(e.y).arg(e.button).arg(e.buttons)
                     .arg(scaled.width()).arg(scaled.height()).arg(screen.width()).arg(screen.height()).arg(screenId);
    }
    // Both sizes are ignored, so a wheel line shows only the position, the vertical delta and the
    // screen id.
    void wheelEvent(const halcyon::DataChannelWheelEvent &e, const QSize &, const QSize &, int screenId) override
    {
        calls << QStringLiteral("wheel %1,%2 dy%3 on %4").arg(e.x).arg(e.y).arg(e.angleDelta.y()).arg(screenId);
    }
    void touchEvent(const halcyon::DataChannelTouchEvent &e, const QSize &size, int screenId) override
    {
        calls << QStringLiteral("touch #%1 %2 %3,%4 in %5x%6 on %7")
                     .arg(e.contactId).arg(e.pressed ? "down" : "up").arg(e.x).arg(e.y)
                     .arg(size.width()).arg(size.height()).arg(screenId);
    }
    void keyPress(quint32 key, quint32 modifiers, bool isUnicode) override
    {
        calls << QStringLiteral("press %1 m%2 u%3").arg(key).arg(modifiers).arg(isUnicode);
    }
    void keyRelease(quint32 key, quint32 modifiers, bool isUnicode) override
    {
        calls << QStringLiteral("release %1 m%2 u%3").arg(key).arg(modifiers).arg(isUnicode);
    }
};

QByteArray mouse(int x, int y, int button = 1, int buttons = 1)
{
    halcyon::DataChannelMouseEvent e;
    e.accepted = true;
    e.button = button;
    e.buttons = buttons;
    e.x = x;
    e.y = y;
    return DataChannelMessage::mouse(e);
}

// In the injection rows type 1 comes out as a press, 2 as a release, and 3 is dropped. The fixed
// modifier 0x04000000 is Qt::ControlModifier, which the recorded lines show in decimal as
// m67108864.
QByteArray key(int type, quint32 code, bool unicode = false)
{
    return DataChannelMessage::keyboard(halcyon::DataChannelKeyboardEvent{type, code, 0x04000000, unicode});
}

// Writes the message byte by byte: the kind, 8, in the first four bytes, the pressed flag at 5,
// the contact id at 8, then five doubles from 12 on. With i = 3 and 4, x lands at 36 and y at 44.
// Everything not written stays zero.
QByteArray touch(int id, bool pressed, double x, double y)
{
    QByteArray data(DataChannelMessage::kTouchSize, '\0');
    qToLittleEndian<qint32>(8, data.data());
    data[4] = 1;
    data[5] = pressed ? 1 : 0;
    qToLittleEndian<qint32>(id, data.data() + 8);
    const double values[] = {0.5, 10, 10, x, y};
    for (int i = 0; i < 5; ++i) {
        // Copies the bit pattern of the double into an integer so that its bytes can be written in
        // little-endian order. A plain cast would convert the value instead, turning 100.5 into
        // 100.
        quint64 bits;
        std::memcpy(&bits, &values[i], 8);
        qToLittleEndian<quint64>(bits, data.data() + 12 + 8 * i);
    }
    return data;
}

halcyon::PenStroke stroke(int type, const QList<QPoint> &points)
{
    halcyon::PenStroke s;
    s.shapeType = type;
    s.points = points;
    // value() returns a default point when the index is out of range, so an empty list gives (0,0)
    // for both first and last. The "no points" row relies on that.
    s.first = points.value(0);
    s.last = points.value(points.size() - 1);
    s.lineColor = 0xff112233;
    s.lineWidth = 4;
    // Differs from the line colour on purpose: penStrokes() can then tell which of the two the
    // shape's brush was taken from.
    s.brushColor = 0x80445566;
    return s;
}

// Overwrites the point count at offset 40 and leaves the length alone, so count and size disagree.
// The array is taken by value, so the caller's message keeps its own count.
QByteArray withCount(QByteArray data, qint32 count)
{
    qToLittleEndian<qint32>(count, data.data() + 40);
    return data;
}

QJsonObject desktopNode()
{
    // This width and height are the size a touch is reported in; see the "touch" row, which
    // expects 1280x720.
    return QJsonObject{{"uid", "{aaaaaaaa-0000-0000-0000-000000000001}"}, {"name", "Room PC"}, {"deviceType", "desktop"},
                       {"width", 1280}, {"height", 720}};
}
} // namespace

// Sessions are built afresh in each test, but the settings singleton and the recorded calls
// outlive them. A test that depends on either has to set or clear it itself.
class TestDataChannel : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Comes before the first use of the settings, so that what the tests change lands in the
        // temporary folder.
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_datachannel");
        halcyon::systemcursor::SystemCursor::setFactory([] { return new RecordingCursor; });
    }

    void layouts()
    {
        const QByteArray pen = DataChannelMessage::penStroke(stroke(1, {{1, 2}, {3, 4}, {-5, 6}}));
        // 44 bytes of header, 3 points of 8 bytes each and a trailer of 84 zero bytes: 44 + 24 +
        // 84 = 152. The trailer therefore starts at 68.
        QCOMPARE(pen.size(), 152);
        QCOMPARE(pen.mid(68), QByteArray(84, '\0'));
        QCOMPARE(qFromLittleEndian<qint32>(pen.constData() + 40), 3);
        QCOMPARE(qFromLittleEndian<qint32>(pen.constData() + 20), -5); // last point x
        QCOMPARE(qFromLittleEndian<quint32>(pen.constData() + 28), 0xff112233u);

        // The fractional width shows that sizes are cut, not rounded: 1920.7 is sent as 1920. The
        // fields are packed without padding, so the 8-byte width starts at offset 5, and the
        // payload follows its length at 30, giving 33 bytes for "abc".
        const halcyon::remotecontrol::RemoteControlPacket packet(9, QSizeF(1920.7, 1080), -3, true, "abc");
        const QByteArray rc = DataChannelMessage::remoteControl(packet);
        QCOMPARE(rc.size(), 33);
        QCOMPARE(quint8(rc.at(4)), quint8(9));
        QCOMPARE(qFromLittleEndian<quint64>(rc.constData() + 5), quint64(1920));
        QCOMPARE(qFromLittleEndian<quint64>(rc.constData() + 13), quint64(1080));
        QCOMPARE(qFromLittleEndian<qint32>(rc.constData() + 21), -3);
        QCOMPARE(quint8(rc.at(25)), quint8(1));
        QCOMPARE(qFromLittleEndian<qint32>(rc.constData() + 26), 3);
        QCOMPARE(rc.mid(30), QByteArray("abc"));

        QCOMPARE(mouse(1, 2).size(), 32);
        QCOMPARE(key(1, 'a').size(), 20);
        QCOMPARE(DataChannelMessage::wheel({}).size(), 40);
    }

    void injection_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("touchback");
        QTest::addColumn<QString>("shared"); // "", "screen" or "window"
        QTest::addColumn<bool>("multitouch");
        QTest::addColumn<QString>("injected"); // "" when dropped

        // The coordinates arrive as they were sent, 10,20; the two sizes are handed to the cursor
        // along with them.
        const QString screenMouse = "mouse 1 10,20 b1/1 960x540>1920x1080 on 1";
        QTest::newRow("mouse, screen shared") << mouse(10, 20) << true << "screen" << false << screenMouse;
        QTest::newRow("mouse, touch-back off") << mouse(10, 20) << false << "screen" << false << "";
        QTest::newRow("mouse, nothing shared") << mouse(10, 20) << true << "" << false << "";
        QTest::newRow("mouse, only a window shared") << mouse(10, 20) << true << "window" << false << "";
        // The message size is a minimum: 31 of 32 bytes are dropped, while two extra bytes at the
        // end are ignored.
        QTest::newRow("mouse, short") << mouse(10, 20).left(31) << true << "screen" << false << "";
        QTest::newRow("mouse, longer") << mouse(10, 20) + "xx" << true << "screen" << false << screenMouse;
        halcyon::DataChannelWheelEvent wheel;
        wheel.accepted = true;
        wheel.angleDelta = {0, -240};
        wheel.x = 5;
        wheel.y = 6;
        QTest::newRow("wheel") << DataChannelMessage::wheel(wheel) << true << "screen" << false << "wheel 5,6 dy-240 on 1";
        QTest::newRow("wheel, short") << DataChannelMessage::wheel(wheel).left(39) << true << "screen" << false << "";
        QTest::newRow("wheel, nothing shared") << DataChannelMessage::wheel(wheel) << true << "" << false << "";
        QTest::newRow("key press, nothing shared") << key(1, 'a', true) << true << "" << false << "";
        QTest::newRow("key press, screen shared") << key(1, 'a', true) << true << "screen" << false
                                                  << "press 97 m67108864 u1";
        QTest::newRow("key release") << key(2, Qt::Key_Escape) << true << "screen" << false
                                     << "release 16777216 m67108864 u0";
        QTest::newRow("key, touch-back off") << key(1, 'a') << false << "screen" << false << "";
        QTest::newRow("key, unknown event type") << key(3, 'a') << true << "screen" << false << "";
        QTest::newRow("key, short") << key(1, 'a').left(19) << true << "screen" << false << "";
        // The size is the node's 1280x720, neither the scaled 960x540 nor the screen's 1920x1080
        // that the session is also given.
        QTest::newRow("touch") << touch(4, true, 100.5, 50) << true << "screen" << true
                               << "touch #4 down 100.5,50 in 1280x720 on 1";
        // Touch needs the feature flag on top of touch-back and a shared screen; the mouse, wheel
        // and key rows inject with the flag off.
        QTest::newRow("touch, flag off") << touch(4, true, 1, 1) << true << "screen" << false << "";
        QTest::newRow("touch, nothing shared") << touch(4, true, 1, 1) << true << "" << true << "";
        QTest::newRow("touch, short") << touch(4, true, 1, 1).left(123) << true << "screen" << true << "";
        QTest::newRow("remote-control packet") << DataChannelMessage::remoteControl({}) << true << "screen" << true << "";
        QByteArray unknown = mouse(1, 1);
        // Replaces only the kind. The rest is still a complete mouse message, so the drop is due
        // to the kind alone.
        qToLittleEndian<qint32>(5, unknown.data());
        QTest::newRow("unknown kind") << unknown << true << "screen" << true << "";
        // Too short to hold even the four-byte kind. The explicit length is needed because the
        // literal contains zero bytes, at which a plain C string would end.
        QTest::newRow("three bytes") << QByteArray("\x01\x00\x00", 3) << true << "screen" << true << "";
        QTest::newRow("empty") << QByteArray() << true << "screen" << true << "";
    }
    void injection()
    {
        QFETCH(QByteArray, message);
        QFETCH(bool, touchback);
        QFETCH(QString, shared);
        QFETCH(bool, multitouch);
        QFETCH(QString, injected);

        // Set in every row, since the singleton would otherwise carry the value over from the row
        // before.
        halcyon::SettingsManager::instance()->setEnableTouchback(touchback);
        WebRTCSession session(desktopNode());
        session.setFeatureFlags([multitouch](const QString &flag) {
            return multitouch && flag == QLatin1String("TOUCHBACK_MULTITOUCH");
        });
        session.setScaledSize(QSize(960, 540));
        session.setScreenSize(QSize(1920, 1080));
        if (shared == "screen")
            session.enableScreenTrack(true, 1);
        else if (shared == "window")
            session.enableWindowTrack(true, 0x400007);
        // Cleared after the session is set up, so that only calls caused by the message count.
        RecordingCursor::calls.clear();
        session.onDataChannelRawData(message);
        // A dropped message must leave the list empty. A list holding one empty string would have
        // size 1 and not compare equal.
        QCOMPARE(RecordingCursor::calls, injected.isEmpty() ? QStringList() : QStringList{injected});
    }

    // Only the receiver's input is injected: a session whose call goes to another participant
    // injects none of it.
    void otherPeersInjectNothing_data()
    {
        QTest::addColumn<QByteArray>("message");
        halcyon::DataChannelWheelEvent wheel;
        wheel.accepted = true;
        wheel.angleDelta = {0, 120};
        QTest::newRow("mouse") << mouse(10, 20);
        QTest::newRow("wheel") << DataChannelMessage::wheel(wheel);
        QTest::newRow("key") << key(1, 'a', true);
        QTest::newRow("touch") << touch(1, true, 5, 5);
    }
    void otherPeersInjectNothing()
    {
        QFETCH(QByteArray, message);
        halcyon::SettingsManager::instance()->setEnableTouchback(true);
        WebRTCSession session(desktopNode());
        // Turns the multitouch flag on as well; without it the touch row would inject nothing even
        // for the receiver.
        session.setFeatureFlags([](const QString &) { return true; });
        session.enableScreenTrack(true, 0);
        RecordingCursor::calls.clear();
        session.onDataChannelRawData(message);
        // Proves that the same message does inject before the uid changes, so the empty list
        // afterwards can only come from setRemoteUid().
        QCOMPARE(RecordingCursor::calls.size(), 1); // the receiver's
        session.setRemoteUid(QStringLiteral("{bbbbbbbb-0000-0000-0000-000000000002}"));
        RecordingCursor::calls.clear();
        session.onDataChannelRawData(message);
        QCOMPARE(RecordingCursor::calls, QStringList());
    }

    // Stopping the screen share stops injection again.
    void unsharingStopsInjection()
    {
        halcyon::SettingsManager::instance()->setEnableTouchback(true);
        WebRTCSession session(desktopNode());
        session.enableScreenTrack(true, 0);
        session.enableScreenTrack(false, 0);
        RecordingCursor::calls.clear();
        session.onDataChannelRawData(mouse(1, 1));
        QCOMPARE(RecordingCursor::calls, QStringList());
    }

    void penStrokes_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("shapeType"); // 0: no shape
        const QByteArray pen = DataChannelMessage::penStroke(stroke(1, {{10, 20}, {15, 22}, {40, 60}}));
        QTest::newRow("pen") << pen << int(VellumTypes::Pen);
        QTest::newRow("eraser") << DataChannelMessage::penStroke(stroke(9, {{10, 20}, {40, 60}})) << int(VellumTypes::Eraser);
        QTest::newRow("rectangle") << DataChannelMessage::penStroke(stroke(2, {{10, 20}, {40, 60}})) << 0;
        QTest::newRow("no points") << DataChannelMessage::penStroke(stroke(1, {})) << int(VellumTypes::Pen);
        // Counting by size alone, -1 points would need 44 - 8 + 84 = 120 bytes, which the 152
        // present would satisfy; the sign has to be checked too.
        QTest::newRow("negative count") << withCount(pen, -1) << 0;
        // Four points would end at byte 76, well inside the 152 bytes, but with the trailer the
        // message would need 160.
        QTest::newRow("count past the end") << withCount(pen, 4) << 0;
        // Times 8 this overflows 32 bits and wraps to -8, so a length computed in 32 bits would
        // wrongly seem to fit.
        QTest::newRow("huge count") << withCount(pen, 0x7fffffff) << 0;
        QTest::newRow("trailer cut") << pen.left(pen.size() - 1) << 0;
        QTest::newRow("header only") << pen.left(44) << 0;
    }
    void penStrokes()
    {
        QFETCH(QByteArray, message);
        QFETCH(int, shapeType);
        WebRTCSession session(desktopNode());
        // The shape is looked at while it is handed over: nobody here takes it, so it goes after.
        struct Seen
        {
            bool pen = false;
            int type = 0;
            QColor line, brush;
            int width = 0;
            QList<QPointF> points;
            QPointF offset;
        };
        QList<Seen> seen;
        // Becomes null when the shape is deleted, which is how the test sees that a shape nobody
        // took was freed.
        QPointer<ShapeModel> handed;
        connect(&session, &Session::shapeReceived, &session, [&](ShapeModel *shape) {
            Seen s;
            handed = shape;
            // A shape of another class is still recorded, with pen left false, so the test fails
            // on that check instead of on a null pointer.
            if (auto *pen = qobject_cast<PenModel *>(shape)) {
                s = Seen{true, pen->type(), pen->lineColor(), pen->brushColor(), int(pen->lineWidth()), pen->points(),
                         pen->pointsOffset()};
            }
            seen << s;
        });
        session.onDataChannelRawData(message);
        QCOMPARE(seen.size(), shapeType ? 1 : 0);
        if (!shapeType)
            return;
        QVERIFY(handed.isNull());
        const Seen &pen = seen.first();
        QVERIFY(pen.pen);
        QCOMPARE(pen.type, shapeType);
        QCOMPARE(pen.line, QColor::fromRgba(0xff112233));
        // The brush takes the line colour; the 0x80445566 sent as brush colour is not used for the
        // shape.
        QCOMPARE(pen.brush, pen.line);
        QCOMPARE(pen.width, 4);
        halcyon::PenStroke sent;
        QVERIFY(DataChannelMessage::readPenStroke(message, &sent));
        QCOMPARE(pen.points.size(), sent.points.size());
        if (!sent.points.isEmpty()) {
            QCOMPARE(pen.points.last(), QPointF(sent.points.last()));
            // The offset runs from the first point to the last: (40,60) - (10,20) = (30,40).
            QCOMPARE(pen.offset, QPointF(sent.last - sent.first));
        }
    }

    // A stroke handed to a presenter: without a whiteboard it is dropped and freed; a whiteboard
    // that shows it keeps it until the whiteboard goes.
    void strokeOwnership_data()
    {
        QTest::addColumn<bool>("whiteboard");
        QTest::newRow("presenter without a whiteboard") << false;
        QTest::newRow("presenter with a whiteboard") << true;
    }
    void strokeOwnership()
    {
        QFETCH(bool, whiteboard);
        WebRTCSession session(desktopNode());
        halcyon::WhiteboardSession presenter;
        // The test keeps ownership; the presenter is only given the raw pointer.
        auto canvas = std::make_unique<WhiteboardCanvas>();
        if (whiteboard)
            presenter.setWhiteboard(canvas.get());
        QList<QPointer<ShapeModel>> strokes;
        connect(&session, &Session::shapeReceived, &presenter, [&](ShapeModel *shape) {
            strokes << shape;
            presenter.whiteboardAddShape(shape);
        });
        const QByteArray pen = DataChannelMessage::penStroke(stroke(1, {{10, 20}, {15, 22}, {40, 60}}));
        // The same bytes 20 times: equal strokes are not merged, each becomes a shape of its own.
        for (int i = 0; i < 20; ++i)
            session.onDataChannelRawData(pen);
        const auto alive = [&] {
            return int(std::count_if(strokes.begin(), strokes.end(), [](const QPointer<ShapeModel> &s) { return !s.isNull(); }));
        };
        QCOMPARE(strokes.size(), 20);
        QCOMPARE(alive(), whiteboard ? 20 : 0);
        if (!whiteboard)
            return;
        // The shown strokes go with the whiteboard.
        QCOMPARE(canvas->getShapesNumber(), 20);
        // The presenter lets go of the canvas before it is destroyed, so it is not left with a
        // dangling pointer.
        presenter.removeWhiteboard();
        canvas.reset();
        // Polls with the event loop running, as the shapes may be deleted later than the canvas.
        QTRY_COMPARE(alive(), 0);
    }
};

QTEST_MAIN(TestDataChannel)
#include "tst_datachannel.moc"
