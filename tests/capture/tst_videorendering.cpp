// Video sources shown in the QML surface item under Xvfb: colour, letterboxing, rotation,
// frame statistics and frame conversion.
#include <platform/pixlane/obqtsurfaceitem.h>
#include <obrtc/videosource.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <libyuv/convert_from_argb.h>

using namespace obrtc;

namespace {

std::shared_ptr<I420Buffer> solid(int w, int h, const QColor &c)
{
    auto buffer = I420Buffer::Create(w, h);
    std::vector<uint32_t> argb(size_t(w) * h, c.rgb());
    libyuv::ARGBToI420(reinterpret_cast<const uint8_t *>(argb.data()), w * 4, buffer->MutableDataY(),
                       buffer->StrideY(), buffer->MutableDataU(), buffer->StrideU(),
                       buffer->MutableDataV(), buffer->StrideV(), w, h);
    return buffer;
}

bool near(const QColor &a, const QColor &b, int tolerance = 16)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

class OtherBuffer : public VideoFrameBuffer
{
public:
    explicit OtherBuffer(int type) : m_type(type) {}
    int type() const override { return m_type; }
    int width() const override { return 2; }
    int height() const override { return 2; }
    std::shared_ptr<const I420Buffer> ToI420() const override { return nullptr; }

private:
    int m_type;
};

} // namespace

