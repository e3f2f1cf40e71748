#pragma once

#include <obrtc/audiodevicemodule.h>
#include <obrtc/iceservers.h>
#include <obrtc/localtrack.h>
#include <obrtc/taskthread.h>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <memory>
#include <thread>

typedef struct _GstElement GstElement;

namespace obrtc {

class BasicPacketSocketFactoryWithProxy;
class CodecFactory;
class VideoCaptureModule;
class VideoCapturerListener;
class VideoDevice;
class VideoTrackSourceInterface;
struct VideoCaptureCapability;

// What a new peer connection is built with.
struct RTCConfiguration
{
    QList<IceServer> servers;
    int iceCandidatePoolSize = 0;
    // The connection's TCP sockets go through the proxy of socketFactory().
    bool useProxy = false;
};

// The process-wide owner of the RTC runtime: GStreamer, the three named task
// threads, the audio device module and the codec table, plus the limits of
// screen capture and of the capture-source previews.
class WebRTCCore
{
public:
    enum Status : int {
        Stopped = 0,
        Deinitializing = 1,
        Initializing = 2,
        Initialized = 3,
    };

    static WebRTCCore *instance();
    virtual ~WebRTCCore();

    // init() also starts preparing what every connection of the process shares, on a thread of
    // its own (the call elements' plugins, the DTLS certificate); a call made meanwhile waits
    // only for what it needs of it. deinit() waits for that thread.
    void init();
    void deinit();
    int status() const { return m_status.load(); }
    // Whether what it prepares is ready: true once a preparation of the process has ended (false
    // before the first); what it prepared stays for the process, so a later start does not clear it.
    bool callEnginePrepared() const { return m_callEnginePrepared.load(); }
    // The name of the preparing thread from init() on, while it runs.
    static const char *const PreparationThreadName;

    // A new pipeline holding one webrtcbin named "webrtcbin", configured with
    // the servers; null when the core is not initialised or webrtcbin is missing.
    GstElement *createPeerConnection(const RTCConfiguration &configuration);
    // Hands the memory a call freed back to the system (its owner calls it once the call's
    // pipeline is gone); see webrtccore.cpp for why the allocator keeps it otherwise.
    static void returnFreedMemory();
    // Caps the allocator's arenas at two, so that what returnFreedMemory() cannot reach stays
    // with them. Arenas made before stay: the program calls it first thing, init() again.
    static void limitMemoryArenas();

    virtual std::shared_ptr<AudioDeviceModule> audioDeviceModule();
    TaskThread *workerThread();
    TaskThread *signalingThread();
    // Whether the engine element that makes peer connections is available.
    bool peerConnectionFactory() const { return m_peerConnectionFactory; }
    CodecFactory *codecFactory() const { return m_codecFactory.get(); }
    // The proxy-aware socket factory shared by every peer, made on first use;
    // null when the core is not initialised.
    BasicPacketSocketFactoryWithProxy *socketFactory();

    void setMaxDesktopSize(const QSize &size);
    void setMaxScreenCaptureFps(const int &fps);
    QSize maxDesktopSize() const;
    int maxScreenCaptureFps() const { return m_maxScreenCaptureFps.load(); }
    QSize maxPreviewSize() const { return m_maxPreviewSize; }
    int windowPreviewFps() const { return m_windowPreviewFps; }
    bool preferH264() const { return m_preferH264; }

    // The local track of a track request (video over the video source
    // factory, audio from the microphone or the loopback of the speakers);
    // null with a warning when none can be made.
    // Screen and window tracks hand the listener to their capture source.
    std::shared_ptr<LocalTrack> createTrack(const TrackConfig &config, VideoCapturerListener *listener = nullptr);
    // Takes the listener away from every capture source it was handed to (its owner goes).
    void releaseCaptureListener(VideoCapturerListener *listener);
    std::shared_ptr<LocalTrack> createAudioTrack(const QString &id, const TrackConfig::Type &type);
    // What makes the raw video of video tracks; none is installed until the program (or a
    // test) installs one.
    static void setVideoSourceFactory(VideoSourceFactory factory);

