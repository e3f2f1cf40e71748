// The reference for the start-up benchmark: the least a Qt Quick program does to show a
// window, with the same graphics interface as the client.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char **argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true; color: 'white' }\n");
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
