#pragma once

#include <QString>

namespace halcyon {
namespace media {

// The name under which a file another participant shared is saved: its base name only (the text
// after the last "/" or "\"), control characters replaced by "_", at most kMaxNameBytes bytes of
// UTF-8 (the extension kept where it fits), so that a numbered suffix still fits the file
// system's 255-byte limit. A name that is empty, "." or ".." after that becomes "download".
QString safeDownloadName(const QString &sentName);

constexpr int kMaxNameBytes = 240;

} // namespace media
} // namespace halcyon
