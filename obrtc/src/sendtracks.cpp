#include <obrtc/sendtracks.h>

#include <obrtc/capturer/screencapturereserve.h>
#include <obrtc/capturer/videocapturerlistenerimpl.h>
#include <obrtc/codecfactory.h>
#include <obrtc/gstincludes.h>
#include <obrtc/localtrack.h>
#include <obrtc/mediacounters.h>
#include <obrtc/sdpedits.h>
#include <obrtc/sendpacer.h>
#include <obrtc/stillframes.h>
#include <obrtc/transceiverdirections.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

#include <algorithm>
#include <mutex>

namespace obrtc {

namespace {

const char *const VideoCodec = "H264";
const int VideoPayloadType = 102;
const int AudioPayloadType = 111;
// Transport-wide sequence numbers on the video packets: the receiver's feedback on them drives
// congestion control (SendRateControl).
const char *const TransportCcExtension = "http://www.ietf.org/id/draft-holmer-rmcat-transport-wide-cc-extensions-01";

// The black picture a prepared video front encodes before it has a source (see
// SendTracks::warmUp): stamped with the time 0, which no captured picture has (they carry the
// pipeline's running time, which runs from the call's start).
bool isWarmUp(GstBuffer *buffer)
{
    return GST_BUFFER_PTS_IS_VALID(buffer) && GST_BUFFER_PTS(buffer) == 0;
}

// What a video track's pictures show: a camera's, or a screen's and a window's (shared, forwarded
// or previewed).
VideoEncoderFactory::Content contentOf(const TrackConfig &entry)
{
    return entry.type() == TrackConfig::Camera || entry.type() == TrackConfig::CameraAD
        ? VideoEncoderFactory::Content::Camera
        : VideoEncoderFactory::Content::Screen;
}

// A screen's first picture, a key frame of the whole screen, is coded at this share of the
// encoder's bitrate. At the whole rate a desktop's key frame took 130 to 140 KB, and the
// receiver (libwebrtc) sizes its jitter buffer by the largest frame it has seen, which fades
// only over minutes: it held every later frame 40 to 110 ms (its own browser's 20 to 50).
// At a quarter, about 95 KB, it holds them 12 to 22 ms; the pictures after the key frame, at
// the whole rate, refine what it coded coarser.
const double FirstPictureShare = 0.25;

// Counts the raw frames going into an encoder (the warm-up picture is none of them).
void countFramesInto(GstElement *encoder, const std::shared_ptr<FrameCounter> &counter)
{
    GstPad *pad = gst_element_get_static_pad(encoder, "sink");
    if (!pad)
        return;
    gst_pad_add_probe(
        pad, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad *pad, GstPadProbeInfo *info, gpointer user) -> GstPadProbeReturn {
            if (isWarmUp(GST_PAD_PROBE_INFO_BUFFER(info)))
                return GST_PAD_PROBE_OK;
            int width = 0;
            int height = 0;
            if (GstCaps *caps = gst_pad_get_current_caps(pad)) {
                const GstStructure *structure = gst_caps_get_structure(caps, 0);
                gst_structure_get_int(structure, "width", &width);
                gst_structure_get_int(structure, "height", &height);
                gst_caps_unref(caps);
            }
            (*static_cast<std::shared_ptr<FrameCounter> *>(user))->count(width, height);
            return GST_PAD_PROBE_OK;
        },
        new std::shared_ptr<FrameCounter>(counter),
        [](gpointer user) { delete static_cast<std::shared_ptr<FrameCounter> *>(user); });
    gst_object_unref(pad);
}

// The send caps of a video stream: the stream's ssrc is fixed in them, so that an offer made
// before the first packet already announces it (with its msid): nothing waits for media before
// offering.
GstCaps *videoRtpCaps(guint ssrc, int extensionId)
{
    return gst_caps_from_string(QStringLiteral("application/x-rtp,media=video,encoding-name=H264,payload=%1,"
                                               "clock-rate=90000,packetization-mode=(string)1,"
                                               "profile-level-id=(string)42e01f,ssrc=(uint)%2,"
                                               "rtcp-fb-transport-cc=(boolean)true,extmap-%3=(string)%4")
                                    .arg(VideoPayloadType)
                                    .arg(ssrc)
                                    .arg(extensionId)
                                    .arg(QLatin1String(TransportCcExtension))
                                    .toUtf8()
                                    .constData());
}

} // namespace

