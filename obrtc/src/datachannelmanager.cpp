#include <obrtc/datachannelmanager.h>

#include <obrtc/datachannelframes.h>
#include <obrtc/gstincludes.h>
#include <obrtc/observers.h>
#include <obrtc/workerexecutor.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <chrono>

namespace obrtc {

namespace {

QByteArray toBytes(const std::string &text)
{
    return QByteArray(text.data(), int(text.size()));
}

// The text after the last dot of a name, when it is safe in a file name.
QString sentSuffix(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    return QString::fromStdString(frames::safeExtension(name.mid(dot + 1).toStdString()));
}

} // namespace

DataChannelManager::DataChannelManager(QObject *parent)
    : QObject(parent)
    , m_observer(new DataChannelObserver(this))
    , m_executor(WorkerExecutor::create(true))
    , m_downloadPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
{
    if (!m_downloadPath.isEmpty())
        QDir().mkpath(m_downloadPath);
    m_clock.start();
    connect(&m_stallTimer, &QTimer::timeout, this, &DataChannelManager::endStalledFiles);
    connect(m_observer, &DataChannelObserver::message, this, &DataChannelManager::onMessage);
    connect(m_observer, &DataChannelObserver::stateChanged, this, &DataChannelManager::onStateChanged);
    connect(m_observer, &DataChannelObserver::bufferedAmountChanged, this,
            &DataChannelManager::onBufferedAmountChanged, Qt::DirectConnection);
}

DataChannelManager::~DataChannelManager()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_shuttingDown = true;
    }
    m_queueCondition.notify_all();
    if (m_executor) {
        m_executor->clear();
        WorkerExecutor::destroy(m_executor);
        m_executor = nullptr;
    }
    {
        // File readers end at their next look at the queue.
        std::unique_lock<std::mutex> lock(m_queueMutex);
        m_queueCondition.wait(lock, [this] { return m_fileTasks == 0; });
    }
    {
        QMutexLocker lock(&m_receiveMutex);
        // An unfinished incoming file is incomplete: it does not stay.
        for (IncomingFile &entry : m_receiveFiles) {
            if (entry.file) {
                entry.file->close();
                entry.file->remove();
                delete entry.file;
            }
        }
        m_receiveFiles.clear();
    }
    SetDataChannel(nullptr);
    disconnect(m_observer, nullptr, this, nullptr);
    delete m_observer;
}

// ---- the channel

void DataChannelManager::SetDataChannel(GstWebRTCDataChannel *channel)
{
    bool hadChannel = false;
    {
        QMutexLocker lock(&m_channelMutex);
        if (channel == m_dataChannel) {
            qDebug() << "[SetDataChannel] DataChannel is already established. Returning";
            return;
        }
        if (m_executor) {
            qDebug() << "Flusing WorkerExecutor";
            flushExecutor();
        }
        if (m_dataChannel) {
            qDebug() << "[SetDataChannel] Unregistering observer to previous datachannel";
            m_observer->detach();
            gst_object_unref(m_dataChannel);
            hadChannel = true;
        }
        m_dataChannel = channel ? GST_WEBRTC_DATA_CHANNEL(gst_object_ref(channel)) : nullptr;
        if (m_dataChannel) {
            qDebug() << "[SetDataChannel] Registering observer to new datachannel";
            // Sending resumes once the buffer has drained to half its bound.
            g_object_set(m_dataChannel, "buffered-amount-low-threshold", guint64(MaxBufferedAmount / 2), nullptr);
            m_observer->attach(m_dataChannel);
        }
    }
    if (hadChannel)
        abortTransfers();
}

int DataChannelManager::channelState() const
{
    QMutexLocker lock(&m_channelMutex);
    if (!m_dataChannel)
        return NoChannel;
    GstWebRTCDataChannelState state = GST_WEBRTC_DATA_CHANNEL_STATE_CLOSED;
    g_object_get(m_dataChannel, "ready-state", &state, nullptr);
    // The engine counts from 1.
    return int(state) - 1;
}

quint64 DataChannelManager::bufferedAmount() const
{
    GstWebRTCDataChannel *channel = nullptr;
    {
        QMutexLocker lock(&m_channelMutex);
        if (m_dataChannel)
            channel = GST_WEBRTC_DATA_CHANNEL(gst_object_ref(m_dataChannel));
    }
    if (!channel)
        return 0;
    guint64 amount = 0;
    g_object_get(channel, "buffered-amount", &amount, nullptr);
    gst_object_unref(channel);
    return amount;
}

