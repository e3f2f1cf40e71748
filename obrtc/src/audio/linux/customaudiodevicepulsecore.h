#pragma once

#include <obrtc/audiodevicemodule.h>

#include <QList>
#include <QString>

#include <obrtc/gstincludes.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>


namespace platform {
class AudioEndpointWatcher;
class PlaybackCapture;
class PulseAudioControl;
} // namespace platform

namespace obrtc {

class TaskThread;

// The sound server device under the custom audio device module: the capture
// endpoints are the server's sources without the sinks' monitors, the playout
// endpoints its sinks, and one more recording device, "AudioLoopBack", records
// what the default sink plays (what the computer plays), taken from its
// streams before the sink's volume and mute, so that muting the speakers does
// not silence what is shared. The loopback recording follows the default sink:
// when it changes while loopback records, it is re-opened on the new sink.
//
// A device is taken only while the server has it: selecting one that is gone
// is refused.
//
// Recording runs one capture stream; every audio track gets a live source fed
// from it. Playout gives every received stream a sink on the chosen device.
class CustomAudioDevicePulseCore
{
public:
    static const char *const LoopbackName;
    static const char *const LoopbackId;

    explicit CustomAudioDevicePulseCore(bool muteSpeakerOnLoopback);
    ~CustomAudioDevicePulseCore();

    int32_t Init();
    int32_t Terminate();

    int16_t PlayoutDevices();
    int16_t RecordingDevices();
    int32_t PlayoutDeviceName(uint16_t index, char *name, char *guid);
    int32_t RecordingDeviceName(uint16_t index, char *name, char *guid);
    int32_t SetPlayoutDevice(uint16_t index);
    int32_t SetRecordingDevice(uint16_t index);
    int32_t SetRecordingDeviceLoopback(uint16_t index);

    int32_t InitPlayout();
    bool PlayoutIsInitialized() const;
    int32_t StartPlayout();
    int32_t StopPlayout();
    bool Playing() const;
    int32_t InitRecording();
    bool RecordingIsInitialized() const;
    int32_t StartRecording();
    int32_t StopRecording();
    bool Recording() const;

    int32_t SetSpeakerVolume(uint32_t volume);
    int32_t SpeakerVolume(uint32_t *volume) const;
    int32_t SetSpeakerMute(bool enable);
    int32_t SpeakerMute(bool *enabled) const;
    int32_t SetPlayoutDeviceMute(const char *guid, bool enable);
    int32_t PlayoutDeviceMute(const char *guid, bool *enabled) const;
    int32_t SetMicrophoneMute(bool enable);
    int32_t MicrophoneMute(bool *enabled) const;

    GstElement *CreateRecordingSource();
    GstElement *CreatePlayoutSink();

    // The server name of the source recorded now (the monitor while loopback
    // records); empty while recording is not initialised.
    QString recordingSource() const;

private:
    struct Endpoint
    {
        QString id;
        QString name;
    };

    bool refreshCaptureEndpoints();
    bool refreshRenderEndpoints();
    QString renderSink() const;
    QString captureSource() const;
    int32_t initRecordingLocked();
    int32_t stopRecordingLocked();
    void onDefaultSinkChanged(const QString &sink);
    void stopIfUnused();
    static int32_t copyNames(const QString &name, const QString &id, char *nameBuffer, char *guidBuffer);
    static GstFlowReturn onSample(GstAppSink *sink, gpointer data);
    // Hands one block of recorded sound to every track source (takes the buffer).
    void deliver(GstBuffer *buffer);

    mutable std::recursive_mutex m_mutex;
    const bool m_muteSpeakerOnLoopback;
    bool m_loopback = false;
    QList<Endpoint> m_captureEndpoints;
    QList<Endpoint> m_renderEndpoints;
    bool m_captureListed = false;
    bool m_renderListed = false;
    QString m_captureId; // empty: the default source
    QString m_renderId;  // empty: the default sink
    QString m_loopbackSink;
    QString m_recordingSource;
    // How far the recorded sound may run ahead of a track's clock (set with the stream, read
    // by the stream's thread).
    std::atomic<GstClockTime> m_aheadLimit{GST_SECOND};
    bool m_recIsInitialized = false;
    bool m_recording = false;
    bool m_playIsInitialized = false;
    bool m_playing = false;
    GstElement *m_recPipeline = nullptr;
    // What the loopback device records with (instead of m_recPipeline).
    std::unique_ptr<platform::PlaybackCapture> m_playbackCapture;

    // The track sources fed from the capture stream and the playout sinks,
    // held weakly: they belong to the calls' pipelines.
    std::mutex m_consumersMutex;
    struct Consumer
    {
        GWeakRef ref;
        GstClockTime next = GST_CLOCK_TIME_NONE; // where its next block starts
    };
    std::list<Consumer> m_consumers;
    bool m_stopScheduled = false;
    std::list<GWeakRef> m_playoutSinks;

    std::unique_ptr<platform::PulseAudioControl> m_control;
    std::unique_ptr<platform::AudioEndpointWatcher> m_watcher;
    std::unique_ptr<TaskThread> m_thread;
};

} // namespace obrtc
