// X11 desktop capture: MIT-SHM grabs of the root window per RandR monitor (skipped while the
// DAMAGE extension reports no change), XComposite pixmaps of single windows, EWMH client list for
// the window list, XFixes pointer image.
#include <platform/capture/desktopcapturer.h>

#include <xcb/composite.h>
#include <xcb/damage.h>
#include <xcb/randr.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {

// Owns a zeroed buffer with rows packed at width * 4 bytes. The pointer is taken from m_data,
// which works because m_data is declared, and so initialized, before m_pixels.
DesktopFrame::DesktopFrame(int width, int height)
    : m_width(width), m_height(height), m_stride(width * 4), m_data(size_t(width) * height * 4, 0),
      m_pixels(m_data.data())
{
}

// Takes over the caller's buffer, which has to hold stride * height bytes; nothing here checks
// that.
DesktopFrame::DesktopFrame(int width, int height, int stride, std::vector<uint8_t> &&data)
    : m_width(width), m_height(height), m_stride(stride), m_data(std::move(data)), m_pixels(m_data.data())
{
}

// Leaves m_data empty, so destroying the frame frees nothing. The pixels are valid only as long as
// the memory behind them.
DesktopFrame::DesktopFrame(int width, int height, int stride, uint8_t *pixels)
    : m_width(width), m_height(height), m_stride(stride), m_pixels(pixels)
{
}

