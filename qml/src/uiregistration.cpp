/*
 * Makes the interface's C++ classes known to QML under fixed module names and versions, so it must
 * run before any QML that imports them is loaded.
 */
#include <qml/uiregistration.h>

#include <qml/paintedwindowshape.h>
#include <qml/thememanager.h>
#include <qml/translationsmanager.h>
#include <qml/utils.h>
#include <qml/windowminimizer.h>

#include <QQmlEngine>

namespace halcyon {

void registerUiQmlTypes()
{
    qmlRegisterSingletonType<Utils>("Screen", 1, 0, "Utils", createUtilsSingleton);
    qmlRegisterSingletonType<TranslationsManager>("Halcyon", 1, 0, "TranslatorManager",
                                                  createTranslationsManagerSingleton);
    qmlRegisterSingletonType<theme::ThemeManager>("Halcyon", 1, 0, "ThemeManager", createThemeManagerSingleton);
    // Unlike the singletons, these are created by QML wherever they are declared.
    qmlRegisterType<PaintedWindowShape>("Halcyon", 1, 0, "PaintedWindowShape");
    qmlRegisterType<WindowMinimizer>("Halcyon", 1, 0, "WindowMinimizer");
}

} // namespace halcyon
