#pragma once

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QQuickItem>
#include <QSize>

#include <memory>

namespace pixlane {

class QTVideoSource;
class VideoDataFrame;

// Shows the newest frame of a QTVideoSource, fitted into the item with its aspect kept
// (letterboxed). With `scissor` set the frame fills the item instead and what overflows is cut.
// frameRotation tells the rotation the frame asks for; the QML around the item applies it.
class OBQTSurfaceItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int frameRotation READ frameRotation NOTIFY frameRotationChanged)
    Q_PROPERTY(QSize frameSize READ frameSize NOTIFY frameSizeChanged)
    Q_PROPERTY(bool scissor READ scissor WRITE setScissor NOTIFY scissorChanged)
public:
    explicit OBQTSurfaceItem(QQuickItem *parent = nullptr);
    ~OBQTSurfaceItem() override;

    QObject *source() const;
    void setSource(QObject *source);
    int frameRotation() const { return m_frameRotation; }
    QSize frameSize() const { return m_frameSize; }
    bool scissor() const { return m_scissor; }
    void setScissor(bool scissor);

    // The window the item is shown in, or null.
    Q_INVOKABLE QObject *getNativeWindow() const;

    // Frames drawn since the item was created.
    quint64 framesRendered() const { return m_framesRendered; }

    // Registers the QML type "OBQTSurfaceItem" in module "Pixlane" 1.0.
    static void registerQmlType();

Q_SIGNALS:
    void sourceChanged();
    void frameRotationChanged();
    void frameSizeChanged();
    void scissorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    friend class QTVideoSource;
    // Called by the source on its thread when a new frame (or a flush) is there.
    void frameArrived();
    void sourceDestroyed(QTVideoSource *source);
    Q_INVOKABLE void onFrameArrived();

    QPointer<QTVideoSource> m_source;
    std::shared_ptr<VideoDataFrame> m_shown;
    QImage m_image;
    bool m_imageDirty = false;
    int m_frameRotation = 0;
    QSize m_frameSize;
    bool m_scissor = false;
    QAtomicInt m_updatePending;
    quint64 m_framesRendered = 0;
};

} // namespace pixlane
