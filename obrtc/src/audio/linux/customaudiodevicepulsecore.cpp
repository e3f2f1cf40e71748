/*
 * Presents the sound server's devices and a loopback device, and feeds one capture stream to many
 * audio tracks. CreateRecordingSource() gives a track its source element and starts the stream if
 * need be; deliver() copies each block into the sources that play, and once no source is left the
 * worker thread ends the stream. m_mutex guards device choice and stream state, m_consumersMutex
 * the element lists. Where both are held, m_mutex is taken first, and the sample callbacks take
 * just the second. Changes of the default sink also go to the worker thread, which re-opens a
 * loopback stream.
 */
#include <obrtc/audio/linux/customaudiodevicepulsecore.h>

#include <obrtc/taskthread.h>

#include <platform/audioendpoints.h>
#include <platform/audio/playbackcapture.h>
#include <platform/audio/pulseaudiocontrol.h>

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace obrtc {

const char *const CustomAudioDevicePulseCore::LoopbackName = "AudioLoopBack";
// The loopback entry is no device of the sound server, so it carries this fixed id.
const char *const CustomAudioDevicePulseCore::LoopbackId = "0000-0000-0000";

namespace {

// What every audio track carries: 10 ms blocks of 48 kHz stereo 16-bit PCM.
const char *const RecordingCaps = "audio/x-raw,format=S16LE,layout=interleaved,rate=48000,channels=2";

// The capture stream's buffer at the server, for a source that hands over its sound as it comes;
// and how far sound may run ahead of the tracks' clocks before they start again from "now".
const gint64 CaptureBufferUs = 200000;
const GstClockTime AheadLimit = GST_SECOND;
// The longest buffer a source with a fixed latency gets.
const gint64 MaxCaptureBufferUs = 10000000;

// Copies UTF-8 text into a buffer of the module's name size, cut at a
// character boundary and always terminated.
void copyText(const QString &text, char *buffer, int size)
{
    // Zeroing the whole buffer supplies the terminator, since at most size - 1 bytes are copied
    // over it.
    std::memset(buffer, 0, size_t(size));
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > size - 1) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. With size 5 and the text "aéé",
        // which takes 5 bytes, cut starts at 4, inside the second "é", and steps back to 3, where
        // that character begins; "aé" remains.
        int cut = size - 1;
        while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
}

bool listed(const QList<platform::AudioEndpoint> &endpoints, const QString &id)
{
    for (const platform::AudioEndpoint &endpoint : endpoints) {
        if (endpoint.id == id)
            return true;
    }
    return false;
}

// The element's running time, once it plays: an element added to a playing pipeline has the
// pipeline's clock at once but its base time only when it reaches playing. Sound stamped before
// that would lie hours ahead, and the call's clock sync would hold it, and all behind it, forever.
GstClockTime runningTime(GstElement *element)
{
    GstClock *clock = nullptr;
    GstClockTime base = 0;
    // The object lock makes state, clock and base time belong together, and the extra reference
    // keeps the clock alive once the lock is released.
    GST_OBJECT_LOCK(element);
    if (GST_STATE(element) == GST_STATE_PLAYING && GST_ELEMENT_CLOCK(element)) {
        clock = GST_CLOCK(gst_object_ref(GST_ELEMENT_CLOCK(element)));
        base = GST_ELEMENT_CAST(element)->base_time;
    }
    GST_OBJECT_UNLOCK(element);
    if (!clock)
        return GST_CLOCK_TIME_NONE;
    const GstClockTime now = gst_clock_get_time(clock);
    gst_object_unref(clock);
    return now - base;
}

} // namespace

CustomAudioDevicePulseCore::CustomAudioDevicePulseCore(bool muteSpeakerOnLoopback)
    : m_muteSpeakerOnLoopback(muteSpeakerOnLoopback)
{
}

CustomAudioDevicePulseCore::~CustomAudioDevicePulseCore()
{
    // If the module has already called Terminate(), this second run finds the members empty and
    // has nothing to stop.
    Terminate();
}