void DataChannelManager::onStateChanged()
{
    const int state = channelState();
    switch (state) {
    case Connecting:
        qDebug() << "DataChannel state: Connecting";
        break;
    case Open:
        qDebug() << "DataChannel state: Open";
        break;
    case Closing:
        qDebug() << "DataChannel state: Closing";
        break;
    default:
        qDebug() << "DataChannel state: Closed";
        break;
    }
    if ((state == NoChannel || state == Closing || state == Closed) && m_executor) {
        qDebug() << "Flushing WorkerExecutor because the DataChannel is Closed or Closing";
        flushExecutor();
        abortTransfers();
    }
}

void DataChannelManager::onBufferedAmountChanged(qulonglong previous_amount)
{
    // Called on the engine's thread as the channel's buffer falls to its low mark.
    Q_UNUSED(previous_amount);
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        ++m_drainReports;
    }
    m_queueCondition.notify_all();
}

void DataChannelManager::flushExecutor()
{
    m_executor->clear();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        ++m_generation;
        m_queuedBytes = 0;
    }
    m_queueCondition.notify_all();
}

void DataChannelManager::abortTransfers()
{
    // A transfer the channel can no longer carry ends on both sides with an
    // error and a cancellation, never with a completion.
    QList<QUuid> outgoing;
    {
        QMutexLocker lock(&m_sendMutex);
        outgoing = m_sendFiles.keys();
        m_sendFiles.clear();
    }
    QList<QUuid> incoming;
    {
        QMutexLocker lock(&m_receiveMutex);
        for (auto it = m_receiveFiles.begin(); it != m_receiveFiles.end(); ++it) {
            if (it->file) {
                it->file->close();
                it->file->remove();
                delete it->file;
            }
            incoming << it.key();
        }
        m_receiveFiles.clear();
    }
    m_queueCondition.notify_all();
    if (!outgoing.isEmpty()) {
        qWarning() << "The DataChannel closed while sending" << outgoing.size() << "file(s)";
        setError(SendDataError);
        for (const QUuid &id : qAsConst(outgoing))
            Q_EMIT sendFileCanceled(id);
    }
    if (!incoming.isEmpty()) {
        qWarning() << "The DataChannel closed while receiving" << incoming.size() << "file(s)";
        setError(WriteFileError);
        for (const QUuid &id : qAsConst(incoming))
            Q_EMIT receiveFileCanceled(id);
    }
}

void DataChannelManager::setError(int code)
{
    qDebug() << "Error: " << code;
    m_lastError = code;
    Q_EMIT error();
}

// ---- sending

void DataChannelManager::sendRawData(const QByteArray &payload)
{
    send(toBytes(frames::serializePayload(frames::RawData, payload.constData(), size_t(payload.size()))));
}

void DataChannelManager::send(const QByteArray &frame)
{
    if (!m_executor || frame.isNull()) {
        qWarning() << "DataChannelManager WokerExecutor is NULL or DataBuffer is NULL.";
        return;
    }
    quint64 generation;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        generation = m_generation;
        m_queuedBytes += frame.size();
    }
    m_executor->post([this, frame, generation]() { processSend(frame, generation); });
}

