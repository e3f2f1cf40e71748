#include <obrtc/decoder/h264ffmpegdecoderimpl.h>

#include <obrtc/gstincludes.h>

#include <QDebug>

namespace obrtc {

const char *H264FFmpegDecoderImpl::ImplementationName = "FFmpeg";

bool H264FFmpegDecoderImpl::available()
{
    GstElementFactory *factory = gst_element_factory_find("avdec_h264");
    if (!factory)
        return false;
    gst_object_unref(factory);
    return true;
}

GstElement *H264FFmpegDecoderImpl::create()
{
    GstElement *decoder = gst_element_factory_make("avdec_h264", nullptr);
    if (!decoder) {
        qWarning() << "FFmpeg H.264 decoder not found.";
        return nullptr;
    }
    // One decoding thread with slice threading: frames leave the decoder as
    // soon as they are complete, without frame-threading delay.
    g_object_set(decoder, "max-threads", 1, nullptr);
    gst_util_set_object_arg(G_OBJECT(decoder), "thread-type", "slice");
    return decoder;
}

} // namespace obrtc
