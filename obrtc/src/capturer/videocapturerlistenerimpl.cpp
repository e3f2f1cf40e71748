/*
 * Re-emits capture reports as Qt signals: a failure loses its source id on the way, and a size
 * change travels as one QSize.
 */
#include <obrtc/capturer/videocapturerlistenerimpl.h>

#include <QDebug>

namespace obrtc {

VideoCapturerListenerImpl::VideoCapturerListenerImpl(QObject *parent) : QObject(parent) {}

void VideoCapturerListenerImpl::onCaptureFailed(const int &)
{
    qDebug() << Q_FUNC_INFO << "Capturer reported permanent failure";
    Q_EMIT capturerError();
}

void VideoCapturerListenerImpl::onResolutionChanged(const int &width, const int &height)
{
    Q_EMIT resolutionChanged(QSize(width, height));
}

} // namespace obrtc
