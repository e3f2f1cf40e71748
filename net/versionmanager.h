#pragma once

#include <QObject>
#include <QString>

namespace halcyon {

// Process-wide holder of the running version and, later, of the update state shown in QML.
class VersionManager : public QObject
{
    Q_OBJECT
public:
    static VersionManager *instance();

    QString currentVersion() const;
    int buildNumber() const;

private:
    VersionManager();

    QString m_currentVersion;
    int m_buildNumber = 0;
};

} // namespace halcyon
