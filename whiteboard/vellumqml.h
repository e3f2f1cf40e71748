#pragma once

// Registers the whiteboard's QML types in module Halcyon 1.0: the creatable "Whiteboard"
// canvas, the manager's tool enumeration (uncreatable "WhiteBoardManager") and the shape
// enumerations.
void registerVellumQmlTypes();
