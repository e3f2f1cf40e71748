// The pacing of a connection's media: the budget's schedule for packets offered all at once, after
// a short pause and a quiet spell, across a change of rate and after retransmissions counted
// against it (no stretch of time carries more than the rate, a few milliseconds of burst and one
// packet, or a quiet spell's burst; after a quiet spell a picture goes at once up to that burst;
// the pacer waits no longer than that needs), a hold to the rate of a queue building on the path
// until the feedback lifts it, and the pacer's queue in a real pipeline: a
// picture's packets leave no faster than the pacing rate (a multiple of the target, the target
// itself at a held limit), the thread that hands them in (the encoder's) is not held back by the
// pacing, only once the queue holds pictures spanning its bound, and a stream that stops while
// packets wait is not held up; the answers of a retransmission element to a burst of requests
// leave no faster than the pacing rate either.
#include <obrtc/gstincludes.h>
#include <obrtc/sendpacer.h>
#include <obrtc/sendratecontrol.h>

#include <QtTest>

#include <atomic>
#include <thread>

using obrtc::PacingBudget;
using obrtc::SendPacer;
using obrtc::SendRateControl;

namespace {

const qint64 Ms = 1000 * 1000;

// One packet offered to the budget: `atMs` after the start (or as soon as the one before it has
// gone, whichever is later), `bytes` long; `retransmission`: counted without waiting.
struct Offer
{
    double atMs;
    int bytes;
    bool retransmission = false;
    int rateKbps = 0; // > 0: the rate changes to this just before the packet is offered
};

struct Sent
{
    qint64 ns;
    int bytes;
};

QList<Sent> schedule(int kbps, const QList<Offer> &offers)
{
    PacingBudget budget;
    budget.setRate(kbps, 0);
    QList<Sent> sent;
    qint64 now = 0;
    for (const Offer &offer : offers) {
        now = std::max(now, qint64(offer.atMs * Ms));
        if (offer.rateKbps > 0)
            budget.setRate(offer.rateKbps, now);
        if (!offer.retransmission)
            now += budget.waitNs(now);
        budget.spend(now, offer.bytes);
        sent << Sent{now, offer.bytes};
    }
    return sent;
}

QList<Offer> burst(double atMs, int packets, int bytes = 1200)
{
    QList<Offer> offers;
    for (int i = 0; i < packets; ++i)
        offers << Offer{atMs, bytes};
    return offers;
}

} // namespace

Q_DECLARE_METATYPE(QList<Offer>)

class TestSendPacer : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void schedule_data();
    void schedule();
    void unpaced();
    void hold_data();
    void hold();
    void pipeline_data();
    void pipeline();
    void encoderNotHeldBack();
    void stopsWhileWaiting();
    void retransmissionsPaced();
};

void TestSendPacer::schedule_data()
{
    QTest::addColumn<int>("kbps");
    QTest::addColumn<QList<Offer>>("offers");
    // The rate in force from each packet on, to check the windows against (0: the starting one).
    QTest::addColumn<int>("lastRateKbps");

    QTest::newRow("a key frame at once: spread at the rate") << 2000 << burst(0, 100) << 0;
    QTest::newRow("at a high rate") << 8000 << burst(0, 300) << 0;
    QTest::newRow("large and small packets") << 1000 << [] {
        QList<Offer> offers;
        for (int i = 0; i < 60; ++i)
            offers << Offer{0, i % 3 == 0 ? 1400 : 200};
        return offers;
    }() << 0;
    QTest::newRow("a pause under the quiet spell saves no more than the burst")
        << 2000 << burst(0, 60) + burst(PacingBudget::QuietMs * 0.6, 60) << 0;
    QTest::newRow("after a quiet spell a key frame goes at once up to the quiet burst")
        << 8000 << burst(0, 5) + burst(PacingBudget::QuietMs + 500, 300) << 0;
    QTest::newRow("pictures at 30 fps under the rate go at once") << 4000 << [] {
        QList<Offer> offers;
        for (int frame = 0; frame < 30; ++frame)
            offers += burst(frame * 33.3, 3, 1000); // 720 kbit/s
        return offers;
    }() << 0;
    QTest::newRow("retransmissions delay the media after them") << 2000 << [] {
        QList<Offer> offers = burst(0, 10);
        for (int i = 0; i < 10; ++i)
            offers << Offer{0, 1200, true};
        return offers + burst(0, 20);
    }() << 0;
    QTest::newRow("the rate falls mid-picture") << 4000 << [] {
        QList<Offer> offers = burst(0, 20);
        offers << Offer{0, 1200, false, 1000};
        return offers + burst(0, 40);
    }() << 1000;
    QTest::newRow("the rate rises mid-picture") << 1000 << [] {
        QList<Offer> offers = burst(0, 10);
        offers << Offer{0, 1200, false, 4000};
        return offers + burst(0, 60);
    }() << 4000;
}

