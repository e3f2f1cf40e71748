// The renderers of a received video track when the remote sends the track anew on its section:
// a stream of another ssrc makes the engine add a pad for the section beside the first one, whose
// receive bin stays in the pipeline and delivers again when the remote goes back to that ssrc.
// A renderer taken off the track and freed must get no picture from either pad; one that stays
// must see the pictures of whichever pad carries them. A freed renderer left behind on a pad is
// called in freed memory: the sanitizer build reports it, and the normal build's run fills freed
// memory (MALLOC_PERTURB_, without the per-thread cache, set by CTest) so that the call crashes.
//
// Both ends are webrtcbin on 127.0.0.1: the sending end is the engine alone, with one VP8 stream
// whose ssrc the test switches (two payloaders of one encoder behind a selector); the receiving
// end is the engine with the RTC layer's receive tracks, as a call's peer sets them up.
#include <obrtc/gstincludes.h>
#include <obrtc/peerconfig.h>
#include <obrtc/peertracks.h>
#include <obrtc/promisewaiter.h>
#include <obrtc/receivetracks.h>
#include <obrtc/sdpedits.h>
#include <obrtc/videoframe.h>
#include <obrtc/webrtccore.h>

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace obrtc;

namespace {

const guint FirstSsrc = 111111;
const guint SecondSsrc = 222222;

class PictureCounter : public VideoSinkInterface<VideoFrame>
{
public:
    void OnFrame(const VideoFrame &) override { frames.fetch_add(1); }
    std::atomic<int> frames{0};
};

void restrictToLoopback(GstElement *webrtc)
{
    GstObject *ice = nullptr;
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    gboolean added = FALSE;
    g_signal_emit_by_name(ice, "add-local-ip-address", "127.0.0.1", &added);
    gst_object_unref(ice);
}

void onCandidate(GstElement *, guint index, gchar *candidate, gpointer other)
{
    g_signal_emit_by_name(GST_ELEMENT(other), "add-ice-candidate", index, candidate);
}

GstWebRTCSessionDescription *describe(GstElement *webrtc, const char *action)
{
    PromiseWaiter waiter;
    g_signal_emit_by_name(webrtc, action, nullptr, waiter.promise());
    if (!waiter.wait(5000))
        return nullptr;
    GstWebRTCSessionDescription *description = nullptr;
    const char *field = QByteArray(action) == "create-offer" ? "offer" : "answer";
    gst_structure_get(waiter.reply(), field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
    return description;
}

bool apply(GstElement *webrtc, const char *action, GstWebRTCSessionDescription *description)
{
    PromiseWaiter waiter;
    g_signal_emit_by_name(webrtc, action, description, waiter.promise());
    return waiter.wait(5000);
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

    // Offer and answer; the receive tracks take the offer as a call's negotiation gives it to
    // them. True once both ends are connected.
    bool connect(int timeoutMs)
    {
        gst_element_set_state(receiverPipeline, GST_STATE_PLAYING);
        gst_element_set_state(senderPipeline, GST_STATE_PLAYING);
        GstPad *sendPad = gst_element_get_static_pad(sender, "sink_0");
        QElapsedTimer timer;
        timer.start();
        while (sendPad && !gst_pad_has_current_caps(sendPad) && timer.elapsed() < timeoutMs)
            QThread::msleep(10);
        if (sendPad)
            gst_object_unref(sendPad);
        GstWebRTCSessionDescription *offer = describe(sender, "create-offer");
        if (!offer || !apply(sender, "set-local-description", offer) || !apply(receiver, "set-remote-description", offer))
            return false;
        gchar *text = gst_sdp_message_as_text(offer->sdp);
        offerText = SdpEdits::announceTrackIds(QString::fromUtf8(text), {});
        g_free(text);
        gst_webrtc_session_description_free(offer);
        tracks.applyRemoteDescription(offerText);
        GstWebRTCSessionDescription *answer = describe(receiver, "create-answer");
        if (!answer || !apply(receiver, "set-local-description", answer) || !apply(sender, "set-remote-description", answer))
            return false;
        gst_webrtc_session_description_free(answer);
        while (timer.elapsed() < timeoutMs) {
            GstWebRTCPeerConnectionState a, b;
            g_object_get(sender, "connection-state", &a, nullptr);
            g_object_get(receiver, "connection-state", &b, nullptr);
            if (a == GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED && b == GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED)
                return true;
            QThread::msleep(20);
        }
        return false;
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
};

QTEST_GUILESS_MAIN(TestReceivedFeeds)
#include "tst_receivedfeeds.moc"
