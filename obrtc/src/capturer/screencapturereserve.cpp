/*
 * Prepares a screen capturer and blank pictures in the background and gives them out once. hold
 * publishes the reserve through a weak pointer and starts a thread that runs prepare; takeCapturer
 * waits for that result, while takePictures hands over what is there without waiting, so it
 * belongs after takeCapturer. reserveLock guards the shared weak pointer, and each reserve's
 * m_lock guards what was prepared.
 */
#include <obrtc/capturer/screencapturereserve.h>

#include <obrtc/capturer/basevideocaptureimpl.h>
#include <obrtc/capturer/videocapturemodule.h>
#include <obrtc/webrtccore.h>

#include <QDebug>

#include <chrono>
#include <cstring>

namespace obrtc {

namespace {

std::mutex reserveLock;
// Weak, so the reserve goes when its last holder lets go, not at program end.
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
    if (core->status() != WebRTCCore::Initialized)
        return nullptr;
    std::lock_guard<std::mutex> guard(reserveLock);
    if (auto held = heldReserve.lock())
        return held;
    std::shared_ptr<ScreenCaptureReserve> reserve(new ScreenCaptureReserve);
    heldReserve = reserve;
    // Not on the core's threads: the track's source is made there while the offer waits.
    std::weak_ptr<ScreenCaptureReserve> weak = reserve;
    const QSize limit = core->maxDesktopSize();
    reserve->m_limit = limit;
    // A reserve dropped before the thread runs is not prepared; one still held is kept alive by
    // the thread until prepare returns.
    startNamedThread("ScreenReserve", [weak, limit]() {
        if (auto reserve = weak.lock())
            reserve->prepare(limit);
    }).detach();
    return reserve;
}

ScreenCaptureReserve::~ScreenCaptureReserve() = default;

void ScreenCaptureReserve::prepare(QSize limit)
{
    std::unique_ptr<platform::DesktopCapturer> capturer;
    std::vector<std::shared_ptr<I420Buffer>> pictures;
    // Done without m_lock, so ready and takePictures do not block during the slow part. m_prepared
    // is set even when no capturer came out, or a waiting takeCapturer would sit out its whole
    // time limit.
    make(limit, capturer, pictures);
    std::lock_guard<std::mutex> guard(m_lock);
    m_capturer = std::move(capturer);
    m_pictures = std::move(pictures);
    m_prepared = true;
    m_preparedChanged.notify_all();
}

void ScreenCaptureReserve::make(QSize limit, std::unique_ptr<platform::DesktopCapturer> &made,
                                std::vector<std::shared_ptr<I420Buffer>> &pictures)
{
    const platform::DesktopCaptureOptions options = platform::DesktopCaptureOptions::CreateDefault();
    auto capturer = std::make_unique<platform::DesktopAndCursorComposer>(
            platform::DesktopCapturer::CreateScreenCapturer(options), options);
    platform::DesktopCapturer::SourceList screens;
    if (!capturer->GetSourceList(&screens) || screens.empty()) {
        qDebug() << "No screen to prepare a capture for";
        return;
    }
    capturer->Prepare();
    // The size a capture of the first screen is delivered at (scaled down to the largest
    // picture sent, as the modules do).
    const QSize size = BaseVideoCaptureImpl::scaledSize(screens.front().rect.width, screens.front().rect.height,
                                                        limit.width(), limit.height());
    for (int i = 0; i < Pictures && !size.isEmpty(); ++i) {
        auto picture = I420Buffer::Create(size.width(), size.height());
        if (!picture)
            break;
        // Writing to the picture makes the system provide its memory pages now, not during the
        // first frame.
        std::memset(picture->MutableDataY(), 0, picture->size());
        pictures.push_back(std::move(picture));
    }
    made = std::move(capturer);
}

std::unique_ptr<platform::DesktopCapturer> ScreenCaptureReserve::takeCapturer(QSize requested)
{
    auto reserve = current();
    if (!reserve || requested != reserve->m_limit)
        return nullptr;
    std::unique_lock<std::mutex> guard(reserve->m_lock);
    // The wait gives up m_lock, so prepare can store its result. After five seconds without one,
    // m_capturer is still null and the caller gets null. The move leaves null behind as well, so a
    // second taker gets nothing.
    reserve->m_preparedChanged.wait_for(guard, std::chrono::seconds(5), [&] { return reserve->m_prepared; });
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
