/*
 * Turns payloads and files into frames and writes them to the channel one by one on the manager's
 * executor. Payloads and file chunks both pass through send(), which counts their bytes and posts
 * processSend(); that waits for room in the channel, then writes the frame or hands it to
 * sendFileEvent(), which also ends the transfer. A reader per file runs sendFileTask() and queues
 * chunks while the count is under the read-ahead limit. m_sendMutex guards the map of transfers
 * (value true: cancelled), m_queueMutex the counters, and one condition serves all waits.
 * shutDown() has to come before waitForReaders().
 */
#include <obrtc/datachannelsender.h>

#include <obrtc/datachannelframes.h>
#include <obrtc/datachannelmanager.h>
#include <obrtc/workerexecutor.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <chrono>

namespace obrtc {

namespace {

// The length is passed explicitly because frames are binary: a zero byte inside one must not end
// the copy.
QByteArray toBytes(const std::string &text)
{
    return QByteArray(text.data(), int(text.size()));
}

} // namespace

DataChannelSender::DataChannelSender(DataChannelManager &manager)
    : m_manager(manager)
{
}

void DataChannelSender::sendRawData(const QByteArray &payload)
{
    send(toBytes(frames::serializePayload(frames::RawData, payload.constData(), size_t(payload.size()))));
}

void DataChannelSender::send(const QByteArray &frame)
{
    // Only a null array is refused here; an empty one that is not null is queued, and processSend
    // reports it as an error.
    if (!m_manager.m_executor || frame.isNull()) {
        qWarning() << "DataChannelManager WokerExecutor is NULL or DataBuffer is NULL.";
        return;
    }
    quint64 generation;
    {
        // Generation and byte count change under one lock, so a flush falls before both or after
        // both. Otherwise a frame could be counted in one generation and carry the number of
        // another.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        generation = m_generation;
        m_queuedBytes += frame.size();
    }
    // The frame is captured by value and may outlive the caller's array. The sender is captured as
    // a bare pointer, so it must outlive the posted work.
    m_manager.m_executor->post([this, frame, generation]() { processSend(frame, generation); });
}

void DataChannelSender::processSend(const QByteArray &frame, quint64 generation)
{
    // Flow control: keep the channel's own buffer under its bound. A full
    // buffer is waited out until the channel reports it has drained to its
    // low mark (or the channel or the transfer ends); the bounded wait only
    // guards against a report that never comes.
    while (m_manager.channelState() == DataChannelManager::Open
           && m_manager.bufferedAmount() >= DataChannelManager::MaxBufferedAmount) {
        std::unique_lock<std::mutex> lock(m_queueMutex);
        // This only leaves the wait. A frame of an older generation is skipped below, but on
        // shutdown a current frame still goes on to be written if the channel is open.
        if (m_shuttingDown || generation != m_generation)
            break;
        // A counter instead of a flag: each waiter compares it with its own starting value, and
        // nobody has to reset it.
        const quint64 drained = m_drainReports;
        m_queueCondition.wait_for(lock, std::chrono::seconds(1), [&] {
            return m_shuttingDown || generation != m_generation || m_drainReports != drained;
        });
    }
    // Read again after the wait, as the channel may have closed meanwhile.
    const int state = m_manager.channelState();
    bool stale;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        stale = generation != m_generation;
    }
    if (!stale) {
        // Frames for a channel that has ended are dropped with a log line and no error.
        if (state == DataChannelManager::Closing || state == DataChannelManager::Closed
            || state == DataChannelManager::NoChannel) {
            qDebug() << "DataChannel is closed";
        } else if (frame.isEmpty()) {
            qDebug() << "The message is empty.";
            m_manager.setError(DataChannelManager::SendDataError);
        } else {
            switch (frames::frameType(frame.constData(), size_t(frame.size()))) {
            case frames::File:
                sendFileEvent(frame);
                break;
            case frames::Text:
            case frames::RawData:
                if (!m_manager.writeToChannel(frame))
                    m_manager.setError(DataChannelManager::SendDataError);
                break;
            default:
                m_manager.setError(DataChannelManager::SendDataError);
                break;
            }
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // A flush has already set the count to zero. Subtracting an older frame of 500 bytes would
        // make it -500 and let the readers run 500 bytes past their limit.
        if (generation == m_generation)
            m_queuedBytes -= frame.size();
    }
    // Wakes the file readers, which may be waiting for the count to fall below the read-ahead
    // limit.
    m_queueCondition.notify_all();
}

// Takes the frame by value because it patches the cancelled flag in its own copy. The map is
// consulted when the chunk is sent, not when it was queued, so a cancellation also reaches chunks
// that were already waiting.
void DataChannelSender::sendFileEvent(QByteArray frame)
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
        // Either source can cancel: the flag in the frame or the mark failOutgoingFile left in the
        // map. An id no longer in the map passes only with the flag in the frame, as in the notice
        // that cancelSendFile queues after erasing the entry.
        if (known)
            cancelled = cancelled || it.value();
    }
    // A file that has ended here sends nothing more but its cancel notice.
    if (!known && !cancelled)
        return;
    frame[int(frames::CancelledFlagOffset)] = cancelled ? 1 : 0;
    if (!m_manager.writeToChannel(frame)) {
        qWarning() << "Could not send a chunk of the file" << id;
        if (known)
            failOutgoingFile(id, DataChannelManager::SendDataError);
        return;
    }
    // The file was ended elsewhere and its end reported there, so a notice sent for it raises no
    // second signal.
    if (!known)
        return;
    // The data-less notice of a failure reports no progress, while the single chunk of an empty
    // file reports 0 of 0.
    if (chunk.dataSize > 0 || chunk.header.last)
        Q_EMIT m_manager.sendFileProgress(id, chunk.header.sentBytes, chunk.header.totalSize);
    if (chunk.header.last || cancelled) {
        {
            // The entry goes before the signal is emitted and the lock is released, so a directly
            // connected slot can call back into this class, even to send the same id again.
            QMutexLocker lock(&m_sendMutex);
            qDebug() << "Finished sending file " + id.toString() + ". Removing from map. Current map size: "
                    + QString::number(m_sendFiles.size());
            m_sendFiles.remove(id);
            qDebug() << "New send files map size: " + QString::number(m_sendFiles.size());
        }
        m_queueCondition.notify_all();
        if (cancelled) {
            qDebug() << "The sending of the file " + id.toString() + " was cancelled.";
            Q_EMIT m_manager.sendFileCanceled(id);
        } else {
            qDebug() << "The sending of the file " + id.toString() + " is completed.";
            Q_EMIT m_manager.sendFileCompleted(id);
        }
    }
}

