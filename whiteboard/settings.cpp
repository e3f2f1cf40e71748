/*
 * Adds change notification and typed reads to QSettings, and looks up standard folders. Writes
 * made here end in setValue(), which stores first and then emits settingChanged(), so a listener
 * reads the new value. The folder functions do not touch the store.
 */
#include <whiteboard/settings.h>

#include <QDebug>

namespace halcyon::whiteboard {

Settings::Settings(QObject *parent) : QSettings(parent)
{
}

// QSettings::setValue() is not virtual, so a write through a QSettings pointer bypasses this
// method and its signal. The signal goes out even when the value is unchanged.
void Settings::setValue(const QString &key, const QVariant &value)
{
    QSettings::setValue(key, value);
    emit settingChanged(key);
}

void Settings::setValueIfNotSet(const QString &key, const QVariant &value)
{
    if (contains(key))
        return;
    setValue(key, value);
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    return QSettings::value(key, defaultValue);
}

QVariant Settings::value(const QString &key) const
{
    return QSettings::value(key, QVariant());
}

bool Settings::boolValue(const QString &key, bool defaultValue) const
{
    return value(key, defaultValue).toBool();
}

bool Settings::boolValue(const QString &key) const
{
    return boolValue(key, false);
}

void Settings::initToDefaults()
{
    if (!contains(QStringLiteral("testproperty")))
        setValue(QStringLiteral("testproperty"), true);
}

// A missing key counts as empty, because the default is itself an empty string.
bool Settings::isEmpty(const QString &key) const
{
    return value(key, QString()) == QVariant(QString());
}

QStringList knownFolderLocations(QStandardPaths::StandardLocation location)
{
    switch (location) {
    case QStandardPaths::DesktopLocation:
    case QStandardPaths::DocumentsLocation:
    case QStandardPaths::MusicLocation:
    case QStandardPaths::MoviesLocation:
    case QStandardPaths::PicturesLocation:
    case QStandardPaths::TempLocation:
    case QStandardPaths::HomeLocation:
    case QStandardPaths::DownloadLocation:
    case QStandardPaths::AppDataLocation:
        return {QStandardPaths::writableLocation(location)};
    default:
        qWarning() << "StandarLocationToKnownFolderID not implemented!!!!";
        return {QString()};
    }
}

// The list holds one entry in both branches, so value(0) gives the folder or, for an unhandled
// location, the empty string.
QString knownFolderLocation(QStandardPaths::StandardLocation location)
{
    return knownFolderLocations(location).value(0);
}

} // namespace halcyon::whiteboard
