// Two webrtcbin ends of one process talking to each other: what such tests do on each end.
#pragma once

#include <obrtc/gstincludes.h>
#include <obrtc/promisewaiter.h>

#include <QByteArray>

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

} // namespace webrtcends