void DataChannelManager::processSend(const QByteArray &frame, quint64 generation)
{
    // Flow control: keep the channel's own buffer under its bound. A full
    // buffer is waited out until the channel reports it has drained to its
    // low mark (or the channel or the transfer ends); the bounded wait only
    // guards against a report that never comes.
    while (channelState() == Open && bufferedAmount() >= MaxBufferedAmount) {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        if (m_shuttingDown || generation != m_generation)
            break;
        const quint64 drained = m_drainReports;
        m_queueCondition.wait_for(lock, std::chrono::seconds(1), [&] {
            return m_shuttingDown || generation != m_generation || m_drainReports != drained;
        });
    }
    const int state = channelState();
    bool stale;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        stale = generation != m_generation;
    }
    if (!stale) {
        if (state == Closing || state == Closed || state == NoChannel) {
            qDebug() << "DataChannel is closed";
        } else if (frame.isEmpty()) {
            qDebug() << "The message is empty.";
            setError(SendDataError);
        } else {
            switch (frames::frameType(frame.constData(), size_t(frame.size()))) {
            case frames::File:
                sendFileEvent(frame);
                break;
            case frames::Text:
            case frames::RawData: {
                QMutexLocker lock(&m_channelMutex);
                bool sent = false;
                if (m_dataChannel) {
                    GBytes *bytes = g_bytes_new(frame.constData(), gsize(frame.size()));
                    sent = gst_webrtc_data_channel_send_data_full(m_dataChannel, bytes, nullptr);
                    g_bytes_unref(bytes);
                }
                lock.unlock();
                if (!sent)
                    setError(SendDataError);
                break;
            }
            default:
                setError(SendDataError);
                break;
            }
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (generation == m_generation)
            m_queuedBytes -= frame.size();
    }
    m_queueCondition.notify_all();
}

void DataChannelManager::sendFileEvent(QByteArray frame)
{
    frames::FileChunk chunk;
    if (frames::parseFileChunk(frame.constData(), size_t(frame.size()), &chunk) != frames::ParseError::None)
        return;
    const QUuid id = QUuid::fromString(QLatin1String(chunk.id.c_str()));
    bool cancelled = chunk.header.cancelled;
    bool known = false;
    {
        QMutexLocker lock(&m_sendMutex);
        auto it = m_sendFiles.find(id);
        known = it != m_sendFiles.end();
        if (known)
            cancelled = cancelled || it.value();
    }
    // A file that has ended here sends nothing more but its cancel notice.
    if (!known && !cancelled)
        return;
    frame[int(frames::CancelledFlagOffset)] = cancelled ? 1 : 0;
    {
        QMutexLocker lock(&m_channelMutex);
        bool sent = false;
        if (m_dataChannel) {
            GBytes *bytes = g_bytes_new(frame.constData(), gsize(frame.size()));
            sent = gst_webrtc_data_channel_send_data_full(m_dataChannel, bytes, nullptr);
            g_bytes_unref(bytes);
        }
        if (!sent) {
            lock.unlock();
            qWarning() << "Could not send a chunk of the file" << id;
            if (known)
                failOutgoingFile(id, SendDataError);
            return;
        }
    }
    if (!known)
        return;
    if (chunk.dataSize > 0 || chunk.header.last)
        Q_EMIT sendFileProgress(id, chunk.header.sentBytes, chunk.header.totalSize);
    if (chunk.header.last || cancelled) {
        {
            QMutexLocker lock(&m_sendMutex);
            qDebug() << "Finished sending file " + id.toString() + ". Removing from map. Current map size: "
                    + QString::number(m_sendFiles.size());
            m_sendFiles.remove(id);
            qDebug() << "New send files map size: " + QString::number(m_sendFiles.size());
        }
        m_queueCondition.notify_all();
        if (cancelled) {
            qDebug() << "The sending of the file " + id.toString() + " was cancelled.";
            Q_EMIT sendFileCanceled(id);
        } else {
            qDebug() << "The sending of the file " + id.toString() + " is completed.";
            Q_EMIT sendFileCompleted(id);
        }
    }
}

void DataChannelManager::sendFile(const QUuid &fileId, const QUrl &fileUrl)
{
    qDebug() << "File id: " << fileId << ", path: " << fileUrl;
    {
        QMutexLocker lock(&m_sendMutex);
        auto it = m_sendFiles.find(fileId);
        if (it != m_sendFiles.end()) {
            if (it.value())
                qWarning() << "Send file" << fileId << "is canceled.";
            else
                qWarning() << "The file" << fileId << "is sending rigth now.";
            lock.unlock();
            setError(SendDataError);
            return;
        }
    }
    const QString path = fileUrl.isLocalFile() ? fileUrl.toLocalFile() : fileUrl.toString();
    const QString name = QFileInfo(path).fileName();
    const int state = channelState();
    WorkerExecutor *reader = nullptr;
    if (!fileUrl.isEmpty() && !path.isEmpty() && state != Closing && state != Closed && state != NoChannel)
        reader = WorkerExecutor::create(false);
    if (!reader) {
        qWarning() << "Error: WorkerExecutor is NULL or DataChannel is Closed or the File Path is emtpy.";
        setError(SendDataError);
        return;
    }
    {
        QMutexLocker lock(&m_sendMutex);
        qDebug() << "Adding file " + fileId.toString() + " with cancelled flag false to send files map. Current size: "
                + QString::number(m_sendFiles.size());
        m_sendFiles.insert(fileId, false);
        qDebug() << "New send files map size: " + QString::number(m_sendFiles.size());
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        ++m_fileTasks;
    }
    reader->post([this, path, name, fileId, reader]() {
        sendFileTask(path, name, fileId);
        WorkerExecutor::destroy(reader);
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            --m_fileTasks;
        }
        m_queueCondition.notify_all();
    });
}

