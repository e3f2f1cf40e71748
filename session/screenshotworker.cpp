#include <session/screenshotworker.h>

#include <app/globals.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QScreen>
#include <QWindow>

namespace halcyon {

namespace {
const char *const kCannotGrab = "Cannot grab desktop";
const char *const kCannotSave = "Cannot save file";
} // namespace

ScreenshotWorker::ScreenshotWorker(QObject *parent)
    : QObject(parent)
{
}

QString ScreenshotWorker::nextFilePath()
{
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

void ScreenshotWorker::save(const QImage &image, const QString &successText)
{
    const QString path = nextFilePath();
    if (image.save(path)) {
        qDebug() << "[Screenshot]" << successText << path;
        emit finished(true, path);
    } else {
        qDebug() << "[Screenshot] Cannot save file with name:" << path;
        emit error(QString::fromLatin1(kCannotSave));
    }
}

void ScreenshotWorker::captureArea(int x, int y, int width, int height)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    const QPixmap pixmap = screen->grabWindow(0, x, y, width, height);
    const QImage image = pixmap.isNull() ? QImage() : pixmap.toImage();
    if (image.isNull()) {
        qDebug() << "[Screenshot] Cannot grab desktop";
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    save(image, QStringLiteral("Screenshot done successfully. Filename"));
}

void ScreenshotWorker::captureScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    captureArea(m_origin.x(), m_origin.y(), screen->size().width(), screen->size().height());
}

void ScreenshotWorker::captureWindow(QWindow *window)
{
    if (!window) {
        qDebug() << "Provided window is null";
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    captureArea(window->x(), window->y(), window->width(), window->height());
}

void ScreenshotWorker::captureItem(QQuickItem *item)
{
    if (!item) {
        qDebug() << "Provided item is null";
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(item->size().toSize());
    if (!result) {
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    // Keep the result alive until it is ready.
    m_pendingGrabs.append(result);
    QQuickItemGrabResult *grab = result.data();
    connect(grab, &QQuickItemGrabResult::ready, this, [this, grab]() {
        const QImage image = grab->image();
        m_pendingGrabs.removeIf([grab](const QSharedPointer<QQuickItemGrabResult> &r) { return r.data() == grab; });
        save(image, QStringLiteral("done successfully. Filename"));
    });
}

} // namespace halcyon
