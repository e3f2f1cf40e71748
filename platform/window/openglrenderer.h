#pragma once

// What draws OpenGL on this program's X display, asked before the application object exists.
namespace platform {

// Whether OpenGL on the X display named by DISPLAY is drawn by Mesa's llvmpipe, its software
// rasteriser (a machine without a graphics driver, a virtual machine, Xvfb). Asks the display's
// GLX (GLX_MESA_query_renderer) without making a context, over a connection of its own that it
// closes; it starts no thread. False without an X display or with another OpenGL implementation.
bool openGLIsLlvmpipe();

} // namespace platform
