/*
 * Passes frames from a capture module to the registered sinks, and opens that module for a screen
 * or a window. Create makes the capturer and calls Init, which goes through initModule to name the
 * device, make the module, register the capturer as its callback and start the capture. Frames
 * then come in at OnFrame and go to the sinks under lock, until stop or the destructor sets
 * stopped.
 */
#include <obrtc/capturer/vcmcapturer.h>

#include <obrtc/capturer/desktopdeviceinfo.h>
#include <obrtc/capturer/desktopvideocapturerimpl.h>
#include <obrtc/capturer/windowvideocaptureimpl.h>

#include <QDebug>

namespace obrtc {

VcmCapturer::~VcmCapturer()
{
    {
        // Taking the lock waits for a frame being delivered, so its sinks are done before the list
        // is emptied.
        std::lock_guard<std::mutex> guard(lock);
        sinks.clear();
    }
    stopped = true;
    if (module)
        module->DeRegisterCaptureDataCallback();
    module.reset();
}

void VcmCapturer::AddOrUpdateSink(VideoSinkInterface<VideoFrame> *sink, const VideoSinkWants &)
{
    std::lock_guard<std::mutex> guard(lock);
    // A sink added twice stays one entry, so it gets each frame once and one RemoveSink is enough.
    if (!sinks.contains(sink))
        sinks.append(sink);
}

void VcmCapturer::RemoveSink(VideoSinkInterface<VideoFrame> *sink)
{
    std::lock_guard<std::mutex> guard(lock);
    sinks.removeOne(sink);
}

int VcmCapturer::sinkCount()
{
    std::lock_guard<std::mutex> guard(lock);
    return int(sinks.size());
}

void VcmCapturer::OnFrame(const VideoFrame &frame)
{
    if (stopped)
        return;
    // Held during delivery, so when RemoveSink returns its sink is no longer in use here. The
    // mutex is not recursive: a sink must not add or remove sinks from within its OnFrame.
    std::lock_guard<std::mutex> guard(lock);
    for (auto *sink : std::as_const(sinks)) {
        if (sink)
            sink->OnFrame(frame);
    }
}

void VcmCapturer::stop()
{
    if (stopped.exchange(true))
        return;
    if (module)
        module->StopCapture();
}

void VcmCapturer::updateCapability(const VideoCaptureCapability &newCapability)
{
    if (!module)
        return;
    module->StopCapture();
    capability = newCapability;
    module->StartCapture(newCapability);
    module->RegisterCaptureDataCallback(this);
}

void VcmCapturer::Destroy()
{
    if (!module)
        return;
    module->StopCapture();
    module->DeRegisterCaptureDataCallback();
    module.reset();
}

namespace {

// Steps common to opening a screen or a window module.
template<typename Module, typename Info, typename MakeModule, typename InitModule>
bool initModule(VcmCapturer *capturer, std::shared_ptr<VideoCaptureModule> &module,
                VideoCaptureCapability &capability, size_t deviceIndex, const VideoDevice &device,
                bool byDeviceName, MakeModule makeModule, InitModule initModule)
{
    Info info;
    char name[256];
    char uniqueId[256];
    if (info.GetDeviceName(uint32_t(deviceIndex), name, sizeof name, uniqueId, sizeof uniqueId) != 0) {
        capturer->Destroy();
        return false;
    }
    std::shared_ptr<Module> created = makeModule(uniqueId);
    // This refers to the capturer's own member, so Destroy below releases this very module;
    // created keeps the exact type for the initModule argument.
    module = created;
    if (created)
        initModule(*created, uniqueId);
    if (!module) {
        qDebug() << Q_FUNC_INFO << "Fatal: Cannot create VCM";
        return false;
    }
    // Registered before StartCapture, so the first frame already has a receiver.
    module->RegisterCaptureDataCallback(capturer);
    info.GetCapability(byDeviceName ? module->CurrentDeviceName() : uniqueId, 0, capability);
    // Size, rate and format from the device info are replaced here: it lists ARGB, but a device
    // set to 1280 x 720 at 30 starts the module with those values and I420.
    const Capability current = device.capability();
    capability.width = current.width();
    capability.height = current.height();
    capability.maxFPS = current.maxFps();
    capability.videoType = int(VideoType::I420);
    qDebug() << module->CurrentDeviceName() << capability.maxFPS << capability.width
             << capability.height << capability.videoType;
    if (module->StartCapture(capability) != 0) {
        capturer->Destroy();
        return false;
    }
    return true;
}

} // namespace

bool DesktopVcmCapturer::Init(size_t, size_t deviceIndex, const VideoDevice &device)
{
    // The rate comes from device.capability(), not from the first argument; Create uses fps
    // otherwise only in its log text.
    return initModule<InbuiltDesktopVideoCapturerImpl, DesktopDeviceInfo>(
            this, module, capability, deviceIndex, device, true,
            [this](const char *uniqueId) {
                return std::make_shared<InbuiltDesktopVideoCapturerImpl>(sourceId, uniqueId);
            },
            [](InbuiltDesktopVideoCapturerImpl &, const char *) {});
}

DesktopVcmCapturer *DesktopVcmCapturer::Create(size_t fps, size_t deviceIndex, const VideoDevice &device)
{
    auto *capturer = new DesktopVcmCapturer(device.screenId());
    if (!capturer->Init(fps, deviceIndex, device)) {
        qDebug() << "Failed to create VcmCapturer(fps = " << fps << ")";
        delete capturer;
        return nullptr;
    }
    return capturer;
}

bool WindowVcmCapturer::Init(size_t, size_t deviceIndex, const VideoDevice &device)
{
    // The window module is made without the unique id, so the id follows through its Init.
    return initModule<WindowsWindowVideoCapturerImpl, WindowDeviceInfo>(
            this, module, capability, deviceIndex, device, false,
            [this](const char *) { return std::make_shared<WindowsWindowVideoCapturerImpl>(sourceId); },
            [](WindowsWindowVideoCapturerImpl &m, const char *uniqueId) { m.Init(uniqueId); });
}

WindowVcmCapturer *WindowVcmCapturer::Create(size_t fps, size_t deviceIndex, const VideoDevice &device)
{
    auto *capturer = new WindowVcmCapturer(device.windowId());
    if (!capturer->Init(fps, deviceIndex, device)) {
        qDebug() << "Failed to create VcmCapturer(fps = " << fps << ")";
        delete capturer;
        return nullptr;
    }
    return capturer;
}

} // namespace obrtc
