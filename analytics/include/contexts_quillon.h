/*
 * Packs the state of a session into contexts, with one small class tree per schema. A namespace's
 * base class fixes the vendor and schema name; the class in its version namespace passes the
 * version up, keeps the values as public fields and overrides to_json(). The host fills the
 * constructor and hands the object over in a shared pointer, and the library works with it through
 * BaseContext. The fields are mutable and have no lock, so change a registered context only on the
 * thread that calls Analytics.
 */
#pragma once

// Contexts of the "com.orbano.quillon" vendor: the meeting application, meeting, stream, user,
// settings and broadcast stream.

#include <analytics/base_context.h>

namespace contexts::quillon {

namespace app_info {
// Shares the schema name ctx-app-info with the common vendor's application context. The vendor
// tells the addresses apart, and as the classes are different types, both can be global contexts
// at once.
class QuillonAppInfoBase : public contexts::BaseContext {
public:
    explicit QuillonAppInfoBase(std::string version)
        : BaseContext("com.orbano.quillon", "ctx-app-info", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class QuillonAppInfo : public QuillonAppInfoBase {
public:
    QuillonAppInfo(std::string type, std::string platform)
        : QuillonAppInfoBase("1-0-0"), type(std::move(type)), platform(std::move(platform))
    {
    }
    // Has to be overridden here because the base class cannot see these fields; without it they
    // would be missing from the JSON.
    json to_json() const override;

    std::string type;
    std::string platform;
};
} // namespace v1_0_0
} // namespace app_info

namespace meeting {
class MeetingBase : public contexts::BaseContext {
public:
    explicit MeetingBase(std::string version)
        : BaseContext("com.orbano.quillon", "ctx-meeting", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class Meeting : public MeetingBase {
public:
    // The three flags in the middle are adjacent bools, so swapped arguments compile.
    // Meeting("m1", true, false, true, "x", false) sets lobby, clears local, sets moderator and
    // clears floating_id.
    Meeting(std::string id, bool lobby, bool local, bool moderator, std::string kind, bool floating_id)
        : MeetingBase("1-0-0"), id(std::move(id)), lobby(lobby), local(local), moderator(moderator),
          kind(std::move(kind)), floating_id(floating_id)
    {
    }
    json to_json() const override;

    std::string id;
    bool lobby;
    bool local;
    bool moderator;
    std::string kind;
    bool floating_id;
};
} // namespace v1_0_0

namespace v1_1_0 {
// Repeats the six fields of 1-0-0 instead of inheriting them, so a change to one Meeting leaves
// the other's fields alone. The two are also different types to isSameType(), so replacing a
// global context does not swap one version for the other.
class Meeting : public MeetingBase {
public:
    Meeting(std::string id, bool lobby, bool local, bool moderator, std::string kind, bool floating_id,
            std::string receiver_flavour)
        : MeetingBase("1-1-0"), id(std::move(id)), lobby(lobby), local(local), moderator(moderator),
          kind(std::move(kind)), floating_id(floating_id), receiver_flavour(std::move(receiver_flavour))
    {
    }
    json to_json() const override;

