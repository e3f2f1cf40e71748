#pragma once

#include <obrtc/capability.h>
#include <obrtc/videoframe.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace obrtc {

// Names the devices of one kind and the capture formats of each.
class DeviceInfoImpl
{
public:
    virtual ~DeviceInfoImpl() = default;

    virtual uint32_t NumberOfDevices() = 0;
    // Fills the name and unique id of device `deviceNumber`; 0 on success.
    virtual int32_t GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8,
                                  uint32_t deviceNameLength, char *deviceUniqueIdUTF8,
                                  uint32_t deviceUniqueIdUTF8Length,
                                  char *productUniqueIdUTF8 = nullptr,
                                  uint32_t productUniqueIdUTF8Length = 0) = 0;
    virtual int32_t DisplayCaptureSettingsDialogBox(const char *deviceUniqueIdUTF8,
                                                    const char *dialogTitleUTF8,
                                                    void *parentWindow, uint32_t positionX,
                                                    uint32_t positionY) = 0;
    virtual int32_t Init() = 0;

    // The formats of a device; the list is (re)built by CreateCapabilityMap when another
    // device is asked for.
    int32_t NumberOfCapabilities(const char *deviceUniqueIdUTF8);
    int32_t GetCapability(const char *deviceUniqueIdUTF8, uint32_t deviceCapabilityNumber,
                          VideoCaptureCapability &capability);

protected:
    virtual int32_t CreateCapabilityMap(const char *deviceUniqueIdUTF8) = 0;

    std::vector<VideoCaptureCapability> _captureCapabilities;
    std::string _lastUsedDeviceName;
    std::recursive_mutex _apiLock;
};

} // namespace obrtc