SendTracks::~SendTracks()
{
    clear();
}

void SendTracks::clear()
{
    for (Bin &send : m_bins) {
        if (send.pad)
            gst_object_unref(send.pad);
    }
    m_bins.clear();
    dispose(m_prepared);
    m_screenReserve.reset();
}

// The bitrate a video encoder is given: a share of it until the encoder's first captured
// picture is out (see FirstPictureShare), the whole after that. Thread-safe: the rate control
// sets it, the encoder's thread ends the first picture.
struct SendTracks::EncoderRate
{
    EncoderRate(const QString &codec, double firstShare)
        : codec(codec)
        , firstShare(firstShare)
    {
    }

    void set(GstElement *encoder, int kbps)
    {
        std::lock_guard<std::mutex> lock(mutex);
        this->kbps = kbps;
        VideoEncoderFactory::setBitrate(encoder, codec, first ? std::max(1, int(kbps * firstShare)) : kbps);
    }

    void firstOut(GstElement *encoder)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!first)
            return;
        first = false;
        VideoEncoderFactory::setBitrate(encoder, codec, kbps);
    }

    std::mutex mutex;
    const QString codec;
    const double firstShare;
    int kbps = 0;
    bool first = true;
};

SendTracks::Bin SendTracks::videoFront(int kbps, int fps, int extensionId, const std::shared_ptr<SendPacer> &pacer,
                                       VideoEncoderFactory::Content content)
{
    Bin front;
    front.ssrc = guint(g_random_int_range(1, G_MAXINT32));
    front.extensionId = extensionId;
    front.codec = QString::fromLatin1(VideoCodec);
    front.kbps = kbps;
    front.fps = fps;
    front.content = content;
    front.encoder = WebRTCCore::instance()->codecFactory()->videoEncoderFactory()->create(front.codec, kbps, fps, content);
    if (!front.encoder)
        return {};
    front.rate = std::make_shared<EncoderRate>(
        front.codec, content == VideoEncoderFactory::Content::Screen ? FirstPictureShare : 1.0);
    front.rate->set(front.encoder, kbps);
    if (content == VideoEncoderFactory::Content::Screen) {
        GstPad *encoded = gst_element_get_static_pad(front.encoder, "src");
        gst_pad_add_probe(
            encoded, GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad *pad, GstPadProbeInfo *info, gpointer user) -> GstPadProbeReturn {
                if (isWarmUp(GST_PAD_PROBE_INFO_BUFFER(info)))
                    return GST_PAD_PROBE_OK;
                GstElement *encoder = gst_pad_get_parent_element(pad);
                (*static_cast<std::shared_ptr<EncoderRate> *>(user))->firstOut(encoder);
                gst_object_unref(encoder);
                return GST_PAD_PROBE_REMOVE;
            },
            new std::shared_ptr<EncoderRate>(front.rate),
            [](gpointer user) { delete static_cast<std::shared_ptr<EncoderRate> *>(user); });
        gst_object_unref(encoded);
    }
    front.bin = GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr)));
    GstElement *queue = gst_element_factory_make("queue", nullptr);
    g_object_set(queue, "max-size-buffers", 2, "leaky", 2, nullptr);
    front.head = queue;
    GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
    // Passes the pictures through untouched until congestion control asks for a smaller size.
    front.scaler = gst_element_factory_make("videoscale", nullptr);
    front.format = gst_element_factory_make("capsfilter", nullptr);
    GstCaps *i420 = gst_caps_from_string("video/x-raw,format=I420");
    g_object_set(front.format, "caps", i420, nullptr);
    gst_caps_unref(i420);
    // The payloader and the send caps are part of it: the encoder sets itself up for what its
    // downstream takes.
    GstElement *payloader = gst_element_factory_make("rtph264pay", nullptr);
    g_object_set(payloader, "config-interval", -1, "ssrc", front.ssrc, nullptr);
    gst_util_set_object_arg(G_OBJECT(payloader), "aggregate-mode", "zero-latency");
    front.tail = gst_element_factory_make("capsfilter", nullptr);
    GstCaps *rtp = videoRtpCaps(front.ssrc, extensionId);
    g_object_set(front.tail, "caps", rtp, nullptr);
    gst_caps_unref(rtp);
    // The packets leave at the connection's pace from a queue of their own (see SendPacer).
    GstElement *paced = SendPacer::createQueue(pacer);
    gst_bin_add_many(GST_BIN(front.bin), queue, convert, front.scaler, front.format, front.encoder, payloader,
                     front.tail, paced, nullptr);
    gst_element_link_many(queue, convert, front.scaler, front.format, front.encoder, payloader, front.tail, paced,
                          nullptr);
    GstPad *pacedSrc = gst_element_get_static_pad(paced, "src");
    gst_element_add_pad(front.bin, gst_ghost_pad_new("src", pacedSrc));
    gst_object_unref(pacedSrc);
    GstPad *queueSink = gst_element_get_static_pad(queue, "sink");
    gst_element_add_pad(front.bin, gst_ghost_pad_new("sink", queueSink));
    gst_object_unref(queueSink);
    front.frames = std::make_shared<FrameCounter>();
    front.sourced = std::make_shared<std::atomic<bool>>(false);
    countFramesInto(front.encoder, front.frames);
    if (front.codec == QLatin1String("H264"))
        StillFrames::attach(front.encoder);
    return front;
}

