/*
 * Reads and sets volume and mute of named sinks and sources by turning the sound server's
 * asynchronous calls into blocking ones. The constructor waits until the connection is ready or
 * has failed, and the other methods return default values if it did not get ready. Each request
 * takes the loop's lock, passes a query struct on the stack to a callback, and waits for the
 * callback to fill it in and signal. The methods therefore must not be called from the loop's own
 * thread.
 */
#include <platform/audio/pulseaudiocontrol.h>

#include <pulse/pulseaudio.h>


namespace platform {

struct PulseAudioControl::Private
{
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    bool connected = false;

    // Runs an operation and waits for it, under the loop's lock.
    void wait(pa_operation *op)
    {
        if (!op)
            return;
        // Waiting gives up the lock, which lets the callback run; the loop tests the state again
        // because connection changes signal as well.
        while (pa_operation_get_state(op) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(loop);
        pa_operation_unref(op);
    }
};

namespace {

struct Locker
{
    explicit Locker(pa_threaded_mainloop *l) : loop(l) { pa_threaded_mainloop_lock(loop); }
    ~Locker() { pa_threaded_mainloop_unlock(loop); }
    pa_threaded_mainloop *loop;
};

struct VolumeQuery
{
    pa_threaded_mainloop *loop;
    // Stays at -1 when the sink is unknown or there is no connection, which keeps that apart from
    // a volume of 0.
    float volume = -1;
    bool mute = false;
    QString monitor;
    bool found = false;
};

struct SuccessQuery
{
    pa_threaded_mainloop *loop;
    bool ok = false;
};

void onSuccess(pa_context *, int success, void *data)
{
    auto *q = static_cast<SuccessQuery *>(data);
    q->ok = success != 0;
    pa_threaded_mainloop_signal(q->loop, 0);
}

// Channels at 65536 and 32768 average 49152, which gives 0.75; a sink amplified above
// PA_VOLUME_NORM gives more than 1.
float average(const pa_cvolume &v)
{
    return float(pa_cvolume_avg(&v)) / float(PA_VOLUME_NORM);
}

} // namespace

PulseAudioControl::PulseAudioControl(QObject *parent) : QObject(parent), d(new Private)
{
    d->loop = pa_threaded_mainloop_new();
    d->context = pa_context_new(pa_threaded_mainloop_get_api(d->loop), "halcyon-audio-devices");
    pa_context_set_state_callback(
            d->context,
            [](pa_context *, void *data) {
                pa_threaded_mainloop_signal(static_cast<Private *>(data)->loop, 0);
            },
            d.get());
    if (pa_context_connect(d->context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0
        || pa_threaded_mainloop_start(d->loop) < 0)
        return;
    // The state may have moved on before the lock is taken, so the loop reads it before it first
    // waits; waiting first could miss the last signal.
    Locker lock(d->loop);
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(d->context);
        if (state == PA_CONTEXT_READY) {
            d->connected = true;
            break;
        }
        if (!PA_CONTEXT_IS_GOOD(state))
            return;
        pa_threaded_mainloop_wait(d->loop);
    }
}

// With the thread stopped first, no callback can run on it, so the context is taken down without
// the lock; the loop goes last because the context uses its API.
PulseAudioControl::~PulseAudioControl()
{
    if (d->loop)
        pa_threaded_mainloop_stop(d->loop);
    if (d->context) {
        pa_context_disconnect(d->context);
        pa_context_unref(d->context);
    }
    if (d->loop)
        pa_threaded_mainloop_free(d->loop);
}

bool PulseAudioControl::isConnected() const
{
    return d->connected;
}

static VolumeQuery sinkInfo(PulseAudioControl::Private *d, const QString &sink)
{
    VolumeQuery q{d->loop};
    if (!d->connected)
        return q;
    Locker lock(d->loop);
    // q lives on this stack frame; wait() keeps the frame alive until the callback is done with
    // it.
    d->wait(pa_context_get_sink_info_by_name(
            d->context, sink.toUtf8().constData(),
            [](pa_context *, const pa_sink_info *info, int eol, void *data) {
                auto *q = static_cast<VolumeQuery *>(data);
                if (!eol && info) {
                    q->volume = average(info->volume);
                    q->mute = info->mute;
                    q->monitor = QString::fromUtf8(info->monitor_source_name);
                    q->found = true;
                }
                pa_threaded_mainloop_signal(q->loop, 0);
            },
            &q));
    return q;
}

QString PulseAudioControl::monitorOf(const QString &sink)
{
    return sinkInfo(d.get(), sink).monitor;
}

float PulseAudioControl::sinkVolume(const QString &sink)
{
    return sinkInfo(d.get(), sink).volume;
}

bool PulseAudioControl::sinkMute(const QString &sink)
{
    return sinkInfo(d.get(), sink).mute;
}

bool PulseAudioControl::setSinkVolume(const QString &sink, float volume)
{
    if (!d->connected)
        return false;
    pa_cvolume v;
    // Rounds to the nearest step: 0.3 becomes 19661.3 and is cut to 19661, while 1.7 is first
    // limited to 1 and gives 65536. Both channels get the same value, so a balance set before is
    // lost.
    pa_cvolume_set(&v, 2, pa_volume_t(qBound(0.0f, volume, 1.0f) * float(PA_VOLUME_NORM) + 0.5f));
    SuccessQuery q{d->loop};
    Locker lock(d->loop);
    d->wait(pa_context_set_sink_volume_by_name(d->context, sink.toUtf8().constData(), &v, onSuccess, &q));
    // False if the server refused, or if no operation could be issued, as onSuccess() then never
    // runs.
    return q.ok;
}

bool PulseAudioControl::setSinkMute(const QString &sink, bool mute)
{
    if (!d->connected)
        return false;
    SuccessQuery q{d->loop};
    Locker lock(d->loop);
    d->wait(pa_context_set_sink_mute_by_name(d->context, sink.toUtf8().constData(), mute, onSuccess, &q));
    return q.ok;
}

bool PulseAudioControl::sourceMute(const QString &source)
{
    VolumeQuery q{d->loop};
    if (!d->connected)
        return false;
    Locker lock(d->loop);
    d->wait(pa_context_get_source_info_by_name(
            d->context, source.toUtf8().constData(),
            [](pa_context *, const pa_source_info *info, int eol, void *data) {
                auto *q = static_cast<VolumeQuery *>(data);
                if (!eol && info)
                    q->mute = info->mute;
                pa_threaded_mainloop_signal(q->loop, 0);
            },
            &q));
    return q.mute;
}

quint64 PulseAudioControl::sourceFixedLatencyUs(const QString &source)
{
    struct LatencyQuery
    {
        pa_threaded_mainloop *loop;
        quint64 latency = 0;
    } q{d->loop};
    if (!d->connected)
        return 0;
    Locker lock(d->loop);
    d->wait(pa_context_get_source_info_by_name(
            d->context, source.toUtf8().constData(),
            [](pa_context *, const pa_source_info *info, int eol, void *data) {
                auto *q = static_cast<LatencyQuery *>(data);
                // Only a source without dynamic latency has its value reported; with one, as for
                // an unknown source, the result stays 0.
                if (!eol && info && !(info->flags & PA_SOURCE_DYNAMIC_LATENCY))
                    q->latency = info->configured_latency;
                pa_threaded_mainloop_signal(q->loop, 0);
            },
            &q));
    return q.latency;
}

bool PulseAudioControl::setSourceMute(const QString &source, bool mute)
{
    if (!d->connected)
        return false;
    SuccessQuery q{d->loop};
    Locker lock(d->loop);
    d->wait(pa_context_set_source_mute_by_name(d->context, source.toUtf8().constData(), mute,
                                               onSuccess, &q));
    return q.ok;
}

} // namespace platform
