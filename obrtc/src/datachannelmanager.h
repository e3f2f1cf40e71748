#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <condition_variable>
#include <mutex>

typedef struct _GstWebRTCDataChannel GstWebRTCDataChannel;
class QFile;

namespace obrtc {

class DataChannelObserver;
class WorkerExecutor;

// Everything a call exchanges over its data channel: application payloads in
// raw frames, text frames (received only) and files cut into chunk frames.
// Received frames are parsed and queued frames are sent on the manager's own
// executor, one at a time; each outgoing file is read on a thread of its own,
// a few chunks ahead of the channel.
class DataChannelManager : public QObject
{
    Q_OBJECT
public:
    // The values of Call::DataChannelError this manager sets.
    enum Error : int {
        NoError = 0,
        SendDataError = 1,
        ReadFileError = 2,
        WriteFileError = 3,
        InvalidSizeError = 4,
        TimedOutError = 6,
    };

    // An accepted incoming file that gets no data for this long is ended: its partial file is
    // removed and the failure reported (receiveFileCanceled, error with TimedOutError).
    static constexpr int DefaultStallTimeoutMs = 30000;

    // The channel's send buffer is kept below this many bytes.
    static constexpr quint64 MaxBufferedAmount = 0x200000;
    // An outgoing file is read at most this many bytes ahead of the channel.
    static constexpr qint64 ReadAheadLimit = 0x400000;

    explicit DataChannelManager(QObject *parent = nullptr);
    ~DataChannelManager() override;

    // Attaches, replaces or (with null) detaches the channel; takes its own reference.
    void SetDataChannel(GstWebRTCDataChannel *channel);

    void sendRawData(const QByteArray &payload);
    void sendFile(const QUuid &fileId, const QUrl &fileUrl);
    void cancelSendFile(const QUuid &fileId);
    void cancelReceiveFile(const QUuid &fileId);
    // Whether an incoming file ended early (cancelled or failed); progress of it reported
    // afterwards is stale.
    bool receiveEnded(const QUuid &fileId) const;
    // Chunks of a file are written only once its offer has been accepted here.
    void expectFile(const QUuid &fileId);
    // The stall time-out of every manager (DefaultStallTimeoutMs unless set).
    static void setStallTimeout(int milliseconds);
    static int stallTimeout();

    void setDownloadPath(const QString &path);
    void setDownloadName(const QString &name);
    QString downloadPath() const;
    QString downloadName() const;
    int lastError() const { return m_lastError.load(); }

Q_SIGNALS:
    void message(QString data);
    void rawData(QByteArray data);
    void error();
    void sendFileCompleted(QUuid fileId);
    void sendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(QUuid fileId);
    void receiveFileCompleted(QUuid fileId);
    void receiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes, QString fileName);
    void receiveFileCanceled(QUuid fileId);
    void fileReceived(QUuid fileId, QUrl fileUrl);

protected Q_SLOTS:
    void onStateChanged();
    void onMessage(QByteArray data);
    void onBufferedAmountChanged(qulonglong previous_amount);

private:
    struct IncomingFile
    {
        QFile *file = nullptr;
        bool cancelled = false;
        QString name;
        quint32 totalSize = 0;
        quint64 written = 0;
    };

    // Channel states as the call layer numbers them; -1 without a channel.
    enum ChannelState { NoChannel = -1, Connecting = 0, Open = 1, Closing = 2, Closed = 3 };
    int channelState() const;
    quint64 bufferedAmount() const;

    void send(const QByteArray &frame);
    void processSend(const QByteArray &frame, quint64 generation);
    void sendFileEvent(QByteArray frame);
    void sendFileTask(const QString &path, const QString &name, const QUuid &id);
    void queueFileFrame(const QUuid &id, quint32 totalSize, quint32 offset, const QByteArray &name,
                        const QByteArray &extension, const QByteArray &data, bool last, bool cancelled);
    void failOutgoingFile(const QUuid &id, int error);
    void processReceived(const QByteArray &frame);
    void onFileEvent(const QByteArray &frame);
    void abortIncoming(const QUuid &id, int error);
    void endStalledFiles();
    QString uniqueFileName(const QString &sentName) const;
    void abortTransfers();
    void flushExecutor();
    void setError(int code);

    GstWebRTCDataChannel *m_dataChannel = nullptr;
    DataChannelObserver *m_observer = nullptr;
    mutable QMutex m_channelMutex;
    WorkerExecutor *m_executor = nullptr;

    mutable QMutex m_pathMutex;
    QString m_downloadPath;
    QString m_downloadName;

    QMap<QUuid, IncomingFile> m_receiveFiles;
    QSet<QUuid> m_expectedFiles;
    QSet<QUuid> m_endedFiles; // ended early: their late chunks are dropped quietly
    QMap<QUuid, bool> m_sendFiles;
    QMutex m_sendMutex;
    mutable QMutex m_receiveMutex;
    std::atomic<int> m_lastError{NoError};
    // When each accepted incoming file last got data (m_clock milliseconds; receive lock).
    QHash<QUuid, qint64> m_lastActivity;
    QElapsedTimer m_clock;
    QTimer m_stallTimer;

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