void SendTracks::dispose(Bin &front)
{
    if (!front.bin)
        return;
    gst_element_set_state(front.bin, GST_STATE_NULL);
    if (GstObject *parent = gst_object_get_parent(GST_OBJECT(front.bin))) {
        gst_bin_remove(GST_BIN(parent), front.bin);
        gst_object_unref(parent);
    }
    gst_object_unref(front.bin);
    front = Bin();
}

void SendTracks::prepareVideo()
{
    if (!m_pipeline || m_prepared.bin)
        return;
    WebRTCCore *core = WebRTCCore::instance();
    const QSize size = core->maxDesktopSize();
    const int fps = core->maxScreenCaptureFps();
    if (size.isEmpty() || fps <= 0)
        return;
    // The screen capturer's connections, memory and first pictures, made ready on a thread of
    // their own meanwhile (nothing is read from the screen before a track is added).
    m_screenReserve.reset(); // one taken before is empty: a new one is made
    m_screenReserve = ScreenCaptureReserve::hold();
    Bin front = videoFront(SdpEdits::videoBandwidth(size, fps), fps, m_transportCcId, m_pacer,
                           VideoEncoderFactory::Content::Screen);
    if (!front.bin)
        return;
    // In the pipeline from now on, unlinked: adding it there later would wait for the encoder
    // while it sets itself up (the pipeline looks at every element of a bin it takes in).
    gst_bin_add(GST_BIN(m_pipeline), front.bin);
    if (!gst_element_sync_state_with_parent(front.bin)) {
        dispose(front);
        return;
    }
    // The caps a screen source of the largest size gives (see createCapturedVideoSource): the
    // queue's thread carries them to the encoder, which sets itself up for them there; a source
    // with these caps later finds it ready, one with others sets it up anew as before.
    GstPad *sink = gst_element_get_static_pad(front.head, "sink");
    gst_pad_send_event(sink, gst_event_new_stream_start("ob-prepared-video"));
    GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width", G_TYPE_INT,
                                        size.width(), "height", G_TYPE_INT, size.height(), "framerate",
                                        GST_TYPE_FRACTION, fps, 1, nullptr);
    gst_pad_send_event(sink, gst_event_new_caps(caps));
    gst_caps_unref(caps);
    warmUp(front, sink, size);
    gst_object_unref(sink);
    m_prepared = front;
}

