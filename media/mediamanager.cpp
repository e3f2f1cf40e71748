#include <media/mediamanager.h>

#include <media/safefilename.h>

#include <session/sessionsmodel.h>
#include <session/webrtcsession.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace halcyon {
namespace media {

namespace {
const QString kReceiver = MediaListSignaling::kReceiverUid;
// The data channel carries a file's size in 32 bits.
constexpr qint64 kLargestFile = 0xffffffffLL;
} // namespace

MediaManager::MediaManager(SessionsModel *sessions, QObject *parent, ClientMessenger *messenger)
    : QObject(parent), m_signaling(nullptr, messenger), m_sessions(sessions)
{
    registerMediaTypes();
    connect(&m_signaling, &MediaListSignaling::mediaListReceivedSignal, this, &MediaManager::onMediaListReceived);
    connect(&m_signaling, &MediaListSignaling::mediaAddedReceivedSignal, this, &MediaManager::onMediaAddedReceived);
    connect(&m_signaling, &MediaListSignaling::mediaErrorReceivedSignal, this, &MediaManager::onMediaErrorReceived);
    connect(&m_signaling, &MediaListSignaling::cancelDownloadReceivedSignal, this,
            &MediaManager::onCancelDownloadReceived);
    connect(&m_signaling, &MediaListSignaling::cancelMediaReceivedSignal, this, &MediaManager::onCancelMediaReceived);
    connect(&m_signaling, &MediaListSignaling::addMediaReceivedSignal, this, &MediaManager::onAddMediaReceived);
    connect(&m_signaling, &MediaListSignaling::backMediaReceivedSignal, this, &MediaManager::onBackMediaReceived);
    connect(&m_signaling, &MediaListSignaling::downloadMediaReceivedSignal, this,
            &MediaManager::onDownloadMediaReceived);
    connect(&m_signaling, &MediaListSignaling::forwardMediaReceivedSignal, this, &MediaManager::onForwardMediaReceived);
    connect(&m_signaling, &MediaListSignaling::muteMediaReceivedSignal, this, &MediaManager::onMuteMediaReceived);
    connect(&m_signaling, &MediaListSignaling::pauseMediaReceivedSignal, this, &MediaManager::onPauseMediaReceived);
    connect(&m_signaling, &MediaListSignaling::playMediaReceivedSignal, this, &MediaManager::onPlayMediaReceived);
    connect(&m_signaling, &MediaListSignaling::removeMediaReceivedSignal, this, &MediaManager::onRemoveMediaReceived);
    connect(&m_signaling, &MediaListSignaling::stopMediaReceivedSignal, this, &MediaManager::onStopMediaReceived);
    connect(&m_files, &MediaListModel::countChanged, this, &MediaManager::numItemsChanged);
    connect(&m_filter, &FilterProxyModel::numItemsChanged, this, &MediaManager::numItemsChanged);

    m_filter.setSourceModel(&m_files);
    m_filter.setFilterRole(MediaListModel::TypeRole);
    m_filter.setFilterMediaType({4, 1, 5, 6, 7, 2, 3, 8, 0});
    m_filter.setFilterMediaStatus({0, 1, 2, 3, 4, 5, 6, 7});
}

MediaManager::~MediaManager()
{
    disconnect(this, nullptr, nullptr, nullptr);
    disconnect(&m_signaling, nullptr, this, nullptr);
    disconnect(&m_files, nullptr, this, nullptr);
    disconnect(&m_filter, nullptr, this, nullptr);
    if (m_watchedSession)
        disconnect(m_watchedSession, nullptr, this, nullptr);
    m_files.clear();
}

// ---- properties ----

void MediaManager::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    Q_EMIT sourceChanged(source);
}

void MediaManager::setSourceName(const QString &name)
{
    if (name == m_sourceName)
        return;
    m_sourceName = name;
    Q_EMIT sourceNameChanged(name);
}

void MediaManager::setMediaPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    Q_EMIT mediaPathChanged();
}

void MediaManager::setPresentingMediaId(const QString &id)
{
    if (id == m_presentingMediaId)
        return;
    m_presentingMediaId = id;
    Q_EMIT presentingChanged();
}

