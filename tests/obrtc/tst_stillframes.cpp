// A picture handed on again unchanged goes out as a frame of skipped macroblocks instead of being
// encoded: the real encoder of the send bins, its stream followed and renumbered, decoded by
// FFmpeg's H.264 decoder, with the encoder as screens and as cameras have it. Every picture pushed
// comes out of the decoder as it went in.
#include <obrtc/codecfactory.h>
#include <obrtc/gstincludes.h>
#include <obrtc/stillframes.h>

#include <QtTest>

#include <algorithm>
#include <random>

using namespace obrtc;

namespace {

const int Width = 640;
const int Height = 360;

// A picture of text-like lines, a band of one grey and a box whose place depends on `seed`:
// pictures of different seeds differ in the box and the band, as a screen whose window moved.
std::vector<uint8_t> picture(int seed)
{
    static const uint8_t bands[] = {20, 235, 60, 200, 100, 160, 40, 220};
    std::vector<uint8_t> data(size_t(Width) * Height * 3 / 2, 128);
    std::fill_n(data.begin(), size_t(Width) * Height, uint8_t(235));
    std::mt19937 random(7);
    for (int y = 8; y + 12 < Height; y += 20) {
        for (int x = 8; x < Width - 8;) {
            const int word = 10 + int(random() % 50);
            for (int row = y; row < y + 12; ++row)
                for (int i = x; i < std::min(Width - 8, x + word); ++i)
                    data[size_t(row) * Width + i] = 40;
            x += word + 8;
        }
    }
    for (int y = 160; y < 280; ++y)
        std::fill_n(&data[size_t(y) * Width], Width, bands[(seed - 1) % 8]);
    const int boxX = 20 + (seed * 37) % (Width - 120);
    for (int y = 40; y < 140; ++y) {
        for (int x = boxX; x < boxX + 100; ++x)
            data[size_t(y) * Width + x] = uint8_t(((x / 10 + y / 10) & 1) ? 60 : 200);
    }
    return data;
}

// Mean absolute difference of the luma planes.
double lumaDifference(const uint8_t *a, const uint8_t *b)
{
    double total = 0;
    for (size_t i = 0; i < size_t(Width) * Height; ++i)
        total += std::abs(int(a[i]) - int(b[i]));
    return total / (double(Width) * Height);
}

// The send bin's encoder (its follower attached) between a source of numbered pictures and the
// H.264 decoder, the pictures decoded collected at the end.
struct Chain
{
    GstElement *pipeline = nullptr;
    GstElement *source = nullptr;
    GstElement *encoder = nullptr;
    GstElement *sink = nullptr;
    GstPad *encoded = nullptr;
    std::atomic<int> frames{0};
    std::atomic<int> keyFrames{0};
    GstClockTime pts = 0;

    Chain(int kbps, VideoEncoderFactory::Content content)
    {
        encoder = VideoEncoderFactory().create(QStringLiteral("H264"), kbps, 30, content);
        StillFrames::attach(encoder);
        pipeline = gst_pipeline_new(nullptr);
        source = gst_element_factory_make("appsrc", nullptr);
        GstElement *decoder = gst_element_factory_make("avdec_h264", nullptr);
        sink = gst_element_factory_make("appsink", nullptr);
        GstCaps *caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", "width", G_TYPE_INT, Width,
                                            "height", G_TYPE_INT, Height, "framerate", GST_TYPE_FRACTION, 30, 1,
                                            nullptr);
        g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
        gst_caps_unref(caps);
        g_object_set(sink, "sync", FALSE, nullptr);
        gst_bin_add_many(GST_BIN(pipeline), source, encoder, decoder, sink, nullptr);
        gst_element_link_many(source, encoder, decoder, sink, nullptr);
        // Frames and key frames out of the encoder (its own and those sent in place of repeats).
        encoded = gst_element_get_static_pad(encoder, "src");
        gst_pad_add_probe(
                encoded, GST_PAD_PROBE_TYPE_BUFFER,
                [](GstPad *, GstPadProbeInfo *info, gpointer user) {
                    auto *self = static_cast<Chain *>(user);
                    ++self->frames;
                    if (!GST_BUFFER_FLAG_IS_SET(GST_PAD_PROBE_INFO_BUFFER(info), GST_BUFFER_FLAG_DELTA_UNIT))
                        ++self->keyFrames;
                    return GST_PAD_PROBE_OK;
                },
                this, nullptr);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
    }
    ~Chain()
    {
        gst_object_unref(encoded);
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
    void push(const std::vector<uint8_t> &pixels, uint64_t number)
    {
        GstBuffer *buffer = gst_buffer_new_memdup(pixels.data(), pixels.size());
        GST_BUFFER_PTS(buffer) = pts;
        GST_BUFFER_DURATION(buffer) = GST_SECOND / 30;
        pts += GST_SECOND / 30;
        if (number)
            StillFrames::markPicture(buffer, number);
        gst_app_src_push_buffer(GST_APP_SRC(source), buffer);
    }
    // The luma difference of each decoded picture to each of the pictures of these seeds, after
    // the end of the stream.
    QList<QList<double>> decodedAgainst(const QList<int> &seeds)
    {
        gst_app_src_end_of_stream(GST_APP_SRC(source));
        QList<std::vector<uint8_t>> pictures;
        for (int seed : seeds)
            pictures << picture(seed);
        QList<QList<double>> result;
        while (GstSample *sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_SECOND)) {
            GstMapInfo map;
            QList<double> row;
            if (gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ)) {
                for (const auto &expected : pictures)
                    row << lumaDifference(map.data, expected.data());
                gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
            }
            result << row;
            gst_sample_unref(sample);
        }
        return result;
    }
};

