#pragma once

#include <whiteboard/screengrabber.h>

#include <QString>

namespace halcyon {

// The screenshots of a meeting: a QML item, a window's screen area or the whole primary screen,
// saved as PNG files in the media folder.
class ScreenshotWorker : public ScreenGrabber
{
public:
    explicit ScreenshotWorker(QObject *parent = nullptr);

    // "<App>-screenshot-yyyy-MM-dd-hh-mm-ss.png" in the media folder; a name already taken
    // within the same second gets "-1", "-2", ... before the suffix.
    static QString nextFilePath();
};

} // namespace halcyon