int32_t CustomAudioDevicePulseCore::Init()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A set m_control marks the object as initialised, so a repeated call keeps the running
    // threads and reports success.
    if (m_control)
        return 0;
    if (!gst_is_initialized())
        gst_init(nullptr, nullptr);
    m_control.reset(new platform::PulseAudioControl());
    // An unreachable server is logged but is no failure of Init(), so the module is still created.
    if (!m_control->isConnected())
        qWarning() << "[Audio device] The sound server cannot be reached; there are no sound devices.";
    // The loopback stream is re-opened on a thread of its own: the watcher's
    // thread must not wait for a capture stream to start.
    m_thread.reset(new TaskThread(QStringLiteral("OBAudioDevice")));
    m_thread->start();
    m_watcher.reset(new platform::AudioEndpointWatcher());
    // The direct connection runs the lambda on the thread that emits the signal, where it does no
    // more than post. The worker must therefore be started before the watcher, and the sink name
    // is captured by value because the task runs later.
    QObject::connect(
        m_watcher.get(), &platform::AudioEndpointWatcher::defaultSinkChanged, m_watcher.get(),
        [this](const QString &sink) {
            m_thread->post([this, sink]() { onDefaultSinkChanged(sink); });
        },
        Qt::DirectConnection);
    m_watcher->start();
    return 0;
}

int32_t CustomAudioDevicePulseCore::Terminate()
{
    // The watcher and the worker are stopped with m_mutex free: queued tasks such as
    // onDefaultSinkChanged() and stopIfUnused() take it, and waiting for them while holding it
    // would never end. The watcher goes first because its handler posts to the worker.
    std::unique_ptr<platform::AudioEndpointWatcher> watcher;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        watcher = std::move(m_watcher);
    }
    if (watcher)
        watcher->stop();
    // Runs what is queued; the capture stream's callback may still post (and
    // its tasks are dropped) until the stream is stopped below.
    if (m_thread)
        m_thread->stop();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The capture stream stops before the worker object is freed, because deliver() uses m_thread
    // without taking m_mutex.
    stopRecordingLocked();
    m_thread.reset();
    m_playing = false;
    m_playIsInitialized = false;
    {
        std::lock_guard<std::mutex> consumers(m_consumersMutex);
        // GObject keeps the address of each weak reference, so it has to be cleared before the
        // list releases its memory.
        for (Consumer &consumer : m_consumers)
            g_weak_ref_clear(&consumer.ref);
        m_consumers.clear();
        for (GWeakRef &ref : m_playoutSinks)
            g_weak_ref_clear(&ref);
        m_playoutSinks.clear();
    }
    m_control.reset();
    return 0;
}

// ---- devices

// A server that does not answer leaves the last list as it was.
bool CustomAudioDevicePulseCore::refreshCaptureEndpoints()
{
    const auto sources = platform::audioSources();
    if (!sources)
        return false;
    // Reached only with an answer from the server. An answer without sources empties the list too,
    // and it still counts as listed.
    m_captureEndpoints.clear();
    for (const platform::AudioEndpoint &source : *sources)
        m_captureEndpoints.append({source.id, source.description});
    m_captureListed = true;
    return true;
}

bool CustomAudioDevicePulseCore::refreshRenderEndpoints()
{
    const auto sinks = platform::audioSinks();
    if (!sinks)
        return false;
    m_renderEndpoints.clear();
    for (const platform::AudioEndpoint &sink : *sinks)
        m_renderEndpoints.append({sink.id, sink.description});
    m_renderListed = true;
    return true;
}

int32_t CustomAudioDevicePulseCore::copyNames(const QString &name, const QString &id, char *nameBuffer,
                                              char *guidBuffer)
{
    copyText(name, nameBuffer, AudioDeviceModule::MaxDeviceNameSize);
    copyText(id, guidBuffer, AudioDeviceModule::MaxGuidSize);
    return 0;
}

