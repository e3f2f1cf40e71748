/*
 * Parses dotted version strings into numbers and compares them part by part, so that "2.10" ranks
 * above "2.9", which a comparison of the texts would get wrong.
 */
#include <net/update/versioncompare.h>

#include <QStringList>

namespace halcyon {

QList<qulonglong> versionNumbers(const QString &version)
{
    QList<qulonglong> numbers;
    const QStringList parts = version.trimmed().split(QLatin1Char('.'));
    for (const QString &part : parts) {
        // Eighteen decimal digits fit into a qulonglong, so the conversion below cannot overflow;
        // an empty part, as in "1..2", voids the whole version.
        if (part.isEmpty() || part.size() > 18)
            return {};
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return {};
        }
        numbers << part.toULongLong();
    }
    return numbers;
}

bool newerVersion(const QString &offered, const QString &running)
{
    const QList<qulonglong> a = versionNumbers(offered);
    const QList<qulonglong> b = versionNumbers(running);
    if (a.isEmpty() || b.isEmpty())
        return false;
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qulonglong x = a.value(i, 0);
        const qulonglong y = b.value(i, 0);
        if (x != y)
            return x > y;
    }
    return false;
}

} // namespace halcyon
