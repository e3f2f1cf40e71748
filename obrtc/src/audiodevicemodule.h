#pragma once

#include <cstdint>
#include <functional>
#include <memory>

typedef struct _GstElement GstElement;

namespace obrtc {

// The audio device module the core owns from init to deinit: recording and
// playout devices of calls. The audio code provides the implementation and
// registers how to create it with WebRTCCore::setAudioDeviceModuleCreator.
//
// Devices are addressed by index as the engine's audio device modules do:
// 0 .. RecordingDevices() - 1 (PlayoutDevices() - 1), and DefaultDeviceIndex
// for the system's default device. Operations answer 0 for success and -1 for
// failure; the counts are -1 when the system cannot list its devices now (the
// devices listed before stay for the name look-ups). Calls record from the one recording stream of the module and play
// through sinks of the chosen playout device.
class AudioDeviceModule
{
public:
    static const uint16_t DefaultDeviceIndex = 65535;
    // Sizes of the name and id buffers of the name look-ups.
    static const int MaxDeviceNameSize = 128;
    static const int MaxGuidSize = 128;

    virtual ~AudioDeviceModule();

    virtual int16_t PlayoutDevices() = 0;
    virtual int16_t RecordingDevices() = 0;
    virtual int32_t PlayoutDeviceName(uint16_t index, char name[MaxDeviceNameSize], char guid[MaxGuidSize]) = 0;
    virtual int32_t RecordingDeviceName(uint16_t index, char name[MaxDeviceNameSize], char guid[MaxGuidSize]) = 0;
    virtual int32_t SetPlayoutDevice(uint16_t index) = 0;
    virtual int32_t SetRecordingDevice(uint16_t index) = 0;

    virtual int32_t InitPlayout() = 0;
    virtual bool PlayoutIsInitialized() const = 0;
    virtual int32_t StartPlayout() = 0;
    virtual int32_t StopPlayout() = 0;
    virtual bool Playing() const = 0;
    virtual int32_t InitRecording() = 0;
    virtual bool RecordingIsInitialized() const = 0;
    virtual int32_t StartRecording() = 0;
    virtual int32_t StopRecording() = 0;
    virtual bool Recording() const = 0;

    // Speaker volume 0 to 100 of the playout device.
    virtual int32_t SetSpeakerVolume(uint32_t volume) = 0;
    virtual int32_t SpeakerVolume(uint32_t *volume) const = 0;
    virtual int32_t SetSpeakerMute(bool enable) = 0;
    virtual int32_t SpeakerMute(bool *enabled) const = 0;
    // Mute of the playout device with that id (a PlayoutDeviceName guid), in use
    // or not.
    virtual int32_t SetPlayoutDeviceMute(const char *guid, bool enable) = 0;
    virtual int32_t PlayoutDeviceMute(const char *guid, bool *enabled) const = 0;
    virtual int32_t SetMicrophoneMute(bool enable) = 0;
    virtual int32_t MicrophoneMute(bool *enabled) const = 0;

    // A live raw-audio source carrying what the module records, for one
    // audio track; recording starts with the first one and ends a while
    // after the last one is gone. Null when the module cannot record.
    virtual GstElement *CreateRecordingSource() = 0;
    // A sink that plays one received audio stream on the playout device.
    virtual GstElement *CreatePlayoutSink() = 0;
};

using AudioDeviceModuleCreator = std::function<std::shared_ptr<AudioDeviceModule>()>;

} // namespace obrtc