void DataChannelManager::failOutgoingFile(const QUuid &id, int code)
{
    // The receiver learns of the failure from a cancelled chunk without data.
    bool known;
    {
        QMutexLocker lock(&m_sendMutex);
        known = m_sendFiles.contains(id);
        if (known)
            m_sendFiles[id] = true;
    }
    setError(code);
    if (!known)
        return;
    if (channelState() == Open) {
        queueFileFrame(id, 0, 0, {}, {}, {}, false, true);
    } else {
        {
            QMutexLocker lock(&m_sendMutex);
            known = m_sendFiles.remove(id) > 0;
        }
        if (known)
            Q_EMIT sendFileCanceled(id);
    }
}

void DataChannelManager::queueFileFrame(const QUuid &id, quint32 totalSize, quint32 offset, const QByteArray &name,
                                        const QByteArray &extension, const QByteArray &data, bool last, bool cancelled)
{
    frames::FileChunkHeader header;
    header.totalSize = totalSize;
    header.sentBytes = offset + quint32(data.size());
    header.last = last;
    header.cancelled = cancelled;
    send(toBytes(frames::serializeFileChunk(header, id.toString(QUuid::WithoutBraces).toStdString(),
                                            name.toStdString(), extension.toStdString(), data.constData(),
                                            size_t(data.size()))));
}

void DataChannelManager::sendFileTask(const QString &path, const QString &name, const QUuid &id)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Couldn't open file.";
        failOutgoingFile(id, ReadFileError);
        return;
    }
    const qint64 size = file.size();
    const QByteArray nameBytes = name.toUtf8();
    const QByteArray extensionBytes = QFileInfo(path).suffix().toUtf8();
    const quint32 budget = frames::chunkDataBudget(quint32(qMin<qint64>(nameBytes.size(), frames::ChunkBudget)),
                                                   quint32(qMin<qint64>(extensionBytes.size(), frames::ChunkBudget)));
    if (size > qint64(0xffffffffLL) || budget == 0) {
        qWarning() << "The file" << id << "cannot be sent: its size or name does not fit a chunk";
        failOutgoingFile(id, InvalidSizeError);
        return;
    }
    auto isCancelled = [this, &id]() {
        QMutexLocker lock(&m_sendMutex);
        return m_sendFiles.value(id, true);
    };
    const quint32 total = quint32(size);
    if (total == 0) {
        // One empty final chunk, so that the receiver creates the file and completes.
        queueFileFrame(id, 0, 0, nameBytes, extensionBytes, {}, true, false);
        return;
    }
    quint32 offset = 0;
    while (offset < total) {
        {
            // Read ahead only a bounded amount: the channel sets the pace.
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueCondition.wait_for(lock, std::chrono::milliseconds(100), [this] {
                return m_shuttingDown || m_queuedBytes < ReadAheadLimit;
            });
            if (m_shuttingDown)
                return;
            if (m_queuedBytes >= ReadAheadLimit)
                continue;
        }
        if (isCancelled())
            return; // whoever cancelled has queued the notice for the receiver
        const int state = channelState();
        if (state == Connecting) {
            QThread::msleep(100);
            continue;
        }
        if (state != Open) {
            failOutgoingFile(id, SendDataError);
            return;
        }
        const quint32 count = qMin(budget, total - offset);
        const QByteArray data = file.read(count);
        if (data.size() != int(count)) {
            qWarning() << "Couldn't read file.";
            failOutgoingFile(id, ReadFileError);
            return;
        }
        const bool last = offset + count == total;
        queueFileFrame(id, total, offset, nameBytes, extensionBytes, data, last, false);
        offset += count;
    }
}

