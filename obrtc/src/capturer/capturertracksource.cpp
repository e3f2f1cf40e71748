/*
 * Ties a capturer to the track source that owns it: the factories build the capturer from the
 * first device index that works, and the other calls pass through to it or do nothing when there
 * is none.
 */
#include <obrtc/capturer/capturertracksource.h>

#include <obrtc/capturer/basevideocaptureimpl.h>
#include <obrtc/capturer/desktopdeviceinfo.h>
#include <obrtc/webrtccore.h>

namespace obrtc {

CapturerTrackSource::CapturerTrackSource(std::unique_ptr<VcmCapturer> capturer)
    : VideoTrackSource(false), m_capturer(std::move(capturer))
{
}

CapturerTrackSource::~CapturerTrackSource()
{
    // Stopped before it is freed, so that capture has been told to end while the object still
    // exists.
    if (m_capturer)
        m_capturer->stop();
    m_capturer.reset();
}

template<typename Capturer, typename Info>
static std::shared_ptr<CapturerTrackSource> create(size_t fps, const VideoDevice &device)
{
    std::unique_ptr<Capturer> capturer;
    Info info;
    // Stops at the first index that yields a capturer: if index 0 gives null and index 1 succeeds,
    // index 2 is not tried. No devices, or none that works, gives null.
    for (uint32_t i = 0; i < info.NumberOfDevices() && !capturer; ++i)
        capturer.reset(Capturer::Create(fps, i, device));
    if (!capturer)
        return nullptr;
    return std::make_shared<CapturerTrackSource>(std::move(capturer));
}

std::shared_ptr<CapturerTrackSource> CapturerTrackSource::createDesktop(const VideoDevice &device)
{
    return create<DesktopVcmCapturer, DesktopDeviceInfo>(
            size_t(WebRTCCore::instance()->maxScreenCaptureFps()), device);
}

std::shared_ptr<CapturerTrackSource> CapturerTrackSource::createWindow(const VideoDevice &device)
{
    return create<WindowVcmCapturer, WindowDeviceInfo>(30, device);
}

void CapturerTrackSource::stop()
{
    if (m_capturer)
        m_capturer->stop();
}

void CapturerTrackSource::updateCapability(const VideoCaptureCapability &capability)
{
    if (m_capturer)
        m_capturer->updateCapability(capability);
}

void CapturerTrackSource::setCaptureListener(VideoCapturerListener *listener)
{
    // The cast gives null both without a capturer and for a module of another kind; the listener
    // is then silently not set.
    if (auto *module = dynamic_cast<BaseVideoCaptureImpl *>(captureModule()))
        module->setCaptureListener(listener);
}

VideoCaptureModule *CapturerTrackSource::captureModule() const
{
    return m_capturer ? m_capturer->captureModule() : nullptr;
}

} // namespace obrtc
