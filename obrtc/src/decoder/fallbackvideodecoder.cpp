/*
 * Wraps a hardware and a software video decoder in one GStreamer bin that changes from the first
 * to the second, once, when the hardware fails. The neighbours stay linked to the bin's two ghost
 * pads while the targets behind them change. handleMessage catches the hardware's error and only
 * sets a flag; chainThrough, through which each incoming buffer passes, does the switch after the
 * decoder's call has returned. decoderImplementation tells which decoder is behind the source pad
 * at the moment.
 */
#include <obrtc/decoder/fallbackvideodecoder.h>

#include <obrtc/decoder/h264ffmpegdecoderimpl.h>
#include <obrtc/gstincludes.h>

#include <QDebug>

namespace {

struct ObFallbackDecoder
{
    // Must stay the first member: GObject casts the same pointer to the parent type.
    GstBin parent;
    GstElement *hardware; // owned by the bin while in it; our own ref after removal
    GstElement *software; // our ref until added
    GstPad *sinkPad;
    GstPad *srcPad;
    // Set where the error message is handled and acted on in chainThrough.
    gboolean hardwareFailed;
    // Goes to true once and never back, so there is no return to the hardware.
    gboolean switched;
};

struct ObFallbackDecoderClass
{
    GstBinClass parent_class;
};

GType ob_fallback_decoder_get_type();
#define OB_FALLBACK_DECODER(obj) (G_TYPE_CHECK_INSTANCE_CAST((obj), ob_fallback_decoder_get_type(), ObFallbackDecoder))

G_DEFINE_TYPE(ObFallbackDecoder, ob_fallback_decoder, GST_TYPE_BIN)

bool isFrom(GstObject *source, GstElement *element)
{
    // The error may come from an element nested inside the decoder, so the parents are climbed
    // until the decoder or the top is reached.
    for (GstObject *object = source; object; object = GST_OBJECT_PARENT(object)) {
        if (object == GST_OBJECT(element))
            return true;
    }
    return false;
}

void switchToSoftware(ObFallbackDecoder *self)
{
    if (self->switched)
        return;
    // From here on handleMessage passes errors on, so a failing software decoder does fail the
    // pipeline.
    self->switched = TRUE;
    qWarning() << "[Decoder] Force fallback to software decoder";

    GstElement *hardware = self->hardware;
    self->hardware = nullptr;
    gst_ghost_pad_set_target(GST_GHOST_PAD(self->sinkPad), nullptr);
    gst_ghost_pad_set_target(GST_GHOST_PAD(self->srcPad), nullptr);
    // The lock keeps a state change of the bin from starting the old decoder again while it is
    // shut down. It must reach NULL before removal, as GStreamer elements may not be freed in a
    // running state.
    gst_element_set_locked_state(hardware, TRUE);
    gst_element_set_state(hardware, GST_STATE_NULL);
    gst_bin_remove(GST_BIN(self), hardware);

    GstElement *software = self->software;
    self->software = nullptr;
    gst_bin_add(GST_BIN(self), software); // takes our reference
    GstPad *sink = gst_element_get_static_pad(software, "sink");
    GstPad *src = gst_element_get_static_pad(software, "src");
    gst_ghost_pad_set_target(GST_GHOST_PAD(self->sinkPad), sink);
    gst_ghost_pad_set_target(GST_GHOST_PAD(self->srcPad), src);
    gst_object_unref(sink);
    gst_object_unref(src);
    // An element added to a running bin does not follow its state by itself. Done after the pads
    // are in place, so that data finds a complete path.
    gst_element_sync_state_with_parent(software);

    // The new decoder has no reference pictures, so a key frame is requested upstream, with TRUE
    // asking for the stream headers too.
    gst_pad_push_event(self->sinkPad,
                       gst_video_event_new_upstream_force_key_unit(GST_CLOCK_TIME_NONE, TRUE, 0));
}

GstFlowReturn chainThrough(GstPad *pad, GstObject *parent, GstBuffer *buffer)
{
    ObFallbackDecoder *self = OB_FALLBACK_DECODER(parent);
    // This call consumes the buffer, so the one that failed cannot be given to the software
    // decoder afterwards.
    const GstFlowReturn result = gst_proxy_pad_chain_default(pad, parent, buffer);
    if (self->switched)
        return result;
    // Other results, such as flushing or end of stream, are no decoder failure and go back
    // unchanged. After a switch OK is returned, since an error would stop the upstream elements.
    if (self->hardwareFailed || result == GST_FLOW_ERROR || result == GST_FLOW_NOT_NEGOTIATED) {
        switchToSoftware(self);
        return GST_FLOW_OK;
    }
    return result;
}

void handleMessage(GstBin *bin, GstMessage *message)
{
    ObFallbackDecoder *self = OB_FALLBACK_DECODER(bin);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR && !self->switched && self->hardware
        && isFrom(GST_MESSAGE_SRC(message), self->hardware)) {
        // The software decoder takes over; the pipeline must not fail.
        self->hardwareFailed = TRUE;
        // The handler owns the message: it is either released here or handed to the parent class
        // below.
        gst_message_unref(message);
        return;
    }
    GST_BIN_CLASS(ob_fallback_decoder_parent_class)->handle_message(bin, message);
}

