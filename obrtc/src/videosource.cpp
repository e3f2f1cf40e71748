/*
 * Takes frames on whatever thread delivers them and shows them on the source's own thread. OnFrame
 * converts a frame, leaves it in m_pending and, if no signal is waiting, emits frameReceived; the
 * queued onFrameReceived takes it from there, hands it to the base class and counts the rate.
 * m_pendingMutex guards the waiting frame and the drop count, m_mutex the display and the rate.
 * The remaining functions turn state numbers into names.
 */
#include <obrtc/videosource.h>

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

namespace obrtc {

VideoSource::VideoSource(QObject *parent) : pixlane::QTVideoSource(parent)
{
    qDebug() << "VideoSource created" << this;
    // A queued connection has to store its arguments, so their type must be registered by the time
    // a signal is queued.
    qRegisterMetaType<std::shared_ptr<pixlane::VideoDataFrame>>(
            "std::shared_ptr<pixlane::VideoDataFrame>");
    connect(this, &VideoSource::frameReceived, this, &VideoSource::onFrameReceived,
            Qt::QueuedConnection);
    connect(this, &pixlane::QTVideoSource::renderItemChanged, this,
            &VideoSource::onRenderItemChanged);
}

VideoSource::~VideoSource()
{
    qDebug() << "VideoSource destroyed" << this;
    disconnect(this, &VideoSource::frameReceived, this, &VideoSource::onFrameReceived);
}

void VideoSource::OnFrame(const VideoFrame &frame)
{
    std::shared_ptr<pixlane::VideoDataFrame> converted = toPixlaneFrame(frame);
    if (!converted)
        return;
    // A busy source thread must not let frames pile up in its event queue: while one frame
    // waits there, newer ones replace it and the thread shows the newest when it gets to it.
    {
        QMutexLocker lock(&m_pendingMutex);
        // If frames A, B and C arrive before onFrameReceived runs, C is left in m_pending,
        // m_dropped has grown by 2 and only A has emitted the signal.
        if (m_pending)
            ++m_dropped;
        m_pending = converted;
        m_pendingRotation = frame.rotation();
        if (m_posted)
            return;
        m_posted = true;
    }
    // Emitted after the lock is released, so a directly connected slot can call droppedFrames()
    // without a deadlock.
    Q_EMIT frameReceived(converted, frame.rotation());
}

void VideoSource::onFrameReceived(std::shared_ptr<pixlane::VideoDataFrame> frame, int rotation)
{
    {
        QMutexLocker pendingLock(&m_pendingMutex);
        // The waiting frame wins over the argument, which may have been replaced since the signal
        // was posted. Clearing m_posted under the same lock makes the next frame post a signal of
        // its own.
        if (m_pending) {
            frame = std::move(m_pending);
            rotation = m_pendingRotation;
            m_pending.reset();
        }
        m_posted = false;
    }
    if (!frame)
        return;
    QMutexLocker lock(&m_mutex);
    frame->rotation = rotation;
    setFrame(frame);
    const qint64 now = QDateTime::currentDateTime().toMSecsSinceEpoch();
    m_frameTimes.append(now);
    // Keeps the times of the last second: at now = 5000, 3990 goes and 4000 stays. This runs only
    // when a frame comes, so the rate keeps its last value when the stream stops.
    while (!m_frameTimes.isEmpty() && m_frameTimes.first() < now - 1000)
        m_frameTimes.removeFirst();
    m_fps = int(m_frameTimes.size());
    // Only a changed rate is reported, not a changed size alone; no latency is measured here,
    // hence -1.
    if (m_fps != m_reportedFps) {
        Q_EMIT frameStats(frame->width, frame->height, m_fps, -1);
        m_reportedFps = m_fps;
    }
}

int VideoSource::fps() const
{
    QMutexLocker lock(&m_mutex);
    return m_fps;
}

quint64 VideoSource::droppedFrames() const
{
    QMutexLocker lock(&m_pendingMutex);
    return m_dropped;
}

void VideoSource::onRenderItemChanged()
{
    // The item's window used to be announced to a process-wide hub that nothing listens to.
}

// The argument is only tested for null: the current render item is removed whichever object is
// passed. The lock keeps onFrameReceived from setting a frame between the two steps.
void VideoSource::removeRenderer(QObject *renderer)
{
    QMutexLocker lock(&m_mutex);
    if (!renderer)
        return;
    flush();
    removeRenderItem();
}

VideoBufferPixlane::VideoBufferPixlane(const std::shared_ptr<pixlane::VideoDataFrame> &frame)
    : m_frame(frame), m_width(frame ? frame->width : 0), m_height(frame ? frame->height : 0)
{
}

std::shared_ptr<pixlane::VideoDataFrame> toPixlaneFrame(const VideoFrame &frame)
{
    const auto &buffer = frame.video_frame_buffer();
    if (!buffer)
        return nullptr;
    std::shared_ptr<const I420Buffer> i420;
    switch (buffer->type()) {
    // A frame of the video layer passes through as the same object; its rotation is set later, in
    // onFrameReceived.
    case VideoBufferPixlane::kType: {
        auto pixlaneBuffer = std::dynamic_pointer_cast<const VideoBufferPixlane>(buffer);
        return pixlaneBuffer ? pixlaneBuffer->frame() : nullptr;
    }
    case VideoFrameBuffer::Native:
    case VideoFrameBuffer::I420:
        i420 = buffer->ToI420();
        break;
    // The other kinds, NV12 among them, give null, and OnFrame drops such a frame without counting
    // it in m_dropped.
    default:
        return nullptr;
    }
    if (!i420)
        return nullptr;
    // Our buffers are shared and never written once made: the frame keeps the buffer instead of
    // copying its planes.
    auto result = std::make_shared<pixlane::VideoDataFrame>(
            i420->DataY(), i420->DataU(), i420->DataV(), i420->StrideY(), i420->StrideU(),
            i420->StrideV(), i420->width(), i420->height(), pixlane::CF_I420, frame.timestamp_us(),
            false);
    // The result points into the planes of i420; this reference keeps them valid after the sender
    // has let go of its frame.
    result->keepAlive = i420;
    result->rotation = frame.rotation();
    return result;
}

// The state is the index, so names must stand in the order of the state numbers and count must
// match the array: with 3 names, state 2 gives the third and state 3 gives "Unknown(3)".
static QString nameFrom(const char *const *names, int count, int state)
{
    return state >= 0 && state < count ? QString::fromLatin1(names[state])
                                       : QStringLiteral("Unknown(%1)").arg(state);
}

QString iceConnectionStateName(int state)
{
    static const char *const names[] = {
            "IceConnection_New",       "IceConnection_Checking",     "IceConnection_Connected",
            "IceConnection_Completed", "IceConnection_Failed",       "IceConnection_Disconnected",
            "IceConnection_Closed",    "IceConnection_Max"};
    return nameFrom(names, 8, state);
}

QString iceGatheringStateName(int state)
{
    static const char *const names[] = {"IceGathering_New", "IceGathering_Gathering",
                                        "IceGathering_Complete"};
    return nameFrom(names, 3, state);
}

QString peerConnectionStateName(int state)
{
    static const char *const names[] = {
            "PeerConnectionState_New",          "PeerConnectionState_Connecting",
            "PeerConnectionState_Connected",    "PeerConnectionState_Disconnected",
            "PeerConnectionState_Failed",       "PeerConnectionState_Closed"};
    return nameFrom(names, 6, state);
}

QString signalingStateName(int state)
{
    static const char *const names[] = {"Signaling_Stable",         "Signaling_HaveLocalOffer",
                                        "Signaling_HaveLocalPrAnswer", "Signaling_HaveRemoteOffer",
                                        "Signaling_HaveRemotePrAnswer", "Signaling_Closed"};
    return nameFrom(names, 6, state);
}

} // namespace obrtc
