/*
 * Builds and copies the record of a capture device field by field, since QObject itself cannot be
 * copied: a field added to the class must be added to the copy constructor and the assignment too.
 */
#include <obrtc/videodevice.h>

#include <QDebug>

namespace obrtc {

VideoDevice::VideoDevice(QObject *parent)
    : QObject(parent)
{
}

VideoDevice::VideoDevice(const QString &name, const QString &id, const QMap<QString, Capability> &capabilities,
                         QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_id(id)
    , m_capabilities(capabilities)
{
    qDebug() << "id" << id << "name" << name;
    // QMap sorts by key, so this takes the format with the greatest key, whatever the order of
    // insertion; last() needs a map that is not empty.
    if (!m_capabilities.isEmpty())
        m_capability = m_capabilities.last();
}

// The copy starts without a parent, so whoever makes it owns it.
VideoDevice::VideoDevice(const VideoDevice &other)
    : QObject(nullptr)
    , m_name(other.m_name)
    , m_id(other.m_id)
    , m_capabilities(other.m_capabilities)
    , m_capability(other.m_capability)
    , m_windowId(other.m_windowId)
    , m_screenId(other.m_screenId)
{
}

VideoDevice &VideoDevice::operator=(const VideoDevice &other)
{
    m_id = other.m_id;
    m_name = other.m_name;
    m_windowId = other.m_windowId;
    m_screenId = other.m_screenId;
    m_capabilities = other.m_capabilities;
    m_capability = other.m_capability;
    return *this;
}

void VideoDevice::setWindowId(int windowId)
{
    qDebug() << "windowId" << windowId;
    m_windowId = windowId;
}

void VideoDevice::setScreenId(int screenId)
{
    qDebug() << "screenId" << screenId;
    m_screenId = screenId;
}

} // namespace obrtc