int16_t CustomAudioDevicePulseCore::PlayoutDevices()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // This renews the list that the other playout calls index into, so an index obtained earlier
    // may name another device afterwards.
    if (!refreshRenderEndpoints())
        return -1;
    return int16_t(m_renderEndpoints.size());
}

int16_t CustomAudioDevicePulseCore::RecordingDevices()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!refreshCaptureEndpoints())
        return -1;
    // The last index is the loopback device.
    return int16_t(m_captureEndpoints.size() + 1);
}

int32_t CustomAudioDevicePulseCore::PlayoutDeviceName(uint16_t index, char *name, char *guid)
{
    if (!name || !guid)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Just a missing list is fetched here; renewing an existing one could shift the indexes in the
    // middle of a caller's enumeration.
    if (!m_renderListed)
        refreshRenderEndpoints();
    // The default index is a marker and no position in the list, so it is resolved before the
    // range check. A default sink that the list does not contain gives -1.
    if (index == AudioDeviceModule::DefaultDeviceIndex) {
        const QString sink = platform::defaultAudioSink();
        for (const Endpoint &endpoint : std::as_const(m_renderEndpoints)) {
            if (endpoint.id == sink)
                return copyNames(endpoint.name, endpoint.id, name, guid);
        }
        return -1;
    }
    if (index >= m_renderEndpoints.size())
        return -1;
    return copyNames(m_renderEndpoints.at(index).name, m_renderEndpoints.at(index).id, name, guid);
}

int32_t CustomAudioDevicePulseCore::RecordingDeviceName(uint16_t index, char *name, char *guid)
{
    if (!name || !guid)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_captureListed)
        refreshCaptureEndpoints();
    const int count = m_captureEndpoints.size();
    if (index == AudioDeviceModule::DefaultDeviceIndex) {
        const QString source = platform::defaultAudioSource();
        for (const Endpoint &endpoint : std::as_const(m_captureEndpoints)) {
            if (endpoint.id == source)
                return copyNames(endpoint.name, endpoint.id, name, guid);
        }
        return -1;
    }
    // With three sources, indexes 0 to 2 are devices of the server, 3 is the loopback device and 4
    // is refused.
    if (index < count)
        return copyNames(m_captureEndpoints.at(index).name, m_captureEndpoints.at(index).id, name, guid);
    if (index == count)
        return copyNames(QString::fromLatin1(LoopbackName), QString::fromLatin1(LoopbackId), name, guid);
    return -1;
}

int32_t CustomAudioDevicePulseCore::SetPlayoutDevice(uint16_t index)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The choice is fixed from InitPlayout() until StopPlayout().
    if (m_playIsInitialized)
        return -1;
    if (!m_renderListed)
        refreshRenderEndpoints();
    if (index >= m_renderEndpoints.size()) {
        qWarning() << "[Audio device] Wrong index" << index;
        return -1;
    }
    // The list may be older than the device's removal (a server that does not answer now is no
    // sign of it).
    const QString id = m_renderEndpoints.at(index).id;
    const auto sinks = platform::audioSinks();
    if (sinks && !listed(*sinks, id)) {
        qWarning() << "[Audio device] The playout device" << id << "is gone";
        return -1;
    }
    m_renderId = id;
    // Streams that play now move to the new device.
    std::lock_guard<std::mutex> consumers(m_consumersMutex);
    const QByteArray device = m_renderId.toUtf8();
    for (auto it = m_playoutSinks.begin(); it != m_playoutSinks.end();) {
        // g_weak_ref_get() returns a strong reference, so the element cannot vanish while its
        // device is set, or null if it is gone already; such entries are dropped during this walk.
        gpointer sink = g_weak_ref_get(&*it);
        if (!sink) {
            g_weak_ref_clear(&*it);
            it = m_playoutSinks.erase(it);
            continue;
        }
        g_object_set(sink, "device", device.constData(), nullptr);
        g_object_unref(sink);
        ++it;
    }
    return 0;
}

