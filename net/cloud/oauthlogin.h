#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

class QOAuth2AuthorizationCodeFlow;
class QOAuthHttpServerReplyHandler;

namespace halcyon::oauth {

struct PkceCodes
{
    QString codeVerifier;
    QString codeChallenge;
    QString challengeMethod;
};

// One provider configuration: "client_id", "client_secret", "scope", "auth_url", "token_url",
// "redirect_uri".
using ProviderConfiguration = QMap<QString, QString>;

// The OAuth 2.0 sign-in: the authorization-code grant with PKCE (S256) and a redirect to a
// listener on 127.0.0.1. The page to sign in on goes to the UI through openUrl; the provider's
// access token comes back through oAuthToken.
class OAuthLogin : public QObject
{
    Q_OBJECT
public:
    explicit OAuthLogin(QObject *parent = nullptr);
    ~OAuthLogin() override;

    // The configuration for the edition's provider, region and release channel. Each value is
    // the settings-file key "oauth/<configuration>/<key>" when set, else the built-in one;
    // <configuration> is one of "tavlo-eu", "tavlo-us", "google", "google-released".
    static QString configurationName(const QString &provider, const QString &region, const QString &releaseChannel);
    static ProviderConfiguration providerConfiguration(const QString &provider, const QString &region,
                                                       const QString &releaseChannel);
    static PkceCodes makePkceCodes();

    // Starts a sign-in. A sign-in already under way is dropped first: each one has its own
    // region, configuration, PKCE codes and listener.
    void enable(const QString &provider, const QString &region, const QString &releaseChannel);
    // Stops the sign-in under way: the flow and the listener go.
    void disable();
    bool isActive() const { return m_flow != nullptr; }
    QString region() const { return m_region; }

Q_SIGNALS:
    void oAuthToken(QString token, QString region);
    void oAuthDenied(QString error);
    void openUrl(QUrl url);
    // The redirect listener could not open its port on 127.0.0.1: nothing was started.
    void listenFailed(int port);

public Q_SLOTS:
    void onAuthGranted();
    void onAuthDenied(QString error, QString errorDescription, QUrl uri);

private:
    QOAuth2AuthorizationCodeFlow *m_flow = nullptr;
    QOAuthHttpServerReplyHandler *m_replyHandler = nullptr;
    QString m_region;
    // The redirect being handled does not carry this sign-in's state: an error the flow reports
    // for it is not the provider's and is dropped.
    bool m_foreignRedirect = false;
};

} // namespace halcyon::oauth
