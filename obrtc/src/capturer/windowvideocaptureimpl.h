#pragma once

#include <obrtc/capturer/basevideocaptureimpl.h>

namespace obrtc {

// Captures one window (its own pixels, also when covered). An unmapped window keeps the
// stream alive with black frames of the last size.
class WindowVideoCaptureImpl : public DesktopCaptureModule
{
public:
    explicit WindowVideoCaptureImpl(int windowId);
    ~WindowVideoCaptureImpl() override;

    virtual int Init(const char *deviceUniqueId);

    void OnCaptureResult(platform::DesktopCapturer::Result result,
                         std::unique_ptr<platform::DesktopFrame> frame) override;

protected:
    virtual std::unique_ptr<platform::DesktopCapturer>
    createDesktopCapturer(const platform::DesktopCaptureOptions *options) = 0;
    void captureNextFrame() override;

    int outputWidth = 0;
    int outputHeight = 0;
};

class WindowsWindowVideoCapturerImpl : public WindowVideoCaptureImpl
{
public:
    explicit WindowsWindowVideoCapturerImpl(int windowId);
    ~WindowsWindowVideoCapturerImpl() override;

protected:
    std::unique_ptr<platform::DesktopCapturer>
    createDesktopCapturer(const platform::DesktopCaptureOptions *options) override;
};

} // namespace obrtc
