/*
 * Allocates I420 and NV12 pictures and converts the second into the first through libyuv. The
 * constructors are private, so buffers come from Create, which refuses sizes of zero or less. New
 * pixels are uninitialised: the caller of Create has to write the planes before sharing the
 * buffer.
 */
#include <obrtc/videoframe.h>

#include <libyuv/convert.h>
#include <libyuv/planar_functions.h>

#include <chrono>
#include <cstring>

namespace obrtc {

// Chroma is halved in both directions and rounded up, so odd sizes keep their last column and row:
// 5 x 3 takes 15 + 2 * (3 * 2) = 27 bytes.
size_t I420Buffer::CalcBufferSize(int width, int height)
{
    const size_t chroma = size_t((width + 1) / 2) * size_t((height + 1) / 2);
    return size_t(width) * size_t(height) + 2 * chroma;
}

I420Buffer::I420Buffer(int width, int height)
    : m_width(width),
      m_height(height),
      m_strideY(width),
      m_strideUV((width + 1) / 2),
      m_size(CalcBufferSize(width, height)),
      m_data(new uint8_t[m_size])
{
}

std::shared_ptr<I420Buffer> I420Buffer::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    return std::shared_ptr<I420Buffer>(new I420Buffer(width, height));
}

std::shared_ptr<I420Buffer> I420Buffer::Copy(int width, int height, const uint8_t *y, int strideY,
                                             const uint8_t *u, int strideU, const uint8_t *v,
                                             int strideV)
{
    auto buffer = Create(width, height);
    if (!buffer)
        return nullptr;
    libyuv::I420Copy(y, strideY, u, strideU, v, strideV, buffer->MutableDataY(), buffer->StrideY(),
                     buffer->MutableDataU(), buffer->StrideU(), buffer->MutableDataV(),
                     buffer->StrideV(), width, height);
    return buffer;
}

// A UV row is rounded up to an even width, as U and V come in pairs: 5 x 3 takes 15 + 6 * 2 = 27
// bytes.
NV12Buffer::NV12Buffer(int width, int height)
    : m_width(width),
      m_height(height),
      m_data(new uint8_t[size_t(width) * height + size_t(width + (width & 1)) * ((height + 1) / 2)])
{
}

std::shared_ptr<NV12Buffer> NV12Buffer::Create(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    return std::shared_ptr<NV12Buffer>(new NV12Buffer(width, height));
}

std::shared_ptr<const I420Buffer> NV12Buffer::ToI420() const
{
    // Needs no null check, as this buffer's own size already passed the same test.
    auto out = I420Buffer::Create(m_width, m_height);
    libyuv::NV12ToI420(DataY(), StrideY(), DataUV(), StrideUV(), out->MutableDataY(), out->StrideY(),
                       out->MutableDataU(), out->StrideU(), out->MutableDataV(), out->StrideV(),
                       m_width, m_height);
    return out;
}

// Counts from an arbitrary start, so the values serve for differences and order, not as a date.
int64_t currentTimeUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

} // namespace obrtc
