#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

typedef struct _GstElement GstElement;

namespace obrtc {

// A codec as the session descriptions name it ("H264", "VP8", "VP9", "opus")
// with its format parameters.
struct VideoFormat
{
    QString name;
    QMap<QString, QString> parameters;

    QString toString() const;
    bool operator==(const VideoFormat &other) const { return name == other.name && parameters == other.parameters; }
};

// Which decoder elements handle each received video stream. Every decoder
// tries a hardware element first where one exists; H.264 falls back to
// FFmpeg, VP8 to libvpx, and VP9 is decoded only by hardware.
class VideoDecoderFactory
{
public:
    virtual ~VideoDecoderFactory();

    // Software formats first, then the hardware ones (bare names).
    QList<VideoFormat> supportedFormats();
    // A decoder element for the format: a fallback bin when both a hardware
    // and a software decoder exist, else the one that exists, else null. Names
    // are compared exactly.
    GstElement *create(const VideoFormat &format);

    // Element names tried, in order, as hardware decoder of a codec.
    void setHardwareCandidates(const QString &codec, const QStringList &elements);
    QStringList hardwareCandidates(const QString &codec) const;

    static QString softwareElement(const QString &codec);

private:
    QString hardwareElement(const QString &codec) const;

    mutable std::mutex m_mutex;
    QMap<QString, QStringList> m_hardwareCandidates;
    QList<VideoFormat> m_softwareFormats;
    QList<VideoFormat> m_hardwareFormats;
};

// Which encoder elements our send bins hold, with their settings for screen
// content and for a camera's pictures.
class VideoEncoderFactory
{
public:
    virtual ~VideoEncoderFactory();

    // What the pictures show: a screen or a window (text, flat areas, scrolling), or a camera.
    enum class Content { Screen, Camera };

    QList<VideoFormat> supportedFormats() const;
    // An encoder element for the codec, configured for the content, the bitrate
    // in kbit/s and frame rate; null for an unknown codec or a missing element.
    GstElement *create(const QString &codec, int bitrateKbps, int fps, Content content) const;
    // Applies a negotiated bitrate to a running encoder of that codec.
    static void setBitrate(GstElement *encoder, const QString &codec, int bitrateKbps);
};

// The codec table of the core: the video decoder and encoder choices and the
// audio codec (Opus).
class CodecFactory
{
public:
    CodecFactory();
    ~CodecFactory();

    VideoDecoderFactory *videoDecoderFactory() const { return m_decoderFactory.get(); }
    VideoEncoderFactory *videoEncoderFactory() const { return m_encoderFactory.get(); }
    // Re-reads which elements this installation has.
    void refresh();

    // Creates the factories that the peers use; null with a debug line when missing.
    std::unique_ptr<VideoDecoderFactory> createVideoDecoderFactory() const;
    std::unique_ptr<VideoEncoderFactory> createVideoEncoderFactory() const;

    static bool elementExists(const char *name);

private:
    std::unique_ptr<VideoDecoderFactory> m_decoderFactory;
    std::unique_ptr<VideoEncoderFactory> m_encoderFactory;
};

} // namespace obrtc
