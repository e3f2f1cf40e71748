#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;

namespace obrtc {

struct RemoteVideoFeed;
class VideoFrame;
template <typename FrameT>
class VideoSinkInterface;

// The media a connection receives, by the mid of its section: the receive bin the engine's new
// pad is linked to (depayloader, decoder and the frames' feed, or the sound's playout), the
// stream id the remote description gives the section, and whether its track was announced.
// link() runs on the streaming thread; the rest on the peer's thread.
class ReceiveTracks
{
public:
    struct Media
    {
        QString mid;
        QString streamId;
        QString kind;
        bool announced = false;
        GstPad *pad = nullptr; // a reference, released with the entry
        std::shared_ptr<RemoteVideoFeed> feed; // video only
        // The feeds of the pads the same track came on before on this section (the remote sent
        // it anew from another ssrc). Their receive bins stay in the pipeline and deliver again
        // when the remote goes back to such a stream: the track's renderers are on each of them.
        QList<std::shared_ptr<RemoteVideoFeed>> earlierFeeds;
        // The feed and the earlier ones.
        QList<std::shared_ptr<RemoteVideoFeed>> feeds() const;
    };

    ReceiveTracks() = default;
    ~ReceiveTracks();
    ReceiveTracks(const ReceiveTracks &) = delete;
    ReceiveTracks &operator=(const ReceiveTracks &) = delete;

    // Links a pad the engine added to a new receive bin in the pipeline, at once (media must
    // not wait for the peer's thread). The result holds a reference to the pad.
    static Media link(GstElement *pipeline, GstPad *pad);

    // A media section of a session description, as far as receiving is concerned.
    struct Section
    {
        QString mid;
        QString streamId;
        QString direction; // empty when the section names none (sendrecv)
        int port = -1;     // 0: the section is stopped (a bundle-only section counts as open)
        // The side that wrote the section sends on it.
        bool sending() const;
    };
    static QList<Section> sectionsOf(const QString &sdp);

    // The stream id of every section of a remote description, by mid; a stopped section that
    // sends again takes its new stream id.
    void noteRemoteDescription(const QString &sdp);
    // Keeps linked media under its mid, with the stream id its section was given.
    Media &insert(Media media);
    // Announced media that stopped sending in this remote description (copies without the pad);
    // their sections stay, unannounced, for a later track the remote sends there.
    QList<Media> takeStopped(const QString &sdp);
    // Everything received so far (the connection is replaced).
    QList<Media> takeAll();
    // Takes a renderer off every video feed of the connection, whatever track it was added to
    // (one the remote stopped sending too), under each feed's lock: once this returns, the
    // renderer gets no further frame and may be freed.
    void removeVideoSink(VideoSinkInterface<VideoFrame> *sink);

    // Received media of a stream: announced or not yet.
    Media *announced(const QString &streamId);
    QList<Media *> unannounced(const QString &streamId);
    bool receives() const;

private:
    static void release(Media &media);

    QMap<QString, Media> m_media;        // by mid
    QMap<QString, QString> m_streamIdByMid;
    // Every video feed of the connection, as long as its receive bin keeps it (an entry that
    // was replaced no longer names its feed, which may still hold renderers).
    QList<std::weak_ptr<RemoteVideoFeed>> m_feeds;
};

} // namespace obrtc