void MediaManager::setUploadingFile(FileMedia *file)
{
    if (file == m_uploadingFile)
        return;
    m_uploadingFile = file;
    Q_EMIT uploadingFileChanged();
}

WebRTCSession *MediaManager::localSession() const
{
    return m_sessions ? qobject_cast<WebRTCSession *>(m_sessions->localSession()) : nullptr;
}

void MediaManager::watchSession(WebRTCSession *session)
{
    if (!session || session == m_watchedSession)
        return;
    if (m_watchedSession)
        disconnect(m_watchedSession, nullptr, this, nullptr);
    m_watchedSession = session;
    connect(session, &WebRTCSession::sendFileProgress, this, &MediaManager::onSendFileProgress);
    connect(session, &WebRTCSession::sendFileCompleted, this, &MediaManager::onSendFileCompleted);
    connect(session, &WebRTCSession::receiveFileStarted, this, &MediaManager::onReceiveFileStarted);
    connect(session, &WebRTCSession::receiveFileProgress, this, &MediaManager::onReceiveFileProgress);
    connect(session, &WebRTCSession::receiveFileCompleted, this, &MediaManager::onReceiveFileCompleted);
    connect(session, &WebRTCSession::receiveFileCanceled, this, &MediaManager::onReceiveFileCanceled);
}

void MediaManager::release(MediaPtr media)
{
    if (!media || m_files.items().contains(media) || m_uploads.values().contains(media)
        || m_links.values().contains(media) || media == m_uploadingFile)
        return;
    media->deleteLater();
}

// ---- sharing ----

void MediaManager::addMedia(QUrl urlPath, bool copyToMediaDir)
{
    Q_UNUSED(copyToMediaDir)
    if (urlPath.isEmpty() || (urlPath.isLocalFile() && urlPath.toLocalFile().isEmpty())) {
        qWarning() << Q_FUNC_INFO << "Nothing to share: the address is empty";
        Q_EMIT errorMedia(Media::WrongMedia, 0);
        return;
    }
    if (!urlPath.isLocalFile()) {
        const QString text = urlPath.toString();
        auto *link = new WebMedia(text, text, m_sourceName, m_source, Media::StatusUploading, this);
        link->setId(QUuid::createUuid().toString(QUuid::WithoutBraces));
        m_links.insert(link->id(), link);
        m_signaling.sendAddMedia(m_source, kReceiver, link);
        Q_EMIT mediaAdded(link);
        return;
    }

    QMutexLocker lock(&m_uploadsMutex);
    // One upload at a time: a second file waits until the first is done.
    bool busy = m_uploadingFile != nullptr;
    for (const MediaPtr &entry : qAsConst(m_uploads))
        busy = busy || (entry && entry->status() == Media::StatusUploading);
    if (busy) {
        qDebug() << Q_FUNC_INFO << "Another upload is in progress";
        lock.unlock();
        Q_EMIT errorMedia(Media::AnotherUploadInProgress, 0);
        return;
    }
    const QFileInfo info(urlPath.toLocalFile());
    if (!info.exists()) {
        qDebug() << Q_FUNC_INFO << "MediaError the file does not exist";
        lock.unlock();
        Q_EMIT errorMedia(Media::MediaDoNotExist, 0);
        return;
    }
    if (!info.isFile() || info.size() == 0 || info.size() > kLargestFile) {
        qDebug() << Q_FUNC_INFO << "MediaError invalid size";
        lock.unlock();
        Q_EMIT errorMedia(Media::InvalidSize, 0);
        return;
    }
    const Media::MediaType type = mediaTypeForFile(info.fileName());
    FileMedia *file = nullptr;
    switch (type) {
    case Media::TypeVideo:
        file = new VideoFile(info.fileName(), quint64(info.size()), m_sourceName, m_source, false,
                             Media::StatusUploading, this);
        break;
    case Media::TypeAudio:
    case Media::TypeImage:
    case Media::TypeDocument:
    case Media::TypePDF:
    case Media::TypeZip:
        file = new FileMedia(info.fileName(), quint64(info.size()), m_sourceName, m_source, type,
                             Media::StatusUploading, this);
        break;
    default:
        lock.unlock();
        Q_EMIT errorMedia(Media::WrongMedia, 0);
        return;
    }
    file->setId(QUuid::createUuid().toString(QUuid::WithoutBraces));
    file->setLocalUrl(urlPath.toString());
    file->setStatus(Media::StatusUploading);
    m_uploads.insert(file->id(), file);
    m_signaling.sendAddMedia(m_source, kReceiver, file);
    Q_EMIT mediaAdded(file);
}

