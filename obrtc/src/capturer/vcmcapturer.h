/*
 * Frames enter a capturer in its role as a sink, through OnFrame, and leave it in its role as a
 * source, towards consumers that join with AddOrUpdateSink and go with RemoveSink. The subclasses
 * differ in what their Create and Init take to find the device. Their constructors are private, so
 * instances come from the static Create methods.
 */
#pragma once

#include <obrtc/capturer/videocapturemodule.h>
#include <obrtc/videodevice.h>

#include <QList>

#include <atomic>
#include <memory>
#include <mutex>

namespace obrtc {

// Owns one capture module and passes its frames on to any number of sinks.
class VcmCapturer : public VideoSourceInterface<VideoFrame>, public VideoSinkInterface<VideoFrame>
{
public:
    ~VcmCapturer() override;

    void AddOrUpdateSink(VideoSinkInterface<VideoFrame> *sink, const VideoSinkWants &wants) override;
    void RemoveSink(VideoSinkInterface<VideoFrame> *sink) override;
    void RequestRefreshFrame() override {}

    void OnFrame(const VideoFrame &frame) override;
    void OnDiscardedFrame() override {}
    void OnConstraintsChanged() override {}

    void stop();
    void updateCapability(const VideoCaptureCapability &capability);
    void Destroy();

    // The raw pointer does not keep the module alive, so it must not outlast the shared_ptr behind
    // it.
    VideoCaptureModule *captureModule() const { return module.get(); }
    VideoCaptureCapability currentCapability() const { return capability; }
    int sinkCount();

protected:
    VcmCapturer() = default;

    std::shared_ptr<VideoCaptureModule> module;
    VideoCaptureCapability capability;

private:
    // Not owned: a sink has to be removed before it is destroyed, or a dangling pointer stays in
    // the list.
    QList<VideoSinkInterface<VideoFrame> *> sinks;
    std::mutex lock;
    // Atomic, so that it can be read without taking the lock.
    std::atomic<bool> stopped{false};
};

class DesktopVcmCapturer : public VcmCapturer
{
public:
    static DesktopVcmCapturer *Create(size_t fps, size_t deviceIndex, const VideoDevice &device);
    bool Init(size_t fps, size_t deviceIndex, const VideoDevice &device);

private:
    explicit DesktopVcmCapturer(int sourceId) : sourceId(sourceId) {}
    int sourceId;
};

class WindowVcmCapturer : public VcmCapturer
{
public:
    static WindowVcmCapturer *Create(size_t fps, size_t deviceIndex, const VideoDevice &device);
    bool Init(size_t fps, size_t deviceIndex, const VideoDevice &device);

private:
    explicit WindowVcmCapturer(int sourceId) : sourceId(sourceId) {}
    int sourceId;
};

// Opens a camera of the system's list.
class CameraVcmCapturer : public VcmCapturer
{
public:
    static CameraVcmCapturer *Create(size_t fps, size_t index);
    bool Init(size_t fps, size_t index);

private:
    CameraVcmCapturer() = default;
};

} // namespace obrtc