void TestSendPacer::schedule()
{
    QFETCH(int, kbps);
    QFETCH(QList<Offer>, offers);
    QFETCH(int, lastRateKbps);
    const QList<Sent> sent = ::schedule(kbps, offers);

    // From the last change of rate on (the whole list when there is none).
    int from = 0;
    for (int i = 0; i < offers.size(); ++i) {
        if (offers.at(i).rateKbps > 0)
            from = i;
    }
    const double rate = double(lastRateKbps > 0 ? lastRateKbps : kbps) * 1000.0 / 8.0 / 1e9; // bytes a ns
    const double burstBytes = rate * PacingBudget::BurstMs * Ms;
    int largest = 0;
    for (const Offer &offer : offers)
        largest = std::max(largest, offer.bytes);
    const double quietBurstBytes = rate * PacingBudget::QuietBurstMs * Ms;
    // Whether a packet waited for its turn (the budget was in debt, so it had no more than the
    // burst saved when it went), and whether it was offered after a quiet spell.
    const auto offeredAt = [&](int i) {
        return i == 0 ? qint64(offers.at(0).atMs * Ms) : std::max(sent.at(i - 1).ns, qint64(offers.at(i).atMs * Ms));
    };
    const auto waited = [&](int i) { return !offers.at(i).retransmission && sent.at(i).ns > offeredAt(i); };
    const auto quiet = [&](int i) {
        return i == 0 || offers.at(i).atMs * Ms - double(sent.at(i - 1).ns) >= double(PacingBudget::QuietMs * Ms);
    };
    // Never more than the rate over any stretch, beside the burst (a quiet spell's, unless the
    // stretch starts with a packet that waited) and one packet (the one that may take the budget
    // into debt).
    // Retransmissions go at once (their own budget bounds them): beside those in the stretch.
    double total = 0;
    for (int i = from; i < sent.size(); ++i) {
        total += sent.at(i).bytes;
        double bytes = 0;
        double retransmitted = 0;
        for (int j = i; j < sent.size(); ++j) {
            bytes += sent.at(j).bytes;
            retransmitted += offers.at(j).retransmission ? sent.at(j).bytes : 0;
            const double allowed = rate * double(sent.at(j).ns - sent.at(i).ns)
                + (waited(i) ? burstBytes : quietBurstBytes) + largest + retransmitted;
            QVERIFY2(bytes <= allowed + 1,
                     qPrintable(QStringLiteral("packets %1 to %2: %3 bytes in %4 ms, %5 allowed")
                                    .arg(i).arg(j).arg(bytes).arg((sent.at(j).ns - sent.at(i).ns) / 1e6).arg(allowed)));
        }
    }
    // Over the whole, retransmissions included, no more than the rate.
    QVERIFY(total <= rate * double(sent.last().ns - sent.at(from).ns) + quietBurstBytes + largest + 1);
    // After a quiet spell (and at the start), what is offered at once goes at once up to the quiet
    // burst: a share's first key frame does not wait for the rate.
    if (from == 0) {
        for (int q = 0; q < sent.size(); ++q) {
            if (!quiet(q))
                continue;
            double offered = 0;
            double atOnce = 0;
            for (int j = q; j < sent.size() && offers.at(j).atMs == offers.at(q).atMs; ++j) {
                offered += sent.at(j).bytes;
                if (!waited(j))
                    atOnce += sent.at(j).bytes;
            }
            QVERIFY2(atOnce >= std::min(offered, quietBurstBytes),
                     qPrintable(QStringLiteral("after packet %1: %2 of %3 bytes at once").arg(q).arg(atOnce).arg(offered)));
        }
    }
    // No longer than needed: a packet that waited went once everything since the last packet
    // that went at once had had its time at the rate (the burst aside).
    if (from == 0) {
        int start = 0;
        for (int i = 1; i < sent.size(); ++i) {
            const qint64 offered = std::max(sent.at(i - 1).ns, qint64(offers.at(i).atMs * Ms));
            if (offers.at(i).retransmission || sent.at(i).ns == offered) {
                if (!offers.at(i).retransmission)
                    start = i;
                continue;
            }
            double owed = 0;
            for (int j = start; j < i; ++j)
                owed += sent.at(j).bytes;
            const double due = double(sent.at(start).ns) + owed / rate;
            QVERIFY2(double(sent.at(i).ns) <= due + 1e6,
                     qPrintable(QStringLiteral("packet %1 went %2 ms late").arg(i).arg((sent.at(i).ns - due) / 1e6)));
        }
    }
    // Pictures under the rate are not held at all.
    if (QByteArray(QTest::currentDataTag()).startsWith("pictures")) {
        for (int i = 0; i < sent.size(); ++i)
            QVERIFY2(sent.at(i).ns <= qint64(offers.at(i).atMs * Ms) + 2 * Ms, qPrintable(QString::number(i)));
    }
}

