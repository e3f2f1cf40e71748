#pragma once

#include <obrtc/datachannelreceiver.h>
#include <obrtc/datachannelsender.h>

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <atomic>

typedef struct _GstWebRTCDataChannel GstWebRTCDataChannel;

namespace obrtc {

class DataChannelObserver;
class WorkerExecutor;

// Everything a call exchanges over its data channel: application payloads in
// raw frames, text frames (received only) and files cut into chunk frames.
// Received frames are parsed and queued frames are sent on the manager's own
// executor, one at a time; each outgoing file is read on a thread of its own,
// a few chunks ahead of the channel. The manager holds the channel and the
// settings; its sending (DataChannelSender) and receiving (DataChannelReceiver)
// do the work.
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
        DiskSpaceError = 7,
        MeetingLimitError = 8,
    };

    // An accepted incoming file that gets no data for this long is ended: its partial file is
    // removed and the failure reported (receiveFileCanceled, error with TimedOutError).
    static constexpr int DefaultStallTimeoutMs = 30000;

    // Incoming files never take the download folder's file system below this much free space:
    // a file that would, counting what the files being received still need, is refused (at the
    // offer when there is no room at all, else at its first chunk, which declares its size) or
    // ended (when the free space shrinks while it is written). Error DiskSpaceError.
    static constexpr qint64 DefaultFreeSpaceMargin = qint64(512) * 1024 * 1024;
    // The files received in one meeting (in all its calls, when they share the meeting's tally
    // through setReceivedBytes) add up to at most this many bytes; a file beyond it is refused.
    // Error MeetingLimitError.
    static constexpr qint64 DefaultMeetingReceiveLimit = qint64(4) * 1024 * 1024 * 1024;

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
    // Chunks of a file are written only once its offer has been accepted here. False, with the
    // reason as the error (DiskSpaceError, MeetingLimitError), when no file can be taken now:
    // the offer is to be refused.
    bool expectFile(const QUuid &fileId);
    // The stall time-out of every manager (DefaultStallTimeoutMs unless set).
    static void setStallTimeout(int milliseconds);
    static int stallTimeout();
    // The free-space margin and the per-call limit of every manager (the defaults unless set).
    static void setFreeSpaceMargin(qint64 bytes);
    static qint64 freeSpaceMargin();
    static void setMeetingReceiveLimit(qint64 bytes);
    static qint64 meetingReceiveLimit();

    // The meeting's tally of received bytes, shared by its calls, for the limit to count.
    void setReceivedBytes(std::shared_ptr<std::atomic<quint64>> tally) { m_receiver.setReceivedBytes(std::move(tally)); }

    void setDownloadPath(const QString &path);
    void setDownloadName(const QString &name);
    QString downloadPath() const;
    QString downloadName() const;
    int lastError() const { return m_lastError.load(); }

Q_SIGNALS:
    // The channel is closing or closed: nothing more comes over it.
    void closed();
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
    friend class DataChannelSender;
    friend class DataChannelReceiver;

    // Channel states as the call layer numbers them; -1 without a channel.
    enum ChannelState { NoChannel = -1, Connecting = 0, Open = 1, Closing = 2, Closed = 3 };
    int channelState() const;
    quint64 bufferedAmount() const;
    // Hands one frame to the channel; false without a channel or when it refuses.
    bool writeToChannel(const QByteArray &frame);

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

    std::atomic<int> m_lastError{NoError};
    DataChannelSender m_sender;
    DataChannelReceiver m_receiver;
};

} // namespace obrtc