void MediaManager::refuseWhileUploading()
{
    Q_EMIT errorMedia(Media::AnotherUploadInProgress, 0);
}

void MediaManager::onMediaAddedReceived(QString mediaId)
{
    qDebug() << Q_FUNC_INFO << mediaId;
    if (m_links.contains(mediaId)) {
        release(m_links.take(mediaId));
        return;
    }
    const MediaPtr entry = m_uploads.value(mediaId);
    auto *file = qobject_cast<FileMedia *>(entry.data());
    if (!file)
        return;
    m_progress.insert(mediaId, 0);
    if (!m_files.contains(mediaId))
        m_files.addMedia(file);
    setUploadingFile(file);
    sendFile(m_source, localSession(), file->localUrl(), file->name(), file->id());
}

void MediaManager::onMediaErrorReceived(QString mediaId, Media::MediaError mediaError)
{
    MediaPtr item;
    bool linkItem = false;
    if (m_uploads.contains(mediaId)) {
        m_progress.insert(mediaId, 0);
        if (mediaError == Media::UploadCanceled || mediaError == Media::AnotherUploadInProgress)
            cancelUpload(mediaId, false);
        item = m_uploads.value(mediaId);
    } else if (m_links.contains(mediaId)) {
        item = m_links.take(mediaId);
        linkItem = true;
    } else {
        QMutexLocker lock(&m_filesMutex);
        item = m_files.getMedia(mediaId);
    }
    if (!item)
        return;
    item->setStatus(Media::StatusError);
    item->setError(mediaError);
    Q_EMIT errorMedia(int(mediaError), int(item->type()));
    if (linkItem)
        release(item);
}

void MediaManager::onMediaListReceived(QList<MediaPtr> mediaList)
{
    MediaPtrList dropped;
    {
        QMutexLocker lock(&m_filesMutex);
        QSet<QString> received;
        for (const MediaPtr &m : mediaList)
            if (m)
                received.insert(m->id());
        QSet<QString> held;
        for (const MediaPtr &m : m_files.items())
            if (m)
                held.insert(m->id());
        for (const MediaPtr &m : m_files.items()) {
            if (!m || received.contains(m->id()))
                continue;
            // Own items in flight and items in error stay.
            if (m->status() == Media::StatusUploading || m->error() != Media::NoError)
                continue;
            m_files.removeMedia(m);
            dropped << m;
        }
        for (const MediaPtr &m : mediaList) {
            if (!m)
                continue;
            if (m->id() == m_presentingMediaId && m->status() != Media::StatusPlaying
                && m->status() != Media::StatusPaused) {
                m_presentingMediaId.clear();
                Q_EMIT presentingChanged();
            }
            const MediaPtr upload = m_uploads.value(m->id());
            if (qobject_cast<FileMedia *>(upload.data())) {
                if (upload->status() == Media::StatusUploading)
                    upload->setStatus(Media::StatusUploaded);
                m_uploads.remove(m->id());
                if (m_uploadingFile && m_uploadingFile->id() == upload->id())
                    setUploadingFile(nullptr);
                dropped << upload;
            }
            if (m_downloads.contains(m->id()))
                m->setIsDownloading(true);
            if (held.contains(m->id())) {
                m_files.updateMedia(m);
                dropped << m;
            } else {
                m_files.addMedia(m);
                Q_EMIT mediaAdded(m);
            }
        }
        Q_EMIT listChanged();
    }
    for (const MediaPtr &m : qAsConst(dropped))
        release(m);
}

void MediaManager::onAddMediaReceived(QString, QString, QString, QString, MediaPtr media)
{
    // Only the receiver's list adds items here; the announced copy is not kept.
    if (media)
        media->deleteLater();
}

void MediaManager::onCancelMediaReceived(QString from, QString mediaId)
{
    qDebug() << Q_FUNC_INFO << from << mediaId;
}

