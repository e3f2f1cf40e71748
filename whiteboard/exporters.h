#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>
#include <QUrl>

class QEventLoop;
class QImage;
class QPdfWriter;
class QQuickItem;
class QQuickItemGrabResult;

namespace halcyon::whiteboard {

// Writes a list of pictures, one per page, or a snapshot of an item into a PDF document.
class PDFExporter : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Running = 1, Done = 2, Failed = 3, Canceled = 4 };

    explicit PDFExporter(QQuickItem *item, QObject *parent = nullptr);
    ~PDFExporter() override;

    Q_INVOKABLE void run(bool allBoards, QUrl url, QStringList source);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE bool isRunning() const { return m_state == Running; }

    // How long a snapshot may take to become ready (5000 ms unless a caller sets another).
    void setSnapshotTimeout(int milliseconds) { m_snapshotTimeout = milliseconds; }
    // The path a PDF is written to for a target: ".pdf" is added unless the name already
    // ends with it, in any letter case.
    static QString pdfPath(const QUrl &url);

signals:
    void completed(QString filePath);
    void failed();
    void canceled();

private:
    void drawPictures(QPdfWriter &writer, const QStringList &sources);
    void drawSnapshot(QPdfWriter &writer);
    static void drawCapturedPage(QPdfWriter &writer, const QImage &picture);

    QPointer<QQuickItem> m_item;
    State m_state = Idle;
    int m_snapshotTimeout = 5000;
    QEventLoop *m_loop = nullptr;
};

// Writes a snapshot of an item, scaled to a requested size, as a picture file.
class ImageExporter : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Running = 1, Done = 2, Failed = 3, Canceled = 4 };

    explicit ImageExporter(QQuickItem *item, QObject *parent = nullptr);
    ~ImageExporter() override;

    Q_INVOKABLE void run(bool allBoards, QUrl url);
    Q_INVOKABLE void cancel();
    void setTargetSize(const QSize &size) { m_targetSize = size; }
    int state() const { return m_state; }
    // ".png" is added unless the name already ends with it, in any letter case.
    static QString imagePath(const QUrl &url);

signals:
    void completed(QString filePath);
    void failed();
    void canceled();

private:
    QPointer<QQuickItem> m_item;
    State m_state = Idle;
    QSize m_targetSize;
    QSharedPointer<QQuickItemGrabResult> m_grab;
    QMetaObject::Connection m_connection;
};

} // namespace halcyon::whiteboard
