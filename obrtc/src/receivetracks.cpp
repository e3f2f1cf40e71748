/*
 * Builds a receive branch in the pipeline for each incoming pad and keeps the result in an entry
 * per media section, keyed by mid. A pad goes through link(), which touches no member, and then
 * insert(), which files it; the stream id comes from noteRemoteDescription(), so that has to see
 * the description before insert() does. Decoded frames take another path: the appsink callback
 * hands them to the sinks in the RemoteVideoFeed. Callback, insert() and removeVideoSink() share
 * that sink list under the feed's mutex. takeStopped() retires tracks but keeps their entries,
 * while takeAll() empties the table.
 */
#include <obrtc/receivetracks.h>

#include <obrtc/audiodevicemodule.h>
#include <obrtc/codecfactory.h>
#include <obrtc/gstincludes.h>
#include <obrtc/mediacounters.h>
#include <obrtc/webrtccore.h>

#include <QDebug>
#include <QStringList>

#include <algorithm>

namespace obrtc {

namespace {

using Section = ReceiveTracks::Section;

// Splitting on LF and trimming accepts both CRLF and LF text. Lines ahead of the first m= line are
// passed over, so a session-level direction does not reach the sections.
QList<Section> sections(const QString &sdp)
{
    QList<Section> result;
    QList<bool> bundleOnly;
    for (const QString &raw : sdp.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("m="))) {
            Section section;
            const QStringList parts = line.mid(2).split(QLatin1Char(' '));
            // From "m=video 9 UDP/TLS/RTP/SAVPF 96" the second word gives port 9. A missing or
            // unreadable port becomes 0, which counts as stopped.
            section.port = parts.value(1).toInt();
            result << section;
            bundleOnly << false;
        } else if (!result.isEmpty()) {
            Section &section = result.last();
            if (line.startsWith(QLatin1String("a=mid:")))
                section.mid = line.mid(6);
            else if (line.startsWith(QLatin1String("a=msid:")))
                section.streamId = line.mid(7).split(QLatin1Char(' ')).value(0);
            else if (line == QLatin1String("a=bundle-only"))
                bundleOnly.last() = true;
            else if (line == QLatin1String("a=sendrecv") || line == QLatin1String("a=sendonly")
                     || line == QLatin1String("a=recvonly") || line == QLatin1String("a=inactive"))
                section.direction = line.mid(2);
        }
    }
    // Port 0 in a bundle-only section means that it rides on the bundled transport.
    for (int i = 0; i < result.size(); ++i) {
        if (bundleOnly.at(i) && result.at(i).port == 0)
            result[i].port = 9;
    }
    return result;
}

// Runs on a streaming thread for each new sample. It returns GST_FLOW_OK even when there is
// nothing to show, as an error here would stop the flow of the branch.
GstFlowReturn remoteVideoSample(GstAppSink *appsink, gpointer user)
{
    // The user data is a heap-allocated shared_ptr made by attachFeed(), so the feed lives at
    // least as long as the callbacks are installed.
    RemoteVideoFeed *feed = static_cast<std::shared_ptr<RemoteVideoFeed> *>(user)->get();
    GstSample *sample = gst_app_sink_pull_sample(appsink);
    if (!sample)
        return GST_FLOW_OK;
    GstVideoInfo info;
    GstCaps *caps = gst_sample_get_caps(sample);
    if (caps && gst_video_info_from_caps(&info, caps)) {
        // Counting comes before the sink check, so frames are counted even while no renderer is
        // attached.
        feed->frames->count(GST_VIDEO_INFO_WIDTH(&info), GST_VIDEO_INFO_HEIGHT(&info));
        // Held through the delivery below, which is what lets removeVideoSink() promise that a
        // removed sink gets no further frame. A sink must not call removeVideoSink() from
        // OnFrame(), since the mutex is not recursive.
        std::lock_guard<std::mutex> lock(feed->mutex);
        GstVideoFrame frame;
        if (!feed->sinks.isEmpty() && gst_video_frame_map(&frame, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
            // The pixels are copied because the mapped planes are valid only until the unmap,
            // while sinks may keep the frame longer. Reading three planes relies on the I420 caps
            // that link() sets on the appsink.
            std::shared_ptr<I420Buffer> buffer = I420Buffer::Copy(
                GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 1)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 1),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 2)), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 2));
            gst_video_frame_unmap(&frame);
            const VideoFrame videoFrame(buffer, 0, currentTimeUs());
            for (VideoSinkInterface<VideoFrame> *sink : qAsConst(feed->sinks))
                sink->OnFrame(videoFrame);
        }
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