    std::string id;
    bool lobby;
    bool local;
    bool moderator;
    std::string kind;
    bool floating_id;
    std::string receiver_flavour;
};
} // namespace v1_1_0
} // namespace meeting

namespace stream {
class StreamBase : public contexts::BaseContext {
public:
    explicit StreamBase(std::string version)
        : BaseContext("com.orbano.quillon", "ctx-stream", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class Stream : public StreamBase {
public:
    // A string literal put in a flag's place converts from pointer to bool and is stored as true,
    // so keep to this order at every call.
    Stream(std::string id, bool audio, bool extra_fps, std::string quality, bool back_control,
           bool mute_on_sharing, std::string protocol)
        : StreamBase("1-0-0"), id(std::move(id)), audio(audio), extra_fps(extra_fps), quality(std::move(quality)),
          back_control(back_control), mute_on_sharing(mute_on_sharing), protocol(std::move(protocol))
    {
    }
    json to_json() const override;

    std::string id;
    bool audio;
    bool extra_fps;
    std::string quality;
    bool back_control;
    bool mute_on_sharing;
    std::string protocol;
};
} // namespace v1_0_0
} // namespace stream

namespace user {
class QuillonUserBase : public contexts::BaseContext {
public:
    explicit QuillonUserBase(std::string version)
        : BaseContext("com.orbano.quillon", "ctx-user", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class QuillonUser : public QuillonUserBase {
public:
    explicit QuillonUser(std::string id) : QuillonUserBase("1-0-0"), id(std::move(id)) {}
    json to_json() const override;

    std::string id;
};
} // namespace v1_0_0
} // namespace user

namespace settings {
class QuillonSettingsBase : public contexts::BaseContext {
public:
    explicit QuillonSettingsBase(std::string version)
        : BaseContext("com.orbano.quillon", "ctx-settings", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
// Holds fourteen flags and one mode, grouped by prefix: five session_, three display_, four net_
// and two sec_, with net_discover_display_mode last, away from the other net_ values. C++
// initialises fields in the order they are declared, whatever the initialiser list says, so keep
// parameters, initialisers and fields in step when adding one.
class QuillonSettings : public QuillonSettingsBase {
public:
    // net_discover_display_mode: 0 discovers displays for everyone, 1 for teachers only, any
    // other value for nobody.
    QuillonSettings(bool session_unlimited_conns, bool session_moderator_mode, bool session_extended_grid,
                    bool session_floating_id, bool session_whiteboard, bool display_bcast_to_ppants,
                    bool display_bcast_to_displays, bool display_remote_control, bool net_airplay,
                    bool net_googlecast, bool net_miracast, bool net_cloud_conns, bool sec_local_conns_only,
                    bool sec_lock_settings, int net_discover_display_mode)
        : QuillonSettingsBase("1-0-0"), session_unlimited_conns(session_unlimited_conns),
          session_moderator_mode(session_moderator_mode), session_extended_grid(session_extended_grid),
          session_floating_id(session_floating_id), session_whiteboard(session_whiteboard),
          display_bcast_to_ppants(display_bcast_to_ppants), display_bcast_to_displays(display_bcast_to_displays),
          display_remote_control(display_remote_control), net_airplay(net_airplay), net_googlecast(net_googlecast),
          net_miracast(net_miracast), net_cloud_conns(net_cloud_conns), sec_local_conns_only(sec_local_conns_only),
          sec_lock_settings(sec_lock_settings), net_discover_display_mode(net_discover_display_mode)
    {
    }
    json to_json() const override;

    bool session_unlimited_conns;
    bool session_moderator_mode;
    bool session_extended_grid;
    bool session_floating_id;
    bool session_whiteboard;
    bool display_bcast_to_ppants;
    bool display_bcast_to_displays;
    bool display_remote_control;
    bool net_airplay;
    bool net_googlecast;
    bool net_miracast;
    bool net_cloud_conns;
    bool sec_local_conns_only;
    bool sec_lock_settings;
    // Kept as passed, with no range check: 2 and -1 are both stored as they are, and both mean
    // nobody.
    int net_discover_display_mode;
};
} // namespace v1_0_0
} // namespace settings

namespace bcaststream {
// Has the same class name as the one in contexts::broadcast but another vendor and schema name:
// ctx-bcast-stream here, ctx-stream there. ob_analytics.h includes both headers, so qualify the
// name with its namespace.
class BcastStreamBase : public contexts::BaseContext {
public:
    explicit BcastStreamBase(std::string version)
        : BaseContext("com.orbano.quillon", "ctx-bcast-stream", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class BcastStream : public BcastStreamBase {
public:
    BcastStream(std::string id, std::string kind)
        : BcastStreamBase("1-0-0"), id(std::move(id)), kind(std::move(kind))
    {
    }
    json to_json() const override;

    std::string id;
    std::string kind;
};
} // namespace v1_0_0
} // namespace bcaststream

} // namespace contexts::quillon
