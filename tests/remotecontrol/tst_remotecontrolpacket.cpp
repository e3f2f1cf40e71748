// The remote-control packet as it leaves on the data channel, byte for byte, and the table of
// keys the receiver knows by code.
#include <session/datachannelmessage.h>
#include <remotecontrol/remotecontrolpacket.h>

#include <QtTest>

using halcyon::DataChannelMessage;
using namespace halcyon::remotecontrol;

namespace {
// Spaces only group the fields for reading. QByteArray::fromHex skips characters that are not hex
// digits instead of failing, so a typo in a row shows up as shifted or missing bytes in layout().
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

RemoteControlPacket packet(RemoteControlEventType type, QSizeF size)
{
    RemoteControlPacket p(type);
    p.setVideoResolution(size);
    return p;
}

// Each point adds 16 payload bytes, x then y as 8-byte integers, so the length field of a row must
// be 16 times the number of points.
RemoteControlPacket points(RemoteControlEventType type, QSizeF size, const QList<QPointF> &list)
{
    RemoteControlPacket p = packet(type, size);
    p.setPoints(list);
    return p;
}

// A released key as the manager builds it: the receiver's code, or code 0 and the text.
RemoteControlPacket key(int qtKey, const QString &text)
{
    const RemoteKeyCodeMap map = remoteKeyCodeMap();
    RemoteControlPacket p = packet(Keyboard, QSizeF(1920, 1080));
    const int code = remoteKeyCode(&map, qtKey);
    // The lookup gives -1 for a key outside the table; that value must not reach the packet, where
    // 0 stands for "no code".
    p.setKeyCode(code >= 0 ? code : 0);
    // A key with a code drops its text: Space is passed with " " yet goes out as code 62 and an
    // empty payload.
    if (code < 0)
        p.setText(text);
    p.setReleased(true);
    return p;
}
} // namespace

class TestRemoteControlPacket : public QObject
{
    Q_OBJECT
private slots:
    // Numbers are little-endian: 1920 is 0x0780, so the width reads 80 07 and then six zero bytes.
    // The fields before the payload take 4+1+8+8+4+1+4 = 30 bytes, and the length counts the
    // payload alone.
    void layout_data()
    {
        QTest::addColumn<RemoteControlPacket>("packet");
        QTest::addColumn<QByteArray>("bytes");
        // kind | event | width | height | key code | released | length | payload
        const QSizeF hd(1920, 1080);
        // Coordinates are cut, not rounded: 100.7 gives 100 (0x64) and 20.2 gives 20 (0x14).
        QTest::newRow("click, fractional point")
            << points(Click, hd, {{100.7, 20.2}})
            << hex("07000000 01 8007000000000000 3804000000000000 00000000 00 10000000"
                   " 6400000000000000 1400000000000000");
        // The soft key travels as a one-byte payload, and the key code field stays 0.
        QTest::newRow("soft key Home") << [&] {
            RemoteControlPacket p = packet(SoftKey, hd);
            p.setSoftKey(1);
            return p;
        }() << hex("07000000 11 8007000000000000 3804000000000000 00000000 00 01000000 01");
        QTest::newRow("Space") << key(Qt::Key_Space, " ")
                               << hex("07000000 06 8007000000000000 3804000000000000 3e000000 01 00000000");
        // The length counts UTF-8 bytes, not characters: one é is c3 a9, length 2.
        QTest::newRow("é") << key(Qt::Key_Eacute, QString::fromUtf8("é"))
                           << hex("07000000 06 8007000000000000 3804000000000000 00000000 01 02000000 c3a9");
        // With neither a code nor text, the packet still goes out, with code 0, the released flag
        // and length 0.
        QTest::newRow("Shift alone") << key(Qt::Key_Shift, QString())
                                     << hex("07000000 06 8007000000000000 3804000000000000 00000000 01 00000000");
        QTest::newRow("drag of three points")
            << points(DragEnd, hd, {{1, 2}, {3.9, 4}, {1919, 1079.99}})
            << hex("07000000 0d 8007000000000000 3804000000000000 00000000 00 30000000"
                   " 0100000000000000 0200000000000000 0300000000000000 0400000000000000"
                   " 7f07000000000000 3704000000000000");
        // The video size is cut as well: 1919.6 gives 1919 (0x077f), where rounding would give
        // 1920.
        QTest::newRow("fractional video size") << packet(WheelUp, QSizeF(1919.6, 1080.0))
                                               << hex("07000000 09 7f07000000000000 3804000000000000 00000000 00 00000000");
        // The event byte alone carries the wheel's direction, 0x09 up and 0x0a down; there is no
        // payload.
        QTest::newRow("wheel down") << packet(WheelDown, hd)
                                    << hex("07000000 0a 8007000000000000 3804000000000000 00000000 00 00000000");
        // Points come clamped from the view; anything below zero or undefined still gives 0.
        QTest::newRow("negative and NaN coordinates")
            << points(Move, hd, {{-3, qQNaN()}})
            << hex("07000000 0e 8007000000000000 3804000000000000 00000000 00 10000000"
                   " 0000000000000000 0000000000000000");
    }
    void layout()
    {
        // This local hides the helper function packet() for the rest of the method.
        QFETCH(RemoteControlPacket, packet);
        QFETCH(QByteArray, bytes);
        QCOMPARE(DataChannelMessage::remoteControl(packet).toHex(' '), bytes.toHex(' '));
    }

    void textIsPrepended()
    {
        RemoteControlPacket p(Keyboard);
        p.setText(QString::fromUtf8("é"));
        QCOMPARE(p.payload(), QByteArray("\xc3\xa9"));
        QCOMPARE(p.text(), QString::fromUtf8("é"));
        // The second text goes in front of what the payload already holds, so the calls é, then a,
        // read back as aé.
        p.setText("a");
        QCOMPARE(p.text(), QString::fromUtf8("aé"));
    }

    void keyMap_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("code");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 67;
        QTest::newRow("Space") << int(Qt::Key_Space) << 62;
        QTest::newRow("Return") << int(Qt::Key_Return) << 66;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << 66;
        QTest::newRow("Left") << int(Qt::Key_Left) << 21;
        QTest::newRow("Right") << int(Qt::Key_Right) << 22;
        QTest::newRow("Up") << int(Qt::Key_Up) << 19;
        QTest::newRow("Down") << int(Qt::Key_Down) << 20;
        QTest::newRow("a letter") << int(Qt::Key_A) << -1;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << -1;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << -1;
    }
    void keyMap()
    {
        QFETCH(int, qtKey);
        QFETCH(int, code);
        const RemoteKeyCodeMap map = remoteKeyCodeMap();
        // The eight rows with a code cover the whole table. A key added to it fails here until
        // this count changes, and needs a row of its own.
        QCOMPARE(map.size(), 8);
        QCOMPARE(remoteKeyCode(&map, qtKey), code);
        // A null map is allowed and finds nothing, even for keys that have a code.
        QCOMPARE(remoteKeyCode(nullptr, qtKey), -1);
    }
};

QTEST_GUILESS_MAIN(TestRemoteControlPacket)
#include "tst_remotecontrolpacket.moc"
