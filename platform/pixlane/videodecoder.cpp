/*
 * Holds encoded picture bytes, borrowed or copied, and supplies a factory that returns no decoder.
 */
#include <platform/pixlane/videodecoder.h>

#include <cstring>

namespace pixlane {

EncodedVideoFrame::EncodedVideoFrame(const uint8_t *data, size_t size, int64_t timestampUs, int w,
                                     int h, bool copy)
    : timestamp(timestampUs), width(w), height(h), m_data(data), m_size(size)
{
    // Otherwise m_data remains the caller's pointer, which must outlive its use here.
    if (copy && data && size) {
        m_copy.reset(new uint8_t[size]);
        std::memcpy(m_copy.get(), data, size);
        m_data = m_copy.get();
    }
}

VideoDecoder *DecoderFactory::createVideoDecoder(VideoDecoder::Config *, VideoDecoderClient *)
{
    return nullptr;
}

} // namespace pixlane
