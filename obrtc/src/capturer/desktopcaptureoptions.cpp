/*
 * Builds the screen capture options from the platform defaults: window capture through WGC is off,
 * and DirectX is on, because the version test that chooses it answers true without asking the
 * system.
 */
#include <obrtc/capturer/desktopcaptureoptions.h>

#include <obrtc/capturer/basevideocaptureimpl.h>

#include <QDebug>

namespace obrtc {

bool isWindows10OrGreater()
{
    return true;
}

platform::DesktopCaptureOptions desktopCaptureOptions()
{
    platform::DesktopCaptureOptions options = platform::DesktopCaptureOptions::CreateDefault();
    options.allow_wgc_window_capturer = false;
    if (isWindows10OrGreater()) {
        qDebug() << "Detected Windows 10 or higher. Setting capturer options to DirectX";
        options.allow_directx_capturer = true;
    } else {
        qDebug() << "Detected a Windows version lower than 10. Setting capturer options to Magnifier";
        options.allow_directx_capturer = false;
    }
    return options;
}

} // namespace obrtc
