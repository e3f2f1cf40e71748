/*
 * Takes pictures of the screen or of a QML item and writes each to a newly named PNG file. Screen,
 * window and area captures share one grab routine, while an item grab finishes later through a
 * signal. The capture calls all save through report(), which turns the result into finished() or
 * error(); process() saves directly and reports failure through finished() as well. Both paths
 * meet in saveNew(), which asks the file namer for one path per image.
 */
#include <whiteboard/screengrabber.h>

#include <whiteboard/settings.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QScreen>
#include <QThread>
#include <QUuid>
#include <QWindow>

namespace halcyon {

namespace {
const char *const kCannotGrab = "Cannot grab desktop";
const char *const kCannotSave = "Cannot save file";

QString newTemporaryFile()
{
    // A random UUID gives each call its own name, so grabs made close together do not compete for
    // one file.
    return whiteboard::knownFolderLocation(QStandardPaths::TempLocation) + QDir::separator()
        + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".png");
}
} // namespace

ScreenGrabber::ScreenGrabber(QObject *parent)
    : QObject(parent), m_fileNamer(newTemporaryFile)
{
}

ScreenGrabber::ScreenGrabber(int x, int y, int width, int height, QObject *parent)
    : QObject(parent), m_x(x), m_y(y), m_width(width), m_height(height), m_fileNamer(newTemporaryFile)
{
}

QImage ScreenGrabber::grabArea(int x, int y, int width, int height)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QImage();
    // Window id 0 stands for the whole screen, so the area is read from the screen rather than
    // from one window.
    const QPixmap pixmap = screen->grabWindow(0, x, y, width, height);
    return pixmap.isNull() ? QImage() : pixmap.toImage();
}

QString ScreenGrabber::saveNew(const QImage &image, QString *triedPath) const
{
    const QString path = m_fileNamer();
    // The path is handed out before the file is opened, so a caller can still name it when saving
    // fails.
    if (triedPath)
        *triedPath = path;
    // The file is made here and now, never one that already exists.
    QFile file(path);
    bool saved = false;
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        saved = image.save(&file, "PNG");
    if (!saved && file.exists() && file.size() == 0)
        file.remove();
    return saved ? path : QString();
}

void ScreenGrabber::process()
{
    // This blocks the thread process() runs on for the whole delay.
    QThread::msleep(m_delay);
    const QImage image = grabArea(m_x, m_y, m_width, m_height);
    if (image.isNull()) {
        // An empty path means that nothing was grabbed; a failed save below reports false together
        // with the path that was tried.
        emit finished(false, QString());
        return;
    }
    QString path;
    const bool saved = !saveNew(image, &path).isEmpty();
    emit finished(saved, path);
}

void ScreenGrabber::report(const QImage &image, const QString &successText)
{
    QString tried;
    const QString path = saveNew(image, &tried);
    if (!path.isEmpty()) {
        qDebug() << "[Screenshot]" << successText << path;
        emit finished(true, path);
    } else {
        qDebug() << "[Screenshot] Cannot save file with name:" << tried;
        emit error(QString::fromLatin1(kCannotSave));
    }
}

void ScreenGrabber::captureArea(int x, int y, int width, int height)
{
    const QImage image = grabArea(x, y, width, height);
    if (image.isNull()) {
        qDebug() << "[Screenshot] Cannot grab desktop";
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    report(image, QStringLiteral("Screenshot done successfully. Filename"));
}

void ScreenGrabber::captureScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    captureArea(0, 0, screen->size().width(), screen->size().height());
}

void ScreenGrabber::captureWindow(QWindow *window)
{
    if (!window) {
        qDebug() << "Provided window is null";
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    captureArea(window->x(), window->y(), window->width(), window->height());
}

void ScreenGrabber::captureItem(QQuickItem *item)
{
    if (!item) {
        qDebug() << "Provided item is null";
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    // The grab is asynchronous: the call returns a handle at once, or null when the grab cannot be
    // started, and the image arrives with ready().
    const QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(item->size().toSize());
    if (!result) {
        emit error(QString::fromLatin1(kCannotGrab));
        return;
    }
    // Keep the result alive until it is ready.
    m_pendingGrabs.append(result);
    QQuickItemGrabResult *grab = result.data();
    // The lambda holds a raw pointer because a shared one stored in the result's own connection
    // would keep the result alive for good. With this as context, the connection ends when the
    // grabber is destroyed.
    connect(grab, &QQuickItemGrabResult::ready, this, [this, grab]() {
        // The image is copied out first, since dropping the list entry may release the last
        // reference to the result. Matching by pointer leaves other grabs still waiting in the
        // list.
        const QImage image = grab->image();
        m_pendingGrabs.removeIf([grab](const QSharedPointer<QQuickItemGrabResult> &r) { return r.data() == grab; });
        report(image, QStringLiteral("done successfully. Filename"));
    });
}

} // namespace halcyon
