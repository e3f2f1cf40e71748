#pragma once

#include <obrtc/trackconfig.h>

typedef struct _GstElement GstElement;

namespace obrtc {

// The raw video source of a local video track: an appsrc fed by the capturer that the core's
// registry shares between every track of the same device. The element keeps the capturer
// alive; when the element goes, the capturer loses this holder.
GstElement *createCapturedVideoSource(const TrackConfig &config);

} // namespace obrtc
