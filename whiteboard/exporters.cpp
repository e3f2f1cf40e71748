/*
 * Saves whiteboard content to disk, as a PDF made from picture files or from a snapshot of an
 * item, or as a PNG of an item. The PDF run is synchronous: it backs up an existing target, draws,
 * then restores or drops the backup and emits one outcome signal. While it waits for a snapshot it
 * spins a nested event loop, so cancel() can arrive in the middle. The image run returns at once
 * and ends in the grab's ready handler. Both keep their progress in m_state, which cancel()
 * changes and the later steps check.
 */
#include <whiteboard/exporters.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace halcyon::whiteboard {

namespace {

// Copies a file into a new, exclusively created temporary file; returns its name, or an empty
// string when no copy could be made.
QString backUp(const QString &path)
{
    QFile original(path);
    if (!original.open(QIODevice::ReadOnly))
        return QString();
    QTemporaryFile backup(QDir::tempPath() + QStringLiteral("/vellum_backup_XXXXXX"));
    // The copy must outlive this object, because run() or restore() removes it later by name.
    backup.setAutoRemove(false);
    if (!backup.open())
        return QString();
    const QByteArray bytes = original.readAll();
    // write() may only fill a buffer, so flush() is needed to bring out a full disk. A partial
    // copy is deleted and never offered for restoring.
    if (backup.write(bytes) != bytes.size() || !backup.flush()) {
        backup.remove();
        return QString();
    }
    return backup.fileName();
}

// A capture still pending is told of its frame by the render thread: it must live until then,
// so it is kept until it is ready and let go from the event loop afterwards.
void keepUntilReady(const QSharedPointer<QQuickItemGrabResult> &grab)
{
    if (!grab)
        return;
    auto *keeper = new QObject;
    QSharedPointer<QQuickItemGrabResult> pending = grab;
    // The captured pointer keeps the capture alive through its own connection. Deleting the keeper
    // breaks that cycle, and doing so later means the capture is not destroyed while it is still
    // emitting.
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, keeper, [keeper, pending] { keeper->deleteLater(); });
}

void restore(const QString &backup, const QString &path)
{
    // The target goes first because QFile::copy() refuses to overwrite an existing file.
    QFile::remove(path);
    if (backup.isEmpty())
        return;
    QFile::copy(backup, path);
    QFile::remove(backup);
}

} // namespace

// ---------------------------------------------------------------------------------------------

PDFExporter::PDFExporter(QQuickItem *item, QObject *parent) : QObject(parent), m_item(item)
{
}

PDFExporter::~PDFExporter() = default;

QString PDFExporter::pdfPath(const QUrl &url)
{
    QString path = url.toLocalFile();
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QLatin1String(".pdf");
    return path;
}

void PDFExporter::cancel()
{
    if (m_state != Running)
        return;
    m_state = Canceled;
    // The loop exists only while drawSnapshot() waits. The canceled signal is left to run(), which
    // sends it after the old file is back.
    if (m_loop)
        m_loop->quit();
}

void PDFExporter::run(bool allBoards, QUrl url, QStringList source)
{
    if (allBoards)
        return;
    m_state = Running;
    const QString path = pdfPath(url);
    // The backup comes before the writer, since painting to the writer overwrites the target.
    const QString backup = QFile::exists(path) ? backUp(path) : QString();
    {
        // The inner scope destroys the writer, which closes the file before it is checked, removed
        // or replaced below.
        QPdfWriter writer(path);
        if (!source.isEmpty())
            drawPictures(writer, source);
        else
            drawSnapshot(writer);
    }
    // A file that could not be made is a failure, not a completed export.
    if (m_state == Done && !QFile::exists(path))
        m_state = Failed;

    // The state returns to Idle before a signal goes out, so a connected slot can start another
    // run.
    const State outcome = m_state;
    m_state = Idle;
    if (outcome == Failed || outcome == Canceled) {
        restore(backup, path);
        if (outcome == Canceled)
            emit canceled();
        else
            emit failed();
        return;
    }
    if (!backup.isEmpty())
        QFile::remove(backup);
    emit completed(path);
}

void PDFExporter::drawPictures(QPdfWriter &writer, const QStringList &sources)
{
    writer.setPageSize(QPageSize(QPageSize::Executive));
    writer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&writer)) {
        m_state = Failed;
        return;
    }
    for (int i = 0; i < sources.size(); ++i) {
        const QImage picture(sources.at(i));
        // The painter keeps its transform across newPage(), so the first picture sets scale and
        // offset for the whole document. A picture that cannot be loaded leaves its page blank; if
        // it is the first, 1280 x 720 is used for the fit.
        if (i == 0) {
            const QSizeF size = picture.isNull() ? QSizeF(1280, 720) : QSizeF(picture.size());
            const int pageWidth = writer.width();
            const int pageHeight = writer.height();
            const double s = std::min(pageWidth / size.width(), pageHeight / size.height());
            // The transforms reach the picture in reverse order: centre it on the origin, scale
            // it, move it to the middle of the page. On a 1000 x 700 page a 2000 x 1000 picture
            // gets s = 0.5 and its corner lands at (0, 100), leaving equal bands above and below.
            painter.translate(pageWidth / 2, pageHeight / 2);
            painter.scale(s, s);
            painter.translate(-size.width() * 0.5, -size.height() * 0.5);
        } else {
            writer.newPage();
        }
        painter.drawImage(QPointF(0, 0), picture);
    }
    painter.end();
    if (m_state == Running)
        m_state = Done;
}

