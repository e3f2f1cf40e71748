/*
 * Both methods append one entry; addTurnServers copies the credentials held at that moment, so
 * they must be set before it is called.
 */
#include <obrtc/iceservers.h>

namespace obrtc {

namespace {
const int iceServersMetaType = qRegisterMetaType<obrtc::IceServers>("obrtc::IceServers");
}

void IceServers::addStunServers(const QStringList &urls)
{
    m_servers.append(IceServer{urls, QString(), QString()});
}

void IceServers::addTurnServers(const QStringList &urls)
{
    m_servers.append(IceServer{urls, m_username, m_password});
}

} // namespace obrtc
