#pragma once

#include <obrtc/capturer/videocapturemodule.h>
#include <obrtc/capturer/event.h>
#include <obrtc/capturer/videocapturerlistener.h>

#include <platform/capture/desktopcapturer.h>

#include <QSize>

namespace obrtc {

// The program's own capture modules: they may tell a listener about failures and size changes.
class BaseVideoCaptureImpl : public VideoCaptureImpl
{
public:
    explicit BaseVideoCaptureImpl(const char *deviceUniqueId);

    // The listener told of failures and size changes, or none. Callable from any thread; waits
    // for a notification under way, so that a listener taken away may be freed on its return.
    virtual void setCaptureListener(VideoCapturerListener *listener);

    // Size of a frame scaled down, never up, to fit the requested size, keeping its shape.
    static QSize scaledSize(int frameWidth, int frameHeight, int requestedWidth, int requestedHeight);

protected:
    // Tell the listener, if any (under its lock: see setCaptureListener). False without one.
    bool notifyCaptureFailed(int sourceId);
    void notifyResolutionChanged(int width, int height);

    bool errorReported = false;

private:
    std::mutex listenerLock;
    VideoCapturerListener *captureListener = nullptr;
};

// Screen and window modules: a "CaptureThread" that captures one frame per frame interval,
// scales it to fit the requested size and delivers it as ARGB.
class DesktopCaptureModule : public BaseVideoCaptureImpl, public platform::DesktopCapturer::Callback
{
public:
    DesktopCaptureModule(int sourceId, const char *deviceUniqueId);
    ~DesktopCaptureModule() override;

    int32_t StartCapture(const VideoCaptureCapability &capability) override;
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(VideoCaptureCapability &settings) override;

protected:
    virtual void captureNextFrame() = 0;

    // Scales `frame` into outputBuffer; returns the output size (empty when nothing fits).
    QSize scaleFrame(const platform::DesktopFrame &frame, int stride);
    // Hands the first width x height x 4 bytes of outputBuffer on as an ARGB frame.
    void deliver(int width, int height);
    // Hands on tightly packed ARGB rows of that size.
    void deliver(const uint8_t *argb, int width, int height);
    // The requested size, or an empty size while not started.
    QSize requestedSize();
    // Ends capture for good: the frame source is gone.
    void stopThreadAndCapturer();

    std::unique_ptr<platform::DesktopCapturer> desktopCapturer;
    bool capturerStarted = false;
    const int sourceId;
    std::vector<uint8_t> outputBuffer;
    int outputBufferSize = 0;

private:
    void captureLoop();

    std::thread captureThread;
    std::mutex lock;
    Event wakeEvent;
    int width = -1;
    int height = -1;
    int maxFPS = -1;
    int frameIntervalMs = 0;
    int videoType = 0;
    bool started = false;
};

} // namespace obrtc
