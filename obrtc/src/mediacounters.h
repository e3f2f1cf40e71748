#pragma once

#include <obrtc/videoframe.h>

#include <QList>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

namespace obrtc {

// What the streaming threads of a peer's media count and hand on; shared with the peer's parts
// on its own thread through shared pointers, so that either side may go first.

// Packets the connection's transports received from the remote.
struct InboundActivity
{
    std::atomic<quint64> packets{0};
};

// Frames that passed one point of a media path, with their size and rate.
struct FrameCounter
{
    struct Snapshot
    {
        quint64 frames = 0;
        int width = 0;
        int height = 0;
        double fps = 0;
    };

    void count(int width, int height);
    Snapshot snapshot();

    std::mutex mutex;
    quint64 frames = 0;
    int m_width = 0;
    int m_height = 0;
    std::deque<qint64> times; // ms, the last second
};

// A received video track: its decoded frames are counted and handed to the registered
// renderers, on the streaming thread, under the feed's lock.
struct RemoteVideoFeed
{
    std::mutex mutex;
    QList<VideoSinkInterface<VideoFrame> *> sinks;
    std::shared_ptr<FrameCounter> frames = std::make_shared<FrameCounter>();
};

} // namespace obrtc
