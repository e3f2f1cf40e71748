#include <obrtc/webrtccore.h>

#include <obrtc/asyncwithtimeout.h>
#include <obrtc/audio/customaudiodevicemoduleimpl.h>
#include <obrtc/audiomanager.h>
#include <obrtc/basicpacketsocketfactorywithproxy.h>
#include <obrtc/codecfactory.h>
#include <obrtc/gstincludes.h>

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QUrl>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <pthread.h>

namespace obrtc {

const char *const WebRTCCore::WorkerThreadName = "OBRTCWorkerThread";
const char *const WebRTCCore::NetworkThreadName = "OBRTCNetworkThread";
const char *const WebRTCCore::SignalingThreadName = "OBRTCSignalingThread";
const char *const WebRTCCore::PreparationThreadName = "OBRTCPrepare";

namespace {
AudioDeviceModuleCreator &audioDeviceModuleCreator()
{
    // The sound server's devices with the loopback recording device.
    static AudioDeviceModuleCreator creator = []() -> std::shared_ptr<AudioDeviceModule> {
        return CustomAudioDeviceModuleImpl::CreateDevice(CustomAudioDeviceModuleImpl::CustomAudioLayer, false);
    };
    return creator;
}
VideoSourceFactory &videoSourceFactory()
{
    static VideoSourceFactory factory;
    return factory;
}

std::mutex &iceAddressMutex()
{
    static std::mutex mutex;
    return mutex;
}

QStringList &iceAddresses()
{
    static QStringList addresses;
    return addresses;
}
} // namespace


void WebRTCCore::setVideoSourceFactory(VideoSourceFactory factory)
{
    videoSourceFactory() = std::move(factory);
}

void WebRTCCore::setIceLocalAddresses(const QStringList &addresses)
{
    std::lock_guard<std::mutex> lock(iceAddressMutex());
    iceAddresses() = addresses;
}

QStringList WebRTCCore::iceLocalAddresses()
{
    std::lock_guard<std::mutex> lock(iceAddressMutex());
    return iceAddresses();
}

namespace {
constexpr int kInboundSilenceLimitMs = 15000;
std::atomic<int> s_inboundSilenceLimitMs{kInboundSilenceLimitMs};

// The ICE agent's keep-alives become checks that need an answer: when none
// comes for a long while (the agent's own limit, about 50 s) the agent fails
// the connection, so a remote that vanished without a word is noticed even on
// a connection that carries no media. The agent asks no router for port
// mappings (UPnP): candidates come from the local addresses, STUN and TURN.
void configureIceAgent(GObject *ice)
{
    GObject *agent = nullptr;
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(ice), "agent"))
        g_object_get(ice, "agent", &agent, nullptr);
    if (!agent) {
        qWarning() << "[WebRTC core] The ICE agent cannot watch for a lost remote";
        return;
    }
    g_object_set(agent, "keepalive-conncheck", TRUE, nullptr);
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(agent), "upnp"))
        g_object_set(agent, "upnp", FALSE, nullptr);
    g_object_unref(agent);
}

// What a process pays once, at its first connection, made ahead. Each element is made and
// dropped: its plugin stays loaded, and the first DTLS element generates the certificate that
// every connection of the process presents (an RSA key of 2048 bits: 140 to 370 ms on the
// machine of the README's figures, then nothing), which the first call would otherwise wait for
// between the receiver's acceptance and its offer. Another thread that needs the certificate
// meanwhile waits for this one to finish it rather than make one of its own.
void prepareCallElements()
{
    QElapsedTimer timer;
    timer.start();
    static const char *const elements[] = {"dtlsdec", "dtlssrtpenc", "dtlssrtpdec", "webrtcbin", "nicesrc",
                                           "nicesink", "srtpenc", "srtpdec", "sctpenc", "sctpdec",
                                           "rtpbin", "rtpfunnel"};
    for (const char *name : elements) {
        if (GstElement *element = gst_element_factory_make(name, nullptr))
            gst_object_unref(gst_object_ref_sink(element));
    }
    qDebug() << "[WebRTC core] The call engine was prepared in" << timer.elapsed() << "ms";
}
} // namespace

