#pragma once

#include <obrtc/capability.h>
#include <obrtc/videoframe.h>

#include <cstdint>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace obrtc {

// A capture device that delivers frames to one data callback once started.
class VideoCaptureModule
{
public:
    virtual ~VideoCaptureModule() = default;

    virtual void RegisterCaptureDataCallback(VideoSinkInterface<VideoFrame> *dataCallback) = 0;
    virtual void DeRegisterCaptureDataCallback() = 0;
    virtual int32_t StartCapture(const VideoCaptureCapability &capability) = 0;
    virtual int32_t StopCapture() = 0;
    virtual const char *CurrentDeviceName() const = 0;
    virtual bool CaptureStarted() = 0;
    virtual int32_t CaptureSettings(VideoCaptureCapability &settings) = 0;
    // Clockwise rotation in degrees that delivered frames carry.
    virtual int32_t SetCaptureRotation(int rotation) = 0;
};

// The common part of capture modules: the data callback, and IncomingFrame, which turns a
// raw picture of the capability's type into an I420 frame and hands it to the callback.
class VideoCaptureImpl : public VideoCaptureModule
{
public:
    void RegisterCaptureDataCallback(VideoSinkInterface<VideoFrame> *dataCallback) override;
    void DeRegisterCaptureDataCallback() override;
    const char *CurrentDeviceName() const override { return m_deviceUniqueId.c_str(); }
    int32_t SetCaptureRotation(int rotation) override;

    // Returns 0, or -1 when the buffer does not hold a picture of the capability's size and type.
    int32_t IncomingFrame(const uint8_t *videoFrame, size_t videoFrameLength,
                          const VideoCaptureCapability &frameInfo, int64_t captureTime = 0);

    // Hands an I420 picture on as it is (with the capture rotation); 0, or -1 without buffer.
    int32_t IncomingI420(std::shared_ptr<const I420Buffer> buffer);

    // Hands the picture IncomingFrame made last on again, as a new frame, when it has this size
    // (the source's picture has not changed: nothing to convert); false when there is none.
    bool RepeatLastFrame(int width, int height);

    // Pictures made ready beforehand for IncomingFrame to convert into (up to the pool's size).
    void addPictures(std::vector<std::shared_ptr<I420Buffer>> pictures);

    // Bytes a picture of this type and size takes; 0 for types that IncomingFrame cannot take.
    static size_t CalcBufferSize(VideoType type, int width, int height);

protected:
    VideoCaptureImpl() = default;
    void setDeviceName(const std::string &name) { m_deviceUniqueId = name; }

private:
    // A picture of this size to convert into: one that nothing downstream holds any longer, or a
    // new one while fewer than PoolSize are out.
    std::shared_ptr<I420Buffer> freeBuffer(int width, int height);

    static constexpr size_t PoolSize = 6;
    std::mutex m_poolLock;
    std::vector<std::shared_ptr<I420Buffer>> m_pool;
    std::shared_ptr<const I420Buffer> m_last; // kept out of the pool while held
    std::mutex m_apiLock;
    VideoSinkInterface<VideoFrame> *m_dataCallback = nullptr;
    std::atomic<int> m_rotation{0}; // read while a frame is delivered
    std::string m_deviceUniqueId;
};

// Starts a thread whose system name is `name` (cut to 15 bytes).
std::thread startNamedThread(const char *name, std::function<void()> body);

} // namespace obrtc
