#pragma once

#include <obrtc/videosource.h>

#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

namespace obrtc {

// One screen or window the user can share, with its live thumbnail.
class CaptureSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(obrtc::VideoSource *snapshot READ snapshot NOTIFY snapshotChanged)
    Q_PROPERTY(SourceType sourceType READ sourceType NOTIFY sourceTypeChanged)
public:
    enum SourceType { UNKNOWN = 0, SCREEN = 1, WINDOW = 2 };
    Q_ENUM(SourceType)

    explicit CaptureSource(QObject *parent = nullptr);
    ~CaptureSource() override;

    int id() const { return m_id; }
    void setId(int id);
    // The title is changed on the polling thread while the GUI reads it.
    QString title() const;
    void setTitle(const QString &title);
    VideoSource *snapshot() const;
    // Takes the thumbnail when the record has none: the record owns it from then on and frees it
    // with itself (its poller takes it off the source's capturer before letting the record go).
    // False, the thumbnail not taken, when the record has one: that one may be on the capturer's
    // list, and is never replaced.
    bool setSnapshot(VideoSource *snapshot);
    SourceType sourceType() const { return m_sourceType; }
    void setSourceType(SourceType type) { m_sourceType = type; }

Q_SIGNALS:
    void idChanged();
    void titleChanged();
    void snapshotChanged();
    void sourceTypeChanged();

private:
    int m_id = -1;
    QString m_title;
    SourceType m_sourceType = UNKNOWN;
    QSharedPointer<VideoSource> m_snapshot;
    mutable QMutex m_titleMutex;
};

} // namespace obrtc

Q_DECLARE_METATYPE(QSharedPointer<obrtc::CaptureSource>)
