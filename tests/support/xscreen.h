#pragma once

#include <QImage>
#include <QList>
#include <QRect>

// What the X server of $DISPLAY shows, read over a connection of its own: the pictures a user
// (and a screen capture) sees, which a grab through Qt does not give for windows X draws itself.
namespace testsupport::xscreen {

// The root window's pixels over `area` (the whole screen when empty), as RGB32.
QImage grab(const QRect &area = QRect());

// The top-level windows in stacking order, bottom first (children of the root window that are
// mapped: for managed windows the window manager's frames).
QList<quint32> stackingOrder();

// The position in stackingOrder() of the top-level window that holds `window` (the window
// itself or the frame it was put in); -1 when it is not mapped.
int stackingPosition(quint32 window);

// A window of one colour shown by a client of its own (another program, as far as the X server
// and this program's windows are concerned); it goes with the object.
class ForeignWindow
{
public:
    ForeignWindow(const QRect &geometry, QRgb colour);
    ~ForeignWindow();
    ForeignWindow(const ForeignWindow &) = delete;
    ForeignWindow &operator=(const ForeignWindow &) = delete;
    bool isValid() const { return m_window != 0; }

private:
    void *m_connection = nullptr;
    quint32 m_window = 0;
};

// The mapped windows that a process says are its own (_NET_WM_PID), top-level ones first.
QList<quint32> windowsOfProcess(qint64 pid);

// Asks the window to close as a window manager's close button does (WM_DELETE_WINDOW).
bool requestClose(quint32 window);

// Asks the window manager to close the window (_NET_CLOSE_WINDOW to the root window, as a
// pager or a title bar's X does): the manager then sends the window WM_DELETE_WINDOW.
bool askWindowManagerToClose(quint32 window);

} // namespace testsupport::xscreen