// Memory of calls that have ended. A call's encoder takes tens of megabytes in blocks of a
// picture's size or more, on threads of its own, and each call starts new threads. glibc serves
// such blocks from the arena of the thread that asks, once a freed block of that size has raised
// its mapping threshold (which it then keeps), and keeps freed memory in that arena for reuse;
// the next call's threads are often handed other arenas, so every call left its share resident
// (about 70 MiB a meeting against the receiver simulator). malloc_trim() returns the free pages
// inside every arena, but not the free space at the top of an arena other than the first, which
// each arena keeps up to twice the mapping threshold: with two arenas at most, that is one
// arena's, instead of one more arena's after every few calls. The threshold's rise itself is
// kept: without it every picture-sized block (a received frame's copy, the video item's image of
// every frame) would be mapped and faulted in anew for each frame.
void WebRTCCore::returnFreedMemory()
{
#if defined(__GLIBC__)
    QElapsedTimer timer;
    timer.start();
    malloc_trim(0);
    qDebug() << "[WebRTC core] Freed memory returned to the system in" << timer.elapsed() << "ms";
#endif
}

void WebRTCCore::limitMemoryArenas()
{
#if defined(__GLIBC__)
    // A limit set in the environment stays.
    if (qEnvironmentVariableIsEmpty("MALLOC_ARENA_MAX") && !qgetenv("GLIBC_TUNABLES").contains("arena_max"))
        mallopt(M_ARENA_MAX, 2);
#endif
}

int WebRTCCore::inboundSilenceLimitMs()
{
    return s_inboundSilenceLimitMs.load();
}

void WebRTCCore::setInboundSilenceLimitForTesting(int ms)
{
    s_inboundSilenceLimitMs = ms > 0 ? ms : kInboundSilenceLimitMs;
}

std::shared_ptr<LocalTrack> WebRTCCore::createTrack(const TrackConfig &config, VideoCapturerListener *listener)
{
    qDebug() << "std::shared_ptr<obrtc::LocalTrack> obrtc::WebRTCCore::createTrack(const obrtc::TrackConfig&)"
             << "type: " << int(config.type()) << ", uuid: " << config.uuid()
             << ", mediaStreamId: " << config.mediaStreamId();
    if (m_status.load() != Initialized) {
        qWarning() << "Impossible to create the track. WebRTCCore is not initialized. Current status" << m_status.load();
        return {};
    }
    switch (config.type()) {
    case TrackConfig::Audio:
    case TrackConfig::AudioLoopback:
        qDebug() << "Creating audio track.";
        return createAudioTrack(config.uuid(), config.type());
    case TrackConfig::Screen:
    case TrackConfig::Camera:
    case TrackConfig::ScreenAD:
    case TrackConfig::CameraAD:
    case TrackConfig::Window:
    case TrackConfig::ScreenPreview:
        break;
    default:
        qWarning() << "VideoTrackSourceInterface is NULL";
        return {};
    }
    VideoSourceFactory factory = videoSourceFactory();
    GstElement *source = factory ? factory(config) : nullptr;
    if (!source) {
        qWarning() << "VideoTrackSourceInterface is NULL";
        return {};
    }
    // Screen and window capture tell the track's peer of failures and new sizes.
    const bool screen = config.type() == TrackConfig::Screen && !config.isForwarding();
    if ((screen || config.type() == TrackConfig::Window)
        && !handCaptureListener(screen ? QStringLiteral("DesktopId") : QStringLiteral("WindowId"), listener)) {
        gst_object_unref(gst_object_ref_sink(source));
        return {};
    }
    return std::make_shared<LocalTrack>(config.uuid(), true, source);
}

