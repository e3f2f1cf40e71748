// Screen capture cost: grab + pointer + scale + I420 conversion per 1080p frame, and the CPU
// the capture thread takes at 15 and 30 frames per second.
#include <obrtc/capturer/capturertracksource.h>
#include <obrtc/videodevice.h>
#include <obrtc/webrtccore.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>

using namespace obrtc;

namespace {

// The count is atomic because frames arrive on another thread while run sleeps, then reads it.
class Counter : public VideoSinkInterface<VideoFrame>
{
public:
    void OnFrame(const VideoFrame &) override { ++frames; }
    std::atomic<int> frames{0};
};

// User plus system time of the whole process, so the capture thread's work is included although
// run's thread asks.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void run(const char *label, int width, int height, int fps, int seconds)
{
    VideoDevice device("Desktop", "DesktopId", {});
    VideoCaptureCapability c;
    c.width = width;
    c.height = height;
    c.maxFPS = fps;
    device.setCapability(Capability(QString(), c));
    device.setScreenId(0);
    auto source = CapturerTrackSource::createDesktop(device);
    if (!source) {
        std::printf("%s: no capturer\n", label);
        return;
    }
    Counter counter;
    source->AddOrUpdateSink(&counter, {});
    // Lets capture get going first; the count and the CPU reading then start together, leaving
    // start-up out of the figures.
    QThread::msleep(300);
    counter.frames = 0;
    const double cpu0 = cpuSeconds();
    QElapsedTimer timer;
    timer.start();
    QThread::sleep(seconds);
    const double wall = timer.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpu0;
    const int frames = counter.frames;
    // The source must let go of the counter before this function returns and destroys it.
    source->RemoveSink(&counter);
    // For example, 60 frames and 0.3 s of CPU in 4 s give 15 fps, 5 ms per frame and 7.5 % of a
    // core. With no frames the per-frame cost prints as 0 instead of dividing by zero.
    std::printf("%-34s %6.1f fps  %6.2f ms CPU/frame  %5.1f %% of one core\n", label,
                frames / wall, frames ? cpu * 1000.0 / frames : 0.0, 100.0 * cpu / wall);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    WebRTCCore::instance()->init();
    run("1080p as is, back to back", 1920, 1080, 0, 3);
    run("1080p scaled to 1280x720, b2b", 1280, 720, 0, 3);
    run("1080p at 15 fps", 1920, 1080, 15, 4);
    run("1080p at 30 fps", 1920, 1080, 30, 4);
    return 0;
}
