#pragma once

#include <whiteboard/vellumtypes.h>

#include <QJsonObject>

class QQuickItem;

namespace halcyon::whiteboard {

class IShape;
class ShapeModel;

// Makes models from shape JSON and items for models or shape types.
class ShapeFactory
{
public:
    static ShapeFactory &instance();

    ShapeModel *create(const QJsonObject &json) const;
    IShape *createItem(ShapeModel *model, QQuickItem *parent) const;
    IShape *createItemOfType(int type, QQuickItem *parent) const;

    VellumTypes::SmoothAlgorithm smoothAlgorithm() const { return m_smoothAlgorithm; }
    void setSmoothAlgorithm(int algorithm);

private:
    ShapeFactory() = default;
    IShape *makeItem(int type, ShapeModel *model, QQuickItem *parent) const;

    VellumTypes::SmoothAlgorithm m_smoothAlgorithm = VellumTypes::NoiseReductionSmooth;
};

// The whiteboard's own warning line: bracketed local time, thread and level, then the
// function's signature and the message.
QString whiteboardWarningLine(const char *function, const QString &message);
QString whiteboardLogLine(const char *function, const char *level, const QString &message);
#define VELLUM_WARN(message) qWarning().noquote() << ::halcyon::whiteboard::whiteboardWarningLine(Q_FUNC_INFO, message)

} // namespace halcyon::whiteboard