void TestSendPacer::unpaced()
{
    // Before congestion control gives a rate, nothing waits.
    PacingBudget budget;
    for (int i = 0; i < 1000; ++i) {
        QCOMPARE(budget.waitNs(0), qint64(0));
        budget.spend(0, 1200);
    }
    // Paced: once the quiet spell's burst is spent.
    budget.setRate(1000, 0);
    QCOMPARE(budget.waitNs(0), qint64(0));
    budget.spend(0, 1000 / 8 * PacingBudget::QuietBurstMs + 1);
    QVERIFY(budget.waitNs(0) > 0);
    budget.setRate(0, 0);
    QCOMPARE(budget.waitNs(0), qint64(0));
}

void TestSendPacer::hold_data()
{
    QTest::addColumn<int>("targetKbps");
    QTest::addColumn<bool>("limited");
    QTest::addColumn<int>("holdKbps"); // the rate a queue building on the path drains at
    QTest::addColumn<int>("heldKbps");
    QTest::addColumn<int>("nextTargetKbps"); // congestion control's next target
    QTest::addColumn<bool>("nextLimited");
    QTest::addColumn<int>("nextKbps");
    QTest::addColumn<int>("liftedKbps"); // once the next feedback shows no queue building

    QTest::newRow("the free path's multiple, held to the queue's rate, then the cut's target at the limit")
        << 8000 << false << 1900 << 1900 << 1615 << true << 1615 << 1615;
    QTest::newRow("the same, no cut: held through the target until the feedback lifts it")
        << 8000 << false << 1900 << 1900 << 8000 << false << 1900 << int(8000 * SendPacer::Factor);
    QTest::newRow("a held limit under the queue's rate: unchanged")
        << 1700 << true << 1900 << 1700 << 1700 << true << 1700 << 1700;
}

void TestSendPacer::hold()
{
    QFETCH(int, targetKbps);
    QFETCH(bool, limited);
    QFETCH(int, holdKbps);
    QFETCH(int, heldKbps);
    QFETCH(int, nextTargetKbps);
    QFETCH(bool, nextLimited);
    QFETCH(int, nextKbps);
    QFETCH(int, liftedKbps);
    SendPacer pacer;
    pacer.setTarget(targetKbps, limited);
    pacer.holdTo(holdKbps);
    QCOMPARE(pacer.rateKbps(), heldKbps);
    pacer.setTarget(nextTargetKbps, nextLimited);
    QCOMPARE(pacer.rateKbps(), nextKbps);
    pacer.holdTo(0);
    QCOMPARE(pacer.rateKbps(), liftedKbps);
}

namespace {

// appsrc ! the pacer's queue ! appsink, playing. The appsrc holds one packet at most: a push
// returns once the packet before it went into the pacer's queue, as the encoder's thread does.
struct PacedPipeline
{
    GstElement *pipeline = nullptr;
    GstElement *source = nullptr;
    GstElement *sink = nullptr;
    std::atomic<int> received{0};
    std::atomic<qint64> lastNs{0};

