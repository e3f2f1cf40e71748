/*
 * Builds and reads the binary messages of an NTLMv2 exchange and keeps no state between calls. The
 * order is negotiateMessage, then parseChallenge on the server's reply, then authenticateMessage,
 * which takes the parsed Challenge plus random bytes and a time from the caller. One key from
 * ntowfv2 feeds both response functions. Integers go through small little-endian helpers, so the
 * byte layout does not depend on the host.
 */
#include <obrtc/proxy/ntlm.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QtEndian>

namespace obrtc {
namespace ntlm {

namespace {

// The explicit length keeps the NUL, which is one of the eight signature bytes; built from a plain
// C string it would stop at seven.
const QByteArray kSignature("NTLMSSP\0", 8);

constexpr quint32 kNegotiateUnicode = 0x00000001;
constexpr quint32 kRequestTarget = 0x00000004;
constexpr quint32 kNegotiateNtlm = 0x00000200;
constexpr quint32 kAlwaysSign = 0x00008000;
constexpr quint32 kExtendedSessionSecurity = 0x00080000;
constexpr quint32 kNegotiateTargetInfo = 0x00800000;
constexpr quint32 kNegotiate128 = 0x20000000;
constexpr quint32 kNegotiate56 = 0x80000000;
// Kept out of kClientFlags because only the negotiate message carries a version field; the
// authenticate message has none.
constexpr quint32 kNegotiateVersion = 0x02000000;
constexpr quint32 kClientFlags = kNegotiateUnicode | kRequestTarget | kNegotiateNtlm | kAlwaysSign
    | kExtendedSessionSecurity | kNegotiateTargetInfo | kNegotiate128 | kNegotiate56;

constexpr quint16 kAvEol = 0;
constexpr quint16 kAvTimestamp = 7;

QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xff));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QByteArray hmacMd5(const QByteArray &key, const QByteArray &data)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Md5);
}

void appendU16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendU64(QByteArray &out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

quint16 u16At(const QByteArray &data, int offset) { return qFromLittleEndian<quint16>(data.constData() + offset); }
quint32 u32At(const QByteArray &data, int offset) { return qFromLittleEndian<quint32>(data.constData() + offset); }

} // namespace

QByteArray ntowfv2(const QString &user, const QString &domain, const QByteArray &password)
{
    const QByteArray ntHash = QCryptographicHash::hash(utf16le(QString::fromUtf8(password)), QCryptographicHash::Md4);
    // Only the user name is upper-cased. The domain goes in exactly as given, so its case changes
    // the key.
    return hmacMd5(ntHash, utf16le(user.toUpper() + domain));
}

QByteArray lmv2Response(const QByteArray &responseKey, const QByteArray &serverChallenge,
                        const QByteArray &clientChallenge)
{
    return hmacMd5(responseKey, serverChallenge + clientChallenge) + clientChallenge;
}

QByteArray ntlmv2Response(const QByteArray &responseKey, const QByteArray &serverChallenge,
                          const QByteArray &clientChallenge, quint64 timestamp, const QByteArray &targetInfo)
{
    // The fixed part takes 28 bytes (1 + 1 + 6 + 8 + 8 + 4) and four zeros close it, so n bytes of
    // target information give a result of 16 + 32 + n. The blob follows its HMAC because the
    // server needs the same bytes to recompute it.
    QByteArray blob;
    blob.append(char(1));
    blob.append(char(1));
    blob.append(QByteArray(6, '\0'));
    appendU64(blob, timestamp);
    blob.append(clientChallenge);
    blob.append(QByteArray(4, '\0'));
    blob.append(targetInfo);
    blob.append(QByteArray(4, '\0'));
    return hmacMd5(responseKey, serverChallenge + blob) + blob;
}

QByteArray negotiateMessage()
{
    QByteArray message = kSignature;
    appendU32(message, 1);
    appendU32(message, kClientFlags | kNegotiateVersion);
    // Empty domain and workstation fields, then the version (10.0, NTLM revision 15), which some
    // servers insist on.
    for (int i = 0; i < 2; ++i) {
        // Each empty field is a length, a maximum length and an offset. The whole message is 40
        // bytes (8 + 4 + 4 + 2 * 8 + 8), so both offsets point at its end.
        appendU16(message, 0);
        appendU16(message, 0);
        appendU32(message, 40);
    }
    message.append("\x0a\x00\x00\x00\x00\x00\x00\x0f", 8);
    return message;
}

