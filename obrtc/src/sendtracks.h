#pragma once

#include <obrtc/codecfactory.h>
#include <obrtc/trackconfig.h>

#include <QMap>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;

namespace obrtc {

class ScreenCaptureReserve;
class SendPacer;
class VideoCapturerListenerImpl;
struct FrameCounter;

// The local tracks' send bins on one connection, by track uuid: the track's source, an
// encoder and a payloader, linked to a request pad of the webrtcbin. Used on the peer's thread.
class SendTracks
{
public:
    SendTracks() = default;
    ~SendTracks();
    SendTracks(const SendTracks &) = delete;
    SendTracks &operator=(const SendTracks &) = delete;

    // The connection the bins go on; setting another one forgets the bins of the last.
    void setConnection(GstElement *pipeline, GstElement *webrtc);
    // The pacer of the connection's video: every video bin made from now on sends through it.
    void setPacer(std::shared_ptr<SendPacer> pacer) { m_pacer = std::move(pacer); }

    // Builds the front of a video send bin (up to the encoder) and gives it the caps of a screen
    // picture and one black picture, which it encodes and drops, so that the encoder has done its
    // set-up and first encoding (long at large sizes) before a track needs it; the first picture
    // of a source is encoded as a key frame all the same. A screen or window track takes it; a
    // camera's has an encoder of its own, for a camera's pictures. Holds a screen capture reserve as well
    // (see ScreenCaptureReserve) until a screen track's capture takes it or another video track
    // is added. Needs a connection; does nothing when such a bin waits already.
    void prepareVideo();
    bool videoPrepared() const { return m_prepared.bin; }

    // A send bin for the entry (its uuid and media stream id set), offered at once; a screen or
    // window entry takes the prepared front when there is one for its bitrate and rate.
    bool add(const TrackConfig &entry, VideoCapturerListenerImpl *listener);
    // Takes the entry's bin off the connection; its m-line goes inactive.
    bool remove(const QString &uuid);
    // A bin that sends now.
    bool sends(const QString &uuid) const;
    bool isEmpty() const { return m_bins.isEmpty(); }

    // Camera swap: the source leaves the bin (the encoder keeps running without pictures), and
    // a newly made source of the entry takes its place.
    void detachSource(const QString &uuid);
    void reattachSource(const TrackConfig &entry, VideoCapturerListenerImpl *listener);

    // The video bitrate for every video encoder (the engine ignores b=AS itself); an encoder
    // that has it already is left alone.
    void setVideoBitrate(int kbps);
    // The size of the pictures going into every video encoder, as a share of the captured
    // size (1: as captured); a bin whose pictures have that size already is left alone.
    void setVideoScale(double scale);

    // The header extension id the transport-wide sequence numbers of the video tracks added from
    // now on carry (ids are shared by every section of the bundle; see PeerNegotiation). Unless
    // the remote gave them another, the one libwebrtc gives them on video, where 3 is the
    // picture's orientation: a libwebrtc remote that takes back an offer of its own for ours
    // keeps that offer's ids, and refuses ours where they differ.
    static constexpr int DefaultTransportCcId = 4;
    void setTransportCcExtensionId(int id) { m_transportCcId = id; }

    // Transceiver name -> track uuid, for the local description.
    QMap<QString, QString> uuidByTransceiver() const;

    // The request pad and the encoder's frame counts of a sending bin (null when it is not).
    GstPad *pad(const QString &uuid) const;
    std::shared_ptr<FrameCounter> frames(const QString &uuid) const;
    QList<QString> uuids() const { return m_bins.keys(); }

private:
    struct EncoderRate;
    struct Bin
    {
        GstElement *bin = nullptr;
        GstPad *pad = nullptr; // the webrtcbin request pad, kept for the life of the connection
        GstElement *encoder = nullptr;
        GstElement *source = nullptr; // the raw picture or sound, first in the bin
        GstElement *head = nullptr;   // what the source feeds
        GstElement *scaler = nullptr; // video: the videoscale before the encoder
        GstElement *format = nullptr; // video: the caps the encoder gets (format, and size when scaled)
        GstElement *tail = nullptr;   // video: the send caps, last in the bin
        unsigned ssrc = 0;            // video: the stream's ssrc, fixed in the send caps
        int extensionId = 0;          // video: the id of the transport-wide sequence numbers
        int kbps = 0;                 // the bitrate the encoder was given
        // video: what the encoder was made for
        VideoEncoderFactory::Content content = VideoEncoderFactory::Content::Screen;
        int fps = 0;                  // video: the frame rate the encoder was made for
        QSize size;                   // the scaled size set on `format` (empty: as captured)
        std::shared_ptr<FrameCounter> frames;
        std::shared_ptr<EncoderRate> rate; // video: the encoder's bitrate (see videoFront)
        // video, prepared: set once a source feeds it (a warm-up picture not yet encoded is
        // dropped then rather than delaying the source's first)
        std::shared_ptr<std::atomic<bool>> sourced;
        QString codec;
        QString transceiverName;
    };
    void clear();
    // A new bin holding queue, converter, scaler, format filter and encoder, linked.
    static Bin videoFront(int kbps, int fps, int extensionId, const std::shared_ptr<SendPacer> &pacer,
                          VideoEncoderFactory::Content content);
    static void dispose(Bin &front);
    // Sends one black picture of the prepared caps through a prepared front (see prepareVideo).
    static void warmUp(const Bin &front, GstPad *sink, const QSize &size);

    GstElement *m_pipeline = nullptr;
    GstElement *m_webrtc = nullptr;
    int m_transportCcId = DefaultTransportCcId;
    QMap<QString, Bin> m_bins;
    Bin m_prepared; // a video front not on the connection yet, or none
    std::shared_ptr<ScreenCaptureReserve> m_screenReserve;
    std::shared_ptr<SendPacer> m_pacer;
};

} // namespace obrtc
