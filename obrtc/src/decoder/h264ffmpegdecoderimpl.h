#pragma once

typedef struct _GstElement GstElement;

namespace obrtc {

// The software H.264 decoder: FFmpeg through avdec_h264, one thread, slice
// threading, as the fallback of the hardware decoders.
class H264FFmpegDecoderImpl
{
public:
    static GstElement *create();
    static bool available();
    static const char *ImplementationName;
};

} // namespace obrtc
