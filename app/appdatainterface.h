#pragma once

#include <QString>
#include <QVariant>

namespace halcyon {

// Adapter over the per-machine settings file. The configuration manager holds one and
// serves its settings-file getters through it.
class AppDataInterface
{
public:
    virtual ~AppDataInterface() = default;
    // False for an empty key; otherwise stores the value and writes the file at once.
    virtual bool setValue(const QString &key, const QVariant &value) = 0;
    // The stored value as text, or defaultValue when the key is absent.
    virtual QString value(const QString &key, const QVariant &defaultValue) const = 0;
    virtual bool isEncrypted() const = 0;
    virtual bool initialize() = 0;
    // Where a damaged settings file found on opening was kept, "" when none was: the settings
    // then start from their defaults.
    virtual QString damagedFileKeptAt() const { return QString(); }
};

} // namespace halcyon