void PDFExporter::drawSnapshot(QPdfWriter &writer)
{
    QSharedPointer<QQuickItemGrabResult> grab = m_item ? m_item->grabToImage() : nullptr;
    if (!grab) {
        // Nothing to wait for: the capture could not start.
        if (m_state == Running)
            m_state = Failed;
        return;
    }
    // The grab delivers its image by signal after a frame is rendered, so events must be processed
    // here for it to arrive.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // The wait ends at the time-out at the latest, whether or not the capture arrives.
    connect(&timer, &QTimer::timeout, &loop, [this, &loop] {
        if (m_state == Running)
            m_state = Failed;
        loop.quit();
    });
    QImage picture;
    bool ready = false;
    // The loop is the context object, so the connection ends with it and a late frame cannot write
    // to the locals captured by reference.
    connect(grab.data(), &QQuickItemGrabResult::ready, &loop, [&] {
        timer.stop();
        picture = grab->image();
        ready = true;
        loop.quit();
    });
    // A cancel arriving while the loop runs ends the wait as well.
    m_loop = &loop;
    timer.start(m_snapshotTimeout);
    loop.exec();
    // Cleared before the local loop is destroyed, or a later cancel() would call into a dead
    // object.
    m_loop = nullptr;
    timer.stop();
    if (!ready)
        keepUntilReady(grab);
    // A time-out or cancel has already set the outcome, which must not be overwritten.
    if (m_state != Running)
        return;
    if (!ready || picture.isNull()) {
        m_state = Failed;
        return;
    }
    drawCapturedPage(writer, picture);
    m_state = Done;
}

void PDFExporter::drawCapturedPage(QPdfWriter &writer, const QImage &picture)
{
    // The layout is set before the painter begins, as the first page and the width and height used
    // below depend on it.
    writer.setPageSize(QPageSize(QPageSize::Executive));
    writer.setPageOrientation(QPageLayout::Landscape);
    // The casts keep the division from truncating: 1000 / 1600 gives 0.625, not 0. The caller has
    // ruled out a null picture, so no divisor is zero.
    const double s = std::min(double(writer.width()) / picture.width(), double(writer.height()) / picture.height());
    QPainter painter(&writer);
    painter.translate(writer.width() / 2, writer.height() / 2);
    painter.scale(s, s);
    painter.translate(-(picture.width() / 2), -(picture.height() / 2));
    painter.drawImage(QPointF(0, 0), picture);
    painter.end();
}

// ---------------------------------------------------------------------------------------------

ImageExporter::ImageExporter(QQuickItem *item, QObject *parent) : QObject(parent), m_item(item)
{
}

ImageExporter::~ImageExporter()
{
    // Disconnecting first keeps the handler from running on a destroyed exporter; a capture still
    // pending is then handed over to live until its frame arrives.
    disconnect(m_connection);
    keepUntilReady(m_grab);
}

QString ImageExporter::imagePath(const QUrl &url)
{
    QString path = url.toLocalFile();
    // toLocalFile() is empty without the file scheme, so a bare path such as out/a is taken as
    // written and becomes out/a.png.
    if (path.isEmpty())
        path = url.toString();
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    return path;
}

void ImageExporter::cancel()
{
    if (m_state == Running)
        m_state = Canceled;
}

void ImageExporter::run(bool allBoards, QUrl url)
{
    if (allBoards)
        return;
    const QString path = imagePath(url);
    QSize size = m_targetSize;
    // Qt counts 0 x 0 as a valid size, so it is turned into the invalid default, which selects the
    // grab at the item's own size.
    if (size == QSize(0, 0))
        size = QSize();
    m_grab = m_item ? (size.isValid() ? m_item->grabToImage(size) : m_item->grabToImage()) : nullptr;
    m_state = Running;
    if (!m_grab) {
        m_state = Failed;
        emit failed();
        return;
    }
    m_connection = connect(m_grab.data(), &QQuickItemGrabResult::ready, this, [this, path] {
        disconnect(m_connection);
        const QImage picture = m_grab ? m_grab->image() : QImage();
        // Let go of the capture once its signal has returned.
        QSharedPointer<QQuickItemGrabResult> done = std::move(m_grab);
        QTimer::singleShot(0, QCoreApplication::instance(), [done] {});
        if (m_state == Running) {
            // A picture that could not be written is reported as a failure.
            if (!picture.isNull() && picture.save(path)) {
                m_state = Done;
                emit completed(path);
            } else {
                m_state = Failed;
                emit failed();
            }
            return;
        }
        // A cancel does not stop the grab: the frame still arrives, its picture is dropped and
        // only now is the cancellation reported.
        if (m_state == Canceled)
            emit canceled();
        m_state = Idle;
    });
}

} // namespace halcyon::whiteboard
