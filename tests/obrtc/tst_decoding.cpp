// Decoding through the codec table: H.264 from a real encoder through the
// software path, the switch to the fallback when the hardware element fails,
// and VP8.
#include <obrtc/codecfactory.h>
#include <obrtc/decoder/fallbackvideodecoder.h>
#include <obrtc/gstincludes.h>

#include <QtTest>

using namespace obrtc;

namespace {

// A stand-in for a hardware H.264 decoder that fails on the first frame, as a
// device that refuses a stream does.
struct FailingDecoder
{
    // Must stay the first member: GObject casts between the instance and its parent by
    // reinterpreting the pointer. The same holds for parent_class below.
    GstElement parent;
    GstPad *sink;
    GstPad *src;
};
struct FailingDecoderClass
{
    GstElementClass parent_class;
};
GType failing_decoder_get_type();
// Generates failing_decoder_get_type() and binds the type to the failing_decoder_init() and
// failing_decoder_class_init() functions below by their names.
G_DEFINE_TYPE(FailingDecoder, failing_decoder, GST_TYPE_ELEMENT)

GstStaticPadTemplate failingSink = GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS,
                                                           GST_STATIC_CAPS("video/x-h264"));
GstStaticPadTemplate failingSrc = GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS,
                                                          GST_STATIC_CAPS("video/x-raw"));

// A chain function owns its buffer, so it is released even on failure. The element error is posted
// as a message; if nothing intercepted it, it would reach the pipeline's bus, where decode() picks
// it up as the result's error.
GstFlowReturn failingChain(GstPad *, GstObject *parent, GstBuffer *buffer)
{
    gst_buffer_unref(buffer);
    GST_ELEMENT_ERROR(parent, STREAM, DECODE, ("device refused the stream"), (nullptr));
    return GST_FLOW_ERROR;
}

gboolean failingEvent(GstPad *pad, GstObject *parent, GstEvent *event)
{
    // Never configured: stream set-up events stop here.
    if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS || GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT
        || GST_EVENT_TYPE(event) == GST_EVENT_STREAM_START) {
        // The handler owns the event too. TRUE reports it as handled, so that the failure comes
        // with the first buffer and not already during set-up.
        gst_event_unref(event);
        return TRUE;
    }
    return gst_pad_event_default(pad, parent, event);
}

// The metadata strings are not copied by the static variant and have to outlive the class, which
// literals do.
void failing_decoder_class_init(FailingDecoderClass *klass)
{
    GstElementClass *element = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(element, &failingSink);
    gst_element_class_add_static_pad_template(element, &failingSrc);
    gst_element_class_set_static_metadata(element, "Failing decoder", "Codec/Decoder/Video/Hardware", "fails",
                                          "tests");
}

// Runs for each instance. The chain and event functions are set before the pad is added, so the
// pad is never exposed without them; adding a pad hands it to the element, which then owns it.
void failing_decoder_init(FailingDecoder *self)
{
    self->sink = gst_pad_new_from_static_template(&failingSink, "sink");
    gst_pad_set_chain_function(self->sink, failingChain);
    gst_pad_set_event_function(self->sink, failingEvent);
    gst_element_add_pad(GST_ELEMENT(self), self->sink);
    self->src = gst_pad_new_from_static_template(&failingSrc, "src");
    gst_element_add_pad(GST_ELEMENT(self), self->src);
}

// An empty error means that the pipeline ran through.
struct Result
{
    int frames = 0;
    QString error;
    QString implementation;
};