int32_t CustomAudioDevicePulseCore::SetRecordingDevice(uint16_t index)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_captureListed)
        refreshCaptureEndpoints();
    const int count = m_captureEndpoints.size();
    if (index > count) {
        qWarning() << "[Audio device] Wrong index" << index;
        return -1;
    }
    // A refused device leaves the one chosen before, loopback or not.
    if (index == count) {
        const int32_t result = SetRecordingDeviceLoopback(index);
        if (result == 0)
            m_loopback = true;
        return result;
    }
    if (m_recIsInitialized)
        return -1;
    const QString id = m_captureEndpoints.at(index).id;
    const auto sources = platform::audioSources();
    if (sources && !listed(*sources, id)) {
        qWarning() << "[Audio device] The recording device" << id << "is gone";
        return -1;
    }
    m_captureId = id;
    m_loopback = false;
    return 0;
}

int32_t CustomAudioDevicePulseCore::SetRecordingDeviceLoopback(uint16_t index)
{
    // SetRecordingDevice() already holds m_mutex, which works because the mutex is recursive.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_recIsInitialized)
        return -1;
    const QString sink = platform::defaultAudioSink();
    if (sink.isEmpty()) {
        qWarning() << "[Audio device] Cannot get default audio endpoint";
        return -1;
    }
    refreshRenderEndpoints();
    // The name is used for the log line alone; the sink's id takes its place when the list does
    // not contain the sink.
    QString friendlyName = sink;
    for (const Endpoint &endpoint : std::as_const(m_renderEndpoints)) {
        if (endpoint.id == sink)
            friendlyName = endpoint.name;
    }
    qInfo().noquote() << "[Audio device] friendly name: \"" + friendlyName + "\"" << "index" << index;
    m_loopbackSink = sink;
    return 0;
}

QString CustomAudioDevicePulseCore::renderSink() const
{
    // Without a chosen device the default is looked up on every call, so volume and mute calls
    // follow a change of the default sink.
    return m_renderId.isEmpty() ? platform::defaultAudioSink() : m_renderId;
}

QString CustomAudioDevicePulseCore::captureSource() const
{
    // A loopback recording goes by the monitor source of its sink. initRecordingLocked() uses that
    // name as a check and for recordingSource(); the capture itself is started with the sink.
    if (m_loopback)
        return m_control ? m_control->monitorOf(m_loopbackSink) : QString();
    return m_captureId.isEmpty() ? platform::defaultAudioSource() : m_captureId;
}

QString CustomAudioDevicePulseCore::recordingSource() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_recordingSource;
}

// ---- recording

int32_t CustomAudioDevicePulseCore::InitRecording()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return initRecordingLocked();
}

