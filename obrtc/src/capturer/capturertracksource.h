#pragma once

#include <obrtc/capturer/vcmcapturer.h>
#include <obrtc/capturer/videocapturerlistener.h>
#include <obrtc/videotracksource.h>

#include <memory>

namespace obrtc {

class VideoDevice;

// The source of every local video track: owns the capturer whose frames the track carries.
class CapturerTrackSource : public VideoTrackSource
{
public:
    static std::shared_ptr<CapturerTrackSource> createDesktop(const VideoDevice &device);
    static std::shared_ptr<CapturerTrackSource> createWindow(const VideoDevice &device);
    // A source fed with frames received in another call.
    static std::shared_ptr<CapturerTrackSource> createActiveDisplay();
    // The first camera that starts, at 30 frames per second.
    static std::shared_ptr<CapturerTrackSource> createCamera();

    explicit CapturerTrackSource(std::unique_ptr<VcmCapturer> capturer);
    ~CapturerTrackSource() override;

    void stop();
    void updateCapability(const VideoCaptureCapability &capability);
    void setCaptureListener(VideoCapturerListener *listener);
    VideoCaptureModule *captureModule() const;
    VcmCapturer *capturer() const { return m_capturer.get(); }

protected:
    VideoSourceInterface<VideoFrame> *source() override { return m_capturer.get(); }

private:
    std::unique_ptr<VcmCapturer> m_capturer;
};

} // namespace obrtc
