#include <platform/window/openglrenderer.h>

#include <X11/Xlib.h>
#include <GL/glx.h>
#include <GL/glxext.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

struct DisplayCloser
{
    void operator()(Display *display) const { XCloseDisplay(display); }
};

// Xlib's own handler ends the program on an error reply.
int ignoreError(Display *, XErrorEvent *) { return 0; }

bool deviceIsLlvmpipe(Display *display)
{
    const int screen = DefaultScreen(display);
    const char *extensions = glXQueryExtensionsString(display, screen);
    if (!extensions || !std::strstr(extensions, "GLX_MESA_query_renderer"))
        return false;
    const auto queryString = reinterpret_cast<PFNGLXQUERYRENDERERSTRINGMESAPROC>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte *>("glXQueryRendererStringMESA")));
    const char *device = queryString ? queryString(display, screen, 0, GLX_RENDERER_DEVICE_ID_MESA) : nullptr;
    return device && std::strncmp(device, "llvmpipe", 8) == 0;
}

} // namespace

bool openGLIsLlvmpipe()
{
    const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    // An error reply to these questions only means no answer; the handler in place is put back.
    const XErrorHandler previous = XSetErrorHandler(ignoreError);
    const bool llvmpipe = deviceIsLlvmpipe(display.get());
    XSync(display.get(), False);
    XSetErrorHandler(previous);
    return llvmpipe;
}

} // namespace platform