int32_t CustomAudioDevicePulseCore::initRecordingLocked()
{
    // The caller must hold m_mutex. This prepares either a PlaybackCapture or a pipeline, and
    // StartRecording() goes by which of the two is set. A failure leaves both unset and
    // m_recIsInitialized false, so the call can be repeated.
    if (m_recording) {
        qWarning() << "[Audio device] Cannot init device that is already recording";
        return -1;
    }
    if (m_recIsInitialized) {
        qDebug() << "Recording is already initialized. Skipped";
        return 0;
    }
    if (m_loopback) {
        // Always the sink that is the default now.
        const QString sink = platform::defaultAudioSink();
        // If there is no default sink at the moment, the one known before is kept.
        if (!sink.isEmpty())
            m_loopbackSink = sink;
    }
    const QString source = captureSource();
    if (source.isEmpty()) {
        qWarning() << "[Audio device] Invalid deviceIn";
        return -1;
    }
    if (m_loopback) {
        // Started with StartRecording; the sink's streams are recorded one by one.
        m_playbackCapture = std::make_unique<platform::PlaybackCapture>([this](const int16_t *samples, int frames) {
            const gsize bytes = gsize(frames) * platform::PlaybackCapture::Channels * sizeof(int16_t);
            // The samples are copied, so their memory need not outlive the callback; deliver()
            // takes over the new buffer and releases it.
            deliver(gst_buffer_new_memdup(samples, bytes));
        });
        if (m_muteSpeakerOnLoopback)
            SetSpeakerMute(true);
        m_recordingSource = source;
        m_aheadLimit = AheadLimit;
        m_recIsInitialized = true;
        qDebug() << "capture side is now initialized: what" << m_loopbackSink << "plays";
        return 0;
    }
    GError *error = nullptr;
    // The converters bring whatever the source provides into RecordingCaps, on which the byte
    // arithmetic in deliver() relies. The appsink does not wait for timestamps, and with 20
    // buffers waiting it drops the oldest instead of holding up the capture.
    const QByteArray description = QByteArray("pulsesrc name=source ! audioconvert ! audioresample ! "
                                              "capsfilter caps=")
        + RecordingCaps + " ! appsink name=sink sync=false max-buffers=20 drop=true";
    GstElement *pipeline = gst_parse_launch(description.constData(), &error);
    // gst_parse_launch() can return an element and an error together, so either one is treated as
    // failure and both are released.
    if (!pipeline || error) {
        qWarning() << "[Audio device] capture stream:" << (error ? error->message : "no pipeline");
        if (error)
            g_error_free(error);
        if (pipeline)
            gst_object_unref(pipeline);
        return -1;
    }
    // gst_bin_get_by_name() returns a reference of its own, which is given back once the
    // properties are set.
    GstElement *pulse = gst_bin_get_by_name(GST_BIN(pipeline), "source");
    g_object_set(pulse, "device", source.toUtf8().constData(), "client-name", "meeting-client", nullptr);
    // A source with a fixed latency hands over that much sound at once (a generator even ahead of
    // time): the stream's buffer must hold it twice over, or the server drops what does not fit
    // and the tracks carry bits of sound between silences.
    const gint64 fixedLatencyUs = m_control ? gint64(m_control->sourceFixedLatencyUs(source)) : 0;
    // A fixed latency of 50000 us doubles to 100000 and is raised to 200000; 250000 gives 500000;
    // 6000000 would give 12000000 and is cut to 10000000. A latency of 0 ends at the lower bound.
    const gint64 bufferUs = qBound(CaptureBufferUs, 2 * fixedLatencyUs, MaxCaptureBufferUs);
    // g_object_set() reads its arguments by the property's type, and buffer-time is 64 bits wide,
    // so the variable must stay a gint64.
    g_object_set(pulse, "buffer-time", bufferUs, nullptr);
    gst_object_unref(pulse);
    GstElement *sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    GstAppSinkCallbacks callbacks = {};
    callbacks.new_sample = &CustomAudioDevicePulseCore::onSample;
    // The callbacks get a plain pointer to this object, so the pipeline must be back in the NULL
    // state before the object goes; Terminate() does that through stopRecordingLocked().
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
    gst_object_unref(sink);
    // READY lets the elements open their resources while no sound flows yet, so a failure there is
    // reported by the initialisation. GStreamer wants an element back in NULL before its last
    // reference is dropped.
    if (gst_element_set_state(pipeline, GST_STATE_READY) == GST_STATE_CHANGE_FAILURE) {
        qWarning() << "[Audio device] Cannot open the capture stream on" << source;
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return -1;
    }
    m_recPipeline = pipeline;
    m_recordingSource = source;
    // A larger stream buffer may hand over more sound at once, so the limit grows with it: 4000000
    // us of buffer allow 4 s ahead, while 200000 us leave it at 1 s.
    m_aheadLimit = std::max<GstClockTime>(AheadLimit, GstClockTime(bufferUs) * GST_USECOND);
    m_recIsInitialized = true;
    qDebug() << "capture side is now initialized:" << source;
    return 0;
}

bool CustomAudioDevicePulseCore::RecordingIsInitialized() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_recIsInitialized;
}