void DataChannelSender::sendFile(const QUuid &fileId, const QUrl &fileUrl)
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
            // Released before calling the manager: the mutex is not recursive, so a call back into
            // this class would deadlock.
            lock.unlock();
            m_manager.setError(DataChannelManager::SendDataError);
            return;
        }
    }
    // A URL without a scheme is not a local file to Qt, so "/tmp/a.txt" is taken as a path through
    // toString().
    const QString path = fileUrl.isLocalFile() ? fileUrl.toLocalFile() : fileUrl.toString();
    const QString name = QFileInfo(path).fileName();
    const int state = m_manager.channelState();
    WorkerExecutor *reader = nullptr;
    // A connecting channel is accepted, since sendFileTask waits for it to open. The reader stays
    // null for a refused request as well as for a failed creation, so one check covers both.
    if (!fileUrl.isEmpty() && !path.isEmpty() && state != DataChannelManager::Closing
        && state != DataChannelManager::Closed && state != DataChannelManager::NoChannel)
        reader = WorkerExecutor::create(false);
    if (!reader) {
        qWarning() << "Error: WorkerExecutor is NULL or DataChannel is Closed or the File Path is emtpy.";
        m_manager.setError(DataChannelManager::SendDataError);
        return;
    }
    {
        QMutexLocker lock(&m_sendMutex);
        qDebug() << "Adding file " + fileId.toString() + " with cancelled flag false to send files map. Current size: "
                + QString::number(m_sendFiles.size());
        // Must happen before the reader starts, because sendFileTask takes a missing entry as
        // cancelled and would stop at once.
        m_sendFiles.insert(fileId, false);
        qDebug() << "New send files map size: " + QString::number(m_sendFiles.size());
    }
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Raised before posting, so that waitForReaders cannot see zero while a reader is queued
        // but has not begun.
        ++m_fileTasks;
    }
    reader->post([this, path, name, fileId, reader]() {
        sendFileTask(path, name, fileId);
        // Called from within the reader's own task, so destroy() must not wait for that task to
        // finish.
        WorkerExecutor::destroy(reader);
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            --m_fileTasks;
        }
        m_queueCondition.notify_all();
    });
}

// Reports the error, then ends the transfer in one of two ways. On an open channel the entry is
// only marked, and sendFileEvent removes it and emits the signal when the notice is handled.
// Otherwise no notice can go out, so both happen here.
void DataChannelSender::failOutgoingFile(const QUuid &id, int code)
{
    // The receiver learns of the failure from a cancelled chunk without data.
    bool known;
    {
        QMutexLocker lock(&m_sendMutex);
        known = m_sendFiles.contains(id);
        if (known)
            m_sendFiles[id] = true;
    }
    m_manager.setError(code);
    if (!known)
        return;
    if (m_manager.channelState() == DataChannelManager::Open) {
        queueFileFrame(id, 0, 0, {}, {}, {}, false, true);
    } else {
        {
            QMutexLocker lock(&m_sendMutex);
            // The lock was free in between, so another thread may have ended the file. Only the
            // one that really removes the entry emits the signal.
            known = m_sendFiles.remove(id) > 0;
        }
        if (known)
            Q_EMIT m_manager.sendFileCanceled(id);
    }
}

