/*
 * Passes received text and raw payloads on as signals and writes file chunks to disk. An id enters
 * m_expectedFiles when its offer is accepted and moves to m_receiveFiles at its first chunk. It
 * leaves on completion, or through abortIncoming, which records it in m_endedFiles, when it fails,
 * stalls or is cancelled. Callers, the stall timer and the frame handling share these containers
 * under m_receiveMutex, which is released before signals go out. A file grows under a .part name
 * and takes its final name once all its declared bytes are written.
 */
#include <obrtc/datachannelreceiver.h>

#include <obrtc/datachannelframes.h>
#include <obrtc/datachannelmanager.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace obrtc {

namespace {

// The free space of the file system of folder that this user may fill, in bytes; -1 when it
// cannot be told.
qint64 availableBytes(const QString &folder)
{
    struct statvfs info {};
    if (folder.isEmpty() || ::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return -1;
    // Blocks times block size: 262144 blocks of 4096 bytes are 1 GiB. Widened first, so the
    // product is computed in 64 bits.
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

// The free space is looked at again whenever this much more of a file has been written.
constexpr quint64 kSpaceCheckBytes = 1024 * 1024;

// The text after the last dot of a name, when it is safe in a file name.
QString sentSuffix(const QString &name)
{
    // "a.tar.gz" gives "gz"; a name without a dot, or ending in one, gives nothing. In "../x" the
    // text after the last dot is "/x", which safeExtension turns into an empty string.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    return QString::fromStdString(frames::safeExtension(name.mid(dot + 1).toStdString()));
}

// The suffix of a file being received.
const QString kPartialSuffix = QStringLiteral(".part");

} // namespace

DataChannelReceiver::DataChannelReceiver(DataChannelManager &manager)
    : m_manager(manager)
{
    // Started once, so the times stored in m_lastActivity share one origin. The timer is also the
    // context of its own connection, so the lambda runs on the timer's thread and the connection
    // ends with it.
    m_clock.start();
    QObject::connect(&m_stallTimer, &QTimer::timeout, &m_stallTimer, [this]() { endStalledFiles(); });
}

DataChannelReceiver::~DataChannelReceiver()
{
    // Removes the partial files still open; the ids are discarded, so nothing is signalled.
    dropTransfers();
}

QList<QUuid> DataChannelReceiver::dropTransfers()
{
    // An unfinished incoming file is incomplete: it does not stay.
    QList<QUuid> incoming;
    QMutexLocker lock(&m_receiveMutex);
    for (auto it = m_receiveFiles.begin(); it != m_receiveFiles.end(); ++it) {
        // The map owns the QFile, so whoever takes an entry out must also delete the object.
        if (it->file) {
            it->file->close();
            it->file->remove();
            delete it->file;
        }
        incoming << it.key();
    }
    // Their m_lastActivity entries stay behind until endStalledFiles finds that no transfer owns
    // them. The ids are returned so that the caller can signal after the lock is gone.
    m_receiveFiles.clear();
    return incoming;
}

int DataChannelReceiver::expectFile(const QUuid &fileId)
{
    {
        QMutexLocker lock(&m_receiveMutex);
        // Its size comes with its first chunk; a file of one byte must fit now.
        const int room = roomFor(1, 1);
        if (room != DataChannelManager::NoError) {
            qWarning() << "Refusing the offered file" << fileId
                       << (room == DataChannelManager::DiskSpaceError
                               ? "- the download folder's disk has no room to spare"
                               : "- the files received in this meeting reached their limit");
            return room;
        }
        // The stall time counts from the acceptance, so an offer that never gets a chunk ends too.
        m_expectedFiles.insert(fileId);
        m_lastActivity.insert(fileId, m_clock.elapsed());
    }
    // Checks at a quarter of the time-out, within 10 to 1000 ms: 30000 / 4 = 7500 becomes 1000,
    // while 200 / 4 = 50 stays. A QTimer must be started on its own thread, so expectFile has to
    // be called there.
    if (!m_stallTimer.isActive())
        m_stallTimer.start(qBound(10, DataChannelManager::stallTimeout() / 4, 1000));
    return DataChannelManager::NoError;
}

void DataChannelReceiver::setReceivedBytes(std::shared_ptr<std::atomic<quint64>> tally)
{
    // roomFor uses the tally without a check, so null must not replace it. Bytes counted in the
    // previous tally are not carried over.
    if (!tally)
        return;
    QMutexLocker lock(&m_receiveMutex);
    m_completedBytes = std::move(tally);
}

// Needs m_receiveMutex held, as it walks m_receiveFiles. Running files count with their full
// declared size: with a 4096 MiB limit, 3072 completed and 512 under way, a 600 MiB file makes
// 4184 and is refused. Reaching the limit exactly is allowed. The limit is tested first, so it is
// the reason given when the disk is short as well.
int DataChannelReceiver::roomFor(quint64 total, quint64 remaining) const
{
    quint64 promised = m_completedBytes->load() + total;
    for (const IncomingFile &file : m_receiveFiles)
        promised += file.totalSize;
    if (promised > quint64(DataChannelManager::meetingReceiveLimit()))
        return DataChannelManager::MeetingLimitError;
    return spaceShort(remaining) ? DataChannelManager::DiskSpaceError : DataChannelManager::NoError;
}

// Needs m_receiveMutex held. Written bytes already reduce the free space, so a file counts with
// its rest: 40 of 100 MiB written leaves 60. With 600 MiB free and a 512 MiB margin, 88 may be
// used and 60 fits. The comparison is signed because free space below the margin makes the right
// side negative, which is short even when nothing is outstanding.
bool DataChannelReceiver::spaceShort(quint64 remaining) const
{
    quint64 outstanding = remaining;
    for (const IncomingFile &file : m_receiveFiles)
        outstanding += file.totalSize > file.written ? file.totalSize - file.written : 0;
    const qint64 available = availableBytes(m_manager.downloadPath());
    // Unknown: the writes themselves fail when the disk is full.
    return available >= 0 && qint64(outstanding) > available - DataChannelManager::freeSpaceMargin();
}

void DataChannelReceiver::endStalledFiles()
{
    // Ids are collected under the lock and aborted after it, because abortIncoming takes the same
    // mutex and changes the map being walked.
    QList<QUuid> stalled;
    const int timeout = DataChannelManager::stallTimeout();
    {
        QMutexLocker lock(&m_receiveMutex);
        const qint64 now = m_clock.elapsed();
        for (auto it = m_lastActivity.begin(); it != m_lastActivity.end();) {
            if (!m_receiveFiles.contains(it.key()) && !m_expectedFiles.contains(it.key())) {
                // erase returns the next entry, so the loop must not advance again.
                it = m_lastActivity.erase(it); // ended otherwise
                continue;
            }
            if (now - it.value() >= timeout)
                stalled << it.key();
            ++it;
        }
        // Files found stalled in this pass are still in the map, so the timer stops on a later
        // tick, after abortIncoming has removed them.
        if (m_lastActivity.isEmpty())
            m_stallTimer.stop();
    }
    for (const QUuid &id : std::as_const(stalled)) {
        qWarning() << "No data of the incoming file" << id << "for" << timeout
                   << "ms: the transfer is ended and its partial file removed";
        abortIncoming(id, DataChannelManager::TimedOutError);
    }
}

void DataChannelReceiver::cancelReceiveFile(const QUuid &fileId)
{
    qDebug() << "File id: " << fileId;
    // The transfer ends at once: the partial file goes and chunks still
    // under way are dropped, also when no further chunk ever comes.
    QList<QUuid> ids;
    {
        QMutexLocker lock(&m_receiveMutex);
        for (auto it = m_receiveFiles.begin(); it != m_receiveFiles.end(); ++it) {
            // A null id stands for all files, here and in the loop over the accepted offers below.
            if (fileId.isNull() || it.key() == fileId) {
                qDebug() << "Changing file " + it.key().toString()
                        + " cancelled flag to true in receive files map. Current size: "
                        + QString::number(m_receiveFiles.size());
                // The lock is released before the abort, so a chunk handled in between finds this
                // flag and writes nothing.
                it->cancelled = true;
                ids << it.key();
            }
        }
        for (const QUuid &id : qAsConst(m_expectedFiles)) {
            if (fileId.isNull() || id == fileId)
                ids << id;
        }
    }
    // NoError, because a wanted end is not a failure: receiveFileCanceled goes out without
    // error().
    for (const QUuid &id : qAsConst(ids))
        abortIncoming(id, DataChannelManager::NoError);
}

bool DataChannelReceiver::receiveEnded(const QUuid &fileId) const
{
    QMutexLocker lock(&m_receiveMutex);
    return m_endedFiles.contains(fileId);
}

void DataChannelReceiver::processReceived(const QByteArray &frame)
{
    // Checked when the frame is handled, not when it came: frames queued before the channel closed
    // are dropped.
    const int state = m_manager.channelState();
    if (state == DataChannelManager::Closing || state == DataChannelManager::Closed
        || state == DataChannelManager::NoChannel) {
        qWarning() << "The DataChannel is closed";
        return;
    }
    // frameType gives 0 for a frame under four bytes, so such frames end in the default branch
    // with the unknown types and are ignored.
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
        // A frame with an empty payload parses well but is not passed on.
        if (size == 0) {
            qWarning() << (text ? "Text size is 0." : "EventData size is 0.");
            return;
        }
        // Both forms copy the payload, which points into the frame, so a queued slot may read it
        // after the frame is gone.
        if (text)
            Q_EMIT m_manager.message(QString::fromUtf8(payload, int(size)));
        else
            Q_EMIT m_manager.rawData(QByteArray(payload, int(size)));
        break;
    }
    default:
        break;
    }
}

