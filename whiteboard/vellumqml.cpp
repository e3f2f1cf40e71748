#include "vellumqml.h"

#include "shapeitems.h"
#include "vellumapi.h"
#include "whiteboardcanvas.h"
#include "whiteboardmanager.h"

#include <QQmlEngine>

void registerVellumQmlTypes()
{
    registerVellumMetaTypes();
    qmlRegisterType<WhiteboardCanvas>("Halcyon", 1, 0, "Whiteboard");
    qmlRegisterUncreatableType<halcyon::WhiteBoardManager>("Halcyon", 1, 0, "WhiteBoardManager",
                                                           QStringLiteral("WhiteBoardManager is owned by Meeting"));
    qmlRegisterUncreatableType<VellumTypes>("Halcyon", 1, 0, "VellumTypes",
                                            QStringLiteral("VellumTypes holds enumerations only"));
    qmlRegisterUncreatableType<IShape>("Halcyon", 1, 0, "IShape",
                                       QStringLiteral("Shapes are made by the whiteboard"));
}
