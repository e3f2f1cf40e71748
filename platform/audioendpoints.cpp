/*
 * Lists the sound server's sinks and sources, reads its defaults and watches it for changes,
 * through PulseAudio's client library. The four free functions share no state: each opens a
 * blocking connection, asks one question and closes it. The watcher keeps one connection on a
 * threaded main loop. Its start() connects, subscribes and records the present state; events then
 * arrive on the loop's thread and lead to signals, or to queries whose answers are compared with
 * that record. Volume reports need attachDefaultSink() after start(), and stop() has to run before
 * the private state goes away.
 */
#include <platform/audioendpoints.h>

#include <QMutex>
#include <QSet>
#include <QMutexLocker>

#include <pulse/pulseaudio.h>

#include <cmath>
#include <functional>

namespace platform {

namespace {

// The name under which both the short connections and the watcher's lasting one introduce
// themselves to the server.
const char *const kClientName = "meeting-client";

// Runs one request over a private, blocking connection.
template <typename Request>
bool withConnection(Request request)
{
    // This loop has no thread of its own: callbacks run inside pa_mainloop_iterate() below, on the
    // caller's thread. That is why requests may write into the caller's local variables without a
    // lock.
    pa_mainloop *loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), kClientName);
    // With NOAUTOSPAWN a missing server makes the connection fail instead of starting one.
    bool ok = context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    while (ok) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            break;
        // A failed or terminated context never becomes ready, so the loop has to end on those
        // states too; iterating with 1 blocks until something happens instead of spinning.
        if (!PA_CONTEXT_IS_GOOD(state) || pa_mainloop_iterate(loop, 1, nullptr) < 0)
            ok = false;
    }
    if (ok) {
        pa_operation *operation = request(context);
        ok = operation != nullptr;
        // The request has only been queued so far. Its callback runs during these iterations, so
        // the results are filled in before the function returns.
        while (ok && pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
            if (pa_mainloop_iterate(loop, 1, nullptr) < 0)
                ok = false;
        }
        if (operation)
            pa_operation_unref(operation);
    }
    if (context) {
        // The context goes before the loop, whose API it uses until its last reference is dropped.
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return ok;
}

// Rounded to the server's resolution as people read it: 30 % is 0.3, not 0.29999.
float averageVolume(const pa_cvolume &volume)
{
    // PA_VOLUME_NORM is 65536, so a server average of 19661 gives 0.300003, which becomes 3000
    // after scaling and rounding, and 0.3 in the end.
    const double linear = double(pa_cvolume_avg(&volume)) / double(PA_VOLUME_NORM);
    return float(std::round(linear * 10000.0) / 10000.0);
}

} // namespace

std::optional<QList<AudioEndpoint>> audioSinks()
{
    QList<AudioEndpoint> sinks;
    const bool answered = withConnection([&sinks](pa_context *context) {
        return pa_context_get_sink_info_list(
            context,
            [](pa_context *, const pa_sink_info *info, int eol, void *data) {
                // The callback runs once per sink with eol 0 and once more, without a sink, to
                // close the list or report an error; only the former calls carry data.
                if (eol == 0 && info)
                    static_cast<QList<AudioEndpoint> *>(data)->append(
                        {QString::fromUtf8(info->name), QString::fromUtf8(info->description)});
            },
            &sinks);
    });
    if (!answered)
        return std::nullopt;
    // An empty list here means that the server answered and has no sinks, which callers can tell
    // apart from nullopt.
    return sinks;
}

std::optional<QList<AudioEndpoint>> audioSources()
{
    QList<AudioEndpoint> sources;
    const bool answered = withConnection([&sources](pa_context *context) {
        return pa_context_get_source_info_list(
            context,
            [](pa_context *, const pa_source_info *info, int eol, void *data) {
                // Every sink has a monitor source that replays its output. A source with a valid
                // monitor_of_sink is such a mirror and is left out, which leaves the real inputs.
                if (eol == 0 && info && info->monitor_of_sink == PA_INVALID_INDEX)
                    static_cast<QList<AudioEndpoint> *>(data)->append(
                        {QString::fromUtf8(info->name), QString::fromUtf8(info->description)});
            },
            &sources);
    });
    if (!answered)
        return std::nullopt;
    return sources;
}