    // Restricts ICE of new connections to these local addresses (all when empty).
    static void setIceLocalAddresses(const QStringList &addresses);
    static QStringList iceLocalAddresses();
    // The least silence (no media, no control reports, no data) of a remote that was heard
    // regularly on a connection carrying media that is noted in the log: 15000 ms. Tests may
    // shorten it. The connection's state does not depend on it.
    static int inboundSilenceLimitMs();
    static void setInboundSilenceLimitForTesting(int ms);

    // The registry of local video sources: one per device id, shared by every call that
    // sends that picture. Creation and removal run on the worker thread.
    enum SourceKind : int { Camera = 0, Desktop = 1, Window = 2, ActiveDisplay = 3 };
    std::shared_ptr<VideoTrackSourceInterface> getOrCreateVideoSource(const VideoDevice &device,
                                                                      SourceKind kind);
    std::shared_ptr<VideoTrackSourceInterface> createCameraSource(const VideoDevice &device);
    std::shared_ptr<VideoTrackSourceInterface> createActiveDisplaySource(const VideoDevice &device);
    std::shared_ptr<VideoTrackSourceInterface> createForwardingSource(const VideoDevice &device);
    void removeVideoSource(const VideoDevice &device);
    void cleanDesktopSources();
    void cleanWindowSources();
    void cleanCameraSources();
    void cleanActiveDisplaySources();
    // The capture module of a forwarded-frame source, or null.
    VideoCaptureModule *activeDisplaySource(const QString &id);
    virtual void setCapability(const QString &deviceId, const VideoCaptureCapability &capability);
    int videoSourceCount() const;

    // How init creates the audio device module (by default the sound server's devices with
    // the loopback recording device; an empty creator: no module).
    static void setAudioDeviceModuleCreator(AudioDeviceModuleCreator creator);

    // The names of the three threads.
    static const char *const WorkerThreadName;
    static const char *const NetworkThreadName;
    static const char *const SignalingThreadName;

private:
    WebRTCCore();
    void setStatus(Status status);
    bool initThread(std::unique_ptr<TaskThread> &thread, const char *name, const char *notInitializingText,
                    const char *alreadyText, const char *nullText);
    void initAudioDeviceModule();
    bool mayCleanSources(const char *what);
    void removeSources(const QStringList &keys);
    bool handCaptureListener(const QString &deviceId, VideoCapturerListener *listener);
    void joinPreparation();

    std::unique_ptr<TaskThread> m_workerThread;
    std::unique_ptr<TaskThread> m_networkThread;
    std::unique_ptr<TaskThread> m_signalingThread;
    bool m_peerConnectionFactory = false;
    QMap<QString, std::shared_ptr<VideoTrackSourceInterface>> m_sources;
    mutable QMutex m_sourcesMutex;
    QMap<QString, VideoCapturerListener *> m_captureListeners; // by device id, under m_sourcesMutex
    QStringList m_cameraSourceIds; // ids of the camera sources made, under m_sourcesMutex
    std::shared_ptr<AudioDeviceModule> m_audioDeviceModule;
    std::atomic<int> m_status{Stopped};
    std::unique_ptr<CodecFactory> m_codecFactory;
    std::unique_ptr<BasicPacketSocketFactoryWithProxy> m_socketFactory;
    std::mutex m_socketFactoryMutex;
    QSize m_maxDesktopSize;
    QSize m_maxPreviewSize;
    std::atomic<int> m_maxScreenCaptureFps{15};
    int m_windowPreviewFps = 1;
    bool m_preferH264 = true;
    mutable std::mutex m_limitsMutex;
    std::thread m_preparation;
    std::atomic<bool> m_callEnginePrepared{false};
};

} // namespace obrtc
