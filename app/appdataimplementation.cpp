#include <app/appdataimplementation.h>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace halcyon {

namespace {
// What QSettings itself checks before it writes: an existing file must be writable, a new
// one must be creatable in its folder.
bool canWrite(const QString &path)
{
    const QFileInfo file(path);
    if (file.exists())
        return file.isWritable();
    return QFileInfo(file.absolutePath()).isWritable();
}
} // namespace

AppDataImplementation::AppDataImplementation() = default;
AppDataImplementation::~AppDataImplementation() = default;

void AppDataImplementation::setSettings(QSettings *settings)
{
    m_settings.reset(settings);
}

bool AppDataImplementation::setValue(const QString &key, const QVariant &value)
{
    if (key.isEmpty() || !m_settings)
        return false;
    const QSettings::Status before = m_settings->status();
    m_settings->setValue(key, value);
    m_settings->sync();
    // The status keeps the first error QSettings met, so a failure shows either as a new
    // error or, after an earlier one, as a file that cannot be written.
    const bool written = (before == QSettings::NoError && m_settings->status() == QSettings::NoError)
        || (before != QSettings::NoError && canWrite(m_settings->fileName()));
    if (!written) {
        qWarning().noquote() << "[App configuration] Cannot write the settings file" << m_settings->fileName()
                             << "- the value of" << key << "is kept for this run only";
    }
    return written;
}

QString AppDataImplementation::value(const QString &key, const QVariant &defaultValue) const
{
    if (key.isEmpty())
        return QString();
    if (!m_settings)
        return defaultValue.toString();
    return m_settings->value(key, defaultValue).toString();
}

bool AppDataImplementation::isEncrypted() const
{
    return m_encrypted;
}

} // namespace halcyon
