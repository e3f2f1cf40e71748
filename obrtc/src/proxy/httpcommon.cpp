/*
 * Answers an authentication challenge for the Basic, Digest, Negotiate and NTLM schemes.
 * Authenticate splits the challenge into attributes, takes the name of the first as the scheme,
 * and then builds the response itself or leaves it to negotiate, which works through the security
 * package. The caller's context pointer is the state between rounds: null means nothing was
 * answered yet, while a set one makes Basic and Digest report bad credentials and lets Negotiate
 * and NTLM go on. The response is written only when the result is Respond.
 */
#include <obrtc/proxy/httpcommon.h>

#include <obrtc/proxy/securitypackage.h>

#include <QByteArray>
#include <QCryptographicHash>
#include <QDebug>
#include <QRandomGenerator>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <vector>
#include <QString>

namespace obrtc {

namespace {

// The cast matters: std::isspace is undefined for negative values, which a plain char above 127
// may have.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool equalsNoCase(const std::string &a, const char *b)
{
    const size_t length = std::strlen(b);
    // Equal lengths are checked first, so the loop can index both strings without running past
    // either.
    if (a.size() != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::string base64(const char *data, size_t size)
{
    // fromRawData does not copy, so data only has to live until this call returns; the encoded
    // result is a string of its own.
    return QByteArray::fromRawData(data, int(size)).toBase64().toStdString();
}

// The value of the first attribute with exactly this name.
bool findAttribute(const HttpAttributeList &attributes, const char *name, std::string *value)
{
    for (const auto &attribute : attributes) {
        if (attribute.first == name) {
            *value = attribute.second;
            return true;
        }
    }
    // value is left as it was. Authenticate passes empty strings, so a missing realm or nonce
    // counts as empty.
    return false;
}

// The state of a Negotiate or NTLM exchange between two challenges. It owns both handles; steps
// counts the follow-up challenges, and specifiedCredentials tells whether falling back to the
// logged-on user is still possible.
struct NegotiateAuthContext : public HttpAuthContext
{
    NegotiateAuthContext(const std::string &method, security::Credentials *credentials, security::Context *context,
                         bool specifiedCredentials, size_t steps)
        : HttpAuthContext(method)
        , credentials(credentials)
        , context(context)
        , steps(steps)
        , specifiedCredentials(specifiedCredentials)
    {
    }
    ~NegotiateAuthContext() override
    {
        // The context was made from the credentials, so it goes first.
        security::deleteContext(context);
        security::freeCredentials(credentials);
    }
    security::Credentials *credentials;
    security::Context *context;
    size_t steps;
    bool specifiedCredentials;
};

// Strict Base64: only the standard alphabet, with padding to a multiple of four.
bool decodeStrictBase64(const std::string &text, QByteArray *decoded)
{
    // The length is checked here because the decoder by itself accepts text without padding.
    // decoded is written only on success.
    if (text.empty() || text.size() % 4 != 0)
        return false;
    const auto result = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return false;
    *decoded = result.decoded;
    return true;
}

} // namespace

// Appends name and value pairs to attributes without clearing it. A word without a value becomes a
// name with an empty value, which is how the scheme comes first. For example, Digest realm="a\"b",
// qop=auth gives Digest with nothing, realm with a"b, and qop with auth.
void ParseAuthAttributes(const std::string &text, HttpAttributeList &attributes)
{
    size_t at = 0;
    const size_t end = text.size();
    while (true) {
        while (at < end && isSpace(text[at]))
            ++at;
        if (at >= end)
            return;
        const size_t nameStart = at;
        while (at < end && !isSpace(text[at])) {
            // An equals sign splits only when a value follows directly. Base64 padding therefore
            // stays in the name: in "Negotiate YWI=" the final sign has nothing after it, and the
            // second attribute's name is the whole token "YWI=".
            if (text[at] == '=' && at + 1 < end && !isSpace(text[at + 1]) && text[at + 1] != '=')
                break;
            ++at;
        }
        std::string name = text.substr(nameStart, at - nameStart);
        std::string value;
        if (at < end && text[at] == '=') {
            ++at;
            if (at < end && text[at] == '"') {
                ++at;
                while (at < end && text[at] != '"') {
                    // A backslash makes the next character literal, so an escaped quote does not
                    // end the value. This undoes what QuoteValue does.
                    if (text[at] == '\\' && at + 1 < end)
                        ++at;
                    value.push_back(text[at]);
                    ++at;
                }
                // Without a closing quote the value runs to the end of the text.
                if (at < end)
                    ++at; // closing quote
            } else {
                // An unquoted value ends at a space or a comma; the comma itself is skipped below.
                while (at < end && !isSpace(text[at]) && text[at] != ',')
                    value.push_back(text[at++]);
            }
        }
        attributes.emplace_back(std::move(name), std::move(value));
        if (at < end && text[at] == ',')
            ++at;
    }
}

// Past the last attribute it returns false and leaves name and value untouched.
bool GetAuthAttribute(const HttpAttributeList &attributes, size_t index, std::string *name, std::string *value)
{
    if (index >= attributes.size())
        return false;
    *name = attributes[index].first;
    *value = attributes[index].second;
    return true;
}

// Escapes quotes and backslashes, so that a value containing them cannot end the quoted string
// early: a"b becomes "a\"b" with its outer quotes.
std::string QuoteValue(const std::string &text)
{
    std::string quoted("\"");
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted.push_back('\\');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

// Gives 32 lower-case hex digits, the form in which the Digest hashes are joined and hashed again.
std::string Md5Hex(const std::string &text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5).toHex().toStdString();
}

std::string SecurityStatusName(int32_t status)
{
    using namespace security;
    if (status == 0)
        return "No error";
    static const std::pair<int32_t, const char *> names[] = {
        {SEC_I_COMPLETE_AND_CONTINUE, "SEC_I_COMPLETE_AND_CONTINUE"},
        {SEC_I_COMPLETE_NEEDED, "SEC_I_COMPLETE_NEEDED"},
        {SEC_I_CONTEXT_EXPIRED, "SEC_I_CONTEXT_EXPIRED"},
        {SEC_I_CONTINUE_NEEDED, "SEC_I_CONTINUE_NEEDED"},
        {SEC_I_INCOMPLETE_CREDENTIALS, "SEC_I_INCOMPLETE_CREDENTIALS"},
        {SEC_I_RENEGOTIATE, "SEC_I_RENEGOTIATE"},
        {SEC_E_CERT_EXPIRED, "SEC_E_CERT_EXPIRED"},
        {SEC_E_INCOMPLETE_MESSAGE, "SEC_E_INCOMPLETE_MESSAGE"},
        {SEC_E_INSUFFICIENT_MEMORY, "SEC_E_INSUFFICIENT_MEMORY"},
        {SEC_E_INTERNAL_ERROR, "SEC_E_INTERNAL_ERROR"},
        {SEC_E_INVALID_HANDLE, "SEC_E_INVALID_HANDLE"},
        {SEC_E_INVALID_TOKEN, "SEC_E_INVALID_TOKEN"},
        {SEC_E_LOGON_DENIED, "SEC_E_LOGON_DENIED"},
        {SEC_E_NO_AUTHENTICATING_AUTHORITY, "SEC_E_NO_AUTHENTICATING_AUTHORITY"},
        {SEC_E_NO_CREDENTIALS, "SEC_E_NO_CREDENTIALS"},
        {SEC_E_NOT_OWNER, "SEC_E_NOT_OWNER"},
        {SEC_E_OK, "SEC_E_OK"},
        {SEC_E_SECPKG_NOT_FOUND, "SEC_E_SECPKG_NOT_FOUND"},
        {SEC_E_TARGET_UNKNOWN, "SEC_E_TARGET_UNKNOWN"},
        {SEC_E_UNKNOWN_CREDENTIALS, "SEC_E_UNKNOWN_CREDENTIALS"},
        {SEC_E_UNSUPPORTED_FUNCTION, "SEC_E_UNSUPPORTED_FUNCTION"},
        {SEC_E_UNTRUSTED_ROOT, "SEC_E_UNTRUSTED_ROOT"},
        {SEC_E_WRONG_PRINCIPAL, "SEC_E_WRONG_PRINCIPAL"},
    };
    for (const auto &entry : names) {
        if (entry.first == status)
            return entry.second;
    }
    // Ten characters and the terminator fit in the 16 bytes. The cast prints a negative status as
    // its bit pattern, so -1 gives 0xffffffff.
    char text[16];
    std::snprintf(text, sizeof(text), "0x%08x", static_cast<unsigned>(status));
    return text;
}

namespace {

// Runs one round of an exchange. Without a context it acquires credentials and produces the first
// token. With one it feeds the server's token into the exchange, or, when no usable token came,
// starts over with the logged-on user's credentials if given ones were used before. A failure
// while starting gives Ignored from the security calls, while one inside a running exchange gives
// Failed.
AuthResult negotiate(const HttpAttributeList &attributes, const std::string &scheme, const SocketAddress &server,
                     const std::string &username, const CryptStringHolder &password, HttpAuthContext *&context,
                     std::string &response)
{
    char spn[256];
    // The service name the ticket is asked for; snprintf cuts it at 255 characters.
    std::snprintf(spn, sizeof(spn), "HTTP/%s", server.toString().toStdString().c_str());
    bool useCredentials = !username.empty();
    size_t steps = 0;
    QByteArray output;

    if (context) {
        auto *exchange = static_cast<NegotiateAuthContext *>(context);
        // Bounds the exchange: nine follow-up challenges are processed and the tenth fails, so a
        // server that keeps asking cannot hold it forever.
        if (++exchange->steps >= 10) {
            qWarning().noquote() << "AsyncHttpsProxySocket::Authenticate(Negotiate) too many retries";
            return Failed;
        }
        std::string token;
        std::string unused;
        QByteArray input;
        // Attribute 0 is the scheme and attribute 1 the token, which the parser delivers as a
        // name. A challenge with the scheme alone has no attribute 1 and counts as a refusal.
        if (GetAuthAttribute(attributes, 1, &token, &unused) && decodeStrictBase64(token, &input)) {
            const security::Status status =
                security::initializeContext(exchange->credentials, &exchange->context, spn, &input, &output);
            if (security::failed(status)) {
                qCritical().noquote() << "InitializeSecurityContext returned: "
                        + QString::fromStdString(SecurityStatusName(status));
                return Failed;
            }
            // These two statuses mean that the token has to be completed before it may be sent.
            if (status == security::SEC_I_COMPLETE_NEEDED || status == security::SEC_I_COMPLETE_AND_CONTINUE) {
                const security::Status completed = security::completeAuthToken(exchange->context, &output);
                qInfo().noquote() << "CompleteAuthToken returned: " + QString::fromStdString(SecurityStatusName(completed));
                if (security::failed(completed))
                    return Failed;
            }
            response = scheme + " " + base64(output.constData(), size_t(output.size()));
            return Respond;
        }
        // The logged-on user's credentials were the last ones to try, so a refusal of those ends
        // here.
        if (!exchange->specifiedCredentials)
            return BadCredentials;
        // The given credentials were refused: start again with the logged-on user's.
        steps = exchange->steps;
        delete context;
        context = nullptr;
        useCredentials = false;
    }

    security::Identity identity;
    if (useCredentials) {
        const size_t slash = username.find('\\');
        if (slash != std::string::npos) {
            identity.domain = username.substr(0, std::min<size_t>(slash, 15));
            identity.user = username.substr(slash + 1, 255);
        } else {
            identity.user = username.substr(0, 255);
        }
        // One byte more than the password for the terminator, which is left out of the identity.
        // The temporary copy is wiped right after use.
        std::vector<char> secret(password.length() + 1);
        password.copyTo(secret.data(), true);
        identity.password.assign(secret.data(), std::min<size_t>(password.length(), 255));
        secureZero(secret.data(), secret.size());
        qInfo().noquote() << "Negotiate protocol: Using specified credentials";
    } else {
        qInfo().noquote() << "Negotiate protocol: Using default credentials";
    }

    security::Credentials *credentials = nullptr;
    const std::string package = equalsNoCase(scheme, "negotiate") ? "Negotiate" : "NTLM";
    security::Status status = security::acquireCredentials(package, useCredentials ? &identity : nullptr, &credentials);
    if (security::failed(status)) {
        qCritical().noquote() << "AcquireCredentialsHandle error: " + QString::fromStdString(SecurityStatusName(status));
        return Ignored;
    }
    security::Context *securityContext = nullptr;
    status = security::initializeContext(credentials, &securityContext, spn, nullptr, &output);
    if (security::failed(status)) {
        qCritical().noquote() << "InitializeSecurityContext returned: " + QString::fromStdString(SecurityStatusName(status));
        // No context object owns the credentials yet, so they are released here; from the next
        // step on, NegotiateAuthContext does it.
        security::freeCredentials(credentials);
        return Ignored;
    }
    auto *exchange = new NegotiateAuthContext(scheme, credentials, securityContext, useCredentials, steps);
    // Handed to the caller before the token is completed, so even when that fails the handles have
    // an owner.
    context = exchange;
    if (status == security::SEC_I_COMPLETE_NEEDED || status == security::SEC_I_COMPLETE_AND_CONTINUE) {
        const security::Status completed = security::completeAuthToken(securityContext, &output);
        qInfo().noquote() << "CompleteAuthToken returned: " + QString::fromStdString(SecurityStatusName(completed));
        if (security::failed(completed))
            return Failed;
    }
    response = scheme + " " + base64(output.constData(), size_t(output.size()));
    return Respond;
}

} // namespace

AuthResult Authenticate(const std::string &challenge, const SocketAddress &server, const std::string &method,
                        const std::string &path, const std::string &username, const CryptStringHolder &password,
                        HttpAuthContext *&context, std::string &response, std::string &scheme)
{
    HttpAttributeList attributes;
    ParseAuthAttributes(challenge, attributes);
    // Set for every result, so the caller learns the scheme of an ignored challenge too. An empty
    // challenge gives an empty scheme and ends as Ignored.
    scheme = attributes.empty() ? std::string() : attributes.front().first;

    // A running exchange stays with the scheme it began with. The comparison is exact, unlike the
    // ones below, so the spelling has to be the same as well.
    if (context && context->authMethod != scheme)
        return Ignored;

    if (equalsNoCase(scheme, "basic")) {
        // A context means that the name and password were already sent and the server is asking
        // again, so repeating them would be pointless.
        if (context || username.empty())
            return BadCredentials;
        context = new HttpAuthContext(scheme);
        // Room for the colon and the terminator that copyTo writes. With a 2-character user and a
        // 3-character password the buffer has 7 bytes, of which 6 are encoded.
        std::vector<char> clear(username.size() + password.length() + 2);
        std::memcpy(clear.data(), username.data(), username.size());
        clear[username.size()] = ':';
        password.copyTo(clear.data() + username.size() + 1, true);
        response = scheme + " " + base64(clear.data(), username.size() + 1 + password.length());
        // The buffer held the password in the clear, so it is wiped before the vector frees it.
        secureZero(clear.data(), clear.size());
        return Respond;
    }

    if (equalsNoCase(scheme, "digest")) {
        // As for Basic, a second challenge is taken as a refusal, so each context answers exactly
        // one.
        if (context || username.empty())
            return BadCredentials;
        context = new HttpAuthContext(scheme);
        // A fresh random client nonce for every answer.
        quint32 random[4];
        QRandomGenerator::system()->fillRange(random);
        const std::string cnonce = Md5Hex(std::string(reinterpret_cast<const char *>(random), sizeof(random)));
        // The use count of the nonce can stay at 1, because a context never answers twice.
        const std::string nc = "00000001";
        std::string realm, nonce, qop, opaque;
        findAttribute(attributes, "realm", &realm);
        findAttribute(attributes, "nonce", &nonce);
        const bool hasQop = findAttribute(attributes, "qop", &qop);
        const bool hasOpaque = findAttribute(attributes, "opaque", &opaque);

        // The three extra bytes are two colons and the terminator; at counts only what is hashed,
        // which is user:realm:password.
        std::vector<char> secret(username.size() + realm.size() + password.length() + 3);
        std::memcpy(secret.data(), username.data(), username.size());
        size_t at = username.size();
        secret[at++] = ':';
        std::memcpy(secret.data() + at, realm.data(), realm.size());
        at += realm.size();
        secret[at++] = ':';
        password.copyTo(secret.data() + at, true);
        at += password.length();
        std::string ha1Input(secret.data(), at);
        const std::string ha1 = Md5Hex(ha1Input);
        // The input string is a second copy of the password, so both it and the buffer are wiped
        // once the hash exists.
        secureZero(&ha1Input[0], ha1Input.size());
        secureZero(secret.data(), secret.size());
        const std::string ha2 = Md5Hex(method + ":" + path);

        std::string middle;
        if (hasQop) {
            // The challenge may offer a list such as "auth,auth-int"; the answer names "auth", and
            // the hash has to use the same word.
            qop = "auth";
            middle = nonce + ":" + nc + ":" + cnonce + ":" + qop;
        } else {
            // Without qop the older form applies: the hash covers only the nonce between its two
            // halves, and the response leaves out qop, nc and cnonce.
            middle = nonce;
        }
        const std::string digest = Md5Hex(ha1 + ":" + middle + ":" + ha2);

        response = scheme + " username=" + QuoteValue(username) + ", realm=" + QuoteValue(realm)
            + ", nonce=" + QuoteValue(nonce) + ", uri=" + QuoteValue(path);
        // qop and nc go unquoted, while cnonce is a quoted string.
        if (hasQop)
            response += ", qop=" + qop + ", nc=" + nc + ", cnonce=" + QuoteValue(cnonce);
        response += ", response=\"" + digest + "\"";
        // The server's opaque value is sent back unchanged apart from quoting, and only if the
        // challenge had one.
        if (hasOpaque)
            response += ", opaque=" + QuoteValue(opaque);
        return Respond;
    }

    if (equalsNoCase(scheme, "negotiate") || equalsNoCase(scheme, "ntlm"))
        return negotiate(attributes, scheme, server, username, password, context, response);

    return Ignored;
}

} // namespace obrtc
