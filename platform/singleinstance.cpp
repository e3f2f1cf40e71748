#include <platform/singleinstance.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

namespace platform {

namespace {
// The one request the socket understands; anything else is dropped.
constexpr char kActivate[] = "activate\n";
} // namespace

SingleInstance::SingleInstance(const QString &key)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString name = key;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    m_path = QDir(folder).filePath(name + QStringLiteral(".instance.lock"));
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a lock whose owner process is gone counts as stale, whatever its age.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

void SingleInstance::release()
{
    m_server.reset();
    if (m_lock)
        m_lock->unlock();
}

QString SingleInstance::lockFilePath() const
{
    return m_path;
}

QString SingleInstance::socketPath() const
{
    QString path = m_path;
    path.chop(int(qstrlen(".lock")));
    return path + QStringLiteral(".sock");
}

bool SingleInstance::listenForActivation(std::function<void()> onActivate)
{
    if (!m_lock || !m_lock->isLocked())
        return false;
    // The lock is ours, so a socket file left there belongs to a process that is gone.
    QLocalServer::removeServer(socketPath());
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath())) {
        m_server.reset();
        return false;
    }
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(),
                     [server = m_server.get(), onActivate = std::move(onActivate)] {
                         while (QLocalSocket *socket = server->nextPendingConnection()) {
                             QObject::connect(socket, &QLocalSocket::disconnected, socket,
                                              &QObject::deleteLater);
                             QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, onActivate] {
                                 if (!socket->canReadLine()) {
                                     if (socket->bytesAvailable() > qint64(sizeof kActivate))
                                         socket->abort();
                                     return;
                                 }
                                 const bool activate = socket->readLine(sizeof kActivate) == kActivate;
                                 socket->disconnectFromServer();
                                 if (activate)
                                     onActivate();
                             });
                         }
                     });
    return true;
}

bool SingleInstance::requestActivation(int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(kActivate, qint64(qstrlen(kActivate)));
    const bool written = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return written;
}

} // namespace platform
