// Audio devices against the test sound server (sinks "speakers" (default) and "headphones",
// source "microphone" with a 440 Hz tone and a fixed latency of two seconds): the lists,
// selection, volume and mute, recording a source that hands over its sound in large blocks,
// the loopback device, switches the sound layer refuses, a server that refuses connections for a
// while, a speaker chosen and devices that go away under a call, and what a call's audio track
// carries, measured on the receiving side.
#include <obrtc/actionworker.h>
#include <obrtc/asyncwithtimeout.h>
#include <obrtc/audio/customaudiodevicemoduleimpl.h>
#include <obrtc/audio/linux/customaudiodevicepulsecore.h>
#include <obrtc/audiomanager.h>
#include <obrtc/gstincludes.h>
#include <obrtc/peer.h>
#include <obrtc/webrtccore.h>

#include <pulse/pulseaudio.h>
#include <soundserver.h>

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace obrtc;

namespace {

using soundserver::endpointBlock;
using soundserver::pactl;

// Connections that fill the sound server: it holds a fixed number of clients and drops every
// connection beyond them, as long as these stay.
class ServerCrowd
{
public:
    ~ServerCrowd() { release(); }

    // Connects until the server drops a connection; false when it cannot be reached.
    bool fill()
    {
        const QByteArray server = qgetenv("PULSE_SERVER");
        if (!server.startsWith("unix:"))
            return false;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = server.mid(5);
        if (path.size() >= int(sizeof address.sun_path))
            return false;
        memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // The server takes connections in order: once a later one is dropped, it holds all it
        // can. More than it can hold, so that the last ones are dropped.
        for (int i = 0; i < 80; ++i) {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
                if (fd >= 0)
                    close(fd);
                return false;
            }
            m_fds.push_back(fd);
        }
        pollfd last{m_fds.back(), POLLIN, 0};
        char byte = 0;
        return poll(&last, 1, -1) == 1 && recv(last.fd, &byte, 1, 0) == 0;
    }

    void release()
    {
        for (int fd : m_fds)
            close(fd);
        m_fds.clear();
    }

private:
    std::vector<int> m_fds;
};