namespace {

template<typename T>
struct FreeDeleter
{
    // xcb allocates replies with malloc, so they have to go back through free and not delete.
    void operator()(T *p) const { std::free(p); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

// One X connection per capturer: capturers live on their own threads.
class Connection
{
public:
    Connection()
    {
        // Receives the screen number from the display name: for ":0.1" it is 1, and the loop below
        // steps once past the first root.
        int screenNumber = 0;
        m_conn = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_conn)) {
            // xcb_connect() returns an object even on failure, and that one must be released too.
            // The null pointer left behind makes ok() false.
            xcb_disconnect(m_conn);
            m_conn = nullptr;
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_conn));
        for (int i = 0; it.rem && i < screenNumber; ++i)
            xcb_screen_next(&it);
        // Points into the connection's setup data, so it is valid only until the disconnect.
        m_screen = it.data;
    }
    ~Connection()
    {
        // Comes first because the detach request still needs the connection.
        detachShm();
        if (m_conn)
            xcb_disconnect(m_conn);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Also turns false when an established connection breaks later. The other methods use the
    // connection or the screen without a check, so callers ask this first.
    bool ok() const { return m_conn && m_screen && !xcb_connection_has_error(m_conn); }
    xcb_connection_t *conn() const { return m_conn; }
    xcb_window_t root() const { return m_screen->root; }

    xcb_atom_t atom(const char *name)
    {
        Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
                m_conn, xcb_intern_atom(m_conn, 0, uint16_t(std::strlen(name)), name), nullptr));
        // The atom is created when the server does not know it yet, so NONE means that the request
        // itself failed.
        return r ? r->atom : XCB_ATOM_NONE;
    }

    // Grabs a rectangle of a drawable as 32-bit pixels, rows w * 4 bytes apart, into memory of
    // the connection's own (the shared-memory segment, or a buffer kept between grabs) that the
    // next grab overwrites: no allocation and no copy for a shared-memory grab. Null when the
    // drawable is gone or the rectangle is not inside it.
    uint8_t *grab(xcb_drawable_t drawable, int x, int y, int w, int h)
    {
        // Widened before multiplying, so that large sizes do not overflow an int; 1920 x 1080
        // needs 8294400 bytes.
        const size_t bytes = size_t(w) * h * 4;
        // When no segment can be set up, ensureShm() turns shared memory off, and this grab and
        // all later ones take the copying path below.
        if (useShm() && ensureShm(bytes)) {
            xcb_generic_error_t *err = nullptr;
            Reply<xcb_shm_get_image_reply_t> r(xcb_shm_get_image_reply(
                    m_conn,
                    xcb_shm_get_image(m_conn, drawable, int16_t(x), int16_t(y), uint16_t(w),
                                      uint16_t(h), ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, m_shmSeg, 0),
                    &err));
            std::free(err);
            // Under 24 bits of depth a pixel does not fill four bytes, and the rows would not have
            // the promised layout.
            if (!r || r->depth < 24)
                return nullptr;
            // Depth-24 pixels leave the top byte undefined; nothing downstream reads it.
            return static_cast<uint8_t *>(m_shmAddr);
        }
        xcb_generic_error_t *err = nullptr;
        Reply<xcb_get_image_reply_t> r(xcb_get_image_reply(
                m_conn,
                xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, int16_t(x), int16_t(y),
                              uint16_t(w), uint16_t(h), ~0u),
                &err));
        std::free(err);
        // The length is checked before copying, since a reply shorter than expected would make
        // memcpy read past its end.
        if (!r || r->depth < 24 || size_t(xcb_get_image_data_length(r.get())) < bytes)
            return nullptr;
        // Reuses the buffer between grabs of equal or smaller size; growing may move it, which
        // ends the life of pointers handed out earlier.
        m_copy.resize(bytes);
        std::memcpy(m_copy.data(), xcb_get_image_data(r.get()), bytes);
        return m_copy.data();
    }

    // Makes the shared-memory segment for grabs of w x h ready, with its pages present on both
    // sides: ours written here, the server's by a grab of a black pixmap of our own into it (no
    // screen content). False without the extension.
    bool prepare(int w, int h, uint8_t depth)
    {
        const size_t bytes = size_t(w) * h * 4;
        if (w <= 0 || h <= 0 || !useShm() || !ensureShm(bytes))
            return false;
        // Writing every byte makes the kernel supply the pages now and not during the first real
        // grab.
        std::memset(m_shmAddr, 0, bytes);
        const xcb_pixmap_t pixmap = xcb_generate_id(m_conn);
        const xcb_gcontext_t gc = xcb_generate_id(m_conn);
        // Uses the depth given by the caller, the root's, so that the image has the same pixel
        // layout as a real screen grab.
        xcb_create_pixmap(m_conn, depth, pixmap, root(), uint16_t(w), uint16_t(h));
        const uint32_t black = 0;
        xcb_create_gc(m_conn, gc, pixmap, XCB_GC_FOREGROUND, &black);
        const xcb_rectangle_t all{0, 0, uint16_t(w), uint16_t(h)};
        xcb_poly_fill_rectangle(m_conn, pixmap, gc, 1, &all);
        xcb_generic_error_t *err = nullptr;
        // Waiting for the reply makes the server finish writing into the segment before this
        // returns. The result is not examined: the segment is set up by now, whatever came of this
        // grab.
        Reply<xcb_shm_get_image_reply_t> r(xcb_shm_get_image_reply(
                m_conn,
                xcb_shm_get_image(m_conn, pixmap, 0, 0, uint16_t(w), uint16_t(h), ~0u,
                                  XCB_IMAGE_FORMAT_Z_PIXMAP, m_shmSeg, 0),
                &err));
        std::free(err);
        xcb_free_gc(m_conn, gc);
        xcb_free_pixmap(m_conn, pixmap);
        xcb_flush(m_conn);
        return true;
    }

    uint8_t rootDepth() const { return m_screen->root_depth; }

