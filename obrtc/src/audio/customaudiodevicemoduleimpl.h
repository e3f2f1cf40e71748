#pragma once

#include <obrtc/audiodevicemodule.h>

#include <memory>

namespace obrtc {

class CustomAudioDevicePulseCore;

// The audio device module of the core: the sound server's devices plus the
// recording device "AudioLoopBack" that records what the computer plays. The
// platform object it drives is made by CreatePlatformSpecificObjects.
class CustomAudioDeviceModuleImpl : public AudioDeviceModule
{
public:
    // The audio layer of this module, outside the engine's own layers.
    static const int CustomAudioLayer = -255;

    // A module for the audio layer, or null when it cannot be set up.
    static std::shared_ptr<CustomAudioDeviceModuleImpl> CreateDevice(int audioLayer, bool muteSpeakerOnLoopback);

    ~CustomAudioDeviceModuleImpl() override;

    int32_t CreatePlatformSpecificObjects();

    int16_t PlayoutDevices() override;
    int16_t RecordingDevices() override;
    int32_t PlayoutDeviceName(uint16_t index, char name[MaxDeviceNameSize], char guid[MaxGuidSize]) override;
    int32_t RecordingDeviceName(uint16_t index, char name[MaxDeviceNameSize], char guid[MaxGuidSize]) override;
    int32_t SetPlayoutDevice(uint16_t index) override;
    int32_t SetRecordingDevice(uint16_t index) override;
    int32_t InitPlayout() override;
    bool PlayoutIsInitialized() const override;
    int32_t StartPlayout() override;
    int32_t StopPlayout() override;
    bool Playing() const override;
    int32_t InitRecording() override;
    bool RecordingIsInitialized() const override;
    int32_t StartRecording() override;
    int32_t StopRecording() override;
    bool Recording() const override;
    int32_t SetSpeakerVolume(uint32_t volume) override;
    int32_t SpeakerVolume(uint32_t *volume) const override;
    int32_t SetSpeakerMute(bool enable) override;
    int32_t SpeakerMute(bool *enabled) const override;
    int32_t SetPlayoutDeviceMute(const char *guid, bool enable) override;
    int32_t PlayoutDeviceMute(const char *guid, bool *enabled) const override;
    int32_t SetMicrophoneMute(bool enable) override;
    int32_t MicrophoneMute(bool *enabled) const override;
    GstElement *CreateRecordingSource() override;
    GstElement *CreatePlayoutSink() override;

    // The platform object, for tests and diagnostics.
    CustomAudioDevicePulseCore *platformObject() const { return m_platform.get(); }

private:
    CustomAudioDeviceModuleImpl(int audioLayer, bool muteSpeakerOnLoopback);

    const int m_audioLayer;
    const bool m_muteSpeakerOnLoopback;
    std::unique_ptr<CustomAudioDevicePulseCore> m_platform;
};

} // namespace obrtc
