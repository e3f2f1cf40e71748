/*
 * Delivers one window's pictures, with black ones standing in when there is none. Init obtains the
 * platform capturer from the subclass, captureNextFrame asks it for a picture, and the answer
 * arrives in OnCaptureResult, which scales it, reports a new size and delivers it.
 */
#include <obrtc/capturer/windowvideocaptureimpl.h>

#include <QDebug>

#include <cstring>

namespace obrtc {

WindowVideoCaptureImpl::WindowVideoCaptureImpl(int windowId)
    : DesktopCaptureModule(windowId, "")
{
}

WindowVideoCaptureImpl::~WindowVideoCaptureImpl()
{
    stopThreadAndCapturer();
}

int WindowVideoCaptureImpl::Init(const char *)
{
    const platform::DesktopCaptureOptions options = platform::DesktopCaptureOptions::CreateDefault();
    qDebug() << Q_FUNC_INFO << "!!! creating new window capturer with Id:" << sourceId;
    desktopCapturer = createDesktopCapturer(&options);
    // Makes the next captureNextFrame call Start on the new capturer before asking it for a frame.
    capturerStarted = false;
    return 0;
}

void WindowVideoCaptureImpl::captureNextFrame()
{
    if (!desktopCapturer)
        return;
    if (!capturerStarted) {
        desktopCapturer->Start(this);
        capturerStarted = true;
    }
    desktopCapturer->CaptureFrame();
}

void WindowVideoCaptureImpl::OnCaptureResult(platform::DesktopCapturer::Result result,
                                             std::unique_ptr<platform::DesktopFrame> frame)
{
    using Result = platform::DesktopCapturer::Result;
    // Drops a result that arrives once the capture is no longer started.
    if (!CaptureStarted())
        return;
    if (result == Result::ERROR_PERMANENT) {
        // Set only when the notification succeeded, so a failed one is tried again at the next
        // permanent error.
        if (!errorReported && notifyCaptureFailed(sourceId))
            errorReported = true;
        return;
    }
    const int previousWidth = outputWidth;
    const int previousHeight = outputHeight;
    // A 1x1 frame counts as no picture and, like a temporary error, leads to the black branch;
    // 1x200 still passes.
    if (result == Result::SUCCESS && frame && (frame->width() > 1 || frame->height() > 1)) {
        const QSize out = scaleFrame(*frame, frame->stride());
        if (out.isEmpty())
            return;
        outputWidth = out.width();
        outputHeight = out.height();
    } else {
        // No picture now: keep the stream going with black frames of the last size.
        if (outputWidth == 0 || outputHeight == 0)
            return;
        // Four bytes a pixel: 1280x720 gives 3,686,400.
        const int bytes = outputWidth * outputHeight * 4;
        if (bytes != outputBufferSize || outputBuffer.empty()) {
            outputBuffer.assign(size_t(bytes), 0);
            outputBufferSize = bytes;
        } else {
            // The buffer may still hold the last real picture.
            std::memset(outputBuffer.data(), 0, size_t(bytes));
        }
    }
    // Told before the first picture of the new size goes out. Black frames keep the old size and
    // so report nothing.
    if (outputWidth != previousWidth || outputHeight != previousHeight)
        notifyResolutionChanged(outputWidth, outputHeight);
    deliver(outputWidth, outputHeight);
}

WindowsWindowVideoCapturerImpl::WindowsWindowVideoCapturerImpl(int windowId)
    : WindowVideoCaptureImpl(windowId)
{
}

WindowsWindowVideoCapturerImpl::~WindowsWindowVideoCapturerImpl()
{
    // Repeated from the base destructor, because after this body virtual calls no longer reach
    // this class.
    stopThreadAndCapturer();
}

std::unique_ptr<platform::DesktopCapturer>
WindowsWindowVideoCapturerImpl::createDesktopCapturer(const platform::DesktopCaptureOptions *options)
{
    auto capturer = platform::DesktopCapturer::CreateWindowCapturer(*options);
    if (capturer)
        capturer->SelectSource(platform::DesktopCapturer::SourceId(sourceId));
    return capturer;
}

} // namespace obrtc