private:
    bool useShm()
    {
        // The answer is settled once per connection. ensureShm() may still turn it to false later,
        // and it never goes back to true.
        if (m_shmChecked)
            return m_shmAvailable;
        m_shmChecked = true;
        // Any non-empty value switches shared memory off and leaves the plain grabs.
        const char *off = std::getenv("OB_CAPTURE_NO_SHM");
        if (off && *off)
            return m_shmAvailable = false;
        Reply<xcb_shm_query_version_reply_t> r(
                xcb_shm_query_version_reply(m_conn, xcb_shm_query_version(m_conn), nullptr));
        m_shmAvailable = bool(r);
        return m_shmAvailable;
    }

    bool ensureShm(size_t bytes)
    {
        // A larger segment serves smaller grabs: one made for 1920 x 1080 (8294400 bytes) also
        // takes 800 x 600 (1920000 bytes).
        if (m_shmAddr && m_shmSize >= bytes)
            return true;
        // A segment cannot grow, so it is replaced. Frames still showing the old one lose their
        // pixels here.
        detachShm();
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (id < 0)
            return m_shmAvailable = false;
        void *addr = shmat(id, nullptr, 0);
        // shmat() reports failure as -1 and not as null. The segment has no user then and is
        // removed at once.
        if (addr == reinterpret_cast<void *>(-1)) {
            shmctl(id, IPC_RMID, nullptr);
            return m_shmAvailable = false;
        }
        const xcb_shm_seg_t seg = xcb_generate_id(m_conn);
        // The checked request waits for the server's verdict. A server on another machine cannot
        // attach the segment, and that shows only here.
        xcb_generic_error_t *err =
                xcb_request_check(m_conn, xcb_shm_attach_checked(m_conn, seg, uint32_t(id), 0));
        // The server holds its own attachment now: mark the segment for removal either way.
        shmctl(id, IPC_RMID, nullptr);
        if (err) {
            std::free(err);
            shmdt(addr);
            return m_shmAvailable = false;
        }
        m_shmAddr = addr;
        m_shmSize = bytes;
        m_shmSeg = seg;
        return true;
    }

    void detachShm()
    {
        if (!m_shmAddr)
            return;
        // The segment is marked for removal since its creation, so the system frees it once both
        // the server and this process have let go.
        if (m_conn)
            xcb_shm_detach(m_conn, m_shmSeg);
        shmdt(m_shmAddr);
        m_shmAddr = nullptr;
        m_shmSize = 0;
    }

    xcb_connection_t *m_conn = nullptr;
    xcb_screen_t *m_screen = nullptr;
    bool m_shmChecked = false;
    bool m_shmAvailable = false;
    void *m_shmAddr = nullptr;
    size_t m_shmSize = 0;
    xcb_shm_seg_t m_shmSeg = 0;
    std::vector<uint8_t> m_copy;
};

// Asked anew at each call; a source id is an index into this result, so listing and capturing have
// to use the same order.
std::vector<DesktopRect> monitors(Connection &c)
{
    std::vector<DesktopRect> result;
    Reply<xcb_randr_query_version_reply_t> v(xcb_randr_query_version_reply(
            c.conn(), xcb_randr_query_version(c.conn(), 1, 5), nullptr));
    // The monitor request exists since RandR 1.5: 1.4 goes to the fallback, while 1.5 and 2.0
    // pass.
    if (v && (v->major_version > 1 || v->minor_version >= 5)) {
        Reply<xcb_randr_get_monitors_reply_t> r(xcb_randr_get_monitors_reply(
                c.conn(), xcb_randr_get_monitors(c.conn(), c.root(), 1), nullptr));
        if (r) {
            for (auto it = xcb_randr_get_monitors_monitors_iterator(r.get()); it.rem;
                 xcb_randr_monitor_info_next(&it))
                result.push_back({it.data->x, it.data->y, it.data->width, it.data->height});
        }
    }
    // Without monitor data the whole root counts as one screen. The result stays empty only when
    // that size cannot be read either.
    if (result.empty()) {
        Reply<xcb_get_geometry_reply_t> g(
                xcb_get_geometry_reply(c.conn(), xcb_get_geometry(c.conn(), c.root()), nullptr));
        if (g)
            result.push_back({0, 0, g->width, g->height});
    }
    return result;
}

DesktopRect fullDesktop(Connection &c)
{
    Reply<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(c.conn(), xcb_get_geometry(c.conn(), c.root()), nullptr));
    // An empty rectangle stands for a failed request.
    return g ? DesktopRect{0, 0, g->width, g->height} : DesktopRect{};
}

// Grabs the selected monitor or the whole root. While the damage object reports no change and the
// rectangle is the same, the pixels of the last grab are delivered again, marked unchanged. This
// relies on nothing else writing to the connection's memory between the frames, apart from what a
// receiver draws into them.
class X11ScreenCapturer : public DesktopCapturer
{
public:
    ~X11ScreenCapturer() override
    {
        // Runs before m_conn is destroyed, as the body of a destructor precedes its members'
        // destruction.
        if (m_damage && m_conn.ok())
            xcb_damage_destroy(m_conn.conn(), m_damage);
    }

    void Start(Callback *callback) override { m_callback = callback; }

    // Without a last picture CaptureFrame() cannot call the frame unchanged and has to grab.
    void InvalidateLastFrame() override { m_last = nullptr; }