void finalize(GObject *object)
{
    ObFallbackDecoder *self = OB_FALLBACK_DECODER(object);
    // Still set only if the switch never took place.
    if (self->software)
        gst_object_unref(self->software);
    G_OBJECT_CLASS(ob_fallback_decoder_parent_class)->finalize(object);
}

void ob_fallback_decoder_class_init(ObFallbackDecoderClass *klass)
{
    GST_BIN_CLASS(klass)->handle_message = handleMessage;
    G_OBJECT_CLASS(klass)->finalize = finalize;
}

void ob_fallback_decoder_init(ObFallbackDecoder *self)
{
    self->hardware = nullptr;
    self->software = nullptr;
    self->hardwareFailed = FALSE;
    self->switched = FALSE;
    // Created without targets, because the decoders are known only in createFallbackVideoDecoder.
    self->sinkPad = gst_ghost_pad_new_no_target("sink", GST_PAD_SINK);
    self->srcPad = gst_ghost_pad_new_no_target("src", GST_PAD_SRC);
    gst_pad_set_chain_function(self->sinkPad, chainThrough);
    gst_element_add_pad(GST_ELEMENT(self), self->sinkPad);
    gst_element_add_pad(GST_ELEMENT(self), self->srcPad);
}

QString implementationOf(GstElement *element)
{
    if (!element)
        return {};
    GstElementFactory *factory = gst_element_get_factory(element);
    const QString name = factory ? QString::fromUtf8(GST_OBJECT_NAME(factory)) : QString();
    // Reported under the name the project's own FFmpeg decoder uses, so both appear as one
    // implementation. Other decoders go by their factory name.
    if (name == QLatin1String("avdec_h264"))
        return QString::fromLatin1(obrtc::H264FFmpegDecoderImpl::ImplementationName);
    return name;
}

} // namespace

namespace obrtc {

GstElement *createFallbackVideoDecoder(GstElement *hardware, GstElement *software)
{
    // With one decoder there is nothing to fall back to, so it is returned unwrapped; with none
    // the result is null.
    if (!hardware || !software)
        return hardware ? hardware : software;
    auto *self = OB_FALLBACK_DECODER(g_object_new(ob_fallback_decoder_get_type(), nullptr));
    // Takes over the floating reference, which keeps the decoder alive outside the bin until it is
    // needed.
    gst_object_ref_sink(software);
    self->software = software;
    self->hardware = hardware;
    // Not every decoder has this property, and setting an unknown one makes GObject warn.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(hardware), "max-errors"))
        g_object_set(hardware, "max-errors", 60, nullptr);
    gst_bin_add(GST_BIN(self), hardware);
    GstPad *sink = gst_element_get_static_pad(hardware, "sink");
    GstPad *src = gst_element_get_static_pad(hardware, "src");
    gst_ghost_pad_set_target(GST_GHOST_PAD(self->sinkPad), sink);
    gst_ghost_pad_set_target(GST_GHOST_PAD(self->srcPad), src);
    gst_object_unref(sink);
    gst_object_unref(src);
    return GST_ELEMENT(self);
}

QString decoderImplementation(GstElement *decoder)
{
    if (!decoder)
        return {};
    if (G_TYPE_CHECK_INSTANCE_TYPE(decoder, ob_fallback_decoder_get_type())) {
        ObFallbackDecoder *self = OB_FALLBACK_DECODER(decoder);
        GstPad *src = gst_element_get_static_pad(decoder, "src");
        // The pad's target is asked instead of the struct's fields, so the answer follows the
        // switch. While no target is set, the name is empty.
        GstPad *target = gst_ghost_pad_get_target(GST_GHOST_PAD(src));
        gst_object_unref(src);
        GstElement *current = target ? gst_pad_get_parent_element(target) : nullptr;
        if (target)
            gst_object_unref(target);
        const QString name = implementationOf(current);
        if (current)
            gst_object_unref(current);
        Q_UNUSED(self);
        return name;
    }
    return implementationOf(decoder);
}

} // namespace obrtc