class TestVideoRendering : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { pixlane::OBQTSurfaceItem::registerQmlType(); }

    // A solid-colour stream shows in the item; a wide frame in a square item is letterboxed
    // (bars above and below), a tall one gets bars left and right.
    void showsFramesLetterboxed_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("bar");
        QTest::newRow("wide") << QSize(640, 320) << QPoint(200, 10);
        QTest::newRow("tall") << QSize(180, 360) << QPoint(10, 200);
    }
    void showsFramesLetterboxed()
    {
        QFETCH(QSize, frame);
        QFETCH(QPoint, bar);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Pixlane 1.0\n"
                          "Window { width: 400; height: 400; visible: true; color: 'black'\n"
                          "  OBQTSurfaceItem { objectName: 'surface'; anchors.fill: parent } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *item = root->findChild<pixlane::OBQTSurfaceItem *>("surface");
        QVERIFY(item);

        VideoSource source;
        QSignalSpy stats(&source, &VideoSource::frameStats);
        item->setSource(&source);
        QCOMPARE(source.getRenderItem(), item);
        const QColor colour(40, 180, 90);
        source.OnFrame(VideoFrame(solid(frame.width(), frame.height(), colour), 0, 0));
        QTRY_COMPARE(item->frameSize(), frame);
        QCOMPARE(stats.count(), 1);
        QCOMPARE(stats.first(), (QList<QVariant>{frame.width(), frame.height(), 1LL, -1LL}));

        QTRY_VERIFY(near(window->grabWindow().pixelColor(200, 200), colour));
        const QImage image = window->grabWindow();
        QVERIFY2(near(image.pixelColor(bar), Qt::black), qPrintable(image.pixelColor(bar).name()));
    }

    // A 90 degree frame in a wide item: the QML turns the item by frameRotation, so the
    // letterboxed picture stands upright with its left edge at the top and bars left and right.
    void rotationShows()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Pixlane 1.0\n"
                          "Window { width: 400; height: 300; visible: true; color: 'black'\n"
                          "  OBQTSurfaceItem { objectName: 'surface'; anchors.fill: parent;"
                          "    rotation: frameRotation } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *window = qobject_cast<QQuickWindow *>(root.get());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *item = root->findChild<pixlane::OBQTSurfaceItem *>("surface");
        VideoSource source;
        item->setSource(&source);

        // Left half red, right half blue.
        const int w = 320, h = 160;
        std::vector<uint32_t> argb(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                argb[size_t(y) * w + x] = x < w / 2 ? 0xffff0000u : 0xff0000ffu;
        auto buffer = I420Buffer::Create(w, h);
        libyuv::ARGBToI420(reinterpret_cast<const uint8_t *>(argb.data()), w * 4,
                           buffer->MutableDataY(), buffer->StrideY(), buffer->MutableDataU(),
                           buffer->StrideU(), buffer->MutableDataV(), buffer->StrideV(), w, h);
        source.OnFrame(VideoFrame(buffer, 90, 0));
        QTRY_COMPARE(item->frameRotation(), 90);

        // Red on top, blue at the bottom, bars where the item's own width overhangs the
        // upright picture.
        QTRY_VERIFY(near(window->grabWindow().pixelColor(200, 12), Qt::red, 40));
        const QImage image = window->grabWindow();
        QVERIFY2(near(image.pixelColor(200, 288), Qt::blue, 40), qPrintable(image.pixelColor(200, 288).name()));
        QVERIFY2(near(image.pixelColor(80, 150), Qt::black), qPrintable(image.pixelColor(80, 150).name()));
        QVERIFY2(near(image.pixelColor(320, 150), Qt::black), qPrintable(image.pixelColor(320, 150).name()));
        QVERIFY2(near(image.pixelColor(120, 100), Qt::red, 40), qPrintable(image.pixelColor(120, 100).name()));
        QVERIFY2(near(image.pixelColor(280, 200), Qt::blue, 40), qPrintable(image.pixelColor(280, 200).name()));
    }

    // Frames that come while the source's thread is busy do not queue up: one waits, newer ones
    // replace it, and the newest is what shows.
    void busyThreadDropsToNewest()
    {
        VideoSource source;
        QSignalSpy received(&source, &VideoSource::frameReceived);
        QSignalSpy stats(&source, &VideoSource::frameStats);
        for (int i = 1; i <= 10; ++i)
            source.OnFrame(VideoFrame(solid(16 * i, 16, Qt::green), 0, 0));
        QCOMPARE(received.count(), 1);
        QCOMPARE(source.droppedFrames(), quint64(9));
        QTRY_VERIFY(source.currentFrame());
        QCOMPARE(source.currentFrame()->width, 160);
        QCOMPARE(stats.count(), 1);
        QCOMPARE(stats.first().at(0).toInt(), 160);

        // Once taken, the next frame goes through again.
        source.OnFrame(VideoFrame(solid(32, 32, Qt::green), 0, 0));
        QTRY_COMPARE(source.currentFrame()->width, 32);
        QCOMPARE(received.count(), 2);
        QCOMPARE(source.droppedFrames(), quint64(9));
    }

    void rotationIsReported()
    {
        pixlane::OBQTSurfaceItem item;
        VideoSource source;
        item.setSource(&source);
        QSignalSpy rotations(&item, &pixlane::OBQTSurfaceItem::frameRotationChanged);
        source.OnFrame(VideoFrame(solid(64, 32, Qt::red), 90, 0));
        QTRY_COMPARE(item.frameRotation(), 90);
        QCOMPARE(rotations.count(), 1);
        QCOMPARE(source.currentFrame()->rotation, 90);
    }

    // Buffers other than I420 and our own carry nothing to show and raise no signal; our own
    // buffer hands over the very frame it carries.
    void conversion()
    {
        for (int type : {int(VideoFrameBuffer::NV12), int(VideoFrameBuffer::I444), -255})
            QVERIFY(!toPixlaneFrame(VideoFrame(std::make_shared<OtherBuffer>(type), 0, 0)));
        VideoSource source;
        QSignalSpy received(&source, &VideoSource::frameReceived);
        source.OnFrame(VideoFrame(std::make_shared<OtherBuffer>(VideoFrameBuffer::NV12), 0, 0));
        QCOMPARE(received.count(), 0);

        uint8_t pixels[6] = {1, 2, 3, 4, 5, 6};
        auto decoded = std::make_shared<pixlane::VideoDataFrame>(pixels, 2, 2, 2, pixlane::CF_I420,
                                                                 0, false);
        const VideoFrame wrapped(std::make_shared<VideoBufferPixlane>(decoded), 0, 0);
        QCOMPARE(toPixlaneFrame(wrapped).get(), decoded.get());

        // An I420 picture is shared, not copied, and lives as long as the frame made from it.
        std::shared_ptr<pixlane::VideoDataFrame> shared;
        const uint8_t *planeY = nullptr;
        uint8_t lumaY = 0;
        {
            auto buffer = solid(64, 32, Qt::red);
            planeY = buffer->DataY();
            lumaY = planeY[0];
            shared = toPixlaneFrame(VideoFrame(buffer, 90, 7));
        }
        QCOMPARE(shared->plane(0), planeY);
        QCOMPARE(shared->plane(0)[0], lumaY);
        QCOMPARE(shared->rotation, 90);
        QCOMPARE(shared->timestamp, int64_t(7));
    }

    // The rate counts frames of the last second; the first frame reports 1.
    void frameRate()
    {
        VideoSource source;
        QSignalSpy stats(&source, &VideoSource::frameStats);
        for (int i = 0; i < 20; ++i) {
            source.OnFrame(VideoFrame(solid(32, 32, Qt::blue), 0, 0));
            QTest::qWait(50);
        }
        QVERIFY(qAbs(source.fps() - 20) <= 2);
        QCOMPARE(stats.first().at(2).toLongLong(), 1LL);
    }

    void removeRenderer()
    {
        pixlane::OBQTSurfaceItem item;
        VideoSource source;
        item.setSource(&source);
        source.removeRenderer(nullptr);
        QCOMPARE(source.getRenderItem(), &item);
        source.removeRenderer(this);
        QCOMPARE(source.getRenderItem(), nullptr);
    }
};

QTEST_MAIN(TestVideoRendering)
#include "tst_videorendering.moc"
