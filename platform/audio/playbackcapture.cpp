/*
 * Mixes what the streams of one sink play into fixed blocks for a handler. start() connects to the
 * sound server, looks up the sink and opens one record stream per stream playing there;
 * subscription events then add and remove them. onRead() fills each stream's buffer, and a timer
 * calls makeBlock(), which sums the buffers and hands the block over. The callbacks run on the
 * loop's thread with its lock held, so start() and stop() take that lock before touching the
 * shared state.
 */
#include <platform/audio/playbackcapture.h>

#include <QDebug>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <vector>

namespace platform {

namespace {

const char *const kClientName = "meeting-client";
const pa_usec_t kBlockUsec = 10 * PA_USEC_PER_MSEC;
// 480 frames of two channels make 960 samples, so priming takes 2880 samples (30 ms) and the upper
// limit is 28800 (300 ms).
const size_t kBlockSamples = size_t(PlaybackCapture::BlockFrames) * PlaybackCapture::Channels;
// A stream is mixed in once this much of it is buffered (what its fragments and the server's
// scheduling may spread), and again after it ran dry.
const size_t kPrimeSamples = 3 * kBlockSamples;
// More than this buffered (its clock ran ahead of ours) is cut back to the priming amount.
const size_t kMaxSamples = 30 * kBlockSamples;
// Blocks made at once after the loop was held up; beyond that the clock starts again.
const uint64_t kMaxCatchUp = 20;

const pa_sample_spec kSpec = {PA_SAMPLE_S16LE, uint32_t(PlaybackCapture::Rate), uint8_t(PlaybackCapture::Channels)};

} // namespace

struct PlaybackCapture::Private
{
    // One recorded stream. Its address is handed to the stream's callbacks, so it is held by
    // pointer and must stay in place until release() has cleared them.
    struct Input
    {
        Private *d = nullptr;
        uint32_t sinkInput = PA_INVALID_INDEX;
        pa_stream *stream = nullptr;
        std::deque<int16_t> buffered;
        bool primed = false;
        bool dead = false;
    };

    BlockHandler handler;
    pa_threaded_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    pa_time_event *timer = nullptr;
    QString sink;
    uint32_t sinkIndex = PA_INVALID_INDEX;
    QByteArray monitor;
    std::map<uint32_t, std::unique_ptr<Input>> inputs;
    std::atomic<int> streams{0};
    // Timer calls are set from clockStart plus 10 ms for each block made, not from the previous
    // call, so late calls do not add up to drift.
    pa_usec_t clockStart = 0;
    uint64_t blocksMade = 0;
    std::vector<int32_t> sum = std::vector<int32_t>(kBlockSamples);
    std::vector<int16_t> block = std::vector<int16_t>(kBlockSamples);

    // Must be called with the loop's lock held; pa_threaded_mainloop_wait() gives it up while it
    // sleeps, so that the callbacks can run. The state is tested again after each wake-up, since
    // signals for other events wake it too. A null operation, one that could not be issued,
    // returns at once.
    void wait(pa_operation *operation)
    {
        if (!operation)
            return;
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
            pa_threaded_mainloop_wait(loop);
        pa_operation_unref(operation);
    }

    // ---- streams of the sink (under the loop's lock)

    void addInput(uint32_t index)
    {
        // The same index can come from the first listing and from an event; a second record stream
        // would mix that sound in twice.
        if (inputs.count(index) || monitor.isEmpty())
            return;
        auto input = std::make_unique<Input>();
        input->d = this;
        input->sinkInput = index;
        input->stream = pa_stream_new(context, "computer sound", &kSpec, nullptr);
        if (!input->stream)
            return;
        // Narrows the recording of the monitor source to this one sink input; it has to be set
        // before the stream is connected.
        pa_stream_set_monitor_stream(input->stream, index);
        pa_stream_set_read_callback(input->stream, &Private::onRead, input.get());
        pa_stream_set_state_callback(input->stream, &Private::onStreamState, input.get());
        pa_buffer_attr attributes;
        attributes.maxlength = uint32_t(-1);
        attributes.tlength = uint32_t(-1);
        attributes.prebuf = uint32_t(-1);
        attributes.minreq = uint32_t(-1);
        // Asks for fragments of 10 ms: 480 frames of 4 bytes, 1920 bytes.
        attributes.fragsize = uint32_t(pa_usec_to_bytes(kBlockUsec, &kSpec));
        if (pa_stream_connect_record(input->stream, monitor.constData(), &attributes,
                                     pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE))
            < 0) {
            qWarning() << "[Audio device] Cannot record the stream" << index << "of" << sink << ":"
                       << pa_strerror(pa_context_errno(context));
            release(*input);
            return;
        }
        inputs.emplace(index, std::move(input));
        streams = int(inputs.size());
    }

