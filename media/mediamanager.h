#pragma once

#include <media/media.h>
#include <media/medialistmodel.h>
#include <media/medialistsignaling.h>

#include <QIODevice>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QUuid>

namespace halcyon {
class ClientMessenger;
class SessionsModel;
class WebRTCSession;

namespace media {

// This client's view of the meeting's shared media list and its controls: shares the user's
// files and links with the meeting, follows the list the receiver broadcasts, sends the playback
// commands, uploads the user's files to the receiver and downloads other participants' files over
// the local session's data channel.
class MediaManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString sourceName READ sourceName WRITE setSourceName NOTIFY sourceNameChanged)
    Q_PROPERTY(halcyon::media::MediaListModel *files READ files NOTIFY filesChanged)
    Q_PROPERTY(halcyon::media::FilterProxyModel *filterProxyModel READ filterProxyModel NOTIFY filterProxyModelChanged)
    Q_PROPERTY(QString path READ path WRITE setMediaPath NOTIFY mediaPathChanged)
    Q_PROPERTY(halcyon::media::FileMedia *uploadingFile READ uploadingFile NOTIFY uploadingFileChanged)
    Q_PROPERTY(bool presenting READ presenting NOTIFY presentingChanged)
    Q_PROPERTY(int numItems READ numItems NOTIFY numItemsChanged)
    Q_PROPERTY(int numItemsWithError READ numItemsWithError NOTIFY numItemsWithErrorChanged)

public:
    // A file opened for sending.
    struct SharedFile
    {
        qint64 size = 0;
        int openMode = 0;
        QString id;
        QString fileName;
        QString path;
        QString client;
    };

    // Without a messenger the process-wide local messenger is used.
    explicit MediaManager(SessionsModel *sessions, QObject *parent = nullptr, ClientMessenger *messenger = nullptr);
    ~MediaManager() override;

    QString source() const { return m_source; }
    QString sourceName() const { return m_sourceName; }
    MediaListModel *files() { return &m_files; }
    FilterProxyModel *filterProxyModel() { return &m_filter; }
    QString path() const { return m_path; }
    FileMedia *uploadingFile() const { return m_uploadingFile; }
    bool presenting() const { return !m_presentingMediaId.isEmpty(); }
    int numItems() const { return m_filter.numItems(); }
    int numItemsWithError() const { return 0; }
    QString presentingMediaId() const { return m_presentingMediaId; }
    MediaListSignaling *signaling() { return &m_signaling; }

    void setSource(const QString &source);
    void setSourceName(const QString &name);
    void setMediaPath(const QString &path);
    void setPresentingMediaId(const QString &id);
    void cancelAllTransfers(const QString &clientId);

