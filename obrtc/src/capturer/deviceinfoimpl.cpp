#include <obrtc/capturer/deviceinfoimpl.h>

namespace obrtc {

int32_t DeviceInfoImpl::NumberOfCapabilities(const char *deviceUniqueIdUTF8)
{
    if (!deviceUniqueIdUTF8)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(_apiLock);
    if (_lastUsedDeviceName == deviceUniqueIdUTF8)
        return int32_t(_captureCapabilities.size());
    return CreateCapabilityMap(deviceUniqueIdUTF8);
}

int32_t DeviceInfoImpl::GetCapability(const char *deviceUniqueIdUTF8, uint32_t deviceCapabilityNumber,
                                      VideoCaptureCapability &capability)
{
    if (!deviceUniqueIdUTF8)
        return -1;
    std::lock_guard<std::recursive_mutex> lock(_apiLock);
    if (_lastUsedDeviceName != deviceUniqueIdUTF8 && CreateCapabilityMap(deviceUniqueIdUTF8) == -1)
        return -1;
    if (deviceCapabilityNumber >= _captureCapabilities.size())
        return -1;
    capability = _captureCapabilities[deviceCapabilityNumber];
    return 0;
}

} // namespace obrtc
