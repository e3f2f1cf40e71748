/*
 * Draws a request token from the system's random generator and signs it through Cipher.
 */
#include <net/cloud/restsignature.h>

#include <app/cipher.h>

#include <QRandomGenerator>

namespace halcyon {

QString restToken()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    QString token;
    token.reserve(20);
    // bounded(26) gives 0 to 25, so the array's terminating zero at index 26 is never drawn.
    for (int i = 0; i < 20; ++i)
        token.append(QLatin1Char(letters[QRandomGenerator::system()->bounded(26)]));
    return token;
}

QString restSignature(const QString &token, const QString &key)
{
    return Cipher().hmacSha1WithKey(token, key);
}

} // namespace halcyon
