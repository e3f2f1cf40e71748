#pragma once

#include <QMap>
#include <QString>

#include <cstdint>

namespace qtbonjour {

// Reads the entries of a resolved service's TXT record (key -> value; a key without "=" has an
// empty value). False when the DNS-SD library cannot read an entry; entries holds those read
// before it.
bool readTxtRecord(uint16_t length, const unsigned char *record, QMap<QString, QString> *entries);

} // namespace qtbonjour