void DataChannelManager::cancelSendFile(const QUuid &fileId)
{
    qDebug() << "File id: " << fileId;
    // Cancelling ends the transfer here at once, also on a channel that no
    // longer drains because the peer went away. The receiver gets a cancel
    // notice while the channel still carries one.
    QList<QUuid> ids;
    {
        QMutexLocker lock(&m_sendMutex);
        for (auto it = m_sendFiles.begin(); it != m_sendFiles.end();) {
            if (!fileId.isNull() && it.key() != fileId) {
                ++it;
                continue;
            }
            ids << it.key();
            it = m_sendFiles.erase(it);
        }
        qDebug() << "Cancelled" << ids.size() << "file(s). New send files map size: " << m_sendFiles.size();
    }
    m_queueCondition.notify_all();
    const bool open = channelState() == Open;
    for (const QUuid &id : qAsConst(ids)) {
        if (open)
            queueFileFrame(id, 0, 0, {}, {}, {}, false, true);
        qDebug() << "The sending of the file " + id.toString() + " was cancelled.";
        Q_EMIT sendFileCanceled(id);
    }
}

// ---- receiving

void DataChannelManager::expectFile(const QUuid &fileId)
{
    {
        QMutexLocker lock(&m_receiveMutex);
        m_expectedFiles.insert(fileId);
        m_lastActivity.insert(fileId, m_clock.elapsed());
    }
    if (!m_stallTimer.isActive())
        m_stallTimer.start(qBound(10, stallTimeout() / 4, 1000));
}

namespace {
std::atomic<int> g_stallTimeoutMs{DataChannelManager::DefaultStallTimeoutMs};
}

void DataChannelManager::setStallTimeout(int milliseconds)
{
    g_stallTimeoutMs = qMax(1, milliseconds);
}

int DataChannelManager::stallTimeout()
{
    return g_stallTimeoutMs.load();
}

void DataChannelManager::endStalledFiles()
{
    QList<QUuid> stalled;
    const int timeout = stallTimeout();
    {
        QMutexLocker lock(&m_receiveMutex);
        const qint64 now = m_clock.elapsed();
        for (auto it = m_lastActivity.begin(); it != m_lastActivity.end();) {
            if (!m_receiveFiles.contains(it.key()) && !m_expectedFiles.contains(it.key())) {
                it = m_lastActivity.erase(it); // ended otherwise
                continue;
            }
            if (now - it.value() >= timeout)
                stalled << it.key();
            ++it;
        }
        if (m_lastActivity.isEmpty())
            m_stallTimer.stop();
    }
    for (const QUuid &id : std::as_const(stalled)) {
        qWarning() << "No data of the incoming file" << id << "for" << timeout
                   << "ms: the transfer is ended and its partial file removed";
        abortIncoming(id, TimedOutError);
    }
}

void DataChannelManager::cancelReceiveFile(const QUuid &fileId)
{
    qDebug() << "File id: " << fileId;
    // The transfer ends at once: the partial file goes and chunks still
    // under way are dropped, also when no further chunk ever comes.
    QList<QUuid> ids;
    {
        QMutexLocker lock(&m_receiveMutex);
        for (auto it = m_receiveFiles.begin(); it != m_receiveFiles.end(); ++it) {
            if (fileId.isNull() || it.key() == fileId) {
                qDebug() << "Changing file " + it.key().toString()
                        + " cancelled flag to true in receive files map. Current size: "
                        + QString::number(m_receiveFiles.size());
                it->cancelled = true;
                ids << it.key();
            }
        }
        for (const QUuid &id : qAsConst(m_expectedFiles)) {
            if (fileId.isNull() || id == fileId)
                ids << id;
        }
    }
    for (const QUuid &id : qAsConst(ids))
        abortIncoming(id, NoError);
}

bool DataChannelManager::receiveEnded(const QUuid &fileId) const
{
    QMutexLocker lock(&m_receiveMutex);
    return m_endedFiles.contains(fileId);
}

void DataChannelManager::onMessage(QByteArray data)
{
    if (!m_executor) {
        qWarning() << "DataChannelManager WokerExecutor is NULL";
        return;
    }
    m_executor->post([this, data]() { processReceived(data); });
}

