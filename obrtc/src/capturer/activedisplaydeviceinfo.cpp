/*
 * Turns frames pushed in from outside into a capture device. Frames come in through the connected
 * source's signal or through OnFrame, meet in onFrameReceived, wait in a queue, and leave on the
 * capture thread through deliveryLoop and deliver as I420. captureLock guards the started flag and
 * the requested format, queueLock guards the queue and the current frame, and the two are not held
 * together. The capturer class binds such a module to a listed device, and the track source
 * factory takes the first device that starts.
 */
#include <obrtc/capturer/activedisplaydeviceinfo.h>

#include <obrtc/capturer/capturertracksource.h>
#include <obrtc/videosource.h>

#include <QDebug>

#include <libyuv/convert.h>

namespace obrtc {

ActiveDisplayVideoCaptureImpl::ActiveDisplayVideoCaptureImpl(const char *deviceUniqueId, QObject *parent)
    : QObject(parent), BaseVideoCaptureImpl(deviceUniqueId)
{
    // Registered under the exact spelling used in the signal and slot signatures, so that Qt can
    // find the type by name when it has to carry the argument.
    qRegisterMetaType<std::shared_ptr<pixlane::AVDataFrame>>("std::shared_ptr<pixlane::AVDataFrame>");
}

ActiveDisplayVideoCaptureImpl::~ActiveDisplayVideoCaptureImpl()
{
    // Order matters: first no new frames may come in, then the thread is told to stop, woken and
    // joined, and only then are the frames dropped. Destroying a std::thread that is still
    // joinable would end the program.
    if (frameSource)
        disconnect(frameSource, nullptr, this, nullptr);
    {
        std::lock_guard<std::mutex> guard(captureLock);
        started = false;
    }
    wakeEvent.Set();
    if (captureThread.joinable())
        captureThread.join();
    std::lock_guard<std::mutex> guard(queueLock);
    frames.clear();
    currentFrame.reset();
}

// Accepts any QObject that has a matching frameReceived signal, since the connection is made by
// signature text. The old source is disconnected first, so frames from two sources don't mix; null
// just detaches.
void ActiveDisplayVideoCaptureImpl::setSource(QObject *videoCapturer)
{
    if (videoCapturer == frameSource)
        return;
    if (frameSource)
        disconnect(frameSource, nullptr, this, nullptr);
    frameSource = videoCapturer;
    // A direct connection runs the slot on the thread that emits the signal, without needing an
    // event loop here. That is why onFrameReceived takes the locks.
    if (frameSource)
        connect(frameSource, SIGNAL(frameReceived(std::shared_ptr<pixlane::AVDataFrame>, int)), this,
                SLOT(onFrameReceived(std::shared_ptr<pixlane::AVDataFrame>, int)),
                Qt::DirectConnection);
    m_hasSource = frameSource != nullptr;
}

// Frames from a video track are converted and then follow the same path as frames from the signal.
void ActiveDisplayVideoCaptureImpl::OnFrame(const VideoFrame &frame)
{
    onFrameReceived(toPixlaneFrame(frame), frame.rotation());
}

static bool acceptedFormat(int code)
{
    return code == pixlane::CF_YUV420P || code == pixlane::CF_YV12 || code == pixlane::CF_I420
           || code == pixlane::CF_NV12;
}

// Runs on the sender's thread and only queues; the conversion work is left to the capture thread.
// Frames in a format that deliver can't handle, or that come while capture is stopped, are
// dropped.
void ActiveDisplayVideoCaptureImpl::onFrameReceived(std::shared_ptr<pixlane::AVDataFrame> frame,
                                                    int orientation)
{
    // The cast gives null for a null frame as well as for data that isn't video, so one test
    // covers both.
    auto video = std::dynamic_pointer_cast<pixlane::VideoDataFrame>(frame);
    if (!video)
        return;
    {
        std::lock_guard<std::mutex> guard(queueLock);
        // Drops the oldest frames so that a slow consumer lags by a bounded amount. With six
        // waiting, one is removed and the push below brings the count back to six.
        while (frames.size() > 5)
            frames.pop_front();
    }
    if (!acceptedFormat(video->colorFormat)) {
        qWarning() << "Warning: Incorrect format:" << int(video->colorFormat);
        return;
    }
    {
        std::lock_guard<std::mutex> guard(captureLock);
        if (!started) {
            qDebug() << "Capture is not started.";
            return;
        }
    }
    SetCaptureRotation(orientation);
    {
        std::lock_guard<std::mutex> guard(queueLock);
        frames.push_back(video);
    }
    wakeEvent.Set();
}

int ActiveDisplayVideoCaptureImpl::queuedFrames()
{
    std::lock_guard<std::mutex> guard(queueLock);
    return int(frames.size());
}

int32_t ActiveDisplayVideoCaptureImpl::StartCapture(const VideoCaptureCapability &capability)
{
    qDebug() << capability.width << " x " << capability.height;
    bool restart = false;
    {
        std::lock_guard<std::mutex> guard(captureLock);
        if (started) {
            if (capability.width == width && capability.height == height) {
                qDebug() << "Already capturing with that capability.";
                return 0;
            }
            restart = true;
        }
    }
    // Called with captureLock released: StopCapture takes that lock itself, and the thread it
    // joins needs it to see that it should end.
    if (restart)
        StopCapture();
    std::lock_guard<std::mutex> guard(captureLock);
    width = capability.width;
    height = capability.height;
    maxFPS = capability.maxFPS;
    // The lock is still held while the thread starts, so the loop's first CaptureStarted() waits
    // until the flag below is set. Without that it could read false and end at once.
    captureThread = startNamedThread("CaptureThread", [this] { deliveryLoop(); });
    started = captureThread.joinable();
    return 0;
}

// Clears the flag before waking the thread; in the other order the loop could wake, still see
// itself started, and go back to waiting for up to waitTimeMs. Calling it when nothing runs does
// no harm to the state. It must not be called from the capture thread, which can't join itself.
int32_t ActiveDisplayVideoCaptureImpl::StopCapture()
{
    {
        std::lock_guard<std::mutex> guard(captureLock);
        started = false;
    }
    wakeEvent.Set();
    if (captureThread.joinable())
        captureThread.join();
    std::lock_guard<std::mutex> guard(queueLock);
    frames.clear();
    return 0;
}

bool ActiveDisplayVideoCaptureImpl::CaptureStarted()
{
    std::lock_guard<std::mutex> guard(captureLock);
    return started;
}

int32_t ActiveDisplayVideoCaptureImpl::CaptureSettings(VideoCaptureCapability &settings)
{
    settings.maxFPS = 15;
    settings.videoType = deliveredType;
    return 0;
}

// Each pass waits for a wake-up or the timeout, then takes at most one frame from the queue. With
// an empty queue currentFrame stays as it was, and so the last picture goes out again.
void ActiveDisplayVideoCaptureImpl::deliveryLoop()
{
    while (CaptureStarted()) {
        wakeEvent.Wait(waitTimeMs);
        int fps;
        {
            std::lock_guard<std::mutex> guard(captureLock);
            // The wake-up may have come from a stop, so the flag is read again before a frame is
            // sent.
            if (!started)
                break;
            fps = maxFPS;
        }
        std::shared_ptr<pixlane::VideoDataFrame> frame;
        {
            std::lock_guard<std::mutex> guard(queueLock);
            if (!frames.empty()) {
                currentFrame = frames.front();
                frames.pop_front();
            }
            // A shared copy keeps the frame alive after the lock is released, so senders aren't
            // held up during conversion and delivery.
            frame = currentFrame;
        }
        if (!frame || !frame->data())
            continue;
        deliver(frame, fps);
    }
}

void ActiveDisplayVideoCaptureImpl::deliver(const std::shared_ptr<pixlane::VideoDataFrame> &frame, int)
{
    const int w = frame->width;
    const int h = frame->height;
    deliveredType = acceptedFormat(frame->colorFormat) ? 1 : 0;
    if (!deliveredType)
        return;
    std::shared_ptr<I420Buffer> buffer;
    switch (frame->colorFormat) {
    case pixlane::CF_NV12: {
        // Converted once; the converted frame is what repeats while no new one comes.
        buffer = I420Buffer::Create(w, h);
        libyuv::NV12ToI420(frame->plane(0), frame->stride(0), frame->plane(1), frame->stride(1),
                           buffer->MutableDataY(), buffer->StrideY(), buffer->MutableDataU(),
                           buffer->StrideU(), buffer->MutableDataV(), buffer->StrideV(), w, h);
        auto converted = std::make_shared<pixlane::VideoDataFrame>(
                buffer->MutableDataY(), buffer->StrideY(), w, h, pixlane::CF_I420, frame->timestamp,
                true);
        // The lock lives until the closing brace of this case, so it is released before
        // IncomingI420 below.
        std::lock_guard<std::mutex> guard(queueLock);
        // Replaced only if it is still the frame that was converted. A repeat then takes the plain
        // I420 copy in the default case.
        if (currentFrame == frame)
            currentFrame = converted;
        break;
    }
    case pixlane::CF_YV12:
        // YV12 stores V before U, so planes 2 and 1 are passed in swapped order to give I420's Y,
        // U, V.
        buffer = I420Buffer::Copy(w, h, frame->plane(0), frame->stride(0), frame->plane(2),
                                  frame->stride(2), frame->plane(1), frame->stride(1));
        break;
    default:
        buffer = I420Buffer::Copy(w, h, frame->plane(0), frame->stride(0), frame->plane(1),
                                  frame->stride(1), frame->plane(2), frame->stride(2));
        break;
    }
    IncomingI420(buffer);
}

// Looks up the device's name and id, builds the module, and registers this object as receiver
// before capture starts, so that the first frame already has somewhere to go. The size comes from
// the device's first capability; the rate is the caller's.
bool ActiveDisplayVcmCapturer::Init(size_t fps, size_t deviceIndex)
{
    ActiveDisplayDeviceInfo info;
    char name[256];
    char uniqueId[256];
    if (info.GetDeviceName(uint32_t(deviceIndex), name, sizeof name, uniqueId, sizeof uniqueId) != 0) {
        qDebug() << Q_FUNC_INFO << "Fatal: Cannot get device name";
        Destroy();
        return false;
    }
    module = std::make_shared<ActiveDisplayVideoCaptureImpl>(uniqueId);
    if (!module) {
        qDebug() << Q_FUNC_INFO << "Fatal: Cannot create VCM";
        return false;
    }
    module->RegisterCaptureDataCallback(this);
    info.GetCapability(module->CurrentDeviceName(), 0, capability);
    capability.maxFPS = int(fps);
    capability.videoType = int(VideoType::I420);
    if (module->StartCapture(capability) != 0) {
        qDebug() << Q_FUNC_INFO << "Fatal: Cannot start capture";
        Destroy();
        return false;
    }
    return true;
}

// Returns an owning raw pointer, or null when Init fails.
ActiveDisplayVcmCapturer *ActiveDisplayVcmCapturer::Create(size_t fps, size_t deviceIndex)
{
    auto *capturer = new ActiveDisplayVcmCapturer();
    if (!capturer->Init(fps, deviceIndex)) {
        qDebug() << "Failed to create ActiveDisplayVcmCapturer(fps = " << fps << ")";
        delete capturer;
        return nullptr;
    }
    return capturer;
}

std::shared_ptr<CapturerTrackSource> CapturerTrackSource::createActiveDisplay()
{
    std::unique_ptr<ActiveDisplayVcmCapturer> capturer;
    ActiveDisplayDeviceInfo info;
    // Tries at most the first two devices at 30 frames per second and stops at the first that
    // starts; a failed Create leaves the pointer null, so the loop moves on.
    for (uint32_t i = 0; i < info.NumberOfDevices() && i < 2 && !capturer; ++i)
        capturer.reset(ActiveDisplayVcmCapturer::Create(30, i));
    if (!capturer)
        return nullptr;
    return std::make_shared<CapturerTrackSource>(std::move(capturer));
}

VideoCapturer::VideoCapturer() : QObject(nullptr)
{
    qRegisterMetaType<std::shared_ptr<pixlane::AVDataFrame>>("std::shared_ptr<pixlane::AVDataFrame>");
}

void VideoCapturer::onFrame(const std::shared_ptr<pixlane::AVDataFrame> &frame, int orientation)
{
    if (!frame) {
        qDebug() << "The frame is not valid.";
        return;
    }
    Q_EMIT frameReceived(frame, orientation);
}

} // namespace obrtc
