/*
 * Stores the video frames a source delivers together with their arrival times, and reads colours
 * back from them so that tests can check the picture. OnFrame may run on a capture thread while
 * the test thread polls, so one mutex guards both lists. The accessors return copies, which the
 * caller can walk without the lock. pixelAt and near then compare a single pixel with an expected
 * colour.
 */
#pragma once

#include <obrtc/videoframe.h>

#include <QElapsedTimer>
#include <QColor>
#include <QList>
#include <QSize>

#include <mutex>

// A sink that keeps the frames it receives and when they came.
class FrameCollector : public obrtc::VideoSinkInterface<obrtc::VideoFrame>
{
public:
    FrameCollector() { m_clock.start(); }

    void OnFrame(const obrtc::VideoFrame &frame) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.append(frame);
        m_times.append(m_clock.elapsed());
    }

    int count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_frames.size());
    }
    obrtc::VideoFrame last()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An empty collector gives a default-constructed frame, so check count() before reading
        // pixels from it.
        return m_frames.isEmpty() ? obrtc::VideoFrame() : m_frames.last();
    }
    QList<obrtc::VideoFrame> frames()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }
    QList<qint64> times()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_times;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frames.clear();
        // The clock keeps running: later times still count from construction.
        m_times.clear();
    }

private:
    std::mutex m_mutex;
    QList<obrtc::VideoFrame> m_frames;
    QList<qint64> m_times;
    QElapsedTimer m_clock;
};

// RGB of the I420 pixel at (x, y).
inline QColor pixelAt(const obrtc::VideoFrame &frame, int x, int y)
{
    auto i420 = frame.video_frame_buffer()->ToI420();
    // Video-range values: luma starts at 16 and chroma is centred on 128. Chroma has half the
    // resolution both ways, so pixel (5, 5) uses chroma sample (2, 2).
    const int Y = i420->DataY()[y * i420->StrideY() + x] - 16;
    const int U = i420->DataU()[(y / 2) * i420->StrideU() + x / 2] - 128;
    const int V = i420->DataV()[(y / 2) * i420->StrideV() + x / 2] - 128;
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    // The factors are scaled by 256, and adding 128 rounds before the shift. Luma 235 with neutral
    // chroma gives (298 * 219 + 128) >> 8 = 255, white.
    return QColor(clamp((298 * Y + 409 * V + 128) >> 8),
                  clamp((298 * Y - 100 * U - 208 * V + 128) >> 8),
                  clamp((298 * Y + 516 * U + 128) >> 8));
}

// Each channel may differ by the tolerance, which absorbs the rounding of the colour conversions.
inline bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}
