/*
 * Gives events and contexts their schema address and their default JSON data, and maps language
 * values to text codes. The address is composed once, in the constructor, and later sent beside
 * whatever to_json() returns for the concrete type.
 */
#include <analytics/base_context.h>
#include <analytics/base_event.h>
#include <analytics/base_schema.h>
#include <analytics/general_lang.h>

#include <typeinfo>

namespace schemas {

BaseSchema::BaseSchema(std::string vendor, std::string name, std::string version)
    : schema_vendor(std::move(vendor)), schema_name(std::move(name)), schema_version(std::move(version)),
      schema_protocol("iglu"), schema_format("jsonschema")
{
    // Vendor "com.example", name "os_info" and version "1-0-0" give
    // "iglu:com.example/os_info/jsonschema/1-0-0". Changing a part afterwards does not rebuild the
    // address.
    schema_address = schema_protocol + ":" + schema_vendor + "/" + schema_name + "/" + schema_format + "/" + schema_version;
}

// Protocol and format are left alone, since the constructor gives both the same fixed values in
// every object.
BaseSchema& BaseSchema::operator=(const BaseSchema& other)
{
    schema_vendor = other.schema_vendor;
    schema_name = other.schema_name;
    schema_version = other.schema_version;
    schema_address = other.schema_address;
    return *this;
}

} // namespace schemas

namespace events {

BaseEvent::BaseEvent(std::string id, std::string vendor, std::string name, std::string version)
    : schemas::BaseSchema(std::move(vendor), std::move(name), std::move(version)), id(std::move(id))
{
}

json BaseEvent::to_json() const
{
    return json{{"id", id}};
}

} // namespace events

namespace contexts {

json BaseContext::to_json() const
{
    return json{{"id", "id"}};
}

// Compares the dynamic types, so a derived context does not match its own base.
bool BaseContext::isSameType(const BaseContext& other) const
{
    return typeid(*this) == typeid(other);
}

} // namespace contexts

namespace utils {

std::string GeneralLangUtils::generalLangToString(GeneralLang lang)
{
    static const char* const codes[] = {
        "ar", "ca", "cs", "da", "de", "el", "en", "es", "et", "fi", "fr", "hu", "it", "ja", "lt",
        "nb", "nl", "nn", "pl", "pt", "ro", "ru", "sk", "sl", "sv", "tr", "uk", "vi", "zh-cn", "zh-tw",
    };
    const int index = static_cast<int>(lang);
    // The table is indexed by the enum's value, so both must keep the same order: 4 gives "de",
    // while -1 or 30 falls back to "en".
    if (index < 0 || index >= static_cast<int>(sizeof(codes) / sizeof(codes[0])))
        return "en";
    return codes[index];
}

} // namespace utils
