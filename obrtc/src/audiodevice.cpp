/*
 * Gives a QObject, which Qt makes non-copyable, value-like copies by carrying over only the name
 * and id.
 */
#include <obrtc/audiodevice.h>

namespace obrtc {

AudioDevice::AudioDevice(QObject *parent)
    : QObject(parent)
{
}

AudioDevice::AudioDevice(const QString &name, const QString &id, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_id(id)
{
}

// The parent is not taken from other: without the argument the copy has none.
AudioDevice::AudioDevice(const AudioDevice &other, QObject *parent)
    : QObject(parent)
    , m_name(other.m_name)
    , m_id(other.m_id)
{
}

AudioDevice &AudioDevice::operator=(const AudioDevice &other)
{
    // The QObject base is left alone, so this object keeps its own parent and connections.
    m_name = other.m_name;
    m_id = other.m_id;
    return *this;
}

} // namespace obrtc
