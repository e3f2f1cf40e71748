#pragma once

#include <obrtc/capturer/basevideocaptureimpl.h>
#include <obrtc/capturer/deviceinfoimpl.h>
#include <obrtc/capturer/event.h>
#include <obrtc/capturer/vcmcapturer.h>

#include <platform/pixlane/framecapturer.h>
#include <platform/pixlane/pixlaneframe.h>

#include <QObject>
#include <QPointer>

#include <deque>

namespace obrtc {

// A capture module fed with frames received in another call: they are queued (at most six
// wait) and delivered from its own "CaptureThread"; without new frames the last one is
// delivered again every 500 ms.
class ActiveDisplayVideoCaptureImpl : public QObject,
                                      public BaseVideoCaptureImpl,
                                      public VideoSinkInterface<VideoFrame>
{
    Q_OBJECT
public:
    explicit ActiveDisplayVideoCaptureImpl(const char *deviceUniqueId, QObject *parent = nullptr);
    ~ActiveDisplayVideoCaptureImpl() override;

    void setSource(QObject *videoCapturer);
    void setHasSource(bool hasSource) { m_hasSource = hasSource; }
    bool hasSource() const { return m_hasSource; }
    QObject *source() const { return frameSource; }

    void OnFrame(const VideoFrame &frame) override;

    int32_t StartCapture(const VideoCaptureCapability &capability) override;
    int32_t StopCapture() override;
    bool CaptureStarted() override;
    int32_t CaptureSettings(VideoCaptureCapability &settings) override;

    // Frames waiting for the capture thread.
    int queuedFrames();

public Q_SLOTS:
    void onFrameReceived(std::shared_ptr<pixlane::AVDataFrame> frame, int orientation);

private:
    void deliveryLoop();
    void deliver(const std::shared_ptr<pixlane::VideoDataFrame> &frame, int fps);

    std::mutex captureLock;
    std::mutex queueLock;
    bool started = false;
    int width = -1;
    int height = -1;
    int maxFPS = 15;
    int deliveredType = 1;
    std::deque<std::shared_ptr<pixlane::VideoDataFrame>> frames;
    Event wakeEvent;
    std::shared_ptr<pixlane::VideoDataFrame> currentFrame;
    int waitTimeMs = 500;
    QPointer<QObject> frameSource;
    bool m_hasSource = false;
    std::thread captureThread;
};

class ActiveDisplayDeviceInfo : public FixedDeviceInfo
{
public:
    ActiveDisplayDeviceInfo()
        : FixedDeviceInfo({{"ADScreen", "ADScreenId"}, {"ADCamera", "ADCameraId"}}, VideoType::I420,
                          Lookup::ListedOnly)
    {
    }
};

class ActiveDisplayVcmCapturer : public VcmCapturer
{
public:
    static ActiveDisplayVcmCapturer *Create(size_t fps, size_t deviceIndex);
    bool Init(size_t fps, size_t deviceIndex);

private:
    ActiveDisplayVcmCapturer() = default;
};

// Re-emits the frames the video layer hands over as a Qt signal, on the calling thread.
class VideoCapturer : public QObject, public pixlane::FrameCapturer
{
    Q_OBJECT
public:
    VideoCapturer();
    void onFrame(const std::shared_ptr<pixlane::AVDataFrame> &frame, int orientation) override;

Q_SIGNALS:
    void frameReceived(std::shared_ptr<pixlane::AVDataFrame> frame, int orientation);
};

} // namespace obrtc
