#pragma once

#include <QString>

namespace halcyon {

// The operating system's name and version as the update service is told them.
class OsUtilsInterface
{
public:
    virtual ~OsUtilsInterface() = default;
    virtual QString getOSName() const = 0;
    virtual QString getOSVersion() const = 0;
    virtual void getOSVersionInfo() = 0;
};

// Linux: the client's operating-system name (kClientOsName) and the running kernel's release.
class OsUtilsLinux : public OsUtilsInterface
{
public:
    OsUtilsLinux();
    QString getOSName() const override;
    QString getOSVersion() const override;
    void getOSVersionInfo() override;

private:
    QString m_version;
};

class OsUtilsFactory
{
public:
    // A new object the caller owns.
    static OsUtilsInterface *Create();
};

} // namespace halcyon
