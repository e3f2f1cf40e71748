#pragma once

#include <QHash>
#include <QImage>
#include <QVector>
#include <QList>
#include <QQuickPaintedItem>
#include <QRect>
#include <QUrl>

#include <list>
#include <vector>

class IShape;

// Shows every finished vector shape of a canvas from one retained raster, in order of creation,
// so that eraser strokes and erase selections clear what was drawn before them. A shape added
// after all others is drawn onto the raster once, on its own; a shape taken away (or one that
// arrives out of order) has the raster tiles it covers repainted from the shapes lying there.
// Removing is by index, so clearing a canvas is linear in its shapes.
class PixelErasableImage : public QQuickPaintedItem
{
    Q_OBJECT
public:
    static constexpr int kTileSize = 128;

    explicit PixelErasableImage(QQuickItem *parent = nullptr);

    void addShape(IShape *shape);
    void removeShape(IShape *shape);
    // Removes many shapes with one repaint; removing all of them clears the raster.
    void removeShapes(const QList<IShape *> &shapes);
    void paint(QPainter *painter) override;

    Q_INVOKABLE void addImage(QUrl imagePath);
    Q_INVOKABLE void createPaths(int) {}

    const std::list<IShape *> &paintList() const { return m_paintList; }
    int imageCount() const { return m_images.size(); }
    // Shapes drawn into the raster since it was created (a measure of repaint work).
    qint64 shapesDrawn() const { return m_shapesDrawn; }

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    static QRect shapeArea(const IShape *shape);
    void markStale(const QRect &area);
    void bringRasterUpToDate();
    void drawShape(QPainter *painter, IShape *shape);

    std::list<IShape *> m_paintList;
    QHash<const IShape *, std::list<IShape *>::iterator> m_index;
    std::vector<IShape *> m_pending; // added at the top, not drawn into the raster yet
    QImage m_raster;
    QVector<bool> m_staleTiles; // tiles to repaint from the paint list
    int m_tileColumns = 0;
    int m_tileRows = 0;
    bool m_anyStale = false;
    qint64 m_shapesDrawn = 0;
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
    // Hands the items back: the page no longer holds or deletes them.
    void takeItems() { m_items.clear(); }

private:
    static int s_counter;
    QList<IShape *> m_items;
};
