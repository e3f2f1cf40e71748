// Feeds arbitrary text to the reader of the settings file's (deciphered) document. Whatever it
// accepts must write back as a document it accepts again, with no more keys.
#include "fuzzapplication.h"

#include <app/settingsdocument.h>

#include <QByteArray>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::silenceMessages();
    const QString xml = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QSettings::SettingsMap map;
    if (!halcyon::readSettingsDocument(xml, map))
        return 0;
    QSettings::SettingsMap again;
    if (!halcyon::readSettingsDocument(halcyon::writeSettingsDocument(map), again) || again.size() > map.size())
        std::abort();
    return 0;
}
