/*
 * Turns the text of a stored row into string pairs: strings keep their plain text, other values
 * become JSON text, so 5 gives "5". Null, malformed or non-object input returns false and leaves
 * *pairs untouched.
 */
#include <analytics/ob_stored_row.h>

#include <nlohmann/json.hpp>

namespace analytics {

bool readStoredRow(const char* text, std::map<std::string, std::string>* pairs)
{
    using json = nlohmann::json;
    if (!text)
        return false;
    const json data = json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object())
        return false;
    std::map<std::string, std::string> read;
    for (auto it = data.begin(); it != data.end(); ++it)
        read[it.key()] = it->is_string() ? it->get<std::string>()
                                         : it->dump(-1, ' ', false, json::error_handler_t::replace);
    *pairs = std::move(read);
    return true;
}

} // namespace analytics
