/*
 * Turns canvas actions into JSON messages for a subclass to deliver. The public builders collect
 * the fields of an action and pass them with its number to send(), which adds the number and hands
 * compact text to sendAction(). A group is reported through its members' ids, either as an array
 * in one message or as one message per member, while a single shape gives its own id as a string.
 * Builders that take a shape send nothing when it is null.
 */
#include <whiteboard/actionsink.h>

#include <whiteboard/selection.h>
#include <whiteboard/shapeitems.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace halcyon::whiteboard {

namespace {

// Both the type number and the cast must agree, which is what lets the callers use static_cast to
// GroupedShape afterwards.
bool isGroup(IShape *shape)
{
    return shape && shape->type() == VellumTypes::GroupedShape && qobject_cast<GroupedShape *>(shape);
}

// Call only after isGroup() has returned true, since the cast here is unchecked.
QJsonArray memberIds(IShape *shape)
{
    QJsonArray ids;
    for (const QUuid &id : static_cast<GroupedShape *>(shape)->memberIds())
        ids.append(id.toString(QUuid::WithBraces));
    return ids;
}

QString idText(IShape *shape)
{
    return QString::fromLatin1(shape->id());
}

// Rounds to float precision and widens again, so 0.1 goes out as 0.10000000149011612.
double single(double value)
{
    return double(float(value));
}

} // namespace

void WhiteboardActionSink::send(int action, QJsonObject object)
{
    object.insert(QStringLiteral("action"), action);
    sendAction(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

void WhiteboardActionSink::shapeStarted(IShape *shape, QPointF position)
{
    if (!shape)
        return;
    // Colours travel as signed 32-bit numbers: 0xffff0000 is sent as -65536.
    send(0, {{QStringLiteral("uuid"), idText(shape)},
             {QStringLiteral("type"), shape->type()},
             {QStringLiteral("line-color"), qint32(shape->lineColorRgba())},
             {QStringLiteral("line-width"), shape->lineWidth()},
             {QStringLiteral("brush-color"), qint32(shape->brushColorRgba())},
             {QStringLiteral("x"), position.x()},
             {QStringLiteral("y"), position.y()}});
}

void WhiteboardActionSink::shapeUpdated(QByteArray id, VellumTypes::ShapeType type, QPointF position)
{
    send(1, {{QStringLiteral("uuid"), QString::fromLatin1(id)}, {QStringLiteral("type"), int(type)},
             {QStringLiteral("x"), position.x()}, {QStringLiteral("y"), position.y()}});
}

void WhiteboardActionSink::shapeEnded(QByteArray id, VellumTypes::ShapeType type, QPointF position)
{
    send(2, {{QStringLiteral("uuid"), QString::fromLatin1(id)}, {QStringLiteral("type"), int(type)},
             {QStringLiteral("x"), position.x()}, {QStringLiteral("y"), position.y()}});
}

void WhiteboardActionSink::shapeReset(QByteArray id, VellumTypes::ShapeType type)
{
    send(19, {{QStringLiteral("uuid"), QString::fromLatin1(id)}, {QStringLiteral("type"), int(type)}});
}

void WhiteboardActionSink::positionUpdated(IShape *shape, int x, int y)
{
    if (!shape)
        return;
    // For a group the caller's x and y are sent, with the members' ids; for a single shape they
    // are ignored and the shape's own position is used.
    if (isGroup(shape)) {
        send(4, {{QStringLiteral("uuid"), memberIds(shape)}, {QStringLiteral("type"), shape->type()},
                 {QStringLiteral("x"), double(x)}, {QStringLiteral("y"), double(y)}});
    } else {
        send(3, {{QStringLiteral("uuid"), idText(shape)}, {QStringLiteral("type"), shape->type()},
                 {QStringLiteral("x"), shape->x()}, {QStringLiteral("y"), shape->y()}});
    }
}

void WhiteboardActionSink::positionUpdateEnded(IShape *shape)
{
    if (!shape)
        return;
    if (isGroup(shape)) {
        // The closing message of a group carries no coordinates, unlike that of a single shape.
        send(6, {{QStringLiteral("uuid"), memberIds(shape)}, {QStringLiteral("type"), shape->type()}});
    } else {
        send(5, {{QStringLiteral("uuid"), idText(shape)}, {QStringLiteral("type"), shape->type()},
                 {QStringLiteral("x"), shape->x()}, {QStringLiteral("y"), shape->y()}});
    }
}

void WhiteboardActionSink::sizeUpdated(IShape *shape)
{
    if (!shape)
        return;
    // One action number serves both cases, so a receiver tells them apart by whether uuid is an
    // array or a string. The QJsonValue wrappers give both branches one type.
    send(7, {{QStringLiteral("uuid"), isGroup(shape) ? QJsonValue(memberIds(shape)) : QJsonValue(idText(shape))},
             {QStringLiteral("type"), shape->type()},
             {QStringLiteral("width"), shape->width()},
             {QStringLiteral("height"), shape->height()}});
}

void WhiteboardActionSink::transformationUpdated(IShape *shape, bool ended)
{
    if (!shape)
        return;
    const int action = ended ? 9 : 8;
    if (isGroup(shape)) {
        // A group is split into one message per member, each with the group's scale and a rotation
        // of 0. An empty group sends nothing.
        for (IShape *member : static_cast<GroupedShape *>(shape)->members()) {
            send(action, {{QStringLiteral("uuid"), idText(member)}, {QStringLiteral("type"), member->type()},
                          {QStringLiteral("rotate"), 0.0}, {QStringLiteral("scale"), single(shape->scale())}});
        }
        return;
    }
    send(action, {{QStringLiteral("uuid"), idText(shape)}, {QStringLiteral("type"), shape->type()},
                  {QStringLiteral("rotate"), single(shape->rotation())},
                  {QStringLiteral("scale"), single(shape->scale())}});
}

void WhiteboardActionSink::textUpdated(IShape *shape, const QString &text)
{
    if (!shape)
        return;
    send(10, {{QStringLiteral("uuid"), idText(shape)}, {QStringLiteral("type"), shape->type()},
              {QStringLiteral("text"), text}});
}

void WhiteboardActionSink::locked(IShape *shape)
{
    if (!shape)
        return;
    if (isGroup(shape))
        send(12, {{QStringLiteral("uuid"), memberIds(shape)}});
    else
        send(11, {{QStringLiteral("uuid"), idText(shape)}});
}

void WhiteboardActionSink::unlocked(IShape *shape)
{
    if (!shape)
        return;
    if (isGroup(shape))
        send(14, {{QStringLiteral("uuid"), memberIds(shape)}});
    else
        send(13, {{QStringLiteral("uuid"), idText(shape)}});
}

void WhiteboardActionSink::deleted(IShape *shape)
{
    if (!shape)
        return;
    sendDeleted(idText(shape));
}

void WhiteboardActionSink::deleted(const QUuid &id)
{
    sendDeleted(id.toString(QUuid::WithBraces));
}

// Sends 13, the number unlocked() uses for a single shape, before 15, so a receiver sees the shape
// unlocked before it is deleted.
void WhiteboardActionSink::sendDeleted(const QString &id)
{
    send(13, {{QStringLiteral("uuid"), id}});
    send(15, {{QStringLiteral("uuid"), id}});
}

} // namespace halcyon::whiteboard