void MediaManager::retryAddMedia(QString id)
{
    qDebug() << Q_FUNC_INFO << id;
    if (!m_uploads.contains(id))
        return;
    {
        QMutexLocker lock(&m_uploadsMutex);
        for (const MediaPtr &entry : qAsConst(m_uploads))
            if (entry && entry->status() == Media::StatusUploading) {
                lock.unlock();
                Q_EMIT errorMedia(Media::AnotherUploadInProgress, 0);
                return;
            }
    }
    m_progress.insert(id, 0);
    const MediaPtr entry = m_uploads.value(id);
    if (!entry)
        return;
    const QString newId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    entry->setId(newId);
    m_uploads.remove(id);
    m_uploads.insert(newId, entry);
    entry->setStatus(Media::StatusUploading);
    entry->setError(Media::NoError);
    m_signaling.sendAddMedia(m_source, kReceiver, entry);
}

void MediaManager::removeMedia(QString from, QString id)
{
    Q_UNUSED(from)
    MediaPtr upload;
    if (m_uploads.contains(id)) {
        Q_EMIT mediaRemoved(id);
        upload = m_uploads.take(id);
        m_progress.remove(id);
    }
    MediaPtr item;
    {
        QMutexLocker lock(&m_filesMutex);
        item = m_files.getMedia(id);
        if (item) {
            m_files.removeMedia(item);
            if (item->status() != Media::StatusUploading && item->error() == Media::NoError)
                m_signaling.sendRemoveMedia(m_source, kReceiver, id);
        }
    }
    if (upload == m_uploadingFile && upload)
        setUploadingFile(nullptr);
    release(item);
    release(upload);
}

void MediaManager::cancelUpload(QString id, bool notifyReceiver)
{
    const MediaPtr item = m_files.getMedia(id);
    if (item) {
        item->setStatus(Media::StatusError);
        item->setError(Media::UploadCanceled);
        if (auto *file = qobject_cast<FileMedia *>(item.data()))
            file->setUploadingSize(0);
        _cancelSend(id);
        if (notifyReceiver)
            m_signaling.sendCancelMedia(m_source, kReceiver, id);
    }
    setUploadingFile(nullptr);
}

void MediaManager::cannotOpenFile(QString id, QString player)
{
    Q_UNUSED(player)
    const MediaPtr item = m_files.getMedia(id);
    if (item && item == m_uploadingFile) {
        setUploadingFile(nullptr);
        m_files.removeMedia(item);
        m_uploads.remove(id);
        item->deleteLater();
    }
    Q_EMIT errorMedia(Media::CannotBeOpened, 0);
}

void MediaManager::playMediaItem(QString id)
{
    m_signaling.sendPlayMedia(m_source, kReceiver, id);
    setPresentingMediaId(id);
}

void MediaManager::pauseMediaItem(QString id) { m_signaling.sendPauseMedia(m_source, kReceiver, id); }
void MediaManager::stopMediaItem(QString id) { m_signaling.sendStopMedia(m_source, kReceiver, id); }
void MediaManager::forwardMediaItem(QString id) { m_signaling.sendStepForwardMedia(m_source, kReceiver, id); }
void MediaManager::backMediaItem(QString id) { m_signaling.sendStepBackMedia(m_source, kReceiver, id); }

void MediaManager::cancelAllTransfers(const QString &clientId)
{
    for (const MediaPtr &entry : m_uploads.values())
        if (entry && entry->ownerId() == clientId)
            cancelUpload(entry->id(), false);
    for (const MediaPtr &item : m_files.items()) {
        if (!item || !item->isDownloading())
            continue;
        m_signaling.sendCancelDownload(m_source, kReceiver, item->id());
        QMutexLocker lock(&m_filesMutex);
        item->setIsCanceling(true);
    }
}

void MediaManager::clean()
{
    setUploadingFile(nullptr);
    const MediaPtrList uploads = m_uploads.values();
    m_uploads.clear();
    m_progress.clear();
    const MediaPtrList items = m_files.items();
    m_files.clear();
    for (const MediaPtr &m : items + uploads)
        release(m);
    Q_EMIT mediaCleared();
}