void attachFeed(GstElement *appsink, const std::shared_ptr<RemoteVideoFeed> &feed)
{
    // Zero-initialised so that the callbacks not set here are null. The appsink copies the struct,
    // so a local one is enough; the lambda frees the heap shared_ptr when the appsink lets go of
    // the callbacks.
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = remoteVideoSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(appsink), &callbacks, new std::shared_ptr<RemoteVideoFeed>(feed),
                               [](gpointer user) { delete static_cast<std::shared_ptr<RemoteVideoFeed> *>(user); });
}

} // namespace

ReceiveTracks::~ReceiveTracks()
{
    takeAll();
}

// Clearing the pointer makes a second call harmless, so an entry's reference is dropped just once.
void ReceiveTracks::release(Media &media)
{
    if (media.pad)
        gst_object_unref(media.pad);
    media.pad = nullptr;
}

ReceiveTracks::Media ReceiveTracks::link(GstElement *pipeline, GstPad *pad)
{
    GstWebRTCRTPTransceiver *transceiver = nullptr;
    // Reading an object property yields a new reference, hence the unref below. Without a
    // transceiver the mid stays empty.
    g_object_get(pad, "transceiver", &transceiver, nullptr);
    gchar *midText = nullptr;
    if (transceiver) {
        g_object_get(transceiver, "mid", &midText, nullptr);
        gst_object_unref(transceiver);
    }
    Media media;
    media.mid = QString::fromUtf8(midText);
    g_free(midText);
    // A pad may have no fixed caps yet; the query then tells what it can carry. Both calls return
    // caps that must be unreferenced, and the strings are copied into QString before that happens.
    GstCaps *caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    const GstStructure *structure = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    media.kind = structure ? QString::fromUtf8(gst_structure_get_string(structure, "media")) : QString();
    const QString encoding = structure ? QString::fromUtf8(gst_structure_get_string(structure, "encoding-name")) : QString();
    if (caps)
        gst_caps_unref(caps);

    // The receive bin: depayloader, decoder, and a sink.
    GstElement *bin = nullptr;
    if (media.kind == QLatin1String("video")) {
        const QString codec = encoding == QLatin1String("H264") ? QStringLiteral("H264") : encoding;
        const QByteArray depay = codec == QLatin1String("H264") ? "rtph264depay"
            : codec == QLatin1String("VP8")                    ? "rtpvp8depay"
                                                               : "rtpvp9depay";
        bin = gst_bin_new(nullptr);
        GstElement *depayloader = gst_element_factory_make(depay.constData(), nullptr);
        // The property is looked up first because setting one that the element does not have makes
        // GObject print a warning.
        if (depayloader && g_object_class_find_property(G_OBJECT_GET_CLASS(depayloader), "request-keyframe"))
            g_object_set(depayloader, "request-keyframe", TRUE, nullptr);
        GstElement *decoder = WebRTCCore::instance()->codecFactory()->videoDecoderFactory()->create(VideoFormat{codec, {}});
        GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
        GstElement *sink = gst_element_factory_make("appsink", "frames");
        GstCaps *i420 = gst_caps_from_string("video/x-raw,format=I420");
        // Frames go out as soon as they are decoded, and at most one waits: a newer one replaces
        // it, so a slow renderer costs frames and does not build up delay.
        g_object_set(sink, "sync", FALSE, "max-buffers", 1, "drop", TRUE, "caps", i420, nullptr);
        gst_caps_unref(i420);
        media.feed = std::make_shared<RemoteVideoFeed>();
        attachFeed(sink, media.feed);
        // Without a depayloader or decoder the bin is given up and the feed reset, and the
        // fakesink further down takes the pad. The entry is then still filed, as video without a
        // feed.
        if (!depayloader || !decoder) {
            gst_object_unref(gst_object_ref_sink(bin));
            bin = nullptr;
            media.feed.reset();
        } else {
            // Elements have to be in the bin before they are linked. The ghost pad is named "sink"
            // because the common code below looks up that name, whichever branch built the bin.
            gst_bin_add_many(GST_BIN(bin), depayloader, decoder, convert, sink, nullptr);
            gst_element_link_many(depayloader, decoder, convert, sink, nullptr);
            GstPad *target = gst_element_get_static_pad(depayloader, "sink");
            gst_element_add_pad(bin, gst_ghost_pad_new("sink", target));
            gst_object_unref(target);
        }
    } else {
        // Received sound plays on the audio device module's playout device.
        std::shared_ptr<AudioDeviceModule> module = WebRTCCore::instance()->audioDeviceModule();
        GstElement *playout = module ? module->CreatePlayoutSink() : nullptr;
        bin = gst_parse_bin_from_description("rtpopusdepay name=depay ! opusdec ! audioconvert ! "
                                             "audioresample name=resample",
                                             FALSE, nullptr);
        // TRUE asks for ghost pads on the unlinked ends, which gives the fallback a sink pad to
        // link to. The receive bin above passes FALSE and gets its ghost pad by hand, under a
        // known name.
        if (!playout)
            playout = gst_parse_bin_from_description("autoaudiosink sync=false", TRUE, nullptr);
        if (bin && playout) {
            gst_bin_add(GST_BIN(bin), playout);
            GstElement *resample = gst_bin_get_by_name(GST_BIN(bin), "resample");
            gst_element_link(resample, playout);
            gst_object_unref(resample);
            GstElement *depay = gst_bin_get_by_name(GST_BIN(bin), "depay");
            GstPad *target = gst_element_get_static_pad(depay, "sink");
            gst_element_add_pad(bin, gst_ghost_pad_new("sink", target));
            gst_object_unref(target);
            gst_object_unref(depay);
        } else if (playout) {
            gst_object_unref(gst_object_ref_sink(playout));
        }
    }
    // An unlinked source pad would return a not-linked error upstream, so media that cannot be
    // decoded are swallowed by a fakesink.
    if (!bin) {
        GstElement *sink = gst_element_factory_make("fakesink", nullptr);
        bin = sink;
    }
    // The pipeline takes ownership of the bin. Adding comes first because syncing the state needs
    // a parent, and the bin is brought to that state before data can arrive over the link.
    gst_bin_add(GST_BIN(pipeline), bin);
    gst_element_sync_state_with_parent(bin);
    GstPad *sinkPad = gst_element_get_static_pad(bin, "sink");
    gst_pad_link(pad, sinkPad);
    gst_object_unref(sinkPad);
    // This reference belongs to the returned Media and is given back by release() once the entry
    // is replaced or taken.
    media.pad = GST_PAD(gst_object_ref(pad));
    return media;
}

