#pragma once

#include <obrtc/capturer/basevideocaptureimpl.h>

namespace obrtc {

// Captures one screen, with the pointer drawn in.
class DesktopVideoCapturerImpl : public DesktopCaptureModule
{
public:
    DesktopVideoCapturerImpl(int screenId, const char *deviceUniqueId);
    ~DesktopVideoCapturerImpl() override;

    void OnCaptureResult(platform::DesktopCapturer::Result result,
                         std::unique_ptr<platform::DesktopFrame> frame) override;

protected:
    virtual std::unique_ptr<platform::DesktopCapturer>
    createDesktopCapturer(const platform::DesktopCaptureOptions *options);
    // A capturer made ready before the capture started (the pointer drawn in already), or null.
    virtual std::unique_ptr<platform::DesktopCapturer> preparedCapturer() { return nullptr; }
    void captureNextFrame() override;

private:
    void createCapturerTask();

    bool creationTried = false;
};

class InbuiltDesktopVideoCapturerImpl : public DesktopVideoCapturerImpl
{
public:
    InbuiltDesktopVideoCapturerImpl(int screenId, const char *deviceUniqueId);

protected:
    std::unique_ptr<platform::DesktopCapturer>
    createDesktopCapturer(const platform::DesktopCaptureOptions *options) override;
    std::unique_ptr<platform::DesktopCapturer> preparedCapturer() override;
};

} // namespace obrtc