    bool Prepare() override
    {
        if (!m_conn.ok())
            return false;
        if (!m_damageChecked)
            watchDamage();
        // Sized for the whole desktop, so that a later grab of one monitor fits into the same
        // segment.
        const DesktopRect desktop = fullDesktop(m_conn);
        return m_conn.prepare(desktop.width, desktop.height, m_conn.rootDepth());
    }

    void CaptureFrame() override
    {
        if (!m_callback)
            return;
        if (!m_conn.ok()) {
            m_callback->OnCaptureResult(Result::ERROR_PERMANENT, nullptr);
            return;
        }
        DesktopRect r;
        if (m_selected == kFullDesktopScreenId) {
            r = fullDesktop(m_conn);
        } else {
            // The layout is read at every frame, so moved monitors are followed. With id 1
            // selected and one of two monitors unplugged, 1 >= 1 holds and the source is reported
            // gone.
            const auto screens = monitors(m_conn);
            if (m_selected < 0 || size_t(m_selected) >= screens.size()) {
                m_callback->OnCaptureResult(Result::ERROR_PERMANENT, nullptr);
                return;
            }
            r = screens[size_t(m_selected)];
        }
        if (!m_damageChecked)
            watchDamage();
        // damaged() costs a round trip and is skipped when there is no last picture. Events then
        // stay queued, which at worst causes one more grab later. The rectangle is compared too,
        // because the old pixels have the old size and position.
        const bool unchanged = m_last && !damaged() && r.x == m_lastRect.x && r.y == m_lastRect.y
                && r.width == m_lastRect.width && r.height == m_lastRect.height;
        uint8_t *pixels = m_last;
        if (!unchanged) {
            // Emptied before the grab: a change during the grab is seen at the next frame.
            if (m_damage)
                xcb_damage_subtract(m_conn.conn(), m_damage, XCB_NONE, XCB_NONE);
            pixels = m_conn.grab(m_conn.root(), r.x, r.y, r.width, r.height);
            // Without the extension nothing tells a still screen apart: every frame is grabbed.
            m_last = m_damage ? pixels : nullptr;
            // Recorded with the grab it belongs to; an unchanged frame leaves it alone.
            m_lastRect = r;
        }
        // A failed grab has also left m_last null, so the next call tries again.
        if (!pixels) {
            m_callback->OnCaptureResult(Result::ERROR_TEMPORARY, nullptr);
            return;
        }
        // Borrows the connection's memory; the stride repeats the w * 4 row layout that grab()
        // promises.
        auto frame = std::make_unique<DesktopFrame>(r.width, r.height, r.width * 4, pixels);
        frame->setTopLeft(r.x, r.y);
        frame->setUnchanged(unchanged);
        m_callback->OnCaptureResult(Result::SUCCESS, std::move(frame));
    }

    bool GetSourceList(SourceList *sources) override
    {
        sources->clear();
        if (!m_conn.ok())
            return false;
        const auto screens = monitors(m_conn);
        // The index becomes the id, which CaptureFrame() uses to look the monitor up again.
        for (size_t i = 0; i < screens.size(); ++i)
            sources->push_back({SourceId(i), std::string(), screens[i]});
        return true;
    }

    bool SelectSource(SourceId id) override
    {
        // Accepted without a check: an id that matches no monitor shows up as ERROR_PERMANENT at
        // the next capture.
        m_selected = id;
        m_last = nullptr;
        return true;
    }

private:
    // Damage reports of the root window, asked for at the first capture (capturers that only
    // list the screens never need them).
    void watchDamage()
    {
        // Set before anything can fail, so the setup is tried once only. After a failure m_damage
        // stays 0 and every frame is grabbed.
        m_damageChecked = true;
        const char *off = std::getenv("OB_CAPTURE_NO_DAMAGE");
        if (!m_conn.ok() || (off && *off))
            return;
        xcb_connection_t *c = m_conn.conn();
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_damage_id);
        if (!ext || !ext->present)
            return;
        // The extension expects clients to agree on a version before they use its other requests.
        Reply<xcb_damage_query_version_reply_t> v(xcb_damage_query_version_reply(
                c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
        if (!v)
            return;
        // One event when the root's damage goes from empty to not empty; emptied before each grab.
        m_damage = xcb_generate_id(c);
        if (xcb_generic_error_t *e = xcb_request_check(
                    c, xcb_damage_create_checked(c, m_damage, m_conn.root(), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY))) {
            std::free(e);
            m_damage = 0;
            return;
        }
        // The server assigns event numbers to extensions at run time, so the number has to be
        // computed from its base.
        m_damageEvent = uint8_t(ext->first_event + XCB_DAMAGE_NOTIFY);
    }

    // Whether the screen changed since the damage was last emptied. The round trip first brings
    // in every event the server sent before it.
    bool damaged()
    {
        xcb_connection_t *c = m_conn.conn();
        Reply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        // No reply means that the connection is in trouble; claiming a change avoids passing old
        // pixels off as current.
        bool changed = !sync;
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            // The mask removes the bit that marks events sent by other clients: 219 (128 + 91)
            // compares as 91.
            if ((event->response_type & 0x7f) == m_damageEvent)
                changed = true;
            // Every queued event is taken out and freed, the unrelated ones too, so the queue does
            // not grow over a long capture.
            std::free(event);
        }
        return changed;
    }