// A tone played by a client of the sound server to one sink. The stream may not be moved:
// the server moves other streams along when the default sink changes.
class TonePlayer
{
public:
    TonePlayer(const QString &sink, int frequency)
        : m_step(2.0 * M_PI * frequency / 48000.0)
    {
        m_loop = pa_threaded_mainloop_new();
        pa_threaded_mainloop_start(m_loop);
        pa_threaded_mainloop_lock(m_loop);
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "tone");
        pa_context_set_state_callback(
            m_context, [](pa_context *, void *loop) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(loop), 0); },
            m_loop);
        pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        while (PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)) && pa_context_get_state(m_context) != PA_CONTEXT_READY)
            pa_threaded_mainloop_wait(m_loop);
        const pa_sample_spec spec = {PA_SAMPLE_S16LE, 48000, 1};
        m_stream = pa_stream_new(m_context, "tone", &spec, nullptr);
        if (m_stream) {
            pa_stream_set_write_callback(m_stream, &TonePlayer::write, this);
            pa_stream_connect_playback(m_stream, sink.toUtf8().constData(), nullptr, PA_STREAM_DONT_MOVE, nullptr,
                                       nullptr);
        }
        pa_threaded_mainloop_unlock(m_loop);
    }
    ~TonePlayer()
    {
        pa_threaded_mainloop_lock(m_loop);
        if (m_stream) {
            pa_stream_disconnect(m_stream);
            pa_stream_unref(m_stream);
        }
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

private:
    static void write(pa_stream *stream, size_t bytes, void *data)
    {
        auto *self = static_cast<TonePlayer *>(data);
        std::vector<int16_t> samples(bytes / 2);
        for (int16_t &sample : samples) {
            sample = int16_t(16000 * std::sin(self->m_phase));
            self->m_phase = std::fmod(self->m_phase + self->m_step, 2.0 * M_PI);
        }
        pa_stream_write(stream, samples.data(), samples.size() * 2, nullptr, 0, PA_SEEK_RELATIVE);
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    double m_phase = 0;
    const double m_step;
};

// Records a source of the test server and names the strongest of some tones in the last
// 100 ms (Goertzel), or 0 when the sound is too quiet.
class ToneMeter
{
public:
    explicit ToneMeter(const QString &source)
    {
        m_pipeline = gst_parse_launch("pulsesrc name=src ! audioconvert ! audioresample ! "
                                      "capsfilter caps=audio/x-raw,format=S16LE,rate=48000,channels=1 ! "
                                      "appsink name=sink sync=false max-buffers=50 drop=true",
                                      nullptr);
        GstElement *src = gst_bin_get_by_name(GST_BIN(m_pipeline), "src");
        g_object_set(src, "device", source.toUtf8().constData(), nullptr);
        gst_object_unref(src);
        m_sink = gst_bin_get_by_name(GST_BIN(m_pipeline), "sink");
        gst_element_set_state(m_pipeline, GST_STATE_PLAYING);
    }
    ~ToneMeter()
    {
        gst_element_set_state(m_pipeline, GST_STATE_NULL);
        gst_object_unref(m_sink);
        gst_object_unref(m_pipeline);
    }

    int dominantTone(const QList<int> &tones)
    {
        // Drop what is queued, then take 100 ms of fresh sound.
        while (GstSample *old = gst_app_sink_try_pull_sample(GST_APP_SINK(m_sink), 0))
            gst_sample_unref(old);
        std::vector<double> samples;
        QElapsedTimer timer;
        timer.start();
        while (samples.size() < 4800 && timer.elapsed() < 2000) {
            GstSample *sample = gst_app_sink_try_pull_sample(GST_APP_SINK(m_sink), 200 * GST_MSECOND);
            if (!sample)
                continue;
            GstMapInfo map;
            GstBuffer *buffer = gst_sample_get_buffer(sample);
            if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
                const auto *data = reinterpret_cast<const int16_t *>(map.data);
                for (gsize i = 0; i < map.size / 2; ++i)
                    samples.push_back(data[i] / 32768.0);
                gst_buffer_unmap(buffer, &map);
            }
            gst_sample_unref(sample);
        }
        if (samples.size() < 4800)
            return 0;
        double energy = 0;
        for (double s : samples)
            energy += s * s;
        const double rms = std::sqrt(energy / samples.size());
        if (rms < 0.01)
            return 0;
        int best = 0;
        double bestPower = 0;
        for (int tone : tones) {
            const double coefficient = 2.0 * std::cos(2.0 * M_PI * tone / 48000.0);
            double s1 = 0, s2 = 0;
            for (double s : samples) {
                const double s0 = s + coefficient * s1 - s2;
                s2 = s1;
                s1 = s0;
            }
            const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
            if (power > bestPower) {
                bestPower = power;
                best = tone;
            }
        }
        return best;
    }

    // Whether the tone is the strongest within the time; the received sound of a switch
    // arrives after the encoder's and the jitter buffer's delay.
    bool waitForTone(int tone, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        int heard = 0;
        while (timer.elapsed() < timeoutMs) {
            heard = dominantTone(Tones);
            if (heard == tone)
                return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        qWarning() << "Waited for" << tone << "Hz; the strongest tone is" << heard << "Hz";
        return false;
    }

    // Whether the tone is the strongest in each of that many fresh 100 ms pieces of sound.
    bool keepsTone(int tone, int pieces)
    {
        for (int i = 0; i < pieces; ++i) {
            const int heard = dominantTone(Tones);
            if (heard != tone) {
                qWarning() << "Piece" << i << "of the sound: the strongest tone is" << heard << "Hz, not" << tone;
                return false;
            }
        }
        return true;
    }

    static const QList<int> Tones;

private:
    GstElement *m_pipeline = nullptr;
    GstElement *m_sink = nullptr;
};

const QList<int> ToneMeter::Tones = {440, 1000, 1500};

// Two peers of our own on 127.0.0.1: the offerer sends, the answerer receives.
struct LocalCall
{
    LocalCall()
        : offerer(PeerConfig(), {})
        , answerer(PeerConfig(), {})
    {
        QObject::connect(&offerer, &Peer::sdpCreated, &answerer,
                         [this](const QString &type, const QString &sdp) { answerer.setRemoteDescription(type, sdp); });
        QObject::connect(&answerer, &Peer::sdpCreated, &offerer,
                         [this](const QString &type, const QString &sdp) { offerer.setRemoteDescription(type, sdp); });
        QObject::connect(&offerer, &Peer::iceAdded, &answerer, [this](const QString &mid, int index, const QString &c) {
            answerer.addIceCandidate(mid, index, c);
        });
        QObject::connect(&answerer, &Peer::iceAdded, &offerer, [this](const QString &mid, int index, const QString &c) {
            offerer.addIceCandidate(mid, index, c);
        });
    }
    ~LocalCall()
    {
        offerer.close();
        answerer.close();
    }
    Peer offerer;
    Peer answerer;
};

} // namespace

class TestAudioDevices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void lists();
    void listsFollowEndpoints();
    void moduleIndices();
    void volumeAndMute();
    void selection();
    void timedOutSwitch();
    void refusedSwitch();
    void listsKeptWhileServerRefuses();
    void fixedLatencySourceRecordedWhole();
    void trackJoinsRunningCapture();
    void loopbackTrackCarriesWhatIsPlayed();
    void loopbackSoundKeptWhileSinkMuted();
    void devicesRemovedDuringCall();
    void speakerChosenDuringCall();

private:
    AudioManager *manager() { return AudioManager::instance(); }
    AudioDevice input(const QString &name)
    {
        for (const AudioDevice &device : manager()->inputDevices()) {
            if (device.name() == name)
                return device;
        }
        return {};
    }
    AudioDevice output(const QString &id)
    {
        for (const AudioDevice &device : manager()->outputDevices()) {
            if (device.id() == id)
                return device;
        }
        return {};
    }
    // The device a new playout stream of the core's module goes to (empty: the default sink).
    static QString playoutSinkDevice()
    {
        GstElement *sink = WebRTCCore::instance()->audioDeviceModule()->CreatePlayoutSink();
        gst_object_ref_sink(sink);
        gchar *device = nullptr;
        g_object_get(sink, "device", &device, nullptr);
        const QString result = QString::fromUtf8(device);
        g_free(device);
        gst_object_unref(sink);
        return result;
    }
    QString m_microphone; // the description of the test source
};

