// Feeds arbitrary data columns of stored analytics event rows to the reader that turns them
// back into payload pairs.
#include <analytics/ob_stored_row.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A column's text ends at its first NUL, as SQLite hands it over.
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::map<std::string, std::string> pairs;
    analytics::readStoredRow(text.c_str(), &pairs);
    return 0;
}
