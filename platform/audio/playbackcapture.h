#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// Records what one sink of the sound server plays. Each stream playing on the sink is taken on
// its own, before the sink's volume and mute (after the stream's own volume), and the streams
// are mixed here: the sound still comes while the sink is muted, as a sink's monitor would not
// give it. Streams that start, stop or move to or from the sink are followed.
//
// Blocks of 10 ms (48 kHz, two channels, signed 16-bit, interleaved) are handed over at the
// pace of the clock, silence while nothing plays, on the sound server connection's thread.
class PlaybackCapture
{
public:
    static const int Rate = 48000;
    static const int Channels = 2;
    static const int BlockFrames = Rate / 100;

    using BlockHandler = std::function<void(const int16_t *samples, int frames)>;

    explicit PlaybackCapture(BlockHandler handler);
    ~PlaybackCapture();
    PlaybackCapture(const PlaybackCapture &) = delete;
    PlaybackCapture &operator=(const PlaybackCapture &) = delete;

    // Starts recording the sink (its server name); false when the server or the sink cannot
    // be reached. Blocks come until stop().
    bool start(const QString &sink);
    // No block is handed over once this returns.
    void stop();
    QString sink() const;
    // How many of the sink's streams are recorded now.
    int streamCount() const;

    struct Private;

private:
    std::unique_ptr<Private> d;
};

} // namespace platform
