#pragma once

namespace halcyon::whiteboard {

// Registers the whiteboard's QML types in module Halcyon 1.0: the creatable "Whiteboard"
// canvas, the manager's tool enumeration (uncreatable "WhiteBoardManager") and the shape
// enumerations.
void registerVellumQmlTypes();

} // namespace halcyon::whiteboard
