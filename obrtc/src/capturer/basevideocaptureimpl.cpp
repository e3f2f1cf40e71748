/*
 * Gives capture modules a listener for failures and size changes, and runs the capture thread for
 * screens and windows. StartCapture stores the requested format and starts captureLoop, which
 * calls the subclass's captureNextFrame at the requested pace. The subclass is expected to scale
 * with scaleFrame and pass the result on with deliver. The format and the started flag are shared
 * between threads under one lock, while the output buffer is used without it.
 */
#include <obrtc/capturer/basevideocaptureimpl.h>

#include <QDebug>
#include <QElapsedTimer>

#include <libyuv/scale_argb.h>

#include <algorithm>
#include <cstring>

namespace obrtc {

BaseVideoCaptureImpl::BaseVideoCaptureImpl(const char *deviceUniqueId)
{
    if (!deviceUniqueId) {
        qDebug() << Q_FUNC_INFO << "Fatal: Invalid device unique id";
        return;
    }
    // A longer id is not stored, and the device name stays as the base class left it.
    if (std::strlen(deviceUniqueId) <= 1024)
        setDeviceName(deviceUniqueId);
}

void BaseVideoCaptureImpl::setCaptureListener(VideoCapturerListener *listener)
{
    std::lock_guard<std::mutex> guard(listenerLock);
    captureListener = listener;
}

bool BaseVideoCaptureImpl::notifyCaptureFailed(int sourceId)
{
    std::lock_guard<std::mutex> guard(listenerLock);
    if (!captureListener)
        return false;
    // Called with listenerLock held, so the listener must not call setCaptureListener from inside
    // the callback: the mutex isn't recursive.
    captureListener->onCaptureFailed(sourceId);
    return true;
}

void BaseVideoCaptureImpl::notifyResolutionChanged(int width, int height)
{
    std::lock_guard<std::mutex> guard(listenerLock);
    if (captureListener)
        captureListener->onResolutionChanged(width, height);
}

// Takes the smaller of the two ratios so that both sides fit, and caps it at 1. A 1920x1080 frame
// asked to fit 960x960 has ratios 0.5 and about 0.89, giving 960x540; a 640x480 frame asked for
// 1280x720 stays 640x480. Sides are cut to whole pixels, so a very thin frame can end with a side
// of 0.
QSize BaseVideoCaptureImpl::scaledSize(int frameWidth, int frameHeight, int requestedWidth,
                                       int requestedHeight)
{
    if (frameWidth <= 0 || frameHeight <= 0)
        return {};
    float scale = std::min(float(requestedWidth) / float(frameWidth),
                           float(requestedHeight) / float(frameHeight));
    scale = std::min(scale, 1.0f);
    return QSize(int(float(frameWidth) * scale), int(float(frameHeight) * scale));
}

DesktopCaptureModule::DesktopCaptureModule(int sourceId, const char *deviceUniqueId)
    : BaseVideoCaptureImpl(deviceUniqueId), sourceId(sourceId)
{
}

DesktopCaptureModule::~DesktopCaptureModule()
{
    // Subclasses join the thread in their own destructors (captureNextFrame is theirs); this
    // is the last guard.
    stopThreadAndCapturer();
}

// Joins without checking which thread is calling, so it must not run on the capture thread. The
// capturer's flag is reset only after the join, when the loop no longer runs.
void DesktopCaptureModule::stopThreadAndCapturer()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        started = false;
    }
    wakeEvent.Set();
    if (captureThread.joinable())
        captureThread.join();
    capturerStarted = false;
}

int32_t DesktopCaptureModule::StartCapture(const VideoCaptureCapability &capability)
{
    bool restart = false;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (started) {
            if (capability.width == width && capability.height == height
                && capability.videoType == videoType) {
                qDebug() << "Already capturing.";
                return 0;
            }
            restart = true;
        }
    }
    // The lock is released by now, because StopCapture takes it and the thread being joined needs
    // it too.
    if (restart)
        StopCapture();

    std::lock_guard<std::mutex> guard(lock);
    width = capability.width;
    height = capability.height;
    videoType = capability.videoType;
    maxFPS = capability.maxFPS;
    // Whole milliseconds: 30 frames per second gives 33. A rate of 0 or less gives 0, which means
    // no pause between frames.
    frameIntervalMs = maxFPS > 0 ? 1000 / maxFPS : 0;
    // Started under the lock, so the loop can't test the flag before the next line has set it.
    captureThread = startNamedThread("CaptureThread", [this] { captureLoop(); });
    started = captureThread.joinable();
    return 0;
}

