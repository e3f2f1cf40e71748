/*
 * Lists cameras and captures from one through a GStreamer pipeline. A camera description carries
 * the text of its source element, from which StartCapture builds a pipeline that ends in an
 * appsink; onSample then receives each picture on a GStreamer thread and passes it on as I420. The
 * pipeline calls back through a plain pointer to the module, so it has to be shut down before the
 * module goes. The capturer class ties a module to a camera by its index, and the track source
 * factory takes the first camera that starts.
 */
#include <obrtc/capturer/cameracapturemodule.h>

#include <obrtc/capturer/capturertracksource.h>
#include <obrtc/gstincludes.h>

#include <QDebug>


namespace obrtc {

namespace {
// A static inside a function is built on first use, so it is ready even if another static object's
// constructor asks for it.
std::function<QList<CameraDescription>()> &listProvider()
{
    static std::function<QList<CameraDescription>()> provider;
    return provider;
}
} // namespace

void CameraEnumeration::setCameraListProvider(std::function<QList<CameraDescription>()> provider)
{
    listProvider() = std::move(provider);
}

// An empty function counts as no provider, so setting one brings the system list back.
QList<CameraDescription> CameraEnumeration::cameras()
{
    return listProvider() ? listProvider()() : systemCameras();
}

// Only devices that report a "device.path" are listed, because the v4l2src element is built from
// that path.
QList<CameraDescription> CameraEnumeration::systemCameras()
{
    QList<CameraDescription> result;
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    GstDeviceMonitor *monitor = gst_device_monitor_new();
    gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
    if (!gst_device_monitor_start(monitor)) {
        gst_object_unref(monitor);
        return result;
    }
    GList *devices = gst_device_monitor_get_devices(monitor);
    for (GList *l = devices; l; l = l->next) {
        GstDevice *device = GST_DEVICE(l->data);
        gchar *name = gst_device_get_display_name(device);
        GstStructure *props = gst_device_get_properties(device);
        // The string belongs to props, so it is copied into the description before props is freed
        // below.
        const gchar *path = props ? gst_structure_get_string(props, "device.path") : nullptr;
        if (path) {
            CameraDescription camera;
            camera.name = QString::fromUtf8(name);
            camera.uniqueId = QString::fromUtf8(path);
            camera.sourceElement = QStringLiteral("v4l2src device=%1").arg(QString::fromUtf8(path));
            result.append(camera);
        }
        if (props)
            gst_structure_free(props);
        g_free(name);
    }
    // The list and the reference held on each device are the caller's to release.
    g_list_free_full(devices, gst_object_unref);
    gst_device_monitor_stop(monitor);
    gst_object_unref(monitor);
    return result;
}

CameraCaptureModule::CameraCaptureModule(const CameraDescription &camera) : m_camera(camera)
{
    setDeviceName(camera.uniqueId.toStdString());
}

CameraCaptureModule::~CameraCaptureModule()
{
    // Shuts the pipeline down while the module still exists, since onSample holds a plain pointer
    // to it.
    StopCapture();
}

// Runs on a GStreamer streaming thread. It returns OK even when a sample is missing or can't be
// mapped, so one bad frame doesn't end the stream.
int CameraCaptureModule::onSample(GstElement *sink, void *self)
{
    auto *module = static_cast<CameraCaptureModule *>(self);
    GstSample *sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
    if (!sample)
        return GST_FLOW_OK;
    GstVideoInfo info;
    GstBuffer *buffer = gst_sample_get_buffer(sample);
    GstVideoFrame frame;
    if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample))
        && gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
        // The picture is copied so that the GStreamer buffer can be unmapped before the frame is
        // passed on. Three planes can be counted on because the pipeline's caps ask for I420.
        auto i420 = I420Buffer::Copy(
                GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 1)),
                GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 1),
                static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 2)),
                GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 2));
        gst_video_frame_unmap(&frame);
        module->IncomingI420(i420);
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