    Connection m_conn;
    Callback *m_callback = nullptr;
    SourceId m_selected = 0;
    bool m_damageChecked = false;
    xcb_damage_damage_t m_damage = 0;
    uint8_t m_damageEvent = 0;
    // The pixels of the last grab while they stay valid (the connection's memory), and where
    // they were taken.
    uint8_t *m_last = nullptr;
    DesktopRect m_lastRect;
};

// Captures one window, through its off-screen pixmap when the Composite extension could redirect
// it, otherwise straight from the window. SelectSource() sets the redirection up, and selecting
// another window or destroying the capturer takes it back. Each frame is a fresh grab; none is
// marked unchanged.
class X11WindowCapturer : public DesktopCapturer
{
public:
    X11WindowCapturer()
    {
        if (!m_conn.ok())
            return;
        Reply<xcb_composite_query_version_reply_t> v(xcb_composite_query_version_reply(
                m_conn.conn(), xcb_composite_query_version(m_conn.conn(), 0, 2), nullptr));
        // Naming a window's pixmap, which CaptureFrame() depends on, came with Composite 0.2.
        m_composite = v && (v->major_version > 0 || v->minor_version >= 2);
    }
    ~X11WindowCapturer() override { unredirect(); }

    void Start(Callback *callback) override { m_callback = callback; }

