#pragma once

#include <QImage>
#include <QList>
#include <QQuickPaintedItem>
#include <QRect>
#include <QUrl>

#include <list>

class IShape;

// Paints every finished vector shape of a canvas into one raster, in order of creation, so
// that eraser strokes and erase selections clear what was drawn before them.
class PixelErasableImage : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit PixelErasableImage(QQuickItem *parent = nullptr);

    void addShape(IShape *shape);
    void removeShape(IShape *shape);
    void paint(QPainter *painter) override;

    Q_INVOKABLE void addImage(QUrl imagePath);
    Q_INVOKABLE void createPaths(int) {}

    const std::list<IShape *> &paintList() const { return m_paintList; }
    int imageCount() const { return m_images.size(); }

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    static QRect shapeArea(const IShape *shape);
    void markDirty(const QRect &area);
    void drawShape(QPainter *painter, IShape *shape, const QRect &clip);

    std::list<IShape *> m_paintList;
    QList<QRect> m_dirtyRects;
    QList<QImage> m_images;
};

// A saved page: takes over the canvas's shapes and shows them reduced, in a blue frame.
class WhiteboardPage : public QQuickPaintedItem
{
    Q_OBJECT
public:
    explicit WhiteboardPage(QQuickItem *parent = nullptr);
    ~WhiteboardPage() override;

    void addItems(const QList<IShape *> &items);
    void paint(QPainter *painter) override;
    const QList<IShape *> &items() const { return m_items; }

private:
    static int s_counter;
    QList<IShape *> m_items;
};
