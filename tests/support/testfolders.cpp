/*
 * Points process-wide state (environment, working folder, QSettings defaults) at one test's
 * folder.
 */
#include "testfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace testsupport {

void useTestFolders(const QString &dir, const QString &organisation, const QString &application)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(dir).filePath(QStringLiteral("data"))));
    QDir::setCurrent(dir);
    // This reaches only QSettings objects made afterwards; those that exist keep their path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir(dir).filePath(QStringLiteral("config")));
    QCoreApplication::setOrganizationName(organisation);
    QCoreApplication::setApplicationName(application);
}

} // namespace testsupport
