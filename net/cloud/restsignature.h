#pragma once

#include <QString>

namespace halcyon {

// A fresh token of 20 random lower-case letters for a signed REST request.
QString restToken();
// The token's signature: HMAC-SHA1 of the UTF-8 text under the key's Latin-1 bytes (a key longer
// than 64 characters is first replaced by its SHA-1 digest), as padded Base64.
QString restSignature(const QString &token, const QString &key);

} // namespace halcyon
