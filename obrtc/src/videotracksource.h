#pragma once

#include <obrtc/videoframe.h>

namespace obrtc {

// The source of a local video track: sinks added to it (send bins, previews) are added to the
// capturer behind it.
class VideoTrackSourceInterface : public VideoSourceInterface<VideoFrame>
{
public:
    virtual bool is_screencast() const = 0;
    virtual bool remote() const = 0;
};

class VideoTrackSource : public VideoTrackSourceInterface
{
public:
    explicit VideoTrackSource(bool remote) : m_remote(remote) {}

    void AddOrUpdateSink(VideoSinkInterface<VideoFrame> *sink, const VideoSinkWants &wants) override
    {
        if (auto *s = source())
            s->AddOrUpdateSink(sink, wants);
    }
    void RemoveSink(VideoSinkInterface<VideoFrame> *sink) override
    {
        if (auto *s = source())
            s->RemoveSink(sink);
    }
    bool is_screencast() const override { return false; }
    bool remote() const override { return m_remote; }

protected:
    virtual VideoSourceInterface<VideoFrame> *source() = 0;

private:
    bool m_remote;
};

} // namespace obrtc
