#pragma once

#include <cstdint>
#include <memory>

// The picture types of the RTC layer: capture capabilities, frame buffers, frames, and the
// sink and source interfaces through which capturers, send bins, receive bins and renderers
// exchange frames. Frames are shared, never copied, between the sinks of one source.
namespace obrtc {

// Pixel layouts a capture module can deliver; the `videoType` of a VideoCaptureCapability.
enum class VideoType : int {
    Unknown = 0,
    I420 = 1,
    IYUV = 2,
    RGB24 = 3,
    BGR24 = 4,
    ARGB = 5,
    ABGR = 6,
    RGB565 = 7,
    YUY2 = 8,
    YV12 = 9,
    UYVY = 10,
    MJPEG = 11,
    BGRA = 12,
    NV12 = 13,
};

class I420Buffer;

class VideoFrameBuffer
{
public:
    // Buffer kinds; values outside this list mark buffers of our own (see VideoBufferPixlane).
    enum Type : int { Native = 0, I420 = 1, I420A, I422, I444, I010, I210, I410, NV12 };

    virtual ~VideoFrameBuffer() = default;
    virtual int type() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // An I420 view of the pixels (converted when needed), or null.
    virtual std::shared_ptr<const I420Buffer> ToI420() const = 0;
};

// A planar 4:2:0 buffer in one allocation: Y, then U, then V.
class I420Buffer : public VideoFrameBuffer, public std::enable_shared_from_this<I420Buffer>
{
public:
    static std::shared_ptr<I420Buffer> Create(int width, int height);
    // Copies the planes of another picture.
    static std::shared_ptr<I420Buffer> Copy(int width, int height, const uint8_t *y, int strideY,
                                            const uint8_t *u, int strideU, const uint8_t *v,
                                            int strideV);

    int type() const override { return I420; }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    std::shared_ptr<const I420Buffer> ToI420() const override { return shared_from_this(); }

    const uint8_t *DataY() const { return m_data.get(); }
    const uint8_t *DataU() const { return m_data.get() + m_strideY * m_height; }
    const uint8_t *DataV() const { return DataU() + m_strideUV * ((m_height + 1) / 2); }
    uint8_t *MutableDataY() { return m_data.get(); }
    uint8_t *MutableDataU() { return const_cast<uint8_t *>(DataU()); }
    uint8_t *MutableDataV() { return const_cast<uint8_t *>(DataV()); }
    int StrideY() const { return m_strideY; }
    int StrideU() const { return m_strideUV; }
    int StrideV() const { return m_strideUV; }
    // Bytes of the whole allocation (Y + U + V, tightly packed).
    size_t size() const { return m_size; }

    // Bytes an I420 picture of this size takes.
    static size_t CalcBufferSize(int width, int height);

private:
    I420Buffer(int width, int height);
    int m_width;
    int m_height;
    int m_strideY;
    int m_strideUV;
    size_t m_size;
    std::unique_ptr<uint8_t[]> m_data;
};

// A semi-planar 4:2:0 buffer (Y plane, then interleaved UV), converted to I420 on request.
class NV12Buffer : public VideoFrameBuffer
{
public:
    static std::shared_ptr<NV12Buffer> Create(int width, int height);

    int type() const override { return NV12; }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    std::shared_ptr<const I420Buffer> ToI420() const override;

    const uint8_t *DataY() const { return m_data.get(); }
    const uint8_t *DataUV() const { return m_data.get() + m_width * m_height; }
    uint8_t *MutableDataY() { return m_data.get(); }
    uint8_t *MutableDataUV() { return m_data.get() + m_width * m_height; }
    int StrideY() const { return m_width; }
    int StrideUV() const { return m_width + (m_width & 1); }

private:
    NV12Buffer(int width, int height);
    int m_width;
    int m_height;
    std::unique_ptr<uint8_t[]> m_data;
};

class VideoFrame
{
public:
    VideoFrame() = default;
    VideoFrame(std::shared_ptr<const VideoFrameBuffer> buffer, int rotation, int64_t timestampUs)
        : m_buffer(std::move(buffer)), m_rotation(rotation), m_timestampUs(timestampUs)
    {
    }

    const std::shared_ptr<const VideoFrameBuffer> &video_frame_buffer() const { return m_buffer; }
    int width() const { return m_buffer ? m_buffer->width() : 0; }
    int height() const { return m_buffer ? m_buffer->height() : 0; }
    // Clockwise rotation in degrees (0, 90, 180, 270) to apply when showing the frame.
    int rotation() const { return m_rotation; }
    int64_t timestamp_us() const { return m_timestampUs; }

private:
    std::shared_ptr<const VideoFrameBuffer> m_buffer;
    int m_rotation = 0;
    int64_t m_timestampUs = 0;
};

struct VideoSinkWants
{
};

template<typename FrameT>
class VideoSinkInterface
{
public:
    virtual ~VideoSinkInterface() = default;
    virtual void OnFrame(const FrameT &frame) = 0;
    virtual void OnDiscardedFrame() {}
    virtual void OnConstraintsChanged() {}
};

template<typename FrameT>
class VideoSourceInterface
{
public:
    virtual ~VideoSourceInterface() = default;
    virtual void AddOrUpdateSink(VideoSinkInterface<FrameT> *sink, const VideoSinkWants &wants) = 0;
    virtual void RemoveSink(VideoSinkInterface<FrameT> *sink) = 0;
    virtual void RequestRefreshFrame() {}
};

// Monotonic microseconds for frame time stamps.
int64_t currentTimeUs();

} // namespace obrtc