void DataChannelManager::processReceived(const QByteArray &frame)
{
    const int state = channelState();
    if (state == Closing || state == Closed || state == NoChannel) {
        qWarning() << "The DataChannel is closed";
        return;
    }
    switch (frames::frameType(frame.constData(), size_t(frame.size()))) {
    case frames::File:
        onFileEvent(frame);
        break;
    case frames::Text:
    case frames::RawData: {
        if (frame.isEmpty()) {
            qWarning() << "QByteArray emtpy.";
            return;
        }
        const char *payload = nullptr;
        size_t size = 0;
        const frames::ParseError result = frames::parsePayload(frame.constData(), size_t(frame.size()), &payload, &size);
        const bool text = frames::frameType(frame.constData(), size_t(frame.size())) == frames::Text;
        if (result != frames::ParseError::None) {
            qWarning() << "Dropping a malformed frame:" << frames::parseErrorText(result);
            return;
        }
        if (size == 0) {
            qWarning() << (text ? "Text size is 0." : "EventData size is 0.");
            return;
        }
        if (text)
            Q_EMIT message(QString::fromUtf8(payload, int(size)));
        else
            Q_EMIT rawData(QByteArray(payload, int(size)));
        break;
    }
    default:
        break;
    }
}

void DataChannelManager::abortIncoming(const QUuid &id, int code)
{
    bool known = false;
    {
        QMutexLocker lock(&m_receiveMutex);
        auto it = m_receiveFiles.find(id);
        if (it != m_receiveFiles.end()) {
            known = true;
            if (it->file) {
                it->file->close();
                it->file->remove();
                delete it->file;
            }
            m_receiveFiles.erase(it);
        }
        known = m_expectedFiles.remove(id) || known;
        m_lastActivity.remove(id);
        m_endedFiles.insert(id);
    }
    if (code != NoError)
        setError(code);
    if (known)
        Q_EMIT receiveFileCanceled(id);
}

