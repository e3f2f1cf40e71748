/*
 * Supplies file names to the screen grabber it derives from: the constructor hands nextFilePath to
 * setFileNamer, and each call builds a time-stamped path that did not exist on disk when it was
 * checked.
 */
#include <session/screenshotworker.h>

#include <app/globals.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace halcyon {

ScreenshotWorker::ScreenshotWorker(QObject *parent)
    : ScreenGrabber(parent)
{
    setFileNamer(nextFilePath);
}

QString ScreenshotWorker::nextFilePath()
{
    // Spaces are dropped, so "My App" gives a file starting "MyApp-screenshot-".
    QString app = QCoreApplication::applicationName();
    app.remove(QLatin1Char(' '));
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    const QString base = Globals::instance()->mediaDir().absolutePath() + QDir::separator() + app
        + QStringLiteral("-screenshot-") + stamp;
    QString path = base + QStringLiteral(".png");
    // Two captures within one second must not overwrite each other.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".png");
    return path;
}

} // namespace halcyon
