#pragma once

namespace halcyon {

// The name of this computer's operating system wherever the client tells it to a receiver or a
// service: "deviceOS" of the participant node and of the whiteboard's description, "X-Os-Name"
// of the update check, "client_platform" of the sign-in, and the analytics application id
// ("client-" and this name) with its platform.
inline constexpr char kClientOsName[] = "linux";

} // namespace halcyon