void DataChannelManager::onFileEvent(const QByteArray &frame)
{
    if (frame.isEmpty()) {
        qWarning() << "QByteArray emtpy.";
        return;
    }
    frames::FileChunk chunk;
    const frames::ParseError result = frames::parseFileChunk(frame.constData(), size_t(frame.size()), &chunk);
    if (result != frames::ParseError::None) {
        qWarning() << "Dropping a malformed file chunk:" << frames::parseErrorText(result);
        return;
    }
    const QUuid id = QUuid::fromString(QLatin1String(chunk.id.c_str()));
    if (id.isNull()) {
        qWarning() << "Error: File id is NULL or File name is empty or data is NULL or data size is 0.";
        return;
    }
    bool started = false;
    bool cancelled = chunk.header.cancelled;
    {
        QMutexLocker lock(&m_receiveMutex);
        auto it = m_receiveFiles.find(id);
        if (it != m_receiveFiles.end()) {
            started = true;
            cancelled = cancelled || it->cancelled;
        } else if (!m_expectedFiles.contains(id)) {
            const bool ended = m_endedFiles.contains(id);
            lock.unlock();
            // Chunks still under way when a transfer ended are dropped quietly.
            if (!ended)
                qWarning() << "Receive a chunk of a file that was not accepted. Discarding it" << id;
            return;
        }
    }
    if (cancelled) {
        abortIncoming(id, NoError);
        return;
    }

    QString localName;
    if (!started) {
        const QString sentName = QString::fromUtf8(chunk.name.data(), int(chunk.name.size()));
        if (!sentName.isEmpty())
            localName = uniqueFileName(sentName);
        if (localName.isEmpty()) {
            localName = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy-hh-mm-ss-zzz"));
            const QString extension = QString::fromStdString(frames::safeExtension(chunk.extension));
            if (!extension.isEmpty())
                localName += QLatin1Char('.') + extension;
        }
        const QString folder = downloadPath();
        const QString path = QDir(folder).absoluteFilePath(localName);
        // Every name above is a plain file name: nothing leaves the folder.
        if (QFileInfo(path).absolutePath() != QDir(folder).absolutePath()) {
            qWarning() << "Refusing to write outside the download folder:" << localName;
            abortIncoming(id, WriteFileError);
            return;
        }
        auto *file = new QFile(path);
        // A received file is the user's alone.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly) || !file->setPermissions(ownerOnly)) {
            qWarning() << "We can not open the file" << localName;
            delete file;
            abortIncoming(id, WriteFileError);
            return;
        }
        {
            QMutexLocker lock(&m_receiveMutex);
            qDebug() << "Adding new file received. Current size: " + QString::number(m_receiveFiles.size());
            m_expectedFiles.remove(id);
            IncomingFile entry;
            entry.file = file;
            entry.name = localName;
            entry.totalSize = chunk.header.totalSize;
            m_receiveFiles.insert(id, entry);
            qDebug() << "New receive files map size: " + QString::number(m_receiveFiles.size());
        }
        Q_EMIT fileReceived(id, QUrl::fromLocalFile(path));
    }

    bool complete = false;
    int failure = NoError;
    {
        QMutexLocker lock(&m_receiveMutex);
        auto it = m_receiveFiles.find(id);
        if (it == m_receiveFiles.end())
            return;
        m_lastActivity.insert(id, m_clock.elapsed());
        localName = it->name;
        // The declared size holds for every chunk, and chunks follow each other.
        if (chunk.header.totalSize != it->totalSize || chunk.header.sentBytes != it->written + chunk.dataSize) {
            failure = InvalidSizeError;
        } else if (chunk.dataSize > 0
                   && it->file->write(chunk.data, qint64(chunk.dataSize)) != qint64(chunk.dataSize)) {
            failure = WriteFileError;
        } else {
            it->written += chunk.dataSize;
            if (chunk.header.last) {
                if (it->written != it->totalSize) {
                    failure = InvalidSizeError;
                } else if (!it->file->flush()) {
                    failure = WriteFileError;
                } else {
                    it->file->close();
                    delete it->file;
                    m_receiveFiles.erase(it);
                    m_lastActivity.remove(id);
                    complete = true;
                }
            }
        }
    }
    if (failure != NoError) {
        qWarning() << "Receiving the file" << id << "failed with error" << failure;
        abortIncoming(id, failure);
        return;
    }
    Q_EMIT receiveFileProgress(id, chunk.header.sentBytes, chunk.header.totalSize, localName);
    if (complete)
        Q_EMIT receiveFileCompleted(id);
}

QString DataChannelManager::uniqueFileName(const QString &sentName) const
{
    QString base;
    QString suffix;
    const QString name = downloadName();
    if (!name.isEmpty()) {
        const QFileInfo info(QFileInfo(name).fileName());
        base = info.completeBaseName();
        suffix = QString::fromStdString(frames::safeExtension(info.suffix().toStdString()));
    } else {
        base = QString::fromLatin1(QCryptographicHash::hash(sentName.toUtf8(), QCryptographicHash::Sha1).toHex());
        suffix = sentSuffix(sentName);
    }
    if (base.isEmpty())
        return {};
    const QDir folder(downloadPath());
    QString candidate = base + QLatin1Char('.') + suffix;
    if (!folder.exists(candidate)) {
        qDebug() << "First time this file is uploaded on this session";
        return candidate;
    }
    for (int n = 1;; ++n) {
        candidate = base + QLatin1Char('_') + QString::number(n);
        if (!suffix.isEmpty())
            candidate += QLatin1Char('.') + suffix;
        if (!folder.exists(candidate))
            break;
    }
    qDebug() << "Exist a file called" << sentName << ", rename it to" << candidate;
    return candidate;
}

// ---- settings

void DataChannelManager::setDownloadPath(const QString &path)
{
    QMutexLocker lock(&m_pathMutex);
    qDebug() << "Old path: " << m_downloadPath << ", new path: " << path;
    m_downloadPath = path;
}

void DataChannelManager::setDownloadName(const QString &name)
{
    QMutexLocker lock(&m_pathMutex);
    qDebug() << "Old download name: " << m_downloadName << ", new download name: " << name;
    m_downloadName = name;
}

QString DataChannelManager::downloadPath() const
{
    QMutexLocker lock(&m_pathMutex);
    return m_downloadPath;
}

QString DataChannelManager::downloadName() const
{
    QMutexLocker lock(&m_pathMutex);
    return m_downloadName;
}

} // namespace obrtc
