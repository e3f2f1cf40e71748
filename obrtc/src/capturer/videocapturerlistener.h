#pragma once

namespace obrtc {

// Told by a screen or window capture module, on its capture thread, when the capture failed
// for good and when the size of the delivered pictures changed.
class VideoCapturerListener
{
public:
    virtual ~VideoCapturerListener() = default;
    virtual void onCaptureFailed(const int &sourceId) = 0;
    virtual void onResolutionChanged(const int &width, const int &height) = 0;
};

} // namespace obrtc

#include <QObject>
Q_DECLARE_INTERFACE(obrtc::VideoCapturerListener, "VideoCapturerListener")