void TestAudioDevices::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("PULSE_SERVER"), "run inside tools/test-env.sh");
    WebRTCCore::setIceLocalAddresses({QStringLiteral("127.0.0.1")});
    WebRTCCore::instance()->init();
    QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
    m_microphone = soundserver::endpointDescription(QStringLiteral("sources"), QStringLiteral("microphone"));
    QVERIFY(!m_microphone.isEmpty());
}

void TestAudioDevices::cleanup()
{
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("speakers")});
    pactl({QStringLiteral("set-sink-mute"), QStringLiteral("speakers"), QStringLiteral("0")});
}

void TestAudioDevices::lists()
{
    QSignalSpy inputsChanged(manager(), &AudioManager::inputDevicesChanged);
    QSignalSpy outputsChanged(manager(), &AudioManager::outputDevicesChanged);
    // The first refresh switches to the system's default devices, which the module takes:
    // with the headphones the default sink, new playout streams go there.
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("headphones")});
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Wrong index|refused")));
    manager()->refreshDevices();
    QCOMPARE(inputsChanged.size(), 1);
    QCOMPARE(outputsChanged.size(), 1);
    QCOMPARE(manager()->currentOutputDevice().id(), QStringLiteral("headphones"));
    QCOMPARE(playoutSinkDevice(), QStringLiteral("headphones"));
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("speakers")});
    QVERIFY(manager()->setOutputDevice(output(QStringLiteral("speakers"))));

    // The sources that are not monitors, then the loopback device last.
    const QList<AudioDevice> inputs = manager()->inputDevices();
    QCOMPARE(inputs.size(), 2);
    QCOMPARE(inputs.at(0).name(), m_microphone);
    QCOMPARE(inputs.at(0).id(), QStringLiteral("microphone"));
    QCOMPARE(inputs.last().name(), QStringLiteral("AudioLoopBack"));
    QCOMPARE(inputs.last().id(), QStringLiteral("0000-0000-0000"));
    const QList<AudioDevice> outputs = manager()->outputDevices();
    QCOMPARE(outputs.size(), 2);
    QCOMPARE(outputs.at(0).id(), QStringLiteral("speakers"));
    QCOMPARE(outputs.at(0).name(), QStringLiteral("Speakers"));
    QCOMPARE(outputs.at(1).id(), QStringLiteral("headphones"));

    QCOMPARE(manager()->currentInputDevice().id(), QStringLiteral("microphone"));
    QCOMPARE(manager()->currentOutputDevice().name(), QStringLiteral("Speakers"));

    // Nothing changed: nothing is emitted.
    manager()->refreshDevices();
    QCOMPARE(inputsChanged.size(), 1);
    QCOMPARE(outputsChanged.size(), 1);
}

