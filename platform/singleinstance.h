#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

// Guards against a second running instance of the program with the same key. The guard is
// a lock file in the runtime folder; a lock left by a crashed process is taken over.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &key);
    ~SingleInstance();

    // True when this process now holds the guard; false when another live process does.
    bool tryAcquire();
    void release();
    QString lockFilePath() const;

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