    static void release(Input &input)
    {
        if (!input.stream)
            return;
        // The callbacks go first, as disconnecting changes the stream's state and could otherwise
        // call onStreamState() for an Input about to be destroyed.
        pa_stream_set_read_callback(input.stream, nullptr, nullptr);
        pa_stream_set_state_callback(input.stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(input.stream)))
            pa_stream_disconnect(input.stream);
        pa_stream_unref(input.stream);
        input.stream = nullptr;
    }

    void removeInput(uint32_t index)
    {
        auto it = inputs.find(index);
        if (it == inputs.end())
            return;
        release(*it->second);
        inputs.erase(it);
        streams = int(inputs.size());
    }

    // A stream started, changed (maybe moved) or ended: follow it.
    void lookAtInput(uint32_t index)
    {
        pa_operation *operation = pa_context_get_sink_input_info(
            context, index,
            [](pa_context *, const pa_sink_input_info *info, int eol, void *data) {
                auto *d = static_cast<Private *>(data);
                if (eol != 0 || !info)
                    return;
                // A moved stream keeps its index, so the sink it now plays on decides: ours adds
                // it, another removes it, and both calls do nothing if that is already so.
                if (info->sink == d->sinkIndex)
                    d->addInput(info->index);
                else
                    d->removeInput(info->index);
            },
            this);
        if (operation)
            pa_operation_unref(operation);
    }

    static void onEvent(pa_context *, pa_subscription_event_type_t type, uint32_t index, void *data)
    {
        auto *d = static_cast<Private *>(data);
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK_INPUT)
            return;
        if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE)
            d->removeInput(index);
        else
            d->lookAtInput(index);
    }

    // Only marks the input: erasing it here would destroy it inside its own stream's callback, so
    // onTimer() does that.
    static void onStreamState(pa_stream *stream, void *data)
    {
        auto *input = static_cast<Input *>(data);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        // The stream it records is gone: dropped at the next block.
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            input->dead = true;
    }

    static void onRead(pa_stream *stream, size_t, void *data)
    {
        auto *input = static_cast<Input *>(data);
        while (pa_stream_readable_size(stream) > 0) {
            const void *samples = nullptr;
            size_t bytes = 0;
            // Zero bytes means nothing to read and nothing to drop; a null pointer with a byte
            // count is a hole, which still has to be dropped.
            if (pa_stream_peek(stream, &samples, &bytes) < 0 || bytes == 0)
                break;
            const size_t count = bytes / sizeof(int16_t);
            if (samples) {
                const auto *first = static_cast<const int16_t *>(samples);
                input->buffered.insert(input->buffered.end(), first, first + count);
            } else {
                input->buffered.insert(input->buffered.end(), count, 0); // a hole: silence
            }
            pa_stream_drop(stream);
        }
        // Drops the oldest samples: at 28802 buffered, 25922 go and 2880 stay. Both sizes hold
        // whole frames, so the two channels stay in step.
        if (input->buffered.size() > kMaxSamples)
            input->buffered.erase(input->buffered.begin(),
                                  input->buffered.begin() + long(input->buffered.size() - kPrimeSamples));
    }

    // ---- the clock

    void makeBlock()
    {
        std::fill(sum.begin(), sum.end(), 0);
        for (auto &entry : inputs) {
            Input &input = *entry.second;
            if (!input.primed && input.buffered.size() >= kPrimeSamples)
                input.primed = true;
            if (!input.primed)
                continue;
            // With 500 samples left, those are mixed, the other 460 places stay silent for this
            // stream, and it must buffer 2880 again before it is heard.
            const size_t count = std::min(kBlockSamples, input.buffered.size());
            for (size_t i = 0; i < count; ++i)
                sum[i] += input.buffered[i];
            input.buffered.erase(input.buffered.begin(), input.buffered.begin() + long(count));
            if (count < kBlockSamples)
                input.primed = false; // ran dry: wait until it has enough again
        }
        // Sums are kept in 32 bits and limited only here: 30000 and 10000 give 40000, which
        // becomes 32767 instead of wrapping round.
        for (size_t i = 0; i < kBlockSamples; ++i)
            block[i] = int16_t(std::clamp(sum[i], int32_t(INT16_MIN), int32_t(INT16_MAX)));
        // Runs on the loop's thread, where its lock must not be taken again, so the handler must
        // not call start() or stop().
        if (handler)
            handler(block.data(), PlaybackCapture::BlockFrames);
    }

    static void onTimer(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *data)
    {
        auto *d = static_cast<Private *>(data);
        for (auto it = d->inputs.begin(); it != d->inputs.end();) {
            if (it->second->dead) {
                release(*it->second);
                it = d->inputs.erase(it);
            } else {
                ++it;
            }
        }
        d->streams = int(d->inputs.size());
        const pa_usec_t now = pa_rtclock_now();
        uint64_t due = (now - d->clockStart) / kBlockUsec;
        // With 5 blocks made, due 25 is still caught up by making 21 blocks; due 26 starts the
        // clock again and makes one.
        if (due > d->blocksMade + kMaxCatchUp) {
            // Held up far too long: start the clock again rather than flood.
            d->clockStart = now;
            d->blocksMade = 0;
            due = 0;
        }
        // The count runs one past due, so the next timer falls after the time just read: at due 5
        // with 5 made, one block follows and the timer is set for 60 ms.
        while (d->blocksMade <= due) {
            d->makeBlock();
            ++d->blocksMade;
        }
        Q_UNUSED(api)
        pa_context_rttime_restart(d->context, event, d->clockStart + d->blocksMade * kBlockUsec);
    }
};