// The offset is that of the first byte of data, while the header carries the position after the
// last: 400 bytes at offset 600 give sentBytes 1000. Callers keep that sum within totalSize, so it
// cannot overflow.
void DataChannelSender::queueFileFrame(const QUuid &id, quint32 totalSize, quint32 offset, const QByteArray &name,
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

void DataChannelSender::sendFileTask(const QString &path, const QString &name, const QUuid &id)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "Couldn't open file.";
        failOutgoingFile(id, DataChannelManager::ReadFileError);
        return;
    }
    const qint64 size = file.size();
    const QByteArray nameBytes = name.toUtf8();
    const QByteArray extensionBytes = QFileInfo(path).suffix().toUtf8();
    // Name and extension share the chunk with the data. Their lengths are capped before narrowing
    // to 32 bits, and a budget of zero is refused below because the loop would never advance.
    const quint32 budget = frames::chunkDataBudget(quint32(qMin<qint64>(nameBytes.size(), frames::ChunkBudget)),
                                                   quint32(qMin<qint64>(extensionBytes.size(), frames::ChunkBudget)));
    // Sizes and offsets travel as 32-bit numbers, so 4294967295 bytes is the largest file taken.
    if (size > qint64(0xffffffffLL) || budget == 0) {
        qWarning() << "The file" << id << "cannot be sent: its size or name does not fit a chunk";
        failOutgoingFile(id, DataChannelManager::InvalidSizeError);
        return;
    }
    auto isCancelled = [this, &id]() {
        QMutexLocker lock(&m_sendMutex);
        // A missing entry counts as cancelled, as cancelSendFile and takeTransfers end a file by
        // removing it.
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
                // The count covers all queued frames, payloads and other files included, so the
                // readers share one limit. It is checked before reading, so each reader may exceed
                // it by a chunk.
                return m_shuttingDown || m_queuedBytes < DataChannelManager::ReadAheadLimit;
            });
            if (m_shuttingDown)
                return;
            if (m_queuedBytes >= DataChannelManager::ReadAheadLimit)
                continue;
        }
        if (isCancelled())
            return; // whoever cancelled has queued the notice for the receiver
        const int state = m_manager.channelState();
        if (state == DataChannelManager::Connecting) {
            // Sleeps outside the queue lock, which would otherwise hold up sending.
            QThread::msleep(100);
            continue;
        }
        if (state != DataChannelManager::Open) {
            failOutgoingFile(id, DataChannelManager::SendDataError);
            return;
        }
        const quint32 count = qMin(budget, total - offset);
        const QByteArray data = file.read(count);
        // The size was fixed at the start: a file that has shrunk since fails here, and bytes
        // appended later are not sent.
        if (data.size() != int(count)) {
            qWarning() << "Couldn't read file.";
            failOutgoingFile(id, DataChannelManager::ReadFileError);
            return;
        }
        // With a total of 2500 and a budget of 1000 the chunks hold 1000, 1000 and 500 bytes, and
        // only the third, at 2000 + 500, is last.
        const bool last = offset + count == total;
        queueFileFrame(id, total, offset, nameBytes, extensionBytes, data, last, false);
        offset += count;
    }
}

// A null id cancels every file being sent.
void DataChannelSender::cancelSendFile(const QUuid &fileId)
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
            // With the entry gone, sendFileEvent drops the chunks still queued and the reader
            // stops at its next check.
            it = m_sendFiles.erase(it);
        }
        qDebug() << "Cancelled" << ids.size() << "file(s). New send files map size: " << m_sendFiles.size();
    }
    m_queueCondition.notify_all();
    const bool open = m_manager.channelState() == DataChannelManager::Open;
    for (const QUuid &id : qAsConst(ids)) {
        if (open)
            queueFileFrame(id, 0, 0, {}, {}, {}, false, true);
        qDebug() << "The sending of the file " + id.toString() + " was cancelled.";
        Q_EMIT m_manager.sendFileCanceled(id);
    }
}

void DataChannelSender::bufferDrained()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        ++m_drainReports;
    }
    m_queueCondition.notify_all();
}

// Frames already posted carry the old number and are skipped by processSend, so the count restarts
// at zero in the same step.
void DataChannelSender::startNewGeneration()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        ++m_generation;
        m_queuedBytes = 0;
    }
    m_queueCondition.notify_all();
}

// Emits no signal: reporting these files is left to the caller.
QList<QUuid> DataChannelSender::takeTransfers()
{
    QMutexLocker lock(&m_sendMutex);
    const QList<QUuid> outgoing = m_sendFiles.keys();
    m_sendFiles.clear();
    return outgoing;
}

// Changes no state, so a waiter whose condition still fails goes back to waiting.
void DataChannelSender::wakeWaiters()
{
    m_queueCondition.notify_all();
}

void DataChannelSender::shutDown()
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Set under the lock, so a waiter about to sleep cannot miss it. Nothing here sets it
        // back.
        m_shuttingDown = true;
    }
    m_queueCondition.notify_all();
}

void DataChannelSender::waitForReaders()
{
    // File readers end at their next look at the queue.
    std::unique_lock<std::mutex> lock(m_queueMutex);
    // Has no time limit. Without shutDown() first, it would last until each reader had finished
    // its file by itself.
    m_queueCondition.wait(lock, [this] { return m_fileTasks == 0; });
}

} // namespace obrtc