void SendTracks::warmUp(const Bin &front, GstPad *sink, const QSize &size)
{
    // A first encoding costs several times a later one (the encoder's buffers are touched for the
    // first time): one black picture goes through now and its output is dropped at the encoder.
    GstPad *encoded = gst_element_get_static_pad(front.encoder, "src");
    GstPad *raw = gst_element_get_static_pad(front.encoder, "sink");
    if (!encoded || !raw) {
        if (encoded)
            gst_object_unref(encoded);
        if (raw)
            gst_object_unref(raw);
        return;
    }
    // Still waiting for the encoder's set-up when a source comes (a loaded machine): not
    // encoded at all, the source's first picture goes first.
    gst_pad_add_probe(
        raw, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad *, GstPadProbeInfo *info, gpointer user) -> GstPadProbeReturn {
            if (!isWarmUp(GST_PAD_PROBE_INFO_BUFFER(info)))
                return GST_PAD_PROBE_REMOVE;
            return (*static_cast<std::shared_ptr<std::atomic<bool>> *>(user))->load() ? GST_PAD_PROBE_DROP
                                                                                       : GST_PAD_PROBE_OK;
        },
        new std::shared_ptr<std::atomic<bool>>(front.sourced),
        [](gpointer user) { delete static_cast<std::shared_ptr<std::atomic<bool>> *>(user); });
    gst_object_unref(raw);
    gst_pad_add_probe(
        encoded, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad *, GstPadProbeInfo *info, gpointer) -> GstPadProbeReturn {
            // Gone once a captured picture has been encoded.
            return isWarmUp(GST_PAD_PROBE_INFO_BUFFER(info)) ? GST_PAD_PROBE_DROP : GST_PAD_PROBE_REMOVE;
        },
        nullptr, nullptr);
    gst_object_unref(encoded);
    GstSegment segment;
    gst_segment_init(&segment, GST_FORMAT_TIME);
    gst_pad_send_event(sink, gst_event_new_segment(&segment));
    const gsize lumaSize = gsize(size.width()) * size.height();
    const gsize chromaSize = gsize((size.width() + 1) / 2) * ((size.height() + 1) / 2);
    GstBuffer *black = gst_buffer_new_allocate(nullptr, lumaSize + 2 * chromaSize, nullptr);
    gst_buffer_memset(black, 0, 16, lumaSize);
    gst_buffer_memset(black, lumaSize, 128, 2 * chromaSize);
    GST_BUFFER_PTS(black) = 0;
    GST_BUFFER_DURATION(black) = GST_SECOND / std::max(1, front.fps);
    // Into the queue: its thread carries it to the encoder once the encoder's set-up is done.
    gst_pad_chain(sink, black);
    // The next picture (a source's first) is a key frame, headers included.
    gst_pad_send_event(sink, gst_video_event_new_downstream_force_key_unit(GST_CLOCK_TIME_NONE, GST_CLOCK_TIME_NONE,
                                                                          GST_CLOCK_TIME_NONE, TRUE, 1));
}

void SendTracks::setConnection(GstElement *pipeline, GstElement *webrtc)
{
    clear();
    m_pipeline = pipeline;
    m_webrtc = webrtc;
}

