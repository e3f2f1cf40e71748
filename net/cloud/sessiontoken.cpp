/*
 * Decides whether a session token is genuine, comes from the expected issuer and is within its
 * time. checkSessionToken first decodes the text itself to sort out unreadable tokens and other
 * algorithms, then has libjwt verify the signature, and only then judges the issuer and the times.
 * The first failing step sets the outcome and reason, so the order of the steps decides what
 * callers see.
 */
#include <net/cloud/sessiontoken.h>

#include <QJsonDocument>
#include <QList>

#include <jwt.h>

#include <cstdlib>
#include <memory>

namespace halcyon::credentials {

namespace {
// Lets unique_ptr release libjwt's object with the library's own function.
struct JwtFree
{
    void operator()(jwt_t *jwt) const { jwt_free(jwt); }
};
using JwtPtr = std::unique_ptr<jwt_t, JwtFree>;

SessionTokenCheck refused(SessionTokenCheck::Outcome outcome, const QString &reason,
                          const QJsonObject &payload = QJsonObject())
{
    SessionTokenCheck check;
    check.outcome = outcome;
    check.reason = reason;
    check.payload = payload;
    return check;
}

// The payload as libjwt read it, or an empty object.
QJsonObject payloadOf(jwt_t *jwt)
{
    // libjwt hands over an allocated C string that the caller must free; QByteArray copies it, so
    // it can be freed once parsed.
    char *text = jwt_get_grants_json(jwt, nullptr);
    if (!text)
        return QJsonObject();
    const QJsonObject object = QJsonDocument::fromJson(QByteArray(text)).object();
    free(text);
    return object;
}
} // namespace

SessionTokenCheck checkSessionToken(const QString &token, const QString &keyBase64, const QString &issuer,
                                    const QDateTime &now)
{
    // toLatin1 replaces characters it cannot hold, so the text is converted back and compared: a
    // token changed by the conversion is turned away. Two dots mean exactly three parts below.
    const QByteArray text = token.toLatin1();
    if (token.isEmpty() || text.count('.') != 2 || QString::fromLatin1(text) != token)
        return refused(SessionTokenCheck::Unreadable, QStringLiteral("not a JSON Web Token"));

    // The header and payload are read here first, so that a token that cannot be read is told
    // apart from a forged one, and only HS512 tokens reach the signature check.
    const QList<QByteArray> parts = text.split('.');
    // Strict decoding: a stray character gives an empty object instead of being skipped. Bad
    // Base64, bad JSON and a bare {} thus all end as unreadable.
    const auto segment = [](const QByteArray &part) {
        const auto decoded = QByteArray::fromBase64Encoding(
            part, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? QJsonDocument::fromJson(*decoded).object() : QJsonObject();
    };
    const QJsonObject header = segment(parts[0]);
    const QJsonObject payload = segment(parts[1]);
    if (header.isEmpty() || payload.isEmpty())
        return refused(SessionTokenCheck::Unreadable, QStringLiteral("the token cannot be decoded"));
    const QString alg = header.value(QStringLiteral("alg")).toString();
    if (alg != QLatin1String("HS512")) {
        return refused(SessionTokenCheck::Refused,
                       QStringLiteral("algorithm %1 is not allowed").arg(alg.isEmpty() ? QStringLiteral("(none given)") : alg),
                       payload);
    }

    // A token such as "h.p." has its two dots and splits into three parts, the last one empty.
    if (parts[2].isEmpty())
        return refused(SessionTokenCheck::Refused, QStringLiteral("the token is not signed"), payload);
    const QByteArray key = QByteArray::fromBase64(keyBase64.toLatin1());
    if (key.isEmpty())
        return refused(SessionTokenCheck::Refused, QStringLiteral("no verification key is set"), payload);
    // Being given a key makes jwt_decode verify the signature too; it returns 0 on success.
    jwt_t *raw = nullptr;
    if (jwt_decode(&raw, text.constData(), reinterpret_cast<const unsigned char *>(key.constData()), key.size()) != 0
        || !raw)
        return refused(SessionTokenCheck::Refused, QStringLiteral("signature verification failed"), payload);
    // Owns the object from here on, so each return below frees it.
    JwtPtr verified(raw);
    if (jwt_get_alg(verified.get()) != JWT_ALG_HS512)
        return refused(SessionTokenCheck::Refused, QStringLiteral("algorithm changed"), payload);

    // From here on the claims come from the object libjwt verified; the payload decoded earlier
    // only accompanies the refusals above.
    const QJsonObject claims = payloadOf(verified.get());
    if (claims.isEmpty())
        return refused(SessionTokenCheck::Unreadable, QStringLiteral("the payload is not a JSON object"));
    const QJsonValue iss = claims.value(QStringLiteral("iss"));
    if (!iss.isString())
        return refused(SessionTokenCheck::Refused, QStringLiteral("issuer missing"), claims);
    // An exact, case-sensitive comparison.
    if (iss.toString() != issuer)
        return refused(SessionTokenCheck::Refused, QStringLiteral("issuer mismatch"), claims);

    const qint64 seconds = now.toSecsSinceEpoch();
    // An absent claim is undefined and its returned 0 is not used. A JSON null counts as present
    // but not as a number, so it is refused. Fractions are cut: 1000.9 becomes 1000.
    const auto timeClaim = [&](const char *name, bool *present, bool *wellFormed) {
        const QJsonValue value = claims.value(QLatin1String(name));
        *present = !value.isUndefined();
        *wellFormed = value.isDouble();
        return qint64(value.toDouble());
    };
    // Both flags are overwritten by each timeClaim call, so a claim's tests must come before the
    // next claim is read.
    bool present = false;
    bool wellFormed = false;
    const qint64 exp = timeClaim("exp", &present, &wellFormed);
    if (present && !wellFormed)
        return refused(SessionTokenCheck::Refused, QStringLiteral("claim exp is not a number"), claims);
    // The expiry second itself is too late: with exp 1000, 999 passes and 1000 does not. Tested
    // before nbf and iat, so a token both expired and early is marked expired, which
    // onCreateSessionFinished relies on to refuse it.
    if (present && seconds >= exp) {
        SessionTokenCheck check = refused(SessionTokenCheck::OutOfTime, QStringLiteral("token expired"), claims);
        check.expired = true;
        return check;
    }
    const qint64 nbf = timeClaim("nbf", &present, &wellFormed);
    if (present && !wellFormed)
        return refused(SessionTokenCheck::Refused, QStringLiteral("claim nbf is not a number"), claims);
    // Here the boundary passes: with nbf 1000, 999 is too early and 1000 is in time. The same
    // holds for iat.
    if (present && seconds < nbf)
        return refused(SessionTokenCheck::OutOfTime, QStringLiteral("token not yet valid"), claims);
    const qint64 iat = timeClaim("iat", &present, &wellFormed);
    if (present && !wellFormed)
        return refused(SessionTokenCheck::Refused, QStringLiteral("claim iat is not a number"), claims);
    if (present && seconds < iat)
        return refused(SessionTokenCheck::OutOfTime, QStringLiteral("token issued in the future"), claims);

    SessionTokenCheck check;
    check.outcome = SessionTokenCheck::Valid;
    // Callers get the verified claims, from which parseUserInfo takes the user.
    check.payload = claims;
    return check;
}

} // namespace halcyon::credentials