void TestAudioDevices::listsFollowEndpoints()
{
    manager()->refreshDevices();
    QSignalSpy inputsChanged(manager(), &AudioManager::inputDevicesChanged);
    QSignalSpy outputsChanged(manager(), &AudioManager::outputDevicesChanged);
    {
        // Plugged in while the client runs: the lists follow without being asked.
        soundserver::Module sink({QStringLiteral("module-null-sink"), QStringLiteral("sink_name=tst_audio_plugged"),
                          QStringLiteral("sink_properties=device.description=Plugged")});
        soundserver::Module source({QStringLiteral("module-sine-source"), QStringLiteral("source_name=tst_audio_mic2"),
                            QStringLiteral("frequency=600")});
        QVERIFY(!sink.id.isEmpty() && !source.id.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(manager()->outputDevices().size() == 3, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(manager()->inputDevices().size() == 3, 5000);
        QCOMPARE(manager()->outputDevices().last().name(), QStringLiteral("Plugged"));
        QCOMPARE(manager()->inputDevices().last().name(), QStringLiteral("AudioLoopBack"));
        QCOMPARE(manager()->inputDevices().at(1).id(), QStringLiteral("tst_audio_mic2"));
    }
    QTRY_VERIFY_WITH_TIMEOUT(manager()->outputDevices().size() == 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(manager()->inputDevices().size() == 2, 5000);
    QVERIFY(outputsChanged.size() >= 2);
    QVERIFY(inputsChanged.size() >= 2);
    QCOMPARE(manager()->currentInputDevice().id(), QStringLiteral("microphone"));
}

void TestAudioDevices::moduleIndices()
{
    std::shared_ptr<CustomAudioDeviceModuleImpl> module =
        CustomAudioDeviceModuleImpl::CreateDevice(CustomAudioDeviceModuleImpl::CustomAudioLayer, false);
    QVERIFY(module);
    QVERIFY(!CustomAudioDeviceModuleImpl::CreateDevice(0, false));

    const int16_t count = module->RecordingDevices();
    QCOMPARE(count, int16_t(2));
    char name[AudioDeviceModule::MaxDeviceNameSize];
    char guid[AudioDeviceModule::MaxGuidSize];
    QCOMPARE(module->RecordingDeviceName(1, name, guid), 0);
    QCOMPARE(QString::fromUtf8(name), QStringLiteral("AudioLoopBack"));
    QCOMPARE(QString::fromUtf8(guid), QStringLiteral("0000-0000-0000"));
    QCOMPARE(module->RecordingDeviceName(2, name, guid), -1);
    QCOMPARE(module->RecordingDeviceName(0, nullptr, guid), -1);
    QTest::ignoreMessage(QtWarningMsg, "[Audio device] Wrong index 2");
    QCOMPARE(module->SetRecordingDevice(2), -1);
    QCOMPARE(module->SetPlayoutDevice(AudioDeviceModule::DefaultDeviceIndex), -1);

    // The loopback device cannot be chosen while recording is set up, only around a stop.
    QCOMPARE(module->SetRecordingDevice(0), 0);
    QCOMPARE(module->InitRecording(), 0);
    QCOMPARE(module->SetRecordingDevice(1), -1);
    QCOMPARE(module->StopRecording(), 0);
    QCOMPARE(module->SetRecordingDevice(1), 0);
    QCOMPARE(module->InitRecording(), 0);
    QCOMPARE(module->platformObject()->recordingSource(), QStringLiteral("speakers.monitor"));
    QCOMPARE(module->StopRecording(), 0);
}

void TestAudioDevices::volumeAndMute()
{
    manager()->refreshDevices();
    const QList<AudioDevice> outputs = manager()->outputDevices();
    QSignalSpy outputChanged(manager(), &AudioManager::outputDeviceChanged);
    manager()->setOutputDevice(outputs.at(1));
    QCOMPARE(outputChanged.size(), 1);
    QCOMPARE(manager()->currentOutputDevice().id(), QStringLiteral("headphones"));

    manager()->setOutputVolume(0.5f);
    QVERIFY(endpointBlock(QStringLiteral("sinks"), QStringLiteral("headphones")).contains(QStringLiteral(" 50% ")));
    QCOMPARE(manager()->outputVolume(), 0.5f);
    manager()->setOutputVolume(0.3f);
    QCOMPARE(manager()->outputVolume(), 0.3f);

    manager()->enableOutput(false);
    QVERIFY(endpointBlock(QStringLiteral("sinks"), QStringLiteral("headphones")).contains(QStringLiteral("Mute: yes")));
    QVERIFY(!manager()->isOutputEnabled());
    manager()->enableOutput(true);
    QVERIFY(manager()->isOutputEnabled());
    manager()->setOutputVolume(1.0f);
    // The speakers were not touched.
    QVERIFY(endpointBlock(QStringLiteral("sinks"), QStringLiteral("speakers")).contains(QStringLiteral("Mute: no")));

    manager()->enableInput(false);
    QVERIFY(endpointBlock(QStringLiteral("sources"), QStringLiteral("microphone")).contains(QStringLiteral("Mute: yes")));
    QVERIFY(!manager()->isInputEnabled());
    manager()->enableInput(true);
    QVERIFY(manager()->isInputEnabled());

    // By id, as when the system's default output changes.
    manager()->setOutputDeviceById(QStringLiteral("speakers"));
    QCOMPARE(manager()->currentOutputDevice().name(), QStringLiteral("Speakers"));
    manager()->setOutputDeviceById(QStringLiteral("no-such-sink"));
    QCOMPARE(manager()->currentOutputDevice().name(), QStringLiteral("Speakers"));
}

void TestAudioDevices::selection()
{
    manager()->refreshDevices();
    const AudioDevice microphone = input(m_microphone);
    const AudioDevice loopback = input(QStringLiteral("AudioLoopBack"));
    QVERIFY(!microphone.isEmpty() && !loopback.isEmpty());
    manager()->setInputDevice(microphone);
    QSignalSpy inputChanged(manager(), &AudioManager::inputDeviceChanged);

    QTest::ignoreMessage(QtWarningMsg, "Device not found in input device list!! \"Nothing\"");
    manager()->setInputDevice(AudioDevice(QStringLiteral("Nothing"), QStringLiteral("microphone")));
    QCOMPARE(inputChanged.size(), 0);
    QCOMPARE(manager()->currentInputDevice(), microphone);

    QVERIFY(manager()->selectLoopbackInput());
    QCOMPARE(manager()->currentInputDevice().name(), QStringLiteral("AudioLoopBack"));
    QCOMPARE(manager()->currentInputDevice().id(), QStringLiteral("0000-0000-0000"));
    QVERIFY(manager()->restoreUserInput());
    QCOMPARE(manager()->currentInputDevice(), microphone);

    // Choosing the loopback device by name does not make it the user's input.
    manager()->setInputDevice(loopback);
    QCOMPARE(manager()->currentInputDevice(), loopback);
    QVERIFY(manager()->restoreUserInput());
    QCOMPARE(manager()->currentInputDevice(), microphone);
    QCOMPARE(inputChanged.size(), 4);
}

// The worker thread is busy beyond a switch's time: the switch is reported as not made, and
// it is not made later either, once the thread is free again.
void TestAudioDevices::timedOutSwitch()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Promise already satisfied")));
    manager()->refreshDevices();
    const AudioDevice microphone = input(m_microphone);
    const AudioDevice speakers = output(QStringLiteral("speakers"));
    QVERIFY(manager()->setInputDevice(microphone));
    QVERIFY(manager()->setOutputDevice(speakers));
    QSignalSpy inputChanged(manager(), &AudioManager::inputDeviceChanged);
    QSignalSpy outputChanged(manager(), &AudioManager::outputDeviceChanged);

    TaskThread *worker = WebRTCCore::instance()->workerThread();
    std::atomic<bool> release{false};
    worker->post([&release]() {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("recording device .* did not begin in time"));
    QVERIFY(!manager()->setInputDevice(input(QStringLiteral("AudioLoopBack"))));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("playout device .* did not begin in time"));
    QVERIFY(!manager()->setOutputDevice(output(QStringLiteral("headphones"))));
    QCOMPARE(inputChanged.size(), 0);
    QCOMPARE(outputChanged.size(), 0);
    QCOMPARE(manager()->currentInputDevice(), microphone);
    QCOMPARE(manager()->currentOutputDevice(), speakers);

    // The thread runs what is queued after the busy task; the module stays on the devices the
    // manager reports.
    release = true;
    QVERIFY(asyncWithTimeout(worker, []() {}, 10000));
    QCOMPARE(playoutSinkDevice(), QStringLiteral("speakers"));
    auto *module = dynamic_cast<CustomAudioDeviceModuleImpl *>(WebRTCCore::instance()->audioDeviceModule().get());
    QVERIFY(module);
    GstElement *track = module->CreateRecordingSource();
    QVERIFY(track);
    gst_object_ref_sink(track);
    const QString recorded = module->platformObject()->recordingSource();
    gst_object_unref(track);
    QCOMPARE(recorded, QStringLiteral("microphone"));
    QCOMPARE(inputChanged.size(), 0);
    QCOMPARE(outputChanged.size(), 0);
}

// The test server's microphone is a source with a fixed latency of two seconds: it hands over
// that much sound at once, ahead of time. A track recording it gets all of it, keeping up with
// its clock, not bits of sound between silences.
void TestAudioDevices::fixedLatencySourceRecordedWhole()
{
    manager()->refreshDevices();
    QVERIFY(manager()->setInputDevice(input(m_microphone)));
    GstElement *pipeline = gst_pipeline_new(nullptr);
    GstElement *track = WebRTCCore::instance()->audioDeviceModule()->CreateRecordingSource();
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    QVERIFY(track && sink);
    g_object_set(sink, "sync", FALSE, nullptr);
    gst_bin_add_many(GST_BIN(pipeline), track, sink, nullptr);
    QVERIFY(gst_element_link(track, sink));
    std::atomic<GstClockTime> carried{0};
    GstPad *pad = gst_element_get_static_pad(sink, "sink");
    gst_pad_add_probe(
        pad, GST_PAD_PROBE_TYPE_BUFFER,
        [](GstPad *, GstPadProbeInfo *info, gpointer data) {
            if (GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info); GST_BUFFER_DURATION_IS_VALID(buffer))
                *static_cast<std::atomic<GstClockTime> *>(data) += GST_BUFFER_DURATION(buffer);
            return GST_PAD_PROBE_OK;
        },
        &carried, nullptr);
    gst_object_unref(pad);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    // Six seconds of sound come within well under twice that on the track's clock (the server
    // dropping what its buffer cannot hold leaves a fifth to a half of it).
    QTRY_VERIFY_WITH_TIMEOUT(carried.load() >= 6 * GST_SECOND, 60000);
    GstClock *clock = gst_element_get_clock(pipeline);
    const GstClockTime running = gst_clock_get_time(clock) - gst_element_get_base_time(pipeline);
    gst_object_unref(clock);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    QVERIFY2(running < 10 * GST_SECOND, qPrintable(QStringLiteral("6 s of sound took %1 ms").arg(running / GST_MSECOND)));
}

// A track that starts while the capture already runs for another (a second call, a track added
// again): until its source plays, it has the pipeline's clock but not yet its base time. Sound
// stamped then lay hours ahead, and the call's clock sync held it, and all behind it, for good.
void TestAudioDevices::trackJoinsRunningCapture()
{
    manager()->refreshDevices();
    QVERIFY(manager()->selectLoopbackInput());
    const auto sampleCounter = [](GstElement *pipeline, std::atomic<int> &count) {
        GstElement *sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
        GstPad *pad = gst_element_get_static_pad(sink, "sink");
        gst_pad_add_probe(
            pad, GST_PAD_PROBE_TYPE_BUFFER,
            [](GstPad *, GstPadProbeInfo *, gpointer data) {
                ++*static_cast<std::atomic<int> *>(data);
                return GST_PAD_PROBE_OK;
            },
            &count, nullptr);
        gst_object_unref(pad);
        gst_object_unref(sink);
    };
    GstElement *pipeline = gst_pipeline_new(nullptr);
    GstElement *first = WebRTCCore::instance()->audioDeviceModule()->CreateRecordingSource();
    GstElement *firstSink = gst_element_factory_make("fakesink", "sink");
    QVERIFY(first && firstSink);
    g_object_set(firstSink, "sync", FALSE, nullptr);
    gst_bin_add_many(GST_BIN(pipeline), first, firstSink, nullptr);
    QVERIFY(gst_element_link(first, firstSink));
    std::atomic<int> firstBlocks{0};
    sampleCounter(pipeline, firstBlocks);
    // The probes count into this function's variables: the pipeline ends with it, whatever fails.
    auto end = qScopeGuard([pipeline]() {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    });
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    QTRY_VERIFY_WITH_TIMEOUT(firstBlocks.load() > 0, 10000);

    // The second track's bin joins the playing pipeline (and so its clock) and is set playing
    // only after the capture handed over ten more blocks.
    GError *error = nullptr;
    GstElement *second = gst_parse_bin_from_description("clocksync name=sync sync=true ! fakesink name=sink sync=false async=false",
                                                        FALSE, &error);
    QVERIFY(second && !error);
    GstElement *secondSource = WebRTCCore::instance()->audioDeviceModule()->CreateRecordingSource();
    QVERIFY(secondSource);
    gst_bin_add(GST_BIN(second), secondSource);
    GstElement *clocksync = gst_bin_get_by_name(GST_BIN(second), "sync");
    QVERIFY(gst_element_link(secondSource, clocksync));
    gst_object_unref(clocksync);
    std::atomic<int> secondBlocks{0};
    sampleCounter(second, secondBlocks);
    gst_bin_add(GST_BIN(pipeline), second);
    const int before = firstBlocks.load();
    QTRY_VERIFY_WITH_TIMEOUT(firstBlocks.load() >= before + 10, 10000);
    QVERIFY(gst_element_sync_state_with_parent(second));

    // Its sound comes through, as the first track's goes on.
    QTRY_VERIFY_WITH_TIMEOUT(secondBlocks.load() >= 10, 10000);
    QVERIFY(manager()->restoreUserInput());
}

void TestAudioDevices::loopbackTrackCarriesWhatIsPlayed()
{
    manager()->refreshDevices();
    manager()->setInputDevice(input(m_microphone));
    // The receiver plays on the headphones, where the test listens; the computer's sound
    // is a 1 kHz tone on the speakers (the default sink).
    manager()->setOutputDevice(manager()->outputDevices().at(1));
    QCOMPARE(manager()->currentOutputDevice().id(), QStringLiteral("headphones"));
    soundserver::Module tone({QStringLiteral("module-sine"), QStringLiteral("sink=speakers"), QStringLiteral("frequency=1000")});
    QVERIFY(!tone.id.isEmpty());
    ToneMeter received(QStringLiteral("headphones.monitor"));

    LocalCall call;
    call.offerer.createDataChannel();
    QTRY_COMPARE_WITH_TIMEOUT(call.offerer.state(), Peer::Connected, 10000);
    ActionWorker::Action add(ActionWorker::AddTrack, TrackConfig(TrackConfig::AudioLoopback, QStringLiteral("audio")),
                             QStringLiteral("{call}"));
    // The batch continues on the peer's thread.
    call.offerer.processActions({&add});
    QTRY_COMPARE_WITH_TIMEOUT(manager()->currentInputDevice().name(), QStringLiteral("AudioLoopBack"), 10000);
    QVERIFY(received.waitForTone(1000, 30000));

    // Back to the microphone on the same track.
    QVERIFY(manager()->restoreUserInput());
    QCOMPARE(manager()->currentInputDevice().name(), m_microphone);
    QVERIFY(received.waitForTone(440, 30000));

    // Loopback again, then the default sink changes: the loopback follows it. The
    // server would move the module's tone along with the default sink; these stay.
    pactl({QStringLiteral("unload-module"), tone.id});
    tone.id.clear();
    soundserver::Module other({QStringLiteral("module-null-sink"), QStringLiteral("sink_name=tst_audio_other"),
                       QStringLiteral("sink_properties=device.description=Other")});
    TonePlayer speakersTone(QStringLiteral("speakers"), 1000);
    TonePlayer otherTone(QStringLiteral("tst_audio_other"), 1500);
    QVERIFY(manager()->selectLoopbackInput());
    QVERIFY(received.waitForTone(1000, 30000));
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("tst_audio_other")});
    QVERIFY(received.waitForTone(1500, 30000));
    pactl({QStringLiteral("set-default-sink"), QStringLiteral("speakers")});
    QVERIFY(received.waitForTone(1000, 30000));

    manager()->restoreUserInput();
    manager()->setOutputDeviceById(QStringLiteral("speakers"));
}

