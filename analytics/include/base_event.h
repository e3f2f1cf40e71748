#pragma once

#include <analytics/base_schema.h>

namespace events {

using json = nlohmann::json;

// An analytics event; id is the event's name as the host reports it.
class BaseEvent : public schemas::BaseSchema {
public:
    BaseEvent(std::string id, std::string vendor, std::string name, std::string version);

    json to_json() const override; // {"id": id}

    std::string id;
};

} // namespace events
