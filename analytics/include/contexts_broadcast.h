/*
 * Declares context types that tie a host's values to a fixed schema address. The base class in
 * each namespace sets the vendor and schema name, and the versioned class below it supplies the
 * version and holds the data. The values are plain public fields, which to_json() turns into the
 * JSON that goes with an event.
 */
#pragma once

// Contexts of the "com.orbano.broadcast" vendor: broadcast stream and user.

#include <analytics/base_context.h>

namespace contexts::broadcast {

namespace stream {
// Only the vendor separates this 1-0-0 schema address from that of Quillon's ctx-stream; name and
// version are the same.
class BcastStreamBase : public contexts::BaseContext {
public:
    explicit BcastStreamBase(std::string version)
        : BaseContext("com.orbano.broadcast", "ctx-stream", std::move(version))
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
} // namespace stream

namespace user {
class BcastUserBase : public contexts::BaseContext {
public:
    explicit BcastUserBase(std::string version)
        : BaseContext("com.orbano.broadcast", "ctx-user", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class BcastUser : public BcastUserBase {
public:
    BcastUser(std::string id, bool sync_with_google, std::string plan_type, std::string quality, int fps,
              std::string users_capacity)
        : BcastUserBase("1-0-0"), id(std::move(id)), sync_with_google(sync_with_google),
          plan_type(std::move(plan_type)), quality(std::move(quality)), fps(fps),
          users_capacity(std::move(users_capacity))
    {
    }
    json to_json() const override;

    std::string id;
    bool sync_with_google;
    std::string plan_type;
    std::string quality;
    int fps;
    // Text, unlike fps, so a host that has a number must format it first.
    std::string users_capacity;
};
} // namespace v1_0_0
} // namespace user

} // namespace contexts::broadcast
