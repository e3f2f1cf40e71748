#include <obrtc/codecfactory.h>

#include <obrtc/decoder/fallbackvideodecoder.h>
#include <obrtc/decoder/h264ffmpegdecoderimpl.h>
#include <obrtc/gstincludes.h>

#include <QDebug>
#include <QThread>

#include <algorithm>

namespace obrtc {

QString VideoFormat::toString() const
{
    QStringList parts;
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        parts << it.key() + QLatin1Char('=') + it.value();
    return name + QLatin1String(" {") + parts.join(QLatin1String(", ")) + QLatin1Char('}');
}

bool CodecFactory::elementExists(const char *name)
{
    GstElementFactory *factory = gst_element_factory_find(name);
    if (!factory)
        return false;
    gst_object_unref(factory);
    return true;
}

// ---- decoders

VideoDecoderFactory::~VideoDecoderFactory() = default;

QString VideoDecoderFactory::softwareElement(const QString &codec)
{
    if (codec == QLatin1String("H264"))
        return QStringLiteral("avdec_h264");
    if (codec == QLatin1String("VP8"))
        return QStringLiteral("vp8dec");
    return {};
}

void VideoDecoderFactory::setHardwareCandidates(const QString &codec, const QStringList &elements)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hardwareCandidates.insert(codec, elements);
}

QStringList VideoDecoderFactory::hardwareCandidates(const QString &codec) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_hardwareCandidates.contains(codec))
        return m_hardwareCandidates.value(codec);
    // VA-API (the current and the older plugin), NVIDIA, and the stateless and
    // stateful V4L2 decoders.
    if (codec == QLatin1String("H264"))
        return {QStringLiteral("vah264dec"), QStringLiteral("vaapih264dec"), QStringLiteral("nvh264dec"),
                QStringLiteral("v4l2slh264dec"), QStringLiteral("v4l2h264dec")};
    if (codec == QLatin1String("VP8"))
        return {QStringLiteral("vavp8dec"), QStringLiteral("vaapivp8dec"), QStringLiteral("nvvp8dec"),
                QStringLiteral("v4l2slvp8dec"), QStringLiteral("v4l2vp8dec")};
    if (codec == QLatin1String("VP9"))
        return {QStringLiteral("vavp9dec"), QStringLiteral("vaapivp9dec"), QStringLiteral("nvvp9dec"),
                QStringLiteral("v4l2slvp9dec"), QStringLiteral("v4l2vp9dec")};
    return {};
}

QString VideoDecoderFactory::hardwareElement(const QString &codec) const
{
    for (const QString &name : hardwareCandidates(codec)) {
        if (CodecFactory::elementExists(name.toUtf8().constData()))
            return name;
    }
    return {};
}

QList<VideoFormat> VideoDecoderFactory::supportedFormats()
{
    QList<VideoFormat> software;
    QList<VideoFormat> hardware;
    for (const char *codec : {"VP8", "H264"}) {
        const QString name = QLatin1String(codec);
        if (CodecFactory::elementExists(softwareElement(name).toUtf8().constData()))
            software << VideoFormat{name, {}};
    }
    for (const char *codec : {"H264", "VP8", "VP9"}) {
        if (!hardwareElement(QLatin1String(codec)).isEmpty())
            hardware << VideoFormat{QLatin1String(codec), {}};
    }
    QList<VideoFormat> all = software + hardware;
    for (const VideoFormat &format : all)
        qDebug() << "Supported decoder with format " << format.toString();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_softwareFormats = software;
    m_hardwareFormats = hardware;
    return all;
}

