#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The program's string cipher and keyed digests. A text enciphered under a key text becomes
// "<Base64 of the 16-byte vector> <Base64 of the AES-256-CBC cipher text>", the AES key being
// the SHA-256 digest of the key text. Each object draws its own random vector once.
class Cipher : public QObject
{
    Q_OBJECT
public:
    explicit Cipher(QObject *parent = nullptr);

    Q_INVOKABLE QString encryptWithKey(QString data, QString key, bool useStdString);
    Q_INVOKABLE QString encryptWithKey(QString data, QString key);
    // The deciphered text, or the empty text on any failure.
    Q_INVOKABLE QString decryptWithKey(QString data, QString key);
    // SHA-512 of data followed by key, in lower-case hexadecimal.
    Q_INVOKABLE QString sha512WithKey(QString data, QString key);
    // RFC 2104 HMAC-SHA1 of data's UTF-8 bytes under key's Latin-1 bytes, in Base64.
    Q_INVOKABLE QString hmacSha1WithKey(QString data, QString key);

    // Enciphers plain with a 32-byte key and this object's vector into out; the cipher-text
    // length, or -1 after printing the crypto library's errors.
    int encryptBytes(const QByteArray &plain, const QByteArray &key, QByteArray &out);

    QByteArray initialisationVector() const { return m_iv; }

private:
    QByteArray m_iv;
};
