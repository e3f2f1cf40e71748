#pragma once

#include <obrtc/videoframe.h>

#include <platform/capture/desktopcapturer.h>

#include <QSize>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace obrtc {

// What the first screen capture of a presentation would otherwise set up while the user waits,
// made ready on a thread of its own while a call is up and nothing is shared yet: a screen
// capturer with its server connections, its shared-memory segment (pages present) and change
// reports, and I420 pictures of the size a capture of the first screen gives, their pages
// present. Nothing is read from the screen before a capture starts. Kept while someone holds it
// (a connected call that may present), handed over to the first screen capture that starts
// meanwhile.
class ScreenCaptureReserve
{
public:
    // The reserve, made now (its preparation starts on a thread of its own) or the one already
    // held. Null while the core is not initialized.
    static std::shared_ptr<ScreenCaptureReserve> hold();

    ~ScreenCaptureReserve();
    ScreenCaptureReserve(const ScreenCaptureReserve &) = delete;
    ScreenCaptureReserve &operator=(const ScreenCaptureReserve &) = delete;

    // The prepared capturer (with the pointer drawn in, as a screen module makes it) for a
    // capture of pictures up to `requested`, or null when no reserve is held, it was taken or it
    // was made for pictures of another size: it is a presentation's, at the largest size sent, and
    // the source list's previews of the screen make their own. Waits for a preparation under way
    // (it is further on than a capturer made now would be).
    static std::unique_ptr<platform::DesktopCapturer> takeCapturer(QSize requested);
    // The prepared pictures, or none.
    static std::vector<std::shared_ptr<I420Buffer>> takePictures();

    // Whether a held reserve is ready and not taken.
    static bool ready();

    // Pictures made ready.
    static constexpr int Pictures = 2;

private:
    ScreenCaptureReserve() = default;
    void prepare(QSize limit);
    static void make(QSize limit, std::unique_ptr<platform::DesktopCapturer> &capturer,
                     std::vector<std::shared_ptr<I420Buffer>> &pictures);
    static std::shared_ptr<ScreenCaptureReserve> current();

    QSize m_limit; // the largest picture sent when it was made
    std::mutex m_lock;
    std::condition_variable m_preparedChanged;
    bool m_prepared = false;
    std::unique_ptr<platform::DesktopCapturer> m_capturer;
    std::vector<std::shared_ptr<I420Buffer>> m_pictures;
};

} // namespace obrtc