// A device chosen from a list that is older than its removal: the sound layer refuses it, and
// the switch is reported as failed, with the device in use unchanged.
void TestAudioDevices::refusedSwitch()
{
    manager()->refreshDevices();
    QVERIFY(manager()->setOutputDevice(output(QStringLiteral("speakers"))));
    QVERIFY(manager()->setInputDevice(input(m_microphone)));
    auto sink = std::make_unique<soundserver::Module>(QStringList{
        QStringLiteral("module-null-sink"), QStringLiteral("sink_name=tst_audio_refused"),
        QStringLiteral("sink_properties=device.description=Refused")});
    auto source = std::make_unique<soundserver::Module>(QStringList{
        QStringLiteral("module-sine-source"), QStringLiteral("source_name=tst_audio_refused_mic"), QStringLiteral("frequency=600")});
    QVERIFY(!sink->id.isEmpty() && !source->id.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!output(QStringLiteral("tst_audio_refused")).isEmpty(), 5000);
    AudioDevice gone;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        for (const AudioDevice &device : manager()->inputDevices())
            if (device.id() == QLatin1String("tst_audio_refused_mic"))
                gone = device;
        return !gone.isEmpty();
    }(), 5000);
    const AudioDevice goneSink = output(QStringLiteral("tst_audio_refused"));
    // Gone from the server; no event is handled before the choice, so the lists still have them.
    sink.reset();
    source.reset();

    QSignalSpy outputChanged(manager(), &AudioManager::outputDeviceChanged);
    QSignalSpy inputChanged(manager(), &AudioManager::inputDeviceChanged);
    QTest::ignoreMessage(QtWarningMsg, "[Audio device] The playout device \"tst_audio_refused\" is gone");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused the playout device \"Refused\"")));
    QVERIFY(!manager()->setOutputDevice(goneSink));
    QCOMPARE(outputChanged.size(), 0);
    QCOMPARE(manager()->currentOutputDevice().id(), QStringLiteral("speakers"));
    QCOMPARE(playoutSinkDevice(), QStringLiteral("speakers"));

    QTest::ignoreMessage(QtWarningMsg, "[Audio device] The recording device \"tst_audio_refused_mic\" is gone");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused the recording device")));
    QVERIFY(!manager()->setInputDevice(gone));
    QCOMPARE(inputChanged.size(), 0);
    QCOMPARE(manager()->currentInputDevice().id(), QStringLiteral("microphone"));
    // A track records from the device in use, not the refused one.
    QVERIFY(manager()->restoreUserInput());
    QCOMPARE(manager()->currentInputDevice().id(), QStringLiteral("microphone"));
    QTRY_VERIFY_WITH_TIMEOUT(output(QStringLiteral("tst_audio_refused")).isEmpty(), 5000);
}

