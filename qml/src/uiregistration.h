#pragma once

namespace halcyon {

// Registers the interface's QML singletons: "Utils" (module "Screen"), "TranslatorManager"
// and "ThemeManager" (module "Halcyon").
void registerUiQmlTypes();

} // namespace halcyon
