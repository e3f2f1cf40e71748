/*
 * Runs a one-way VP8 video call between two webrtcbin elements in one process and counts the
 * frames decoded at the far end. The constructor wires candidates from each element to the other
 * before connect() starts the pipelines and exchanges offer and answer. The decoder is built only
 * when the receiver exposes a source pad; from then on the appsink callback counts frames on a
 * streaming thread.
 */
#include "loopbackcall.h"
#include "webrtcends.h"

#include <obrtc/observers.h>

namespace {

using namespace webrtcends;

GstFlowReturn onSample(GstAppSink *sink, gpointer user)
{
    // The pulled sample belongs to this callback and must be released. It is null at end of stream
    // or when the sink has stopped, and then nothing is counted.
    GstSample *sample = gst_app_sink_pull_sample(sink);
    if (sample) {
        ++static_cast<LoopbackCall *>(user)->decodedFrames;
        gst_sample_unref(sample);
    }
    return GST_FLOW_OK;
}

void onPadAdded(GstElement *webrtc, GstPad *pad, gpointer user)
{
    // webrtcbin announces its sink pads by the same signal; only source pads carry received media.
    if (GST_PAD_DIRECTION(pad) != GST_PAD_SRC)
        return;
    // TRUE exposes the unlinked depayloader input as the bin's "sink" pad, which is linked below.
    // With sync=false frames are counted as they are decoded, without waiting for the clock.
    GstElement *bin = gst_parse_bin_from_description("rtpvp8depay ! vp8dec ! appsink name=frames sync=false", TRUE,
                                                     nullptr);
    GstElement *pipeline = GST_ELEMENT(gst_element_get_parent(webrtc));
    gst_bin_add(GST_BIN(pipeline), bin);
    GstElement *sink = gst_bin_get_by_name(GST_BIN(bin), "frames");
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = onSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, user, nullptr);
    gst_object_unref(sink);
    // The new bin starts in the NULL state inside a running pipeline; it is raised before linking,
    // as an inactive pad would refuse the first buffers.
    gst_element_sync_state_with_parent(bin);
    GstPad *sinkPad = gst_element_get_static_pad(bin, "sink");
    gst_pad_link(pad, sinkPad);
    gst_object_unref(sinkPad);
    gst_object_unref(pipeline);
}

bool apply(GstElement *webrtc, const char *action, GstWebRTCSessionDescription *description)
{
    // Waiting for the promise keeps the negotiation steps in order, since webrtcbin handles these
    // actions asynchronously. The description stays with the caller, so one can be applied to both
    // elements.
    obrtc::PromiseWaiter waiter;
    g_signal_emit_by_name(webrtc, action, description, waiter.promise());
    return waiter.wait(5000);
}

} // namespace

LoopbackCall::LoopbackCall()
{
    senderPipeline = gst_parse_launch(
        "videotestsrc is-live=true pattern=ball ! video/x-raw,width=320,height=240,framerate=15/1 ! "
        "vp8enc deadline=1 ! rtpvp8pay ! application/x-rtp,media=video,encoding-name=VP8,payload=96 ! "
        "webrtcbin name=sender bundle-policy=max-bundle",
        nullptr);
    receiverPipeline = gst_pipeline_new(nullptr);
    receiver = gst_element_factory_make("webrtcbin", "receiver");
    gst_util_set_object_arg(G_OBJECT(receiver), "bundle-policy", "max-bundle");
    // The bin takes over one reference and the extra one is kept for this object, to match the
    // unref in the destructor. The sender gets its own from gst_bin_get_by_name.
    gst_bin_add(GST_BIN(receiverPipeline), GST_ELEMENT(gst_object_ref(receiver)));
    sender = gst_bin_get_by_name(GST_BIN(senderPipeline), "sender");
    restrictToLoopback(sender);
    restrictToLoopback(receiver);
    g_signal_connect(sender, "on-ice-candidate", G_CALLBACK(onCandidate), receiver);
    g_signal_connect(receiver, "on-ice-candidate", G_CALLBACK(onCandidate), sender);
    g_signal_connect(receiver, "pad-added", G_CALLBACK(onPadAdded), this);
}

LoopbackCall::~LoopbackCall()
{
    // Going to NULL stops the streaming threads, which use this object in their callbacks, and
    // GStreamer requires it before the last unref.
    gst_element_set_state(senderPipeline, GST_STATE_NULL);
    gst_element_set_state(receiverPipeline, GST_STATE_NULL);
    gst_object_unref(sender);
    gst_object_unref(receiver);
    gst_object_unref(senderPipeline);
    gst_object_unref(receiverPipeline);
}

bool LoopbackCall::connect(int timeoutMs)
{
    // The timeout applies per stage, not to the whole call: it is used here and again in
    // waitConnected(), and each of the four apply() steps may wait up to 5 seconds more.
    startBoth(senderPipeline, receiverPipeline, sender, timeoutMs);
    GstWebRTCSessionDescription *offer = describe(sender, "create-offer");
    if (!offer || !apply(sender, "set-local-description", offer) || !apply(receiver, "set-remote-description", offer))
        return false;
    gst_webrtc_session_description_free(offer);
    GstWebRTCSessionDescription *answer = describe(receiver, "create-answer");
    if (!answer || !apply(receiver, "set-local-description", answer) || !apply(sender, "set-remote-description", answer))
        return false;
    gst_webrtc_session_description_free(answer);
    return waitConnected(sender, receiver, timeoutMs);
}

QByteArray LoopbackCall::stats(bool ofSender)
{
    obrtc::PromiseWaiter waiter;
    // The null argument names no pad, so the statistics cover the whole element. No reply within 5
    // seconds gives an empty array.
    g_signal_emit_by_name(ofSender ? sender : receiver, "get-stats", nullptr, waiter.promise());
    if (!waiter.wait(5000))
        return {};
    return QJsonDocument(obrtc::StatsCollectorCallback::statsToJson(waiter.reply())).toJson();
}
