#pragma once

namespace obrtc {

// The operating-system test that once chose the screen capture back-end. This client runs on
// one back-end only, so the answer is fixed.
bool isWindows10OrGreater();

} // namespace obrtc
