#pragma once

#include <platform/pixlane/pixlaneframe.h>

#include <memory>

namespace pixlane {

// Receives decoded frames from the video layer, with the orientation they are to be shown in.
class FrameCapturer
{
public:
    virtual ~FrameCapturer() = default;
    virtual void onFrame(const std::shared_ptr<AVDataFrame> &frame, int orientation) = 0;
};

} // namespace pixlane
