#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <condition_variable>
#include <mutex>

namespace obrtc {

class DataChannelManager;

// The sending side of a data channel: application payloads and outgoing files,
// queued as frames on the manager's executor and sent one at a time while the
// channel's buffer stays under its bound. Each file is read on a thread of its
// own, a bounded amount ahead of the channel. Reports go out through the
// manager's signals, from whichever thread the work is on.
class DataChannelSender
{
public:
    explicit DataChannelSender(DataChannelManager &manager);
    DataChannelSender(const DataChannelSender &) = delete;
    DataChannelSender &operator=(const DataChannelSender &) = delete;

    void sendRawData(const QByteArray &payload);
    void sendFile(const QUuid &fileId, const QUrl &fileUrl);
    void cancelSendFile(const QUuid &fileId);

    // The channel's buffer fell to its low mark (on the engine's thread).
    void bufferDrained();
    // The executor was cleared: frames still queued are forgotten.
    void startNewGeneration();
    // The channel can no longer carry a transfer: the files being sent, which are forgotten.
    QList<QUuid> takeTransfers();
    // Waiters look again at the queue and the transfers.
    void wakeWaiters();
    // Ends every wait: the file readers end at their next look at the queue.
    void shutDown();
    void waitForReaders();

private:
    void send(const QByteArray &frame);
    void processSend(const QByteArray &frame, quint64 generation);
    void sendFileEvent(QByteArray frame);
    void sendFileTask(const QString &path, const QString &name, const QUuid &id);
    void queueFileFrame(const QUuid &id, quint32 totalSize, quint32 offset, const QByteArray &name,
                        const QByteArray &extension, const QByteArray &data, bool last, bool cancelled);
    void failOutgoingFile(const QUuid &id, int error);

    DataChannelManager &m_manager;
    QMap<QUuid, bool> m_sendFiles;
    QMutex m_sendMutex;

    // Bytes queued for sending and not yet handled, for the read-ahead bound;
    // a flush starts a new generation whose count begins at zero.
    std::mutex m_queueMutex;
    std::condition_variable m_queueCondition;
    qint64 m_queuedBytes = 0;
    quint64 m_generation = 0;
    quint64 m_drainReports = 0; // times the channel's buffer fell to its low mark
    int m_fileTasks = 0;
    bool m_shuttingDown = false;
};

} // namespace obrtc