// Encodes 30 frames with encoderDescription and decodes them with the
// factory's decoder for codec.
Result decode(VideoDecoderFactory &factory, const QString &codec, const char *encoderDescription)
{
    Result result;
    GError *error = nullptr;
    // The limit of 30 buffers makes the source end the stream by itself, which in turn ends the
    // pull loop below.
    const QByteArray description = QByteArray("videotestsrc num-buffers=30 pattern=ball ! "
                                              "video/x-raw,width=640,height=360,framerate=30/1 ! ")
        + encoderDescription;
    GstElement *pipeline = gst_parse_launch(description.constData(), &error);
    if (!pipeline) {
        result.error = QString::fromUtf8(error->message);
        g_error_free(error);
        return result;
    }
    // The encoder description has to name its final element "last", or there is nothing to link
    // the decoder to. The lookup returns a reference, released after linking.
    GstElement *last = gst_bin_get_by_name(GST_BIN(pipeline), "last");
    GstElement *decoder = factory.create(VideoFormat{codec, {}});
    GstElement *sink = gst_element_factory_make("appsink", nullptr);
    // Without sync, frames are taken as fast as they are decoded instead of at 30 per second; a
    // max-buffers of 0 sets no limit on the queue.
    g_object_set(sink, "sync", FALSE, "emit-signals", FALSE, "max-buffers", 0, nullptr);
    // From here the pipeline owns both elements, and the two pointers are valid only as long as it
    // lives.
    gst_bin_add_many(GST_BIN(pipeline), decoder, sink, nullptr);
    if (!gst_element_link_many(last, decoder, sink, nullptr)) {
        result.error = QStringLiteral("link failed");
    }
    gst_object_unref(last);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(pipeline);
    for (;;) {
        // Returns null at the end of the stream or after 5 seconds without a frame. A full run
        // therefore makes 31 calls, the last ending at once, while a stalled decoder costs one
        // timeout.
        GstSample *sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_SECOND);
        if (!sample)
            break;
        ++result.frames;
        gst_sample_unref(sample);
    }
    // Does not wait: it discards other messages until it finds an error, or returns null if there
    // is none.
    if (GstMessage *message = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
        GError *busError = nullptr;
        gst_message_parse_error(message, &busError, nullptr);
        result.error = QString::fromUtf8(busError->message);
        g_error_free(busError);
        gst_message_unref(message);
    }
    // Asked while the pipeline still holds the decoder and before it is shut down.
    result.implementation = decoderImplementation(decoder);
    gst_object_unref(bus);
    // GStreamer requires elements to be in the NULL state before their last reference goes.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return result;
}

} // namespace

class TestDecoding : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void decodes_data();
    void decodes();
    void formats();
};

void TestDecoding::initTestCase()
{
    gst_init(nullptr, nullptr);
    // Registered without a plugin, for this process alone. With rank NONE automatic selection
    // passes it over, so it is used only where a test names it as a candidate.
    gst_element_register(nullptr, "obtestfailingh264dec", GST_RANK_NONE, failing_decoder_get_type());
}

void TestDecoding::decodes_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QByteArray>("encoder");
    QTest::addColumn<QStringList>("hardware");
    QTest::addColumn<QString>("implementation");

    const QByteArray h264("openh264enc ! h264parse name=last");
    // No hardware decoder on this machine: the software path.
    QTest::newRow("h264 software") << "H264" << h264 << QStringList{QStringLiteral("nosuchh264dec")} << "FFmpeg";
    // A hardware decoder that fails: the fallback takes over, no pipeline error.
    QTest::newRow("h264 fallback") << "H264" << h264 << QStringList{QStringLiteral("obtestfailingh264dec")} << "FFmpeg";
    QTest::newRow("vp8") << "VP8" << QByteArray("vp8enc deadline=1 name=last") << QStringList() << "vp8dec";
}

void TestDecoding::decodes()
{
    QFETCH(QString, codec);
    QFETCH(QByteArray, encoder);
    QFETCH(QStringList, hardware);
    QFETCH(QString, implementation);

    VideoDecoderFactory factory;
    // An empty list in the data means "leave the factory's own candidates", unlike in formats(),
    // where an empty list is set on purpose.
    if (!hardware.isEmpty())
        factory.setHardwareCandidates(codec, hardware);
    const Result result = decode(factory, codec, encoder.constData());
    QCOMPARE(result.error, QString());
    QCOMPARE(result.implementation, implementation);
    // The fallback loses the frames before the next key frame at most.
    QVERIFY2(result.frames >= (hardware.contains(QStringLiteral("obtestfailingh264dec")) ? 1 : 30),
             qPrintable(QString::number(result.frames)));
}

void TestDecoding::formats()
{
    VideoDecoderFactory factory;
    factory.setHardwareCandidates(QStringLiteral("H264"), {QStringLiteral("obtestfailingh264dec")});
    // The empty lists replace the built-in candidates, so the expected formats do not depend on
    // the hardware of the machine running the test.
    factory.setHardwareCandidates(QStringLiteral("VP8"), {});
    factory.setHardwareCandidates(QStringLiteral("VP9"), {});
    QStringList names;
    for (const VideoFormat &format : factory.supportedFormats())
        names << format.name;
    // Software first, then hardware; VP9 only with a hardware decoder.
    QCOMPARE(names, (QStringList{"VP8", "H264", "H264"}));
    // Names are compared exactly.
    QCOMPARE(factory.create(VideoFormat{QStringLiteral("h264"), {}}), nullptr);
    // VP9 has no software decoder in the table, and its hardware candidates were emptied above, so
    // nothing is left to create.
    QCOMPARE(factory.create(VideoFormat{QStringLiteral("VP9"), {}}), nullptr);
}

QTEST_GUILESS_MAIN(TestDecoding)
#include "tst_decoding.moc"
