#pragma once

#include <whiteboard/shapemodel.h>

#include <limits>

namespace halcyon::whiteboard {

class TextModel;

// Sizes a text box while it is dragged open: anchor, current point and a margin of 18.
class TextShapeFrameCreator : public QObject
{
    Q_OBJECT
public:
    explicit TextShapeFrameCreator(TextModel *model);
    void addPoint(const QPointF &point);

private:
    TextModel *m_model;
    QPointF m_anchor{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
};

class TextModel : public ShapeModel
{
    Q_OBJECT
public:
    explicit TextModel(QObject *parent = nullptr);

    void setText(const QString &text);
    void setBackgroundColor(const QColor &color);

    void addPoint(const QPointF &point) override;
    QColor backgroundColor() const override { return m_backgroundColor; }
    QString text() const override { return m_text; }
    void toVariantMap(QVariantMap &map) const override;
    void fromVariantMap(const QVariantMap &map, bool *changed = nullptr) override;
    void toJson(QJsonObject &json) const override;
    void fromJson(const QJsonObject &json) override;
    void emitAllChanged() override;

signals:
    void textChanged();
    void backgroundColorChanged();

private:
    QString m_text = QStringLiteral(" ");
    QColor m_backgroundColor = Qt::transparent;
    TextShapeFrameCreator m_frameCreator{this};
};

// A sticky note: a text box whose creator sets the type PostIt and the yellow "#ffe401".
class PostItModel : public TextModel
{
public:
    explicit PostItModel(QObject *parent = nullptr) : TextModel(parent) {}
};

} // namespace halcyon::whiteboard
