/*
 * Describes a picture as a pointer and a stride per plane, over memory that is either borrowed or
 * copied into one block. Both constructors fill m_planes and m_strides, so a reader need not know
 * how the frame was made. m_copy owns the copied block; borrowed memory is freed here only when
 * ownsData is set.
 */
#include <platform/pixlane/pixlaneframe.h>

#include <cstdlib>
#include <cstring>

namespace pixlane {

static int chromaHeight(int height)
{
    // Rounds up so that an odd height keeps its last chroma row: 5 luma rows give 3.
    return (height + 1) / 2;
}

VideoDataFrame::VideoDataFrame(const uint8_t *y, const uint8_t *u, const uint8_t *v, int strideY,
                               int strideU, int strideV, int w, int h, ColorFormat format,
                               int64_t timestampUs, bool copy)
    : width(w), height(h), colorFormat(format)
{
    timestamp = timestampUs;
    const uint8_t *src[3] = {y, u, v};
    int strides[3] = {strideY, strideU, strideV};
    int rows[3] = {h, chromaHeight(h), chromaHeight(h)};
    // NV12 has U and V interleaved in plane 1, so a third plane is ignored.
    if (format == CF_NV12) {
        rows[2] = 0;
        src[2] = nullptr;
    }
    if (!copy) {
        for (int i = 0; i < 3; ++i) {
            m_planes[i] = const_cast<uint8_t *>(src[i]);
            m_strides[i] = strides[i];
        }
        return;
    }
    size_t total = 0;
    for (int i = 0; i < 3; ++i)
        total += src[i] ? size_t(strides[i]) * rows[i] : 0;
    m_copy.reset(new uint8_t[total]);
    uint8_t *dst = m_copy.get();
    for (int i = 0; i < 3; ++i) {
        if (!src[i])
            continue;
        // Takes whole rows with their padding, so the source strides remain valid for the copy.
        std::memcpy(dst, src[i], size_t(strides[i]) * rows[i]);
        m_planes[i] = dst;
        m_strides[i] = strides[i];
        dst += size_t(strides[i]) * rows[i];
    }
}

VideoDataFrame::VideoDataFrame(uint8_t *data, int stride, int w, int h, ColorFormat format,
                               int64_t timestampUs, bool copy)
    : width(w), height(h), colorFormat(format)
{
    timestamp = timestampUs;
    const int chromaStride = (stride + 1) / 2;
    size_t total = 0;
    switch (format) {
    case CF_NV12:
        // With stride 640 and height 480: 307200 luma bytes plus 640 * 240 = 153600 for UV.
        total = size_t(stride) * h + size_t(stride) * chromaHeight(h);
        break;
    case CF_YUV420P:
    case CF_YV12:
    case CF_I420:
        total = size_t(stride) * h + 2 * size_t(chromaStride) * chromaHeight(h);
        break;
    default:
        // Here the stride counts pixels of four bytes; m_strides below holds bytes for ARGB and
        // BGRA.
        total = size_t(stride) * h * 4;
        break;
    }
    uint8_t *base = data;
    if (copy && data) {
        m_copy.reset(new uint8_t[total]);
        std::memcpy(m_copy.get(), data, total);
        base = m_copy.get();
    }
    m_planes[0] = base;
    m_strides[0] = format == CF_ARGB || format == CF_BGRA ? stride * 4 : stride;
    if (!base)
        return;
    if (format == CF_NV12) {
        m_planes[1] = base + size_t(stride) * h;
        m_strides[1] = stride;
    } else if (format == CF_YUV420P || format == CF_YV12 || format == CF_I420) {
        m_planes[1] = base + size_t(stride) * h;
        m_planes[2] = m_planes[1] + size_t(chromaStride) * chromaHeight(h);
        m_strides[1] = m_strides[2] = chromaStride;
    }
}

VideoDataFrame::~VideoDataFrame()
{
    // A copied block is released by m_copy with delete[], so it must not reach free().
    if (ownsData && !m_copy)
        std::free(m_planes[0]);
}

} // namespace pixlane
