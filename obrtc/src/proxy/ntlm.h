#pragma once

#include <QByteArray>
#include <QString>

namespace obrtc {
namespace ntlm {

// NTLMv2 client messages, built with Qt's MD4, MD5 and HMAC.

// NTOWFv2: HMAC-MD5 keyed with the MD4 of the UTF-16LE password over the upper-case user name
// and the domain, both in UTF-16LE.
QByteArray ntowfv2(const QString &user, const QString &domain, const QByteArray &password);
// The LMv2 response: HMAC-MD5 over both challenges, then the client challenge.
QByteArray lmv2Response(const QByteArray &responseKey, const QByteArray &serverChallenge,
                        const QByteArray &clientChallenge);
// The NTLMv2 response: NTProofStr followed by the client blob.
QByteArray ntlmv2Response(const QByteArray &responseKey, const QByteArray &serverChallenge,
                          const QByteArray &clientChallenge, quint64 timestamp, const QByteArray &targetInfo);

// The negotiate message the exchange opens with.
QByteArray negotiateMessage();

struct Challenge
{
    quint32 flags = 0;
    QByteArray serverChallenge;
    QByteArray targetInfo;
    // The server's time from the target information, when it gave one.
    bool hasTimestamp = false;
    quint64 timestamp = 0;
};
// Reads a challenge message; false for anything malformed.
bool parseChallenge(const QByteArray &message, Challenge *challenge);

// The authenticate message answering the challenge. clientChallenge (8 bytes) and timestamp
// (Windows file time) are taken as given: callers pass random bytes and the current time.
QByteArray authenticateMessage(const Challenge &challenge, const QString &user, const QString &domain,
                               const QByteArray &password, const QByteArray &clientChallenge, quint64 timestamp);

// The current time as a Windows file time (100 ns since 1601).
quint64 currentFileTime();

} // namespace ntlm
} // namespace obrtc
