#include <whiteboard/pixelerasableimage.h>

#include <whiteboard/fixedshapemodel.h>
#include <whiteboard/penitem.h>
#include <whiteboard/penmodel.h>
#include <whiteboard/shapefactory.h>
#include <whiteboard/shapeitems.h>
#include <whiteboard/storedstroke.h>

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPainter>
#include <QQuickWindow>
#include <QThreadPool>
#include <QUrl>

#include <cmath>
#include <memory>

namespace halcyon::whiteboard {

PixelErasableImage::PixelErasableImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    setRenderTarget(QQuickPaintedItem::Image);
}

QRect PixelErasableImage::shapeArea(const IShape *shape)
{
    // The stroke's pen reaches beyond the item's frame.
    return shape->boundingRect().toRect().translated(int(shape->x()), int(shape->y())).adjusted(-27, -27, 27, 27);
}

void PixelErasableImage::markStale(const QRect &area)
{
    if (m_raster.isNull())
        return;
    const QRect clipped = area.intersected(m_raster.rect());
    if (clipped.isEmpty())
        return;
    for (int row = clipped.top() / kTileSize; row <= clipped.bottom() / kTileSize; ++row) {
        for (int column = clipped.left() / kTileSize; column <= clipped.right() / kTileSize; ++column)
            m_staleTiles[row * m_tileColumns + column] = true;
    }
    m_anyStale = true;
}

QRect PixelErasableImage::entryArea(const Entry &entry)
{
    return entry.shape ? shapeArea(entry.shape) : entry.stroke->area;
}

qint64 PixelErasableImage::entryDate(const Entry &entry)
{
    if (entry.stroke)
        return entry.stroke->creationDate;
    return entry.shape->model() ? entry.shape->model()->creationDate() : 0;
}

void PixelErasableImage::addShape(IShape *shape)
{
    addEntry(Entry{shape, nullptr});
}

void PixelErasableImage::addStroke(StoredStroke *stroke)
{
    addEntry(Entry{nullptr, stroke});
}

void PixelErasableImage::addEntry(const Entry &entry)
{
    // The list is kept in order, so placing the newcomer is the whole sort: after every shape
    // of the same or an earlier date.
    const qint64 date = entryDate(entry);
    auto it = m_paintList.end();
    while (it != m_paintList.begin() && entryDate(*std::prev(it)) > date)
        --it;
    const bool onTop = it == m_paintList.end();
    m_index.insert(entry.key(), m_paintList.insert(it, entry));
    const QRect area = entryArea(entry);
    if (onTop)
        m_pending.push_back(entry);
    else
        markStale(area); // below later shapes: repainted where it lies, under them
    update(area);
}

void PixelErasableImage::replaceStroke(StoredStroke *stroke, IShape *shape)
{
    const auto found = m_index.constFind(stroke);
    if (found == m_index.cend()) {
        addShape(shape);
        return;
    }
    const auto it = found.value();
    m_index.erase(found);
    *it = Entry{shape, nullptr};
    m_index.insert(shape, it);
    // A stroke still waiting to be drawn is skipped now that its key is gone: its tiles are
    // repainted in order instead.
    if (!m_pending.empty()) {
        markStale(shapeArea(shape).united(stroke->area));
        update();
    }
}

void PixelErasableImage::removeShape(IShape *shape)
{
    removeShapes({shape});
}

void PixelErasableImage::removeShapes(const QList<IShape *> &shapes, const QList<StoredStroke *> &strokes)
{
    QList<QRect> areas;
    areas.reserve(shapes.size() + strokes.size());
    auto remove = [&](const void *key) {
        const auto found = m_index.constFind(key);
        if (found == m_index.cend())
            return;
        areas.append(entryArea(*found.value()));
        m_paintList.erase(found.value());
        m_index.erase(found);
    };
    for (IShape *shape : shapes)
        remove(shape);
    for (StoredStroke *stroke : strokes)
        remove(stroke);
    if (areas.isEmpty())
        return;
    if (m_paintList.empty()) {
        clear(); // nothing left
        return;
    }
    // A shape still waiting to be drawn is skipped when the waiting ones are drawn; the tiles
    // under every removed shape are repainted from the shapes left there.
    for (const QRect &area : qAsConst(areas)) {
        markStale(area);
        update(area);
    }
}

void PixelErasableImage::clear()
{
    // The raster is cleared, nothing is repainted. The list and its index are freed on a pool
    // thread: with thousands of shapes that is most of the work.
    auto dropped = std::make_shared<std::pair<std::list<Entry>, QHash<const void *, std::list<Entry>::iterator>>>();
    dropped->first.swap(m_paintList);
    dropped->second.swap(m_index);
    QThreadPool::globalInstance()->start([dropped = std::move(dropped)]() mutable { dropped.reset(); });
    clearPending();
    if (!m_raster.isNull())
        m_raster.fill(Qt::transparent);
    m_staleTiles.fill(false);
    m_anyStale = false;
    update();
}

void PixelErasableImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // A resized raster is painted afresh: every shape is drawn again, once.
    const QSize size = newGeometry.size().toSize();
    if (size.isEmpty()) {
        m_raster = QImage();
        m_staleTiles.clear();
        m_tileColumns = m_tileRows = 0;
        m_anyStale = false;
        return;
    }
    m_raster = QImage(size, QImage::Format_ARGB32_Premultiplied);
    m_raster.fill(Qt::transparent);
    m_tileColumns = (size.width() + kTileSize - 1) / kTileSize;
    m_tileRows = (size.height() + kTileSize - 1) / kTileSize;
    m_staleTiles = QVector<bool>(m_tileColumns * m_tileRows, false);
    m_anyStale = false;
    clearPending();
    if (!m_paintList.empty()) {
        markStale(m_raster.rect());
        update();
    }
}

void PixelErasableImage::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    QObject::disconnect(m_frameConnection);
    if (value.window) {
        // Run before every frame is synchronised: a scale or position set on any item above
        // this one changes how the raster lies on the window without telling it.
        m_frameConnection = connect(value.window, &QQuickWindow::afterAnimating, this,
                                    &PixelErasableImage::chooseFiltering);
        chooseFiltering();
    }
}

void PixelErasableImage::chooseFiltering()
{
    const QQuickWindow *w = window();
    if (!w || width() <= 0 || height() <= 0)
        return;
    const double ratio = w->effectiveDevicePixelRatio();
    const QPointF origin = mapToScene(QPointF(0, 0)) * ratio;
    const QPointF right = mapToScene(QPointF(width(), 0)) * ratio - origin;
    const QPointF down = mapToScene(QPointF(0, height())) * ratio - origin;
    auto same = [](double a, double b) { return std::abs(a - b) < 1e-3; };
    // The texture has the item's size in device pixels: without scaling, rotation or a
    // fractional offset, each of its texels covers exactly one pixel.
    const bool oneToOne = same(origin.x(), std::round(origin.x())) && same(origin.y(), std::round(origin.y()))
            && same(right.x(), width() * ratio) && same(right.y(), 0) && same(down.x(), 0)
            && same(down.y(), height() * ratio);
    if (smooth() == oneToOne)
        setSmooth(!oneToOne);
}

void PixelErasableImage::clearPending()
{
    m_pending.clear();
    m_pendingDrawn = 0;
    m_repaintedWhilePending = QRegion();
}

void PixelErasableImage::bringRasterUpToDate()
{
    if (m_raster.isNull())
        return;
    QPainter painter(&m_raster);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QRegion stale;
    if (m_anyStale) {
        for (int row = 0; row < m_tileRows; ++row) {
            for (int column = 0; column < m_tileColumns; ++column) {
                if (m_staleTiles.at(row * m_tileColumns + column))
                    stale += QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) & m_raster.rect();
            }
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect &tile : stale)
            painter.fillRect(tile, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Every shape lying on a stale tile, in order: the tiles come out as if painted afresh,
        // the shapes waiting to be drawn among them.
        const QRect bounds = stale.boundingRect();
        painter.setClipRegion(stale);
        for (const Entry &entry : m_paintList) {
            const QRect area = entryArea(entry);
            if (!area.intersects(bounds) || !stale.intersects(area))
                continue;
            drawEntry(&painter, entry);
        }
        m_staleTiles.fill(false);
        m_anyStale = false;
    }

    if (!m_pending.empty()) {
        // Tiles repainted whole while shapes were waiting hold those shapes already.
        m_repaintedWhilePending += stale;
        if (m_repaintedWhilePending.isEmpty())
            painter.setClipping(false);
        else
            painter.setClipRegion(QRegion(m_raster.rect()) - m_repaintedWhilePending);
        // A frame draws what it can in its budget; the rest waits for the next frame, so that
        // thousands of strokes arriving at once (a replay) show over a few frames instead of
        // holding one frame (and the GUI thread, which waits for it) until all are drawn.
        QElapsedTimer budget;
        budget.start();
        while (m_pendingDrawn < m_pending.size()) {
            const Entry &entry = m_pending.at(m_pendingDrawn++);
            if (!m_index.contains(entry.key()))
                continue; // removed before it was drawn
            drawEntry(&painter, entry);
            if (budget.elapsed() >= kFrameBudgetMs)
                break;
        }
        if (m_pendingDrawn < m_pending.size()) {
            QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
        } else {
            m_pending.clear();
            m_pendingDrawn = 0;
            m_repaintedWhilePending = QRegion();
        }
    }
}

