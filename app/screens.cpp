/*
 * Measures displays in device pixels and picks them by their position in
 * QGuiApplication::screens(), so an index holds only until the list of displays changes.
 */
#include <app/screens.h>

#include <QGuiApplication>
#include <QScreen>

namespace halcyon {

QSize devicePixelSize(const QScreen *screen)
{
    if (!screen)
        return QSize();
    const QRect geometry = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    // Geometry is in logical pixels: 1536x864 at a ratio of 1.25 gives 1920x1080.
    return QSize(qRound(geometry.width() * ratio), qRound(geometry.height() * ratio));
}

int primaryDisplayIndex()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.indexOf(QGuiApplication::primaryScreen());
}

QSize screenSizeForDisplay(int index)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (index >= 0 && index < screens.size())
        return devicePixelSize(screens.at(index));
    return devicePixelSize(QGuiApplication::primaryScreen());
}

} // namespace halcyon
