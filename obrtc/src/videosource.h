#pragma once

#include <obrtc/videoframe.h>

#include <platform/pixlane/pixlaneframe.h>
#include <platform/pixlane/qtvideosource.h>

#include <QList>
#include <QMutex>
#include <QString>

namespace obrtc {

// A frame sink that ignores every frame.
class Sink : public VideoSinkInterface<VideoFrame>
{
public:
    void OnFrame(const VideoFrame &) override {}
};

// What QML shows: a video source for the surface item, fed as a sink of any video source or
// track. Frames cross from the delivering thread to the source's own thread by a queued signal.
class VideoSource : public pixlane::QTVideoSource, public Sink
{
    Q_OBJECT
public:
    explicit VideoSource(QObject *parent = nullptr);
    ~VideoSource() override;

    void OnFrame(const VideoFrame &frame) override;

    Q_INVOKABLE void removeRenderer(QObject *renderer);

    // Frames shown in the last second, as last counted.
    int fps() const;
    // Frames replaced by a newer one before the source's thread took them.
    quint64 droppedFrames() const;

Q_SIGNALS:
    void frameReceived(std::shared_ptr<pixlane::VideoDataFrame> frame, int rotation);
    void frameStats(int frameWidth, int frameHeight, qlonglong fps, qlonglong latency);

private Q_SLOTS:
    void onFrameReceived(std::shared_ptr<pixlane::VideoDataFrame> frame, int rotation);
    void onRenderItemChanged();

private:
    mutable QMutex m_mutex;
    int m_fps = 0;
    int m_reportedFps = 0;
    QList<qint64> m_frameTimes;

    // The newest frame not yet taken by the source's thread. At most one frameReceived waits in
    // that thread's queue; frames coming meanwhile replace this one instead of queueing.
    mutable QMutex m_pendingMutex;
    std::shared_ptr<pixlane::VideoDataFrame> m_pending;
    int m_pendingRotation = 0;
    bool m_posted = false;
    quint64 m_dropped = 0;
};

// A frame buffer that carries a frame of the video layer unchanged (decoded frames).
class VideoBufferPixlane : public VideoFrameBuffer
{
public:
    static constexpr int kType = -255;

    explicit VideoBufferPixlane(const std::shared_ptr<pixlane::VideoDataFrame> &frame);
    int type() const override { return kType; }
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    std::shared_ptr<const I420Buffer> ToI420() const override { return nullptr; }
    std::shared_ptr<pixlane::VideoDataFrame> frame() const { return m_frame; }

private:
    std::shared_ptr<pixlane::VideoDataFrame> m_frame;
    int m_width;
    int m_height;
};

// The frame as the video layer takes it; empty when its buffer kind cannot be shown.
std::shared_ptr<pixlane::VideoDataFrame> toPixlaneFrame(const VideoFrame &frame);

// Names of connection states for log lines.
QString iceConnectionStateName(int state);
QString iceGatheringStateName(int state);
QString peerConnectionStateName(int state);
QString signalingStateName(int state);

} // namespace obrtc
