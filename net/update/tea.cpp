/*
 * Packs a text into 32-bit words, enciphers them in pairs with the key set at construction, and
 * prints everything as hexadecimal. The length word goes first and stays unenciphered.
 */
#include <net/update/tea.h>

#include <vector>

namespace halcyon {

namespace {
constexpr quint32 kDelta = 0x9E3779B9u;
constexpr int kRounds = 32;
} // namespace

TEA::TEA(const QByteArray &keySentence, QObject *parent)
    : QObject(parent)
{
    // A sentence shorter than 16 bytes leaves the remaining key bytes zero.
    for (int i = 0; i < 16 && i < keySentence.size(); ++i)
        m_key[i / 4] |= quint32(quint8(keySentence.at(i))) << (8 * (i % 4));
}

QString TEA::encrypt(const QString &data) const
{
    // Rounds up to whole 8-byte blocks: 5 ASCII characters give 2 data words and 24 digits in
    // total; an empty text gives only the length word.
    const quint32 n = quint32(data.size());
    const QByteArray bytes = data.toUtf8();
    const quint32 dataWords = 2 * ((n + 7) / 8);
    std::vector<quint32> w(dataWords + 1, 0);
    w[0] = n;
    // Data bytes are packed high byte first, unlike the key: "abcde" becomes 0x61626364 and
    // 0x65000000.
    for (quint32 i = 0; i < quint32(bytes.size()) && i / 4 < dataWords; ++i)
        w[1 + i / 4] |= quint32(quint8(bytes.at(int(i)))) << (24 - 8 * (i % 4));

    for (quint32 k = 0; k < dataWords / 2; ++k) {
        quint32 y = w[2 * k + 1];
        quint32 z = w[2 * k + 2];
        quint32 sum = 0;
        for (int round = 0; round < kRounds; ++round) {
            sum += kDelta;
            y += ((((z << 4) + m_key[0]) ^ z) + m_key[1]) + ((z >> 5) ^ sum);
            // Uses the y just updated, so the two steps cannot be swapped.
            z += ((((y << 4) + m_key[2]) ^ y) + m_key[3]) + ((y >> 5) ^ sum);
        }
        w[2 * k + 1] = y;
        w[2 * k + 2] = z;
    }

    QString out;
    out.reserve(int(8 * w.size()));
    for (quint32 word : w)
        out += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return out;
}

} // namespace halcyon
