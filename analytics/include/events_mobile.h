/*
 * Supplies an event type that carries nothing beyond its id, split into a base that fixes the
 * vendor and schema name and a class that fixes version "1-0-0".
 */
#pragma once

// Events of the "com.orbano.mobile" vendor.

#include <analytics/base_event.h>

namespace events::mobile {

// Sits directly in events::mobile, while the versioned class lives in the nested view namespace.
class ViewEventBase : public events::BaseEvent {
public:
    ViewEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.mobile", "view", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace view::v1_0_0 {
class ViewEvent : public events::mobile::ViewEventBase {
public:
    explicit ViewEvent(std::string id) : ViewEventBase(std::move(id), "1-0-0") {}
    json to_json() const override;
};
} // namespace view::v1_0_0

} // namespace events::mobile
