#pragma once

#include <functional>
#include <memory>

namespace obrtc {

// The audio device module the core owns from init to deinit: recording and
// playout devices of calls. The audio code provides the implementation and
// registers how to create it with WebRTCCore::setAudioDeviceModuleCreator.
class AudioDeviceModule
{
public:
    virtual ~AudioDeviceModule();
};

using AudioDeviceModuleCreator = std::function<std::shared_ptr<AudioDeviceModule>()>;

} // namespace obrtc