// The sound server refuses connections for a while (a busy server does while its queue of
// connections to accept is full): the lists and the devices in use stay as they are, and a device
// that came meanwhile is listed once the server answers again, with no news of its own to wait for.
void TestAudioDevices::listsKeptWhileServerRefuses()
{
    manager()->refreshDevices();
    QVERIFY(manager()->setOutputDevice(output(QStringLiteral("speakers"))));
    QVERIFY(manager()->setInputDevice(input(m_microphone)));
    const QList<AudioDevice> inputs = manager()->inputDevices();
    const QList<AudioDevice> outputs = manager()->outputDevices();
    QSignalSpy inputLost(manager(), &AudioManager::inputDeviceLost);
    QSignalSpy outputLost(manager(), &AudioManager::outputDeviceLost);

    // No event is handled until the server is full: the news of the new sink finds it full too.
    soundserver::Module late({QStringLiteral("module-null-sink"), QStringLiteral("sink_name=tst_audio_late"),
                              QStringLiteral("sink_properties=device.description=Late")});
    QVERIFY(!late.id.isEmpty());
    ServerCrowd crowd;
    QVERIFY(crowd.fill());
    QTest::ignoreMessage(QtWarningMsg,
                         "[Audio devices] The sound server did not answer; the devices are listed again shortly");
    manager()->refreshDevices();
    QCoreApplication::processEvents();
    QCOMPARE(manager()->inputDevices(), inputs);
    QCOMPARE(manager()->outputDevices(), outputs);
    QCOMPARE(manager()->currentInputDevice().id(), QStringLiteral("microphone"));
    QCOMPARE(manager()->currentOutputDevice().id(), QStringLiteral("speakers"));

    crowd.release();
    QTRY_VERIFY_WITH_TIMEOUT(!output(QStringLiteral("tst_audio_late")).isEmpty(), 10000);
    QCOMPARE(manager()->inputDevices(), inputs);
    QCOMPARE(manager()->currentInputDevice().id(), QStringLiteral("microphone"));
    QCOMPARE(manager()->currentOutputDevice().id(), QStringLiteral("speakers"));
    QCOMPARE(inputLost.size() + outputLost.size(), 0);
}

