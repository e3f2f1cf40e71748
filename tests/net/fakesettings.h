#pragma once

#include <app/appdatainterface.h>

#include <QMap>

// A settings-file adapter over a map, for tests that point the client at local servers.
class FakeSettings : public halcyon::AppDataInterface
{
public:
    explicit FakeSettings(QMap<QString, QString> values)
        : m_values(std::move(values))
    {
    }
    bool setValue(const QString &key, const QVariant &value) override
    {
        if (key.isEmpty())
            return false;
        m_values.insert(key, value.toString());
        return true;
    }
    QString value(const QString &key, const QVariant &defaultValue) const override
    {
        return m_values.value(key, defaultValue.toString());
    }
    bool isEncrypted() const override { return false; }
    bool initialize() override { return true; }

private:
    QMap<QString, QString> m_values;
};