int32_t DesktopCaptureModule::StopCapture()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        started = false;
    }
    wakeEvent.Set();
    // A stop may come from the capture thread itself, which can't join itself. The loop then ends
    // at its next check, and the thread stays joinable for a later stop or the destructor.
    if (captureThread.joinable() && captureThread.get_id() != std::this_thread::get_id())
        captureThread.join();
    return 0;
}

bool DesktopCaptureModule::CaptureStarted()
{
    std::lock_guard<std::mutex> guard(lock);
    return started;
}

int32_t DesktopCaptureModule::CaptureSettings(VideoCaptureCapability &settings)
{
    std::lock_guard<std::mutex> guard(lock);
    settings.width = width;
    settings.height = height;
    settings.maxFPS = maxFPS;
    settings.videoType = videoType;
    return 0;
}

// Time spent capturing counts towards the interval: with 33 ms and a capture of 10 ms it waits 23
// ms, and after a capture of 40 ms it goes on at once. Waiting on the event rather than sleeping
// lets a stop cut the pause short.
void DesktopCaptureModule::captureLoop()
{
    while (CaptureStarted()) {
        QElapsedTimer timer;
        timer.start();
        captureNextFrame();
        const qint64 elapsed = timer.elapsed();
        int interval;
        {
            std::lock_guard<std::mutex> guard(lock);
            interval = frameIntervalMs;
        }
        if (elapsed >= 0 && elapsed < interval)
            wakeEvent.Wait(int(interval - elapsed));
    }
}

QSize DesktopCaptureModule::requestedSize()
{
    std::lock_guard<std::mutex> guard(lock);
    return QSize(width, height);
}

// Copies the requested size under the lock and scales outside it, so other threads aren't blocked
// meanwhile. The initial size of -1 by -1 gives an empty result, and nothing is written.
QSize DesktopCaptureModule::scaleFrame(const platform::DesktopFrame &frame, int stride)
{
    int requestedWidth, requestedHeight;
    {
        std::lock_guard<std::mutex> guard(lock);
        requestedWidth = width;
        requestedHeight = height;
    }
    const QSize out = scaledSize(frame.width(), frame.height(), requestedWidth, requestedHeight);
    if (out.isEmpty())
        return {};
    const int bytes = out.width() * out.height() * 4;
    // Reallocated only when the byte count changes; 960x540 needs 2,073,600 bytes.
    if (bytes != outputBufferSize || outputBuffer.empty()) {
        outputBuffer.assign(size_t(bytes), 0);
        outputBufferSize = bytes;
    }
    // The source stride is given separately because captured rows may be padded; the output rows
    // are packed at four bytes per pixel.
    libyuv::ARGBScale(frame.data(), stride, frame.width(), frame.height(), outputBuffer.data(),
                      out.width() * 4, out.width(), out.height(), libyuv::kFilterBilinear);
    return out;
}

// Needs a scaleFrame call before it, with the size that call returned.
void DesktopCaptureModule::deliver(int outWidth, int outHeight)
{
    deliver(outputBuffer.data(), outWidth, outHeight);
}

void DesktopCaptureModule::deliver(const uint8_t *argb, int outWidth, int outHeight)
{
    VideoCaptureCapability settings;
    // Supplies the frame rate; the size and type are then overwritten with what the buffer really
    // holds. It takes the lock, so the caller must not hold it.
    CaptureSettings(settings);
    settings.width = outWidth;
    settings.height = outHeight;
    settings.videoType = int(VideoType::ARGB);
    settings.interlaced = false;
    IncomingFrame(argb, size_t(outWidth) * outHeight * 4, settings, 0);
}

} // namespace obrtc
