#pragma once

#include <platform/pixlane/pixlaneframe.h>

#include <QMutex>
#include <QObject>
#include <QPointer>

namespace pixlane {

class OBQTSurfaceItem;

// A stream of frames that a surface item shows. setFrame keeps only the newest frame: an item
// that falls behind skips frames rather than queueing them.
class QTVideoSource : public QObject
{
    Q_OBJECT
public:
    explicit QTVideoSource(QObject *parent = nullptr);
    ~QTVideoSource() override;

    void setFrame(const std::shared_ptr<VideoDataFrame> &frame);
    // The item that shows this source, or null.
    QObject *getRenderItem() const;
    // Forgets the current frame; the item shows nothing until the next one. Both are invoked
    // by name on the sessions' sources.
    Q_INVOKABLE void flush();
    Q_INVOKABLE void removeRenderItem();

    // The newest frame (for the item).
    std::shared_ptr<VideoDataFrame> currentFrame() const;
    // Frames handed over by setFrame since construction.
    quint64 framesSet() const;

Q_SIGNALS:
    void renderItemChanged();

private:
    friend class OBQTSurfaceItem;
    void attachItem(OBQTSurfaceItem *item);
    void detachItem(OBQTSurfaceItem *item);

    mutable QMutex m_frameMutex;
    std::shared_ptr<VideoDataFrame> m_frame;
    quint64 m_framesSet = 0;
    QPointer<OBQTSurfaceItem> m_item;
};

} // namespace pixlane