    void CaptureFrame() override
    {
        if (!m_callback)
            return;
        // Having selected no window yet is reported the same way as a lost connection.
        if (!m_conn.ok() || m_window == XCB_WINDOW_NONE) {
            m_callback->OnCaptureResult(Result::ERROR_PERMANENT, nullptr);
            return;
        }
        xcb_connection_t *c = m_conn.conn();
        xcb_generic_error_t *err = nullptr;
        Reply<xcb_get_window_attributes_reply_t> attrs(xcb_get_window_attributes_reply(
                c, xcb_get_window_attributes(c, m_window), &err));
        if (!attrs) {
            // Only the server's bad-window error proves that the window is gone; without an error
            // object the cause is unknown and the caller may retry.
            const bool gone = err && err->error_code == XCB_WINDOW;
            std::free(err);
            m_callback->OnCaptureResult(gone ? Result::ERROR_PERMANENT : Result::ERROR_TEMPORARY,
                                        nullptr);
            return;
        }
        // An unmapped window, a minimized one for instance, has no contents to read but may come
        // back.
        if (attrs->map_state != XCB_MAP_STATE_VIEWABLE) {
            m_callback->OnCaptureResult(Result::ERROR_TEMPORARY, nullptr);
            return;
        }
        xcb_drawable_t drawable = m_window;
        xcb_pixmap_t pixmap = XCB_PIXMAP_NONE;
        if (m_redirected) {
            // Named again for every frame, because the server allocates a new pixmap when the
            // window is resized or mapped again, and an older name would keep showing the old
            // contents.
            pixmap = xcb_generate_id(c);
            if (xcb_generic_error_t *e = xcb_request_check(
                        c, xcb_composite_name_window_pixmap_checked(c, m_window, pixmap))) {
                std::free(e);
                // Leaves drawable set to the window itself, so this frame is read directly.
                pixmap = XCB_PIXMAP_NONE;
            } else {
                drawable = pixmap;
            }
        }
        // Measures what will be read, not the window: the pixmap includes the window's border, and
        // a rectangle reaching outside the drawable would make the grab fail.
        Reply<xcb_get_geometry_reply_t> g(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, drawable), nullptr));
        std::unique_ptr<DesktopFrame> frame;
        if (g && g->width > 0 && g->height > 0) {
            if (uint8_t *pixels = m_conn.grab(drawable, 0, 0, g->width, g->height))
                frame = std::make_unique<DesktopFrame>(g->width, g->height, g->width * 4, pixels);
        }
        // The pixels already lie in the connection's memory, so the pixmap can go before the
        // callback runs. Keeping it would hold one picture per frame in the server.
        if (pixmap != XCB_PIXMAP_NONE)
            xcb_free_pixmap(c, pixmap);
        if (!frame) {
            m_callback->OnCaptureResult(Result::ERROR_TEMPORARY, nullptr);
            return;
        }
        // The position is left at 0, 0, so the frame does not tell where the window is on the
        // desktop.
        m_callback->OnCaptureResult(Result::SUCCESS, std::move(frame));
    }

    bool GetSourceList(SourceList *sources) override
    {
        sources->clear();
        if (!m_conn.ok())
            return false;
        xcb_connection_t *c = m_conn.conn();
        const xcb_atom_t clientList = m_conn.atom("_NET_CLIENT_LIST");
        const xcb_atom_t wmName = m_conn.atom("_NET_WM_NAME");
        const xcb_atom_t utf8 = m_conn.atom("UTF8_STRING");
        const xcb_atom_t frameExtents = m_conn.atom("_NET_FRAME_EXTENTS");
        const xcb_atom_t windowType = m_conn.atom("_NET_WM_WINDOW_TYPE");
        const xcb_atom_t typeDock = m_conn.atom("_NET_WM_WINDOW_TYPE_DOCK");
        const xcb_atom_t typeDesktop = m_conn.atom("_NET_WM_WINDOW_TYPE_DESKTOP");

        Reply<xcb_get_property_reply_t> list(xcb_get_property_reply(
                c, xcb_get_property(c, 0, m_conn.root(), clientList, XCB_ATOM_WINDOW, 0, 65536),
                nullptr));
        if (!list)
            return false;
        // The length is in bytes and a window id takes four of them: 12 bytes are three windows. A
        // missing property has length 0 and gives an empty list, not a failure.
        const int n = xcb_get_property_value_length(list.get()) / 4;
        const auto *windows = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
        for (int i = 0; i < n; ++i) {
            const xcb_window_t w = windows[i];
            // Skip panels and the desktop itself: they are part of every screen, not windows.
            Reply<xcb_get_property_reply_t> type(xcb_get_property_reply(
                    c, xcb_get_property(c, 0, w, windowType, XCB_ATOM_ATOM, 0, 32), nullptr));
            if (!type)
                continue; // gone meanwhile
            bool skip = false;
            const auto *types = static_cast<const xcb_atom_t *>(xcb_get_property_value(type.get()));
            // A window may state several types, and one match is enough. One that states none has
            // no entries and is kept.
            for (int t = 0; t < xcb_get_property_value_length(type.get()) / 4; ++t)
                skip = skip || types[t] == typeDock || types[t] == typeDesktop;
            if (skip)
                continue;

            Source source;
            source.id = SourceId(w);
            source.title = property(w, wmName, utf8);
            // Older clients set only the classic name, whose encoding varies, hence any type is
            // accepted.
            if (source.title.empty())
                source.title = property(w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY);

            Reply<xcb_get_geometry_reply_t> g(
                    xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
            // A window's own geometry is relative to its parent, often the window manager's frame,
            // so its origin is translated to the root's coordinates.
            Reply<xcb_translate_coordinates_reply_t> pos(xcb_translate_coordinates_reply(
                    c, xcb_translate_coordinates(c, w, m_conn.root(), 0, 0), nullptr));
            // When either answer is missing, the window is still listed, with an all-zero
            // rectangle.
            if (g && pos) {
                source.rect = {pos->dst_x, pos->dst_y, g->width, g->height};
                Reply<xcb_get_property_reply_t> ext(xcb_get_property_reply(
                        c, xcb_get_property(c, 0, w, frameExtents, XCB_ATOM_CARDINAL, 0, 4),
                        nullptr));
                // Four 32-bit values, in the order left, right, top, bottom. With 5, 5, 30, 5, a
                // client area of 800 x 600 at (105, 130) becomes 810 x 635 at (100, 100).
                if (ext && xcb_get_property_value_length(ext.get()) == 16) {
                    const auto *e = static_cast<const uint32_t *>(xcb_get_property_value(ext.get()));
                    source.rect.x -= int(e[0]);
                    source.rect.y -= int(e[2]);
                    source.rect.width += int(e[0] + e[1]);
                    source.rect.height += int(e[2] + e[3]);
                }
            }
            sources->push_back(std::move(source));
        }
        return true;
    }

    bool SelectSource(SourceId id) override
    {
        // Has to come before m_window changes, since it releases the window stored there.
        unredirect();
        m_window = xcb_window_t(id);
        if (!m_conn.ok() || !m_composite)
            return true;
        // Our own off-screen copy of the window: its pixels stay readable when it is covered.
        xcb_generic_error_t *e = xcb_request_check(
                m_conn.conn(), xcb_composite_redirect_window_checked(
                                       m_conn.conn(), m_window, XCB_COMPOSITE_REDIRECT_AUTOMATIC));
        // A refused redirection is no error for the caller: captures then read the window itself,
        // and a window that is gone is reported by CaptureFrame().
        m_redirected = !e;
        std::free(e);
        return true;
    }

private:
    std::string property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
    {
        // The limit counts four-byte units, so titles are cut after 16 KiB.
        Reply<xcb_get_property_reply_t> r(xcb_get_property_reply(
                m_conn.conn(), xcb_get_property(m_conn.conn(), 0, w, name, type, 0, 4096),
                nullptr));
        if (!r || r->format != 8)
            return {};
        return std::string(static_cast<const char *>(xcb_get_property_value(r.get())),
                           size_t(xcb_get_property_value_length(r.get())));
    }

    void unredirect()
    {
        if (m_redirected && m_conn.ok()) {
            xcb_composite_unredirect_window(m_conn.conn(), m_window,
                                            XCB_COMPOSITE_REDIRECT_AUTOMATIC);
            // The request has no reply to wait for, so without a flush it could stay in the buffer
            // unsent.
            xcb_flush(m_conn.conn());
        }
        // Cleared even when the connection is broken, as nothing is left to release there.
        m_redirected = false;
    }

    Connection m_conn;
    Callback *m_callback = nullptr;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    bool m_composite = false;
    bool m_redirected = false;
};

} // namespace

