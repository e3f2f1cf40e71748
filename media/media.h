/*
 * Models the entries of a meeting's shared list as a small QObject hierarchy: a base item with the
 * common fields, then files, video files, links and video links that add their own. Each subclass
 * overrides the same four virtual readers and writers, so code holding a Media pointer converts an
 * item by its real class. Items are passed around as MediaPtr, a guarded pointer that does not own
 * them; ownership comes from a Qt parent. Signals carry later changes to QML bindings and to
 * MediaListModel, which listens to some of them.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

// Named below by reference or pointer alone, so files that include this header need not pull in
// the full definitions.
class QDomElement;
class QXmlStreamWriter;

namespace halcyon {
namespace media {

// One item of the meeting's shared list: a file, a video file or a web link. Items travel as a
// JSON object inside the media-list messages and as the attributes of a "media" element inside
// the XMPP media requests.
class Media : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(MediaType type READ type NOTIFY typeChanged)
    Q_PROPERTY(MediaStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(MediaError error READ error NOTIFY errorChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString owner READ owner NOTIFY ownerChanged)
    Q_PROPERTY(QString ownerId READ ownerId NOTIFY ownerIdChanged)
    Q_PROPERTY(QString sequence READ sequence NOTIFY sequenceChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY downloadingChanged)
    Q_PROPERTY(bool isCanceling READ isCanceling NOTIFY cancelingChanged)
    Q_PROPERTY(QUrl url READ url NOTIFY nameChanged)

public:
    // The numbers are part of the message format: the signaling code reads them from JSON and
    // tests them with validType. That test looks at the two ends alone, so the values must stay
    // without gaps, and a type added after TypeWebVideo needs the bound in validType moved to it.
    enum MediaType {
        TypeUnkown = 0,
        TypeVideo = 1,
        TypeAudio = 2,
        TypeWeb = 3,
        TypeImage = 4,
        TypeDocument = 5,
        TypePDF = 6,
        TypeZip = 7,
        TypeWebVideo = 8,
    };
    Q_ENUM(MediaType)

    enum MediaStatus {
        StatusUnkown = 0,
        // The one status for which the signaling code also checks an item's errorCode.
        StatusError = 1,
        StatusUploading = 2,
        StatusReady = 3,
        StatusPlaying = 4,
        StatusPaused = 5,
        StatusUploaded = 6,
        StatusPreparing = 7,
    };
    Q_ENUM(MediaStatus)

    enum MediaError {
        // A mediaError message without a usable errorCode reads as 0 and so reports this value.
        ErrorUnknown = 0,
        NoSpace = 1,
        UploadCanceled = 2,
        UploadFailed = 3,
        WrongMedia = 4,
        CannotBeOpened = 5,
        MediaDoNotExist = 6,
        AnotherUploadInProgress = 7,
        InvalidSize = 8,
        NoError = 9,
    };
    Q_ENUM(MediaError)

    static bool validType(qint64 value) { return value >= TypeUnkown && value <= TypeWebVideo; }
    // Takes 64 bits so that a received number is judged before it is narrowed: 4294967299 would
    // turn into 3, StatusReady, as a 32-bit int, but is refused here.
    static bool validStatus(qint64 value) { return value >= StatusUnkown && value <= StatusPreparing; }
    static bool validError(qint64 value) { return value >= ErrorUnknown && value <= NoError; }

    explicit Media(QObject *parent = nullptr);
    Media(QString name, int type, int status, QString owner, QString ownerId, QObject *parent = nullptr);

    virtual void readXml(const QDomElement &element);
    virtual void fromJson(const QJsonObject &object);
    virtual QJsonObject toJson() const;
    virtual void writeAttributes(QXmlStreamWriter *writer) const;

    void writeXml(QXmlStreamWriter *writer) const;
    // Takes the shared fields of a newer copy of the same item (not the subclass fields, not the
    // download flags); each changed field emits its signal.
    void update(QPointer<Media> other);

    QString id() const { return m_id; }
    MediaType type() const { return m_type; }
    MediaStatus status() const { return m_status; }
    MediaError error() const { return m_error; }
    QString name() const { return m_name; }
    QString owner() const { return m_owner; }
    QString ownerId() const { return m_ownerId; }
    QString sequence() const { return m_sequence; }
    bool isDownloading() const { return m_isDownloading; }
    bool isCanceling() const { return m_isCanceling; }
    // The url property has no signal of its own in this class; bindings read it again on
    // nameChanged.
    QUrl url() const;

    // The properties above name no WRITE function, so QML can read these fields on an item but not
    // assign them. Changes come from C++ or through MediaListModel::setData.
    void setId(const QString &id);
    void setType(MediaType type);
    void setStatus(MediaStatus status);
    void setError(MediaError error);
    void setName(const QString &name);
    void setOwner(const QString &owner);
    void setOwnerId(const QString &ownerId);
    void setSequence(const QString &sequence);
    void setIsDownloading(bool downloading);
    void setIsCanceling(bool canceling);

    // Goes by the type number, not by the C++ class. setType can make the two disagree, which is
    // why MediaListModel::data also casts before it reads a subclass field.
    bool isWeb() const { return m_type == TypeWeb || m_type == TypeWebVideo; }

Q_SIGNALS:
    // MediaListModel connects to the status, error, downloading and canceling signals of this
    // class. A new name, owner or sequence set directly on a listed item therefore does not
    // refresh its row; updateMedia or setData does.
    void idChanged();
    void typeChanged();
    void statusChanged();
    void errorChanged();
    void nameChanged();
    void ownerChanged();
    void ownerIdChanged();
    void sequenceChanged();
    void downloadingChanged();
    void cancelingChanged();

private:
    QString m_id;
    MediaType m_type = TypeUnkown;
    MediaStatus m_status = StatusUnkown;
    // Set explicitly because NoError is 9: a zeroed field would mean ErrorUnknown.
    MediaError m_error = NoError;
    QString m_name;
    QString m_owner;
    QString m_ownerId;
    QString m_sequence;
    bool m_isDownloading = false;
    bool m_isCanceling = false;
};

// A shared file: documents, images, audio, archives. Sizes are 64-bit.
class FileMedia : public Media
{
    Q_OBJECT
    Q_PROPERTY(qulonglong filesize READ fileSize NOTIFY filesizeChanged)
    Q_PROPERTY(qulonglong uploadingSize READ uploadingSize NOTIFY uploadingSizeChanged)
    Q_PROPERTY(QString localUrl READ localUrl WRITE setLocalUrl NOTIFY localUrlChanged)

public:
    explicit FileMedia(QObject *parent = nullptr);
    FileMedia(QString name, quint64 fileSize, QString owner, QString ownerId, int type, int status,
              QObject *parent = nullptr);

    void readXml(const QDomElement &element) override;
    void fromJson(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void writeAttributes(QXmlStreamWriter *writer) const override;

    quint64 fileSize() const { return m_fileSize; }
    quint64 uploadingSize() const { return m_uploadingSize; }
    QString localUrl() const { return m_localUrl; }
    void setFileSize(quint64 size);
    void setUploadingSize(quint64 size);
    // The WRITE function of localUrl, the one property in this hierarchy that QML can assign. The
    // model does not listen to localUrlChanged, so bindings on the item follow the change but the
    // model's row does not.
    void setLocalUrl(const QString &url);

Q_SIGNALS:
    void filesizeChanged();
    void uploadingSizeChanged();
    void localUrlChanged();
    void uploadingChanged();

private:
    quint64 m_fileSize = 0;
    quint64 m_uploadingSize = 0;
    QString m_localUrl;
};

// A file with a muted flag. Being a FileMedia, it passes the model's cast and fills the size and
// local path roles like other files.
class VideoFile : public FileMedia
{
    Q_OBJECT
    Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)

public:
    explicit VideoFile(QObject *parent = nullptr);
    // Takes no type number, and muted stands where FileMedia expects one. A non-zero type passed
    // here by habit converts silently to true.
    VideoFile(QString name, quint64 fileSize, QString owner, QString ownerId, bool muted, int status,
              QObject *parent = nullptr);

    void readXml(const QDomElement &element) override;
    void fromJson(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void writeAttributes(QXmlStreamWriter *writer) const override;

    // The flag is private and has no setter, so only the class's own members can change it.
    bool muted() const { return m_muted; }

Q_SIGNALS:
    void mutedChanged();

private:
    bool m_muted = false;
};

// A link. It declares url again as a string with its own urlChanged, hiding the QUrl property of
// the base from QML. The C++ getter is called webUrl, so Media::url() stays callable beside it.
class WebMedia : public Media
{
    Q_OBJECT
    Q_PROPERTY(QString url READ webUrl NOTIFY urlChanged)

public:
    explicit WebMedia(QObject *parent = nullptr);
    WebMedia(QString name, QString url, QString owner, QString ownerId, int status, QObject *parent = nullptr);

    void readXml(const QDomElement &element) override;
    void fromJson(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void writeAttributes(QXmlStreamWriter *writer) const override;

    QString webUrl() const { return m_url; }
    void setUrl(const QString &url);

Q_SIGNALS:
    void urlChanged();

protected:
    // Open to subclasses, but a direct assignment emits nothing; setUrl is the path for a change
    // that others must see.
    QString m_url;
};

// A link with a description, a duration and a thumbnail. MediaListModel has no roles for these
// three, so QML has to read them from the item itself.
class VideoLinkMedia : public WebMedia
{
    Q_OBJECT
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
    Q_PROPERTY(int duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(QString thumbnailPath READ thumbnailPath NOTIFY thumbnailPathChanged)

public:
    // Takes no parent, so a Qt owner has to be set afterwards, as MediaListModel::addMedia does.
    VideoLinkMedia();

    void readXml(const QDomElement &element) override;
    void fromJson(const QJsonObject &object) override;
    QJsonObject toJson() const override;
    void writeAttributes(QXmlStreamWriter *writer) const override;

    QString description() const { return m_description; }
    int duration() const { return m_duration; }
    QString thumbnailPath() const { return m_thumbnailPath; }
    void setDescription(const QString &text);
    void setDuration(int seconds);
    void setThumbnailPath(const QString &path);

Q_SIGNALS:
    void descriptionChanged();
    void durationChanged();
    void thumbnailPathChanged();

private:
    QString m_description;
    int m_duration = 0;
    QString m_thumbnailPath;
};

using MediaPtr = QPointer<Media>;
using MediaPtrList = QList<MediaPtr>;

// The returned pointer reads null once the item is deleted but does not delete it, so a caller
// that keeps the item must see to its owner.
MediaPtr createFromXml(const QDomElement &element);
// MediaListSignaling checks the type, status and error numbers of an object before it calls this.
MediaPtr createFromJson(const QJsonObject &object);
Media::MediaType mediaTypeForFile(const QString &fileName);
// Registers the pointer and enumeration meta-types; safe to call more than once.
void registerMediaTypes();

} // namespace media
} // namespace halcyon

// Has to stand at global scope, outside the namespaces, because the macro specialises a Qt
// template. It lets the pointers travel inside a QVariant.
Q_DECLARE_METATYPE(halcyon::media::MediaPtr)
Q_DECLARE_METATYPE(halcyon::media::MediaPtrList)
