#include <obrtc/capturer/screencapturereserve.h>
#include <chrono>
#include <cstdio>
static inline void obTraceStamp(const char *what) { fprintf(stderr, "TRACE %lld %s\n", (long long)std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count(), what); }

#include <obrtc/capturer/basevideocaptureimpl.h>
#include <obrtc/taskthread.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

#include <cstring>

namespace obrtc {

namespace {

std::mutex reserveLock;
std::weak_ptr<ScreenCaptureReserve> heldReserve;

} // namespace

std::shared_ptr<ScreenCaptureReserve> ScreenCaptureReserve::current()
{
    std::lock_guard<std::mutex> guard(reserveLock);
    return heldReserve.lock();
}

std::shared_ptr<ScreenCaptureReserve> ScreenCaptureReserve::hold()
{
    WebRTCCore *core = WebRTCCore::instance();
    TaskThread *worker = core->status() == WebRTCCore::Initialized ? core->workerThread() : nullptr;
    if (!worker)
        return nullptr;
    std::lock_guard<std::mutex> guard(reserveLock);
    if (auto held = heldReserve.lock())
        return held;
    std::shared_ptr<ScreenCaptureReserve> reserve(new ScreenCaptureReserve);
    heldReserve = reserve;
    // Prepared on the thread that makes the capture modules: a capture that starts meanwhile
    // waits for it there rather than doing the same work beside it.
    std::weak_ptr<ScreenCaptureReserve> weak = reserve;
    worker->post([weak]() {
        if (auto reserve = weak.lock())
            reserve->prepare();
    });
    return reserve;
}

ScreenCaptureReserve::~ScreenCaptureReserve() = default;

void ScreenCaptureReserve::prepare()
{
    obTraceStamp("reserve prepare begin");
    const platform::DesktopCaptureOptions options = desktopCaptureOptions();
    auto capturer = std::make_unique<platform::DesktopAndCursorComposer>(
            platform::DesktopCapturer::CreateScreenCapturer(options), options);
    platform::DesktopCapturer::SourceList screens;
    if (!capturer->GetSourceList(&screens) || screens.empty()) {
        qDebug() << "No screen to prepare a capture for";
        return;
    }
    obTraceStamp("reserve connected");
    capturer->Prepare();
    obTraceStamp("reserve capturer prepared");
    // The size a capture of the first screen is delivered at (scaled down to the largest
    // picture sent, as the modules do).
    const QSize limit = WebRTCCore::instance()->maxDesktopSize();
    const QSize size = BaseVideoCaptureImpl::scaledSize(screens.front().rect.width, screens.front().rect.height,
                                                        limit.width(), limit.height());
    std::vector<std::shared_ptr<I420Buffer>> pictures;
    for (int i = 0; i < Pictures && !size.isEmpty(); ++i) {
        auto picture = I420Buffer::Create(size.width(), size.height());
        if (!picture)
            break;
        std::memset(picture->MutableDataY(), 0, picture->size());
        pictures.push_back(std::move(picture));
    }
    obTraceStamp("reserve pictures done");
    std::lock_guard<std::mutex> guard(m_lock);
    m_capturer = std::move(capturer);
    m_pictures = std::move(pictures);
}

std::unique_ptr<platform::DesktopCapturer> ScreenCaptureReserve::takeCapturer()
{
    auto reserve = current();
    if (!reserve)
        return nullptr;
    std::lock_guard<std::mutex> guard(reserve->m_lock);
    return std::move(reserve->m_capturer);
}

std::vector<std::shared_ptr<I420Buffer>> ScreenCaptureReserve::takePictures()
{
    auto reserve = current();
    if (!reserve)
        return {};
    std::lock_guard<std::mutex> guard(reserve->m_lock);
    return std::move(reserve->m_pictures);
}

bool ScreenCaptureReserve::ready()
{
    auto reserve = current();
    if (!reserve)
        return false;
    std::lock_guard<std::mutex> guard(reserve->m_lock);
    return reserve->m_capturer != nullptr;
}

} // namespace obrtc
