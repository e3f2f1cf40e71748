/*
 * Enciphers text with AES-256 in CBC mode and makes two keyed digests. The AES key is the SHA-256
 * of the key text, and the result holds the initialisation vector and the cipher text, each in
 * Base64, with a space between. The constructor draws the vector that encryptBytes() uses, while
 * decryptWithKey() takes it from the text, so another Cipher with the same key text can read the
 * result.
 */
#include <app/cipher.h>

#include <QCryptographicHash>
#include <QStringList>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <memory>

namespace {
constexpr int kBlockSize = 16;
constexpr int kKeySize = 32;
// SHA-1's input block size, to which HMAC brings its key; unrelated to the AES block above.
constexpr int kHmacBlockSize = 64;

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// SHA-256 gives 32 bytes for key text of any length, which is the size encryptBytes() insists on.
QByteArray deriveKey(const QString &keyText)
{
    return QCryptographicHash::hash(keyText.toUtf8(), QCryptographicHash::Sha256);
}

void printCryptoErrors()
{
    ERR_print_errors_fp(stderr);
}
} // namespace

Cipher::Cipher(QObject *parent)
    : QObject(parent)
    , m_iv(kBlockSize, '\0')
{
    if (RAND_bytes(reinterpret_cast<unsigned char *>(m_iv.data()), kBlockSize) != 1)
        printCryptoErrors();
}

// Returns the length of the cipher text, or -1 on failure.
int Cipher::encryptBytes(const QByteArray &plain, const QByteArray &key, QByteArray &out)
{
    if (key.size() != kKeySize)
        return -1;
    CipherContext context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes of input get a 36-byte
    // buffer, the update and final steps write 16 each, and out shrinks to 32.
    out.resize(plain.size() + kBlockSize);
    int length = 0;
    int finalLength = 0;
    auto *output = reinterpret_cast<unsigned char *>(out.data());
    if (!context
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                              reinterpret_cast<const unsigned char *>(key.constData()),
                              reinterpret_cast<const unsigned char *>(m_iv.constData()))
            != 1
        || EVP_EncryptUpdate(context.get(), output, &length,
                             reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size()))
            != 1
        || EVP_EncryptFinal_ex(context.get(), output + length, &finalLength) != 1) {
        printCryptoErrors();
        out.clear();
        return -1;
    }
    out.resize(length + finalLength);
    return int(out.size());
}

QString Cipher::encryptWithKey(QString data, QString key, bool useStdString)
{
    Q_UNUSED(useStdString) // the whole UTF-8 form is enciphered either way
    QByteArray cipherText;
    if (encryptBytes(data.toUtf8(), deriveKey(key), cipherText) < 0)
        return QString();
    // Base64 has no spaces, so decryptWithKey() finds exactly two fields. For 20 bytes of text
    // they are 24 characters of vector and 44 of cipher text.
    return QString::fromLatin1(m_iv.toBase64()) + QLatin1Char(' ') + QString::fromLatin1(cipherText.toBase64());
}

QString Cipher::encryptWithKey(QString data, QString key)
{
    return encryptWithKey(std::move(data), std::move(key), false);
}

// An empty string comes back both for a failure and for enciphered empty text, so callers cannot
// tell the two apart.
QString Cipher::decryptWithKey(QString data, QString key)
{
    const QStringList fields = data.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() != 2)
        return QString();
    const QByteArray iv = QByteArray::fromBase64(fields.at(0).toLocal8Bit());
    const QByteArray cipherText = QByteArray::fromBase64(fields.at(1).toLocal8Bit());
    // A vector of any other length would make the library read past the decoded bytes.
    if (iv.size() != kBlockSize)
        return QString();
    const QByteArray keyBytes = deriveKey(key);

    CipherContext context(EVP_CIPHER_CTX_new());
    // EVP_DecryptUpdate may need room for one block beyond its input.
    QByteArray plain(cipherText.size() + kBlockSize, '\0');
    int length = 0;
    int finalLength = 0;
    auto *output = reinterpret_cast<unsigned char *>(plain.data());
    if (!context
        || EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                              reinterpret_cast<const unsigned char *>(keyBytes.constData()),
                              reinterpret_cast<const unsigned char *>(iv.constData()))
            != 1
        || EVP_DecryptUpdate(context.get(), output, &length,
                             reinterpret_cast<const unsigned char *>(cipherText.constData()),
                             int(cipherText.size()))
            != 1
        || EVP_DecryptFinal_ex(context.get(), output + length, &finalLength) != 1) {
        printCryptoErrors();
        return QString();
    }
    plain.resize(length + finalLength);
    // The text ends at the first zero byte: "ab", a zero byte and "cd" come back as "ab".
    const qsizetype zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}

// The key is appended to the data before hashing; the result is 128 lowercase hex digits.
QString Cipher::sha512WithKey(QString data, QString key)
{
    const QByteArray bytes = (data + key).toUtf8();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.constData(), size_t(bytes.size()), digest, &length, EVP_sha512(), nullptr);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

QString Cipher::hmacSha1WithKey(QString data, QString key)
{
    QByteArray keyBytes = key.toLatin1();
    // A key longer than 64 bytes is hashed first: 70 bytes become 20, and the zero-filled pads
    // supply the other 44.
    if (keyBytes.size() > kHmacBlockSize)
        keyBytes = QCryptographicHash::hash(keyBytes, QCryptographicHash::Sha1);
    QByteArray innerPad(kHmacBlockSize, '\0');
    QByteArray outerPad(kHmacBlockSize, '\0');
    for (int i = 0; i < keyBytes.size(); ++i)
        innerPad[i] = outerPad[i] = keyBytes.at(i);
    for (int i = 0; i < kHmacBlockSize; ++i) {
        innerPad[i] = char(innerPad.at(i) ^ 0x36);
        outerPad[i] = char(outerPad.at(i) ^ 0x5c);
    }
    const QByteArray inner = QCryptographicHash::hash(innerPad + data.toUtf8(), QCryptographicHash::Sha1);
    // The outer hash covers the inner digest, and its 20 bytes become 28 Base64 characters.
    return QString::fromLatin1(QCryptographicHash::hash(outerPad + inner, QCryptographicHash::Sha1).toBase64());
}
