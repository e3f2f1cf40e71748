#include <net/cloud/oauthlogin.h>

#include <app/appconfigurationmanager.h>

#include <QCryptographicHash>
#include <QDebug>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QOAuth2AuthorizationCodeFlow>
#include <QOAuthHttpServerReplyHandler>
#include <QPointer>
#include <QUrlQuery>
#include <QUuid>

#include <functional>

namespace halcyon::oauth {

namespace {
const char *const kTavloScope = "profile profile.email";
const char *const kGoogleScope =
    "https://www.googleapis.com/auth/userinfo.profile https://www.googleapis.com/auth/userinfo.email";
const char *const kTavloRedirect = "http://127.0.0.1:8080/auth/tavlo";
const char *const kGoogleRedirect = "http://127.0.0.1:8080/";
const char *const kTavloClientId = "desktop.client.tavlo.example";
const char *const kGoogleAuthUrl = "https://accounts.google.com/o/oauth2/auth";
const char *const kGoogleTokenUrl = "https://oauth2.googleapis.com/token";
// What the listener answers to a request that is not the provider's redirect for the sign-in
// under way.
const char *const kForeignRedirectPage = "This is not the answer to the sign-in under way: it was ignored.";

ProviderConfiguration builtIn(const QString &name)
{
    if (name == QLatin1String("tavlo-eu")) {
        return {{"client_id", kTavloClientId},
                {"client_secret", "Hq2WvT8mZk4NbR6xLp1JcY9sFd3GtE7uAo5KwQ0iMn8VrB2yXe"},
                {"scope", kTavloScope},
                {"auth_url", "https://eu.account.tavlo.example/oauth/auth"},
                {"token_url", "https://eu.api.tavlo.example/api/oauth2/token"},
                {"redirect_uri", kTavloRedirect}};
    }
    if (name == QLatin1String("tavlo-us")) {
        return {{"client_id", kTavloClientId},
                {"client_secret", "Ps7DkL3fWz9QmT1hRv5NxB8cYj2GuE6aKo4SiV0tXw3MnF7eZb"},
                {"scope", kTavloScope},
                {"auth_url", "https://us.account.tavlo.example/oauth/auth"},
                {"token_url", "https://us.api.tavlo.example/api/oauth2/token"},
                {"redirect_uri", kTavloRedirect}};
    }
    if (name == QLatin1String("google-released")) {
        return {{"client_id", "58213904711-q2r7vk3m9c1xw5tz8hb4nfy6pd0gje2l.apps.googleusercontent.com"},
                {"client_secret", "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"},
                {"scope", kGoogleScope},
                {"auth_url", kGoogleAuthUrl},
                {"token_url", kGoogleTokenUrl},
                {"redirect_uri", kGoogleRedirect}};
    }
    return {{"client_id", "58213904711-h8w3n6c1q9z4t7kx2vd5mb0rfj3ysp6e.apps.googleusercontent.com"},
            {"client_secret", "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"},
            {"scope", kGoogleScope},
            {"auth_url", kGoogleAuthUrl},
            {"token_url", kGoogleTokenUrl},
            {"redirect_uri", kGoogleRedirect}};
}
// The flow's network access: it reports a failed token request, which the flow itself only
// logs, so that a refused code ends the sign-in with an error instead of leaving it waiting.
class TokenRequestWatcher : public QNetworkAccessManager
{
public:
    TokenRequestWatcher(const QUrl &tokenUrl, std::function<void(QString, QString)> failed, QObject *parent)
        : QNetworkAccessManager(parent)
        , m_tokenUrl(tokenUrl)
        , m_failed(std::move(failed))
    {
    }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, data);
        if (request.url().adjusted(QUrl::RemoveQuery) != m_tokenUrl.adjusted(QUrl::RemoveQuery))
            return reply;
        // Connected before the flow's own handler, so the body is still there to peek at. An
        // answer that gives no access token is a failure too, also when it says success: the
        // flow only logs it, and the sign-in would wait for ever with its listener open.
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QVariantMap body = answerValues(reply->peek(64 * 1024));
            if (reply->error() == QNetworkReply::NoError && status < 400
                && !body.value(QStringLiteral("access_token")).toString().isEmpty())
                return;
            QString error = body.value(QStringLiteral("error")).toString();
            if (error.isEmpty())
                error = QStringLiteral("token_request_failed");
            const QString description = body.value(QStringLiteral("error_description")).toString();
            // Reported once the flow has handled the reply itself.
            QMetaObject::invokeMethod(
                this, [this, error, description] { m_failed(error, description); }, Qt::QueuedConnection);
        });
        return reply;
    }

