#pragma once

#include <QColor>
#include <QPainterPath>

class QQuickItem;
class QSGNode;

namespace halcyon::whiteboard {

// A filled outline in one colour (a stroke, a frame), as the item's window draws it: triangles
// for the accelerated renderer, a painter's fill for the software renderer, which draws no
// geometry of a material of its own. `oldNode` is what this function returned before for the
// same item (or null); the node returned replaces it.
QSGNode *outlineNode(QQuickItem *item, const QPainterPath &outline, const QColor &colour, QSGNode *oldNode);

} // namespace halcyon::whiteboard