std::unique_ptr<DesktopCapturer> DesktopCapturer::CreateScreenCapturer(const DesktopCaptureOptions &)
{
    // The options are not used here: the pointer is drawn by DesktopAndCursorComposer, which reads
    // draw_cursor itself.
    return std::make_unique<X11ScreenCapturer>();
}

std::unique_ptr<DesktopCapturer> DesktopCapturer::CreateWindowCapturer(const DesktopCaptureOptions &)
{
    return std::make_unique<X11WindowCapturer>();
}

// ---------------------------------------------------------------------------------------------

struct DesktopAndCursorComposer::Cursor
{
    // Separate from the wrapped capturer's connection, which the composer has no access to.
    Connection conn;
    bool xfixes = false;

    // The pointer now: its image and position.
    Reply<xcb_xfixes_get_cursor_image_reply_t> image;
    void fetch()
    {
        xcb_connection_t *c = conn.conn();
        // A failed request leaves no image, and then draw() does nothing and state() returns
        // zeros.
        image.reset(xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr));
    }
    // Where the fetched pointer is and which image it has.
    CursorState state() const
    {
        const auto *img = image.get();
        return img ? CursorState{img->x, img->y, img->cursor_serial} : CursorState{};
    }

    // Blends the pointer image (premultiplied ARGB) over the frame at its desktop position.
    void draw(DesktopFrame *frame)
    {
        const xcb_xfixes_get_cursor_image_reply_t *img = image.get();
        if (!img)
            return;
        const uint32_t *pixels = xcb_xfixes_get_cursor_image_cursor_image(img);
        // The reported position is that of the hot spot, so its offset is subtracted to get the
        // image's corner, then the frame's origin. With x 1930, hot spot 4 and a monitor starting
        // at 1920, the image begins at column 6.
        const int cx = img->x - img->xhot - frame->left();
        const int cy = img->y - img->yhot - frame->top();
        // Clips the image to the frame on all sides: with cy = -3 the first three rows lie above
        // the frame and drawing starts at row 3.
        for (int row = std::max(0, -cy); row < img->height && cy + row < frame->height(); ++row) {
            uint8_t *dst = frame->data() + size_t(cy + row) * frame->stride();
            for (int col = std::max(0, -cx); col < img->width && cx + col < frame->width(); ++col) {
                const uint32_t p = pixels[size_t(row) * img->width + col];
                const uint32_t a = p >> 24;
                if (a == 0)
                    continue;
                uint8_t *d = dst + size_t(cx + col) * 4;
                const uint32_t inv = 255 - a;
                // The pointer's colours are already multiplied by its alpha, so only the
                // background is scaled. With alpha 128, colour 64 and background 200 this gives 64
                // + (200 * 127 + 127) / 255 = 164. The 127 rounds to nearest, and the frame's
                // fourth byte is not touched.
                d[0] = uint8_t((p & 0xff) + (d[0] * inv + 127) / 255);
                d[1] = uint8_t(((p >> 8) & 0xff) + (d[1] * inv + 127) / 255);
                d[2] = uint8_t(((p >> 16) & 0xff) + (d[2] * inv + 127) / 255);
            }
        }
    }
};