private:
    // The values of a token answer: a JSON object, or else form fields.
    static QVariantMap answerValues(const QByteArray &body)
    {
        const QJsonDocument document = QJsonDocument::fromJson(body);
        if (document.isObject())
            return document.object().toVariantMap();
        QVariantMap values;
        const QUrlQuery form(QString::fromUtf8(body));
        for (const auto &item : form.queryItems(QUrl::FullyDecoded))
            values.insert(item.first, item.second);
        return values;
    }

    QUrl m_tokenUrl;
    std::function<void(QString, QString)> m_failed;
};

} // namespace

OAuthLogin::OAuthLogin(QObject *parent) : QObject(parent) {}

OAuthLogin::~OAuthLogin() { disable(); }

QString OAuthLogin::configurationName(const QString &provider, const QString &region, const QString &releaseChannel)
{
    if (provider == QLatin1String("Tavlo"))
        return region == QLatin1String("EU") ? QStringLiteral("tavlo-eu") : QStringLiteral("tavlo-us");
    return releaseChannel == QLatin1String("released") ? QStringLiteral("google-released") : QStringLiteral("google");
}

ProviderConfiguration OAuthLogin::providerConfiguration(const QString &provider, const QString &region,
                                                        const QString &releaseChannel)
{
    const QString name = configurationName(provider, region, releaseChannel);
    ProviderConfiguration configuration = builtIn(name);
    AppConfigurationManager *config = AppConfigurationManager::instance();
    for (auto it = configuration.begin(); it != configuration.end(); ++it)
        it.value() = config->settingsValue(QStringLiteral("oauth/%1/%2").arg(name, it.key()), it.value());
    return configuration;
}