// Against another picture the difference is tens of levels; a frame decoded on a wrong reference
// shows the box or the band of another picture.
const double Same = 3.0;

// The encoder as a screen's and as a camera's pictures have it.
void contentRows()
{
    QTest::addColumn<VideoEncoderFactory::Content>("content");
    QTest::newRow("screen") << VideoEncoderFactory::Content::Screen;
    QTest::newRow("camera") << VideoEncoderFactory::Content::Camera;
}

} // namespace

Q_DECLARE_METATYPE(VideoEncoderFactory::Content)

class TestStillFrames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        gst_init(nullptr, nullptr);
        if (!CodecFactory::elementExists("openh264enc") || !CodecFactory::elementExists("avdec_h264"))
            QSKIP("needs openh264enc and avdec_h264");
        for (int a = 1; a <= 8; ++a) {
            for (int b = a + 1; b <= 8; ++b)
                QVERIFY(lumaDifference(picture(a).data(), picture(b).data()) > 2 * Same);
        }
    }

    // Pictures, each pushed once or several times (a repeat carries the number of the picture
    // before it), with a key frame asked for in the middle of repeats, and pictures without a
    // number. At a bitrate the encoder never skips at, every one comes out decoded as it went in;
    // the repeats of a coded picture are not encoded, except the one after the request, which is
    // a key frame.
    void repeatsDecodeAsTheirPicture_data() { contentRows(); }
    void repeatsDecodeAsTheirPicture()
    {
        QFETCH(VideoEncoderFactory::Content, content);
        Chain chain(50000, content);
        struct Step
        {
            int seed;
            int times;
            bool numbered;
            bool again = false;  // the picture of the step before, still (its number)
            bool askKey = false; // before the step
        };
        const QList<Step> steps = {
                {1, 6, true},             // the IDR picture, then five repeats
                {2, 4, true},             // a change: the encoder's frame follows repeats (renumbered)
                {3, 1, true},
                {4, 3, true},
                {4, 3, true, true, true}, // a key frame asked for while still: the next repeat is encoded
                {5, 2, true},
                {6, 3, false},            // no numbers: every one encoded
                {7, 40, true},            // a long still stretch
                {8, 1, true},
        };
        int pushed = 0;
        int repeats = 0;
        QList<int> seeds;
        uint64_t previous = 0;
        for (const Step &step : steps) {
            if (step.askKey)
                gst_pad_send_event(chain.encoded, gst_video_event_new_upstream_force_key_unit(GST_CLOCK_TIME_NONE, TRUE, 0));
            const std::vector<uint8_t> pixels = picture(step.seed);
            const uint64_t number = step.again ? previous : StillFrames::newPicture();
            for (int i = 0; i < step.times; ++i) {
                if (step.numbered && (i > 0 || step.again))
                    ++repeats;
                chain.push(pixels, step.numbered ? number : 0);
                seeds << step.seed;
                ++pushed;
                // One at a time through the encoder: the request above comes between two pictures.
                QTRY_COMPARE(chain.frames.load(), pushed);
            }
            previous = step.numbered ? number : 0;
        }
        // The key frame asked for is the repeat after the request (the first picture is the other).
        QCOMPARE(chain.keyFrames.load(), 2);
        QCOMPARE(StillFrames::framesSent(chain.encoder), uint64_t(repeats - 1));

        QList<int> all;
        for (int seed = 1; seed <= 8; ++seed)
            all << seed;
        const QList<QList<double>> decoded = chain.decodedAgainst(all);
        QCOMPARE(decoded.size(), pushed);
        for (int i = 0; i < decoded.size(); ++i)
            QVERIFY2(decoded.at(i).at(seeds.at(i) - 1) < Same,
                     qPrintable(QStringLiteral("picture %1 (seed %2): %3").arg(i).arg(seeds.at(i)).arg(decoded.at(i).at(seeds.at(i) - 1))));
    }

    // At a bitrate far too low for the pictures the encoder skips some of them: a picture it
    // skipped is not taken as shown, its repeats go to the encoder until one is coded: every
    // picture is shown, and the still screen at the end is the last picture pushed.
    void skippedPictureIsEncodedAgain_data() { contentRows(); }
    void skippedPictureIsEncodedAgain()
    {
        QFETCH(VideoEncoderFactory::Content, content);
        Chain chain(150, content);
        QList<int> seeds;
        for (int seed = 1; seed <= 6; ++seed) {
            const uint64_t number = StillFrames::newPicture();
            for (int i = 0; i < 12; ++i)
                chain.push(picture(seed), number);
            seeds << seed;
        }
        const QList<QList<double>> decoded = chain.decodedAgainst(seeds);
        QVERIFY(!decoded.isEmpty());
        // The encoder did skip: fewer frames came out than pictures went in.
        QVERIFY2(chain.frames.load() < seeds.size() * 12, qPrintable(QString::number(chain.frames.load())));
        // Each decoded picture is nearest to one of those pushed, in their order, and the last to
        // the last; none is left out.
        int at = 0;
        QSet<int> shown;
        for (const QList<double> &row : decoded) {
            const int nearest = int(std::min_element(row.begin(), row.end()) - row.begin());
            QVERIFY2(nearest >= at, qPrintable(QStringLiteral("picture %1 after %2").arg(nearest + 1).arg(at + 1)));
            at = nearest;
            shown.insert(nearest);
        }
        QCOMPARE(at, seeds.size() - 1);
        QCOMPARE(shown.size(), seeds.size());
        QVERIFY(StillFrames::framesSent(chain.encoder) > 0);
    }
};

QTEST_GUILESS_MAIN(TestStillFrames)
#include "tst_stillframes.moc"