// The common end of transfers that fail, stall or are cancelled. Call it without m_receiveMutex,
// which it takes itself. When two callers end the same id, known is true for the first alone, so
// receiveFileCanceled goes out once.
void DataChannelReceiver::abortIncoming(const QUuid &id, int code)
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
        // remove stands on the left so that it runs in any case; the other way round, a true known
        // would skip it.
        known = m_expectedFiles.remove(id) || known;
        m_lastActivity.remove(id);
        m_endedFiles.insert(id);
    }
    // The code is set before the cancellation, so a slot of receiveFileCanceled can already read
    // it from lastError().
    if (code != DataChannelManager::NoError)
        m_manager.setError(code);
    if (known)
        Q_EMIT m_manager.receiveFileCanceled(id);
}

// Handles one chunk in steps: parse it, match its id to a transfer, open the file if it is the
// first, then write and perhaps finish. The lock is dropped between the steps, so each step looks
// the transfer up again. chunk.data points into frame and is valid until this method returns.
void DataChannelReceiver::onFileEvent(const QByteArray &frame)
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
    // A null id means all files in cancelReceiveFile, so no transfer may run under it.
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
    // Set by the sender's flag or by a local cancel. The chunk's data is dropped, and an accepted
    // file that has not started ends here too.
    if (cancelled) {
        abortIncoming(id, DataChannelManager::NoError);
        return;
    }

    QString localName;
    if (!started) {
        const QString sentName = QString::fromUtf8(chunk.name.data(), int(chunk.name.size()));
        if (!sentName.isEmpty())
            localName = uniqueFileName(sentName);
        if (localName.isEmpty()) {
            // Used when no name was sent or no base could be made from it. It is not tried against
            // existing files; a clash is refused when the file is opened.
            localName = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy-hh-mm-ss-zzz"));
            const QString extension = QString::fromStdString(frames::safeExtension(chunk.extension));
            if (!extension.isEmpty())
                localName += QLatin1Char('.') + extension;
        }
        {
            QMutexLocker lock(&m_receiveMutex);
            // The first chunk declares the full size, so the check made at the offer with one byte
            // is repeated with the real figure. The file is not in m_receiveFiles yet and so is
            // not counted twice.
            const int room = roomFor(chunk.header.totalSize, chunk.header.totalSize);
            if (room != DataChannelManager::NoError) {
                // Released first, as abortIncoming locks the same mutex.
                lock.unlock();
                qWarning() << "Refusing the incoming file" << id << "of" << chunk.header.totalSize << "bytes"
                           << (room == DataChannelManager::DiskSpaceError
                                   ? "- it would leave the download folder's disk too little free space"
                                   : "- it would take the files received in this meeting beyond their limit");
                abortIncoming(id, room);
                return;
            }
        }
        const QString folder = m_manager.downloadPath();
        const QString path = QDir(folder).absoluteFilePath(localName);
        // Every name above is a plain file name: nothing leaves the folder.
        if (QFileInfo(path).absolutePath() != QDir(folder).absolutePath()) {
            qWarning() << "Refusing to write outside the download folder:" << localName;
            abortIncoming(id, DataChannelManager::WriteFileError);
            return;
        }
        auto *file = new QFile(path + kPartialSuffix);
        // A received file is the user's alone, and never takes the place of an existing one.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        // NewOnly makes the open fail when the partial file already exists, so checking and
        // creating are one step. The final name is looked up here and guarded again by the rename
        // at the end.
        if (QFileInfo::exists(path) || !file->open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)
            || !file->setPermissions(ownerOnly)) {
            qWarning() << "We can not open the file" << localName;
            // The file is not in the map yet, so abortIncoming would not find it to delete it.
            delete file;
            abortIncoming(id, DataChannelManager::WriteFileError);
            return;
        }
        {
            QMutexLocker lock(&m_receiveMutex);
            qDebug() << "Adding new file received. Current size: " + QString::number(m_receiveFiles.size());
            // Moved from one container to the other under a single lock, so no other thread finds
            // the id in neither. From here on the map owns the QFile.
            m_expectedFiles.remove(id);
            IncomingFile entry;
            entry.file = file;
            entry.name = localName;
            entry.finalPath = path;
            entry.totalSize = chunk.header.totalSize;
            m_receiveFiles.insert(id, entry);
            qDebug() << "New receive files map size: " + QString::number(m_receiveFiles.size());
        }
        // Announces the final path at the start, when the data still goes to the .part file; the
        // path exists once receiveFileCompleted is sent.
        Q_EMIT m_manager.fileReceived(id, QUrl::fromLocalFile(path));
    }

    bool complete = false;
    int failure = DataChannelManager::NoError;
    {
        QMutexLocker lock(&m_receiveMutex);
        // The lock was released since the last lookup, so a cancel, a stall or a closing channel
        // may have removed the entry.
        auto it = m_receiveFiles.find(id);
        if (it == m_receiveFiles.end())
            return;
        m_lastActivity.insert(id, m_clock.elapsed());
        // Copied because the entry may be erased before the progress signal needs the name.
        localName = it->name;
        // The declared size holds for every chunk, and chunks follow each other.
        if (chunk.header.totalSize != it->totalSize || chunk.header.sentBytes != it->written + chunk.dataSize) {
            // With 16000 bytes written, the next 16000-byte chunk must say 32000. A repeated chunk
            // says 16000 and one after a gap 48000; either ends the transfer.
            failure = DataChannelManager::InvalidSizeError;
        } else if (chunk.dataSize > 0
                   && it->file->write(chunk.data, qint64(chunk.dataSize)) != qint64(chunk.dataSize)) {
            failure = DataChannelManager::WriteFileError;
        } else {
            // The quotients differ when the chunk crosses a 1 MiB boundary: 1040000 / 1048576 is 0
            // and 1056000 / 1048576 is 1.
            const bool recheck = (it->written + chunk.dataSize) / kSpaceCheckBytes != it->written / kSpaceCheckBytes;
            // Raised before spaceShort(0), which takes this file's rest from the map; hence the 0
            // there.
            it->written += chunk.dataSize;
            // The disk may be filling from elsewhere meanwhile.
            if (recheck && !chunk.header.last && spaceShort(0)) {
                qWarning() << "The download folder's disk is running out of free space: ending the incoming file" << id;
                failure = DataChannelManager::DiskSpaceError;
            } else if (chunk.header.last) {
                // Finishing goes by size, flush, close, rename, and a failure at any step leaves
                // the entry for abortIncoming to remove with its partial file. An empty file
                // completes with a single last chunk, as 0 equals 0.
                if (it->written != it->totalSize) {
                    failure = DataChannelManager::InvalidSizeError;
                } else if (!it->file->flush()) {
                    failure = DataChannelManager::WriteFileError;
                } else if (it->file->close(), it->file->error() != QFileDevice::NoError
                           || !QFile::rename(it->file->fileName(), it->finalPath)) {
                    // (A rename never replaces a file that took the name meanwhile.)
                    qWarning() << "The received file could not be given its name" << it->finalPath;
                    failure = DataChannelManager::WriteFileError;
                } else {
                    // Frees the object; the renamed file stays on disk. The tally grows and the
                    // entry goes under one lock, so roomFor in this receiver counts the file
                    // exactly once. The id does not enter m_endedFiles, which marks early ends.
                    delete it->file;
                    *m_completedBytes += it->totalSize;
                    m_receiveFiles.erase(it);
                    m_lastActivity.remove(id);
                    complete = true;
                }
            }
        }
    }
    if (failure != DataChannelManager::NoError) {
        qWarning() << "Receiving the file" << id << "failed with error" << failure;
        abortIncoming(id, failure);
        return;
    }
    // Sent before the completion, so a listener sees the full byte count first.
    Q_EMIT m_manager.receiveFileProgress(id, chunk.header.sentBytes, chunk.header.totalSize, localName);
    if (complete)
        Q_EMIT m_manager.receiveFileCompleted(id);
}

