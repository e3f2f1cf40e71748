/*
 * Holds the record of one shareable source, signalling changes of id, title and thumbnail to its
 * listeners.
 */
#include <obrtc/capturer/capturesource.h>

#include <obrtc/videosource.h>

#include <QMutexLocker>

namespace obrtc {

CaptureSource::CaptureSource(QObject *parent) : QObject(parent) {}

CaptureSource::~CaptureSource() = default;

void CaptureSource::setId(int id)
{
    if (m_id == id)
        return;
    m_id = id;
    Q_EMIT idChanged();
}

QString CaptureSource::title() const
{
    QMutexLocker lock(&m_titleMutex);
    return m_title;
}

void CaptureSource::setTitle(const QString &title)
{
    {
        QMutexLocker lock(&m_titleMutex);
        if (m_title == title)
            return;
        m_title = title;
    }
    // Emitted after the lock is released: a directly connected slot may call title(), which would
    // deadlock on the non-recursive mutex.
    Q_EMIT titleChanged();
}

VideoSource *CaptureSource::snapshot() const
{
    return m_snapshot.data();
}

bool CaptureSource::setSnapshot(VideoSource *snapshot)
{
    if (m_snapshot || !snapshot)
        return false;
    // deleteLater leaves the deletion to the thumbnail's own thread, whichever thread drops the
    // record.
    m_snapshot = QSharedPointer<VideoSource>(snapshot, &QObject::deleteLater);
    Q_EMIT snapshotChanged();
    return true;
}

} // namespace obrtc