int32_t CustomAudioDevicePulseCore::StartRecording()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Needs a successful InitRecording() first. A start that fails leaves the capture initialised,
    // so it can be tried again or ended with StopRecording().
    if (!m_recIsInitialized)
        return -1;
    if (m_recording)
        return 0;
    if (m_playbackCapture) {
        if (!m_playbackCapture->start(m_loopbackSink)) {
            qWarning() << "[Audio device] Cannot record what" << m_loopbackSink << "plays";
            return -1;
        }
        m_recording = true;
        return 0;
    }
    // The state change may also complete later; just an immediate failure is caught here.
    if (gst_element_set_state(m_recPipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        qWarning() << "[Audio device] Cannot start the capture stream on" << m_recordingSource;
        return -1;
    }
    m_recording = true;
    return 0;
}

int32_t CustomAudioDevicePulseCore::StopRecording()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return stopRecordingLocked();
}

int32_t CustomAudioDevicePulseCore::stopRecordingLocked()
{
    // The caller must hold m_mutex. A capture that was initialised but not started is released in
    // the same way.
    if (!m_recIsInitialized) {
        qDebug() << "Recording isn't initialized. Skipped.";
        return 0;
    }
    // The sample callbacks never take m_mutex, so the streaming threads can end.
    if (m_playbackCapture) {
        m_playbackCapture->stop();
        m_playbackCapture.reset();
    }
    if (m_recPipeline) {
        gst_element_set_state(m_recPipeline, GST_STATE_NULL);
        gst_object_unref(m_recPipeline);
        m_recPipeline = nullptr;
    }
    m_recordingSource.clear();
    m_recIsInitialized = false;
    m_recording = false;
    return 0;
}

bool CustomAudioDevicePulseCore::Recording() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_recording;
}

void CustomAudioDevicePulseCore::onDefaultSinkChanged(const QString &sink)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_loopback || sink == m_loopbackSink)
        return;
    qInfo() << "[Audio device] The default sink is now" << sink << "; loopback follows it.";
    m_loopbackSink = sink;
    if (!m_recIsInitialized)
        return;
    // Read before the stop, which clears m_recording. The stop has to come first because
    // initRecordingLocked() does nothing for a capture that is already initialised. The tracks
    // keep their source elements, as m_consumers is not touched.
    const bool wasRecording = m_recording;
    stopRecordingLocked();
    if (initRecordingLocked() == 0 && wasRecording)
        StartRecording();
}

