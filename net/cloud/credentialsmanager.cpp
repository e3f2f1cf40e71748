/*
 * Trades an OAuth token for a session at the authentication service, and later reads the user back
 * out of a session token. createSession posts the request and returns at once; the reply reaches
 * onCreateSessionFinished through a callback, and that handler ends each call with one signal,
 * createSessionFinished or createSessionError. Both the handler and parseUserInfo put the token
 * through checkSessionToken with the key and issuer from the settings. The handler also takes a
 * token whose time has not come yet, while parseUserInfo takes only a valid one.
 */
#include <net/cloud/credentialsmanager.h>

#include <net/http/networkaccessmanager.h>
#include <net/cloud/sessiontoken.h>

#include <app/appconfigurationmanager.h>
#include <app/clientos.h>
#include <net/versionmanager.h>

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace halcyon::credentials {

const char *const CredentialsManager::kTokenKeySetting = "auth/sessionTokenKey";
const char *const CredentialsManager::kTokenIssuerSetting = "auth/sessionTokenIssuer";
const char *const CredentialsManager::kDefaultTokenKey =
    "2A7/uB3NgDdTRfrEe4ZNjFYpif7b0mix2BF5TXq34tbiRM7BIIP/riZj8s8VCZWL5xRddPwtGN0HH5e/hwJR/w==";
const char *const CredentialsManager::kDefaultTokenIssuer = "auth.orbano.example/id";

namespace {
// Appended to the host as plain text, so the leading slash is needed and a host that ends in a
// slash would double it.
const char *const kSessionsPath = "/api/sessions";

// Log helper for claims in seconds since the epoch: 86400 prints as 1970-01-02T00:00:00 where
// local time is UTC. An absent claim reads as 0 and would print as the epoch, so callers test for
// the claim first.
QString dateOf(const QJsonObject &payload, const char *claim)
{
    return QDateTime::fromSecsSinceEpoch(qint64(payload.value(QLatin1String(claim)).toDouble()))
        .toLocalTime()
        .toString(Qt::ISODate);
}
} // namespace

// The host is read once, here; the key and issuer are read again at each check.
CredentialsManager::CredentialsManager(QObject *parent)
    : QObject(parent)
    , m_baseUrl(AppConfigurationManager::instance()->restAuthHost())
{
    // Registered so that values of these types can be carried as arguments of queued signal
    // connections.
    qRegisterMetaType<UserInfo>();
    qRegisterMetaType<SessionInfo>();
}

// Pairs with instance(this) in createSession, and runs even when no session was ever requested.
CredentialsManager::~CredentialsManager() { NetworkAccessManager::release(this); }

// Must be the key the service signs with: under another one, checkSessionToken refuses every token
// at its signature step.
QString CredentialsManager::tokenKey() const
{
    return AppConfigurationManager::instance()->settingsValue(QString::fromLatin1(kTokenKeySetting),
                                                              QString::fromLatin1(kDefaultTokenKey));
}

QString CredentialsManager::tokenIssuer() const
{
    return AppConfigurationManager::instance()->settingsValue(QString::fromLatin1(kTokenIssuerSetting),
                                                              QString::fromLatin1(kDefaultTokenIssuer));
}

// The first match wins, and "tavlo" is what remains when no test holds. createSession sends the
// result in the body and also derives the provider header from it.
QString CredentialsManager::clientFlavour() const
{
    AppConfigurationManager *config = AppConfigurationManager::instance();
    if (config->isCorvane())
        return QStringLiteral("corvane");
    if (config->isPlainora())
        return QStringLiteral("plainora");
    if (config->isPellory())
        return QStringLiteral("pellory");
    return QStringLiteral("tavlo");
}

// True means only that the request was handed over; the outcome comes later by signal. After false
// no signal follows, so the caller must deal with that case itself.
bool CredentialsManager::createSession(const QString &oauthToken, const QString &region)
{
    if (oauthToken.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Empty google token to check";
        return false;
    }
    NetworkAccessManager *network = NetworkAccessManager::instance(this);
    if (!network) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot access to network manager.";
        return false;
    }
    const QString url = m_baseUrl + QLatin1String(kSessionsPath);
    // Registered under the same URL string the request is built from, and before the post, so that
    // the callback is in place when the reply arrives.
    network->registerReplyCallback(url, [this](QNetworkReply *reply) { onCreateSessionFinished(reply); });

    const QString flavour = clientFlavour();
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("accept", "application/json");
    request.setRawHeader("Content-Type", "application/json");
    // Two providers serve four flavours: "tavlo" sends TAVLO, the other three send GOOGLE.
    request.setRawHeader("x-oauth-provider", flavour == QLatin1String("tavlo") ? "TAVLO" : "GOOGLE");

    VersionManager *version = VersionManager::instance();
    // The version sent is the current version with the build number as a last part: 3.2 and build
    // 417 give "3.2.417".
    QJsonObject body{
        {QStringLiteral("oauth_token"), oauthToken},
        {QStringLiteral("client_flavour"), flavour},
        {QStringLiteral("client_platform"), QLatin1String(kClientOsName)},
        {QStringLiteral("client_version"),
         version->currentVersion() + QLatin1Char('.') + QString::number(version->buildNumber())},
        {QStringLiteral("user_registration_consent"), true},
    };
    // With no region the field is left out altogether, not sent as an empty string.
    if (!region.isEmpty())
        body.insert(QStringLiteral("region"), region);
    network->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact), kRequestTimeoutMs);
    return true;
}

