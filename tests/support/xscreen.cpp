/*
 * Talks to the X server directly through xcb to read pixels, window order and window owners, and
 * to send close requests. The query and request functions each open a short-lived connection to
 * $DISPLAY, wait for the replies and disconnect on return, so they share no state and see the
 * server as it is at that moment. ForeignWindow keeps its connection instead, because the server
 * destroys a client's windows when the client disconnects.
 */
#include "xscreen.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace testsupport::xscreen {

namespace {

// xcb allocates replies with malloc(), so they have to go back through free() and not delete.
struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct Connection
{
    Connection() : conn(xcb_connect(nullptr, &screenNumber)) {}
    ~Connection() { xcb_disconnect(conn); }
    // xcb_connect() returns an object even when it fails, so the error state has to be asked for,
    // and the destructor disconnects in both cases.
    bool ok() const { return conn && !xcb_connection_has_error(conn); }
    // Steps to the screen that the display string names: for ":0.1" screenNumber is 1 and the
    // iterator advances once. Call it only when ok(), since a failed connection has no setup data
    // to walk.
    xcb_screen_t *screen() const
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        return it.data;
    }
    // Declared before conn on purpose: members are initialised in this order, so the 0 is set
    // first and xcb_connect() then overwrites it with the real number.
    int screenNumber = 0;
    xcb_connection_t *conn;
};

// Children of the root window, bottom first, and the parent of a window.
QList<xcb_window_t> children(xcb_connection_t *conn, xcb_window_t window, xcb_window_t *parent = nullptr)
{
    QList<xcb_window_t> result;
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(conn, xcb_query_tree(conn, window), nullptr));
    // The query fails when the window has gone in the meantime; the list is then empty and *parent
    // keeps the caller's value.
    if (!tree)
        return result;
    if (parent)
        *parent = tree->parent;
    const xcb_window_t *list = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        result << list[i];
    return result;
}

// Viewable is stricter than mapped: the ancestors have to be mapped too, so a window inside a
// hidden frame does not count. A window that has gone gives false.
bool mapped(xcb_connection_t *conn, xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(conn, xcb_get_window_attributes(conn, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

QImage grab(const QRect &area)
{
    Connection c;
    if (!c.ok())
        return QImage();
    xcb_screen_t *screen = c.screen();
    const QRect rect = area.isEmpty() ? QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels) : area;
    // The server refuses an area that reaches outside the screen; the reply is then null and so is
    // the returned image.
    Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c.conn,
        xcb_get_image(c.conn, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(rect.x()), int16_t(rect.y()),
                      uint16_t(rect.width()), uint16_t(rect.height()), ~0u),
        nullptr));
    if (!image || image->depth != 24)
        return QImage();
    // The view only borrows the reply's bytes, four for a pixel (a row of 100 pixels takes 400),
    // so copy() must run before the reply is freed.
    const QImage view(xcb_get_image_data(image.get()), rect.width(), rect.height(), rect.width() * 4,
                      QImage::Format_RGB32);
    return view.copy();
}

QList<quint32> stackingOrder()
{
    Connection c;
    QList<quint32> result;
    if (!c.ok())
        return result;
    for (xcb_window_t window : children(c.conn, c.screen()->root)) {
        if (mapped(c.conn, window))
            result << window;
    }
    return result;
}

int stackingPosition(quint32 window)
{
    Connection c;
    if (!c.ok())
        return -1;
    const xcb_window_t root = c.screen()->root;
    xcb_window_t top = window;
    // Climbs to the ancestor directly below the root: for a client inside a frame the first step
    // moves top to the frame, and the second finds the root as parent and stops. A failed query
    // leaves parent at XCB_NONE, which ends the climb as well.
    for (int depth = 0; depth < 16; ++depth) {
        xcb_window_t parent = XCB_NONE;
        children(c.conn, top, &parent);
        if (parent == root || parent == XCB_NONE)
            break;
        top = parent;
    }
    // Filtered as in stackingOrder(), so the positions agree: with children A, hidden B and C, the
    // position of C is 1.
    QList<xcb_window_t> shown;
    for (xcb_window_t child : children(c.conn, root)) {
        if (mapped(c.conn, child))
            shown << child;
    }
    return int(shown.indexOf(top));
}