GstElement *CustomAudioDevicePulseCore::CreateRecordingSource()
{
    GstElement *source = gst_element_factory_make("appsrc", nullptr);
    if (!source)
        return nullptr;
    GstCaps *caps = gst_caps_from_string(RecordingCaps);
    // The queue holds at most 50 buffers and, being leaky downstream, drops the oldest when full,
    // so a track that stalls loses old sound instead of piling it up.
    g_object_set(source, "caps", caps, "is-live", TRUE, "format", GST_FORMAT_TIME,
                 "max-buffers", guint64(50), nullptr);
    gst_caps_unref(caps);
    gst_util_set_object_arg(G_OBJECT(source), "leaky-type", "downstream");
    {
        // The source is registered before the capture starts; otherwise the first block could find
        // no consumer and schedule the stream's end. This lock is released before m_mutex is
        // taken, which keeps the lock order.
        std::lock_guard<std::mutex> consumers(m_consumersMutex);
        m_consumers.emplace_back();
        g_weak_ref_init(&m_consumers.back().ref, source);
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The first track opens and starts the stream and later ones join it. If that fails, the
    // caller still gets the element, which then receives no sound.
    if (!m_recIsInitialized && initRecordingLocked() != 0)
        qWarning() << "[Audio device] The track records silence: no capture stream.";
    else if (!m_recording)
        StartRecording();
    return source;
}

GstFlowReturn CustomAudioDevicePulseCore::onSample(GstAppSink *appsink, gpointer data)
{
    auto *self = static_cast<CustomAudioDevicePulseCore *>(data);
    GstSample *sample = gst_app_sink_pull_sample(appsink);
    // The pull gives null when the sink is at its end or has been stopped, which is no error of
    // the stream.
    if (!sample)
        return GST_FLOW_OK;
    // The sample merely lends its buffer. deliver() releases the one it is given, so it gets a
    // reference of its own.
    self->deliver(gst_buffer_ref(gst_sample_get_buffer(sample)));
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

void CustomAudioDevicePulseCore::deliver(GstBuffer *buffer)
{
    // The caller's reference to the buffer ends in this method. A stereo frame of 16-bit samples
    // takes 4 bytes, so a block of 1920 bytes holds 480 frames and lasts 10 ms at 48000 frames a
    // second.
    bool unused = false;
    {
        std::lock_guard<std::mutex> consumers(m_consumersMutex);
        // Sound servers deliver in bursts (a monitor of an idle sink by the
        // second): stamp the blocks back to back on each track's clock, and
        // start again from "now" after a gap.
        const GstClockTime duration = gst_util_uint64_scale(gst_buffer_get_size(buffer) / 4, GST_SECOND, 48000);
        const GstClockTime aheadLimit = m_aheadLimit;
        for (auto it = m_consumers.begin(); it != m_consumers.end();) {
            gpointer source = g_weak_ref_get(&it->ref);
            if (!source) {
                g_weak_ref_clear(&it->ref);
                it = m_consumers.erase(it);
                continue;
            }
            const GstClockTime now = runningTime(GST_ELEMENT(source));
            // A source that is not playing yet misses this block but stays in the list.
            if (GST_CLOCK_TIME_IS_VALID(now)) {
                // Timestamps and flags differ from track to track, so each gets a buffer of its
                // own.
                GstBuffer *copy = gst_buffer_copy(buffer);
                // With now at 5.00 s and a limit of 1 s, a next of 4.85 s carries on in line. 4.75
                // s lies more than 200 ms behind and 6.10 s more than the limit ahead, so both
                // start again at 5.00 s, marked as a discontinuity.
                if (!GST_CLOCK_TIME_IS_VALID(it->next) || it->next + 200 * GST_MSECOND < now
                    || it->next > now + aheadLimit) {
                    it->next = now;
                    GST_BUFFER_FLAG_SET(copy, GST_BUFFER_FLAG_DISCONT);
                }
                GST_BUFFER_PTS(copy) = it->next;
                GST_BUFFER_DTS(copy) = GST_CLOCK_TIME_NONE;
                GST_BUFFER_DURATION(copy) = duration;
                it->next += duration;
                // The push takes over the copy, so it is not released here.
                gst_app_src_push_buffer(GST_APP_SRC(source), copy);
            }
            g_object_unref(source);
            ++it;
        }
        // The flag stays set until stopIfUnused() runs, so blocks that arrive in between do not
        // queue the same task again.
        unused = m_consumers.empty() && !m_stopScheduled;
        if (unused)
            m_stopScheduled = true;
    }
    gst_buffer_unref(buffer);
    if (unused && m_thread) {
        // No track listens any more: end the capture stream, but not from its
        // own streaming thread.
        m_thread->post([this]() { stopIfUnused(); });
    }
}

void CustomAudioDevicePulseCore::stopIfUnused()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    {
        // The list is checked again because a track may have come since the task was posted. One
        // that registers after this check waits for m_mutex and then opens the stream anew. This
        // lock must be released before the stop, which waits for streaming threads that may need
        // it in deliver().
        std::lock_guard<std::mutex> consumers(m_consumersMutex);
        m_stopScheduled = false;
        if (!m_consumers.empty())
            return;
    }
    qDebug() << "No audio track records any more: the capture stream ends.";
    stopRecordingLocked();
}

// ---- playout

int32_t CustomAudioDevicePulseCore::InitPlayout()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Playout is a matter of flags here: the sound goes through the elements from
    // CreatePlayoutSink(), which do not consult them. While this one is set, SetPlayoutDevice()
    // refuses a change.
    m_playIsInitialized = true;
    return 0;
}

bool CustomAudioDevicePulseCore::PlayoutIsInitialized() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_playIsInitialized;
}