QObject *MediaManager::getMedia(QString id)
{
    return m_files.getMedia(id).data();
}

bool MediaManager::isOnUploadingList(QString id)
{
    return m_uploads.contains(id);
}

void MediaManager::sendMediaListToAll()
{
    m_signaling.sendMediaList(kReceiver, QStringLiteral("all"), &m_files);
}

void MediaManager::sendMediaList(QString to)
{
    m_signaling.sendMediaList(kReceiver, to, &m_files);
}

void MediaManager::sendFileFinished(QString id, bool canceled)
{
    qDebug() << Q_FUNC_INFO << id << " - Canceled:" << canceled;
}

// ---- transfers ----

void MediaManager::sendFile(QString from, WebRTCSession *session, QString fileUrl, QString filename,
                            QString mediaId)
{
    if (!session)
        return;
    if (!_openFile(fileUrl, filename, mediaId, QIODevice::ReadOnly, from)) {
        const MediaPtr item = m_files.getMedia(mediaId);
        if (item && item == m_uploadingFile) {
            setUploadingFile(nullptr);
            m_files.removeMedia(item);
            m_uploads.remove(mediaId);
            item->deleteLater();
        }
        Q_EMIT errorMedia(Media::CannotBeOpened, 0);
        return;
    }
    const qint64 size = m_sharedFiles.value(mediaId).size;
    if (!m_uploadingFile)
        return;
    m_uploadingFile->setFileSize(quint64(size));
    watchSession(session);
    _startSend(mediaId, filename, session, session->uid());
}

bool MediaManager::_openFile(QString path, QString fileName, QString id, QIODevice::OpenMode mode, QString client)
{
    QString local = path;
    if (path.startsWith(QLatin1String("file://")))
        local = QUrl(path).toLocalFile();
    const QString filePath = QFileInfo(local).dir().absoluteFilePath(QFileInfo(fileName).fileName());
    QFile file(filePath);
    if (!file.exists())
        return false;
    const bool opened = file.open(mode);
    if (opened || mode == QIODevice::NotOpen) {
        SharedFile record;
        record.size = file.size();
        record.openMode = int(mode);
        record.id = id;
        record.fileName = fileName;
        record.path = path;
        record.client = client;
        m_sharedFiles.insert(id, record);
        file.close();
    } else {
        qWarning() << Q_FUNC_INFO << "Can't open file:" << filePath;
    }
    return opened;
}

void MediaManager::_startSend(QString id, QString fileName, WebRTCSession *session, QString client)
{
    auto record = m_sharedFiles.find(id);
    if (record == m_sharedFiles.end()) {
        qWarning().noquote() << "The file " + fileName + " is not being shared.";
        return;
    }
    if (!client.isEmpty() && client != record->client)
        record->client = client;
    if (record->openMode < 4 && record->openMode != 2) {
        Q_EMIT visible(record->client, true);
        m_transfers.append(id);
        m_clientFiles.insert(record->client, id);
        const QString path = record->path;
        session->sendFileEvent(QUrl(path), id);
    } else {
        qWarning().noquote() << "The file " + fileName + " is open in Write Only mode, so we can't read from it.";
    }
}

void MediaManager::_cancelSend(QString id)
{
    if (!m_transfers.contains(id))
        return;
    WebRTCSession *session = localSession();
    if (session && m_sharedFiles.contains(id))
        session->cancelSendFile(QUuid(m_sharedFiles.value(id).id));
    m_transfers.removeOne(id);
}

void MediaManager::onSendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes)
{
    Q_UNUSED(totalBytes)
    const auto record = m_sharedFiles.constFind(idText(fileId));
    if (record == m_sharedFiles.constEnd())
        return;
    if (auto *file = qobject_cast<FileMedia *>(m_files.getMedia(record->id).data()))
        file->setUploadingSize(sentBytes);
}

void MediaManager::onSendFileCompleted(QUuid fileId)
{
    const QString id = idText(fileId);
    const auto record = m_sharedFiles.constFind(id);
    if (record == m_sharedFiles.constEnd())
        return;
    m_transfers.removeOne(id);
    m_clientFiles.remove(record->client);
    if (!m_transfers.contains(id))
        m_sharedFiles.remove(id);
}

