/*
 * Keeps a device's named capture format as a copyable value, though QObject itself can't be
 * copied, and gives it equality and an order by picture size.
 */
#include <obrtc/capability.h>

namespace obrtc {

Capability::Capability(QObject *parent)
    : QObject(parent)
{
}

Capability::Capability(const QString &name, const VideoCaptureCapability &capability, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_capability(capability)
{
}

// QObject forbids copying, so only the two data members are taken; the copy starts without a
// parent.
Capability::Capability(const Capability &other)
    : QObject(nullptr)
    , m_name(other.m_name)
    , m_capability(other.m_capability)
{
}

Capability &Capability::operator=(const Capability &other)
{
    m_name = other.m_name;
    m_capability = other.m_capability;
    return *this;
}

bool Capability::operator==(const Capability &other) const
{
    return m_name == other.m_name && m_capability == other.m_capability;
}

// Width decides first, height breaks ties: 640x480 sorts before 640x720.
bool Capability::operator<(const Capability &other) const
{
    if (m_capability.width != other.m_capability.width)
        return m_capability.width < other.m_capability.width;
    return m_capability.height < other.m_capability.height;
}

} // namespace obrtc
