/*
 * Fixes the lock file's path once, from the key; each attempt that does not already hold the guard
 * makes a new QLockFile on that path.
 */
#include <platform/singleinstance.h>

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

SingleInstance::SingleInstance(const QString &key)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString name = key;
    // A slash would name a subfolder: the key "a/b" gives "a_b.instance.lock".
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    m_path = QDir(folder).filePath(name + QStringLiteral(".instance.lock"));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    // A held lock must not be replaced below: destroying a QLockFile unlocks it.
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a lock whose owner process is gone counts as stale, whatever its age.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

void SingleInstance::release()
{
    if (m_lock)
        m_lock->unlock();
}

QString SingleInstance::lockFilePath() const
{
    return m_path;
}

} // namespace platform
