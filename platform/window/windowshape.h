#pragma once

#include <QRegion>

// Shapes of this program's top-level windows on the X server, for a window that must show only
// the parts it paints while no compositing manager blends its transparent pixels with what lies
// below (the X server then draws them opaque, as black). Window ids are the native ids of Qt's
// windows (QWindow::winId); the requests go over Qt's own X connection, in order with Qt's.
// Safe to call from any thread once the application object exists.
namespace platform {

// Whether a compositing manager draws this display's default screen: it owns the selection
// _NET_WM_CM_S<screen>. False without an X server.
bool compositingManagerRunning();

// Limits what the window shows, and where it takes the pointer, to `region` (window pixels).
// An empty region shows nothing. False when the X server or its SHAPE extension is missing.
bool setWindowShape(quintptr window, const QRegion &region);
// The whole window again.
bool clearWindowShape(quintptr window);

// Sends the pointer's events to `window` wherever the pointer is, except over the other windows
// of this program, which get theirs as usual (an active pointer grab with owner events). False
// when the X server refused the grab (another program holds one).
bool grabPointer(quintptr window);
void ungrabPointer();

} // namespace platform
