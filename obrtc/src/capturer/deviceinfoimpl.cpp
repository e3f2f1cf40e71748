/*
 * Answers questions about devices and their capture formats, with the formats of one device held
 * at a time. NumberOfCapabilities and GetCapability compare the id with _lastUsedDeviceName and
 * call CreateCapabilityMap only when it differs; in FixedDeviceInfo that method replaces the list
 * and the name together. FixedDeviceInfo takes its names and video type from values given at
 * construction and never changed.
 */
#include <obrtc/capturer/deviceinfoimpl.h>

#include <cstring>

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
    // A failed rebuild ends the call here, so a format of the previous device is not returned for
    // this id.
    if (_lastUsedDeviceName != deviceUniqueIdUTF8 && CreateCapabilityMap(deviceUniqueIdUTF8) == -1)
        return -1;
    // The list built by FixedDeviceInfo has two entries, so numbers 0 and 1 pass and 2 gives -1.
    if (deviceCapabilityNumber >= _captureCapabilities.size())
        return -1;
    capability = _captureCapabilities[deviceCapabilityNumber];
    return 0;
}

namespace {

// Clears both buffers to their given length and copies the texts in.
void fillDeviceName(const char *name, const char *uniqueId, char *nameOut, uint32_t nameLength,
                    char *uniqueIdOut, uint32_t uniqueIdLength)
{
    if (nameOut && nameLength) {
        std::memset(nameOut, 0, nameLength);
        std::strncpy(nameOut, name, nameLength - 1);
    }
    if (uniqueIdOut && uniqueIdLength) {
        std::memset(uniqueIdOut, 0, uniqueIdLength);
        std::strncpy(uniqueIdOut, uniqueId, uniqueIdLength - 1);
    }
}

} // namespace

// Device holds bare pointers, so the texts must outlive this object; string literals do.
FixedDeviceInfo::FixedDeviceInfo(std::vector<Device> devices, VideoType videoType, Lookup lookup)
    : m_devices(std::move(devices))
    , m_videoType(videoType)
    , m_lookup(lookup)
{
}

int32_t FixedDeviceInfo::GetDeviceName(uint32_t deviceNumber, char *deviceNameUTF8, uint32_t deviceNameLength,
                                       char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length, char *,
                                       uint32_t)
{
    // Checked first, because the fallback to number 0 below needs at least one device.
    if (m_devices.empty())
        return -1;
    if (deviceNumber >= m_devices.size()) {
        if (m_lookup == Lookup::ListedOnly)
            return -1;
        deviceNumber = 0;
    }
    const Device &device = m_devices[deviceNumber];
    fillDeviceName(device.name, device.uniqueId, deviceNameUTF8, deviceNameLength, deviceUniqueIdUTF8,
                   deviceUniqueIdUTF8Length);
    return 0;
}

const FixedDeviceInfo::Device *FixedDeviceInfo::find(const char *uniqueId) const
{
    for (const Device &device : m_devices) {
        if (std::strcmp(device.uniqueId, uniqueId) == 0)
            return &device;
    }
    return nullptr;
}

int32_t FixedDeviceInfo::CreateCapabilityMap(const char *deviceUniqueIdUTF8)
{
    // The null test comes first because find hands the id to strcmp. A refused id leaves before
    // the list is cleared, so list and name still belong to the same earlier device.
    if (!deviceUniqueIdUTF8 || (m_lookup == Lookup::ListedOnly && !find(deviceUniqueIdUTF8)))
        return -1;
    std::lock_guard<std::recursive_mutex> guard(_apiLock);
    _captureCapabilities.clear();
    VideoCaptureCapability capability;
    capability.videoType = int(m_videoType);
    _captureCapabilities.push_back(capability);
    _captureCapabilities.push_back(capability);
    _lastUsedDeviceName = deviceUniqueIdUTF8;
    return int32_t(_captureCapabilities.size());
}

} // namespace obrtc
