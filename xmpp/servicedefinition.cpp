/*
 * Builds, copies and compares a named address and port; QObject cannot be copied, so the copy
 * operations are written out member by member.
 */
#include "servicedefinition.h"

namespace halcyon {

ServiceDefinition::ServiceDefinition(QObject *parent) : QObject(parent) {}

ServiceDefinition::ServiceDefinition(QString name, QString address, QString port, QObject *parent)
    : QObject(parent), m_name(std::move(name)), m_address(address)
{
    bool ok = false;
    // "8009" gives 8009, while "70000" exceeds 65535 and clears ok, so the port becomes 0.
    const uint value = port.toUShort(&ok, 10);
    m_port = ok ? quint16(value) : 0;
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

ServiceDefinition::~ServiceDefinition() = default;

bool ServiceDefinition::operator==(const ServiceDefinition &other) const
{
    // Parents are ignored, so a copy equals its source.
    return m_name == other.m_name && m_address == other.m_address && m_port == other.m_port;
}

} // namespace halcyon
