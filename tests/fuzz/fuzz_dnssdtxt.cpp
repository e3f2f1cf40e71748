// Feeds arbitrary TXT records of resolved DNS-SD services to the reader that turns them into
// the record's entries.
#include <net/discovery/qtbonjour/txtrecord.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0xffff)
        return 0;
    QMap<QString, QString> entries;
    qtbonjour::readTxtRecord(uint16_t(size), data, &entries);
    return 0;
}
