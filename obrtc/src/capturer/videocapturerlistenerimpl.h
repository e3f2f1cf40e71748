#pragma once

#include <obrtc/capturer/videocapturerlistener.h>

#include <QObject>
#include <QSize>

namespace obrtc {

// Turns a capture module's notifications into Qt signals (emitted on the capture thread).
class VideoCapturerListenerImpl : public QObject, public VideoCapturerListener
{
    Q_OBJECT
    Q_INTERFACES(obrtc::VideoCapturerListener)
public:
    explicit VideoCapturerListenerImpl(QObject *parent = nullptr);

    void onCaptureFailed(const int &sourceId) override;
    void onResolutionChanged(const int &width, const int &height) override;

Q_SIGNALS:
    void capturerError();
    void resolutionChanged(QSize resolution);
};

} // namespace obrtc
