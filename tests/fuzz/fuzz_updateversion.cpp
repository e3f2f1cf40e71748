// Feeds arbitrary pairs of versions, as an update answer names the release it offers, to the
// comparison that decides whether it is newer than the running one: never both ways, never a
// version newer than itself, and transitive.
#include <net/update/versioncompare.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Three versions separated by newlines.
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    const QString a = QString::fromUtf8(parts.value(0));
    const QString b = QString::fromUtf8(parts.value(1));
    const QString c = QString::fromUtf8(parts.value(2));
    using halcyon::newerVersion;
    if (newerVersion(a, a) || (newerVersion(a, b) && newerVersion(b, a)))
        std::abort();
    if (newerVersion(a, b) && newerVersion(b, c) && !newerVersion(a, c))
        std::abort();
    // A readable version is newer than its own predecessor in the last part.
    const QList<qulonglong> numbers = halcyon::versionNumbers(a);
    if (!numbers.isEmpty() && numbers.last() > 0) {
        QStringList lower;
        for (qsizetype i = 0; i < numbers.size(); ++i)
            lower << QString::number(i + 1 == numbers.size() ? numbers.at(i) - 1 : numbers.at(i));
        if (!newerVersion(a, lower.join(QLatin1Char('.'))))
            std::abort();
    }
    return 0;
}
