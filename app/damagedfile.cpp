/*
 * Renames a damaged file or folder to a time-stamped name beside it, which frees the old path.
 */
#include <app/damagedfile.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace halcyon {

QString moveDamagedFileAside(const QString &path)
{
    const QString stem = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString copy = stem;
    // A second copy made within the same second ends in "-2", a third in "-3".
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = stem + QLatin1Char('-') + QString::number(n);
    // A rename moves a folder as well as a file.
    if (!QDir().rename(path, copy))
        return QString();
    if (QFileInfo(copy).isFile())
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copy;
}

} // namespace halcyon
