#pragma once

#include <QObject>
#include <QString>

// Grabs an area of the primary screen on a worker thread and saves it as a PNG file in the
// temporary folder.
class ScreenshotWorker : public QObject
{
    Q_OBJECT
public:
    ScreenshotWorker(int x, int y, int width, int height, QObject *parent = nullptr);

    // The wait before the grab, 500 ms unless a caller sets another.
    void setDelay(int milliseconds) { m_delay = milliseconds; }

public slots:
    void process();

signals:
    void finished(bool result, QString filePath);
    void error(QString err);

private:
    int m_x, m_y, m_width, m_height;
    int m_delay = 500;
};
