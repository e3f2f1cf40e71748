#pragma once

#include <obrtc/capturer/deviceinfoimpl.h>

namespace obrtc {

// The one screen "device" through which screen capture modules are opened.
class DesktopDeviceInfo : public FixedDeviceInfo
{
public:
    DesktopDeviceInfo() : DesktopDeviceInfo({"Desktop", "DesktopId"}) {}

protected:
    explicit DesktopDeviceInfo(Device device) : FixedDeviceInfo({device}, VideoType::ARGB, Lookup::AnyDevice) {}
};

// The one window "device" through which window capture modules are opened.
class WindowDeviceInfo : public DesktopDeviceInfo
{
public:
    WindowDeviceInfo() : DesktopDeviceInfo({"Window", "WindowId"}) {}
    static WindowDeviceInfo *create() { return new WindowDeviceInfo; }
};

} // namespace obrtc