QString defaultAudioSink()
{
    QString sink;
    // The outcome is not looked at: without a connection or without a default the string stays
    // empty, and that is the only sign the caller gets.
    withConnection([&sink](pa_context *context) {
        return pa_context_get_server_info(
            context,
            [](pa_context *, const pa_server_info *info, void *data) {
                if (info && info->default_sink_name)
                    *static_cast<QString *>(data) = QString::fromUtf8(info->default_sink_name);
            },
            &sink);
    });
    return sink;
}

QString defaultAudioSource()
{
    QString source;
    withConnection([&source](pa_context *context) {
        return pa_context_get_server_info(
            context,
            [](pa_context *, const pa_server_info *info, void *data) {
                if (info && info->default_source_name)
                    *static_cast<QString *>(data) = QString::fromUtf8(info->default_source_name);
            },
            &source);
    });
    return source;
}

// --- watcher ------------------------------------------------------------------------------------
// Everything below runs under the threaded main loop's lock: the loop's thread holds it while it
// calls back, the other methods take it.

struct AudioEndpointWatcher::Private
{
    AudioEndpointWatcher *q = nullptr;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    QString defaultSink;      // last default sink seen
    QString attached;         // attached sink, empty when detached
    // Change events name a sink by index while attaching goes by name, so the index stays invalid,
    // and matches no sink, until the first answer of querySink() fills it in.
    uint32_t attachedIndex = PA_INVALID_INDEX;
    bool haveLevel = false;   // last reported level known
    float lastVolume = 0.0f;
    bool lastMuted = false;
    mutable QMutex attachedMutex; // guards `attached` for readers outside the loop
    QSet<uint32_t> monitorSources; // sources that only mirror a sink: not devices of their own

    void onSourceAdded(uint32_t index)
    {
        // The event carries just an index, so the source itself must be asked for to see whether
        // it is a monitor. This runs on the loop's thread and must not wait for the answer: that
        // same thread has to deliver it.
        pa_operation *operation = pa_context_get_source_info_by_index(
            context, index,
            [](pa_context *, const pa_source_info *info, int eol, void *data) {
                auto *d = static_cast<Private *>(data);
                if (eol != 0 || !info)
                    return;
                // Remembered because a removed source can no longer be asked what it was;
                // onEvent() looks the index up here instead.
                if (info->monitor_of_sink != PA_INVALID_INDEX)
                    d->monitorSources.insert(info->index);
                else
                    emit d->q->endpointAdded();
            },
            this);
        if (operation)
            pa_operation_unref(operation);
    }

    void waitFor(pa_operation *operation)
    {
        if (!operation)
            return;
        // Needs the loop's lock, which the wait gives up while sleeping, and a request whose
        // callback signals the loop. The state is tested again after each wake-up, since other
        // callbacks signal as well. Calling this on the loop's thread would block it for good.
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(loop);
        pa_operation_unref(operation);
    }

    void setAttached(const QString &sink, uint32_t index)
    {
        QMutexLocker lock(&attachedMutex);
        attached = sink;
        attachedIndex = index;
        // Forgets the old sink's level, so that the next answer counts as a starting point and not
        // as a change.
        haveLevel = false;
    }

    // Asks for the attached sink's level; reports it when it changed (first answer only
    // records it).
    void querySink(bool report)
    {
        if (attached.isEmpty())
            return;
        struct Request { Private *d; bool report; };
        // Lives on the heap because the answer arrives after this method has returned. The closing
        // call with a nonzero eol frees it, or the code below when no operation was created.
        auto *request = new Request{this, report};
        pa_operation *operation = pa_context_get_sink_info_by_name(
            context, attached.toUtf8().constData(),
            [](pa_context *, const pa_sink_info *info, int eol, void *data) {
                auto *request = static_cast<Request *>(data);
                Private *d = request->d;
                if (eol != 0) {
                    delete request;
                    pa_threaded_mainloop_signal(d->loop, 0);
                    return;
                }
                // The attachment may have moved or ended while the question was under way; an
                // answer about another sink must not overwrite the level or the index.
                if (!info || QString::fromUtf8(info->name) != d->attached)
                    return;
                d->attachedIndex = info->index;
                const float volume = averageVolume(info->volume);
                const bool muted = info->mute != 0;
                // With 0.3 unmuted on record, an answer of 0.5 counts as changed and is emitted.
                // The first answer after setAttached() counts as changed too, but wasKnown is
                // false then, so it is merely stored.
                const bool changed = !d->haveLevel || std::fabs(volume - d->lastVolume) > 1e-6f || muted != d->lastMuted;
                const bool wasKnown = d->haveLevel;
                d->haveLevel = true;
                d->lastVolume = volume;
                d->lastMuted = muted;
                if (changed && wasKnown && request->report)
                    emit d->q->volumeChanged(volume, muted);
            },
            request);
        if (operation)
            pa_operation_unref(operation);
        else
            delete request;
    }

