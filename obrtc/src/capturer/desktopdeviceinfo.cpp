/*
 * Describes one screen device and one window device by fixed texts, and fills the list of capture
 * formats that the base class reads. The device number plays no part in either GetDeviceName: each
 * number gives the same name and id. CreateCapabilityMap is reached from the base class when an id
 * other than the last one is asked for.
 */
#include <obrtc/capturer/desktopdeviceinfo.h>

#include <QDebug>

#include <cstring>

namespace obrtc {

int32_t fillDeviceName(const char *name, const char *uniqueId, char *nameOut, uint32_t nameLength,
                       char *uniqueIdOut, uint32_t uniqueIdLength)
{
    // A null pointer or a zero length skips that buffer, which also keeps nameLength - 1 from
    // wrapping round. Clearing first and copying at most one byte less leaves a terminating zero:
    // "Desktop" in a buffer of 4 becomes "Des".
    if (nameOut && nameLength) {
        std::memset(nameOut, 0, nameLength);
        std::strncpy(nameOut, name, nameLength - 1);
    }
    if (uniqueIdOut && uniqueIdLength) {
        std::memset(uniqueIdOut, 0, uniqueIdLength);
        std::strncpy(uniqueIdOut, uniqueId, uniqueIdLength - 1);
    }
    return 0;
}

int32_t DesktopDeviceInfo::GetDeviceName(uint32_t, char *deviceNameUTF8, uint32_t deviceNameLength,
                                         char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length,
                                         char *, uint32_t)
{
    return fillDeviceName("Desktop", "DesktopId", deviceNameUTF8, deviceNameLength,
                          deviceUniqueIdUTF8, deviceUniqueIdUTF8Length);
}

int32_t WindowDeviceInfo::GetDeviceName(uint32_t, char *deviceNameUTF8, uint32_t deviceNameLength,
                                        char *deviceUniqueIdUTF8, uint32_t deviceUniqueIdUTF8Length,
                                        char *, uint32_t)
{
    return fillDeviceName("Window", "WindowId", deviceNameUTF8, deviceNameLength,
                          deviceUniqueIdUTF8, deviceUniqueIdUTF8Length);
}

int32_t DesktopDeviceInfo::CreateCapabilityMap(const char *deviceUniqueIdUTF8)
{
    // The mutex is recursive because NumberOfCapabilities and GetCapability hold it already when
    // they call here.
    std::lock_guard<std::recursive_mutex> guard(_apiLock);
    qDebug() << "Clearing capture capabilities vector. Current size: " << _captureCapabilities.size();
    _captureCapabilities.clear();
    qDebug() << "New size: " << _captureCapabilities.size();
    qDebug() << "Adding two capture capabilities to vector. Current size: "
             << _captureCapabilities.size();
    VideoCaptureCapability capability;
    capability.videoType = int(VideoType::ARGB);
    _captureCapabilities.push_back(capability);
    _captureCapabilities.push_back(capability);
    qDebug() << "New size: " << _captureCapabilities.size();
    _lastUsedDeviceName = deviceUniqueIdUTF8 ? deviceUniqueIdUTF8 : "";
    return int32_t(_captureCapabilities.size());
}

} // namespace obrtc
