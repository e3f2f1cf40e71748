#pragma once

// GStreamer for the RTC layer's own sources. Qt's "signals" keyword clashes
// with a member name in the GLib headers, so it is hidden around them.
#pragma push_macro("signals")
#undef signals
#ifndef GST_USE_UNSTABLE_API
#define GST_USE_UNSTABLE_API
#endif
#include <gst/gst.h>
#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/rtp/rtp.h>
#include <gst/sdp/sdp.h>
#include <gst/video/video.h>
#include <gst/webrtc/webrtc.h>
#pragma pop_macro("signals")