// Builds a new pipeline for each start, after taking down a running one. It blocks the caller
// until the camera has started or failed, for about three seconds at most in the final wait.
int32_t CameraCaptureModule::StartCapture(const VideoCaptureCapability &capability)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_pipeline) {
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_pipeline);
        m_pipeline = nullptr;
    }
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    // Sizes or rates of 0 or less are left out, so the pipeline settles them itself. 640x480 at 30
    // gives "video/x-raw,format=I420,width=640,height=480,framerate=30/1".
    QString caps = QStringLiteral("video/x-raw,format=I420");
    if (capability.width > 0 && capability.height > 0)
        caps += QStringLiteral(",width=%1,height=%2").arg(capability.width).arg(capability.height);
    if (capability.maxFPS > 0)
        caps += QStringLiteral(",framerate=%1/1").arg(capability.maxFPS);
    // The three converters adapt whatever the camera offers to those caps. The sink doesn't wait
    // for the clock and keeps at most two pictures, dropping the oldest, so a slow receiver gets
    // recent frames; without emit-signals there would be no "new-sample" calls. Both texts go into
    // one arg() call, so a percent sign in the first isn't taken for a placeholder.
    const QString description =
            QStringLiteral("%1 ! videoconvert ! videoscale ! videorate ! capsfilter caps=\"%2\" ! "
                           "appsink name=sink sync=false max-buffers=2 drop=true emit-signals=true")
                    .arg(m_camera.sourceElement, caps);
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description.toUtf8().constData(), &error);
    // The parser can return a pipeline and an error together, so both are checked and both
    // released.
    if (!pipeline || error) {
        qWarning() << "Cannot build the camera pipeline:" << (error ? error->message : "");
        g_clear_error(&error);
        if (pipeline)
            gst_object_unref(pipeline);
        return -1;
    }
    GstElement *sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    // Connected before the pipeline plays, so the first picture isn't missed. The lookup returned
    // a reference of its own, which is dropped below; the pipeline keeps the sink alive.
    g_signal_connect(sink, "new-sample", G_CALLBACK(&CameraCaptureModule::onSample), this);
    gst_object_unref(sink);
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        // An element must be back in the NULL state before its last reference is dropped.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return -1;
    }
    // A camera that cannot be opened fails on its way to PLAYING: wait for that verdict.
    GstState state;
    // Only a reported failure counts; a camera still changing state when the time is up is taken
    // as started.
    if (gst_element_get_state(pipeline, &state, nullptr, 3 * GST_SECOND) == GST_STATE_CHANGE_FAILURE) {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return -1;
    }
    m_pipeline = pipeline;
    m_capability = capability;
    m_started = true;
    return 0;
}

// Takes the pipeline out of the member under the lock, so a second call finds null and does
// nothing more.
int32_t CameraCaptureModule::StopCapture()
{
    GstElement *pipeline;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        pipeline = m_pipeline;
        m_pipeline = nullptr;
        m_started = false;
    }
    if (pipeline) {
        // Done after the lock is released: this change waits for the streaming thread, which may
        // be inside onSample. If the receiver asked for CaptureStarted() there while the lock was
        // held, both would wait for each other.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
    return 0;
}

bool CameraCaptureModule::CaptureStarted()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_started;
}

int32_t CameraCaptureModule::CaptureSettings(VideoCaptureCapability &settings)
{
    std::lock_guard<std::mutex> guard(m_lock);
    settings = m_capability;
    return 0;
}

CameraVcmCapturer *CameraVcmCapturer::Create(size_t fps, size_t index)
{
    auto *capturer = new CameraVcmCapturer();
    if (!capturer->Init(fps, index)) {
        qDebug() << "Failed to create VcmCapturer(fps = " << fps << ")";
        delete capturer;
        return nullptr;
    }
    return capturer;
}

bool CameraVcmCapturer::Init(size_t fps, size_t index)
{
    const QList<CameraDescription> cameras = CameraEnumeration::cameras();
    // The list is read afresh on each call, so an index from an earlier listing may no longer
    // exist.
    if (index >= size_t(cameras.size()))
        return false;
    module = std::make_shared<CameraCaptureModule>(cameras.at(int(index)));
    // Registered before the start, so that the first frame has a receiver.
    module->RegisterCaptureDataCallback(this);
    CameraDeviceInfo info;
    info.GetCapability("CameraId", 0, capability);
    capability.maxFPS = int(fps);
    capability.videoType = int(VideoType::I420);
    if (module->StartCapture(capability) != 0) {
        // Undone in reverse, so the module no longer points at this object when Create deletes it.
        module->StopCapture();
        module->DeRegisterCaptureDataCallback();
        module.reset();
        return false;
    }
    return true;
}

// Tries the cameras in list order at 30 frames per second and returns the first that starts, or
// null when there is none. One unplugged after the count just fails its index check or its start,
// and the next is tried.
std::shared_ptr<CapturerTrackSource> CapturerTrackSource::createCamera()
{
    const int count = int(CameraEnumeration::cameras().size());
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CameraVcmCapturer> capturer(CameraVcmCapturer::Create(30, size_t(i)));
        if (capturer)
            return std::make_shared<CapturerTrackSource>(std::move(capturer));
    }
    return nullptr;
}

} // namespace obrtc
