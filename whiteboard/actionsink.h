#pragma once

#include <whiteboard/vellumtypes.h>

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointF>
#include <QUuid>

namespace halcyon::whiteboard {

class IShape;

// Receives every user action on a canvas as a compact JSON message, while attached to it.
class WhiteboardActionSink : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void sendAction(const QString &json) = 0;

    // Builders of the messages, by the action they report.
    void shapeStarted(IShape *shape, QPointF position);
    void shapeUpdated(QByteArray id, VellumTypes::ShapeType type, QPointF position);
    void shapeEnded(QByteArray id, VellumTypes::ShapeType type, QPointF position);
    void shapeReset(QByteArray id, VellumTypes::ShapeType type);
    void positionUpdated(IShape *shape, int x, int y);
    void positionUpdateEnded(IShape *shape);
    void sizeUpdated(IShape *shape);
    void transformationUpdated(IShape *shape, bool ended);
    void textUpdated(IShape *shape, const QString &text);
    void locked(IShape *shape);
    void unlocked(IShape *shape);
    void deleted(IShape *shape);
    void deleted(const QUuid &id);

private:
    void send(int action, QJsonObject object);
    void sendDeleted(const QString &id);
};

} // namespace halcyon::whiteboard
