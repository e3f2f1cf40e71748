#pragma once

#include <QSize>

class QScreen;

namespace halcyon {

// The displays as the interface and the presenting code number and measure them.

// Size of a screen in device pixels; an empty size for no screen.
QSize devicePixelSize(const QScreen *screen);
// Index of the primary display among the displays, or -1 when none is primary.
int primaryDisplayIndex();
// Size in device pixels of the display at index; the desktop resolution for an index that
// names no display.
QSize screenSizeForDisplay(int index);

} // namespace halcyon
