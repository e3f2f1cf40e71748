#include <qml/renderloop.h>

#include <QByteArray>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QtGlobal>

#include <cstdlib>

namespace halcyon {

namespace {

const char kVariable[] = "QSG_RENDER_LOOP";

} // namespace

void prepareRenderLoopChoice()
{
    if (!qEnvironmentVariableIsSet(kVariable))
        ::setenv(kVariable, "", 1);
}

bool openGLIsLlvmpipe()
{
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const auto *renderer = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const bool llvmpipe = renderer && qstrncmp(renderer, "llvmpipe", 8) == 0;
    context.doneCurrent();
    return llvmpipe;
}

void chooseRenderLoop()
{
    if (qEnvironmentVariableIsEmpty(kVariable)) {
        if (!qEnvironmentVariableIsSet(kVariable) || !openGLIsLlvmpipe())
            return;
        // The variable exists (prepareRenderLoopChoice): its value is replaced where it stands.
        ::setenv(kVariable, "basic", 1);
    } else if (qgetenv(kVariable) != "basic") {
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
