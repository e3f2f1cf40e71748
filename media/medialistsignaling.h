#pragma once

#include <media/media.h>

#include <session/signalinginterface.h>

#include <QPointer>

namespace halcyon {
class ClientMessenger;

namespace media {
class MediaListModel;

// The meeting's media-list messages: flat JSON objects addressed to the receiver
// ("admin-receiver"), which keeps the meeting's master list. Turns the manager's requests into
// messages and received messages into signals. Only the receiver is obeyed: a message whose
// "from" is not the receiver's uid, or that carries an error code or an item enumeration out of
// range, is dropped with a log line. A received list is cut at kMaxListedItems items.
class MediaListSignaling : public SignalingInterface
{
    Q_OBJECT

public:
    static const QString kReceiverUid;
    // The most items a received list may hold; the items past it are left out with a warning.
    static constexpr int kMaxListedItems = 1000;

    // Without a messenger the process-wide local messenger is used.
    explicit MediaListSignaling(QObject *parent = nullptr, ClientMessenger *messenger = nullptr);

    void registerHandlers() override;
    void setReceiverUid(const QString &uid) { m_receiverUid = uid; }
    QString receiverUid() const { return m_receiverUid; }

    void sendAddMedia(QString from, QString to, MediaPtr media);
    void sendMediaList(QString from, QString to, MediaListModel *list);
    void sendRemoveMedia(QString from, QString to, QString mediaId);
    void sendCancelMedia(QString from, QString to, QString mediaId);
    void sendDownloadMedia(QString from, QString to, QString mediaId);
    void sendCancelDownload(QString from, QString to, QString mediaId);
    void sendPlayMedia(QString from, QString to, QString mediaId);
    void sendPauseMedia(QString from, QString to, QString mediaId);
    void sendStopMedia(QString from, QString to, QString mediaId);
    void sendStepForwardMedia(QString from, QString to, QString mediaId);
    void sendStepBackMedia(QString from, QString to, QString mediaId);

Q_SIGNALS:
    void mediaListReceivedSignal(QList<halcyon::media::MediaPtr> mediaList);
    void addMediaReceivedSignal(QString reqId, QString fromUUID, QString from, QString to,
                                halcyon::media::MediaPtr media);
    void backMediaReceivedSignal(QString from, QString mediaId);
    void cancelDownloadReceivedSignal(QString from, QString mediaId);
    void cancelMediaReceivedSignal(QString from, QString mediaId);
    void downloadMediaReceivedSignal(QString from, QString mediaId);
    void forwardMediaReceivedSignal(QString from, QString mediaId);
    void mediaAddedReceivedSignal(QString mediaId);
    void mediaErrorReceivedSignal(QString mediaId, halcyon::media::Media::MediaError mediaError);
    void muteMediaReceivedSignal(QString from, QString mediaId, bool mute);
    void pauseMediaReceivedSignal(QString from, QString mediaId);
    void playMediaReceivedSignal(QString from, QString mediaId);
    void removeMediaReceivedSignal(QString from, QString mediaId);
    void stopMediaReceivedSignal(QString from, QString mediaId);

public Q_SLOTS:
    bool send(const QJsonObject &message) override;

private:
    void sendWithId(const char *subject, const QString &from, const QString &to, const QString &mediaId);
    bool fromReceiver(const QJsonObject &message) const;
    void handle(const QString &subject, std::function<void(const QJsonObject &)> handler);

    QPointer<ClientMessenger> m_messenger;
    QString m_receiverUid = kReceiverUid;
};

} // namespace media
} // namespace halcyon