DesktopAndCursorComposer::DesktopAndCursorComposer(std::unique_ptr<DesktopCapturer> capturer,
                                                   const DesktopCaptureOptions &options)
    : m_capturer(std::move(capturer)), m_cursor(std::make_unique<Cursor>()), m_drawCursor(options.draw_cursor)
{
    if (m_cursor->conn.ok()) {
        xcb_connection_t *c = m_cursor->conn.conn();
        Reply<xcb_xfixes_query_version_reply_t> v(
                xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
        // Stays false without a connection or the extension; frames are then passed on without a
        // pointer.
        m_cursor->xfixes = bool(v);
    }
}

DesktopAndCursorComposer::~DesktopAndCursorComposer() = default;

void DesktopAndCursorComposer::Start(DesktopCapturer::Callback *callback)
{
    m_callback = callback;
    // The composer puts itself between the two: the capturer reports to it, and OnCaptureResult()
    // passes the result to the stored callback.
    if (m_capturer)
        m_capturer->Start(this);
}

void DesktopAndCursorComposer::CaptureFrame()
{
    if (!m_capturer) {
        if (m_callback)
            m_callback->OnCaptureResult(Result::ERROR_PERMANENT, nullptr);
        return;
    }
    if (m_drawCursor && m_cursor->xfixes) {
        // A pointer moved or changed needs the picture under it: the last one has the old
        // pointer drawn in.
        m_cursor->fetch();
        if (!m_drawn || !(m_cursor->state() == *m_drawn))
            m_capturer->InvalidateLastFrame();
    }
    m_capturer->CaptureFrame();
}

bool DesktopAndCursorComposer::Prepare()
{
    return m_capturer && m_capturer->Prepare();
}

bool DesktopAndCursorComposer::GetSourceList(SourceList *sources)
{
    return m_capturer && m_capturer->GetSourceList(sources);
}

bool DesktopAndCursorComposer::SelectSource(SourceId id)
{
    m_selected = id;
    return m_capturer && m_capturer->SelectSource(id);
}

void DesktopAndCursorComposer::OnCaptureResult(Result result, std::unique_ptr<DesktopFrame> frame)
{
    // An unchanged frame shows the same memory as the last one, with the pointer already in it;
    // drawing again would blend its translucent edges twice.
    if (result == Result::SUCCESS && frame && m_drawCursor && m_cursor->xfixes && !frame->unchanged()) {
        m_cursor->draw(frame.get());
        // Compared at the next CaptureFrame() to decide whether the picture under the pointer must
        // be grabbed again.
        m_drawn = m_cursor->state();
    }
    // Failures are passed on as they are, with the null frame they came with.
    if (m_callback)
        m_callback->OnCaptureResult(result, std::move(frame));
}

} // namespace platform