bool SendTracks::add(const TrackConfig &entry, VideoCapturerListenerImpl *listener)
{
    if (!m_webrtc)
        return false;
    std::shared_ptr<LocalTrack> media = WebRTCCore::instance()->createTrack(entry, listener);
    GstElement *source = media ? media->takeSource() : nullptr;
    if (!source) {
        qWarning() << "Error creating MediaStreamTrackInterface.";
        return false;
    }

    // The send bin: source, encoder, payloader, on a new request pad.
    Bin send;
    GstElement *bin = nullptr;
    GstCaps *caps = nullptr;
    if (media->isVideo()) {
        WebRTCCore *core = WebRTCCore::instance();
        const int fps = core->maxScreenCaptureFps();
        const int kbps = SdpEdits::videoBandwidth(core->maxDesktopSize(), fps);
        const VideoEncoderFactory::Content content = contentOf(entry);
        // The prepared front is a screen's: a camera leaves it for a presentation.
        if (m_prepared.bin && m_prepared.content == content && m_prepared.kbps == kbps && m_prepared.fps == fps
            && m_prepared.extensionId == m_transportCcId) {
            send = m_prepared;
            m_prepared = Bin();
        } else {
            if (content == m_prepared.content)
                dispose(m_prepared);
            send = videoFront(kbps, fps, m_transportCcId, m_pacer, content);
        }
        // A screen track's capture takes the reserve on its own thread, at its first frame, which
        // may come after this: it stays held until then (taking it empties it). Any other video
        // track lets it go now.
        if (entry.type() != TrackConfig::Screen)
            m_screenReserve.reset();
        if (!send.bin) {
            gst_object_unref(source);
            return false;
        }
        bin = send.bin;
        caps = videoRtpCaps(send.ssrc, send.extensionId);
    } else {
        // The stream's ssrc is chosen here and fixed in the send caps (see videoRtpCaps).
        const guint ssrc = g_random_int_range(1, G_MAXINT32);
        bin = GST_ELEMENT(gst_object_ref_sink(gst_bin_new(nullptr)));
        GstElement *queue = gst_element_factory_make("queue", nullptr);
        g_object_set(queue, "max-size-buffers", 2, "leaky", 2, nullptr);
        send.head = queue;
        send.codec = QStringLiteral("opus");
        send.encoder = gst_element_factory_make("opusenc", nullptr);
        g_object_set(send.encoder, "bitrate", 128000, nullptr);
        GstElement *payloader = gst_element_factory_make("rtpopuspay", nullptr);
        // Stereo at 48 kHz whatever the recording gives (generated silence is
        // mono): the stream's caps, and so the offer's Opus line
        // (opus/48000/2) and format parameters, are known before any sound.
        GstElement *convert = gst_element_factory_make("audioconvert", nullptr);
        GstElement *resample = gst_element_factory_make("audioresample", nullptr);
        GstElement *format = gst_element_factory_make("capsfilter", nullptr);
        GstCaps *stereo = gst_caps_from_string("audio/x-raw,rate=48000,channels=2");
        g_object_set(format, "caps", stereo, nullptr);
        gst_caps_unref(stereo);
        caps = gst_caps_from_string(QStringLiteral("application/x-rtp,media=audio,encoding-name=OPUS,payload=%1,"
                                                   "clock-rate=48000,encoding-params=(string)2,ssrc=(uint)%2,"
                                                   "sprop-stereo=(string)1,sprop-maxcapturerate=(string)48000")
                                        .arg(AudioPayloadType)
                                        .arg(ssrc)
                                        .toUtf8()
                                        .constData());
        GstElement *filter = gst_element_factory_make("capsfilter", nullptr);
        g_object_set(payloader, "ssrc", ssrc, nullptr);
        g_object_set(filter, "caps", caps, nullptr);
        gst_bin_add_many(GST_BIN(bin), source, queue, convert, resample, format, send.encoder, payloader, filter,
                         nullptr);
        gst_element_link_many(source, queue, convert, resample, format, send.encoder, payloader, filter, nullptr);
        GstPad *filterSrc = gst_element_get_static_pad(filter, "src");
        gst_element_add_pad(bin, gst_ghost_pad_new("src", filterSrc));
        gst_object_unref(filterSrc);
    }
    send.source = source;

    GstPadTemplate *padTemplate = gst_element_class_get_pad_template(GST_ELEMENT_GET_CLASS(m_webrtc), "sink_%u");
    send.pad = gst_element_request_pad(m_webrtc, padTemplate, nullptr, caps);
    gst_caps_unref(caps);
    if (!send.pad) {
        qWarning() << "Unknown error.";
        gst_object_unref(source);
        send.bin = bin;
        dispose(send);
        return false;
    }
    g_object_set(send.pad, "msid", entry.mediaStreamId().toUtf8().constData(), nullptr);
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    g_object_get(send.pad, "transceiver", &transceiver, nullptr);
    if (transceiver) {
        g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV, nullptr);
        if (media->isVideo())
            g_object_set(transceiver, "do-nack", TRUE, nullptr);
        send.transceiverName = QString::fromUtf8(GST_OBJECT_NAME(transceiver));
        gst_object_unref(transceiver);
    }
    // The pipeline's reference is the one that counts. A prepared bin is there, playing, already.
    const bool prepared = GST_ELEMENT_PARENT(bin) == m_pipeline;
    if (!prepared)
        gst_bin_add(GST_BIN(m_pipeline), bin);
    gst_object_unref(bin);
    GstPad *binSrc = gst_element_get_static_pad(bin, "src");
    gst_pad_link(binSrc, send.pad);
    gst_object_unref(binSrc);
    if (media->isVideo()) {
        // The source goes beside the bin: the encoder holds its lock while it sets itself up,
        // and adding an element to its bin would wait for that lock (the bin compares the
        // names of its elements).
        gst_bin_add(GST_BIN(m_pipeline), source);
        GstPad *sourceSrc = gst_element_get_static_pad(source, "src");
        GstPad *binSink = gst_element_get_static_pad(bin, "sink");
        send.sourced->store(true);
        gst_pad_link(sourceSrc, binSink);
        gst_object_unref(binSink);
        gst_object_unref(sourceSrc);
    }
    // The bin or the pipeline holds the source from now on: the reference taken over from the
    // local track is dropped, so that the source (and the capturer it feeds from) goes with it.
    gst_object_unref(source);
    // (A prepared bin's state is left alone: setting it would wait for a busy encoder.)
    if (!prepared)
        gst_element_sync_state_with_parent(bin);
    gst_element_sync_state_with_parent(source);
    send.bin = bin;
    m_bins.insert(entry.uuid(), send);
    return true;
}

