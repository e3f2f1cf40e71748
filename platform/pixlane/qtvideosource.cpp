/*
 * Holds the newest frame and tells the attached item about it. setFrame() and flush() change
 * m_frame under the mutex and then call frameArrived(); the item later fetches the frame through
 * currentFrame(). One item is attached at a time, and attaching another makes the former drop this
 * source.
 */
#include <platform/pixlane/qtvideosource.h>

#include <platform/pixlane/obqtsurfaceitem.h>

#include <QMutexLocker>

namespace pixlane {

QTVideoSource::QTVideoSource(QObject *parent) : QObject(parent)
{
    // Registered by name so that queued calls can carry these pointers.
    qRegisterMetaType<std::shared_ptr<VideoDataFrame>>("std::shared_ptr<pixlane::VideoDataFrame>");
    qRegisterMetaType<std::shared_ptr<AVDataFrame>>("std::shared_ptr<pixlane::AVDataFrame>");
}

QTVideoSource::~QTVideoSource()
{
    if (m_item)
        m_item->sourceDestroyed(this);
}

void QTVideoSource::setFrame(const std::shared_ptr<VideoDataFrame> &frame)
{
    {
        QMutexLocker lock(&m_frameMutex);
        m_frame = frame;
        ++m_framesSet;
    }
    if (m_item)
        m_item->frameArrived();
}

QObject *QTVideoSource::getRenderItem() const
{
    return m_item.data();
}

void QTVideoSource::flush()
{
    {
        QMutexLocker lock(&m_frameMutex);
        m_frame.reset();
    }
    if (m_item)
        m_item->frameArrived();
}

void QTVideoSource::removeRenderItem()
{
    if (!m_item)
        return;
    OBQTSurfaceItem *item = m_item;
    m_item = nullptr;
    item->sourceDestroyed(this);
    Q_EMIT renderItemChanged();
}

std::shared_ptr<VideoDataFrame> QTVideoSource::currentFrame() const
{
    QMutexLocker lock(&m_frameMutex);
    // The returned copy keeps the frame alive even if setFrame() replaces it meanwhile.
    return m_frame;
}

quint64 QTVideoSource::framesSet() const
{
    QMutexLocker lock(&m_frameMutex);
    return m_framesSet;
}

void QTVideoSource::attachItem(OBQTSurfaceItem *item)
{
    if (m_item == item)
        return;
    if (m_item)
        m_item->sourceDestroyed(this);
    m_item = item;
    Q_EMIT renderItemChanged();
}

void QTVideoSource::detachItem(OBQTSurfaceItem *item)
{
    // An item that was already replaced must not detach its successor.
    if (m_item != item)
        return;
    m_item = nullptr;
    Q_EMIT renderItemChanged();
}

} // namespace pixlane
