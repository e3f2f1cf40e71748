#pragma once

#include <obrtc/capturer/deviceinfoimpl.h>

namespace obrtc {

// The one screen "device" through which screen capture modules are opened.
class DesktopDeviceInfo : public DeviceInfoImpl
{
public:
    uint32_t NumberOfDevices() override { return 1; }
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
};

// The one window "device" through which window capture modules are opened.
class WindowDeviceInfo : public DesktopDeviceInfo
{
public:
    static WindowDeviceInfo *create() { return new WindowDeviceInfo; }
    int32_t GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                          char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length,
                          char *productUniqueIdUTF8 = nullptr,
                          uint32_t productUniqueIdUTF8Length = 0) override;
};

// Clears both buffers to their given length and copies the texts in; 0 on success.
int32_t fillDeviceName(const char *name, const char *uniqueId, char *nameOut, uint32_t nameLength,
                       char *uniqueIdOut, uint32_t uniqueIdLength);

} // namespace obrtc
