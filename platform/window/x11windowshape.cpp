/*
 * Sends its requests over the X connection Qt already has, looked up again by each call, and does
 * nothing where there is none. Questions and the grab wait for the server's reply. Shape changes
 * and the ungrab are only sent and flushed, so true from a shape call means that the request went
 * out, not that the server carried it out.
 */
#include <platform/window/windowshape.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xinput.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct FreeDeleter
{
    // xcb allocates replies with malloc and leaves them to the caller, so they need free, not
    // delete.
    void operator()(void *p) const { std::free(p); }
};

xcb_connection_t *connection()
{
    // Null before the application object exists, in a program without a GUI application, and when
    // Qt runs on a platform other than X11.
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The default screen's number from DISPLAY (":1.0" gives 0).
int defaultScreenNumber()
{
    const QByteArray display = qgetenv("DISPLAY");
    const int colon = display.lastIndexOf(':');
    // The dot is looked for from the last colon on, as a host name may hold dots too: "a.b:1.2"
    // gives 2, and ":0" has none and gives 0.
    const int dot = display.indexOf('.', colon < 0 ? 0 : colon);
    return dot < 0 ? 0 : display.mid(dot + 1).toInt();
}

bool haveShape(xcb_connection_t *conn)
{
    // xcb keeps this answer for the connection and owns it: it must not be freed.
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(conn, &xcb_shape_id);
    return shape && shape->present;
}

} // namespace

bool compositingManagerRunning()
{
    xcb_connection_t *conn = connection();
    if (!conn)
        return false;
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(defaultScreenNumber());
    // The 0 has the server create the atom if it does not exist yet, so the owner is asked for
    // with a valid atom even where no compositing manager ever ran.
    std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> atom(
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, uint16_t(name.size()), name.constData()), nullptr));
    if (!atom)
        return false;
    std::unique_ptr<xcb_get_selection_owner_reply_t, FreeDeleter> owner(
        xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, atom->atom), nullptr));
    return owner && owner->owner != XCB_NONE;
}

bool setWindowShape(quintptr window, const QRegion &region)
{
    xcb_connection_t *conn = connection();
    if (!conn || !window || !haveShape(conn))
        return false;
    // A region's rectangles come in bands from top to bottom, each sorted from left to right:
    // what the server calls YX-banded.
    std::vector<xcb_rectangle_t> rects;
    rects.reserve(size_t(region.rectCount()));
    // The protocol's rectangles hold 16-bit numbers: positions must lie within -32768 to 32767,
    // sizes within 65535.
    for (const QRect &r : region)
        rects.push_back({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
    // SET replaces the earlier shape, so zero rectangles leave nothing of the window. The server
    // may answer rectangles that break the promised order with an error.
    xcb_shape_rectangles(conn, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED,
                         xcb_window_t(window), 0, 0, uint32_t(rects.size()), rects.data());
    xcb_flush(conn);
    return true;
}

bool clearWindowShape(quintptr window)
{
    xcb_connection_t *conn = connection();
    if (!conn || !window || !haveShape(conn))
        return false;
    // No mask takes the shape off altogether, unlike an empty list of rectangles, which hides the
    // window.
    xcb_shape_mask(conn, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, xcb_window_t(window), 0, 0, XCB_NONE);
    xcb_flush(conn);
    return true;
}

namespace {
// The master pointer's device id (the pointer the user moves), 0 when there is none.
xcb_input_device_id_t masterPointer(xcb_connection_t *conn)
{
    std::unique_ptr<xcb_input_xi_query_device_reply_t, FreeDeleter> devices(xcb_input_xi_query_device_reply(
        conn, xcb_input_xi_query_device(conn, XCB_INPUT_DEVICE_ALL_MASTER), nullptr));
    if (!devices)
        return 0;
    // Master devices come in pairs of pointer and keyboard, so the keyboards are skipped. With
    // several master pointers the first one listed counts.
    for (auto it = xcb_input_xi_query_device_infos_iterator(devices.get()); it.rem; xcb_input_xi_device_info_next(&it)) {
        if (it.data->type == XCB_INPUT_DEVICE_TYPE_MASTER_POINTER)
            return it.data->deviceid;
    }
    return 0;
}
} // namespace

bool grabPointer(quintptr window)
{
    // An XInput 2 grab, as Qt takes its input that way: events over the program's other
    // windows reach them by their own (XInput 2) selections.
    xcb_connection_t *conn = connection();
    const xcb_input_device_id_t device = conn ? masterPointer(conn) : 0;
    // Device 0 means all devices in XInput 2, so it must not reach the grab. Here it covers a
    // missing connection as well as a missing pointer.
    if (!device || !window)
        return false;
    const uint32_t mask = XCB_INPUT_XI_EVENT_MASK_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_BUTTON_RELEASE
        | XCB_INPUT_XI_EVENT_MASK_MOTION | XCB_INPUT_XI_EVENT_MASK_ENTER | XCB_INPUT_XI_EVENT_MASK_LEAVE;
    std::unique_ptr<xcb_input_xi_grab_device_reply_t, FreeDeleter> reply(xcb_input_xi_grab_device_reply(
        conn,
        xcb_input_xi_grab_device(conn, xcb_window_t(window), XCB_CURRENT_TIME, XCB_NONE, device,
                                 XCB_INPUT_GRAB_MODE_22_ASYNC, XCB_INPUT_GRAB_MODE_22_ASYNC, 1 /* owner events */,
                                 1, &mask),
        nullptr));
    // Waiting for the reply has also sent the request, so no flush is needed. A window that is not
    // viewable is refused here too.
    return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
}

void ungrabPointer()
{
    xcb_connection_t *conn = connection();
    const xcb_input_device_id_t device = conn ? masterPointer(conn) : 0;
    if (!device)
        return;
    // The server releases only a grab held by this connection; without one the request changes
    // nothing.
    xcb_input_xi_ungrab_device(conn, XCB_CURRENT_TIME, device);
    xcb_flush(conn);
}

} // namespace platform
