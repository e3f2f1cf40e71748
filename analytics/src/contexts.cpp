/*
 * Turns each context type into the JSON data that is sent beside its schema address. Analytics
 * calls to_json() through a BaseContext pointer, so the override of the concrete version decides
 * which keys appear. The functions only read the object's own fields, so a global context that is
 * changed between two events shows its new values in the second one. A key is the contract with
 * the schema, and a field missing from the list here does not reach the collector.
 */
#include <analytics/contexts_broadcast.h>
#include <analytics/contexts_common.h>
#include <analytics/contexts_quillon.h>

// A family base carries no data of its own: its to_json() is null.

namespace contexts::common {

json os_info::OsInfoBase::to_json() const { return nullptr; }
// All seven keys are written even when a field is empty; nothing is left out as PaintEvent does
// with its pen and color.
json os_info::v1_0_0::OsInfo::to_json() const
{
    return json{{"name", name},
                {"version", version},
                {"version_name", version_name},
                {"platform_type", platform_type},
                {"platform_vendor", platform_vendor},
                {"theme", theme},
                {"timezone", timezone}};
}

json app_info::AppInfoBase::to_json() const { return nullptr; }
json app_info::v1_0_0::AppInfo::to_json() const
{
    return json{{"flavour", flavour}, {"version", version}, {"revision", revision}};
}
// Repeats the keys of 1.0.0 and adds lang. The two versions are separate types to isSameType(), so
// replacing a global context of one version does not remove one of the other.
json app_info::v1_1_0::AppInfo::to_json() const
{
    return json{{"flavour", flavour}, {"version", version}, {"revision", revision}, {"lang", lang}};
}

json display_info::DisplayInfoBase::to_json() const { return nullptr; }
json display_info::v1_0_0::DisplayInfo::to_json() const
{
    return json{{"window_size", window_size}};
}

json device_info::DeviceInfoBase::to_json() const { return nullptr; }
json device_info::v1_0_0::DeviceInfo::to_json() const
{
    return json{{"vendor", vendor}, {"model", model}};
}

} // namespace contexts::common

namespace contexts::quillon {

json app_info::QuillonAppInfoBase::to_json() const { return nullptr; }
json app_info::v1_0_0::QuillonAppInfo::to_json() const
{
    return json{{"type", type}, {"platform", platform}};
}

json meeting::MeetingBase::to_json() const { return nullptr; }
json meeting::v1_0_0::Meeting::to_json() const
{
    return json{{"id", id},     {"lobby", lobby}, {"local", local}, {"moderator", moderator},
                {"kind", kind}, {"floating_id", floating_id}};
}
// The receiver's flavour is the one key that 1.0.0 lacks; a new key gets a new version here, and
// the older list stays as it was.
json meeting::v1_1_0::Meeting::to_json() const
{
    return json{{"id", id},
                {"lobby", lobby},
                {"local", local},
                {"moderator", moderator},
                {"kind", kind},
                {"floating_id", floating_id},
                {"receiver_flavour", receiver_flavour}};
}

json stream::StreamBase::to_json() const { return nullptr; }
json stream::v1_0_0::Stream::to_json() const
{
    return json{{"id", id},
                {"audio", audio},
                {"extra_fps", extra_fps},
                {"quality", quality},
                {"back_control", back_control},
                {"mute_on_sharing", mute_on_sharing},
                {"protocol", protocol}};
}

json user::QuillonUserBase::to_json() const { return nullptr; }
// The user is described by the id alone, in contrast to the broadcast family's user, which also
// carries plan and quality data.
json user::v1_0_0::QuillonUser::to_json() const
{
    return json{{"id", id}};
}

json settings::QuillonSettingsBase::to_json() const { return nullptr; }
// Most settings are copied as they are, but the discovery mode is spread over the last two keys,
// at most one of which is true. Mode 0 gives net_discover_display true and the teachers' key
// false, mode 1 the reverse, and any other value, such as 2, gives false for both.
json settings::v1_0_0::QuillonSettings::to_json() const
{
    return json{{"session_unlimited_conns", session_unlimited_conns},
                {"session_moderator_mode", session_moderator_mode},
                {"session_extended_grid", session_extended_grid},
                {"session_floating_id", session_floating_id},
                {"session_whiteboard", session_whiteboard},
                {"display_bcast_to_ppants", display_bcast_to_ppants},
                {"display_bcast_to_displays", display_bcast_to_displays},
                {"display_remote_control", display_remote_control},
                {"net_airplay", net_airplay},
                {"net_googlecast", net_googlecast},
                {"net_miracast", net_miracast},
                {"net_cloud_conns", net_cloud_conns},
                {"sec_local_conns_only", sec_local_conns_only},
                {"sec_lock_settings", sec_lock_settings},
                {"net_discover_display", net_discover_display_mode == 0},
                {"net_discover_display_for_teachers", net_discover_display_mode == 1}};
}

json bcaststream::BcastStreamBase::to_json() const { return nullptr; }
// Writes the same two keys as the stream context in contexts::broadcast. They remain distinct
// types, so both can be among the global contexts and neither replaces the other.
json bcaststream::v1_0_0::BcastStream::to_json() const
{
    return json{{"id", id}, {"kind", kind}};
}

} // namespace contexts::quillon

namespace contexts::broadcast {

json stream::BcastStreamBase::to_json() const { return nullptr; }
json stream::v1_0_0::BcastStream::to_json() const
{
    return json{{"id", id}, {"kind", kind}};
}

json user::BcastUserBase::to_json() const { return nullptr; }
// Six keys, always present; the values go out as the fields hold them, without range checks or
// conversion here.
json user::v1_0_0::BcastUser::to_json() const
{
    return json{{"id", id},       {"sync_with_google", sync_with_google},
                {"plan_type", plan_type}, {"quality", quality},
                {"fps", fps},     {"users_capacity", users_capacity}};
}

} // namespace contexts::broadcast