bool ReceiveTracks::Section::sending() const
{
    return port != 0
        && (direction.isEmpty() || direction == QLatin1String("sendrecv") || direction == QLatin1String("sendonly"));
}

QList<ReceiveTracks::Section> ReceiveTracks::sectionsOf(const QString &sdp)
{
    return sections(sdp);
}

void ReceiveTracks::noteRemoteDescription(const QString &sdp)
{
    for (const Section &section : sections(sdp)) {
        if (!section.mid.isEmpty() && !section.streamId.isEmpty())
            m_streamIdByMid.insert(section.mid, section.streamId);
        // A section that sends again (the remote took it up for a new track) carries that
        // track's stream from now on.
        auto it = m_media.find(section.mid);
        // Only unannounced entries take a new stream id here. An announced one keeps the id its
        // track was announced under until takeStopped() clears it.
        if (it != m_media.end() && !it->announced && !section.streamId.isEmpty()
            && section.sending())
            it->streamId = section.streamId;
    }
}

QList<std::shared_ptr<RemoteVideoFeed>> ReceiveTracks::Media::feeds() const
{
    QList<std::shared_ptr<RemoteVideoFeed>> all = earlierFeeds;
    if (feed)
        all << feed;
    return all;
}

ReceiveTracks::Media &ReceiveTracks::insert(Media media)
{
    // The id comes from the last description that named one for this mid, and is empty if none
    // did.
    media.streamId = m_streamIdByMid.value(media.mid);
    m_feeds.erase(std::remove_if(m_feeds.begin(), m_feeds.end(),
                                 [](const std::weak_ptr<RemoteVideoFeed> &feed) { return feed.expired(); }),
                  m_feeds.end());
    if (media.feed)
        m_feeds << media.feed;
    auto it = m_media.find(media.mid);
    if (it != m_media.end()) {
        // A new stream of the same track (the remote sends it anew on its section): it stays
        // announced, and its renderers follow it to the new pad. The earlier pads keep their
        // renderers, as their receive bins deliver again when the remote goes back to their
        // stream; the entry goes on naming their feeds, so that a renderer taken off the track
        // leaves them all.
        if (it->announced && it->streamId == media.streamId) {
            media.announced = true;
            // Locking one std::mutex twice is undefined, hence the test that the feeds differ. The
            // new feed needs its lock too, as its branch may already be delivering frames.
            if (it->feed && media.feed && it->feed != media.feed) {
                {
                    std::scoped_lock lock(it->feed->mutex, media.feed->mutex);
                    media.feed->sinks = it->feed->sinks;
                }
                media.earlierFeeds = it->earlierFeeds;
                media.earlierFeeds << it->feed;
            }
        }
        // Drops only the reference to the old pad; the old receive bin stays in the pipeline.
        release(*it);
    }
    // The reference points into m_media, as do the pointers from announced() and unannounced().
    // None of them may be used after takeAll().
    return *m_media.insert(media.mid, media);
}

