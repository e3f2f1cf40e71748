#pragma once

#include <platform/pixlane/pixlaneframe.h>

#include <cstddef>
#include <cstdint>
#include <memory>

// The video layer's decoder interface. This system has no decoder of its own behind it:
// DecoderFactory::createVideoDecoder answers null for every codec, and received video is decoded
// by the RTC layer's software path.
namespace pixlane {

// One encoded picture; the bytes stay valid only while decode() runs.
class EncodedVideoFrame
{
public:
    EncodedVideoFrame(const uint8_t *data, size_t size, int64_t timestampUs, int width, int height,
                      bool copy);

    const uint8_t *data() const { return m_data; }
    size_t size() const { return m_size; }
    int64_t timestamp = 0; // microseconds
    int width = 0;
    int height = 0;

private:
    const uint8_t *m_data = nullptr;
    size_t m_size = 0;
    std::unique_ptr<uint8_t[]> m_copy;
};

// Receives what a decoder produces.
class VideoDecoderClient
{
public:
    virtual ~VideoDecoderClient() = default;
    virtual void onDecodedFrame(const std::shared_ptr<VideoDataFrame> &frame) = 0;
    virtual void onDecoderEvent(int event) { (void)event; }
};

class VideoDecoder
{
public:
    enum Codec : int { H264 = 2, VP8 = 4, VP9 = 5 };
    // decode() results: accepted (Ok, OkNoOutput, OkKeyFrame), Busy (the frame was not taken);
    // anything else is an error.
    enum Result : int { Ok = 0, Busy = 268, OkNoOutput = 269, OkKeyFrame = 270, Error = -1 };

    struct Config
    {
        int flags = 0;
        int codec = 0;
        bool lowLatency = false;
        void *sharedContext = nullptr;
        int maxWidth = 0;
        int maxHeight = 0;
    };

    virtual ~VideoDecoder() = default;
    virtual int initialise(Config *config, VideoDecoderClient *client) = 0;
    virtual void stop() = 0;
    virtual void reset() {}
    virtual int decode(std::shared_ptr<EncodedVideoFrame> &frame) = 0;
};

class DecoderFactory
{
public:
    // A decoder for config->codec, or null when there is none (always, here).
    static VideoDecoder *createVideoDecoder(VideoDecoder::Config *config, VideoDecoderClient *client);
};

} // namespace pixlane