bool parseChallenge(const QByteArray &message, Challenge *challenge)
{
    // 48 bytes reach the end of the last fixed field read below, the offset at 44, so those reads
    // stay inside the message.
    if (message.size() < 48 || !message.startsWith(kSignature) || u32At(message, 8) != 2)
        return false;
    challenge->flags = u32At(message, 20);
    challenge->serverChallenge = message.mid(24, 8);
    const quint32 infoLength = u16At(message, 40);
    const quint32 infoOffset = u32At(message, 44);
    // The sum is taken in 64 bits: in 32 bits an offset of 0xFFFFFFFF with length 2 would wrap to
    // 1 and pass.
    if (quint64(infoOffset) + infoLength > quint64(message.size()))
        return false;
    challenge->targetInfo = message.mid(int(infoOffset), int(infoLength));
    challenge->hasTimestamp = false;
    // Walk the attribute-value pairs: they must end in an end-of-list pair inside the field.
    int at = 0;
    const QByteArray &info = challenge->targetInfo;
    while (true) {
        // No room is left for another pair header. That is accepted only for a field with no bytes
        // at all; a list that runs out without its end pair is refused, though challenge is
        // already filled by then.
        if (at + 4 > info.size())
            return info.isEmpty();
        const quint16 id = u16At(info, at);
        const quint16 length = u16At(info, at + 2);
        if (at + 4 + length > info.size())
            return false;
        if (id == kAvEol)
            return true;
        if (id == kAvTimestamp && length == 8) {
            challenge->hasTimestamp = true;
            challenge->timestamp = qFromLittleEndian<quint64>(info.constData() + at + 4);
        }
        at += 4 + length;
    }
}

QByteArray authenticateMessage(const Challenge &challenge, const QString &user, const QString &domain,
                               const QByteArray &password, const QByteArray &clientChallenge, quint64 timestamp)
{
    const QByteArray key = ntowfv2(user, domain, password);
    // With the server's time in the target information, the LMv2 response is left as zeros.
    const QByteArray lm = challenge.hasTimestamp ? QByteArray(24, '\0')
                                                 : lmv2Response(key, challenge.serverChallenge, clientChallenge);
    const QByteArray nt = ntlmv2Response(key, challenge.serverChallenge, clientChallenge,
                                         challenge.hasTimestamp ? challenge.timestamp : timestamp,
                                         challenge.targetInfo);
    const QByteArray domainBytes = utf16le(domain);
    const QByteArray userBytes = utf16le(user);

    QByteArray message = kSignature;
    appendU32(message, 3);
    // The payload starts after the fixed header: 8 signature, 4 type, six fields of 8 and 4 flags
    // make 64. Each field call records the current offset and moves it on, so a 24-byte lm puts nt
    // at 88. The values must be appended in the order of these calls.
    quint32 offset = 64;
    const auto field = [&](const QByteArray &value) {
        appendU16(message, quint16(value.size()));
        appendU16(message, quint16(value.size()));
        appendU32(message, offset);
        offset += quint32(value.size());
    };
    field(lm);
    field(nt);
    field(domainBytes);
    field(userBytes);
    field(QByteArray()); // workstation
    field(QByteArray()); // session key
    // Keeps the client flags the server also set, with NTLM and Unicode always on, since the
    // strings above are UTF-16LE whatever the server said. Server flags of 0 give 0x00000201.
    appendU32(message, kClientFlags & (challenge.flags | kNegotiateNtlm | kNegotiateUnicode));
    message.append(lm).append(nt).append(domainBytes).append(userBytes);
    return message;
}

quint64 currentFileTime()
{
    // 100 ns ticks between 1601-01-01 and 1970-01-01.
    constexpr quint64 kEpochDifference = 116444736000000000ULL;
    // One millisecond is 10000 ticks, so one second after the start of 1970 gives
    // 116444736010000000.
    return kEpochDifference + quint64(QDateTime::currentMSecsSinceEpoch()) * 10000ULL;
}

} // namespace ntlm
} // namespace obrtc