PkceCodes OAuthLogin::makePkceCodes()
{
    const QString first = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString second = QUuid::createUuid().toString(QUuid::WithoutBraces);
    PkceCodes codes;
    codes.codeVerifier = second + first;
    codes.codeChallenge = QString::fromLatin1(
        QCryptographicHash::hash(codes.codeVerifier.toLatin1(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    codes.challengeMethod = QStringLiteral("S256");
    return codes;
}

void OAuthLogin::enable(const QString &provider, const QString &region, const QString &releaseChannel)
{
    // A sign-in left under way (another region, another edition) does not decide this one.
    disable();

    m_region = region;
    const ProviderConfiguration configuration = providerConfiguration(provider, region, releaseChannel);
    const QUrl redirect(configuration.value(QStringLiteral("redirect_uri")));
    const int port = redirect.port(8080);

    // The redirect comes from this computer's browser: the listener takes the loopback
    // address only, never the other interfaces.
    auto *handler = new QOAuthHttpServerReplyHandler(QHostAddress(QHostAddress::LocalHost), quint16(port), this);
    if (!handler->isListening()) {
        qWarning() << Q_FUNC_INFO << "Cannot listen for the sign-in's redirect on 127.0.0.1 port" << port;
        delete handler;
        Q_EMIT listenFailed(port);
        return;
    }
    handler->setCallbackPath(redirect.path());
    handler->setCallbackText(QString());
    m_replyHandler = handler;

    m_flow = new QOAuth2AuthorizationCodeFlow(this);
    m_flow->setClientIdentifier(configuration.value(QStringLiteral("client_id")));
    m_flow->setClientIdentifierSharedKey(configuration.value(QStringLiteral("client_secret")));
    m_flow->setScope(configuration.value(QStringLiteral("scope")));
    m_flow->setAuthorizationUrl(QUrl(configuration.value(QStringLiteral("auth_url"))));
    m_flow->setAccessTokenUrl(QUrl(configuration.value(QStringLiteral("token_url"))));
    // Anyone on this computer can send a request to the listener (a page can make the browser
    // open its address): only a redirect that carries this sign-in's state is the provider's.
    // Another one is answered with a page that says so and ends nothing (the flow would take an
    // error redirect whatever its state says); the sign-in goes on waiting for the provider's. A
    // redirect with the state but no code or error is the provider's and ends the sign-in: the
    // flow only logs it, and the sign-in would wait for ever with its listener open. Once the
    // flow has taken its code, later requests to the listener (the page's icon, a reload) are
    // not redirects of this sign-in and change nothing. Connected before the flow connects to
    // the handler, so that the mark is set before the flow handles the redirect; it is cleared,
    // and the page put back, once that handling is over.
    QOAuth2AuthorizationCodeFlow *const flow = m_flow;
    connect(handler, &QAbstractOAuthReplyHandler::callbackReceived, this, [this, flow, handler](const QVariantMap &values) {
        if (m_flow != flow)
            return;
        const bool error = values.contains(QStringLiteral("error"));
        if (!error && flow->status() != QAbstractOAuth::Status::NotAuthenticated)
            return;
        const QString state = QUrl::fromPercentEncoding(values.value(QStringLiteral("state")).toByteArray());
        if (state.isEmpty() || state != flow->state()) {
            qWarning() << "[OAuth] A redirect without this sign-in's state was ignored";
            m_foreignRedirect = true;
            // The listener answers with this page once the redirect has been handled.
            handler->setCallbackText(QString::fromLatin1(kForeignRedirectPage));
            const QPointer<QOAuthHttpServerReplyHandler> answered(handler);
            QMetaObject::invokeMethod(
                this,
                [this, answered] {
                    m_foreignRedirect = false;
                    if (answered)
                        answered->setCallbackText(QString());
                },
                Qt::QueuedConnection);
            return;
        }
        if (error || !values.value(QStringLiteral("code")).toString().isEmpty())
            return; // the flow exchanges the code, or reports the provider's error itself
        qWarning() << "[OAuth] The sign-in's redirect was refused: no code";
        QMetaObject::invokeMethod(
            this,
            [this, flow] {
                if (m_flow == flow)
                    onAuthDenied(QStringLiteral("no_code"), QString(), QUrl());
            },
            Qt::QueuedConnection);
    });
    m_flow->setReplyHandler(m_replyHandler);
    m_flow->setNetworkAccessManager(new TokenRequestWatcher(
        m_flow->accessTokenUrl(),
        [this, flow](const QString &error, const QString &description) {
            if (m_flow == flow)
                onAuthDenied(error, description, flow->accessTokenUrl());
        },
        m_flow));

    const PkceCodes codes = makePkceCodes();
    m_flow->setModifyParametersFunction([codes](QAbstractOAuth::Stage stage, QMultiMap<QString, QVariant> *parameters) {
        switch (stage) {
        case QAbstractOAuth::Stage::RequestingAuthorization:
            parameters->insert(QStringLiteral("code_challenge"), codes.codeChallenge);
            parameters->insert(QStringLiteral("code_challenge_method"), codes.challengeMethod);
            break;
        case QAbstractOAuth::Stage::RequestingAccessToken: {
            parameters->insert(QStringLiteral("code_verifier"), codes.codeVerifier);
            const QString code = QStringLiteral("code");
            if (parameters->contains(code)) {
                const QByteArray encoded = parameters->value(code).toString().toUtf8();
                parameters->replace(code, QUrl::fromPercentEncoding(encoded));
            }
            break;
        }
        default: break;
        }
    });

    connect(m_flow, &QAbstractOAuth::authorizeWithBrowser, this, &OAuthLogin::openUrl);
    connect(m_flow, &QAbstractOAuth::granted, this, &OAuthLogin::onAuthGranted);
    connect(m_flow, &QAbstractOAuth2::error, this, &OAuthLogin::onAuthDenied);
    m_flow->grant();
}

void OAuthLogin::disable()
{
    if (m_flow) {
        disconnect(m_flow, nullptr, this, nullptr);
        m_flow->deleteLater();
        m_flow = nullptr;
    }
    if (m_replyHandler) {
        // Closes the listener at once; the object goes when control returns to the event loop.
        m_replyHandler->close();
        m_replyHandler->deleteLater();
        m_replyHandler = nullptr;
    }
}

void OAuthLogin::onAuthGranted()
{
    if (!m_flow)
        return;
    const QString token = m_flow->token();
    const QString region = m_region;
    m_region.clear();
    disable();
    Q_EMIT oAuthToken(token, region);
}

void OAuthLogin::onAuthDenied(QString error, QString errorDescription, QUrl uri)
{
    if (m_foreignRedirect)
        return;
    qDebug() << Q_FUNC_INFO << error << " Description " << errorDescription << " URI: " << uri;
    // The sign-in is over: its flow and its listener go (the port is free again).
    m_region.clear();
    disable();
    Q_EMIT oAuthDenied(error);
}

} // namespace halcyon::oauth