void CredentialsManager::onCreateSessionFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot access to network reply";
        Q_EMIT createSessionError(0);
        return;
    }
    // With no HTTP answer, as when the connection fails, the attribute is unset and this gives 0,
    // the same code as for a missing reply.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status and body are copied out before deleteLater, so nothing below touches the reply again.
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    // Tested before the status, so an empty 400 or 502 is logged as a missing body but still
    // reports its own code.
    if (body.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot read the body of reply";
        Q_EMIT createSessionError(status);
        return;
    }
    switch (status) {
    case 200: {
        // Malformed JSON, or a top-level array, also comes out as an empty object and is caught by
        // the next test.
        const QJsonObject object = QJsonDocument::fromJson(body).object();
        if (object.isEmpty()) {
            // Without a session the sign-in cannot go on: the user is told instead of left waiting.
            qWarning() << Q_FUNC_INFO << "FATAL: Cannot parse reply.";
            Q_EMIT createSessionError(status);
            return;
        }
        // Only the token is required: a missing user_details, or a missing field in it, just
        // leaves empty strings.
        const QJsonObject details = object.value(QStringLiteral("user_details")).toObject();
        SessionInfo info;
        info.email = details.value(QStringLiteral("email")).toString();
        info.name = details.value(QStringLiteral("name")).toString();
        info.avatarUrl = details.value(QStringLiteral("avatar_url")).toString();
        info.userId = details.value(QStringLiteral("user_id")).toString();
        info.token = object.value(QStringLiteral("quillon_token")).toString();
        if (info.token.isEmpty()) {
            qWarning() << Q_FUNC_INFO << "FATAL: The reply holds no session token.";
            Q_EMIT createSessionError(status);
            return;
        }
        // A token that is not the service's (unreadable, forged, another issuer) or has
        // already expired is not taken. One that is only a little early (the service's clock
        // ahead of this one) is: it is checked again at the next start.
        const SessionTokenCheck check = checkSessionToken(info.token, tokenKey(), tokenIssuer());
        // With iat 30 seconds ahead of this clock the outcome is OutOfTime with expired false, and
        // the token is taken; with exp 30 seconds past, expired is true and it is refused.
        if (!check.isValid() && !(check.outcome == SessionTokenCheck::OutOfTime && !check.expired)) {
            qWarning() << Q_FUNC_INFO << "The new session token is refused:" << check.reason;
            // The code here is 200, so receivers of createSessionError must not read a 2xx code as
            // success.
            Q_EMIT createSessionError(status);
            return;
        }
        Q_EMIT createSessionFinished(info);
        return;
    }
    // This case and 502 differ from the default one only in their log text; the code emitted is
    // the status in all three.
    case 400:
        qWarning() << Q_FUNC_INFO << "Bad request, token not present or is not an string";
        Q_EMIT createSessionError(400);
        return;
    case 502:
        qWarning() << Q_FUNC_INFO << "Calling the Google endpoint failed";
        Q_EMIT createSessionError(502);
        return;
    default:
        // Any other answer, a 2xx other than 200 included, is no session: the user is told.
        qWarning() << Q_FUNC_INFO << "Error in request with unknown code:" << status;
        Q_EMIT createSessionError(status);
        return;
    }
}

// Each failed check is logged and gives an empty UserInfo, so the caller sees that the token gave
// no user, and the log tells why.
UserInfo CredentialsManager::parseUserInfo(const QString &token) const
{
    if (token.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Empty quillon token to check";
        return UserInfo();
    }
    const SessionTokenCheck check = checkSessionToken(token, tokenKey(), tokenIssuer());
    switch (check.outcome) {
    case SessionTokenCheck::Unreadable:
        qWarning() << "Error reading quillon token:" << check.reason;
        return UserInfo();
    case SessionTokenCheck::OutOfTime:
        qWarning() << "Error verifying quillon token:" << check.reason;
        // This clock is logged beside the token's own times, so that a wrong local clock can be
        // told from a stale token.
        qWarning() << "Current date:" << QDateTime::currentDateTime().toString(Qt::ISODate);
        if (check.payload.contains(QStringLiteral("iat")))
            qWarning() << "Token issued at:" << dateOf(check.payload, "iat");
        if (check.payload.contains(QStringLiteral("nbf")))
            qWarning() << "Token not valid before:" << dateOf(check.payload, "nbf");
        if (check.payload.contains(QStringLiteral("exp")))
            qWarning() << "Token expiration:" << dateOf(check.payload, "exp");
        return UserInfo();
    case SessionTokenCheck::Refused:
        qWarning() << "Error verifying quillon token:" << check.reason;
        return UserInfo();
    case SessionTokenCheck::Valid:
        break;
    }
    // The token keeps the user under "qln-ud", whereas the service's reply uses "user_details";
    // the fields inside have the same names. A valid token without this object still gives an
    // empty UserInfo.
    const QJsonObject details = check.payload.value(QStringLiteral("qln-ud")).toObject();
    UserInfo info;
    info.email = details.value(QStringLiteral("email")).toString();
    info.name = details.value(QStringLiteral("name")).toString();
    info.avatarUrl = details.value(QStringLiteral("avatar_url")).toString();
    info.userId = details.value(QStringLiteral("user_id")).toString();
    return info;
}

} // namespace halcyon::credentials