    // The server's default sink changed (or may have): report a new one and follow it.
    void queryServer()
    {
        pa_operation *operation = pa_context_get_server_info(
            context,
            [](pa_context *, const pa_server_info *info, void *data) {
                auto *d = static_cast<Private *>(data);
                if (!info || !info->default_sink_name)
                    return;
                const QString sink = QString::fromUtf8(info->default_sink_name);
                // Server events also come for other reasons than a new default; comparing with the
                // last name keeps those from being reported.
                if (sink == d->defaultSink)
                    return;
                d->defaultSink = sink;
                // While detached, the new default is still recorded and reported, but nothing gets
                // attached.
                if (!d->attached.isEmpty()) {
                    d->setAttached(sink, PA_INVALID_INDEX);
                    d->querySink(false);
                }
                // Emitted after the switch, so a directly connected slot that calls attachedSink()
                // already gets the new sink. Such a slot runs on the loop's thread and must not
                // call methods that take the loop's lock.
                emit d->q->defaultSinkChanged(sink);
            },
            this);
        if (operation)
            pa_operation_unref(operation);
    }

    static void onContextState(pa_context *context, void *data)
    {
        auto *d = static_cast<Private *>(data);
        // No state is examined here; the signal wakes start(), which reads the state itself, or a
        // waitFor() whose operation ended with the connection.
        Q_UNUSED(context)
        pa_threaded_mainloop_signal(d->loop, 0);
    }

    static void onEvent(pa_context *, pa_subscription_event_type_t type, uint32_t index, void *data)
    {
        auto *d = static_cast<Private *>(data);
        // One value packs both what changed and how, hence the two masks.
        const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
        const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
        if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
            d->queryServer();
        } else if (facility == PA_SUBSCRIPTION_EVENT_SOURCE) {
            // A new source is announced only once its answer shows it is no monitor. On removal,
            // remove() returns true for a known monitor, which drops the index and suppresses the
            // signal, so a sink leaving with its monitor is reported once.
            if (kind == PA_SUBSCRIPTION_EVENT_NEW)
                d->onSourceAdded(index);
            else if (kind == PA_SUBSCRIPTION_EVENT_REMOVE && !d->monitorSources.remove(index))
                emit d->q->endpointRemoved();
        } else if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
            if (kind == PA_SUBSCRIPTION_EVENT_NEW)
                emit d->q->endpointAdded();
            else if (kind == PA_SUBSCRIPTION_EVENT_REMOVE)
                emit d->q->endpointRemoved();
            else if (index == d->attachedIndex)
                d->querySink(true);
        }
    }
};

AudioEndpointWatcher::AudioEndpointWatcher(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
}

AudioEndpointWatcher::~AudioEndpointWatcher()
{
    stop();
}