QString DataChannelReceiver::uniqueFileName(const QString &sentName) const
{
    QString base;
    QString suffix;
    const QString name = m_manager.downloadName();
    if (!name.isEmpty()) {
        // Reduced to its last path component: "a/b.tar.gz" gives base "b.tar" and suffix "gz".
        const QFileInfo info(QFileInfo(name).fileName());
        base = info.completeBaseName();
        suffix = QString::fromStdString(frames::safeExtension(info.suffix().toStdString()));
    } else {
        // The hash is 40 hexadecimal digits, so nothing of the sent name but its checked suffix
        // reaches the path. The same name gives the same base each time.
        base = QString::fromLatin1(QCryptographicHash::hash(sentName.toUtf8(), QCryptographicHash::Sha1).toHex());
        suffix = sentSuffix(sentName);
    }
    // Happens with a download name such as ".txt", which has a suffix but no base; the caller then
    // falls back to a time stamp.
    if (base.isEmpty())
        return {};
    const QDir folder(m_manager.downloadPath());
    // A name is taken by a file, or by a file still being received under it.
    const auto taken = [&folder](const QString &name) {
        return folder.exists(name) || folder.exists(name + kPartialSuffix);
    };
    QString candidate = suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
    if (!taken(candidate)) {
        qDebug() << "First time this file is uploaded on this session";
        return candidate;
    }
    // Tries report_1.pdf, report_2.pdf and so on until one is free. Nothing is reserved here: the
    // name is claimed when onFileEvent creates the partial file.
    for (int n = 1;; ++n) {
        candidate = base + QLatin1Char('_') + QString::number(n);
        if (!suffix.isEmpty())
            candidate += QLatin1Char('.') + suffix;
        if (!taken(candidate))
            break;
    }
    qDebug() << "Exist a file called" << sentName << ", rename it to" << candidate;
    return candidate;
}

} // namespace obrtc
