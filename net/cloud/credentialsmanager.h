#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

class QNetworkReply;

namespace halcyon::credentials {

// The signed-in user's details.
struct UserInfo
{
    QString email;
    QString name;
    QString avatarUrl;
    QString userId;

    bool isEmpty() const { return email.isEmpty() && name.isEmpty() && avatarUrl.isEmpty() && userId.isEmpty(); }
};

// What a new session brings: the user's details and the session token.
struct SessionInfo
{
    QString email;
    QString name;
    QString avatarUrl;
    QString userId;
    QString token;
};

// The client of the authentication service: exchanges an OAuth access token for a session
// (the user's details and a session token), and reads the user out of a stored session token
// after verifying it.
class CredentialsManager : public QObject
{
    Q_OBJECT
public:
    // Settings-file keys: the session tokens' HMAC-SHA512 key (Base64 of 64 bytes) and their
    // expected issuer.
    static const char *const kTokenKeySetting;
    static const char *const kTokenIssuerSetting;
    static const char *const kDefaultTokenKey;
    static const char *const kDefaultTokenIssuer;
    // The time-out of the session request.
    static constexpr int kRequestTimeoutMs = 10000;

    explicit CredentialsManager(QObject *parent = nullptr);
    ~CredentialsManager() override;

    // Sends the session request; false when the token is empty or there is no network access.
    bool createSession(const QString &oauthToken, const QString &region);
    // Verifies token and reads its user; an empty UserInfo for any token that fails a check.
    UserInfo parseUserInfo(const QString &token) const;
    QString clientFlavour() const;

Q_SIGNALS:
    void createSessionFinished(halcyon::credentials::SessionInfo sessionInfo);
    // The HTTP status of the failed reply; 0 when there is none.
    void createSessionError(int code);

private:
    void onCreateSessionFinished(QNetworkReply *reply);
    QString tokenKey() const;
    QString tokenIssuer() const;

    QString m_baseUrl;
};

} // namespace halcyon::credentials

Q_DECLARE_METATYPE(halcyon::credentials::UserInfo)
Q_DECLARE_METATYPE(halcyon::credentials::SessionInfo)