void PixelErasableImage::paint(QPainter *painter)
{
    bringRasterUpToDate();
    if (m_raster.isNull())
        return;
    // The painter is clipped to what changed; the raster holds the result.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(QPointF(0, 0), m_raster);
}

void PixelErasableImage::drawEntry(QPainter *painter, const Entry &entry)
{
    painter->save();
    if (entry.shape)
        drawShape(painter, entry.shape);
    else
        drawStroke(painter, entry.stroke);
    painter->restore();
}

void PixelErasableImage::drawStroke(QPainter *painter, const StoredStroke *stroke)
{
    ++m_shapesDrawn;
    QPen pen = stroke->pen();
    if (stroke->type == VellumTypes::Eraser) {
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        pen.setColor(Qt::transparent);
    } else {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(stroke->path());
}

void PixelErasableImage::drawShape(QPainter *painter, IShape *shape)
{
    ++m_shapesDrawn;
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const int type = shape->type();
    QPen pen = shape->pen();
    const QPointF p = shape->position();
    switch (type) {
    case VellumTypes::Pen:
    case VellumTypes::Highlight:
    case VellumTypes::Eraser: {
        auto *model = qobject_cast<PenModel *>(shape->model());
        if (!model)
            return;
        QPainterPath path = model->path();
        path.translate(shape->x(), shape->y());
        if (type == VellumTypes::Eraser) {
            painter->setCompositionMode(QPainter::CompositionMode_Source);
            pen.setColor(Qt::transparent);
        }
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
        return;
    }
    default:
        break;
    }

    auto *fixed = qobject_cast<FixedShapeModel *>(shape->model());
    if (!fixed) {
        VELLUM_WARN(QStringLiteral("Unknown shape type"));
        return;
    }
    const QPointF s = fixed->startPoint();
    const QPointF e = fixed->endPoint();
    const QRectF rect(p + s, QSizeF(e.x() - s.x(), e.y() - s.y()));
    switch (type) {
    case VellumTypes::Rectangle:
        painter->setPen(pen);
        painter->setBrush(QBrush(fixed->brushColor(), Qt::SolidPattern));
        painter->drawRect(rect);
        break;
    case VellumTypes::EraseSelection:
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        pen.setColor(Qt::transparent);
        painter->setPen(pen);
        painter->setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        painter->drawRect(rect);
        break;
    case VellumTypes::Ellipse:
        painter->setPen(pen);
        painter->setBrush(QBrush(fixed->brushColor(), Qt::SolidPattern));
        painter->drawEllipse(rect);
        break;
    case VellumTypes::Line:
        painter->setPen(pen);
        painter->drawLine(p + s, p + e);
        break;
    case VellumTypes::Arrow: {
        painter->setPen(pen);
        painter->drawLine(p + s, p + e);
        const auto corners = ArrowShapeItem::headCorners(s, e, shape->lineWidth());
        QPainterPath head;
        head.moveTo(p + corners.first);
        head.lineTo(p + e);
        head.lineTo(p + corners.second);
        head.closeSubpath();
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(head);
        break;
    }
    default:
        VELLUM_WARN(QStringLiteral("Unknown shape type"));
        break;
    }
}

void PixelErasableImage::addImage(QUrl imagePath)
{
    if (imagePath.isEmpty())
        return;
    const QImage image(imagePath.toLocalFile());
    if (image.isNull())
        return;
    m_images.append(image);
    update();
}

// ---------------------------------------------------------------------------------------------

int WhiteboardPage::s_counter = 1;

WhiteboardPage::WhiteboardPage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    setRenderTarget(QQuickPaintedItem::Image);
    // The object name carries the class name without its namespace, as "WhiteboardPage1".
    const QString className = QString::fromLatin1(metaObject()->className());
    setObjectName(QStringLiteral("%1%2").arg(className.mid(className.lastIndexOf(QLatin1Char(':')) + 1)).arg(s_counter++));
}

WhiteboardPage::~WhiteboardPage()
{
    qDeleteAll(m_items);
}

void WhiteboardPage::addItems(const QList<IShape *> &items)
{
    for (IShape *item : items) {
        item->setParentItem(this);
        item->markSaved();
        m_items.append(item);
    }
}

void WhiteboardPage::paint(QPainter *painter)
{
    painter->setPen(QPen(QBrush(Qt::blue), 20, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(boundingRect());
}

} // namespace halcyon::whiteboard