// Muting the speakers while the computer's sound is shared does not silence what is shared.
void TestAudioDevices::loopbackSoundKeptWhileSinkMuted()
{
    manager()->refreshDevices();
    manager()->setInputDevice(input(m_microphone));
    manager()->setOutputDevice(output(QStringLiteral("headphones")));
    TonePlayer played(QStringLiteral("speakers"), 1000);
    ToneMeter received(QStringLiteral("headphones.monitor"));

    LocalCall call;
    call.offerer.createDataChannel();
    QTRY_COMPARE_WITH_TIMEOUT(call.offerer.state(), Peer::Connected, 10000);
    ActionWorker::Action add(ActionWorker::AddTrack, TrackConfig(TrackConfig::AudioLoopback, QStringLiteral("audio")),
                             QStringLiteral("{call}"));
    call.offerer.processActions({&add});
    QTRY_COMPARE_WITH_TIMEOUT(manager()->currentInputDevice().name(), QStringLiteral("AudioLoopBack"), 10000);
    QVERIFY(received.waitForTone(1000, 30000));

    manager()->setOutputDevice(output(QStringLiteral("speakers")));
    manager()->enableOutput(false);
    QVERIFY(endpointBlock(QStringLiteral("sinks"), QStringLiteral("speakers")).contains(QStringLiteral("Mute: yes")));
    manager()->setOutputDevice(output(QStringLiteral("headphones")));
    // The speakers are silent; the receiver goes on hearing the tone, for two seconds of sound
    // (what was on its way when the mute came lasts well under that).
    ToneMeter speakers(QStringLiteral("speakers.monitor"));
    QCOMPARE(speakers.dominantTone(ToneMeter::Tones), 0);
    QVERIFY(received.keepsTone(1000, 20));

    manager()->enableOutputDevice(QStringLiteral("speakers"), true);
    manager()->restoreUserInput();
    manager()->setOutputDevice(output(QStringLiteral("speakers")));
}

