/*
 * Turns a track configuration into an appsrc element that carries the I420 pictures of the
 * capturer behind the track. createCapturedVideoSource gets a track source through sourceFor,
 * wraps it in an AppSrcSink and ties that sink to the element. The track source then calls
 * OnFrame, which wraps the picture in a buffer without copying it and pushes it into the appsrc.
 * The element owns the sink and the sink shares ownership of the track source, so the end of the
 * element releases the whole chain.
 */
#include <obrtc/capturer/capturedvideosource.h>

#include <obrtc/cameramanager.h>
#include <obrtc/gstincludes.h>
#include <obrtc/stillframes.h>
#include <obrtc/videodevice.h>
#include <obrtc/videotracksource.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

#include <mutex>

namespace obrtc {

namespace {

// Pushes the frames of one track source into an appsrc, keeping the source alive.
class AppSrcSink : public VideoSinkInterface<VideoFrame>
{
public:
    AppSrcSink(GstElement *appsrc, std::shared_ptr<VideoTrackSourceInterface> source, int fps)
        : m_appsrc(appsrc), m_source(std::move(source)), m_fps(fps)
    {
    }

    // Caps before the first frame, so that the send pad can be negotiated at once.
    void setCaps(int w, int h)
    {
        // Remembered so that OnFrame renews the caps only when the picture size changes.
        m_width = w;
        m_height = h;
        GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420",
                                            "width", G_TYPE_INT, w, "height", G_TYPE_INT, h,
                                            "framerate", GST_TYPE_FRACTION, m_fps, 1, nullptr);
        gst_app_src_set_caps(GST_APP_SRC(m_appsrc), caps);
        // The appsrc keeps its own reference to the caps; this drops the local one.
        gst_caps_unref(caps);
    }
    // Detaching comes first, while m_source still holds the track source and the sink is still
    // whole.
    ~AppSrcSink() override { m_source->RemoveSink(this); }

    void attach() { m_source->AddOrUpdateSink(this, VideoSinkWants()); }

    void OnFrame(const VideoFrame &frame) override
    {
        // A frame that cannot be had as I420 is dropped, since the caps promise that format.
        auto i420 = frame.video_frame_buffer()->ToI420();
        if (!i420)
            return;
        const int w = i420->width();
        const int h = i420->height();
        if (w != m_width || h != m_height)
            setCaps(w, h);
        // The same picture again (a still screen): the same number, so that the send bin need not
        // encode it again.
        const bool again = !m_lastPicture.expired() && m_lastPicture.lock() == i420;
        if (!again) {
            m_lastPicture = i420;
            m_pictureNumber = StillFrames::newPicture();
        }
        // The buffer holds a reference to the picture: no copy on the way to the encoder.
        auto *hold = new std::shared_ptr<const I420Buffer>(i420);
        // The deleter runs when GStreamer frees the memory, which may be long after OnFrame has
        // returned; until then the heap-held shared_ptr keeps the picture's bytes valid.
        // Read-only, because the same picture may be in use elsewhere.
        GstBuffer *buffer = gst_buffer_new_wrapped_full(
                GST_MEMORY_FLAG_READONLY, const_cast<uint8_t *>(i420->DataY()), i420->size(), 0,
                i420->size(), hold,
                [](gpointer p) { delete static_cast<std::shared_ptr<const I420Buffer> *>(p); });
        // The picture's own plane layout: the caps alone imply chroma rows rounded up to four
        // bytes, which a width such as 380 does not have, and an encoder reading by the caps
        // would run past the end of the buffer.
        gsize offsets[GST_VIDEO_MAX_PLANES] = {0, gsize(i420->DataU() - i420->DataY()),
                                               gsize(i420->DataV() - i420->DataY()), 0};
        // For a width of 380 the caps alone imply chroma rows of 192 bytes, while tightly packed
        // rows have 190.
        gint strides[GST_VIDEO_MAX_PLANES] = {i420->StrideY(), i420->StrideU(), i420->StrideV(), 0};
        gst_buffer_add_video_meta_full(buffer, GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_FORMAT_I420, guint(w),
                                       guint(h), 3, offsets, strides);
        StillFrames::markPicture(buffer, m_pictureNumber);
        // The push takes ownership of the buffer, so it is neither unreferenced nor touched
        // afterwards.
        gst_app_src_push_buffer(GST_APP_SRC(m_appsrc), buffer);
    }

private:
    // Held without a reference: the element owns this sink, and a reference back would keep both
    // alive for good.
    GstElement *m_appsrc;
    std::shared_ptr<VideoTrackSourceInterface> m_source;
    int m_fps;
    int m_width = 0;
    int m_height = 0;
    // Weak, so that the sink does not keep the last picture alive, and a new picture at the
    // address of a freed one is not taken for the same.
    std::weak_ptr<const I420Buffer> m_lastPicture;
    uint64_t m_pictureNumber = 0;
};

VideoDevice fixedDevice(const QString &name, const QString &id)
{
    return VideoDevice(name, id, {});
}

// Picks the device and the core's factory call by track type. Null for a type not handled here,
// which createCapturedVideoSource passes on to its caller.
std::shared_ptr<VideoTrackSourceInterface> sourceFor(const TrackConfig &config)
{
    WebRTCCore *core = WebRTCCore::instance();
    VideoCaptureCapability limits;
    // Only the Desktop and Window devices below are given these limits.
    limits.maxFPS = core->maxScreenCaptureFps();
    limits.width = core->maxDesktopSize().width();
    limits.height = core->maxDesktopSize().height();
    switch (config.type()) {
    case TrackConfig::Screen:
        if (config.isForwarding()) {
            qDebug() << "Creating video source to forward incoming track.";
            VideoDevice device = fixedDevice("ForwardScreen", "ForwardScreenId");
            device.setScreenId(config.screenId());
            return core->createForwardingSource(device);
        } else {
            VideoDevice device = fixedDevice("Desktop", "DesktopId");
            device.setScreenId(config.screenId());
            device.setCapability(Capability(QString(), limits));
            qDebug() << "Creating video source for a screen track. Device: " << device.name();
            qDebug() << "Creating a Desktop Video Source with id: " << device.id()
                     << "and name: " << device.name();
            return core->getOrCreateVideoSource(device, WebRTCCore::Desktop);
        }
    case TrackConfig::Window: {
        VideoDevice device = fixedDevice("Window", "WindowId");
        device.setWindowId(config.windowId());
        device.setCapability(Capability(QString(), limits));
        qDebug() << "Creating video source for a window track. Device: " << device.name();
        qDebug() << "Creating a Window Video Source with id: " << device.id() << "and name: "
                 << device.name();
        return core->getOrCreateVideoSource(device, WebRTCCore::Window);
    }
    case TrackConfig::Camera: {
        // The current camera is read once, here; the track source is made for that device.
        const VideoDevice device = CameraManager::instance()->currentDevice();
        qDebug() << "Creating video source for a camera track. Device: " << device.name();
        return core->getOrCreateVideoSource(device, WebRTCCore::Camera);
    }
    case TrackConfig::ScreenAD:
    case TrackConfig::CameraAD: {
        const bool screen = config.type() == TrackConfig::ScreenAD;
        VideoDevice device = screen ? fixedDevice("ADScreen", "ADScreenId")
                                    : fixedDevice("ADCamera", "ADCameraId");
        device.setScreenId(config.screenId());
        qDebug() << (screen ? "Creating video source for a screenAD track. Device: "
                            : "Creating video source for a cameraAD track. Device: ")
                 << device.name();
        return core->createActiveDisplaySource(device);
    }
    // Same device name and id as a forwarded Screen track, but chosen by the type alone, whatever
    // isForwarding says.
    case TrackConfig::ScreenPreview: {
        VideoDevice device = fixedDevice("ForwardScreen", "ForwardScreenId");
        device.setScreenId(config.screenId());
        qDebug() << "Creating video source for a preview track. Device: " << device.name();
        return core->createForwardingSource(device);
    }
    default:
        return nullptr;
    }
}

} // namespace

