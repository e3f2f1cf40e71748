#pragma once

#include <QHash>
#include <QImage>
#include <QVector>
#include <QList>
#include <QQuickPaintedItem>
#include <QRect>
#include <QRegion>
#include <QUrl>

#include <list>
#include <vector>

namespace halcyon::whiteboard {

class IShape;
struct StoredStroke;

// Shows every finished vector shape of a canvas from one retained raster, in order of creation,
// so that eraser strokes and erase selections clear what was drawn before them. A shape added
// after all others is drawn onto the raster once, on its own; a shape taken away (or one that
// arrives out of order) has the raster tiles it covers repainted from the shapes lying there.
// Removing is by index, so clearing a canvas is linear in its shapes. Stored strokes kept as
// data (no item) are drawn the same way as the shapes' items.
class PixelErasableImage : public QQuickPaintedItem
{
    Q_OBJECT
public:
    static constexpr int kTileSize = 128;
    // Time a frame spends drawing newly added shapes into the raster.
    static constexpr int kFrameBudgetMs = 8;

    explicit PixelErasableImage(QQuickItem *parent = nullptr);

    void addShape(IShape *shape);
    void removeShape(IShape *shape);
    // Removes many shapes (and stored strokes) with one repaint; removing all of them clears the
    // raster.
    void removeShapes(const QList<IShape *> &shapes, const QList<StoredStroke *> &strokes = {});
    // Takes every shape and stroke away and clears the raster.
    void clear();
    // The stroke is drawn, not owned: it stays until it is removed or replaced.
    void addStroke(StoredStroke *stroke);
    // The shape's item takes the stroke's place, drawn the same.
    void replaceStroke(StoredStroke *stroke, IShape *shape);
    void paint(QPainter *painter) override;

    Q_INVOKABLE void addImage(QUrl imagePath);
    Q_INVOKABLE void createPaths(int) {}

    // What is drawn, in order: either a shape's item or a stored stroke.
    struct Entry
    {
        IShape *shape = nullptr;
        StoredStroke *stroke = nullptr;
        const void *key() const { return shape ? static_cast<const void *>(shape) : stroke; }
    };
    const std::list<Entry> &paintList() const { return m_paintList; }
    int imageCount() const { return m_images.size(); }
    // Shapes added at the top and not drawn into the raster yet.
    int pendingCount() const { return int(m_pending.size() - m_pendingDrawn); }
    // Shapes drawn into the raster since it was created (a measure of repaint work).
    qint64 shapesDrawn() const { return m_shapesDrawn; }

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Samples the raster's texture without filtering while it lies 1:1 on the window's pixels,
    // where filtering gives the same pixels at several times the cost for a software rasteriser.
    void chooseFiltering();
    static QRect shapeArea(const IShape *shape);
    static QRect entryArea(const Entry &entry);
    static qint64 entryDate(const Entry &entry);
    void addEntry(const Entry &entry);
    void markStale(const QRect &area);
    void clearPending();
    void bringRasterUpToDate();
    void drawEntry(QPainter *painter, const Entry &entry);
    void drawShape(QPainter *painter, IShape *shape);
    void drawStroke(QPainter *painter, const StoredStroke *stroke);

    std::list<Entry> m_paintList;
    QHash<const void *, std::list<Entry>::iterator> m_index;
    std::vector<Entry> m_pending; // added at the top, not drawn into the raster yet
    size_t m_pendingDrawn = 0; // of those, drawn by earlier frames
    QRegion m_repaintedWhilePending;
    QImage m_raster;
    QVector<bool> m_staleTiles; // tiles to repaint from the paint list
    int m_tileColumns = 0;
    int m_tileRows = 0;
    bool m_anyStale = false;
    qint64 m_shapesDrawn = 0;
    QList<QImage> m_images;
    QMetaObject::Connection m_frameConnection;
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

} // namespace halcyon::whiteboard
