/*
 * Makes the whiteboard usable from QML: one type can be instantiated there, and the others are
 * only exposed by name.
 */
#include <whiteboard/vellumqml.h>

#include <whiteboard/shapeitems.h>
#include <whiteboard/vellumapi.h>
#include <whiteboard/whiteboardcanvas.h>
#include <whiteboard/whiteboardmanager.h>

#include <QQmlEngine>

namespace halcyon::whiteboard {

void registerVellumQmlTypes()
{
    registerVellumMetaTypes();
    qmlRegisterType<WhiteboardCanvas>("Halcyon", 1, 0, "Whiteboard");
    // QML can name an uncreatable type and read its enumerations, but an attempt to instantiate it
    // fails with the given message.
    qmlRegisterUncreatableType<WhiteBoardManager>("Halcyon", 1, 0, "WhiteBoardManager",
                                                           QStringLiteral("WhiteBoardManager is owned by Meeting"));
    qmlRegisterUncreatableType<VellumTypes>("Halcyon", 1, 0, "VellumTypes",
                                            QStringLiteral("VellumTypes holds enumerations only"));
    qmlRegisterUncreatableType<IShape>("Halcyon", 1, 0, "IShape",
                                       QStringLiteral("Shapes are made by the whiteboard"));
}

} // namespace halcyon::whiteboard