void MediaManager::onCancelDownloadReceived(QString from, QString mediaId)
{
    qDebug() << Q_FUNC_INFO;
    MediaPtr item;
    {
        QMutexLocker lock(&m_filesMutex);
        item = m_files.getMedia(mediaId);
    }
    if (!item || item->type() == Media::TypeWeb || item->type() == Media::TypeUnkown)
        return;
    _cancelSend(mediaId);
    Q_EMIT cancelDownloadReceived(from, mediaId);
}

void MediaManager::clientDisconnected(QString clientId)
{
    Q_UNUSED(clientId)
    const QStringList transfers = m_transfers;
    for (const QString &id : transfers)
        _cancelSend(id);
}

void MediaManager::downloadMedia(QString id)
{
    MediaPtr item;
    {
        QMutexLocker lock(&m_filesMutex);
        item = m_files.getMedia(id);
    }
    if (!item || item->isWeb()) {
        qWarning() << Q_FUNC_INFO << "No shared file with the id" << id;
        return;
    }
    WebRTCSession *session = localSession();
    if (session) {
        // The name comes from another participant: only a plain, bounded file name is used.
        session->setDownloadName(safeDownloadName(item->name()));
        watchSession(session);
    }
    m_signaling.sendDownloadMedia(m_source, kReceiver, id);
    {
        QMutexLocker lock(&m_filesMutex);
        item->setIsDownloading(true);
    }
    m_downloads.append(id);
}

void MediaManager::cancelDownload(QString id)
{
    m_signaling.sendCancelDownload(m_source, kReceiver, id);
    QMutexLocker lock(&m_filesMutex);
    if (const MediaPtr item = m_files.getMedia(id))
        item->setIsCanceling(true);
}

void MediaManager::onReceiveFileStarted(QUuid fileId, QUrl fileUrl)
{
    const QString id = idText(fileId);
    if (m_files.contains(id))
        m_downloadedPaths.insert(id, fileUrl.toString());
}

void MediaManager::onReceiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes)
{
    Q_UNUSED(totalBytes)
    if (const MediaPtr item = m_files.getMedia(idText(fileId)))
        fileProgress(item->ownerId(), item->id(), item->name(), sentBytes);
}

void MediaManager::fileProgress(QString clientId, QString mediaId, QString file, qlonglong downloadedSize)
{
    QMutexLocker lock(&m_uploadsMutex);
    auto *item = qobject_cast<FileMedia *>(m_uploads.value(mediaId).data());
    if (!item)
        return;
    item->setLocalUrl(QUrl::fromLocalFile(m_path + QLatin1Char('/') + file).toString());
    m_progress.insert(mediaId, int(downloadedSize));
    lock.unlock();
    Q_EMIT progress(clientId, mediaId, uint(downloadedSize));
}

void MediaManager::onReceiveFileCompleted(QUuid fileId)
{
    if (const MediaPtr item = m_files.getMedia(idText(fileId)))
        fileReceived(item->ownerId(), item->id(), item->name(), 0, false);
}

void MediaManager::onReceiveFileCanceled(QUuid fileId)
{
    if (const MediaPtr item = m_files.getMedia(idText(fileId)))
        fileReceived(item->ownerId(), item->id(), item->name(), 0, true);
}

void MediaManager::fileReceived(QString from, QString mediaId, QString file, uint downloadedSize, bool cancel)
{
    Q_UNUSED(downloadedSize)
    m_progress.remove(mediaId);
    if (cancel)
        Q_EMIT progress(from, mediaId, 0);
    if (m_downloads.contains(mediaId)) {
        m_downloads.removeAll(mediaId);
        QMutexLocker lock(&m_filesMutex);
        if (const MediaPtr item = m_files.getMedia(mediaId)) {
            item->setIsDownloading(false);
            item->setIsCanceling(false);
        }
    }
    const QString written = m_downloadedPaths.take(mediaId);
    if (!cancel)
        Q_EMIT fileDownloaded(mediaId, written.isEmpty()
                                               ? QUrl::fromLocalFile(m_path + QLatin1Char('/') + file).toString()
                                               : written);
}

} // namespace media
} // namespace halcyon
