#pragma once

namespace halcyon {

// How Qt Quick renders the program's windows: each on a render thread of its own (the threaded
// render loop), except where OpenGL is Mesa's llvmpipe; there every window renders on the GUI
// thread (the basic render loop). An llvmpipe context that maps a texture or a buffer (an upload,
// a read-back, a draw's own uploads) first looks through the drawing every other context of the
// display has queued, without a lock against the threads that draw with those contexts: with two
// windows drawing at once on two render threads, one reads the blocks of queued drawing another
// has just freed, and crashes. Qt means to keep threaded OpenGL off llvmpipe, but looks for the
// driver's name in the OpenGL vendor, where Mesa names itself.
//
// The choice is made in two steps, as QSG_RENDER_LOOP is read when the first window is made:
// - prepareRenderLoopChoice(), before any thread starts, where the environment is set: when
//   QSG_RENDER_LOOP is not set it sets it empty (Qt's own choice), so that the choice made later
//   replaces a value in place and never grows the environment while other threads may read it;
// - chooseRenderLoop(), once the application object exists and before the first window: where the
//   empty value is still there it asks an OpenGL context of Qt's what draws (Qt loads the driver
//   for its first window all the same) and sets "basic" on llvmpipe. A value set from outside is
//   kept. Where the loop is the basic one, the default surface format asks for an alpha channel.
void prepareRenderLoopChoice();
void chooseRenderLoop();

// Whether OpenGL is drawn by llvmpipe, as an OpenGL context of Qt's names its renderer. Needs the
// application object.
bool openGLIsLlvmpipe();

} // namespace halcyon
