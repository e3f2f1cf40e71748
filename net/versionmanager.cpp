#include "versionmanager.h"

#include <appconfigurationmanager.h>

namespace halcyon {

VersionManager *VersionManager::instance()
{
    static VersionManager manager;
    return &manager;
}

VersionManager::VersionManager()
    : m_currentVersion(AppConfigurationManager::instance()->version())
    , m_buildNumber(AppConfigurationManager::instance()->build())
{
}

QString VersionManager::currentVersion() const { return m_currentVersion; }
int VersionManager::buildNumber() const { return m_buildNumber; }

} // namespace halcyon
