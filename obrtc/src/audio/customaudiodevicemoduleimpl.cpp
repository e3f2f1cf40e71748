/*
 * Offers the platform audio object through the AudioDeviceModule interface. CreateDevice() first
 * makes the platform object for the requested layer, then runs its Init(), and returns a module
 * only if both succeed. The device, stream and volume calls pass arguments and results on
 * unchanged and keep no state here. They use m_platform without a check, so it must exist before
 * they run.
 */
#include <obrtc/audio/customaudiodevicemoduleimpl.h>

#include <obrtc/audio/linux/customaudiodevicepulsecore.h>

#include <QDebug>

namespace obrtc {

AudioDeviceModule::~AudioDeviceModule() = default;

std::shared_ptr<CustomAudioDeviceModuleImpl> CustomAudioDeviceModuleImpl::CreateDevice(int audioLayer,
                                                                                       bool muteSpeakerOnLoopback)
{
    // The constructor is private, out of reach of std::make_shared, hence the plain new.
    std::shared_ptr<CustomAudioDeviceModuleImpl> module(
        new CustomAudioDeviceModuleImpl(audioLayer, muteSpeakerOnLoopback));
    // Init() is reached only once the platform object exists. On failure the module is destroyed
    // on return, and its destructor terminates the platform object if one was made.
    if (module->CreatePlatformSpecificObjects() == -1 || module->m_platform->Init() == -1)
        return {};
    return module;
}

CustomAudioDeviceModuleImpl::CustomAudioDeviceModuleImpl(int audioLayer, bool muteSpeakerOnLoopback)
    : m_audioLayer(audioLayer)
    , m_muteSpeakerOnLoopback(muteSpeakerOnLoopback)
{
}

CustomAudioDeviceModuleImpl::~CustomAudioDeviceModuleImpl()
{
    if (m_platform)
        m_platform->Terminate();
}

int32_t CustomAudioDeviceModuleImpl::CreatePlatformSpecificObjects()
{
    // A refused layer leaves m_platform null, which is why the destructor tests it.
    if (m_audioLayer != CustomAudioLayer)
        return -1;
    m_platform.reset(new CustomAudioDevicePulseCore(m_muteSpeakerOnLoopback));
    return 0;
}

int16_t CustomAudioDeviceModuleImpl::PlayoutDevices() { return m_platform->PlayoutDevices(); }
int16_t CustomAudioDeviceModuleImpl::RecordingDevices() { return m_platform->RecordingDevices(); }
// The array bounds in the signature do not bind the caller, since both parameters are plain
// pointers. The buffers must really have these sizes, as a successful call writes them to the end.
int32_t CustomAudioDeviceModuleImpl::PlayoutDeviceName(uint16_t index, char name[MaxDeviceNameSize],
                                                       char guid[MaxGuidSize])
{
    return m_platform->PlayoutDeviceName(index, name, guid);
}
int32_t CustomAudioDeviceModuleImpl::RecordingDeviceName(uint16_t index, char name[MaxDeviceNameSize],
                                                         char guid[MaxGuidSize])
{
    return m_platform->RecordingDeviceName(index, name, guid);
}
int32_t CustomAudioDeviceModuleImpl::SetPlayoutDevice(uint16_t index) { return m_platform->SetPlayoutDevice(index); }
int32_t CustomAudioDeviceModuleImpl::SetRecordingDevice(uint16_t index) { return m_platform->SetRecordingDevice(index); }
// StartPlayout() returns -1 until this has been called, and StopPlayout() undoes both steps.
int32_t CustomAudioDeviceModuleImpl::InitPlayout() { return m_platform->InitPlayout(); }
bool CustomAudioDeviceModuleImpl::PlayoutIsInitialized() const { return m_platform->PlayoutIsInitialized(); }
int32_t CustomAudioDeviceModuleImpl::StartPlayout() { return m_platform->StartPlayout(); }
int32_t CustomAudioDeviceModuleImpl::StopPlayout() { return m_platform->StopPlayout(); }
bool CustomAudioDeviceModuleImpl::Playing() const { return m_platform->Playing(); }
int32_t CustomAudioDeviceModuleImpl::InitRecording() { return m_platform->InitRecording(); }
bool CustomAudioDeviceModuleImpl::RecordingIsInitialized() const { return m_platform->RecordingIsInitialized(); }
int32_t CustomAudioDeviceModuleImpl::StartRecording() { return m_platform->StartRecording(); }
int32_t CustomAudioDeviceModuleImpl::StopRecording() { return m_platform->StopRecording(); }
bool CustomAudioDeviceModuleImpl::Recording() const { return m_platform->Recording(); }
// The volume is a percentage from 0 to 100; larger values give -1.
int32_t CustomAudioDeviceModuleImpl::SetSpeakerVolume(uint32_t volume) { return m_platform->SetSpeakerVolume(volume); }
int32_t CustomAudioDeviceModuleImpl::SpeakerVolume(uint32_t *volume) const { return m_platform->SpeakerVolume(volume); }
int32_t CustomAudioDeviceModuleImpl::SetSpeakerMute(bool enable) { return m_platform->SetSpeakerMute(enable); }
int32_t CustomAudioDeviceModuleImpl::SpeakerMute(bool *enabled) const { return m_platform->SpeakerMute(enabled); }
// Here guid is the id that PlayoutDeviceName() fills in, so a device can be muted without being
// the chosen one.
int32_t CustomAudioDeviceModuleImpl::SetPlayoutDeviceMute(const char *guid, bool enable)
{
    return m_platform->SetPlayoutDeviceMute(guid, enable);
}
int32_t CustomAudioDeviceModuleImpl::PlayoutDeviceMute(const char *guid, bool *enabled) const
{
    return m_platform->PlayoutDeviceMute(guid, enabled);
}
int32_t CustomAudioDeviceModuleImpl::SetMicrophoneMute(bool enable) { return m_platform->SetMicrophoneMute(enable); }
int32_t CustomAudioDeviceModuleImpl::MicrophoneMute(bool *enabled) const { return m_platform->MicrophoneMute(enabled); }
// Each call makes a new element, or returns null if that fails. The platform object keeps just a
// weak reference, so the element's lifetime is up to its users.
GstElement *CustomAudioDeviceModuleImpl::CreateRecordingSource() { return m_platform->CreateRecordingSource(); }
GstElement *CustomAudioDeviceModuleImpl::CreatePlayoutSink() { return m_platform->CreatePlayoutSink(); }

} // namespace obrtc
