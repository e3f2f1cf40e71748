#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>

class QImage;
class QQuickItem;
class QQuickItemGrabResult;
class QWindow;

namespace halcyon {

// Grabs the primary screen, an area of it, a window's area or a QML item and saves it as a new
// PNG file. Files are named by the file namer: a fresh file in the temporary folder unless
// another namer is set.
//
// process() grabs the area given at construction after the delay, on whatever thread the worker
// lives on, and always ends with finished(), false when nothing was saved. The capture calls run
// on the GUI thread and end with finished(true, path) or with error().
class ScreenGrabber : public QObject
{
    Q_OBJECT
public:
    // The path of the next file; one that exists is never overwritten.
    using FileNamer = std::function<QString()>;

    explicit ScreenGrabber(QObject *parent = nullptr);
    ScreenGrabber(int x, int y, int width, int height, QObject *parent = nullptr);

    // The wait before the grab of process(), 500 ms unless a caller sets another.
    void setDelay(int milliseconds) { m_delay = milliseconds; }
    void setFileNamer(FileNamer namer) { m_fileNamer = std::move(namer); }

    void captureItem(QQuickItem *item);
    void captureWindow(QWindow *window);
    void captureScreen();

public slots:
    void process();

signals:
    void finished(bool result, const QString &filePath);
    void error(const QString &err);

private:
    // The area of the primary screen; a null image when there is no screen or no grab.
    static QImage grabArea(int x, int y, int width, int height);
    // Writes the image to a new file named by the file namer; the path, or empty when nothing
    // was written.
    QString saveNew(const QImage &image, QString *triedPath = nullptr) const;
    void captureArea(int x, int y, int width, int height);
    // Saves the grab of a capture call and reports it.
    void report(const QImage &image, const QString &successText);

    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    int m_delay = 500;
    FileNamer m_fileNamer;
    QList<QSharedPointer<QQuickItemGrabResult>> m_pendingGrabs;
};

} // namespace halcyon
