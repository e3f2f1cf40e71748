#pragma once

#include <remotecontrol/datachannelevents.h>

#include <QSize>

#include <functional>

namespace halcyon::systemcursor {

// Injects a peer's input events into this computer (touch-back). Mouse and wheel points are
// scaled from scaledSize to screenSize when the two differ and offset by the origin of display
// screenId; touch points are clamped to size. Events whose accepted flag is off are ignored.
class SystemCursor
{
public:
    using Factory = std::function<SystemCursor *()>;

    virtual ~SystemCursor() = default;

    // A new injector for this platform, owned by the caller; null while none is installed.
    static SystemCursor *create();
    // Installs the maker that create() uses (the platform's injector at start-up, a recorder in
    // tests); an empty maker removes it.
    static void setFactory(Factory factory);

    virtual void mouseEvent(const DataChannelMouseEvent &event, const QSize &scaledSize, const QSize &screenSize,
                            int screenId) = 0;
    virtual void wheelEvent(const DataChannelWheelEvent &event, const QSize &scaledSize, const QSize &screenSize,
                            int screenId) = 0;
    virtual void touchEvent(const DataChannelTouchEvent &event, const QSize &size, int screenId) = 0;
    virtual void keyPress(quint32 key, quint32 modifiers, bool isUnicode) = 0;
    virtual void keyRelease(quint32 key, quint32 modifiers, bool isUnicode) = 0;
    // Touch-back stops (the screen is no longer shared, the user turned it off, the call
    // ended): input not yet injected is dropped, and every key, button and touch contact still
    // held is released.
    virtual void releaseAll() {}
};

} // namespace halcyon::systemcursor