QList<ReceiveTracks::Media> ReceiveTracks::takeStopped(const QString &sdp)
{
    // The engine has no removal event: a remote m-line that stops sending
    // removes its track.
    // The engine keeps the section's pad and receive bin: the remote may take the section up
    // again for another track, whose media then come the same way.
    QList<Media> stopped;
    // A section that turns to a=inactive yields a copy here, while its entry keeps the pad, so
    // receives() still counts it. Entries whose mid is absent from the description are left alone.
    for (const Section &section : sections(sdp)) {
        auto it = m_media.find(section.mid);
        if (it == m_media.end() || !it->announced)
            continue;
        if (section.sending())
            continue;
        Media media = *it;
        media.pad = nullptr; // the entry keeps its reference
        stopped << media;
        // Unannounced and without a stream id, the entry is open again for noteRemoteDescription()
        // to give it the next track's stream.
        it->announced = false;
        it->streamId.clear();
    }
    return stopped;
}

QList<ReceiveTracks::Media> ReceiveTracks::takeAll()
{
    QList<Media> all;
    for (Media &media : m_media) {
        // The release precedes the copy, so the returned entries have a null pad and carry no
        // reference. m_feeds is left as it is, so removeVideoSink() still reaches feeds that are
        // alive elsewhere.
        release(media);
        all << media;
    }
    m_media.clear();
    m_streamIdByMid.clear();
    return all;
}

void ReceiveTracks::removeVideoSink(VideoSinkInterface<VideoFrame> *sink)
{
    for (const std::weak_ptr<RemoteVideoFeed> &weak : qAsConst(m_feeds)) {
        if (const std::shared_ptr<RemoteVideoFeed> feed = weak.lock()) {
            // Waits for a frame that is being delivered on this feed, since remoteVideoSample()
            // holds the same mutex while it calls the sinks.
            std::lock_guard<std::mutex> lock(feed->mutex);
            feed->sinks.removeAll(sink);
        }
    }
}

ReceiveTracks::Media *ReceiveTracks::announced(const QString &streamId)
{
    for (Media &media : m_media) {
        // An empty id matches nothing here, whereas unannounced() accepts one and then returns the
        // entries that have no stream yet, stopped sections among them.
        if (media.announced && !streamId.isEmpty() && media.streamId == streamId)
            return &media;
    }
    return nullptr;
}

QList<ReceiveTracks::Media *> ReceiveTracks::unannounced(const QString &streamId)
{
    QList<Media *> result;
    for (Media &media : m_media) {
        if (!media.announced && media.streamId == streamId)
            result << &media;
    }
    return result;
}

bool ReceiveTracks::receives() const
{
    for (const Media &media : m_media) {
        if (media.pad)
            return true;
    }
    return false;
}

} // namespace obrtc
