#include <whiteboard/outlinenode.h>

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <private/qtriangulator_p.h>

#include <algorithm>

namespace halcyon::whiteboard {

namespace {

// The software renderer's form: it hands a render node its painter, clipped and placed on the
// window, and repaints the node's rectangle whenever the node is marked dirty.
class PaintedOutlineNode final : public QSGRenderNode
{
public:
    explicit PaintedOutlineNode(QQuickWindow *window) : m_window(window) {}

    void set(const QPainterPath &outline, const QColor &colour)
    {
        m_outline = outline;
        m_colour = colour;
        // A pixel around the outline for its antialiased edge.
        m_rect = outline.boundingRect().adjusted(-1, -1, 1, 1);
        markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    }

    void render(const RenderState *state) override
    {
        auto *painter = static_cast<QPainter *>(
                m_window->rendererInterface()->getResource(m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // The clip is in window coordinates: it goes in before the node's own transform.
        if (const QRegion *clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(m_outline, m_colour);
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

private:
    QQuickWindow *m_window;
    QPainterPath m_outline;
    QColor m_colour;
    QRectF m_rect;
};

QSGNode *trianglesNode(const QPainterPath &outline, const QColor &colour, QSGNode *oldNode)
{
    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    // The material is marked changed only when it is: a stroke being drawn rebuilds its newest
    // piece's geometry on every move, and the renderer need not look at its material again.
    QSGNode::DirtyState dirty = QSGNode::DirtyGeometry;
    if (!node) {
        node = new QSGGeometryNode;
        auto *material = new QSGFlatColorMaterial;
        material->setColor(colour);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
        dirty |= QSGNode::DirtyMaterial;
    } else if (auto *material = static_cast<QSGFlatColorMaterial *>(node->material());
               material->color() != colour) {
        material->setColor(colour);
        dirty |= QSGNode::DirtyMaterial;
    }

    const QTriangleSet triangles = qTriangulate(outline, QTransform(), 1, false);
    const int vertexCount = triangles.vertices.size() / 2;
    const int indexCount = triangles.indices.size();
    const bool wide = triangles.indices.type() == QVertexIndexVector::UnsignedInt;
    auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertexCount, indexCount,
                                     wide ? QSGGeometry::UnsignedIntType : QSGGeometry::UnsignedShortType);
    // The triangulator yields a plain triangle list, whatever the fill.
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    QSGGeometry::Point2D *vertices = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < vertexCount; ++i)
        vertices[i].set(float(triangles.vertices.at(2 * i)), float(triangles.vertices.at(2 * i + 1)));
    if (indexCount > 0) {
        if (wide) {
            const auto *source = static_cast<const quint32 *>(triangles.indices.data());
            std::copy(source, source + indexCount, geometry->indexDataAsUInt());
        } else {
            const auto *source = static_cast<const quint16 *>(triangles.indices.data());
            std::copy(source, source + indexCount, geometry->indexDataAsUShort());
        }
    }
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->markDirty(dirty);
    return node;
}

} // namespace

QSGNode *outlineNode(QQuickItem *item, const QPainterPath &outline, const QColor &colour, QSGNode *oldNode)
{
    QQuickWindow *window = item->window();
    if (window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto *node = static_cast<PaintedOutlineNode *>(oldNode);
        if (!node)
            node = new PaintedOutlineNode(window);
        node->set(outline, colour);
        return node;
    }
    return trianglesNode(outline, colour, oldNode);
}

} // namespace halcyon::whiteboard
