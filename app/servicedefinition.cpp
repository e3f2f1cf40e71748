/*
 * Builds and copies service entries, turning the port text into a number; a QObject cannot be
 * copied, hence the hand-written copy operations.
 */
#include <app/servicedefinition.h>

namespace halcyon {

ServiceDefinition::ServiceDefinition(const QString &name, const QString &address, const QString &port,
                                     QObject *parent)
    : QObject(parent), m_name(name), m_address(address)
{
    bool ok = false;
    // "7000" gives 7000; empty text, "abc" or "70000", which exceeds 16 bits, fails and leaves
    // port 0.
    const quint16 value = port.toUShort(&ok, 10);
    m_port = ok ? value : 0;
}

ServiceDefinition::ServiceDefinition(const ServiceDefinition &other)
    : QObject(other.parent()), m_name(other.m_name), m_address(other.m_address), m_port(other.m_port)
{
}

ServiceDefinition &ServiceDefinition::operator=(const ServiceDefinition &other)
{
    m_name = other.m_name;
    m_address = other.m_address;
    m_port = other.m_port;
    return *this;
}

} // namespace halcyon