QList<quint32> windowsOfProcess(qint64 pid)
{
    Connection c;
    QList<quint32> found;
    if (!c.ok())
        return found;
    const char name[] = "_NET_WM_PID";
    // The 1 asks for the atom only if it exists already. If it does not, no window can carry the
    // property and the search is over.
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c.conn, xcb_intern_atom(c.conn, 1, uint16_t(strlen(name)), name), nullptr));
    if (!atom || atom->atom == XCB_NONE)
        return found;
    QList<xcb_window_t> pending = children(c.conn, c.screen()->root);
    // Breadth first: windows are taken from the front and their children added at the back, so a
    // whole level is checked before the next one.
    while (!pending.isEmpty()) {
        const xcb_window_t window = pending.takeFirst();
        Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
            c.conn, xcb_get_property(c.conn, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        // The length is in bytes, so 4 means one 32-bit value; a window without the property gives
        // 0.
        if (property && xcb_get_property_value_length(property.get()) == 4
            && *static_cast<const uint32_t *>(xcb_get_property_value(property.get())) == uint32_t(pid)
            && mapped(c.conn, window)) {
            found << window;
            // The children of a match are not searched, so windows nested in it are not reported.
            continue;
        }
        pending << children(c.conn, window);
    }
    return found;
}

ForeignWindow::ForeignWindow(const QRect &geometry, QRgb colour)
{
    xcb_connection_t *conn = xcb_connect(nullptr, nullptr);
    // Stored before the error check, so that the destructor also disconnects a connection that
    // failed.
    m_connection = conn;
    if (xcb_connection_has_error(conn))
        return;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
    const xcb_window_t window = xcb_generate_id(conn);
    // Drops the alpha byte: 0xff336699 becomes the pixel value 0x336699.
    const uint32_t values[] = {colour & 0xffffff};
    xcb_create_window(conn, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(geometry.x()), int16_t(geometry.y()),
                      uint16_t(geometry.width()), uint16_t(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    // Placed where asked: the position is the user's (USPosition), which the window manager keeps.
    uint32_t hints[18] = {};
    hints[0] = 1 | 2; // USPosition | USSize
    hints[1] = uint32_t(geometry.x());
    hints[2] = uint32_t(geometry.y());
    hints[3] = uint32_t(geometry.width());
    hints[4] = uint32_t(geometry.height());
    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        18, hints);
    xcb_map_window(conn, window);
    // The server handles a connection's requests in order, so its answer shows that it has
    // processed the ones above. A window manager may still have the actual mapping to do.
    Reply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(conn, xcb_get_input_focus(conn), nullptr));
    m_window = window;
}

ForeignWindow::~ForeignWindow()
{
    auto *conn = static_cast<xcb_connection_t *>(m_connection);
    if (!conn)
        return;
    if (m_window)
        xcb_destroy_window(conn, m_window);
    xcb_disconnect(conn);
}

bool requestClose(quint32 window)
{
    Connection c;
    if (!c.ok())
        return false;
    const auto atom = [&c](const char *name) {
        Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c.conn, xcb_intern_atom(c.conn, 0, uint16_t(strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_NONE);
    };
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    if (event.type == XCB_NONE || event.data.data32[0] == XCB_NONE)
        return false;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(c.conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    // Waiting for an answer gets the event sent before the connection closes. True means that the
    // server answered, not that the window has closed.
    Reply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(c.conn, xcb_get_input_focus(c.conn), nullptr));
    return sync != nullptr;
}

bool askWindowManagerToClose(quint32 window)
{
    Connection c;
    if (!c.ok())
        return false;
    const char name[] = "_NET_CLOSE_WINDOW";
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(c.conn, xcb_intern_atom(c.conn, 0, uint16_t(strlen(name)), name), nullptr));
    if (!atom || atom->atom == XCB_NONE)
        return false;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom->atom;
    event.data.data32[0] = XCB_CURRENT_TIME;
    event.data.data32[1] = 2; // source: a pager, i.e. the user
    // The event goes to the root, where the window manager listens with the substructure redirect
    // mask; event.window tells it which window is meant.
    xcb_send_event(c.conn, 0, c.screen()->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    Reply<xcb_get_input_focus_reply_t> sync(xcb_get_input_focus_reply(c.conn, xcb_get_input_focus(c.conn), nullptr));
    return sync != nullptr;
}

} // namespace testsupport::xscreen
