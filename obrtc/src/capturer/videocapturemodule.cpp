/*
 * Turns raw pictures into I420 frames and hands them to one registered callback. IncomingFrame
 * checks the length, converts into a pooled buffer and remembers the result, which RepeatLastFrame
 * can send again through IncomingI420. Two locks split the state: m_poolLock guards the pool and
 * the last picture, m_apiLock the callback. They are taken one after the other, not nested, and
 * the conversion runs under neither.
 */
#include <obrtc/capturer/videocapturemodule.h>

#include <libyuv/convert.h>
#include <libyuv/video_common.h>

#include <pthread.h>

#include <atomic>
#include <cstring>

namespace obrtc {

void VideoCaptureImpl::RegisterCaptureDataCallback(VideoSinkInterface<VideoFrame> *dataCallback)
{
    std::lock_guard<std::mutex> lock(m_apiLock);
    m_dataCallback = dataCallback;
}

void VideoCaptureImpl::DeRegisterCaptureDataCallback()
{
    // Delivery holds the same lock, so once this returns no OnFrame call is still running on the
    // old callback. The mutex is not recursive: a sink must not call this from within its OnFrame.
    std::lock_guard<std::mutex> lock(m_apiLock);
    m_dataCallback = nullptr;
}

int32_t VideoCaptureImpl::SetCaptureRotation(int rotation)
{
    // Any other angle, 360 and negative ones included, leaves the current rotation as it was.
    if (rotation != 0 && rotation != 90 && rotation != 180 && rotation != 270)
        return -1;
    m_rotation = rotation;
    return 0;
}

size_t VideoCaptureImpl::CalcBufferSize(VideoType type, int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Widened before multiplying, so that the product is not computed in int. A 1920x1080 YUY2
    // picture has 2,073,600 pixels and takes 4,147,200 bytes.
    const size_t pixels = size_t(width) * size_t(height);
    switch (type) {
    case VideoType::I420:
    case VideoType::IYUV:
    case VideoType::YV12:
    case VideoType::NV12:
        return I420Buffer::CalcBufferSize(width, height);
    case VideoType::YUY2:
    case VideoType::UYVY:
    case VideoType::RGB565:
        return pixels * 2;
    case VideoType::RGB24:
    case VideoType::BGR24:
        return pixels * 3;
    case VideoType::ARGB:
    case VideoType::ABGR:
    case VideoType::BGRA:
        return pixels * 4;
    default:
        return 0;
    }
}

// Has to cover the same types as CalcBufferSize. A type missing there gets size 0 and is refused
// before this is asked, so FOURCC_ANY does not reach the conversion.
static uint32_t fourcc(VideoType type)
{
    switch (type) {
    case VideoType::I420:
    case VideoType::IYUV: return libyuv::FOURCC_I420;
    case VideoType::YV12: return libyuv::FOURCC_YV12;
    case VideoType::NV12: return libyuv::FOURCC_NV12;
    case VideoType::YUY2: return libyuv::FOURCC_YUY2;
    case VideoType::UYVY: return libyuv::FOURCC_UYVY;
    case VideoType::RGB565: return libyuv::FOURCC_RGBP;
    case VideoType::RGB24: return libyuv::FOURCC_24BG;
    case VideoType::BGR24: return libyuv::FOURCC_RAW;
    case VideoType::ARGB: return libyuv::FOURCC_ARGB;
    case VideoType::ABGR: return libyuv::FOURCC_ABGR;
    case VideoType::BGRA: return libyuv::FOURCC_BGRA;
    default: return libyuv::FOURCC_ANY;
    }
}

int32_t VideoCaptureImpl::IncomingFrame(const uint8_t *videoFrame, size_t videoFrameLength,
                                        const VideoCaptureCapability &frameInfo, int64_t)
{
    const VideoType type = VideoType(frameInfo.videoType);
    const int width = frameInfo.width;
    const int height = frameInfo.height;
    const size_t expected = CalcBufferSize(type, width, height);
    // A longer buffer is accepted; only a short one could make the conversion read past its end.
    if (!videoFrame || expected == 0 || videoFrameLength < expected)
        return -1;

    auto buffer = freeBuffer(width, height);
    if (!buffer)
        return -1;
    // Pixels are not turned here: the rotation only travels with the frame.
    if (libyuv::ConvertToI420(videoFrame, videoFrameLength, buffer->MutableDataY(), buffer->StrideY(),
                              buffer->MutableDataU(), buffer->StrideU(), buffer->MutableDataV(),
                              buffer->StrideV(), 0, 0, width, height, width, height,
                              libyuv::kRotate0, fourcc(type))
        != 0)
        return -1;
    {
        // This extra reference keeps freeBuffer from handing the picture out again, so a later
        // repeat shows it unchanged. A failed conversion leaves the previous one in place.
        std::lock_guard<std::mutex> lock(m_poolLock);
        m_last = buffer;
    }

    std::lock_guard<std::mutex> lock(m_apiLock);
    if (m_dataCallback)
        m_dataCallback->OnFrame(VideoFrame(buffer, m_rotation, currentTimeUs()));
    return 0;
}

bool VideoCaptureImpl::RepeatLastFrame(int width, int height)
{
    std::shared_ptr<const I420Buffer> last;
    {
        std::lock_guard<std::mutex> lock(m_poolLock);
        last = m_last;
    }
    // After a size change the caller gets false and has to supply a fresh picture.
    if (!last || last->width() != width || last->height() != height)
        return false;
    return IncomingI420(std::move(last)) == 0;
}

void VideoCaptureImpl::addPictures(std::vector<std::shared_ptr<I420Buffer>> pictures)
{
    // With four pooled and three given, the third is dropped. The pictures need the size of those
    // already pooled, as freeBuffer compares just the front one.
    std::lock_guard<std::mutex> lock(m_poolLock);
    for (auto &picture : pictures) {
        if (picture && m_pool.size() < PoolSize)
            m_pool.push_back(std::move(picture));
    }
}

std::shared_ptr<I420Buffer> VideoCaptureImpl::freeBuffer(int width, int height)
{
    std::lock_guard<std::mutex> lock(m_poolLock);
    // A picture of another size frees the pool: the source has changed size for good.
    if (!m_pool.empty() && (m_pool.front()->width() != width || m_pool.front()->height() != height))
        m_pool.clear();
    for (const auto &buffer : m_pool) {
        // Only the pool holds it: the encoder and the previews are done with it.
        if (buffer.use_count() == 1) {
            // Their last reads happen before our writes.
            std::atomic_thread_fence(std::memory_order_acquire);
            // The returned copy raises the count to 2 before the lock is released, so the next
            // caller passes this buffer over.
            return buffer;
        }
    }
    // With all six in use the new buffer stays outside the pool and is freed by its last holder.
    auto buffer = I420Buffer::Create(width, height);
    if (buffer && m_pool.size() < PoolSize)
        m_pool.push_back(buffer);
    return buffer;
}

int32_t VideoCaptureImpl::IncomingI420(std::shared_ptr<const I420Buffer> buffer)
{
    if (!buffer)
        return -1;
    // m_last is not touched, so RepeatLastFrame still refers to the last converted picture.
    std::lock_guard<std::mutex> lock(m_apiLock);
    if (m_dataCallback)
        m_dataCallback->OnFrame(VideoFrame(std::move(buffer), m_rotation, currentTimeUs()));
    return 0;
}

std::thread startNamedThread(const char *name, std::function<void()> body)
{
    // Linux refuses thread names over 15 bytes plus the terminator instead of cutting them:
    // "DesktopCaptureThread" becomes "DesktopCaptureT".
    const std::string threadName = std::string(name).substr(0, 15);
    std::thread thread([body = std::move(body)] { body(); });
    // Named before the caller goes on, so that the name is there while the thread runs.
    pthread_setname_np(thread.native_handle(), threadName.c_str());
    // The caller must join or detach it; destroying a joinable std::thread ends the process.
    return thread;
}

} // namespace obrtc
