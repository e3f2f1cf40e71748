#include <whiteboard/grabworker.h>

#include <whiteboard/settings.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QUuid>

ScreenshotWorker::ScreenshotWorker(int x, int y, int width, int height, QObject *parent)
    : QObject(parent), m_x(x), m_y(y), m_width(width), m_height(height)
{
}

void ScreenshotWorker::process()
{
    QThread::msleep(m_delay);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        emit finished(false, QString());
        return;
    }
    const QImage image = screen->grabWindow(0, m_x, m_y, m_width, m_height).toImage();
    const QString path = knownFolderLocation(QStandardPaths::TempLocation) + QDir::separator()
            + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".png");
    // The file is made here and now, never one that already exists.
    QFile file(path);
    bool saved = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        saved = image.save(&file, "PNG");
    if (!saved && file.exists() && file.size() == 0)
        file.remove();
    emit finished(saved, path);
}