GstElement *VideoDecoderFactory::create(const VideoFormat &format)
{
    GstElement *software = nullptr;
    GstElement *hardware = nullptr;
    const QString softwareName = softwareElement(format.name);
    if (!softwareName.isEmpty() && CodecFactory::elementExists(softwareName.toUtf8().constData())) {
        qDebug() << "Creating sw decoder with format " << format.toString();
        software = format.name == QLatin1String("H264")
            ? H264FFmpegDecoderImpl::create()
            : gst_element_factory_make(softwareName.toUtf8().constData(), nullptr);
    }
    const QString hardwareName = hardwareElement(format.name);
    if (!hardwareName.isEmpty()) {
        qDebug() << "Creating hw decoder with format " << format.toString();
        hardware = gst_element_factory_make(hardwareName.toUtf8().constData(), nullptr);
        // A hardware decoder that cannot open its device is no decoder.
        if (hardware && gst_element_set_state(hardware, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
            qWarning() << "[Decoder]" << hardwareName << "cannot start; using the software decoder";
            gst_element_set_state(hardware, GST_STATE_NULL);
            gst_object_unref(gst_object_ref_sink(hardware));
            hardware = nullptr;
        } else if (hardware) {
            gst_element_set_state(hardware, GST_STATE_NULL);
        }
    }
    return createFallbackVideoDecoder(hardware, software);
}

// ---- encoders

VideoEncoderFactory::~VideoEncoderFactory() = default;

QList<VideoFormat> VideoEncoderFactory::supportedFormats() const
{
    QList<VideoFormat> formats;
    if (CodecFactory::elementExists("vp8enc"))
        formats << VideoFormat{QStringLiteral("VP8"), {}};
    if (CodecFactory::elementExists("openh264enc")) {
        for (const char *profile : {"42e01f", "42001f"}) {
            formats << VideoFormat{QStringLiteral("H264"),
                                   {{QStringLiteral("level-asymmetry-allowed"), QStringLiteral("1")},
                                    {QStringLiteral("packetization-mode"), QStringLiteral("1")},
                                    {QStringLiteral("profile-level-id"), QLatin1String(profile)}}};
        }
    }
    return formats;
}

GstElement *VideoEncoderFactory::create(const QString &codec, int bitrateKbps, int fps, Content content) const
{
    qDebug() << "Creating encoder" << codec << (content == Content::Screen ? "for screen content" : "for a camera");
    GstElement *encoder = nullptr;
    if (codec == QLatin1String("H264")) {
        // OpenH264 at low complexity, constant bitrate held by skipping frames (busy
        // content otherwise overshoots the bitrate several times over; the capture delivers
        // a picture at every frame interval, still or not, so the one after a skipped frame
        // shows the screen as it is). Screens and windows in its screen-content usage type: its
        // motion search finds text that scrolled by whole lines and a window that moved (the
        // camera type looks only around the predicted motion, and a log panel scrolling ten
        // lines a second cost 26 times a browser's bits). It builds feature tables of the whole
        // picture for every frame, which a browser sharing a screen spends as well. A camera's
        // pictures in the camera usage type, which needs about half the CPU. The screen mode
        // never quantises finer than 26 on screen content, the camera mode would spend twice
        // the bitrate going finer: 26 is the floor of both. Without the deblocking filter text
        // edges stay crisp and a scrolling page costs 6 to 8 % fewer bits for a slightly better
        // picture. A key frame every 100 s only: a receiver that lost one asks for one
        // (PLI/FIR), and a periodic key frame of a 1080p screen costs more than the changes
        // between them (about a sixth of the bitrate of a scrolling page at one every 10 s).
        // OpenH264 encodes the slices of a picture in parallel: one slice per thread, up to
        // four.
        encoder = gst_element_factory_make("openh264enc", nullptr);
        if (encoder) {
            const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
            gst_util_set_object_arg(G_OBJECT(encoder), "usage-type", content == Content::Screen ? "screen" : "camera");
            gst_util_set_object_arg(G_OBJECT(encoder), "complexity", "low");
            gst_util_set_object_arg(G_OBJECT(encoder), "rate-control", "bitrate");
            gst_util_set_object_arg(G_OBJECT(encoder), "slice-mode", "auto");
            gst_util_set_object_arg(G_OBJECT(encoder), "deblocking", "off");
            g_object_set(encoder, "enable-frame-skip", TRUE, "gop-size", std::max(1, fps) * 100,
                         "multi-thread", guint(threads), "qp-min", 26u, nullptr);
        }
    } else if (codec == QLatin1String("VP8")) {
        encoder = gst_element_factory_make("vp8enc", nullptr);
        if (encoder) {
            g_object_set(encoder, "deadline", G_GINT64_CONSTANT(1), "cpu-used", 8, "keyframe-max-dist",
                         std::max(1, fps) * 10, "threads", 2, nullptr);
            gst_util_set_object_arg(G_OBJECT(encoder), "end-usage", "cbr");
            // A small client buffer and frame dropping keep busy content at the bitrate.
            g_object_set(encoder, "buffer-size", 600, "buffer-initial-size", 400, "buffer-optimal-size", 500,
                         "dropframe-threshold", 30, "overshoot", 15, nullptr);
            gst_util_set_object_arg(G_OBJECT(encoder), "error-resilient", "default");
        }
    }
    if (!encoder) {
        qWarning() << "[Encoder] No encoder for" << codec;
        return nullptr;
    }
    setBitrate(encoder, codec, bitrateKbps);
    return encoder;
}

void VideoEncoderFactory::setBitrate(GstElement *encoder, const QString &codec, int bitrateKbps)
{
    if (!encoder || bitrateKbps <= 0)
        return;
    if (codec == QLatin1String("H264"))
        g_object_set(encoder, "bitrate", guint(bitrateKbps) * 1000u, "max-bitrate", guint(bitrateKbps) * 1000u, nullptr);
    else if (codec == QLatin1String("VP8"))
        g_object_set(encoder, "target-bitrate", gint(bitrateKbps) * 1000, nullptr);
}

// ---- the table

CodecFactory::CodecFactory()
    : m_decoderFactory(new VideoDecoderFactory())
    , m_encoderFactory(new VideoEncoderFactory())
{
}

CodecFactory::~CodecFactory()
{
    qDebug() << "Delete m_decoderFactory";
    m_decoderFactory.reset();
    qDebug() << "Delete m_encoderFactory";
    m_encoderFactory.reset();
}

void CodecFactory::refresh()
{
    if (m_decoderFactory)
        m_decoderFactory->supportedFormats();
}

std::unique_ptr<VideoDecoderFactory> CodecFactory::createVideoDecoderFactory() const
{
    if (!m_decoderFactory) {
        qDebug() << "Cannot create video decoder factory";
        return nullptr;
    }
    return std::unique_ptr<VideoDecoderFactory>(new VideoDecoderFactory());
}

std::unique_ptr<VideoEncoderFactory> CodecFactory::createVideoEncoderFactory() const
{
    if (!m_encoderFactory) {
        qDebug() << "Cannot create video encoder factory";
        return nullptr;
    }
    return std::unique_ptr<VideoEncoderFactory>(new VideoEncoderFactory());
}

} // namespace obrtc
