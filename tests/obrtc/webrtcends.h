// Two webrtcbin ends of one process talking to each other: what such tests do on each end.
#pragma once

#include <obrtc/gstincludes.h>
#include <obrtc/promisewaiter.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>

namespace webrtcends {

// Gathers candidates on the loopback address only.
inline void restrictToLoopback(GstElement *webrtc)
{
    GstObject *ice = nullptr;
    g_object_get(webrtc, "ice-agent", &ice, nullptr);
    gboolean added = FALSE;
    g_signal_emit_by_name(ice, "add-local-ip-address", "127.0.0.1", &added);
    gst_object_unref(ice);
}

// "on-ice-candidate" handler handing each candidate to the other end (the user data).
inline void onCandidate(GstElement *, guint index, gchar *candidate, gpointer other)
{
    g_signal_emit_by_name(GST_ELEMENT(other), "add-ice-candidate", index, candidate);
}

// The description "create-offer" or "create-answer" gives; null when none came within 5 s.
inline GstWebRTCSessionDescription *describe(GstElement *webrtc, const char *action)
{
    obrtc::PromiseWaiter waiter;
    g_signal_emit_by_name(webrtc, action, nullptr, waiter.promise());
    if (!waiter.wait(5000))
        return nullptr;
    GstWebRTCSessionDescription *description = nullptr;
    const char *field = QByteArray(action) == "create-offer" ? "offer" : "answer";
    gst_structure_get(waiter.reply(), field, GST_TYPE_WEBRTC_SESSION_DESCRIPTION, &description, nullptr);
    return description;
}

// Sets both pipelines playing and waits until the sending end's first pad has caps, which its
// offer needs (profile, SSRC); at most timeoutMs.
inline void startBoth(GstElement *senderPipeline, GstElement *receiverPipeline, GstElement *sender, int timeoutMs)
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
}

// True once both ends are connected, within timeoutMs.
inline bool waitConnected(GstElement *a, GstElement *b, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        GstWebRTCPeerConnectionState stateA, stateB;
        g_object_get(a, "connection-state", &stateA, nullptr);
        g_object_get(b, "connection-state", &stateB, nullptr);
        if (stateA == GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED && stateB == GST_WEBRTC_PEER_CONNECTION_STATE_CONNECTED)
            return true;
        QThread::msleep(20);
    }
    return false;
}

} // namespace webrtcends
