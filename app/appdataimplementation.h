#pragma once

#include <app/appdatainterface.h>

#include <memory>

class QSettings;

namespace halcyon {

// Common part of the settings-file adapters: values are read and written through a QSettings
// object that the concrete adapter opens in initialize().
class AppDataImplementation : public AppDataInterface
{
public:
    AppDataImplementation();
    ~AppDataImplementation() override;

    // False for an empty key or when the file could not be written; otherwise stores the value
    // and writes the file at once.
    bool setValue(const QString &key, const QVariant &value) override;
    QString value(const QString &key, const QVariant &defaultValue) const override;
    bool isEncrypted() const override;

    QSettings *settings() const { return m_settings.get(); }

protected:
    // Replaces (and deletes) the settings object.
    void setSettings(QSettings *settings);

    bool m_encrypted = false;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace halcyon
