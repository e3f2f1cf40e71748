#pragma once

namespace halcyon {

// Registers every type and singleton the QML user interface uses (modules "Halcyon" 1.0,
// "Screen" 1.0 and "Pixlane" 1.0). Called once, after the engine exists and before the root
// file loads.
void registerQmlTypes();

} // namespace halcyon
