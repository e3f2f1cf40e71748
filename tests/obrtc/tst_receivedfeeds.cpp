// The renderers of a received video track when the remote sends the track anew on its section:
// a stream of another ssrc makes the engine add a pad for the section beside the first one, whose
// receive bin stays in the pipeline and delivers again when the remote goes back to that ssrc.
// A renderer taken off the track and freed must get no picture from either pad; one that stays
// must see the pictures of whichever pad carries them. A freed renderer left behind on a pad is
// called in freed memory: the sanitizer build reports it, and the normal build's run fills freed
// memory (MALLOC_PERTURB_, without the per-thread cache, set by CTest) so that the call crashes.
// A renderer of a track the remote stopped sending, taken off the track when its removal is
// announced, gets none of the pictures of a track the remote sends later on the same section.
//
// Both ends are webrtcbin on 127.0.0.1: the sending end is the engine alone, with one VP8 stream
// whose ssrc the test switches (two payloaders of one encoder behind a selector), and whose
// section the test stops and takes up again by offers of the sending end; the receiving end is the
// engine with the RTC layer's receive tracks, as a call's peer sets them up.
#include "webrtcends.h"

#include <obrtc/gstincludes.h>
#include <obrtc/peerconfig.h>
#include <obrtc/peertracks.h>
#include <obrtc/promisewaiter.h>
#include <obrtc/receivetracks.h>
#include <obrtc/sdpedits.h>
#include <obrtc/transceiverdirections.h>
#include <obrtc/videoframe.h>
#include <obrtc/webrtccore.h>

#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace obrtc;
using namespace webrtcends;