    explicit PacedPipeline(const std::shared_ptr<SendPacer> &pacer)
    {
        pipeline = gst_pipeline_new(nullptr);
        source = gst_element_factory_make("appsrc", nullptr);
        GstCaps *caps = gst_caps_from_string("application/x-rtp");
        g_object_set(source, "format", GST_FORMAT_TIME, "is-live", TRUE, "block", TRUE, "max-bytes", guint64(1), "caps",
                     caps, nullptr);
        gst_caps_unref(caps);
        GstElement *queue = SendPacer::createQueue(pacer);
        sink = gst_element_factory_make("appsink", nullptr);
        g_object_set(sink, "sync", FALSE, "emit-signals", TRUE, nullptr);
        gst_bin_add_many(GST_BIN(pipeline), source, queue, sink, nullptr);
        gst_element_link_many(source, queue, sink, nullptr);
        gst_object_ref(source);
        gst_object_ref(sink);
        g_signal_connect(sink, "new-sample", G_CALLBACK(+[](GstElement *sink, gpointer user) -> GstFlowReturn {
                             auto *self = static_cast<PacedPipeline *>(user);
                             GstSample *sample = nullptr;
                             g_signal_emit_by_name(sink, "pull-sample", &sample);
                             if (sample)
                                 gst_sample_unref(sample);
                             self->lastNs = g_get_monotonic_time() * 1000;
                             self->received.fetch_add(1);
                             return GST_FLOW_OK;
                         }),
                         this);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
    }
    ~PacedPipeline()
    {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(source);
        gst_object_unref(sink);
        gst_object_unref(pipeline);
    }
    // The packets of one picture, stamped with its time.
    void push(int packets, int bytes, qint64 ptsMs = 0)
    {
        for (int i = 0; i < packets; ++i) {
            GstBuffer *buffer = gst_buffer_new_allocate(nullptr, gsize(bytes), nullptr);
            GST_BUFFER_PTS(buffer) = GstClockTime(ptsMs) * GST_MSECOND;
            GstFlowReturn flow = GST_FLOW_OK;
            g_signal_emit_by_name(source, "push-buffer", buffer, &flow);
            gst_buffer_unref(buffer);
        }
    }
};

} // namespace

void TestSendPacer::pipeline_data()
{
    QTest::addColumn<bool>("limited");
    QTest::addColumn<int>("rateKbps");
    QTest::newRow("at a multiple of the target") << false << int(1000 * SendPacer::Factor);
    QTest::newRow("at a held limit, at the target") << true << int(1000 * SendPacer::LimitedFactor);
}

void TestSendPacer::pipeline()
{
    // A picture of 100 packets of 1,250 bytes at a target of 1 Mbit/s: it leaves no sooner than
    // the pacing rate allows (the quiet spell's burst and the first packet aside).
    QFETCH(bool, limited);
    QFETCH(int, rateKbps);
    auto pacer = std::make_shared<SendPacer>();
    pacer->setTarget(1000, limited);
    QCOMPARE(pacer->rateKbps(), rateKbps);
    const double bytesPerMs = rateKbps / 8.0;
    PacedPipeline paced(pacer);
    const qint64 start = g_get_monotonic_time() * 1000;
    paced.push(100, 1250);
    QTRY_COMPARE_WITH_TIMEOUT(paced.received.load(), 100, 20000);
    const double elapsedMs = double(paced.lastNs.load() - start) / 1e6;
    const double dueMs = (100 * 1250 - bytesPerMs * PacingBudget::QuietBurstMs - 1250) / bytesPerMs;
    QVERIFY2(elapsedMs >= dueMs - 10, qPrintable(QStringLiteral("%1 ms, %2 due").arg(elapsedMs).arg(dueMs)));

    // Retransmissions, which wait for the budget too, hold the next picture back by their size.
    pacer->pace(qint64(bytesPerMs * 1000), nullptr); // 1 s at the pacing rate
    const qint64 second = g_get_monotonic_time() * 1000;
    paced.push(1, 1250);
    QTRY_COMPARE_WITH_TIMEOUT(paced.received.load(), 101, 20000);
    QVERIFY2(paced.lastNs.load() - second >= 900 * Ms,
             qPrintable(QString::number((paced.lastNs.load() - second) / 1e6)));
}

