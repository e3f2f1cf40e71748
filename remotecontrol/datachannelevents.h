#pragma once

#include <QPoint>
#include <QtGlobal>

namespace halcyon {

// Input events as a peer sends them over the call's data channel, decoded. Coordinates of mouse
// and wheel events are in the peer's scaled frame; touch coordinates in the session's size.

struct DataChannelMouseEvent
{
    bool accepted = false;
    int button = 0;  // Qt mouse button of the event: 0 none (a move), 1 left, 2 right
    int buttons = 0; // Qt buttons held after the event
    bool wasHeld = false;
    int modifiers = 0;
    int x = 0;
    int y = 0;
};

struct DataChannelWheelEvent
{
    bool accepted = false;
    QPoint angleDelta;
    int buttons = 0;
    int modifiers = 0;
    QPoint pixelDelta;
    int x = 0;
    int y = 0;
};

enum DataChannelKeyboardEventType { KeyboardPress = 1, KeyboardRelease = 2 };

struct DataChannelKeyboardEvent
{
    int eventType = 0;  // DataChannelKeyboardEventType
    quint32 key = 0;    // a UTF-16 code unit when isUnicode, else a Qt key code
    quint32 modifiers = 0;
    bool isUnicode = false;
};

struct DataChannelTouchEvent
{
    bool accepted = false;
    bool pressed = false;
    int contactId = 0;
    double pressure = 0;
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
};

} // namespace halcyon
