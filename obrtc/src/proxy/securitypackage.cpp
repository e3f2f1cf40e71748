/*
 * Runs the client side of a Negotiate or NTLM login along one of two routes, chosen when the
 * credentials are acquired. With a given identity, initializeContext answers with messages from
 * the ntlm functions; without one, GSSAPI makes the tokens from the logged-on user's credentials.
 * The caller acquires credentials, calls initializeContext first with a null *context and then
 * with the server's token while the result is SEC_I_CONTINUE_NEEDED, and finally releases the
 * context and the credentials.
 */
#include <obrtc/proxy/securitypackage.h>

#include <obrtc/proxy/cryptstring.h>
#include <obrtc/proxy/ntlm.h>

#include <QDebug>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <gssapi/gssapi.h>

#include <algorithm>

namespace obrtc {
namespace security {

namespace {

// SPNEGO (1.3.6.1.5.5.2), which offers Kerberos and whatever else GSSAPI has, and the NTLM
// mechanism (1.3.6.1.4.1.311.2.2.10) of gss-ntlmssp.
gss_OID_desc kSpnego = {6, const_cast<char *>("\x2b\x06\x01\x05\x05\x02")};
// The arc 311 takes two base-128 bytes, 0x82 0x37 (2 * 128 + 55), so the identifier is ten bytes
// long.
gss_OID_desc kNtlmssp = {10, const_cast<char *>("\x2b\x06\x01\x04\x01\x82\x37\x02\x02\x0a")};

// The status a GSSAPI result stands for. What the mechanism says (no such service in the realm,
// no answer from the KDC) reaches only the log: GSSAPI hands its codes out mapped.
Status statusOf(OM_uint32 major)
{
    // Continue-needed is a supplementary bit, not an error, so it is looked at only once GSS_ERROR
    // has found no calling or routine error.
    if (!GSS_ERROR(major))
        return (major & GSS_S_CONTINUE_NEEDED) ? SEC_I_CONTINUE_NEEDED : SEC_E_OK;
    switch (GSS_ROUTINE_ERROR(major)) {
    case GSS_S_BAD_MECH:
        return SEC_E_SECPKG_NOT_FOUND;
    case GSS_S_BAD_NAME:
    case GSS_S_BAD_NAMETYPE:
        return SEC_E_TARGET_UNKNOWN;
    case GSS_S_NO_CRED:
    case GSS_S_CREDENTIALS_EXPIRED:
    case GSS_S_DEFECTIVE_CREDENTIAL:
        return SEC_E_NO_CREDENTIALS;
    case GSS_S_DEFECTIVE_TOKEN:
    case GSS_S_BAD_SIG:
    case GSS_S_DUPLICATE_TOKEN:
    case GSS_S_OLD_TOKEN:
        return SEC_E_INVALID_TOKEN;
    case GSS_S_NO_CONTEXT:
        return SEC_E_INVALID_HANDLE;
    default:
        return SEC_E_INTERNAL_ERROR;
    }
}

// GSSAPI's own words for a failure (the mechanism's say why: no ticket, no such service, no
// answer from the KDC), into the log.
void logFailure(const char *operation, OM_uint32 major, OM_uint32 minor, gss_OID mechanism)
{
    QStringList words;
    const auto collect = [&](OM_uint32 code, int type) {
        OM_uint32 more = 0;
        // gss_display_status gives one message per call and keeps its place in more, which must
        // start at 0. Each text is released before the next is asked for.
        do {
            OM_uint32 ignored = 0;
            gss_buffer_desc text = GSS_C_EMPTY_BUFFER;
            if (GSS_ERROR(gss_display_status(&ignored, code, type, mechanism, &more, &text)))
                return;
            words << QString::fromUtf8(static_cast<const char *>(text.value), int(text.length));
            gss_release_buffer(&ignored, &text);
        } while (more != 0);
    };
    collect(major, GSS_C_GSS_CODE);
    if (minor != 0)
        collect(minor, GSS_C_MECH_CODE);
    qWarning().noquote() << QStringLiteral("[Proxy auth] %1: %2")
                                .arg(QLatin1String(operation), words.join(QStringLiteral("; ")));
}

// The service principal name "HTTP/host:port" as the host-based service name "HTTP@host".
std::string hostBasedName(const std::string &targetName)
{
    // "HTTP/[::1]:3128" is cut after the slash to "[::1]:3128", loses the port at its last colon,
    // then the brackets, and becomes "HTTP@::1". For a plain name without a port rfind finds
    // nothing, and min turns that into an erase of no characters.
    const size_t slash = targetName.find('/');
    std::string host = targetName.substr(slash + 1);
    host.erase(std::min(host.size(), host.rfind(':')));
    if (host.size() > 1 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return targetName.substr(0, slash) + '@' + host;
}

} // namespace

Identity::~Identity()
{
    if (!password.empty())
        secureZero(&password[0], password.size());
}

// A set gss handle is what sends initializeContext down the GSSAPI route; mechanism is filled in
// for that route alone.
struct Credentials
{
    // Given credentials, answered with our own NTLMv2 messages.
    Identity identity;
    // Without given credentials: the logged-on user's (their Kerberos ticket, or what the NTLM
    // mechanism finds), through GSSAPI.
    gss_cred_id_t gss = GSS_C_NO_CREDENTIAL;
    gss_OID mechanism = GSS_C_NO_OID;
};

struct Context
{
    // Used on the NTLMv2 route only, where a second challenge after our answer is refused.
    bool answered = false;
    gss_ctx_id_t gss = GSS_C_NO_CONTEXT;
    gss_name_t target = GSS_C_NO_NAME;
};

Status acquireCredentials(const std::string &package, const Identity *identity, Credentials **credentials)
{
    if (package != "Negotiate" && package != "NTLM")
        return SEC_E_SECPKG_NOT_FOUND;
    auto *result = new Credentials;
    if (identity) {
        // The strings are copied, so the caller's identity need not outlive this call. "Negotiate"
        // and "NTLM" both lead to the same NTLMv2 messages here.
        result->identity.user = identity->user;
        result->identity.domain = identity->domain;
        result->identity.password = identity->password;
        *credentials = result;
        return SEC_E_OK;
    }
    result->mechanism = package == "Negotiate" ? &kSpnego : &kNtlmssp;
    // A set of one limits the request to the chosen mechanism, so success means that this package
    // has credentials.
    gss_OID_set_desc mechanisms = {1, result->mechanism};
    OM_uint32 minor = 0;
    const OM_uint32 major = gss_acquire_cred(&minor, GSS_C_NO_NAME, GSS_C_INDEFINITE, &mechanisms, GSS_C_INITIATE,
                                             &result->gss, nullptr, nullptr);
    if (GSS_ERROR(major)) {
        logFailure("gss_acquire_cred", major, minor, result->mechanism);
        delete result;
        // Whatever the mechanism says, the logged-on user has no credentials for this package.
        return statusOf(major) == SEC_E_SECPKG_NOT_FOUND ? SEC_E_SECPKG_NOT_FOUND : SEC_E_NO_CREDENTIALS;
    }
    *credentials = result;
    return SEC_E_OK;
}

namespace {

Status initializeGssContext(Credentials *credentials, Context **context, const std::string &targetName,
                            const QByteArray *input, QByteArray *output)
{
    OM_uint32 minor = 0;
    // Remembered now because *context is filled in below, and the failure path must still know
    // whether this call created it.
    const bool first = !*context;
    if (first) {
        const std::string name = hostBasedName(targetName);
        gss_buffer_desc text = {name.size(), const_cast<char *>(name.data())};
        gss_name_t target = GSS_C_NO_NAME;
        const OM_uint32 major = gss_import_name(&minor, &text, GSS_C_NT_HOSTBASED_SERVICE, &target);
        if (GSS_ERROR(major)) {
            logFailure("gss_import_name", major, minor, GSS_C_NO_OID);
            return SEC_E_TARGET_UNKNOWN;
        }
        *context = new Context;
        (*context)->target = target;
    } else if (!input) {
        // Every round after the first has to carry the server's token.
        return SEC_E_INVALID_TOKEN;
    }
    gss_buffer_desc in = GSS_C_EMPTY_BUFFER;
    if (input) {
        in.length = size_t(input->size());
        in.value = const_cast<char *>(input->constData());
    }
    gss_buffer_desc out = GSS_C_EMPTY_BUFFER;
    // Confidentiality, replay and sequence detection, as the exchange asks of every package.
    const OM_uint32 major = gss_init_sec_context(
        &minor, credentials->gss, &(*context)->gss, (*context)->target, credentials->mechanism,
        GSS_C_CONF_FLAG | GSS_C_REPLAY_FLAG | GSS_C_SEQUENCE_FLAG, GSS_C_INDEFINITE, GSS_C_NO_CHANNEL_BINDINGS,
        input ? &in : GSS_C_NO_BUFFER, nullptr, &out, nullptr, nullptr);
    *output = QByteArray(static_cast<const char *>(out.value), int(out.length));
    // The release gets its own minor status, since the log line below still needs the one from
    // gss_init_sec_context.
    OM_uint32 ignored = 0;
    gss_release_buffer(&ignored, &out);
    if (GSS_ERROR(major)) {
        logFailure("gss_init_sec_context", major, minor, credentials->mechanism);
        // A context that never started is not left to the caller.
        if (first) {
            // When a later round fails, the context stays in *context and the caller has to delete
            // it.
            deleteContext(*context);
            *context = nullptr;
        }
    }
    return statusOf(major);
}

} // namespace

Status initializeContext(Credentials *credentials, Context **context, const std::string &targetName,
                         const QByteArray *input, QByteArray *output)
{
    if (!credentials || !context || !output)
        return SEC_E_INVALID_HANDLE;
    if (credentials->gss != GSS_C_NO_CREDENTIAL)
        return initializeGssContext(credentials, context, targetName, input, output);
    // The opening call on this route uses neither input nor targetName.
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
    // Eight fresh random bytes for each answer keep the same password and server challenge from
    // giving a repeated response.
    QByteArray clientChallenge(8, '\0');
    QRandomGenerator::system()->generate(clientChallenge.begin(), clientChallenge.end());
    QByteArray password = QByteArray::fromStdString(credentials->identity.password);
    *output = ntlm::authenticateMessage(challenge, QString::fromStdString(credentials->identity.user),
                                        QString::fromStdString(credentials->identity.domain), password,
                                        clientChallenge, ntlm::currentFileTime());
    // fromStdString made a second copy of the password, which Identity's destructor does not
    // reach, so it is wiped here.
    secureZero(password.data(), size_t(password.size()));
    (*context)->answered = true;
    return SEC_E_OK;
}

// Both routes put out complete tokens, so nothing is left to finish and only the presence of a
// context is checked.
Status completeAuthToken(Context *context, QByteArray *) { return context ? SEC_E_OK : SEC_E_INVALID_HANDLE; }

void deleteContext(Context *context)
{
    if (!context)
        return;
    OM_uint32 minor = 0;
    // On the NTLMv2 route both handles stay empty, so neither GSSAPI release runs.
    if (context->gss != GSS_C_NO_CONTEXT)
        gss_delete_sec_context(&minor, &context->gss, GSS_C_NO_BUFFER);
    // The name is held until now because each gss_init_sec_context round is passed it again.
    if (context->target != GSS_C_NO_NAME)
        gss_release_name(&minor, &context->target);
    delete context;
}

void freeCredentials(Credentials *credentials)
{
    if (!credentials)
        return;
    OM_uint32 minor = 0;
    if (credentials->gss != GSS_C_NO_CREDENTIAL)
        gss_release_cred(&minor, &credentials->gss);
    // Deleting also runs Identity's destructor, which wipes the stored password.
    delete credentials;
}

} // namespace security
} // namespace obrtc
