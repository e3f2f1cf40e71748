#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace halcyon {

// The block routine of the update service's client token. The 128-bit key is read
// little-endian from the first 16 bytes of a key sentence that the service shares.
class TEA : public QObject
{
    Q_OBJECT
public:
    explicit TEA(const QByteArray &keySentence, QObject *parent = nullptr);

    // The text's length word followed by its bytes in enciphered 8-byte blocks, as lower-case
    // hexadecimal (8 digits per 32-bit word).
    Q_INVOKABLE QString encrypt(const QString &data) const;

private:
    quint32 m_key[4] = {0, 0, 0, 0};
};

} // namespace halcyon
