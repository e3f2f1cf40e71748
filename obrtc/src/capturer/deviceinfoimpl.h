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

// The devices of a fixed list, each with two capture formats of one video type. With
// Lookup::AnyDevice every device number names the first device and any unique id has the
// formats; with Lookup::ListedOnly other numbers and ids are refused (-1).
class FixedDeviceInfo : public DeviceInfoImpl
{
public:
    struct Device {
        const char *name;
        const char *uniqueId;
    };
    enum class Lookup { AnyDevice, ListedOnly };

    FixedDeviceInfo(std::vector<Device> devices, VideoType videoType, Lookup lookup);

    uint32_t NumberOfDevices() override { return uint32_t(m_devices.size()); }
    int32_t GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                          char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length,
                          char *productUniqueIdUTF8 = nullptr,
                          uint32_t productUniqueIdUTF8Length = 0) override;
    int32_t DisplayCaptureSettingsDialogBox(const char *, const char *, void *, uint32_t,
                                            uint32_t) override
    {
        return -1;
    }
    int32_t Init() override { return 0; }

protected:
    int32_t CreateCapabilityMap(const char *deviceUniqueIdUTF8) override;

private:
    const Device *find(const char *uniqueId) const;

    const std::vector<Device> m_devices;
    const VideoType m_videoType;
    const Lookup m_lookup;
};

} // namespace obrtc
