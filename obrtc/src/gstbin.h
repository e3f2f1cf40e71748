#pragma once

// Walking the elements of a GStreamer bin, for the RTC layer's sources.

#include <obrtc/gstincludes.h>

namespace obrtc {

// Calls `visit` with each element of the bin (and of the bins in it when `recurse`) until it
// returns true.
template<typename Visit>
void visitElements(GstBin *bin, bool recurse, Visit visit)
{
    GstIterator *elements = recurse ? gst_bin_iterate_recurse(bin) : gst_bin_iterate_elements(bin);
    GValue item = G_VALUE_INIT;
    bool done = false;
    while (!done) {
        switch (gst_iterator_next(elements, &item)) {
        case GST_ITERATOR_OK:
            done = visit(GST_ELEMENT(g_value_get_object(&item)));
            g_value_reset(&item);
            break;
        case GST_ITERATOR_RESYNC:
            gst_iterator_resync(elements);
            break;
        default:
            done = true;
            break;
        }
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
}

// Whether the element was made by the named factory.
inline bool madeBy(GstElement *element, const char *factoryName)
{
    GstElementFactory *factory = gst_element_get_factory(element);
    return factory && g_strcmp0(GST_OBJECT_NAME(factory), factoryName) == 0;
}

} // namespace obrtc
