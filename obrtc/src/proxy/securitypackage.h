#pragma once

#include <QByteArray>

#include <cstdint>
#include <string>

namespace obrtc {
namespace security {

// Security packages for proxy authentication: the credential and context operations the
// Negotiate and NTLM exchanges need, with status codes of the same values as the Windows
// security interface. Given credentials are answered with NTLMv2 in both packages. Without
// them the logged-on user's are used through GSSAPI: Negotiate is SPNEGO over the Kerberos
// ticket of the default credential cache (and the NTLM mechanism where one is installed), NTLM
// is gss-ntlmssp's mechanism with the credentials it finds (NTLM_USER_FILE, or winbind).

using Status = int32_t;

constexpr Status SEC_E_OK = 0;
constexpr Status SEC_I_CONTINUE_NEEDED = 0x00090312;
constexpr Status SEC_I_COMPLETE_NEEDED = 0x00090313;
constexpr Status SEC_I_COMPLETE_AND_CONTINUE = 0x00090314;
constexpr Status SEC_I_CONTEXT_EXPIRED = 0x00090317;
constexpr Status SEC_I_INCOMPLETE_CREDENTIALS = 0x00090320;
constexpr Status SEC_I_RENEGOTIATE = 0x00090321;
constexpr Status SEC_E_INSUFFICIENT_MEMORY = int32_t(0x80090300);
constexpr Status SEC_E_INVALID_HANDLE = int32_t(0x80090301);
constexpr Status SEC_E_UNSUPPORTED_FUNCTION = int32_t(0x80090302);
constexpr Status SEC_E_TARGET_UNKNOWN = int32_t(0x80090303);
constexpr Status SEC_E_INTERNAL_ERROR = int32_t(0x80090304);
constexpr Status SEC_E_SECPKG_NOT_FOUND = int32_t(0x80090305);
constexpr Status SEC_E_NOT_OWNER = int32_t(0x80090306);
constexpr Status SEC_E_INVALID_TOKEN = int32_t(0x80090308);
constexpr Status SEC_E_LOGON_DENIED = int32_t(0x8009030C);
constexpr Status SEC_E_UNKNOWN_CREDENTIALS = int32_t(0x8009030D);
constexpr Status SEC_E_NO_CREDENTIALS = int32_t(0x8009030E);
constexpr Status SEC_E_NO_AUTHENTICATING_AUTHORITY = int32_t(0x80090311);
constexpr Status SEC_E_INCOMPLETE_MESSAGE = int32_t(0x80090318);
constexpr Status SEC_E_WRONG_PRINCIPAL = int32_t(0x80090322);
constexpr Status SEC_E_UNTRUSTED_ROOT = int32_t(0x80090325);
constexpr Status SEC_E_CERT_EXPIRED = int32_t(0x80090328);

inline bool failed(Status status) { return status < 0; }

struct Identity
{
    std::string user;
    std::string domain;
    std::string password;
    ~Identity();
};

struct Credentials;
struct Context;

// Outbound credentials for the package "Negotiate" or "NTLM"; identity null asks for those of
// the logged-on user.
Status acquireCredentials(const std::string &package, const Identity *identity, Credentials **credentials);
// One step of the exchange: without a context a new one is made and the first token produced;
// with one, the server's token is answered. targetName is the service principal name.
Status initializeContext(Credentials *credentials, Context **context, const std::string &targetName,
                         const QByteArray *input, QByteArray *output);
Status completeAuthToken(Context *context, QByteArray *token);
void deleteContext(Context *context);
void freeCredentials(Credentials *credentials);

} // namespace security
} // namespace obrtc