std::shared_ptr<LocalTrack> WebRTCCore::createAudioTrack(const QString &id, const TrackConfig::Type &type)
{
    qDebug() << "id: " << id << ", type: " << int(type);
    if (m_status.load() != Initialized) {
        qWarning() << "Impossible to create an audio track. WebRTCCore is not initialized. Current status"
                   << m_status.load();
        return {};
    }
    if (!m_peerConnectionFactory) {
        qWarning() << "The PeerConnectionFactory is NULL";
        return {};
    }
    // Recording follows the track: what the computer plays for a loopback
    // track, the user's microphone for any other.
    if (type == TrackConfig::AudioLoopback) {
        qDebug() << "Setting audio loopback device";
        if (!AudioManager::instance()->selectLoopbackInput())
            qWarning() << "Cannot set audio loopback interface";
    } else {
        qDebug() << "Setting user input device";
        if (!AudioManager::instance()->restoreUserInput())
            qWarning() << "Cannot reset user input";
    }
    std::shared_ptr<AudioDeviceModule> module = m_audioDeviceModule;
    GstElement *source = module ? module->CreateRecordingSource() : nullptr;
    if (!source) {
        // No sound device: the track carries silence rather than failing the call.
        qWarning() << "No audio device records; the audio track" << id << "is silent.";
        source = gst_parse_bin_from_description("audiotestsrc is-live=true wave=silence", TRUE, nullptr);
    }
    if (!source)
        return {};
    return std::make_shared<LocalTrack>(id, false, source);
}

WebRTCCore *WebRTCCore::instance()
{
    static WebRTCCore core;
    return &core;
}

WebRTCCore::WebRTCCore()
    : m_codecFactory(new CodecFactory())
{
    setMaxDesktopSize(QSize(1920, 1080));
    setMaxScreenCaptureFps(15);
    m_maxPreviewSize = QSize(192, 108);
    qDebug() << "Max preview size: " << 192 << " x " << 108;
    m_windowPreviewFps = 1;
    qDebug() << "Setting maximum window preview capture FPS to:" << 1;
    m_preferH264 = true;
}

WebRTCCore::~WebRTCCore()
{
    deinit();
    joinPreparation();
    m_audioDeviceModule.reset();
    m_codecFactory.reset();
}

void WebRTCCore::setStatus(Status status)
{
    qDebug() << "Old Status: " << m_status.load() << ", New Status: " << int(status);
    m_status.store(status);
}

void WebRTCCore::setAudioDeviceModuleCreator(AudioDeviceModuleCreator creator)
{
    audioDeviceModuleCreator() = std::move(creator);
}

bool WebRTCCore::initThread(std::unique_ptr<TaskThread> &thread, const char *name, const char *notInitializingText,
                            const char *alreadyText, const char *nullText)
{
    if (m_status.load() != Initializing) {
        qWarning() << notInitializingText << m_status.load();
        return false;
    }
    if (thread) {
        qDebug() << alreadyText;
        return true;
    }
    thread.reset(new TaskThread(QString::fromLatin1(name)));
    if (!thread) {
        qWarning() << nullText;
        return false;
    }
    return thread->start();
}

void WebRTCCore::init()
{
    if (m_status.load() != Stopped) {
        qWarning() << "Impossible to init webrtc resources, WebRTCCore is not stopped. Current status"
                   << m_status.load();
        return;
    }
    setStatus(Initializing);

    limitMemoryArenas();
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);

    if (!initThread(m_workerThread, WorkerThreadName,
                    "Impossible to init webrtc worker thread. WebRTCCore is not initializing. Current status",
                    "WebRTC WorkerThread already started", "WebRTC WorkerThread is NULL")
        || !initThread(m_networkThread, NetworkThreadName,
                       "Impossible to init webrtc network thread. WebRTCCore is not initializizing. Current status",
                       "WebRTC NetworkThread already started", "WebRTC NetworkThread is NULL")
        || !initThread(m_signalingThread, SignalingThreadName,
                       "Impossible to init webrtc signaling thread. WebRTCCore is not initializing. Current status",
                       "WebRTC SignalingThread already started", "WebRTC SignalingThread is NULL")) {
        qWarning() << "Could not init all the WebRTC Threads";
        return;
    }

    initAudioDeviceModule();

    // The codec table decides which elements the send and receive bins hold;
    // the peer-connection "factory" is the webrtcbin element itself.
    m_codecFactory->refresh();
    GstElementFactory *factory = gst_element_factory_find("webrtcbin");
    m_peerConnectionFactory = factory != nullptr;
    if (factory)
        gst_object_unref(factory);

    qDebug() << "Factory created";
    if (m_peerConnectionFactory && !m_preparation.joinable()) {
        // Waited for as the application object goes, before the process's exit handlers: the
        // crypto library's own one frees what a certificate still being made uses.
        static const bool joinAtQuit = [] {
            qAddPostRoutine([] { WebRTCCore::instance()->joinPreparation(); });
            return true;
        }();
        Q_UNUSED(joinAtQuit);
        m_preparation = std::thread([this]() {
            prepareCallElements();
            m_callEnginePrepared.store(true);
        });
        // Named before init() returns, as the task threads are: a thread names itself only once
        // it is scheduled, and until then it carries the name of the thread that started it.
        pthread_setname_np(m_preparation.native_handle(), PreparationThreadName);
    }
    setStatus(Initialized);
}

