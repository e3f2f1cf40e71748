/*
 * Holds one reference to the source, sinking a floating one, until takeSource hands it to the
 * caller; a second take returns null.
 */
#include <obrtc/localtrack.h>

#include <obrtc/gstincludes.h>

namespace obrtc {

LocalTrack::LocalTrack(const QString &id, bool video, GstElement *source)
    : m_id(id)
    , m_video(video)
    , m_source(source ? GST_ELEMENT(gst_object_ref_sink(source)) : nullptr)
{
}

LocalTrack::~LocalTrack()
{
    if (m_source)
        gst_object_unref(m_source);
}

GstElement *LocalTrack::takeSource()
{
    GstElement *source = m_source;
    m_source = nullptr;
    return source;
}

} // namespace obrtc
