#pragma once

#include <QObject>
#include <QString>

namespace halcyon {

// Process-wide holder of the running version and, later, of the update state shown in QML.
class VersionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    Q_PROPERTY(int buildNumber READ buildNumber CONSTANT)
    Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(QString lastVersion READ lastVersion NOTIFY lastVersionChanged)
public:
    static VersionManager *instance();

    QString currentVersion() const;
    int buildNumber() const;
    // Set once an update check has found a newer version.
    bool updateAvailable() const { return m_updateAvailable; }
    QString lastVersion() const { return m_lastVersion; }

Q_SIGNALS:
    void updateAvailableChanged();
    void lastVersionChanged();

private:
    VersionManager();

    QString m_currentVersion;
    int m_buildNumber = 0;
    bool m_updateAvailable = false;
    QString m_lastVersion;
};

} // namespace halcyon
