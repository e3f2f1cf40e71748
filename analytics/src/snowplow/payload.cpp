/*
 * Builds the key-value body of one tracker event. Callers fill a Payload through add() and its
 * variants, which all end in the same map, and to_json_string() then serialises that map. Nested
 * JSON goes in as text, plain or through base64_url_encode(), under a key that tells which form
 * was used.
 */
#include <analytics/snowplow/payload.h>
#include <analytics/snowplow/self_describing_json.h>
#include <analytics/snowplow/tracker.h>

#include <uuid/uuid.h>

namespace snowplow {

void Payload::add(const std::string& key, const std::string& value)
{
    // Optional fields can be passed unchecked: an empty one leaves no key behind, nor does it
    // clear a value set earlier.
    if (!key.empty() && !value.empty())
        m_pairs[key] = value;
}

void Payload::add_map(const std::map<std::string, std::string>& pairs)
{
    for (const auto& [key, value] : pairs)
        add(key, value);
}

void Payload::add_json(const json& value, bool base64, const std::string& encoded_key,
                       const std::string& not_encoded_key)
{
    // The replace handler turns invalid UTF-8 into U+FFFD, where the library's default would
    // throw.
    const std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (base64)
        add(encoded_key, base64_url_encode(text));
    else
        add(not_encoded_key, text);
}

std::string Payload::to_json_string() const
{
    return json(m_pairs).dump(-1, ' ', false, json::error_handler_t::replace);
}

SelfDescribingJson::SelfDescribingJson(std::string schema, json data)
    : m_schema(std::move(schema)), m_data(std::move(data))
{
}

json SelfDescribingJson::get() const
{
    return json{{"schema", m_schema}, {"data", m_data}};
}

SelfDescribingEvent::SelfDescribingEvent(SelfDescribingJson event) : m_event(std::move(event)) {}

std::string make_uuid()
{
    uuid_t id;
    uuid_generate_random(id);
    // 36 characters plus the terminating null.
    char text[37];
    uuid_unparse_lower(id, text);
    return text;
}

std::string base64_url_encode(const std::string& data)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    // Through unsigned char, since a negative char would spread its sign bits over the rest of the
    // group.
    const auto byte = [&data](size_t at) { return static_cast<unsigned char>(data[at]); };
    for (; i + 2 < data.size(); i += 3) {
        const unsigned value = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += alphabet[(value >> 18) & 63];
        out += alphabet[(value >> 12) & 63];
        out += alphabet[(value >> 6) & 63];
        out += alphabet[value & 63];
    }
    // One byte left gives two characters and two pads, two bytes give three and one: "M" becomes
    // "TQ==", "Hi" becomes "SGk=".
    if (i + 1 == data.size()) {
        const unsigned value = byte(i) << 16;
        out += alphabet[(value >> 18) & 63];
        out += alphabet[(value >> 12) & 63];
        out += "==";
    } else if (i + 2 == data.size()) {
        const unsigned value = (byte(i) << 16) | (byte(i + 1) << 8);
        out += alphabet[(value >> 18) & 63];
        out += alphabet[(value >> 12) & 63];
        out += alphabet[(value >> 6) & 63];
        out += '=';
    }
    return out;
}

} // namespace snowplow