bool SendTracks::sends(const QString &uuid) const
{
    auto it = m_bins.constFind(uuid);
    return it != m_bins.cend() && it->bin;
}

bool SendTracks::remove(const QString &uuid)
{
    auto it = m_bins.find(uuid);
    if (it == m_bins.end() || !it->bin)
        return false;
    // The m-line goes inactive; the request pad stays for the life of the
    // connection (a released pad mid-call breaks the engine).
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    g_object_get(it->pad, "transceiver", &transceiver, nullptr);
    if (transceiver) {
        g_object_set(transceiver, "direction", GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE, nullptr);
        TransceiverDirections::trackStopped(transceiver);
        gst_object_unref(transceiver);
    }
    qDebug() << "Stopping RtpTransceiverInterface with id" << uuid;
    GstPad *binSrc = gst_element_get_static_pad(it->bin, "src");
    gst_pad_unlink(binSrc, it->pad);
    gst_object_unref(binSrc);
    if (it->source && GST_ELEMENT_PARENT(it->source) == m_pipeline) {
        gst_element_set_locked_state(it->source, TRUE);
        gst_element_set_state(it->source, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(m_pipeline), it->source);
    }
    gst_element_set_locked_state(it->bin, TRUE);
    gst_element_set_state(it->bin, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(m_pipeline), it->bin);
    it->bin = nullptr;
    it->encoder = nullptr;
    it->source = nullptr;
    it->head = nullptr;
    it->scaler = nullptr;
    it->format = nullptr;
    it->tail = nullptr;
    return true;
}

void SendTracks::detachSource(const QString &uuid)
{
    auto it = m_bins.find(uuid);
    if (it == m_bins.end() || !it->bin) {
        qWarning() << "RtpSenderInterface is NULL";
        return;
    }
    if (!it->source)
        return;
    // The encoder keeps running without pictures; the m-line stays.
    gst_element_set_locked_state(it->source, TRUE);
    gst_element_set_state(it->source, GST_STATE_NULL);
    // The source is in the bin, or beside it (video).
    GstPad *sourceSrc = gst_element_get_static_pad(it->source, "src");
    if (GstPad *peer = gst_pad_get_peer(sourceSrc)) {
        gst_pad_unlink(sourceSrc, peer);
        gst_object_unref(peer);
    }
    gst_object_unref(sourceSrc);
    gst_bin_remove(GST_BIN(GST_ELEMENT_PARENT(it->source)), it->source);
    it->source = nullptr;
}

