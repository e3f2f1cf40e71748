/*
 * Reads the kernel release once, at construction, and then answers version queries from the stored
 * text; the factory hands the object out through its interface.
 */
#include <net/update/osutils.h>

#include <app/clientos.h>

#include <QDebug>
#include <QSysInfo>

namespace halcyon {

OsUtilsLinux::OsUtilsLinux() { getOSVersionInfo(); }

QString OsUtilsLinux::getOSName() const { return QLatin1String(kClientOsName); }

QString OsUtilsLinux::getOSVersion() const { return m_version; }

void OsUtilsLinux::getOSVersionInfo()
{
    m_version = QSysInfo::kernelVersion();
    if (m_version.isEmpty()) {
        qWarning() << "[getOSVersionInfo] Unable to get version info:" << "the kernel gives no release.";
        // Keeps the version non-empty for whoever sends it on.
        m_version = QStringLiteral("0.0.0");
    }
}

OsUtilsInterface *OsUtilsFactory::Create() { return new OsUtilsLinux(); }

} // namespace halcyon
