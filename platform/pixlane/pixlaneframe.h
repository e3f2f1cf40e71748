#pragma once

#include <QMetaType>

#include <cstdint>
#include <memory>

// The picture types of the video layer: frames handed to the surface item for showing.
namespace pixlane {

enum ColorFormat : int {
    CF_UNKNOWN = 0,
    CF_ARGB = 1,
    CF_YUV420P = 2, // planar 4:2:0, laid out as I420
    CF_YV12 = 3,    // planar 4:2:0, V plane before U
    CF_I420 = 4,
    CF_BGRA = 5,
    CF_NV12 = 6,    // Y plane, then interleaved UV
};

class AVDataFrame
{
public:
    virtual ~AVDataFrame() = default;
    virtual bool isVideo() const { return false; }
    int64_t timestamp = 0; // microseconds
};

class VideoDataFrame : public AVDataFrame
{
public:
    // Planar picture. With copy set the planes are copied (the caller may free them at once);
    // otherwise they must outlive the frame.
    VideoDataFrame(const uint8_t *y, const uint8_t *u, const uint8_t *v, int strideY, int strideU,
                   int strideV, int width, int height, ColorFormat format, int64_t timestampUs,
                   bool copy);
    // Packed picture (planes one after another, as the format lays them out): data, row width
    // of the luma plane, picture width, height.
    VideoDataFrame(uint8_t *data, int stride, int width, int height, ColorFormat format,
                   int64_t timestampUs, bool copy);
    ~VideoDataFrame() override;

    VideoDataFrame(const VideoDataFrame &) = delete;
    VideoDataFrame &operator=(const VideoDataFrame &) = delete;

    bool isVideo() const override { return true; }
    uint8_t *data() const { return m_planes[0]; }

    // Plane i (0 = Y; for NV12 1 = UV) and its row length in bytes.
    const uint8_t *plane(int i) const { return m_planes[i]; }
    int stride(int i) const { return m_strides[i]; }

    int width = 0;
    int height = 0;
    int rotation = 0; // degrees, clockwise
    ColorFormat colorFormat = CF_UNKNOWN;
    // When set, the frame frees data() with free() (a packed frame over a malloc buffer).
    bool ownsData = false;
    // Whatever owns planes that were not copied; kept as long as the frame.
    std::shared_ptr<const void> keepAlive;

private:
    uint8_t *m_planes[3] = {nullptr, nullptr, nullptr};
    int m_strides[3] = {0, 0, 0};
    std::unique_ptr<uint8_t[]> m_copy;
};

} // namespace pixlane

Q_DECLARE_METATYPE(std::shared_ptr<pixlane::VideoDataFrame>)
Q_DECLARE_METATYPE(std::shared_ptr<pixlane::AVDataFrame>)
