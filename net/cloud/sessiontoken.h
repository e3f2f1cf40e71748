#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace halcyon::credentials {

// Verification of the authentication service's session tokens: JSON Web Tokens signed with
// HMAC-SHA512 under the service's key, issued by the service, inside their time claims.
struct SessionTokenCheck
{
    enum Outcome {
        Valid,
        // Not a readable token: wrong shape, bad Base64, bad JSON.
        Unreadable,
        // Readable but refused: algorithm, signature, issuer.
        Refused,
        // Refused by its time claims ("exp", "nbf", "iat").
        OutOfTime,
    };
    Outcome outcome = Unreadable;
    // Why it was refused, without any part of the token.
    QString reason;
    // Refused because its expiry has passed (not because it is not valid yet).
    bool expired = false;
    // The payload of a readable token (also of a refused one, for the log of its dates).
    QJsonObject payload;

    bool isValid() const { return outcome == Valid; }
};

// Checks token against the Base64 text of the signing key and the expected issuer at time now.
// No leeway: a token is refused from its expiry second on, and before its "nbf" and "iat".
SessionTokenCheck checkSessionToken(const QString &token, const QString &keyBase64, const QString &issuer,
                                    const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace halcyon::credentials
