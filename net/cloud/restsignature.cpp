#include "restsignature.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace halcyon {

QString restToken()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz";
    QString token;
    token.reserve(20);
    for (int i = 0; i < 20; ++i)
        token.append(QLatin1Char(letters[QRandomGenerator::system()->bounded(26)]));
    return token;
}

QString restSignature(const QString &token, const QString &key)
{
    QByteArray keyBytes = key.length() > 64 ? QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1)
                                            : key.toLatin1();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(token.toUtf8(), keyBytes, QCryptographicHash::Sha1).toBase64());
}

} // namespace halcyon
