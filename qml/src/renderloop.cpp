#include <qml/renderloop.h>

#include <platform/window/openglrenderer.h>

#include <QByteArray>
#include <QSurfaceFormat>
#include <QtGlobal>

namespace halcyon {

void chooseRenderLoop()
{
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) {
        if (!platform::openGLIsLlvmpipe())
            return;
        qputenv("QSG_RENDER_LOOP", QByteArrayLiteral("basic"));
    } else if (qgetenv("QSG_RENDER_LOOP") != "basic") {
        return;
    }
    // That loop draws every window with the OpenGL context made for the first one: the windows
    // that show through where they paint nothing (the annotation window, the pen's colours) keep
    // their alpha channel only if every window asks for one.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setAlphaBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
}

} // namespace halcyon