    Q_INVOKABLE void addMedia(QUrl urlPath, bool copyToMediaDir = true);
    Q_INVOKABLE void removeMedia(QString from, QString id);
    Q_INVOKABLE QObject *getMedia(QString id);
    Q_INVOKABLE void fileReceived(QString from, QString mediaId, QString file, uint downloadedSize, bool cancel);
    Q_INVOKABLE void sendFile(QString from, halcyon::WebRTCSession *session, QString fileUrl, QString filename,
                              QString mediaId);
    Q_INVOKABLE void sendFileFinished(QString id, bool canceled);
    Q_INVOKABLE void fileProgress(QString clientId, QString mediaId, QString file, qlonglong downloadedSize);
    Q_INVOKABLE void clean();
    Q_INVOKABLE void sendMediaListToAll();
    Q_INVOKABLE void sendMediaList(QString to);
    Q_INVOKABLE void cancelUpload(QString id, bool notifyReceiver = true);
    Q_INVOKABLE void cancelDownload(QString id);
    Q_INVOKABLE void clientDisconnected(QString clientId);
    Q_INVOKABLE void downloadMedia(QString id);
    Q_INVOKABLE void retryAddMedia(QString id);
    Q_INVOKABLE void stopPlayingAllMedia() {}
    Q_INVOKABLE void playMediaItem(QString id);
    Q_INVOKABLE void pauseMediaItem(QString id);
    Q_INVOKABLE void backMediaItem(QString id);
    Q_INVOKABLE void forwardMediaItem(QString id);
    Q_INVOKABLE void stopMediaItem(QString id);
    Q_INVOKABLE void cannotOpenFile(QString id, QString player);
    Q_INVOKABLE void mediaEnded(QString, QString) {}
    Q_INVOKABLE bool isOnUploadingList(QString id);
    // A capture to share was refused because a file is being uploaded.
    Q_INVOKABLE void refuseWhileUploading();

Q_SIGNALS:
    void filterProxyModelChanged();
    void mediaPathChanged();
    void mediaAdded(halcyon::media::Media *media);
    void mediaCleared();
    void mediaRemoved(QString id);
    void mediaStopped(QString id);
    void errorMedia(int error, int type = 0);
    void listChanged();
    void sourceChanged(QString source);
    void sourceNameChanged(QString sourceName);
    void sendFile(QString file, QString id);
    void cancelSendFile(QString file, QString id);
    void progress(QString clientId, QString mediaId, uint downloadedSize);
    void downloadMediaRequestReceived(QString from, QString fileUrl, QString filename, QString mediaId);
    void cancelDownloadReceived(QString from, QString mediaId);
    void playVideoItem(QString mediaId, QString url, QString name, QString owner, QString ownerId);
    void playWebItem(QString mediaId, QString url);
    void backMedia();
    void forwardMedia();
    void pauseMedia();
    void stopMedia();
    // filePath: the URL of the file actually written.
    void fileDownloaded(QString mediaId, QString filePath);
    void continuePlayingVideoItem(QString id, QString player);
    void newMeeting();
    void cancelingMedia(QString id);
    void filesChanged();
    void uploadingFileChanged();
    void presentingChanged();
    void numItemsChanged();
    void numItemsWithErrorChanged();
    void confirmedByPeer(QString client);
    void visible(QString client, bool doVisible);

public Q_SLOTS:
    void onMediaListReceived(QList<halcyon::media::MediaPtr> mediaList);
    void onAddMediaReceived(QString, QString, QString, QString, halcyon::media::MediaPtr media);
    void onBackMediaReceived(QString, QString) {}
    void onCancelDownloadReceived(QString from, QString mediaId);
    void onCancelMediaReceived(QString from, QString mediaId);
    void onDownloadMediaReceived(QString, QString) {}
    void onForwardMediaReceived(QString, QString) {}
    void onMediaAddedReceived(QString mediaId);
    void onMediaErrorReceived(QString mediaId, halcyon::media::Media::MediaError mediaError);
    void onMuteMediaReceived(QString, QString, bool) {}
    void onPauseMediaReceived(QString, QString) {}
    void onPlayMediaReceived(QString, QString) {}
    void onRemoveMediaReceived(QString, QString) {}
    void onStopMediaReceived(QString, QString) {}
    void onSendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void onSendFileCompleted(QUuid fileId);
    void onReceiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void onReceiveFileStarted(QUuid fileId, QUrl fileUrl);
    void onReceiveFileCompleted(QUuid fileId);
    void onReceiveFileCanceled(QUuid fileId);

private:
    WebRTCSession *localSession() const;
    // Follows the transfer signals of the local session (once per session).
    void watchSession(WebRTCSession *session);
    void setUploadingFile(FileMedia *file);
    // Deletes an item that left every list of this manager.
    void release(MediaPtr media);
    bool _openFile(QString path, QString fileName, QString id, QIODevice::OpenMode mode, QString client);
    void _startSend(QString id, QString fileName, WebRTCSession *session, QString client);
    void _cancelSend(QString id);
    static QString idText(const QUuid &id) { return id.toString(QUuid::WithoutBraces); }

    QString m_source;
    QString m_sourceName;
    MediaListSignaling m_signaling;
    QMutex m_filesMutex;
    MediaListModel m_files;
    QMap<QString, SharedFile> m_sharedFiles;
    QStringList m_transfers;
    QMap<QString, QString> m_clientFiles;
    FilterProxyModel m_filter;
    QMutex m_uploadsMutex;
    QMap<QString, MediaPtr> m_uploads;
    QMap<QString, int> m_progress;
    QStringList m_downloads;
    QMap<QString, QString> m_downloadedPaths;
    QMap<QString, MediaPtr> m_links;
    QString m_path;
    QPointer<SessionsModel> m_sessions;
    QPointer<FileMedia> m_uploadingFile;
    QString m_presentingMediaId;
    QPointer<WebRTCSession> m_watchedSession;
};

} // namespace media
} // namespace halcyon