int32_t CustomAudioDevicePulseCore::StartPlayout()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_playIsInitialized)
        return -1;
    m_playing = true;
    return 0;
}

int32_t CustomAudioDevicePulseCore::StopPlayout()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_playing = false;
    // The next StartPlayout() needs a new InitPlayout(), and until then the device can be changed.
    m_playIsInitialized = false;
    return 0;
}

bool CustomAudioDevicePulseCore::Playing() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_playing;
}

GstElement *CustomAudioDevicePulseCore::CreatePlayoutSink()
{
    GstElement *sink = gst_element_factory_make("pulsesink", nullptr);
    if (!sink)
        return nullptr;
    // Without sync the sink plays buffers as they arrive instead of waiting for their timestamps.
    g_object_set(sink, "sync", FALSE, "client-name", "meeting-client", nullptr);
    // Held until the sink is registered, so SetPlayoutDevice() cannot run between reading
    // m_renderId and the registration; the new sink would miss that change. With no device chosen,
    // the property stays unset.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_renderId.isEmpty())
        g_object_set(sink, "device", m_renderId.toUtf8().constData(), nullptr);
    std::lock_guard<std::mutex> consumers(m_consumersMutex);
    m_playoutSinks.emplace_back();
    g_weak_ref_init(&m_playoutSinks.back(), sink);
    return sink;
}

// ---- volume and mute

int32_t CustomAudioDevicePulseCore::SetSpeakerVolume(uint32_t volume)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The percentage becomes a factor for the server: 55 is passed as 0.55, and 101 is refused.
    if (!m_control || volume > 100)
        return -1;
    return m_control->setSinkVolume(renderSink(), float(volume) / 100.0f) ? 0 : -1;
}

int32_t CustomAudioDevicePulseCore::SpeakerVolume(uint32_t *volume) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_control || !volume)
        return -1;
    const float value = m_control->sinkVolume(renderSink());
    // A negative reading counts as no answer and leaves *volume untouched. Otherwise the factor is
    // rounded to a percentage, so 0.547 is reported as 55.
    if (value < 0)
        return -1;
    *volume = uint32_t(std::lround(value * 100.0f));
    return 0;
}

int32_t CustomAudioDevicePulseCore::SetSpeakerMute(bool enable)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_control)
        return -1;
    return m_control->setSinkMute(renderSink(), enable) ? 0 : -1;
}

int32_t CustomAudioDevicePulseCore::SpeakerMute(bool *enabled) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_control || !enabled)
        return -1;
    const QString sink = renderSink();
    // The mute flag alone cannot tell an unmuted sink from one that gives no answer, so the volume
    // is read first as a test.
    if (m_control->sinkVolume(sink) < 0)
        return -1;
    *enabled = m_control->sinkMute(sink);
    return 0;
}

int32_t CustomAudioDevicePulseCore::SetPlayoutDeviceMute(const char *guid, bool enable)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_control || !guid)
        return -1;
    // The sink is addressed by its id, so unlike SetSpeakerMute() this does not depend on the
    // chosen device.
    return m_control->setSinkMute(QString::fromUtf8(guid), enable) ? 0 : -1;
}

int32_t CustomAudioDevicePulseCore::PlayoutDeviceMute(const char *guid, bool *enabled) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_control || !guid || !enabled)
        return -1;
    const QString sink = QString::fromUtf8(guid);
    if (m_control->sinkVolume(sink) < 0)
        return -1;
    *enabled = m_control->sinkMute(sink);
    return 0;
}

int32_t CustomAudioDevicePulseCore::SetMicrophoneMute(bool enable)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_control)
        return -1;
    // With the loopback device chosen, captureSource() names the sink's monitor, so the mute
    // applies to that source and not to a microphone.
    return m_control->setSourceMute(captureSource(), enable) ? 0 : -1;
}

int32_t CustomAudioDevicePulseCore::MicrophoneMute(bool *enabled) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_control || !enabled)
        return -1;
    *enabled = m_control->sourceMute(captureSource());
    return 0;
}

} // namespace obrtc
