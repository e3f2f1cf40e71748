#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace snowplow {

using json = nlohmann::json;

// One event as the collector receives it: a map of text names to text values.
class Payload {
public:
    // Adds a pair; an empty value is left out, as the tracker protocol has no use for it.
    void add(const std::string& key, const std::string& value);
    void add_map(const std::map<std::string, std::string>& pairs);
    // Adds a JSON value under encoded_key as URL-safe Base64 when base64 is set, else as
    // plain JSON text under not_encoded_key.
    void add_json(const json& value, bool base64, const std::string& encoded_key,
                  const std::string& not_encoded_key);

    const std::map<std::string, std::string>& get() const { return m_pairs; }

    // Compact JSON object whose values are all strings.
    std::string to_json_string() const;

private:
    std::map<std::string, std::string> m_pairs;
};

// A stored event: the store's row id and its payload.
struct EventRow {
    int id = -1;
    Payload event;
};

} // namespace snowplow
