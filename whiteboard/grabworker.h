#pragma once

#include <whiteboard/screengrabber.h>

// The canvas's grab of the desktop: an area of the primary screen, grabbed on a worker thread
// and saved in the temporary folder.
using ScreenshotWorker = halcyon::ScreenGrabber;
