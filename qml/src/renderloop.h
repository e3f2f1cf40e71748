#pragma once

namespace halcyon {

// Chooses how Qt Quick renders the program's windows: each on a render thread of its own (the
// threaded render loop), except where OpenGL is Mesa's llvmpipe; there every window renders on
// the GUI thread (the basic render loop). An llvmpipe context that maps a texture or a buffer (an
// upload, a read-back, a draw's own uploads) first looks through the drawing every other context
// of the display has queued, without a lock against the threads that draw with those contexts:
// with two windows drawing at once on two render threads, one reads the blocks of queued drawing
// another has just freed, and crashes. Qt means to keep threaded OpenGL off llvmpipe, but looks
// for the driver's name in the OpenGL vendor, where Mesa names itself.
// Called before the application object exists, where the environment is set: it sets
// QSG_RENDER_LOOP (one already set is kept) and, where the loop is the basic one, asks for an
// alpha channel in the default surface format.
void chooseRenderLoop();

} // namespace halcyon