namespace {

const guint FirstSsrc = 111111;
const guint SecondSsrc = 222222;

class PictureCounter : public VideoSinkInterface<VideoFrame>
{
public:
    void OnFrame(const VideoFrame &) override { frames.fetch_add(1); }
    std::atomic<int> frames{0};
};

// True once the engine took the description.
bool apply(GstElement *webrtc, const char *action, GstWebRTCSessionDescription *description)
{
    PromiseWaiter waiter;
    g_signal_emit_by_name(webrtc, action, description, waiter.promise());
    if (!waiter.wait(5000))
        return false;
    if (waiter.reply() && gst_structure_has_field(waiter.reply(), "error")) {
        gchar *reply = gst_structure_to_string(waiter.reply());
        qWarning() << "The engine refused the description:" << reply;
        g_free(reply);
        return false;
    }
    return true;
}

QString textOf(const GstWebRTCSessionDescription *description)
{
    gchar *text = gst_sdp_message_as_text(description->sdp);
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

// The two ends. The receiving end's pads are linked on the streaming thread and entered in the
// receive tracks on this thread, as a call's peer does.
class SwitchingSender : public QObject
{
public:
    SwitchingSender()
    {
        senderPipeline = gst_parse_launch(
            QStringLiteral("videotestsrc is-live=true pattern=ball ! video/x-raw,width=320,height=240,framerate=15/1 ! "
                           "vp8enc deadline=1 keyframe-max-dist=5 ! tee name=split "
                           "split. ! queue ! rtpvp8pay pt=96 ssrc=%1 ! selector.sink_0 "
                           "split. ! queue ! rtpvp8pay pt=96 ssrc=%2 ! selector.sink_1 "
                           "input-selector name=selector ! application/x-rtp,media=video,encoding-name=VP8,payload=96 ! "
                           "webrtcbin name=sender bundle-policy=max-bundle")
                .arg(FirstSsrc)
                .arg(SecondSsrc)
                .toUtf8()
                .constData(),
            nullptr);
        sender = gst_bin_get_by_name(GST_BIN(senderPipeline), "sender");
        selector = gst_bin_get_by_name(GST_BIN(senderPipeline), "selector");
        receiverPipeline = gst_pipeline_new(nullptr);
        receiver = gst_element_factory_make("webrtcbin", "receiver");
        gst_util_set_object_arg(G_OBJECT(receiver), "bundle-policy", "max-bundle");
        gst_bin_add(GST_BIN(receiverPipeline), GST_ELEMENT(gst_object_ref(receiver)));
        restrictToLoopback(sender);
        restrictToLoopback(receiver);
        g_signal_connect(sender, "on-ice-candidate", G_CALLBACK(onCandidate), receiver);
        g_signal_connect(receiver, "on-ice-candidate", G_CALLBACK(onCandidate), sender);
        g_signal_connect(receiver, "pad-added", G_CALLBACK(padAdded), this);
    }

    ~SwitchingSender() override
    {
        stop();
        gst_object_unref(selector);
        gst_object_unref(sender);
        gst_object_unref(receiver);
        gst_object_unref(senderPipeline);
        gst_object_unref(receiverPipeline);
    }

    void stop()
    {
        gst_element_set_state(senderPipeline, GST_STATE_NULL);
        gst_element_set_state(receiverPipeline, GST_STATE_NULL);
    }

    // Starts both ends and negotiates. True once both ends are connected.
    bool connect(int timeoutMs)
    {
        startBoth(senderPipeline, receiverPipeline, sender, timeoutMs);
        return negotiate() && waitConnected(sender, receiver, timeoutMs);
    }

    // An offer of the sending end and its answer, each end's transceivers made ready for it as a
    // call's negotiation does; the receive tracks take the offer as that negotiation gives it to
    // them.
    bool negotiate()
    {
        GstWebRTCSessionDescription *offer = describe(sender, "create-offer");
        if (!offer || !apply(sender, "set-local-description", offer) || !apply(receiver, "set-remote-description", offer))
            return false;
        const QString sent = textOf(offer);
        offerText = SdpEdits::announceTrackIds(sent, {});
        gst_webrtc_session_description_free(offer);
        tracks.applyRemoteDescription(offerText);
        TransceiverDirections::receiveWhatTheRemoteSends(receiver, offerText);
        GstWebRTCSessionDescription *answer = describe(receiver, "create-answer");
        if (!answer)
            return false;
        const QString answerText = textOf(answer);
        TransceiverDirections::allowDirectionChanges(receiver, answerText, offerText);
        bool answered = apply(receiver, "set-local-description", answer);
        if (answered) {
            TransceiverDirections::allowDirectionChanges(sender, sent, answerText);
            answered = apply(sender, "set-remote-description", answer);
        }
        gst_webrtc_session_description_free(answer);
        return answered;
    }

    // The sending end stops sending on its video section, or sends on it again; the next
    // negotiation tells the receiving end.
    void setSending(bool sending)
    {
        GstWebRTCRTPTransceiver *transceiver = nullptr;
        g_signal_emit_by_name(sender, "get-transceiver", 0, &transceiver);
        if (!transceiver)
            return;
        if (!sending)
            g_object_get(transceiver, "direction", &sendingDirection, nullptr);
        g_object_set(transceiver, "direction",
                     sending ? sendingDirection : GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_INACTIVE, nullptr);
        gst_object_unref(transceiver);
    }

    // The stream id the next offer gives the video section (a new track on the section).
    void setStreamId(const QString &id)
    {
        GstPad *pad = gst_element_get_static_pad(sender, "sink_0");
        g_object_set(pad, "msid", id.toUtf8().constData(), nullptr);
        gst_object_unref(pad);
    }

    // The stream id the offer gives the video section.
    QString streamId() const
    {
        for (const ReceiveTracks::Section &section : ReceiveTracks::sectionsOf(offerText)) {
            if (!section.streamId.isEmpty())
                return section.streamId;
        }
        return {};
    }

    // The sending end goes on with the stream of the given payloader (0: the first ssrc).
    void sendFrom(int payloader)
    {
        GstPad *pad = gst_element_get_static_pad(selector, payloader == 0 ? "sink_0" : "sink_1");
        g_object_set(selector, "active-pad", pad, nullptr);
        gst_object_unref(pad);
    }

    // The source pads the receiving end added: one per stream it received on the section.
    int receivedPads() const
    {
        GST_OBJECT_LOCK(receiver);
        const int count = int(GST_ELEMENT(receiver)->numsrcpads);
        GST_OBJECT_UNLOCK(receiver);
        return count;
    }

    PeerConfig config;
    PeerTracks tracks{config, nullptr};
    QString offerText;
    GstElement *senderPipeline = nullptr;
    GstElement *receiverPipeline = nullptr;
    GstElement *sender = nullptr;
    GstElement *receiver = nullptr;
    GstElement *selector = nullptr;
    GstWebRTCRTPTransceiverDirection sendingDirection = GST_WEBRTC_RTP_TRANSCEIVER_DIRECTION_SENDRECV;

private:
    static void padAdded(GstElement *, GstPad *pad, gpointer user)
    {
        if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
            return;
        auto *self = static_cast<SwitchingSender *>(user);
        ReceiveTracks::Media media = ReceiveTracks::link(self->receiverPipeline, pad);
        QMetaObject::invokeMethod(
            self, [self, media]() { self->tracks.addRemoteMedia(media); }, Qt::QueuedConnection);
    }
};

} // namespace

class TestReceivedFeeds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        WebRTCCore::instance()->init();
        QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
    }

    void cleanupTestCase() { WebRTCCore::instance()->deinit(); }

    // The remote sends its track from another ssrc, then from the first one again: the engine
    // adds a pad for the second stream and takes the first one's pad up again for the third. A
    // renderer taken off the track while the second stream flows is freed; the one that stays
    // sees the pictures of all three, and one added while the second stream flows those of the
    // third as well.
    void rendererTakenOffWhileTheTrackChangesItsStream()
    {
        const TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
        PictureCounter kept;
        PictureCounter late;
        auto taken = std::make_unique<PictureCounter>();
        SwitchingSender ends;
        // The pipelines stop before the counters go.
        auto stop = qScopeGuard([&]() { ends.stop(); });
        QSignalSpy added(&ends.tracks, &PeerTracks::remoteTrackAdded);
        QVERIFY(ends.connect(10000));
        QVERIFY(!ends.streamId().isEmpty());
        ends.tracks.setRemoteTrackUuid(QStringLiteral("screen"), QStringLiteral("screen-uuid"), ends.streamId());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
        QCOMPARE(added.first().first().toString(), QStringLiteral("screen"));
        ends.tracks.addRemoteVideoSink(screen, &kept);
        ends.tracks.addRemoteVideoSink(screen, taken.get());
        QTRY_VERIFY_WITH_TIMEOUT(kept.frames.load() >= 5 && taken->frames.load() >= 5, 10000);
        QCOMPARE(ends.receivedPads(), 1);

        // The second stream: a pad of its own, and both renderers see its pictures.
        ends.sendFrom(1);
        QTRY_COMPARE_WITH_TIMEOUT(ends.receivedPads(), 2, 10000);
        int keptBefore = kept.frames.load();
        const int takenBefore = taken->frames.load();
        QTRY_VERIFY_WITH_TIMEOUT(kept.frames.load() >= keptBefore + 10 && taken->frames.load() >= takenBefore + 10, 10000);
        QCOMPARE(added.size(), 1);

        // One renderer is taken off and freed at once; another one comes.
        ends.tracks.removeRemoteVideoSink(screen, taken.get());
        taken.reset();
        ends.tracks.addRemoteVideoSink(screen, &late);
        QTRY_VERIFY_WITH_TIMEOUT(late.frames.load() >= 5, 10000);

        // The first stream again, on its own pad.
        ends.sendFrom(0);
        keptBefore = kept.frames.load();
        const int lateBefore = late.frames.load();
        QTRY_VERIFY_WITH_TIMEOUT(kept.frames.load() >= keptBefore + 10 && late.frames.load() >= lateBefore + 10, 10000);
        QCOMPARE(ends.receivedPads(), 2);
        QCOMPARE(added.size(), 1);
        ends.tracks.removeRemoteVideoSink(screen, &kept);
        ends.tracks.removeRemoteVideoSink(screen, &late);
    }

    // The remote stops sending a track and later takes its section up again for another track,
    // sent from another ssrc (as a receiver that forwards a presenter's screen on the section its
    // own screen went on): the engine adds a pad for the new stream. A renderer of the stopped
    // track is taken off it when its removal is announced, as a session does with its sources:
    // from then on it gets no picture; the new track's pictures go to the new track's renderer
    // only.
    void rendererOfAStoppedTrackGetsNoPictureOfTheNextTrack()
    {
        const TrackConfig screen(TrackConfig::Screen, QStringLiteral("screen"));
        const TrackConfig forwarded(TrackConfig::ScreenAD, QStringLiteral("screenAD"));
        PictureCounter stopped;
        PictureCounter next;
        SwitchingSender ends;
        auto stop = qScopeGuard([&]() { ends.stop(); });
        QSignalSpy added(&ends.tracks, &PeerTracks::remoteTrackAdded);
        QSignalSpy removed(&ends.tracks, &PeerTracks::remoteTrackRemoved);
        // The renderer leaves its track when the track's removal is announced; what it counted
        // by then is all it may ever count.
        int atRemoval = -1;
        QObject::connect(&ends.tracks, &PeerTracks::remoteTrackRemoved, &ends.tracks, [&](const QString &id) {
            if (id != screen.id())
                return;
            ends.tracks.removeRemoteVideoSink(screen, &stopped);
            atRemoval = stopped.frames.load();
        });
        QVERIFY(ends.connect(10000));
        QVERIFY(!ends.streamId().isEmpty());
        ends.tracks.setRemoteTrackUuid(screen.id(), QStringLiteral("screen-uuid"), ends.streamId());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 10000);
        ends.tracks.addRemoteVideoSink(screen, &stopped);
        QTRY_VERIFY_WITH_TIMEOUT(stopped.frames.load() >= 5, 10000);

        // The remote stops sending the track.
        ends.setSending(false);
        QVERIFY(ends.negotiate());
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.first().first().toString(), screen.id());
        QVERIFY(atRemoval >= 5);

        // Another track on the same section, from another ssrc, announced before the offer that
        // sends it.
        const QString nextStream = QStringLiteral("forwarded-stream");
        ends.sendFrom(1);
        ends.setStreamId(nextStream);
        ends.tracks.setRemoteTrackUuid(forwarded.id(), QStringLiteral("screenAD-uuid"), nextStream);
        ends.setSending(true);
        QVERIFY(ends.negotiate());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 2, 10000);
        QCOMPARE(added.last().first().toString(), forwarded.id());
        ends.tracks.addRemoteVideoSink(forwarded, &next);
        QTRY_VERIFY_WITH_TIMEOUT(next.frames.load() >= 10, 10000);
        QCOMPARE(ends.receivedPads(), 2);
        QCOMPARE(stopped.frames.load(), atRemoval);
        QCOMPARE(removed.size(), 1);
        ends.tracks.removeRemoteVideoSink(forwarded, &next);
    }
};

QTEST_GUILESS_MAIN(TestReceivedFeeds)
#include "tst_receivedfeeds.moc"
