/*
 * Opens a settings store in the platform's native format and syncs it when destroyed.
 */
#include <app/apsettings.h>

#include <QDebug>

namespace halcyon {

APSettings::APSettings(QObject *parent)
    : QSettings(QString(), QSettings::NativeFormat, parent)
{
    qDebug() << Q_FUNC_INFO << fileName();
}

APSettings::~APSettings()
{
    sync();
}

} // namespace halcyon
