#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QPoint>
#include <QString>

class QQuickItem;
class QQuickItemGrabResult;
class QWindow;
class QImage;

namespace halcyon {

// Saves a QML item, a window's screen area or the whole primary screen as a PNG file in the
// media folder and reports the file's path.
class ScreenshotWorker : public QObject
{
    Q_OBJECT
public:
    explicit ScreenshotWorker(QObject *parent = nullptr);

    void captureItem(QQuickItem *item);
    void captureWindow(QWindow *window);
    void captureScreen();

    // "<App>-screenshot-yyyy-MM-dd-hh-mm-ss.png" in the media folder; a name already taken
    // within the same second gets "-1", "-2", ... before the suffix.
    static QString nextFilePath();

signals:
    void finished(bool result, const QString &filePath);
    void error(const QString &err);

private:
    void captureArea(int x, int y, int width, int height);
    void save(const QImage &image, const QString &successText);

    QPoint m_origin{0, 0};
    QList<QSharedPointer<QQuickItemGrabResult>> m_pendingGrabs;
};

} // namespace halcyon
