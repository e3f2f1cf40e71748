#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <memory>

class QFile;

namespace obrtc {

class DataChannelManager;

// The receiving side of a data channel: frames that arrived are parsed on the
// manager's executor, payloads and text handed on, and the chunks of accepted
// files written to new files of the download folder under names of our own
// making. A file that stalls, fails or is cancelled leaves no partial file.
// Files are taken only while they leave the folder's file system its free-space
// margin and keep the meeting within its limit of received bytes (see
// DataChannelManager). Reports go out through the manager's signals.
class DataChannelReceiver
{
public:
    explicit DataChannelReceiver(DataChannelManager &manager);
    ~DataChannelReceiver();
    DataChannelReceiver(const DataChannelReceiver &) = delete;
    DataChannelReceiver &operator=(const DataChannelReceiver &) = delete;

    void processReceived(const QByteArray &frame);
    // NoError when the file is expected from now on, else the reason it cannot be taken.
    int expectFile(const QUuid &fileId);
    void cancelReceiveFile(const QUuid &fileId);
    bool receiveEnded(const QUuid &fileId) const;
    // The files being received, forgotten with their partial files removed.
    QList<QUuid> dropTransfers();
    // The tally of bytes received whole that the limit counts: its own until it is given the
    // meeting's, which every call of the meeting shares.
    void setReceivedBytes(std::shared_ptr<std::atomic<quint64>> tally);

private:
    struct IncomingFile
    {
        QFile *file = nullptr;
        bool cancelled = false;
        QString name;
        // Where the file goes once complete; until then it is written under this name and
        // kPartialSuffix, so that a transfer cut short (even by the process's end) never leaves
        // a partial file under a name that looks complete.
        QString finalPath;
        quint32 totalSize = 0;
        quint64 written = 0;
    };

    void onFileEvent(const QByteArray &frame);
    // Under the receive lock: NoError when a file of total bytes, of which remaining are still
    // to be written, fits beside the files being received; else DiskSpaceError or
    // MeetingLimitError. A file already in the map counts there and is passed as 0, 0.
    int roomFor(quint64 total, quint64 remaining) const;
    // Under the receive lock: whether the free space, less what the files being received and
    // remaining more bytes still need, falls below the margin.
    bool spaceShort(quint64 remaining) const;
    void abortIncoming(const QUuid &id, int error);
    void endStalledFiles();
    QString uniqueFileName(const QString &sentName) const;

    DataChannelManager &m_manager;
    QMap<QUuid, IncomingFile> m_receiveFiles;
    QSet<QUuid> m_expectedFiles;
    QSet<QUuid> m_endedFiles; // ended early: their late chunks are dropped quietly
    // Bytes of the files received whole in the meeting (written under the receive lock).
    std::shared_ptr<std::atomic<quint64>> m_completedBytes = std::make_shared<std::atomic<quint64>>(0);
    mutable QMutex m_receiveMutex;
    // When each accepted incoming file last got data (m_clock milliseconds; receive lock).
    QHash<QUuid, qint64> m_lastActivity;
    QElapsedTimer m_clock;
    QTimer m_stallTimer;
};

} // namespace obrtc