PlaybackCapture::PlaybackCapture(BlockHandler handler)
    : d(std::make_unique<Private>())
{
    d->handler = std::move(handler);
}

PlaybackCapture::~PlaybackCapture()
{
    stop();
}

bool PlaybackCapture::start(const QString &sink)
{
    stop();
    d->loop = pa_threaded_mainloop_new();
    if (!d->loop)
        return false;
    // Held from before the loop's thread starts until setup ends, so callbacks run only while this
    // thread waits.
    pa_threaded_mainloop_lock(d->loop);
    d->sink = sink;
    d->context = pa_context_new(pa_threaded_mainloop_get_api(d->loop), kClientName);
    bool ok = d->context != nullptr;
    if (ok) {
        pa_context_set_state_callback(
            d->context, [](pa_context *, void *data) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(data), 0); },
            d->loop);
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
        const QByteArray name = sink.toUtf8();
        d->wait(pa_context_get_sink_info_by_name(
            d->context, name.constData(),
            [](pa_context *, const pa_sink_info *info, int eol, void *data) {
                auto *d = static_cast<Private *>(data);
                if (eol == 0 && info) {
                    d->sinkIndex = info->index;
                    d->monitor = info->monitor_source_name ? QByteArray(info->monitor_source_name) : QByteArray();
                }
                pa_threaded_mainloop_signal(d->loop, 0);
            },
            d.get()));
        ok = d->sinkIndex != PA_INVALID_INDEX && !d->monitor.isEmpty();
        if (!ok)
            qWarning() << "[Audio device] No sink" << sink << "to record";
    }
    if (ok) {
        // Subscribing comes before listing: a stream that starts in between is then reported by an
        // event, where the opposite order could miss it.
        pa_context_set_subscribe_callback(d->context, &Private::onEvent, d.get());
        d->wait(pa_context_subscribe(
            d->context, PA_SUBSCRIPTION_MASK_SINK_INPUT,
            [](pa_context *, int, void *data) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(data), 0); },
            d->loop));
        d->wait(pa_context_get_sink_input_info_list(
            d->context,
            [](pa_context *, const pa_sink_input_info *info, int eol, void *data) {
                auto *d = static_cast<Private *>(data);
                if (eol != 0)
                    pa_threaded_mainloop_signal(d->loop, 0);
                else if (info && info->sink == d->sinkIndex)
                    d->addInput(info->index);
            },
            d.get()));
        d->clockStart = pa_rtclock_now();
        d->blocksMade = 0;
        d->timer = pa_context_rttime_new(d->context, d->clockStart + kBlockUsec, &Private::onTimer, d.get());
        ok = d->timer != nullptr;
    }
    pa_threaded_mainloop_unlock(d->loop);
    if (!ok)
        stop();
    return ok;
}

// Takes things down in the order of their dependence: timer and streams, then the context they
// belong to, then the loop. Without a loop there is nothing to do, so a repeated call returns at
// once.
void PlaybackCapture::stop()
{
    if (!d->loop)
        return;
    pa_threaded_mainloop_lock(d->loop);
    if (d->timer) {
        pa_mainloop_api *api = pa_threaded_mainloop_get_api(d->loop);
        api->time_free(d->timer);
        d->timer = nullptr;
    }
    for (auto &entry : d->inputs)
        Private::release(*entry.second);
    d->inputs.clear();
    d->streams = 0;
    if (d->context) {
        pa_context_set_subscribe_callback(d->context, nullptr, nullptr);
        pa_context_set_state_callback(d->context, nullptr, nullptr);
        pa_context_disconnect(d->context);
        pa_context_unref(d->context);
        d->context = nullptr;
    }
    d->sinkIndex = PA_INVALID_INDEX;
    d->monitor.clear();
    // The lock must be free here, since pa_threaded_mainloop_stop() waits for the thread to end;
    // after that no block can be on its way.
    pa_threaded_mainloop_unlock(d->loop);
    pa_threaded_mainloop_stop(d->loop);
    pa_threaded_mainloop_free(d->loop);
    d->loop = nullptr;
}

QString PlaybackCapture::sink() const
{
    return d->sink;
}

// Reads an atomic copy of the map's size, so callers need no lock.
int PlaybackCapture::streamCount() const
{
    return d->streams;
}

} // namespace platform