void TestSendPacer::encoderNotHeldBack()
{
    // At 250 kbit/s a key frame of 20,000 bytes takes more than half a second to leave; the
    // thread that hands its packets in is not held back meanwhile: when it has handed in the
    // last, no more than the quiet spell's burst (six packets) and a few more have left.
    auto pacer = std::make_shared<SendPacer>();
    pacer->setTarget(100, false);
    PacedPipeline paced(pacer);
    paced.push(40, 500);
    QVERIFY2(paced.received.load() < 20, qPrintable(QString::number(paced.received.load())));

    // Pictures of four packets every 33 ms: once the queue holds pictures spanning its bound, the
    // thread waits for the oldest to leave. When a picture's first packet had gone to the source,
    // the last one of the picture two before had gone into the queue, so every picture more than
    // the bound older than that one had left it (the last in the pacer's hands).
    const int frameMs = 33;
    QList<int> receivedAt;
    for (int picture = 1; picture <= 12; ++picture) {
        paced.push(1, 500, picture * frameMs);
        receivedAt << paced.received.load();
        paced.push(3, 500, picture * frameMs);
    }
    for (int picture = 1; picture <= 12; ++picture) {
        int left = 0;
        for (int older = 0; older < picture; ++older) {
            if ((picture - older) * frameMs > SendPacer::QueueMs + 2 * frameMs)
                left += older == 0 ? 40 : 4;
        }
        QVERIFY2(receivedAt.at(picture - 1) >= left - 1,
                 qPrintable(QStringLiteral("picture %1 went in with %2 packets sent, %3 due")
                                .arg(picture).arg(receivedAt.at(picture - 1)).arg(left - 1)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(paced.received.load(), 40 + 12 * 4, 20000);
}

void TestSendPacer::stopsWhileWaiting()
{
    // A stream stopped while its packets wait at a low rate: the stop does not wait for them
    // (the condition: the state change returns, and the stream thread with it).
    auto pacer = std::make_shared<SendPacer>();
    pacer->setTarget(100, false);
    {
        PacedPipeline paced(pacer);
        paced.push(1000, 1250); // 40 s at 250 kbit/s
        QTRY_VERIFY_WITH_TIMEOUT(paced.received.load() >= 2, 20000);
        std::atomic<bool> stopped{false};
        std::thread stopper([&]() {
            gst_element_set_state(paced.pipeline, GST_STATE_NULL);
            stopped = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(stopped.load(), 20000);
        stopper.join();
        QVERIFY(paced.received.load() < 1000);
    }
}

void TestSendPacer::retransmissionsPaced()
{
    // appsrc ! rtprtxsend ! appsink: 40 packets of a picture pass, then the receiver asks for 30
    // of them at once (a key frame's packets lost at a full queue). The answers wait for the
    // pacer at a held limit of 1 Mbit/s: they leave over the time their bytes take at that rate
    // (less the quiet spell's burst and one packet), not at once into the queue that lost them.
    const quint32 ssrc = 0x1234;
    constexpr guint mediaType = 96, rtxType = 97;
    struct Seen
    {
        std::atomic<int> media{0};
        std::atomic<int> answers{0};
        std::atomic<qint64> answerBytes{0};
        std::atomic<qint64> lastAnswerNs{0};
    } seen;
    GstElement *pipeline = gst_pipeline_new(nullptr);
    const auto stop = qScopeGuard([pipeline] {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    });
    GstElement *source = gst_element_factory_make("appsrc", nullptr);
    GstCaps *caps = gst_caps_new_simple("application/x-rtp", "media", G_TYPE_STRING, "video", "clock-rate", G_TYPE_INT,
                                        90000, "encoding-name", G_TYPE_STRING, "H264", "payload", G_TYPE_INT,
                                        int(mediaType), "ssrc", G_TYPE_UINT, ssrc, nullptr);
    g_object_set(source, "format", GST_FORMAT_TIME, "caps", caps, nullptr);
    gst_caps_unref(caps);
    GstElement *rtx = gst_element_factory_make("rtprtxsend", nullptr);
    QVERIFY(rtx);
    GstStructure *map = gst_structure_new("application/x-rtp-pt-map", QByteArray::number(mediaType).constData(),
                                          G_TYPE_UINT, rtxType, nullptr);
    g_object_set(rtx, "payload-type-map", map, nullptr);
    gst_structure_free(map);
    GstElement *sink = gst_element_factory_make("appsink", nullptr);
    g_object_set(sink, "sync", FALSE, "emit-signals", TRUE, nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, rtx, sink, nullptr);
    QVERIFY(gst_element_link_many(source, rtx, sink, nullptr));

    g_signal_connect(sink, "new-sample", G_CALLBACK(+[](GstElement *sink, gpointer user) -> GstFlowReturn {
                         auto *seen = static_cast<Seen *>(user);
                         GstSample *sample = nullptr;
                         g_signal_emit_by_name(sink, "pull-sample", &sample);
                         if (!sample)
                             return GST_FLOW_OK;
                         GstBuffer *buffer = gst_sample_get_buffer(sample);
                         GstRTPBuffer rtp = GST_RTP_BUFFER_INIT;
                         if (buffer && gst_rtp_buffer_map(buffer, GST_MAP_READ, &rtp)) {
                             const bool answer = gst_rtp_buffer_get_payload_type(&rtp) == rtxType;
                             gst_rtp_buffer_unmap(&rtp);
                             if (answer) {
                                 seen->answerBytes += qint64(gst_buffer_get_size(buffer));
                                 seen->lastAnswerNs = g_get_monotonic_time() * 1000;
                                 seen->answers.fetch_add(1);
                             } else {
                                 seen->media.fetch_add(1);
                             }
                         }
                         gst_sample_unref(sample);
                         return GST_FLOW_OK;
                     }),
                     &seen);

    auto pacer = std::make_shared<SendPacer>();
    pacer->setTarget(1000, true);
    const int rateKbps = pacer->rateKbps();
    QCOMPARE(rateKbps, 1000);
    // A budget far over what is asked for: only the pacer holds the answers back.
    QVERIFY(SendRateControl::budgetRetransmissions(rtx, pacer, 100000, 0));
    QVERIFY(gst_element_set_state(pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE);

    const int packets = 40, asked = 30, payloadBytes = 1188;
    for (int i = 0; i < packets; ++i) {
        GstBuffer *buffer = gst_rtp_buffer_new_allocate(guint(payloadBytes), 0, 0);
        GstRTPBuffer rtp = GST_RTP_BUFFER_INIT;
        gst_rtp_buffer_map(buffer, GST_MAP_WRITE, &rtp);
        gst_rtp_buffer_set_payload_type(&rtp, guint8(mediaType));
        gst_rtp_buffer_set_ssrc(&rtp, ssrc);
        gst_rtp_buffer_set_seq(&rtp, guint16(i));
        gst_rtp_buffer_set_timestamp(&rtp, 0);
        gst_rtp_buffer_unmap(&rtp);
        GST_BUFFER_PTS(buffer) = 0;
        GstFlowReturn flow = GST_FLOW_OK;
        g_signal_emit_by_name(source, "push-buffer", buffer, &flow);
        gst_buffer_unref(buffer);
    }
    QTRY_COMPARE_WITH_TIMEOUT(seen.media.load(), packets, 20000);

    GstPad *sinkPad = gst_element_get_static_pad(sink, "sink");
    const qint64 start = g_get_monotonic_time() * 1000;
    for (int i = 0; i < asked; ++i) {
        gst_pad_push_event(sinkPad, gst_event_new_custom(GST_EVENT_CUSTOM_UPSTREAM,
                                                         gst_structure_new("GstRTPRetransmissionRequest", "seqnum",
                                                                           G_TYPE_UINT, guint(i), "ssrc", G_TYPE_UINT,
                                                                           ssrc, nullptr)));
    }
    gst_object_unref(sinkPad);
    QTRY_COMPARE_WITH_TIMEOUT(seen.answers.load(), asked, 20000);
    const double bytesPerMs = rateKbps / 8.0;
    const double answerBytes = double(seen.answerBytes.load());
    const double elapsedMs = double(seen.lastAnswerNs.load() - start) / 1e6;
    const double dueMs = (answerBytes - bytesPerMs * PacingBudget::QuietBurstMs - answerBytes / asked) / bytesPerMs;
    QVERIFY2(elapsedMs >= dueMs - 10, qPrintable(QStringLiteral("%1 ms, %2 due").arg(elapsedMs).arg(dueMs)));
}

int main(int argc, char **argv)
{
    gst_init(&argc, &argv);
    QCoreApplication app(argc, argv);
    TestSendPacer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sendpacer.moc"
