#pragma once

namespace halcyon {
namespace media {

// Gives every meeting its shared-media list: a MediaManager over the meeting's sessions that
// follows the meeting's uid and user name, shares its screenshots, is emptied when the meeting is
// left, and sets the meeting's status and active item from the items being played.
void installMeetingMedia();

// The QML types of shared media (module "Halcyon" 1.0).
void registerMediaQmlTypes();

} // namespace media
} // namespace halcyon
