#pragma once

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace halcyon::whiteboard {

// The whiteboard's view of the per-user settings store (the application's default store).
class Settings : public QSettings
{
    Q_OBJECT
public:
    explicit Settings(QObject *parent = nullptr);

    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE void setValueIfNotSet(const QString &key, const QVariant &value);
    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue) const;
    Q_INVOKABLE QVariant value(const QString &key) const;
    Q_INVOKABLE bool boolValue(const QString &key, bool defaultValue) const;
    Q_INVOKABLE bool boolValue(const QString &key) const;
    Q_INVOKABLE void initToDefaults();
    Q_INVOKABLE bool isEmpty(const QString &key) const;

signals:
    void settingChanged(QString key);
};

// The user's well-known folders. On this platform each maps to the standard location itself;
// locations without a known folder give a list holding one empty string.
QStringList knownFolderLocations(QStandardPaths::StandardLocation location);
QString knownFolderLocation(QStandardPaths::StandardLocation location);

} // namespace halcyon::whiteboard
