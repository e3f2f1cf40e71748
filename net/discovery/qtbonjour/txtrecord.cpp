/*
 * Walks a raw TXT record item by item through the DNS-SD library and fills a string map; no record
 * at all counts as success.
 */
#include <net/discovery/qtbonjour/txtrecord.h>

#include <platform/dnssd.h>

namespace qtbonjour {

namespace dnssd = platform::dnssd;

bool readTxtRecord(uint16_t length, const unsigned char *record, QMap<QString, QString> *entries)
{
    if (length == 0 || !record)
        return true;
    const uint16_t count = dnssd::txtRecordGetCount(length, record);
    for (uint16_t index = 0; index < count; ++index) {
        // An item is at most 255 bytes long, so any key fits with its terminator.
        char key[256] = {};
        uint8_t valueLength = 0;
        const void *value = nullptr;
        if (dnssd::txtRecordGetItemAtIndex(length, record, index, sizeof(key), key, &valueLength, &value)
            != dnssd::NoError)
            return false;
        key[sizeof(key) - 1] = '\0';
        // The value is not null-terminated; its length must be passed.
        const QString text = value ? QString::fromUtf8(static_cast<const char *>(value), valueLength) : QString();
        entries->insert(QString::fromUtf8(key), text);
    }
    return true;
}

} // namespace qtbonjour
