#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace schemas {

using json = nlohmann::json;

// Root of every event and context: a schema address in the Iglu form plus the data that
// to_json() gives. Objects are destroyed through their own type (contexts through a
// std::shared_ptr made for the concrete type), so the destructor is not virtual.
class BaseSchema {
public:
    BaseSchema(std::string vendor, std::string name, std::string version);

    virtual json to_json() const = 0;

    std::string schema_address;  // "iglu:" vendor "/" name "/jsonschema/" version
    std::string schema_vendor;   // e.g. "com.orbano.common"
    std::string schema_name;     // e.g. "ctx-os-info"
    std::string schema_version;  // e.g. "1-0-0"
    std::string schema_protocol; // always "iglu"
    std::string schema_format;   // always "jsonschema"

protected:
    BaseSchema(const BaseSchema&) = default;
    BaseSchema& operator=(const BaseSchema& other);
    ~BaseSchema() = default;
};

} // namespace schemas
