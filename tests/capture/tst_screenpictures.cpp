// The screen track's source numbers its pictures by content, on the test X server: while nothing
// on the screen changes the capture hands on the same picture and the buffers pushed to the send
// bin carry one number (the send bin sends them without encoding); a window drawn brings a new
// number, and the screen standing still again keeps that one.
#include <obrtc/capturer/capturedvideosource.h>
#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/gstincludes.h>
#include <obrtc/stillframes.h>
#include <obrtc/trackconfig.h>
#include <obrtc/webrtccore.h>

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QtTest>

using namespace obrtc;

namespace {

class ColourWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(40, 90, 220)); }
};

} // namespace

class TestScreenPictures : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        WebRTCCore::instance()->init();
        QCOMPARE(WebRTCCore::instance()->status(), int(WebRTCCore::Initialized));
        WebRTCCore::instance()->setMaxDesktopSize(QSize(1920, 1080));
        WebRTCCore::instance()->setMaxScreenCaptureFps(15);
    }

    void stillScreenKeepsItsNumber()
    {
        // The pointer out of the way: a pointer that moves is a change.
        QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("1900"),
                                                               QStringLiteral("1060")}),
                 0);
        TrackConfig track(TrackConfig::Screen, QStringLiteral("screen"));
        const auto screens = CaptureSourcesManager::screens();
        QVERIFY(!screens.isEmpty());
        track.setScreenId(screens.firstKey());
        GstElement *pipeline = gst_pipeline_new(nullptr);
        GstElement *source = createCapturedVideoSource(track);
        QVERIFY(source);
        GstElement *sink = gst_element_factory_make("appsink", nullptr);
        g_object_set(sink, "sync", FALSE, nullptr);
        gst_bin_add_many(GST_BIN(pipeline), source, sink, nullptr);
        QVERIFY(gst_element_link(source, sink));
        auto stop = qScopeGuard([pipeline]() {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
            WebRTCCore::instance()->cleanDesktopSources();
        });
        QVERIFY(gst_element_set_state(pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE);

        QList<uint64_t> numbers;
        // Pulls what came meanwhile, the event loop turning (the window paints).
        const auto pull = [&]() {
            while (GstSample *sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_MSECOND)) {
                numbers << StillFrames::pictureOf(gst_sample_get_buffer(sample));
                gst_sample_unref(sample);
            }
            QTest::qWait(20);
        };
        const auto lastAlike = [&](int count) {
            pull();
            if (numbers.size() < count)
                return false;
            for (int i = numbers.size() - count; i < numbers.size(); ++i) {
                if (numbers.at(i) != numbers.last())
                    return false;
            }
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(lastAlike(8), 10000);
        const uint64_t still = numbers.last();
        QVERIFY(still != 0);

        ColourWindow window;
        window.setFlag(Qt::WindowDoesNotAcceptFocus);
        window.setGeometry(600, 300, 300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(lastAlike(8) && numbers.last() != still, 10000);
        // Every number came in one unbroken run: a picture's number never comes back after another.
        QList<uint64_t> runs;
        for (uint64_t number : qAsConst(numbers)) {
            if (runs.isEmpty() || runs.last() != number)
                runs << number;
        }
        QCOMPARE(QSet<uint64_t>(runs.cbegin(), runs.cend()).size(), runs.size());
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestScreenPictures test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screenpictures.moc"