void WebRTCCore::joinPreparation()
{
    if (m_preparation.joinable())
        m_preparation.join();
}

void WebRTCCore::initAudioDeviceModule()
{
    if (!m_workerThread) {
        qWarning() << "Impossible to create Audio device module. Worker thread not ready.";
        return;
    }
    AudioDeviceModuleCreator creator = audioDeviceModuleCreator();
    m_audioDeviceModule = asyncWithTimeout(
        m_workerThread.get(),
        [creator]() { return creator ? creator() : std::shared_ptr<AudioDeviceModule>(); },
        std::shared_ptr<AudioDeviceModule>(), 5000);
    if (!m_audioDeviceModule)
        qWarning() << "initAudioDeviceModule() not initialized";
}

void WebRTCCore::deinit()
{
    if (m_status.load() != Initialized) {
        qWarning() << "Impossible to deinit WebRTCCore singleton instance. WebRTCCore is not initialized. Current status"
                   << m_status.load();
        return;
    }
    setStatus(Deinitializing);
    // No thread of the core is left running while the program ends.
    joinPreparation();

    cleanDesktopSources();
    cleanWindowSources();
    cleanCameraSources();
    cleanActiveDisplaySources();

    if (m_workerThread) {
        std::shared_ptr<AudioDeviceModule> module = std::move(m_audioDeviceModule);
        m_audioDeviceModule.reset();
        asyncWithTimeout(m_workerThread.get(), [module]() mutable { module.reset(); }, 5000);
    }

    m_peerConnectionFactory = false;
    {
        std::lock_guard<std::mutex> lock(m_socketFactoryMutex);
        m_socketFactory.reset();
    }
    m_networkThread.reset();
    m_workerThread.reset();
    m_signalingThread.reset();

    setStatus(Stopped);
}

