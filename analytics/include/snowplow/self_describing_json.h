#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace snowplow {

using json = nlohmann::json;

// A JSON value paired with the address of the schema that describes it.
class SelfDescribingJson {
public:
    SelfDescribingJson(std::string schema, json data);

    const std::string& get_schema() const { return m_schema; }
    const json& get_data() const { return m_data; }
    // {"schema": ..., "data": ...}
    json get() const;

private:
    std::string m_schema;
    json m_data;
};

// A self-describing event with the contexts attached to it, in order.
class SelfDescribingEvent {
public:
    explicit SelfDescribingEvent(SelfDescribingJson event);

    const SelfDescribingJson& get_event() const { return m_event; }
    void set_context(std::vector<SelfDescribingJson> context) { m_context = std::move(context); }
    const std::vector<SelfDescribingJson>& get_context() const { return m_context; }

private:
    SelfDescribingJson m_event;
    std::vector<SelfDescribingJson> m_context;
};

} // namespace snowplow
