#pragma once

#include <analytics/base_schema.h>

namespace contexts {

using json = nlohmann::json;

// A context attached to events. Hosts hold contexts in std::shared_ptr made for the concrete
// type; the last holder destroys them.
class BaseContext : public schemas::BaseSchema {
public:
    BaseContext(std::string vendor, std::string name, std::string version)
        : schemas::BaseSchema(std::move(vendor), std::move(name), std::move(version))
    {
    }
    BaseContext(const BaseContext& other) = default;

    json to_json() const override; // {"id": "id"} unless overridden
    // True when both objects have the same dynamic type.
    virtual bool isSameType(const BaseContext& other) const;
};

} // namespace contexts
