#include "pixelerasableimage.h"

#include "penitem.h"
#include "shapefactory.h"
#include "shapeitems.h"

#include <QPainter>
#include <QUrl>

#include <cmath>

PixelErasableImage::PixelErasableImage(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    setRenderTarget(QQuickPaintedItem::Image);
}

QRect PixelErasableImage::shapeArea(const IShape *shape)
{
    return shape->boundingRect().toRect().translated(int(shape->x()), int(shape->y()));
}

void PixelErasableImage::markDirty(const QRect &area)
{
    m_dirtyRects.append(area);
    update(area);
}

void PixelErasableImage::addShape(IShape *shape)
{
    // The list is kept in order, so placing the newcomer is the whole sort: after every shape
    // of the same or an earlier date.
    auto date = [](const IShape *s) { return s->model() ? s->model()->creationDate() : 0; };
    auto it = m_paintList.end();
    while (it != m_paintList.begin() && date(*std::prev(it)) > date(shape))
        --it;
    // A shape placed ahead of later ones is repainted where it lies, below them.
    m_paintList.insert(it, shape);
    markDirty(shapeArea(shape));
}

void PixelErasableImage::removeShape(IShape *shape)
{
    m_paintList.remove(shape);
    markDirty(shapeArea(shape));
}

void PixelErasableImage::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A resized raster is painted afresh: every shape has to be drawn again.
    if (newGeometry.size() != oldGeometry.size() && !m_paintList.empty())
        markDirty(QRect(QPoint(0, 0), newGeometry.size().toSize()));
}

void PixelErasableImage::paint(QPainter *painter)
{
    if (m_paintList.empty() || m_dirtyRects.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing, true);
    setRenderTarget(QQuickPaintedItem::Image);

    QRect united = m_dirtyRects.first();
    for (const QRect &r : qAsConst(m_dirtyRects))
        united = united.united(r);
    const QRect clip = united.adjusted(-27, -27, 27, 27);

    for (IShape *shape : m_paintList) {
        if (!shapeArea(shape).intersects(united))
            continue;
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        drawShape(painter, shape, clip);
        painter->restore();
    }
    m_dirtyRects.clear();
}

void PixelErasableImage::drawShape(QPainter *painter, IShape *shape, const QRect &clip)
{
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
        // Only the neighbourhood of the repainted area is drawn. Clipping the painter rather than
        // intersecting the stroke's path keeps straight strokes (whose path encloses no area)
        // and the curve pieces alike.
        painter->setClipRect(clip, Qt::IntersectClip);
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
    setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(metaObject()->className())).arg(s_counter++));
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