// The microphone and the speaker a call uses go away under it: the call records from and plays
// on the system's default devices, and each loss is told.
void TestAudioDevices::devicesRemovedDuringCall()
{
    auto source = std::make_unique<soundserver::Module>(QStringList{
        QStringLiteral("module-sine-source"), QStringLiteral("source_name=tst_audio_usb_mic"), QStringLiteral("frequency=1500")});
    auto sink = std::make_unique<soundserver::Module>(QStringList{
        QStringLiteral("module-null-sink"), QStringLiteral("sink_name=tst_audio_usb"),
        QStringLiteral("sink_properties=device.description=USB")});
    QVERIFY(!source->id.isEmpty() && !sink->id.isEmpty());
    AudioDevice usbMic;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        for (const AudioDevice &device : manager()->inputDevices())
            if (device.id() == QLatin1String("tst_audio_usb_mic"))
                usbMic = device;
        return !usbMic.isEmpty();
    }(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!output(QStringLiteral("tst_audio_usb")).isEmpty(), 5000);
    QVERIFY(manager()->setInputDevice(usbMic));
    QVERIFY(manager()->setOutputDevice(output(QStringLiteral("tst_audio_usb"))));

    // The offerer sends the microphone; the answerer plays it on the chosen speaker.
    ToneMeter usbSpeaker(QStringLiteral("tst_audio_usb.monitor"));
    LocalCall call;
    call.offerer.createDataChannel();
    QTRY_COMPARE_WITH_TIMEOUT(call.offerer.state(), Peer::Connected, 10000);
    ActionWorker::Action add(ActionWorker::AddTrack, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")),
                             QStringLiteral("{call}"));
    call.offerer.processActions({&add});
    QVERIFY(usbSpeaker.waitForTone(1500, 30000));

    QSignalSpy inputLost(manager(), &AudioManager::inputDeviceLost);
    QSignalSpy outputLost(manager(), &AudioManager::outputDeviceLost);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("recording device .* is gone; recording from")));
    source.reset();
    QTRY_COMPARE_WITH_TIMEOUT(inputLost.size(), 1, 10000);
    QCOMPARE(inputLost.first().first().toString(), usbMic.name());
    QCOMPARE(manager()->currentInputDevice().id(), QStringLiteral("microphone"));
    QVERIFY(usbSpeaker.waitForTone(440, 30000));

    ToneMeter speakers(QStringLiteral("speakers.monitor"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("playout device USB is gone; playing on")));
    sink.reset();
    QTRY_COMPARE_WITH_TIMEOUT(outputLost.size(), 1, 10000);
    QCOMPARE(outputLost.first().first().toString(), QStringLiteral("USB"));
    QCOMPARE(manager()->currentOutputDevice().id(), QStringLiteral("speakers"));
    QCOMPARE(playoutSinkDevice(), QStringLiteral("speakers"));
    QVERIFY(speakers.waitForTone(440, 30000));
    QCOMPARE(inputLost.size(), 1);
}

// A speaker chosen while a call plays: what the call receives goes on at once on that speaker,
// and the one left goes quiet.
void TestAudioDevices::speakerChosenDuringCall()
{
    manager()->refreshDevices();
    QVERIFY(manager()->setInputDevice(input(m_microphone)));
    QVERIFY(manager()->setOutputDevice(output(QStringLiteral("headphones"))));
    ToneMeter headphones(QStringLiteral("headphones.monitor"));
    ToneMeter speakers(QStringLiteral("speakers.monitor"));

    // The offerer sends the microphone; the answerer plays it on the chosen speaker.
    LocalCall call;
    call.offerer.createDataChannel();
    QTRY_COMPARE_WITH_TIMEOUT(call.offerer.state(), Peer::Connected, 10000);
    ActionWorker::Action add(ActionWorker::AddTrack, TrackConfig(TrackConfig::Audio, QStringLiteral("audio")),
                             QStringLiteral("{call}"));
    call.offerer.processActions({&add});
    QVERIFY(headphones.waitForTone(440, 30000));
    QCOMPARE(speakers.dominantTone(ToneMeter::Tones), 0);

    for (const QString &chosen : {QStringLiteral("speakers"), QStringLiteral("headphones")}) {
        ToneMeter &now = chosen == QLatin1String("speakers") ? speakers : headphones;
        ToneMeter &left = chosen == QLatin1String("speakers") ? headphones : speakers;
        QVERIFY(manager()->setOutputDevice(output(chosen)));
        QCOMPARE(manager()->currentOutputDevice().id(), chosen);
        QVERIFY(now.waitForTone(440, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(left.dominantTone(ToneMeter::Tones), 0, 10000);
    }
    manager()->setOutputDevice(output(QStringLiteral("speakers")));
}

QTEST_MAIN(TestAudioDevices)
#include "tst_audiodevices.moc"
