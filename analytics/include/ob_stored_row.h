#pragma once

#include <map>
#include <string>

namespace analytics {

// Reads the data column of a stored event row: a JSON object whose members become the payload's
// pairs (strings as they are, other values as compact JSON). False, with pairs untouched, when
// the text is missing or not a JSON object.
bool readStoredRow(const char* text, std::map<std::string, std::string>* pairs);

} // namespace analytics
