#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace platform {

// Guards against a second running instance of the program with the same key. The guard is
// a lock file in the runtime folder; a lock left by a crashed process is taken over. The
// holder also listens on a local socket beside the lock, so that a refused second start can
// ask it to bring its window to the front.
class SingleInstance
{
public:
    explicit SingleInstance(const QString &key);
    ~SingleInstance();

    // True when this process now holds the guard; false when another live process does.
    bool tryAcquire();
    void release();
    QString lockFilePath() const;

    // Holder side: calls onActivate (on the calling thread's event loop) each time another
    // start asks for the running instance. Only the user's own processes can connect.
    bool listenForActivation(std::function<void()> onActivate);
    // Refused side: asks the running instance to come forward; false when it cannot be reached.
    bool requestActivation(int timeoutMs = 2000) const;

private:
    QString socketPath() const;

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace platform
