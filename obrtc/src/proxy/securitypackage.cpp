#include <obrtc/proxy/securitypackage.h>

#include <obrtc/proxy/cryptstring.h>
#include <obrtc/proxy/ntlm.h>

#include <QRandomGenerator>
#include <QString>

namespace obrtc {
namespace security {

Identity::~Identity()
{
    if (!password.empty())
        secureZero(&password[0], password.size());
}

struct Credentials
{
    Identity identity;
};

struct Context
{
    bool answered = false;
};

Status acquireCredentials(const std::string &package, const Identity *identity, Credentials **credentials)
{
    if (package != "Negotiate" && package != "NTLM")
        return SEC_E_SECPKG_NOT_FOUND;
    if (!identity)
        return SEC_E_NO_CREDENTIALS;
    auto *result = new Credentials;
    result->identity.user = identity->user;
    result->identity.domain = identity->domain;
    result->identity.password = identity->password;
    *credentials = result;
    return SEC_E_OK;
}

Status initializeContext(Credentials *credentials, Context **context, const std::string &, const QByteArray *input,
                         QByteArray *output)
{
    if (!credentials || !context || !output)
        return SEC_E_INVALID_HANDLE;
    if (!*context) {
        *context = new Context;
        *output = ntlm::negotiateMessage();
        return SEC_I_CONTINUE_NEEDED;
    }
    if (!input || (*context)->answered)
        return SEC_E_INVALID_TOKEN;
    ntlm::Challenge challenge;
    if (!ntlm::parseChallenge(*input, &challenge))
        return SEC_E_INVALID_TOKEN;
    QByteArray clientChallenge(8, '\0');
    QRandomGenerator::system()->generate(clientChallenge.begin(), clientChallenge.end());
    QByteArray password = QByteArray::fromStdString(credentials->identity.password);
    *output = ntlm::authenticateMessage(challenge, QString::fromStdString(credentials->identity.user),
                                        QString::fromStdString(credentials->identity.domain), password,
                                        clientChallenge, ntlm::currentFileTime());
    secureZero(password.data(), size_t(password.size()));
    (*context)->answered = true;
    return SEC_E_OK;
}

Status completeAuthToken(Context *context, QByteArray *) { return context ? SEC_E_OK : SEC_E_INVALID_HANDLE; }

void deleteContext(Context *context) { delete context; }

void freeCredentials(Credentials *credentials) { delete credentials; }

} // namespace security
} // namespace obrtc
