/*
 * Draws the newest frame of a video source as a texture in a Qt Quick scene. frameArrived() posts
 * a queued call, onFrameArrived() takes the source's current frame into m_shown and requests a
 * repaint, and updatePaintNode() converts and places it. m_imageDirty links the last two, so a
 * repaint after a resize or scissor change reuses m_image without converting again. Item and
 * source point at each other; attachItem(), detachItem() and sourceDestroyed() keep both ends in
 * step.
 */
#include <platform/pixlane/obqtsurfaceitem.h>

#include <platform/pixlane/qtvideosource.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGImageNode>

#include <libyuv/convert_argb.h>

namespace pixlane {

OBQTSurfaceItem::OBQTSurfaceItem(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode().
    setFlag(ItemHasContents, true);
}

OBQTSurfaceItem::~OBQTSurfaceItem()
{
    if (m_source)
        m_source->detachItem(this);
}

void OBQTSurfaceItem::registerQmlType()
{
    qmlRegisterType<OBQTSurfaceItem>("Pixlane", 1, 0, "OBQTSurfaceItem");
}

QObject *OBQTSurfaceItem::source() const
{
    return m_source.data();
}

void OBQTSurfaceItem::setSource(QObject *source)
{
    // An object of another type casts to null and so detaches the current source, just as null
    // does.
    auto *videoSource = qobject_cast<QTVideoSource *>(source);
    if (videoSource == m_source)
        return;
    if (m_source)
        m_source->detachItem(this);
    m_source = videoSource;
    if (m_source)
        m_source->attachItem(this);
    Q_EMIT sourceChanged();
    // Called directly to show a frame the new source already holds, or to clear the picture when
    // there is none.
    onFrameArrived();
}

void OBQTSurfaceItem::setScissor(bool scissor)
{
    if (m_scissor == scissor)
        return;
    m_scissor = scissor;
    Q_EMIT scissorChanged();
    update();
}

QObject *OBQTSurfaceItem::getNativeWindow() const
{
    return window();
}

void OBQTSurfaceItem::frameArrived()
{
    // Many frames may arrive before the GUI thread looks: one pending update is enough, it
    // picks the newest frame.
    if (m_updatePending.testAndSetOrdered(0, 1))
        QMetaObject::invokeMethod(this, "onFrameArrived", Qt::QueuedConnection);
}

void OBQTSurfaceItem::sourceDestroyed(QTVideoSource *source)
{
    // Ignores a source that this item has already replaced.
    if (m_source != source)
        return;
    m_source = nullptr;
    QMetaObject::invokeMethod(this, "onFrameArrived", Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, "sourceChanged", Qt::QueuedConnection);
}

void OBQTSurfaceItem::onFrameArrived()
{
    // Reset before the frame is fetched: a frame set after this point posts a new call. Resetting
    // afterwards could leave such a frame unnoticed.
    m_updatePending.storeRelease(0);
    std::shared_ptr<VideoDataFrame> frame = m_source ? m_source->currentFrame() : nullptr;
    // Compares the pointers, not the pixels: refilling the same frame object triggers no repaint.
    if (frame == m_shown)
        return;
    m_shown = frame;
    m_imageDirty = true;
    const QSize size = frame ? QSize(frame->width, frame->height) : QSize();
    // Without a frame, size and rotation keep their last values.
    if (frame && size != m_frameSize) {
        m_frameSize = size;
        Q_EMIT frameSizeChanged();
    }
    const int rotation = frame ? frame->rotation : m_frameRotation;
    if (rotation != m_frameRotation) {
        m_frameRotation = rotation;
        Q_EMIT frameRotationChanged();
    }
    update();
}

// Converts a planar or semi-planar frame into an RGB image.
static QImage toImage(const VideoDataFrame &f)
{
    if (f.width <= 0 || f.height <= 0 || !f.plane(0))
        return {};
    QImage image(f.width, f.height, QImage::Format_RGB32);
    uint8_t *dst = image.bits();
    const int dstStride = int(image.bytesPerLine());
    // Stays -1 for a format not handled below, which yields a null image.
    int rc = -1;
    switch (f.colorFormat) {
    case CF_YUV420P:
    case CF_I420:
        rc = libyuv::I420ToARGB(f.plane(0), f.stride(0), f.plane(1), f.stride(1), f.plane(2),
                                f.stride(2), dst, dstStride, f.width, f.height);
        break;
    case CF_YV12:
        // YV12 stores V before U, so plane 2 is passed as U and plane 1 as V.
        rc = libyuv::I420ToARGB(f.plane(0), f.stride(0), f.plane(2), f.stride(2), f.plane(1),
                                f.stride(1), dst, dstStride, f.width, f.height);
        break;
    case CF_NV12:
        rc = libyuv::NV12ToARGB(f.plane(0), f.stride(0), f.plane(1), f.stride(1), dst, dstStride,
                                f.width, f.height);
        break;
    case CF_ARGB:
    case CF_BGRA:
        // Copied row by row because the two strides may differ; a row 640 pixels wide takes 2560
        // bytes.
        for (int y = 0; y < f.height; ++y)
            memcpy(dst + y * dstStride, f.plane(0) + y * f.stride(0), size_t(f.width) * 4);
        rc = 0;
        break;
    default:
        break;
    }
    return rc == 0 ? image : QImage();
}

QSGNode *OBQTSurfaceItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Qt Quick blocks the GUI thread during this call, so the members shared with onFrameArrived()
    // need no lock.
    if (m_imageDirty) {
        m_image = m_shown ? toImage(*m_shown) : QImage();
        m_imageDirty = false;
        if (!m_image.isNull())
            ++m_framesRendered;
    }
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its previous texture when given a new one, which matters as each call
        // below creates one.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(window()->createTextureFromImage(m_image));

    const qreal fw = m_image.width();
    const qreal fh = m_image.height();
    const qreal vw = width();
    const qreal vh = height();
    QRectF target(0, 0, vw, vh);
    QRectF sourceRect(0, 0, fw, fh);
    if (!m_scissor) {
        // Letterbox: the whole frame, centred, with bars on two sides.
        if (fw / fh > vw / vh) {
            // A 1280x720 frame in a 400x400 item: scale 0.3125, height 225, and bars of 87.5 above
            // and below.
            const qreal scale = vw / fw;
            target = QRectF(0, (vh - fh * scale) / 2, vw, fh * scale);
        } else {
            const qreal scale = vh / fh;
            target = QRectF((vw - fw * scale) / 2, 0, fw * scale, vh);
        }
    } else {
        // Fill the item and cut the overflow of the frame.
        if (fw / fh > vw / vh) {
            // With the same sizes, 720 of the 1280 columns stay visible, starting at column 280.
            const qreal visible = fh * vw / vh;
            sourceRect = QRectF((fw - visible) / 2, 0, visible, fh);
        } else {
            const qreal visible = fw * vh / vw;
            sourceRect = QRectF(0, (fh - visible) / 2, fw, visible);
        }
    }
    node->setRect(target);
    node->setSourceRect(sourceRect);
    return node;
}

} // namespace pixlane