GstElement *WebRTCCore::createPeerConnection(const RTCConfiguration &configuration)
{
    if (m_status.load() != Initialized) {
        qWarning() << "Impossible to create a peer. WebRTCCore is not initialized. Current status" << m_status.load();
        return nullptr;
    }
    if (!m_peerConnectionFactory) {
        qWarning() << "The PeerConnectionFactory is NULL";
        return nullptr;
    }
    qDebug() << "Creating connection.";

    GstElement *pipeline = gst_pipeline_new(nullptr);
    GstElement *webrtc = gst_element_factory_make("webrtcbin", "webrtcbin");
    if (!pipeline || !webrtc) {
        if (pipeline)
            gst_object_unref(pipeline);
        if (webrtc)
            gst_object_unref(webrtc);
        return nullptr;
    }
    g_object_set(webrtc, "bundle-policy", GST_WEBRTC_BUNDLE_POLICY_MAX_BUNDLE, nullptr);
    gst_bin_add(GST_BIN(pipeline), webrtc);
    // Nobody reads the pipeline's bus: its messages are dropped as they are posted (errors
    // logged), instead of piling up for the life of the call, each holding its element (a
    // removed track's capturer would live on with it). A handler that drops a message owns it:
    // one not unreffed here holds its source, and with it the pipeline, for good.
    GstBus *bus = gst_pipeline_get_bus(GST_PIPELINE(pipeline));
    gst_bus_set_sync_handler(
            bus,
            [](GstBus *, GstMessage *message, gpointer) -> GstBusSyncReply {
                if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
                    GError *error = nullptr;
                    gst_message_parse_error(message, &error, nullptr);
                    qWarning() << "Peer pipeline error from" << GST_MESSAGE_SRC_NAME(message) << ":"
                               << (error ? error->message : "");
                    g_clear_error(&error);
                }
                gst_message_unref(message);
                return GST_BUS_DROP;
            },
            nullptr, nullptr);
    gst_object_unref(bus);

    GObject *ice = nullptr;
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    if (ice) {
        for (const QString &address : iceLocalAddresses()) {
            gboolean added = FALSE;
            g_signal_emit_by_name(ice, "add-local-ip-address", address.toUtf8().constData(), &added);
        }
        configureIceAgent(ice);
        g_object_unref(ice);
    }

    if (configuration.useProxy) {
        BasicPacketSocketFactoryWithProxy *factory = socketFactory();
        if (!factory || !factory->applyTo(webrtc))
            qWarning() << "[WebRTC core] The ICE agent cannot be given the proxy";
    }

    bool stunSet = false;
    for (const IceServer &server : configuration.servers) {
        for (const QString &url : server.urls) {
            // "stun:host:port" and "turn:host:port?transport=udp" become the
            // URL forms webrtcbin reads, credentials URL-encoded.
            const int colon = url.indexOf(QLatin1Char(':'));
            if (colon <= 0)
                continue;
            const QString scheme = url.left(colon);
            const QString rest = url.mid(colon + 1);
            if (scheme == QLatin1String("stun") || scheme == QLatin1String("stuns")) {
                if (stunSet)
                    continue; // webrtcbin takes one STUN server
                const QByteArray stun = (QStringLiteral("stun://") + rest).toUtf8();
                g_object_set(webrtc, "stun-server", stun.constData(), nullptr);
                stunSet = true;
            } else if (scheme == QLatin1String("turn") || scheme == QLatin1String("turns")) {
                const QString credentials = QString::fromLatin1(QUrl::toPercentEncoding(server.username)) + QLatin1Char(':')
                    + QString::fromLatin1(QUrl::toPercentEncoding(server.password)) + QLatin1Char('@');
                const QByteArray turn = (scheme + QStringLiteral("://") + credentials + rest).toUtf8();
                gboolean added = FALSE;
                g_signal_emit_by_name(webrtc, "add-turn-server", turn.constData(), &added);
                if (!added)
                    qWarning() << "[WebRTC core] TURN server refused:" << scheme + QLatin1String("://") + rest;
            }
        }
    }
    return pipeline;
}

BasicPacketSocketFactoryWithProxy *WebRTCCore::socketFactory()
{
    if (m_status.load() != Initialized)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_socketFactoryMutex);
    if (!m_socketFactory)
        m_socketFactory.reset(new BasicPacketSocketFactoryWithProxy());
    return m_socketFactory.get();
}

std::shared_ptr<AudioDeviceModule> WebRTCCore::audioDeviceModule()
{
    if (m_status.load() != Initialized) {
        qWarning() << "Impossible to retrieve audio device. WebRTCCore is not initialized. Current status"
                   << m_status.load();
        return {};
    }
    return m_audioDeviceModule;
}

TaskThread *WebRTCCore::workerThread()
{
    if (m_status.load() != Initialized) {
        qWarning() << "Impossible to retrieve webrtc worker thread. WebRTCCore is not initialized. Current status"
                   << m_status.load();
        return nullptr;
    }
    return m_workerThread.get();
}

TaskThread *WebRTCCore::signalingThread()
{
    if (m_status.load() != Initialized) {
        qWarning() << "Impossible to retrieve webrtc signaling thread. WebRTCCore is not initialized. Current status"
                   << m_status.load();
        return nullptr;
    }
    return m_signalingThread.get();
}

void WebRTCCore::setMaxDesktopSize(const QSize &size)
{
    qDebug() << "Max desktop size: " << size.width() << " x " << size.height();
    std::lock_guard<std::mutex> lock(m_limitsMutex);
    m_maxDesktopSize = size;
}

QSize WebRTCCore::maxDesktopSize() const
{
    std::lock_guard<std::mutex> lock(m_limitsMutex);
    return m_maxDesktopSize;
}

void WebRTCCore::setMaxScreenCaptureFps(const int &fps)
{
    qDebug() << "Setting maximum screen capture FPS to:" << fps;
    m_maxScreenCaptureFps.store(fps);
}

} // namespace obrtc