GstElement *createCapturedVideoSource(const TrackConfig &config)
{
    std::shared_ptr<VideoTrackSourceInterface> source = sourceFor(config);
    if (!source)
        return nullptr;
    GstElement *appsrc = gst_element_factory_make("appsrc", nullptr);
    if (!appsrc)
        return nullptr;
    // OnFrame sets no timestamps, so do-timestamp has the appsrc stamp buffers on arrival. The
    // byte limit is 9331200, three 1920x1080 I420 pictures of 3110400 bytes; its cast matters
    // because the property is read as 64 bits from the variable arguments. With block off, a push
    // does not hold up the capturer's thread.
    g_object_set(appsrc, "is-live", TRUE, "do-timestamp", TRUE, "format", GST_FORMAT_TIME,
                 "max-bytes", guint64(3 * 1920 * 1080 * 3 / 2), "block", FALSE, nullptr);
    WebRTCCore *core = WebRTCCore::instance();
    const bool forwarded = config.type() == TrackConfig::ScreenAD || config.type() == TrackConfig::CameraAD
                           || config.type() == TrackConfig::ScreenPreview || config.isForwarding();
    // This rate is only announced in the caps; the sink drops no frames to meet it. With a core
    // limit of 15, a plain Screen or Window track announces 15 and a Camera track 30.
    const int fps = config.type() == TrackConfig::Camera || forwarded ? 30 : core->maxScreenCaptureFps();
    auto *sink = new AppSrcSink(appsrc, source, fps);
    // A first guess at the size: if the limit is 1920x1080 and the first picture is 1280x720,
    // OnFrame sets new caps before pushing it.
    sink->setCaps(core->maxDesktopSize().width(), core->maxDesktopSize().height());
    // The sink lives as long as the element; its destruction detaches it from the capturer.
    g_object_set_data_full(G_OBJECT(appsrc), "ob-capture-sink", sink,
                           [](gpointer p) { delete static_cast<AppSrcSink *>(p); });
    // Last, because frames may arrive on another thread from here on, and OnFrame reads the size
    // that setCaps has just written.
    sink->attach();
    return appsrc;
}

} // namespace obrtc
