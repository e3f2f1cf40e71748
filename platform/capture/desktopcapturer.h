#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Screen and window capture of the desktop. A capturer is created for screens or for windows,
// lists what it can capture, captures one selected source per call of CaptureFrame and answers
// synchronously through its callback on the calling thread. One capturer is used by one thread.
namespace platform {

// A captured picture: 32-bit pixels, bytes B, G, R, A (libyuv's "ARGB"), rows `stride` apart.
// A frame either owns its pixels or shows the capturer's own memory (its shared-memory segment),
// which the next CaptureFrame overwrites: a receiver that keeps a frame past its callback copies
// the pixels.
class DesktopFrame
{
public:
    DesktopFrame(int width, int height);
    DesktopFrame(int width, int height, int stride, std::vector<uint8_t> &&data);
    // Pixels that stay the capturer's.
    DesktopFrame(int width, int height, int stride, uint8_t *pixels);
    DesktopFrame(const DesktopFrame &) = delete;
    DesktopFrame &operator=(const DesktopFrame &) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_stride; }
    // Position of the picture's top-left pixel on the desktop.
    int left() const { return m_left; }
    int top() const { return m_top; }
    void setTopLeft(int left, int top)
    {
        m_left = left;
        m_top = top;
    }
    const uint8_t *data() const { return m_pixels; }
    uint8_t *data() { return m_pixels; }
    // Nothing on the screen changed since the frame delivered before this one: the pixels are
    // that frame's, pointer included.
    bool unchanged() const { return m_unchanged; }
    void setUnchanged(bool unchanged) { m_unchanged = unchanged; }

private:
    int m_width;
    int m_height;
    int m_stride;
    int m_left = 0;
    int m_top = 0;
    bool m_unchanged = false;
    std::vector<uint8_t> m_data;
    uint8_t *m_pixels;
};

struct DesktopRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DesktopCaptureOptions
{
    static DesktopCaptureOptions CreateDefault() { return {}; }

    // Draw the pointer into screen frames (used by DesktopAndCursorComposer).
    bool draw_cursor = true;
};

class DesktopCapturer
{
public:
    enum class Result {
        SUCCESS,
        ERROR_TEMPORARY, // no picture now, try again (an unmapped window)
        ERROR_PERMANENT, // the source is gone
    };

    using SourceId = intptr_t;
    // Screens: the whole desktop, every monitor.
    static constexpr SourceId kFullDesktopScreenId = -1;
    struct Source
    {
        SourceId id = 0;
        std::string title;   // UTF-8; empty for screens
        DesktopRect rect;    // screens: the monitor; windows: the frame including decorations
    };
    using SourceList = std::vector<Source>;

    class Callback
    {
    public:
        virtual ~Callback() = default;
        virtual void OnCaptureResult(Result result, std::unique_ptr<DesktopFrame> frame) = 0;
    };

    virtual ~DesktopCapturer() = default;

    virtual void Start(Callback *callback) = 0;
    virtual void CaptureFrame() = 0;
    virtual bool GetSourceList(SourceList *sources) = 0;
    virtual bool SelectSource(SourceId id) = 0;
    // The next CaptureFrame grabs the picture even when nothing changed (a capturer that can
    // tell delivers its last pixels again, marked unchanged, otherwise).
    virtual void InvalidateLastFrame() {}
    // Sets up, without reading anything from the screen, what a first capture would otherwise
    // set up while the user waits: the memory that grabs land in, for the whole desktop, its pages
    // touched; change reports. False when nothing could be made ready (capture still works).
    virtual bool Prepare() { return false; }

    // Screens: one source per monitor, ids 0, 1, ... in the server's monitor order.
    static std::unique_ptr<DesktopCapturer> CreateScreenCapturer(const DesktopCaptureOptions &options);
    // Top-level windows of the window manager's client list, ids are window handles.
    static std::unique_ptr<DesktopCapturer> CreateWindowCapturer(const DesktopCaptureOptions &options);
};

// Wraps a screen capturer and draws the pointer image into every frame it delivers.
class DesktopAndCursorComposer : public DesktopCapturer, private DesktopCapturer::Callback
{
public:
    DesktopAndCursorComposer(std::unique_ptr<DesktopCapturer> capturer,
                             const DesktopCaptureOptions &options);
    ~DesktopAndCursorComposer() override;

    void Start(DesktopCapturer::Callback *callback) override;
    void CaptureFrame() override;
    bool GetSourceList(SourceList *sources) override;
    bool SelectSource(SourceId id) override;
    bool Prepare() override;

private:
    void OnCaptureResult(Result result, std::unique_ptr<DesktopFrame> frame) override;

    struct Cursor;
    struct CursorState
    {
        int x = 0;
        int y = 0;
        uint32_t serial = 0;
        bool operator==(const CursorState &o) const { return x == o.x && y == o.y && serial == o.serial; }
    };
    std::unique_ptr<DesktopCapturer> m_capturer;
    std::unique_ptr<Cursor> m_cursor;
    DesktopCapturer::Callback *m_callback = nullptr;
    SourceId m_selected = 0;
    bool m_drawCursor = true;
    // The pointer as drawn into the last frame (none before the first).
    std::optional<CursorState> m_drawn;
};

} // namespace platform