void SendTracks::reattachSource(const TrackConfig &entry, VideoCapturerListenerImpl *listener)
{
    auto it = m_bins.find(entry.uuid());
    if (it == m_bins.end() || !it->bin) {
        qWarning() << "RtpSenderInterface is NULL";
        return;
    }
    if (it->source)
        return;
    std::shared_ptr<LocalTrack> media = WebRTCCore::instance()->createTrack(entry, listener);
    GstElement *source = media ? media->takeSource() : nullptr;
    if (!source) {
        qWarning() << "Error creating MediaStreamTrackInterface.";
        return;
    }
    if (GstPad *binSink = gst_element_get_static_pad(it->bin, "sink")) {
        // Video: the source goes beside the bin, as in add().
        gst_bin_add(GST_BIN(m_pipeline), source);
        GstPad *sourceSrc = gst_element_get_static_pad(source, "src");
        gst_pad_link(sourceSrc, binSink);
        gst_object_unref(sourceSrc);
        gst_object_unref(binSink);
    } else {
        gst_bin_add(GST_BIN(it->bin), source);
        gst_element_link(source, it->head);
    }
    gst_object_unref(source); // the bin's reference is the one that counts
    gst_element_sync_state_with_parent(source);
    it->source = source;
}

void SendTracks::setVideoBitrate(int kbps)
{
    for (Bin &send : m_bins) {
        if (send.encoder && send.codec != QLatin1String("opus") && send.kbps != kbps) {
            send.rate->set(send.encoder, kbps);
            send.kbps = kbps;
        }
    }
}

void SendTracks::setVideoScale(double scale)
{
    for (Bin &send : m_bins) {
        if (!send.scaler || !send.format)
            continue;
        QSize size;
        if (scale < 1.0) {
            // The captured size, as the scaler gets it.
            GstPad *pad = gst_element_get_static_pad(send.scaler, "sink");
            GstCaps *caps = pad ? gst_pad_get_current_caps(pad) : nullptr;
            if (pad)
                gst_object_unref(pad);
            if (!caps)
                continue; // nothing captured yet: the next call sees it
            int width = 0;
            int height = 0;
            const GstStructure *structure = gst_caps_get_structure(caps, 0);
            gst_structure_get_int(structure, "width", &width);
            gst_structure_get_int(structure, "height", &height);
            gst_caps_unref(caps);
            // Even sizes (4:2:0 chroma), and never a picture smaller than 64 pixels a side.
            size = QSize(std::max(64, int(width * scale) & ~1), std::max(64, int(height * scale) & ~1));
            if (size.width() >= width && size.height() >= height)
                size = QSize();
        }
        if (size == send.size)
            continue;
        GstCaps *caps = size.isEmpty()
            ? gst_caps_from_string("video/x-raw,format=I420")
            : gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width", G_TYPE_INT, size.width(),
                                  "height", G_TYPE_INT, size.height(), "pixel-aspect-ratio", GST_TYPE_FRACTION, 1, 1,
                                  nullptr);
        g_object_set(send.format, "caps", caps, nullptr);
        gst_caps_unref(caps);
        qDebug() << "[RateControl] pictures to the encoder:" << (size.isEmpty() ? QStringLiteral("as captured")
                                                                                 : QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
        send.size = size;
    }
}

QMap<QString, QString> SendTracks::uuidByTransceiver() const
{
    QMap<QString, QString> result;
    for (auto it = m_bins.cbegin(); it != m_bins.cend(); ++it) {
        if (!it->transceiverName.isEmpty())
            result.insert(it->transceiverName, it.key());
    }
    return result;
}

GstPad *SendTracks::pad(const QString &uuid) const
{
    auto it = m_bins.constFind(uuid);
    return it != m_bins.cend() && it->bin ? it->pad : nullptr;
}

std::shared_ptr<FrameCounter> SendTracks::frames(const QString &uuid) const
{
    return m_bins.value(uuid).frames;
}

} // namespace obrtc
