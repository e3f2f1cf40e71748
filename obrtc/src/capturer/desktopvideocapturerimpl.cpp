#include <obrtc/capturer/desktopvideocapturerimpl.h>

#include <obrtc/capturer/screencapturereserve.h>

#include <QDebug>

#include <exception>

namespace obrtc {

DesktopVideoCapturerImpl::DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueId)
    : DesktopCaptureModule(screenId, deviceUniqueId)
{
}

DesktopVideoCapturerImpl::~DesktopVideoCapturerImpl()
{
    stopThreadAndCapturer();
}

std::unique_ptr<platform::DesktopCapturer>
DesktopVideoCapturerImpl::createDesktopCapturer(const platform::DesktopCaptureOptions *)
{
    qWarning() << "This code should be never called";
    return nullptr;
}

void DesktopVideoCapturerImpl::createCapturerTask()
{
    try {
        if ((desktopCapturer = preparedCapturer())) {
            qDebug() << Q_FUNC_INFO << "taking the prepared desktop capturer";
        } else {
            const platform::DesktopCaptureOptions options = platform::DesktopCaptureOptions::CreateDefault();
            qDebug() << Q_FUNC_INFO << "creating new desktop capturer";
            desktopCapturer = std::make_unique<platform::DesktopAndCursorComposer>(
                    createDesktopCapturer(&options), options);
        }
    } catch (const std::exception &e) {
        qWarning() << "Raised exception performing peer task:" << e.what();
    }
}

void DesktopVideoCapturerImpl::captureNextFrame()
{
    // The capturer is made (or taken from the call's reserve) on the capture thread before its
    // first frame: a capture that starts while the reserve is still being made ready waits for it
    // here, not on the thread that adds the track (the offer would wait with it). Tried once.
    if (!desktopCapturer && !creationTried) {
        creationTried = true;
        createCapturerTask();
    }
    if (!desktopCapturer) {
        qWarning() << "DesktopVideoCapturer is NULL";
        return;
    }
    if (!capturerStarted) {
        desktopCapturer->Start(this);
        capturerStarted = true;
    }
    desktopCapturer->CaptureFrame();
}

void DesktopVideoCapturerImpl::OnCaptureResult(platform::DesktopCapturer::Result result,
                                               std::unique_ptr<platform::DesktopFrame> frame)
{
    if (!CaptureStarted())
        return;
    if (result != platform::DesktopCapturer::Result::SUCCESS) {
        if (errorReported || sourceId == int(platform::DesktopCapturer::kFullDesktopScreenId))
            return;
        // Only a screen that has left the list is a failure; anything else may pass.
        const platform::DesktopCaptureOptions options = platform::DesktopCaptureOptions::CreateDefault();
        auto lister = platform::DesktopCapturer::CreateScreenCapturer(options);
        platform::DesktopCapturer::SourceList sources;
        if (lister && lister->GetSourceList(&sources)) {
            bool listed = false;
            for (const auto &source : sources)
                listed = listed || int(source.id) == sourceId;
            if (!listed) {
                notifyCaptureFailed(sourceId);
                errorReported = true;
            }
        }
        return;
    }
    if (!frame)
        return;
    const QSize requested = requestedSize();
    const QSize scaled = scaledSize(frame->width(), frame->height(), requested.width(), requested.height());
    // A still screen: the picture made from the last grab goes out again, at the same rate.
    if (frame->unchanged() && RepeatLastFrame(scaled.width(), scaled.height()))
        return;
    if (scaled == QSize(frame->width(), frame->height()) && frame->stride() == frame->width() * 4) {
        // Fits as it is: no scaling pass.
        deliver(frame->data(), frame->width(), frame->height());
        return;
    }
    const QSize out = scaleFrame(*frame, frame->width() * 4);
    if (out.isEmpty())
        return;
    deliver(out.width(), out.height());
}

InbuiltDesktopVideoCapturerImpl::InbuiltDesktopVideoCapturerImpl(int screenId,
                                                                 const char *deviceUniqueId)
    : DesktopVideoCapturerImpl(screenId, deviceUniqueId)
{
}

std::unique_ptr<platform::DesktopCapturer>
InbuiltDesktopVideoCapturerImpl::createDesktopCapturer(const platform::DesktopCaptureOptions *options)
{
    auto capturer = platform::DesktopCapturer::CreateScreenCapturer(*options);
    if (capturer)
        capturer->SelectSource(sourceId);
    return capturer;
}

std::unique_ptr<platform::DesktopCapturer> InbuiltDesktopVideoCapturerImpl::preparedCapturer()
{
    auto capturer = ScreenCaptureReserve::takeCapturer(requestedSize());
    if (!capturer)
        return nullptr;
    capturer->SelectSource(sourceId);
    // Its pictures too: the first frames are converted into pages already present.
    addPictures(ScreenCaptureReserve::takePictures());
    return capturer;
}

} // namespace obrtc
