#pragma once

#include <QColor>
#include <QPainter>
#include <QRasterWindow>

namespace testsupport {

// A window of one colour, titled and placed, that takes no keyboard focus: for a screen or window
// capture, and the source lists, to show and find.
class ColourWindow : public QRasterWindow
{
public:
    ColourWindow(const QColor &colour, const QString &title, const QRect &geometry) : m_colour(colour)
    {
        setTitle(title);
        setGeometry(geometry);
        setFlag(Qt::WindowDoesNotAcceptFocus);
    }
    void setColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }
    // Its middle, in screen coordinates.
    QPoint centre() const { return mapToGlobal(QPoint(width() / 2, height() / 2)); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), m_colour); }

private:
    QColor m_colour;
};

} // namespace testsupport