bool AudioEndpointWatcher::start()
{
    // A repeated call creates nothing and just tells whether the existing connection is still
    // ready.
    if (d->loop)
        return d->context && pa_context_get_state(d->context) == PA_CONTEXT_READY;
    d->loop = pa_threaded_mainloop_new();
    if (!d->loop)
        return false;
    // Held from before the loop's thread starts until the setup is complete, so callbacks run only
    // while this thread waits.
    pa_threaded_mainloop_lock(d->loop);
    d->context = pa_context_new(pa_threaded_mainloop_get_api(d->loop), kClientName);
    bool ok = d->context != nullptr;
    if (ok) {
        // Set before connecting, so that no state change passes without waking the loop below.
        pa_context_set_state_callback(d->context, &Private::onContextState, d.get());
        ok = pa_context_connect(d->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
            && pa_threaded_mainloop_start(d->loop) >= 0;
    }
    while (ok) {
        const pa_context_state_t state = pa_context_get_state(d->context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state))
            ok = false;
        else
            pa_threaded_mainloop_wait(d->loop);
    }
    if (ok) {
        // Events are turned on before the lists are read: a source that appears in between is then
        // still noticed.
        pa_context_set_subscribe_callback(d->context, &Private::onEvent, d.get());
        d->waitFor(pa_context_subscribe(
            d->context,
            pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SERVER | PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE),
            [](pa_context *, int, void *data) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(data), 0); },
            d->loop));
        // Monitors that exist already cause no event of their own; without this list their later
        // removal would be reported as a lost device.
        d->waitFor(pa_context_get_source_info_list(
            d->context,
            [](pa_context *, const pa_source_info *info, int eol, void *data) {
                auto *d = static_cast<Private *>(data);
                if (eol != 0)
                    pa_threaded_mainloop_signal(d->loop, 0);
                else if (info && info->monitor_of_sink != PA_INVALID_INDEX)
                    d->monitorSources.insert(info->index);
            },
            d.get()));
        // The current default, so that only changes are reported.
        d->waitFor(pa_context_get_server_info(
            d->context,
            [](pa_context *, const pa_server_info *info, void *data) {
                auto *d = static_cast<Private *>(data);
                if (info && info->default_sink_name)
                    d->defaultSink = QString::fromUtf8(info->default_sink_name);
                pa_threaded_mainloop_signal(d->loop, 0);
            },
            d.get()));
    }
    // Released before stop(), which joins the loop's thread; that thread needs the lock to finish.
    pa_threaded_mainloop_unlock(d->loop);
    if (!ok)
        stop();
    return ok;
}

bool AudioEndpointWatcher::attachDefaultSink()
{
    if (!d->loop || !d->context)
        return false;
    pa_threaded_mainloop_lock(d->loop);
    QString sink;
    // Can live on the stack, unlike the request in querySink(), because waitFor() keeps this frame
    // alive until the answer is in.
    struct Answer { Private *d; QString *sink; } answer{d.get(), &sink};
    d->waitFor(pa_context_get_server_info(
        d->context,
        [](pa_context *, const pa_server_info *info, void *data) {
            auto *answer = static_cast<Answer *>(data);
            if (info && info->default_sink_name)
                *answer->sink = QString::fromUtf8(info->default_sink_name);
            pa_threaded_mainloop_signal(answer->d->loop, 0);
        },
        &answer));
    if (!sink.isEmpty()) {
        d->defaultSink = sink;
        d->setAttached(sink, PA_INVALID_INDEX);
        // Records the present level without a signal; later changes are measured against it.
        d->querySink(false);
    }
    pa_threaded_mainloop_unlock(d->loop);
    if (sink.isEmpty())
        return false;
    // Emitted on the calling thread and after the unlock, so a directly connected slot may call
    // back into the watcher.
    emit defaultSinkChanged(sink);
    return true;
}

void AudioEndpointWatcher::detach()
{
    if (!d->loop)
        return;
    pa_threaded_mainloop_lock(d->loop);
    d->setAttached(QString(), PA_INVALID_INDEX);
    pa_threaded_mainloop_unlock(d->loop);
}

void AudioEndpointWatcher::stop()
{
    if (!d->loop)
        return;
    detach();
    pa_threaded_mainloop_lock(d->loop);
    if (d->context) {
        // Cleared first, because disconnecting changes the context's state and would otherwise
        // call back into the private data.
        pa_context_set_subscribe_callback(d->context, nullptr, nullptr);
        pa_context_set_state_callback(d->context, nullptr, nullptr);
        pa_context_disconnect(d->context);
        pa_context_unref(d->context);
        d->context = nullptr;
    }
    pa_threaded_mainloop_unlock(d->loop);
    // Joins the loop's thread, so the lock must be free here; after it no callback can run and the
    // loop can be freed.
    pa_threaded_mainloop_stop(d->loop);
    pa_threaded_mainloop_free(d->loop);
    // Makes a second stop() do nothing and lets start() build a new connection.
    d->loop = nullptr;
}

QString AudioEndpointWatcher::attachedSink() const
{
    // Takes only the small mutex and not the loop's lock, so it also works from slots on the
    // loop's thread and does not wait for a running query.
    QMutexLocker lock(&d->attachedMutex);
    return d->attached;
}

} // namespace platform
