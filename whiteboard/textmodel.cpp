/*
 * Holds a text shape's content and background colour on top of the shared shape state, and saves
 * and loads both. Points added during a drag go to the frame creator, which writes position and
 * size back into the model. Loading sets the two fields without a signal, so emitAllChanged is
 * there to announce them.
 */
#include <whiteboard/textmodel.h>

#include <whiteboard/shapejson.h>

#include <limits>

namespace halcyon::whiteboard {

using namespace ShapeJson;

// ---------------------------------------------------------------------------------------------
// Text boxes and sticky notes

TextShapeFrameCreator::TextShapeFrameCreator(TextModel *model) : QObject(nullptr), m_model(model)
{
}

void TextShapeFrameCreator::addPoint(const QPointF &point)
{
    // Both coordinates at the largest double mean that no anchor is set yet, so the first point
    // becomes the fixed corner.
    if (m_anchor.x() == std::numeric_limits<double>::max() && m_anchor.y() == std::numeric_limits<double>::max())
        m_anchor = point;
    const QPointF a = m_anchor;
    // The box spans anchor and point in any drag direction, with 18 units of margin on each side.
    // Anchor (100, 100) and point (60, 150) give position (42, 82) and size 76 by 86.
    m_model->setPosition(QPointF(qMin(a.x(), point.x()) - 18, qMin(a.y(), point.y()) - 18));
    m_model->setSize(QSizeF(qAbs(a.x() - point.x()) + 36, qAbs(a.y() - point.y()) + 36));
}

TextModel::TextModel(QObject *parent) : ShapeModel(parent)
{
    m_type = VellumTypes::Text;
}

void TextModel::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void TextModel::setBackgroundColor(const QColor &color)
{
    if (m_backgroundColor == color)
        return;
    m_backgroundColor = color;
    emit backgroundColorChanged();
}

void TextModel::addPoint(const QPointF &point)
{
    m_frameCreator.addPoint(point);
}

void TextModel::toVariantMap(QVariantMap &map) const
{
    ShapeModel::toVariantMap(map);
    map.insert(QStringLiteral("text"), m_text);
    map.insert(QStringLiteral("backgroundcolor"), m_backgroundColor);
}

void TextModel::fromVariantMap(const QVariantMap &map, bool *changed)
{
    ShapeModel::fromVariantMap(map, changed);
    // A missing key keeps the current value, so a partial map can update a single field.
    m_text = map.value(QStringLiteral("text"), m_text).toString();
    m_backgroundColor = map.value(QStringLiteral("backgroundcolor"), m_backgroundColor).value<QColor>();
}

void TextModel::toJson(QJsonObject &json) const
{
    ShapeModel::toJson(json);
    json.insert(QStringLiteral("text"), m_text);
    json.insert(QStringLiteral("backgroundcolor"), colorToJson(m_backgroundColor));
}

void TextModel::fromJson(const QJsonObject &json)
{
    ShapeModel::fromJson(json);
    // Unlike the variant map, a missing text key here empties the text.
    m_text = json.value(QStringLiteral("text")).toString();
    m_backgroundColor = colorFromJson(json.value(QStringLiteral("backgroundcolor")));
}

void TextModel::emitAllChanged()
{
    ShapeModel::emitAllChanged();
    emit textChanged();
    emit backgroundColorChanged();
}

} // namespace halcyon::whiteboard
