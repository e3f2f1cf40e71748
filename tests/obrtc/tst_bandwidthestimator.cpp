// The congestion controller's arithmetic over sequences of receiver feedback: the rate starts
// at the cap and stays there on a clean path, overuse (a growing queue, or a path carrying under
// half of what was sent, twice in a row; a queue building evenly within one look at under half the
// rate sent, at once) cuts it at once to 85 % of what the receiver got (by
// three quarters at most), a queue that stands and does not drain cuts it to what arrived over the
// looks it stood through less the share that drains the queue to 20 ms within a second (unless our
// last cut did not drain it and it did not grow: then the queue is another flow's), a smaller
// standing queue holds it, once the queue a cut found has drained it goes back to 95 % of what
// arrived at the cut, loss above 10 % cuts it by (1 - loss / 2), 2-10 % holds, low loss grows it
// by 8 % a second and, after 1 s without any sign of congestion and once more than 1.1 times the
// path's rate found at the last cut arrives over half a second, faster up to twice a second,
// decreases come once per feedback turn-around, the floor and the cap bound it, the
// picture's scale follows the target without flapping (a step up only on a calm path with room for
// it, never within 5 s of a step down), the encoder is told a share of the target
// that follows what it sends, and an encoder sending under the target has the path probed with
// padding.
#include <obrtc/bandwidthestimator.h>

#include <QtTest>

#include <cmath>

using obrtc::ArrivalMeter;
using obrtc::BandwidthEstimator;

namespace {

// Reports every `everyMs` for `forMs`, all alike.
struct Phase
{
    int forMs;
    int everyMs;
    double loss;       // negative: none reported
    double growthMs;   // NaN: no delay feedback
    int receivedKbps;  // negative: unknown
    double roundTripMs = -1;
    int windowSentKbps = -1; // what was sent over the feedback window; negative: unknown
    double standingMs = -1;  // the queue standing on the path; negative: unknown
};

// The report of one look of a phase.
BandwidthEstimator::Report phaseReport(const Phase &phase, qint64 now)
{
    BandwidthEstimator::Report report;
    report.nowMs = now;
    report.lossFraction = phase.loss;
    report.hasDelay = !std::isnan(phase.growthMs);
    report.queueGrowthMs = report.hasDelay ? phase.growthMs : 0.0;
    report.receivedKbps = phase.receivedKbps;
    report.roundTripMs = phase.roundTripMs;
    report.windowSentKbps = phase.windowSentKbps;
    report.queueMs = phase.standingMs;
    return report;
}

// Two looks at a queue growing by 40 ms, 40 ms standing, 2000 of the 2400 sent arriving: the
// rate is cut to 1700. The report, for the caller to go on from.
BandwidthEstimator::Report cutTo1700(BandwidthEstimator &estimator, qint64 &now, int sentKbps = -1)
{
    BandwidthEstimator::Report report;
    report.lossFraction = 0;
    report.hasDelay = true;
    report.queueGrowthMs = 40;
    report.queueMs = 40;
    report.receivedKbps = 2000;
    report.windowSentKbps = 2400;
    report.sentKbps = sentKbps;
    for (int i = 0; i < 2; ++i) {
        report.nowMs = now += 100;
        estimator.update(report);
    }
    return report;
}

} // namespace

Q_DECLARE_METATYPE(QList<Phase>)

class TestBandwidthEstimator : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void feedback_data();
    void feedback();
    void jitteryFeedback();
    void capChange();
    void encoderOvershoot();
    void encoderShare_data();
    void encoderShare();
    void encoderSends_data();
    void encoderSends();
    void scale_data();
    void scale();
    void scaleHysteresis_data();
    void scaleHysteresis();
    void arrivals_data();
    void arrivals();
    void lateAndLostPackets();
    void reorderedShortfall_data();
    void reorderedShortfall();
    void standingQueue();
    void queueOnset_data();
    void queueOnset();
    void pacedAtTheTarget_data();
    void pacedAtTheTarget();
    void probeMeasure_data();
    void probeMeasure();
    void probing_data();
    void probing();
    void queuedProbe_data();
    void queuedProbe();
    void noProbeOnALossyPath();
};

void TestBandwidthEstimator::feedback_data()
{
    const double none = std::nan("");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QList<Phase>>("phases");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("clean path stays at the cap") << 4000 << QList<Phase>{{10000, 200, 0.0, 0.0, 3900}} << 4000 << 0;
    QTest::newRow("no feedback at all: the cap") << 4000 << QList<Phase>{{5000, 200, -1, none, -1}} << 4000 << 0;
    QTest::newRow("a queue growing less than the threshold is no overuse")
        << 4000 << QList<Phase>{{2000, 200, 0.0, 20.0, 2000}} << 4000 << 0;
    QTest::newRow("one delay spike is no overuse")
        << 4000 << QList<Phase>{{200, 200, 0.0, 40.0, 2000}, {200, 200, 0.0, 0.0, 2000}} << 4000 << 0;
    QTest::newRow("two growing windows: cut at once to 85 % of what arrived")
        << 4000 << QList<Phase>{{400, 200, 0.0, 40.0, 2000}} << 1700 << 1;
    QTest::newRow("overuse: one cut, then the growth waits")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}} << 1700 << 1;
    QTest::newRow("overuse answered once while its cut cannot show yet")
        << 4000 << QList<Phase>{{900, 100, 0.0, 40.0, 2000}} << 1700 << 1;
    QTest::newRow("path carrying under half of what was sent: 85 % of what arrived")
        << 4000 << QList<Phase>{{400, 200, 0.0, 0.0, 2900, -1, 6000}} << 2465 << 1;
    QTest::newRow("a growing queue while most arrives: 85 % of what arrived")
        << 4000 << QList<Phase>{{400, 200, 0.0, 40.0, 1400, -1, 2200}} << 1190 << 1;
    QTest::newRow("one short window is no overuse")
        << 4000 << QList<Phase>{{200, 200, 0.0, 0.0, 1800, -1, 4000}, {200, 200, 0.0, 0.0, 4000, -1, 4000}} << 4000 << 0;
    QTest::newRow("one window carrying under a third: cut at once")
        << 8000 << QList<Phase>{{200, 200, 0.0, 0.0, 2000, -1, 7200}} << 1700 << 1;
    // Packets that overtake others (a path that reorders, or a queue that holds the large
    // packets only): the look that saw mostly the fast ones arrive, sooner than the ones before,
    // reads a shortfall, but the missing ones are still on their way.
    QTest::newRow("one window carrying under a third, arriving sooner: no cut")
        << 8000 << QList<Phase>{{200, 200, 0.0, -60.0, 2000, -1, 7200}} << 8000 << 0;
    QTest::newRow("one window carrying under a third, arriving a little sooner: cut at once")
        << 8000 << QList<Phase>{{200, 200, 0.0, -5.0, 2000, -1, 7200}} << 1700 << 1;
    QTest::newRow("one window carrying under half, arriving sooner, then a dropping queue: cut")
        << 8000 << QList<Phase>{{200, 200, 0.0, -60.0, 3000, -1, 7200}, {400, 200, 0.0, 0.0, 3000, -1, 7200}}
        << 2550 << 1;
    QTest::newRow("overtaken packets arriving late at the next look: no cut")
        << 8000 << QList<Phase>{{200, 200, 0.0, -60.0, 1000, -1, 6000}, {200, 200, 0.0, 40.0, 9000, -1, 6000},
                                {200, 200, 0.0, -60.0, 1000, -1, 6000}, {200, 200, 0.0, 40.0, 9000, -1, 6000}}
        << 8000 << 0;
    QTest::newRow("10 % random loss is no shortfall")
        << 4000 << QList<Phase>{{3000, 200, 0.1, 0.0, 3600, -1, 4000}} << 4000 << 0;
    QTest::newRow("a dropping queue: the first cut at most three quarters, the next after the turn-around")
        << 8000 << QList<Phase>{{400, 200, 0.0, 0.0, 600, -1, 5000}, {1800, 200, 0.0, 0.0, 600, -1, 3000}}
        << 510 << 1;
    QTest::newRow("a dropping queue at a limit a quarter of the rate: one cut under it")
        << 8000 << QList<Phase>{{400, 200, 0.0, 0.0, 2000, -1, 7200}} << 1700 << 1;
    QTest::newRow("still content on a clean path: no fall to what arrives")
        << 4000 << QList<Phase>{{10000, 200, 0.0, 0.0, 300, -1, 300}} << 4000 << 0;
    QTest::newRow("overuse with next to nothing arriving: three quarters at once")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 100}} << 850 << 1;
    QTest::newRow("overuse goes on: cut again once the first could show")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {1600, 200, 0.0, 40.0, 1700}} << 1445 << 1;
    QTest::newRow("overuse goes on: no second cut before the first could show")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {1200, 200, 0.0, 40.0, 1700}} << 1700 << 1;
    QTest::newRow("the receiver's loss of the same congestion: no cut of its own")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {1000, 200, 0.3, 0.0, 1700}}
        << int(std::lround(1700 * 1.08)) << 2;
    QTest::newRow("a loss-based cut, then a growing queue: the delay-based cut follows it")
        << 8000 << QList<Phase>{{200, 200, 0.2, 0.0, 8000, -1, 8000}, {400, 200, 0.0, 40.0, 2000, -1, 7200}}
        << 1700 << 1;
    QTest::newRow("draining queue holds the rate")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {1600, 200, 0.0, -40.0, 1700}} << 1700 << 1;
    QTest::newRow("steady delay again: 8 % a second")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {1000, 200, 0.0, 0.0, 1700}}
        << int(std::lround(1700 * 1.08)) << 2;
    QTest::newRow("calm for longer: the growth speeds up, back at the cap within 5 s")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {5000, 200, 0.0, 0.0, 3300}} << 4000 << 0;
    // A limit a quarter of the rate goes: back from its cut to the full rate within 4 s while what
    // arrives keeps up.
    QTest::newRow("a limit goes: back at the cap within 4 s")
        << 8000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {4000, 200, 0.0, 0.0, 8000}} << 8000 << 0;
    // 2250 arriving over half a second, past 1.1 times the 2000 found at the cut: the faster
    // growth, up to 1.25 times what arrives, and 8 % a second on from there (8 % a second from
    // the cut would be at 2000).
    QTest::newRow("a limit goes: found once a tenth more than the path's rate arrives")
        << 8000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {2200, 200, 0.0, 0.0, 2250}}
        << int(std::lround(1.25 * 2250 + 10)) << 60;
    QTest::newRow("a limit goes: faster growth only after a calm second")
        << 8000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {1000, 200, 0.0, 0.0, 8000}}
        << int(std::lround(1700 * 1.08)) << 2;
    QTest::newRow("calm, but little arrives: 8 % a second")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {4000, 200, 0.0, 0.0, 1300}}
        << int(std::lround(1700 * std::pow(1.08, 4.0))) << 2;
    QTest::newRow("a queue growing a little keeps the growth at 8 % a second")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {4000, 200, 0.0, 15.0, 1700}}
        << int(std::lround(1700 * std::pow(1.08, 4.0))) << 2;
    QTest::newRow("loss above 10 %: cut by (1 - loss / 2)")
        << 4000 << QList<Phase>{{200, 200, 0.2, 0.0, 3000}} << 3600 << 1;
    QTest::newRow("loss between 2 and 10 % holds")
        << 4000 << QList<Phase>{{200, 200, 0.2, 0.0, 3000}, {5000, 200, 0.05, 0.0, 3000}} << 3600 << 1;
    QTest::newRow("loss under 2 % grows 8 % a second")
        << 4000 << QList<Phase>{{200, 200, 0.5, 0.0, 3000}, {1000, 200, 0.01, 0.0, 3000}}
        << int(std::lround(3000 * 1.08)) << 2;
    QTest::newRow("a long round trip spaces the cuts")
        << 4000 << QList<Phase>{{1000, 200, 0.2, 0.0, 3000, 1000.0}} << 3600 << 1;
    QTest::newRow("heavy loss ends at the floor")
        << 4000 << QList<Phase>{{30000, 200, 0.5, 0.0, 100}} << BandwidthEstimator::DefaultFloorKbps << 0;
    QTest::newRow("growth stops at the cap")
        << 4000 << QList<Phase>{{200, 200, 0.2, 0.0, 3000}, {60000, 200, 0.0, 0.0, 4000}} << 4000 << 0;
    QTest::newRow("late report grows no more than one a second late")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {10000, 10000, 0.0, 0.0, 2000}}
        << int(std::lround(1700 * 1.08)) << 2;
    // A rate a little over a limit: the queue grows by a few milliseconds a look (never over
    // the threshold) and stands.
    QTest::newRow("a queue standing over 40 ms at two looks: cut to drain it to 20 ms within a second")
        << 4000 << QList<Phase>{{400, 200, 0.0, 2.0, 1900, -1, 2100, 80.0}} << 1786 << 1;
    QTest::newRow("a queue just over 40 ms: a shallow cut")
        << 4000 << QList<Phase>{{400, 200, 0.0, 2.0, 1900, -1, 2100, 42.0}} << 1858 << 1;
    QTest::newRow("a deep standing queue: a quarter off what arrived at most")
        << 4000 << QList<Phase>{{400, 200, 0.0, 2.0, 1900, -1, 2100, 400.0}} << 1425 << 1;
    // One look's arrivals read a tenth or more either way of the path's rate: the cut takes what
    // arrived over the looks the queue stood through (1900 on average), whichever look brings it.
    QTest::newRow("a standing queue: the cut measures the path over its looks (low last look)")
        << 4000 << QList<Phase>{{100, 100, 0.0, 2.0, 2100, -1, 2100, 80.0}, {100, 100, 0.0, 2.0, 1700, -1, 2100, 80.0}}
        << 1786 << 1;
    QTest::newRow("a standing queue: the cut measures the path over its looks (high last look)")
        << 4000 << QList<Phase>{{100, 100, 0.0, 2.0, 1700, -1, 2100, 80.0}, {100, 100, 0.0, 2.0, 2100, -1, 2100, 80.0}}
        << 1786 << 1;
    QTest::newRow("a standing queue at one look only: no cut")
        << 4000 << QList<Phase>{{200, 200, 0.0, 2.0, 1900, -1, 2100, 80.0}, {200, 200, 0.0, 0.0, 1900, -1, 2100, 10.0}}
        << 4000 << 0;
    QTest::newRow("a standing queue that drains: no cut")
        << 4000
        << QList<Phase>{{200, 200, 0.0, -20.0, 1900, -1, 2100, 80.0}, {200, 200, 0.0, -20.0, 1900, -1, 2100, 60.0},
                        {200, 200, 0.0, -20.0, 1900, -1, 2100, 45.0}, {200, 200, 0.0, -20.0, 1900, -1, 2100, 30.0}}
        << 4000 << 0;
    QTest::newRow("a small standing queue holds the rate")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {2000, 200, 0.0, 0.0, 1700, -1, 1700, 30.0}} << 1700 << 1;
    // Another flow keeps the queue full whatever we send: a cut does not drain it.
    // (Growing again by 8 % a second for about four seconds; cutting on, it would stay at 1786.)
    QTest::newRow("a standing queue our cut did not drain is not ours: one cut, then growth")
        << 4000 << QList<Phase>{{400, 200, 0.0, 2.0, 1900, -1, 2100, 80.0}, {5000, 200, 0.0, 0.0, 1900, -1, 1900, 80.0}}
        << 2450 << 60;
    // The cut left the rate over the path's: the queue grows on, and the next cut (once the
    // first could show) drains it: the rate less 11 % (what arrived is over it).
    QTest::newRow("a standing queue that grew on after our cut is ours: cut again")
        << 4000 << QList<Phase>{{400, 200, 0.0, 2.0, 1900, -1, 2100, 80.0}, {2000, 200, 0.0, 2.0, 1900, -1, 1900, 130.0}}
        << int(std::lround(0.89 * 1786)) << 1;
    QTest::newRow("a queue our cut drained that stands again is ours: cut again")
        << 4000
        << QList<Phase>{{400, 200, 0.0, 2.0, 1900, -1, 2100, 80.0}, {1000, 200, 0.0, 0.0, 1900, -1, 1900, 5.0},
                        {1400, 200, 0.0, 2.0, 1900, -1, 2100, 80.0}}
        << 1786 << 10;
    // (8 % a second from the cut would be at 1726.)
    QTest::newRow("the queue a cut found has drained: back to 95 % of the path's rate at once")
        << 4000
        << QList<Phase>{{400, 200, 0.0, 40.0, 2000, -1, -1, 60.0}, {200, 200, 0.0, -30.0, 2000, -1, 1700, 30.0},
                        {200, 200, 0.0, 0.0, 1900, -1, 1700, 5.0}}
        << int(std::lround(1900 * std::pow(1.08, 0.2))) << 2;
    QTest::newRow("after a cut, 8 % a second while no more than the path's rate arrives")
        << 4000 << QList<Phase>{{600, 200, 0.0, 40.0, 2000}, {3000, 200, 0.0, 0.0, 2100}}
        << int(std::lround(1700 * std::pow(1.08, 3.0))) << 2;
    // What arrived at the full rate before the limit says nothing of the path since.
    QTest::newRow("after a limit's first cut, 8 % a second while no more than the path's rate arrives")
        << 8000 << QList<Phase>{{1000, 100, 0.0, 0.0, 8000}, {200, 100, 0.0, 40.0, 2000}, {3000, 100, 0.0, 0.0, 2000}}
        << int(std::lround(1700 * std::pow(1.08, 3.0))) << 3;
    QTest::newRow("overuse while nothing arrived to measure: a measured cut may follow at once")
        << 4000 << QList<Phase>{{400, 200, 0.0, 40.0, -1}, {400, 200, 0.0, 40.0, 1000}} << 850 << 1;
    QTest::newRow("limit then loss then clear path")
        << 8000
        << QList<Phase>{{2000, 200, 0.0, 0.0, 7000}, {1000, 200, 0.15, 50.0, 2000}, {3000, 200, 0.12, 0.0, 1500},
                        {40000, 200, 0.0, 0.0, 7000}}
        << 8000 << 0;
}

void TestBandwidthEstimator::feedback()
{
    QFETCH(int, cap);
    QFETCH(QList<Phase>, phases);
    QFETCH(int, expected);
    QFETCH(int, tolerance);

    BandwidthEstimator estimator(cap);
    QCOMPARE(estimator.targetKbps(), cap);
    qint64 now = 0;
    for (const Phase &phase : phases) {
        for (int at = 0; at < phase.forMs; at += phase.everyMs) {
            now += phase.everyMs;
            estimator.update(phaseReport(phase, now));
            QVERIFY(estimator.targetKbps() <= cap);
            QVERIFY(estimator.targetKbps() >= estimator.floorKbps());
        }
    }
    QVERIFY2(std::abs(estimator.targetKbps() - expected) <= tolerance,
             qPrintable(QStringLiteral("target %1, expected %2").arg(estimator.targetKbps()).arg(expected)));
}

void TestBandwidthEstimator::jitteryFeedback()
{
    // A busy receiver's arrival times swing by 40 ms a window, twice the same way in a row: the
    // shrinking windows raise the threshold and the growing ones are no overuse; a queue that
    // then truly builds (150 ms a window) still is, and the swing is forgotten on a calm path.
    BandwidthEstimator estimator(4000);
    qint64 now = 0;
    auto feed = [&](double growthMs) {
        BandwidthEstimator::Report report;
        report.nowMs = now += 200;
        report.lossFraction = 0;
        report.hasDelay = true;
        report.queueGrowthMs = growthMs;
        report.receivedKbps = 2000;
        estimator.update(report);
    };
    for (int i = 0; i < 50; ++i) {
        for (double growth : {-40.0, -40.0, 40.0, 40.0})
            feed(growth);
    }
    QCOMPARE(estimator.targetKbps(), 4000);
    QVERIFY(estimator.overuseThresholdMs() > 40);
    QVERIFY(estimator.overuseThresholdMs() <= BandwidthEstimator::MaxOveruseThresholdMs);
    feed(150);
    feed(150);
    QCOMPARE(estimator.targetKbps(), 1700);
    for (int i = 0; i < 300; ++i)
        feed(0);
    QCOMPARE(estimator.overuseThresholdMs(), BandwidthEstimator::OveruseThresholdMs);
}

void TestBandwidthEstimator::capChange()
{
    // A lower cap pulls the target down at once; a higher one lets a target that was at the
    // cap start there, and leaves one that was held lower where it was.
    BandwidthEstimator estimator(8000);
    estimator.setCap(2000);
    QCOMPARE(estimator.targetKbps(), 2000);
    estimator.setCap(6000);
    QCOMPARE(estimator.targetKbps(), 6000);

    BandwidthEstimator::Report loss;
    loss.nowMs = 200;
    loss.lossFraction = 0.4;
    QVERIFY(estimator.update(loss));
    QCOMPARE(estimator.targetKbps(), 4800);
    estimator.setCap(9000);
    QCOMPARE(estimator.targetKbps(), 4800);
    // Small moves are not worth telling the encoder.
    BandwidthEstimator::Report clean;
    clean.nowMs = 400;
    clean.lossFraction = 0;
    QVERIFY(!estimator.update(clean));
}

void TestBandwidthEstimator::encoderOvershoot()
{
    // An encoder that sends half again what it is told gets told less until what it sends
    // meets the target; once it sends less, its share grows back to the full share.
    BandwidthEstimator estimator(4000);
    QCOMPARE(estimator.encoderKbps(), int(std::lround(4000 * BandwidthEstimator::MaxEncoderShare)));
    qint64 now = 0;
    auto feed = [&](int sentKbps, int reports) {
        for (int i = 0; i < reports; ++i) {
            BandwidthEstimator::Report report;
            report.nowMs = now += 200;
            report.lossFraction = 0;
            report.hasDelay = true;
            report.sentKbps = sentKbps;
            estimator.update(report);
        }
    };
    feed(6000, 10);
    QCOMPARE(estimator.targetKbps(), 4000);
    QVERIFY2(estimator.encoderKbps() <= 3000, qPrintable(QString::number(estimator.encoderKbps())));
    feed(100000, 50);
    QCOMPARE(estimator.encoderShare(), BandwidthEstimator::MinEncoderShare);
    feed(3000, 100);
    QCOMPARE(estimator.encoderShare(), BandwidthEstimator::MaxEncoderShare);
}

// The encoder's share of the target after a cut to 85 % of 2000 (at two looks that measured the
// sender at `sentBeforeCut`, before the cut), with the encoder first seen sending three times the
// target until its share is down to the least (about 2 s) when `overshoot` is set, then `looks` looks
// 100 ms apart in which it sends `sentShare` of the target, the feedback showing `standingMs` of
// queue and loss at two looks in three when `loss` is set; with `probe` set, each probe that is
// due is sent and arrives whole on a free path.
void TestBandwidthEstimator::encoderShare_data()
{
    QTest::addColumn<int>("sentBeforeCut");
    QTest::addColumn<bool>("overshoot");
    QTest::addColumn<int>("looks");
    QTest::addColumn<double>("sentShare");
    QTest::addColumn<double>("standingMs");
    QTest::addColumn<bool>("loss");
    QTest::addColumn<bool>("probe");
    QTest::addColumn<double>("minShare");
    QTest::addColumn<double>("maxShare");

    // The old rate read as an overshoot against the new target took the share to about 0.65.
    QTest::newRow("what was sent before a cut is no overshoot against it")
        << 7000 << false << 5 << 0.8 << 40.0 << false << false << 0.85 << BandwidthEstimator::MaxEncoderShare;
    // 2 % a look would leave it near 0.5.
    QTest::newRow("a calm path without queue or loss: the share comes back at once")
        << 2000 << true << 20 << 0.5 << 0.0 << false << false << BandwidthEstimator::MaxEncoderShare
        << BandwidthEstimator::MaxEncoderShare;
    QTest::newRow("a probe raises the target: the encoder is told its full share of it")
        << 2000 << true << 20 << 0.5 << 0.0 << false << true << BandwidthEstimator::MaxEncoderShare
        << BandwidthEstimator::MaxEncoderShare;
    QTest::newRow("a queue standing on the path: the share grows back slowly")
        << 2000 << true << 20 << 0.5 << 40.0 << false << false << 0.4 << 0.55;
    QTest::newRow("loss in the feedback: the share grows back slowly")
        << 2000 << true << 20 << 0.5 << 0.0 << true << false << 0.4 << 0.55;
}

void TestBandwidthEstimator::encoderShare()
{
    QFETCH(int, sentBeforeCut);
    QFETCH(bool, overshoot);
    QFETCH(int, looks);
    QFETCH(double, sentShare);
    QFETCH(double, standingMs);
    QFETCH(bool, loss);
    QFETCH(bool, probe);
    QFETCH(double, minShare);
    QFETCH(double, maxShare);

    BandwidthEstimator estimator(8000);
    qint64 now = 0;
    cutTo1700(estimator, now, sentBeforeCut);
    QCOMPARE(estimator.targetKbps(), 1700);
    QCOMPARE(estimator.encoderShare(), BandwidthEstimator::MaxEncoderShare);

    auto look = [&](double sentOfTarget, double queueMs, double feedbackLoss, int probeKbps) {
        const int sent = int(sentOfTarget * estimator.targetKbps());
        BandwidthEstimator::Report report;
        report.nowMs = now += 100;
        report.lossFraction = 0;
        report.feedbackLossFraction = feedbackLoss;
        report.hasDelay = true;
        report.queueMs = queueMs;
        report.receivedKbps = report.windowSentKbps = report.sentKbps = sent;
        if (probeKbps > 0) {
            report.probeDone = true;
            report.probeSentKbps = report.probeReceivedKbps = probeKbps;
            report.probeLossFraction = 0;
        }
        estimator.update(report);
    };
    if (overshoot) {
        for (int i = 0; i < 50 && estimator.encoderShare() > BandwidthEstimator::MinEncoderShare; ++i)
            look(3.0, standingMs, 0, 0);
        QCOMPARE(estimator.encoderShare(), BandwidthEstimator::MinEncoderShare);
    }
    int probeKbps = 0;
    int probes = 0;
    for (int i = 0; i < looks; ++i) {
        look(sentShare, standingMs, loss && i % 3 != 0 ? 0.05 : 0.0, probeKbps);
        probeKbps = probe ? estimator.startProbe(now).kbps : 0;
        probes += probeKbps > 0 ? 1 : 0;
    }
    if (probe) {
        QVERIFY(probes > 0);
        QVERIFY2(estimator.targetKbps() > 3400, qPrintable(QString::number(estimator.targetKbps())));
    }
    QVERIFY2(estimator.encoderShare() >= minShare - 1e-9 && estimator.encoderShare() <= maxShare + 1e-9,
             qPrintable(QStringLiteral("share %1").arg(estimator.encoderShare())));
}

void TestBandwidthEstimator::scale_data()
{
    QTest::addColumn<QList<int>>("targets"); // successive targets, cap 4000
    QTest::addColumn<double>("expected");

    QTest::newRow("at the cap: full size") << QList<int>{4000} << 1.0;
    QTest::newRow("half the cap: still full size") << QList<int>{2000} << 1.0;
    QTest::newRow("a limited path: three quarters") << QList<int>{1700} << 0.75;
    QTest::newRow("a quarter of the cap: half") << QList<int>{1000} << 0.5;
    QTest::newRow("at the floor: a quarter") << QList<int>{150} << 0.25;
    QTest::newRow("back to half the cap: no flapping") << QList<int>{1700, 2000} << 0.75;
    QTest::newRow("back up with a margin") << QList<int>{1700, 2600} << 1.0;
}

void TestBandwidthEstimator::scale()
{
    QFETCH(QList<int>, targets);
    QFETCH(double, expected);
    int step = 0;
    for (int target : targets)
        step = BandwidthEstimator::scaleStep(step, target / 4000.0);
    QCOMPARE(BandwidthEstimator::Scales[step], expected);
}

// The picture's size over a limit: one step down at the cut (to 1700 of 4000: three quarters), and
// one step up only on a calm path with room for it, and not within 5 s of the step down.
void TestBandwidthEstimator::scaleHysteresis_data()
{
    QTest::addColumn<QList<Phase>>("phases"); // after the cut
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("changes"); // of the scale, the cut's included

    // The limit goes at once: the rate is back over 2500 (where the full size fits with a margin)
    // within about 2 s of the cut.
    QTest::newRow("the limit gone: not up within 5 s of the step down")
        << QList<Phase>{{4000, 200, 0.0, 0.0, 4000}} << 0.75 << 1;
    QTest::newRow("the limit gone: up 5 s after the step down") << QList<Phase>{{5200, 200, 0.0, 0.0, 4000}} << 1.0 << 2;
    // The rate grows at 8 % a second past 2500 (after 5 s) while the limit found at the cut holds.
    QTest::newRow("the limit holds: no step up") << QList<Phase>{{10000, 200, 0.0, 0.0, 2000}} << 0.75 << 1;
    QTest::newRow("the limit gone later: up on a calm path")
        << QList<Phase>{{10000, 200, 0.0, 0.0, 2000}, {1400, 200, 0.0, 0.0, 4000}} << 1.0 << 2;
    // Loss of a few per cent (which holds the loss-based rate) keeps the path from being calm.
    QTest::newRow("a lossy path: no step up") << QList<Phase>{{8000, 200, 0.03, 0.0, 4000}} << 0.75 << 1;
    QTest::newRow("the loss gone: up once calm a second")
        << QList<Phase>{{8000, 200, 0.03, 0.0, 4000}, {1200, 200, 0.0, 0.0, 4000}} << 1.0 << 2;
}

void TestBandwidthEstimator::scaleHysteresis()
{
    QFETCH(QList<Phase>, phases);
    QFETCH(double, expected);
    QFETCH(int, changes);
    BandwidthEstimator estimator(4000);
    qint64 now = 0;
    double scale = estimator.scale();
    int changed = 0;
    const auto look = [&](const BandwidthEstimator::Report &report) {
        estimator.update(report);
        changed += estimator.scale() != scale ? 1 : 0;
        scale = estimator.scale();
    };
    BandwidthEstimator::Report cut = phaseReport({200, 200, 0.0, 40.0, 2000}, 0);
    for (int i = 0; i < 2; ++i) {
        cut.nowMs = now += 200;
        look(cut);
    }
    QCOMPARE(estimator.targetKbps(), 1700);
    QCOMPARE(estimator.scale(), 0.75);
    for (const Phase &phase : phases) {
        for (int at = 0; at < phase.forMs; at += phase.everyMs)
            look(phaseReport(phase, now += phase.everyMs));
    }
    QVERIFY2(estimator.targetKbps() >= 2500, qPrintable(QString::number(estimator.targetKbps())));
    QCOMPARE(estimator.scale(), expected);
    QCOMPARE(changed, changes);
}

// Two feedback messages' worth of packets of 1000 bytes, taken one after the other: the second
// measure's rates (over the packets' own send and arrival times) and the queue's growth between
// the two (the mean one-way delay of the second's packets against the first's).
void TestBandwidthEstimator::arrivals_data()
{
    QTest::addColumn<double>("sendEveryMs");
    QTest::addColumn<double>("arriveEveryMs"); // the arrivals' spacing (a queue: wider than the sends')
    QTest::addColumn<int>("sentKbps");
    QTest::addColumn<int>("receivedKbps");
    QTest::addColumn<double>("growthMs");

    // 1000 bytes every 5 ms: 1600 kbps; every 2 ms: 4000 kbps.
    QTest::newRow("paced through a free path") << 5.0 << 5.0 << 1600 << 1600 << 0.0;
    // 20 packets sent over 40 ms leave the queue over 100 ms: the delay grows by 3 ms a packet,
    // 60 ms between the two messages' means.
    QTest::newRow("a queue builds: what arrived is the path's rate") << 2.0 << 5.0 << 4000 << 1600 << 60.0;
    QTest::newRow("a queue drains") << 5.0 << 4.0 << 1600 << 2000 << -20.0;
    // A burst sent within 10 ms (too short to time) leaves the queue over 100 ms: the path's rate
    // is known all the same.
    QTest::newRow("a burst through a queue: what arrived is the path's rate") << 0.5 << 5.0 << -1 << 1600 << 90.0;
}

void TestBandwidthEstimator::arrivals()
{
    QFETCH(double, sendEveryMs);
    QFETCH(double, arriveEveryMs);
    QFETCH(int, sentKbps);
    QFETCH(int, receivedKbps);
    QFETCH(double, growthMs);

    ArrivalMeter meter;
    const qint64 ms = 1000 * 1000;
    const qint64 remoteClock = 5'000'000 * ms; // the receiver's clock has another origin
    ArrivalMeter::Measure measure;
    for (int message = 0; message < 2; ++message) {
        for (int i = 0; i < 20; ++i) {
            const int n = message * 20 + i;
            meter.add(quint16(n), qint64(n * sendEveryMs * ms), remoteClock + qint64((30 + n * arriveEveryMs) * ms), 1000);
        }
        measure = meter.take();
        QCOMPARE(measure.packets, 20);
        QCOMPARE(measure.lossFraction, 0.0);
        QCOMPARE(measure.hasDelay, message == 1);
    }
    QVERIFY2(std::abs(measure.sentKbps - sentKbps) <= 2, qPrintable(QString::number(measure.sentKbps)));
    QVERIFY2(std::abs(measure.receivedKbps - receivedKbps) <= 2, qPrintable(QString::number(measure.receivedKbps)));
    QVERIFY2(std::abs(measure.queueGrowthMs - growthMs) < 0.01, qPrintable(QString::number(measure.queueGrowthMs)));

    // No feedback since: nothing known.
    measure = meter.take();
    QCOMPARE(measure.packets, 0);
    QVERIFY(!measure.hasDelay);
    QCOMPARE(measure.receivedKbps, -1);
    QCOMPARE(measure.sentKbps, -1);
}

// A packet reported missing that arrives later (it waited in a queue that packets of another
// size or path went around) counts as arrived, not lost, whenever its report comes; one still
// missing a whole take later is lost. A shortfall is measured by what arrived over the take, not
// by the gaps of one message.
void TestBandwidthEstimator::lateAndLostPackets()
{
    const qint64 ms = 1000 * 1000;
    ArrivalMeter meter;
    // Take 1: packets 0..9 sent 5 ms apart; 3 and 4 reported missing, 7 as well.
    for (int n = 0; n < 10; ++n)
        meter.add(quint16(n), n * 5 * ms, n == 3 || n == 4 || n == 7 ? -1 : (40 + n * 5) * ms, 1000);
    ArrivalMeter::Measure measure = meter.take();
    QCOMPARE(measure.packets, 10);
    QCOMPARE(measure.lossFraction, 0.0); // nothing judged lost yet
    QCOMPARE(measure.missingBytes, 3000);
    QCOMPARE(measure.lateBytes, 0);
    // Take 2: 3 and 4 come late, 7 is reported missing again, 10..19 arrive.
    meter.add(3, 15 * ms, 120 * ms, 1000);
    meter.add(4, 20 * ms, 121 * ms, 1000);
    meter.add(7, 35 * ms, -1, 1000);
    for (int n = 10; n < 20; ++n)
        meter.add(quint16(n), n * 5 * ms, (40 + n * 5) * ms, 1000);
    measure = meter.take();
    QCOMPARE(measure.packets, 10); // 3, 4 and 7 were counted when first reported
    QCOMPARE(measure.lossFraction, 0.0);
    QCOMPARE(measure.missingBytes, 0); // 7 is still missing, but was seen so before
    QCOMPARE(measure.lateBytes, 2000);
    // Take 3: 7 never came.
    for (int n = 20; n < 30; ++n)
        meter.add(quint16(n), n * 5 * ms, (40 + n * 5) * ms, 1000);
    measure = meter.take();
    QCOMPARE(measure.packets, 10);
    QCOMPARE(measure.lossFraction, 0.1);
    QCOMPARE(measure.lateBytes, 0);
    // Arriving after it was judged lost, it is one more packet, not a correction. A packet
    // reported missing and then arriving within one take came late to no look.
    meter.add(7, 35 * ms, 200 * ms, 1000);
    meter.add(40, 200 * ms, -1, 1000);
    for (int n = 30; n < 40; ++n)
        meter.add(quint16(n), n * 5 * ms, (40 + n * 5) * ms, 1000);
    meter.add(40, 200 * ms, 245 * ms, 1000);
    measure = meter.take();
    QCOMPARE(measure.packets, 12);
    QCOMPARE(measure.lossFraction, 0.0);
    QCOMPARE(measure.missingBytes, 0);
    QCOMPARE(measure.lateBytes, 0);
}

QTEST_GUILESS_MAIN(TestBandwidthEstimator)
#include "tst_bandwidthestimator.moc"

// The standing queue: each take's mean delay above the lowest of the recent takes, whatever
// the two clocks' origins; a low that has aged out no longer counts.
// Looks 100 ms apart at the cap of 8000 with 7200 sent in each window and the queue not growing:
// what arrived of it, and what the feedback first showed missing and showed arriving late (of what
// an earlier look missed). Packets that overtake others (a queue that holds only the large ones)
// make a look miss what the next one sees arrive.
struct ShortfallLook
{
    int receivedKbps;
    qint64 missingBytes;
    qint64 lateBytes;
};

Q_DECLARE_METATYPE(QList<ShortfallLook>)

void TestBandwidthEstimator::reorderedShortfall_data()
{
    QTest::addColumn<QList<ShortfallLook>>("looks");
    QTest::addColumn<int>("expected");

    QTest::newRow("a shortfall, then a deep one that sees the first one's missing packets arrive: no cut")
        << QList<ShortfallLook>{{3000, 20000, 0}, {2000, 20000, 15000}} << 8000;
    QTest::newRow("shortfalls in a row, each look's missing packets arriving at the next: no cut")
        << QList<ShortfallLook>{{3000, 20000, 0}, {3000, 20000, 15000}, {3000, 20000, 15000}, {3000, 20000, 15000}}
        << 8000;
    QTest::newRow("a shortfall, then a deep one, the missing packets not coming: cut")
        << QList<ShortfallLook>{{3000, 20000, 0}, {2000, 20000, 0}} << 1700;
    QTest::newRow("a shortfall, then a deep one, few of the missing packets coming: cut")
        << QList<ShortfallLook>{{3000, 20000, 0}, {2000, 20000, 4000}} << 1700;
    QTest::newRow("two shortfalls, the first one's missing packets not coming: cut")
        << QList<ShortfallLook>{{3000, 20000, 0}, {3000, 20000, 0}} << 2550;
    // A drop-tail queue: nothing comes late, the deep shortfall cuts at its own look.
    QTest::newRow("a deep shortfall, nothing late: cut at once")
        << QList<ShortfallLook>{{2000, 20000, 0}} << 1700;
}

void TestBandwidthEstimator::reorderedShortfall()
{
    QFETCH(QList<ShortfallLook>, looks);
    QFETCH(int, expected);

    BandwidthEstimator estimator(8000);
    qint64 now = 0;
    for (const ShortfallLook &look : looks) {
        BandwidthEstimator::Report report;
        report.nowMs = now += 100;
        report.lossFraction = 0;
        report.hasDelay = true;
        report.receivedKbps = look.receivedKbps;
        report.windowSentKbps = 7200;
        report.missingBytes = look.missingBytes;
        report.lateBytes = look.lateBytes;
        estimator.update(report);
    }
    QCOMPARE(estimator.targetKbps(), expected);
}

void TestBandwidthEstimator::standingQueue()
{
    ArrivalMeter meter;
    const qint64 ms = 1000 * 1000;
    const qint64 remoteClock = 7'000'000 * ms;
    int seq = 0;
    QList<QPair<double, double>> seen; // the queue as each feedback came, and at the look
    auto take = [&](double delayMs) {
        for (int i = 0; i < 10; ++i, ++seq)
            meter.add(quint16(seq), qint64(seq) * 5 * ms, remoteClock + qint64(seq) * 5 * ms + qint64(delayMs * ms), 1000);
        // What the pacer's hold reads as the feedback comes is what the look then reads.
        const double comingMs = meter.queueMs();
        const double queueMs = meter.take().queueMs;
        seen << qMakePair(comingMs, queueMs);
        return queueMs;
    };
    QCOMPARE(take(30), 0.0);
    QCOMPARE(take(80), 50.0);
    QCOMPARE(take(25), 0.0);
    QCOMPARE(take(45), 20.0);
    for (int i = 0; i < ArrivalMeter::BaseTakes - 1; ++i)
        take(60);
    // The lows of 25 and 45 ms are older than BaseTakes takes now.
    QCOMPARE(take(60), 0.0);
    QCOMPARE(take(100), 40.0);
    QCOMPARE(meter.take().queueMs, -1.0); // no feedback
    QCOMPARE(meter.queueMs(), -1.0);
    for (const auto &queue : seen)
        QCOMPARE(queue.first, queue.second);
}

// Packets of 1000 bytes sent 1 ms apart (8 Mbit/s) through a free path, then a look in whose
// window the path changes: from packet `from` on, the packets arrive `arriveEveryMs` apart (a
// queue drains at the path's rate), or all at once `stalledMs` after packet `from` was sent (a
// receiver that stopped reading and then stamped what it read at once).
void TestBandwidthEstimator::queueOnset_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("arriveEveryMs");
    QTest::addColumn<double>("stalledMs");
    QTest::addColumn<double>("jitterMs"); // three in four free packets stamped this much late
    QTest::addColumn<int>("expected"); // the target after that one look
    QTest::addColumn<int>("held"); // the rate the pacer is held to meanwhile; negative: none

    // The window's 40 packets arrive over 100 ms (0.39 of the sent rate), the mean delay grows by
    // 16 ms: no look before cut at a single one, while the queue fills at three times the path's rate.
    QTest::newRow("a 2 Mbit/s bottleneck: cut to 85 % of it at once") << 20 << 4.0 << 0.0 << 0.0 << 1700 << 2000;
    QTest::newRow("the same, the free path's arrivals jittering: cut to 85 % of the bottleneck")
        << 20 << 4.0 << 0.0 << 1.5 << 1700 << 2000;
    // Four packets out of the queue, their delay grown by 12 ms: too few to cut on.
    QTest::newRow("the queue's first packets: the pacer held to their rate, no cut yet")
        << 36 << 4.0 << 0.0 << 0.0 << 8000 << 2000;
    QTest::newRow("a receiver stalled for 50 ms: its arrivals bunched, no cut") << 20 << 0.0 << 50.0 << 0.0 << 8000 << -1;
    // Arrivals at 0.56 of the rate sent: the queue grows by 28 ms over the look, but a rate that
    // little over the path's builds it slowly, and two looks in a row answer it.
    QTest::newRow("a path at over half the rate sent: no cut at one look") << 5 << 1.8 << 0.0 << 0.0 << 8000 << -1;
}

void TestBandwidthEstimator::queueOnset()
{
    QFETCH(int, from);
    QFETCH(double, arriveEveryMs);
    QFETCH(double, stalledMs);
    QFETCH(double, jitterMs);
    QFETCH(int, expected);
    QFETCH(int, held);

    const qint64 ms = 1000 * 1000;
    const qint64 remoteClock = 3'000'000 * ms;
    const int perLook = 40;
    ArrivalMeter meter;
    BandwidthEstimator estimator(8000);
    int seq = 0;
    for (int look = 0; look < 4; ++look) {
        const bool last = look == 3;
        for (int i = 0; i < perLook; ++i, ++seq) {
            const double sentMs = seq;
            double arrivedMs = sentMs + 1 + (seq % 4 != 0 ? jitterMs : 0.0);
            if (last && i >= from) {
                const double onsetMs = seq - i + from;
                arrivedMs = stalledMs > 0 ? onsetMs + stalledMs + 0.01 * (i - from)
                                          : onsetMs + (i - from + 1) * arriveEveryMs;
            }
            meter.add(quint16(seq), qint64(sentMs * ms), remoteClock + qint64(arrivedMs * ms), 1000);
        }
        // What the pacer is held to as soon as the feedback comes; a cut's onset is what the look
        // then reads.
        const int holding = meter.onsetKbps(ArrivalMeter::HoldPackets, ArrivalMeter::HoldGrowthMs);
        const int building = meter.onsetKbps();
        const ArrivalMeter::Measure measure = meter.take();
        QCOMPARE(building, measure.onsetKbps);
        if (!last || held < 0)
            QCOMPARE(holding, -1);
        else
            QVERIFY2(std::abs(holding - held) <= 0.1 * held, qPrintable(QString::number(holding)));
        BandwidthEstimator::Report report;
        report.nowMs = 60 * (look + 1);
        report.lossFraction = 0;
        report.hasDelay = measure.hasDelay;
        report.queueGrowthMs = measure.queueGrowthMs;
        report.queueMs = measure.queueMs;
        report.receivedKbps = measure.receivedKbps;
        report.windowSentKbps = measure.sentKbps;
        report.sentKbps = measure.sentKbps;
        report.onsetKbps = measure.onsetKbps;
        estimator.update(report);
        if (!last)
            QCOMPARE(estimator.targetKbps(), 8000);
    }
    // Within the error of a time stamp's jitter over the queue's 80 ms.
    QVERIFY2(std::abs(estimator.targetKbps() - expected) <= 40, qPrintable(QString::number(estimator.targetKbps())));
}

namespace {

// One look at the feedback for pacedAtTheTarget, and whether the pacer is to send at the target
// after it (not at its multiple).
struct PacedLook
{
    double standingMs;
    int receivedKbps;
    int onsetKbps;
    bool atTarget;
};

} // namespace

Q_DECLARE_METATYPE(QList<PacedLook>)

void TestBandwidthEstimator::pacedAtTheTarget_data()
{
    QTest::addColumn<int>("capKbps");
    QTest::addColumn<QList<PacedLook>>("looks"); // 100 ms apart

    QTest::newRow("a free path: at the multiple") << 8000 << QList<PacedLook>{{2, 7000, -1, false}, {3, 7000, -1, false}};
    QTest::newRow("a queue standing, no cut: at the target until it has drained")
        << 8000
        << QList<PacedLook>{{2, 7000, -1, false}, {30, 7000, -1, true}, {25, 7000, -1, true}, {3, 7000, -1, false}};
    // A burst over a target under the path's rate (a key frame, answers to lost packets) builds a
    // queue: the rate it drained at is the path's, and that limit holds while no more arrives.
    QList<PacedLook> underPath{{2, 1700, -1, false}, {25, 2000, 2000, true}};
    for (int i = 0; i < 8; ++i)
        underPath << PacedLook{2, 2100, -1, true};
    QTest::newRow("an onset over a target under the path's rate: the limit holds") << 1800 << underPath;
    QList<PacedLook> gone{{2, 1700, -1, false}, {25, 2000, 2000, true}, {2, 2300, -1, true}, {2, 2300, -1, true}};
    gone << PacedLook{2, 2300, -1, false};
    QTest::newRow("the same, then more than 1.1 times that arrives: the limit has gone") << 1800 << gone;
}

void TestBandwidthEstimator::pacedAtTheTarget()
{
    QFETCH(int, capKbps);
    QFETCH(QList<PacedLook>, looks);
    BandwidthEstimator estimator(capKbps);
    double lastStandingMs = 0;
    for (int i = 0; i < looks.size(); ++i) {
        const PacedLook &look = looks.at(i);
        BandwidthEstimator::Report report;
        report.nowMs = 100 * (i + 1);
        report.lossFraction = 0;
        report.roundTripMs = 50;
        report.hasDelay = true;
        report.queueMs = look.standingMs;
        report.queueGrowthMs = look.standingMs - lastStandingMs;
        report.receivedKbps = look.receivedKbps;
        report.windowSentKbps = look.receivedKbps;
        report.onsetKbps = look.onsetKbps;
        estimator.update(report);
        lastStandingMs = look.standingMs;
        QVERIFY2(estimator.pathLimited() == look.atTarget, qPrintable(QStringLiteral("look %1").arg(i)));
    }
}

// A probe of 20 packets of 1000 bytes sent 2 ms apart (4 Mbit/s) among packets sent before and
// after it, reported in two feedback messages: the probe is measured apart, once a packet sent
// after it has been reported.
void TestBandwidthEstimator::probeMeasure_data()
{
    QTest::addColumn<double>("arriveEveryMs"); // the probe's packets, in order
    QTest::addColumn<int>("missing"); // of its last packets, reported missing in the first message
    QTest::addColumn<bool>("reportedAfter"); // a packet sent after it is in the first message
    QTest::addColumn<bool>("lateFirst"); // the missing ones arrive (at 120 ms) before that
    QTest::addColumn<int>("receivedKbps");
    QTest::addColumn<double>("lossFraction");

    QTest::newRow("arrived as sent") << 2.0 << 0 << true << false << 4000 << 0.0;
    QTest::newRow("spread out by a queue: the path's rate") << 4.0 << 0 << true << false << 2000 << 0.0;
    QTest::newRow("packets overtaken: lost when the probe is measured") << 2.0 << 10 << true << false << 4000 << 0.5;
    // 19 packets' bytes over 120 ms.
    QTest::newRow("packets overtaken, arriving before one sent after it: all arrived, late")
        << 2.0 << 10 << true << true << 1266 << 0.0;
    QTest::newRow("nothing sent after it reported yet: measured at the next message")
        << 2.0 << 0 << false << false << 4000 << 0.0;
}

void TestBandwidthEstimator::probeMeasure()
{
    QFETCH(double, arriveEveryMs);
    QFETCH(int, missing);
    QFETCH(bool, reportedAfter);
    QFETCH(bool, lateFirst);
    QFETCH(int, receivedKbps);
    QFETCH(double, lossFraction);

    ArrivalMeter meter;
    const qint64 ms = 1000 * 1000;
    const qint64 remoteClock = 3'000'000 * ms;
    const qint64 probeFrom = 1000 * ms;
    meter.watchProbe(probeFrom, probeFrom + 40 * ms);
    // Before the probe: 10 packets 10 ms apart.
    for (int i = 0; i < 10; ++i)
        meter.add(quint16(i), probeFrom - (10 - i) * 10 * ms, remoteClock + probeFrom - (10 - i) * 10 * ms, 1000);
    for (int i = 0; i < 20; ++i) {
        const bool lost = i >= 20 - missing;
        meter.add(quint16(10 + i), probeFrom + i * 2 * ms,
                  lost ? -1 : remoteClock + probeFrom + qint64(i * arriveEveryMs * ms), 1000);
    }
    const auto arriveLate = [&] {
        for (int i = 20 - missing; i < 20; ++i)
            meter.add(quint16(10 + i), probeFrom + i * 2 * ms, remoteClock + probeFrom + 120 * ms, 1000);
    };
    if (lateFirst)
        arriveLate();
    const auto after = [&] { meter.add(30, probeFrom + 60 * ms, remoteClock + probeFrom + 100 * ms, 1000); };
    if (reportedAfter)
        after();
    ArrivalMeter::Measure measure = meter.take();
    QCOMPARE(measure.probeDone, reportedAfter);
    if (!reportedAfter) {
        after();
        measure = meter.take();
        QVERIFY(measure.probeDone);
    }
    QVERIFY2(std::abs(measure.probeSentKbps - 4000) <= 2, qPrintable(QString::number(measure.probeSentKbps)));
    // Over the packets that arrived (the first 19 - missing intervals).
    QVERIFY2(std::abs(measure.probeReceivedKbps - receivedKbps) <= 2, qPrintable(QString::number(measure.probeReceivedKbps)));
    QCOMPARE(measure.probeLossFraction, lossFraction);
    // The overtaken packets arriving late change nothing of the probe's measure, now taken.
    if (!lateFirst)
        arriveLate();
    QVERIFY(!meter.take().probeDone);
}

// A simulated path behind the estimator: the encoder sends a share of the target, a probe the
// estimator starts fills the next feedback window at its rate and is measured there, the path
// carries up to its limit (more builds a queue: 40 ms a window, and the probe's packets arrive
// spread out to the limit's rate); the receiver may report loss at a probe's look. A probe over
// the limit may instead have only its first packets seen arriving, at its own rate, before
// packets sent after it that took a faster way (the rest reported missing at its look and the
// next, and arriving late at the look after). Looks every 100 ms, starting a second after a cut
// to 85 % of `cutFrom`.
void TestBandwidthEstimator::probing_data()
{
    QTest::addColumn<int>("cap");
    QTest::addColumn<int>("cutFrom");
    QTest::addColumn<int>("pathKbps");
    QTest::addColumn<double>("encoderShare"); // of the target, what the encoder sends
    QTest::addColumn<double>("probeLoss"); // what the receiver reports lost at a probe's look
    QTest::addColumn<double>("queuedSeen"); // of a probe over the limit, the share seen arriving in order
    QTest::addColumn<int>("forMs");
    QTest::addColumn<int>("minProbes");
    QTest::addColumn<int>("maxProbes");
    QTest::addColumn<int>("minTarget");
    QTest::addColumn<int>("maxTarget");
    QTest::addColumn<double>("standingMs"); // the queue the feedback shows standing on the path
    QTest::addColumn<double>("probeStandingMs"); // the same, at a probe's look

    // Without probes the target would creep at 8 % a second (about 2300 after 3 s).
    QTest::newRow("a free path under a quiet encoder: probes take the target to the cap")
        << 8000 << 2000 << 100000 << 0.6 << 0.0 << 1.0 << 3000 << 2 << 4 << 8000 << 8000 << 0.0 << 0.0;
    QTest::newRow("a probe at the cap goes no further")
        << 4000 << 2000 << 100000 << 0.5 << 0.0 << 1.0 << 3000 << 1 << 2 << 4000 << 4000 << 0.0 << 0.0;
    QTest::newRow("a held limit: the probe queues, raises nothing, the next waits 3 s")
        << 8000 << 2000 << 2000 << 0.6 << 0.0 << 1.0 << 4000 << 1 << 1 << 1700 << 2700 << 0.0 << 0.0;
    QTest::newRow("a held limit, probed again after 3 s")
        << 8000 << 2000 << 2000 << 0.6 << 0.0 << 1.0 << 5000 << 2 << 2 << 1700 << 2800 << 0.0 << 0.0;
    // Probes at 1.2, 4.3 and 10.4 s (every 3 s: 4).
    QTest::newRow("a held limit: each failed probe doubles the wait")
        << 8000 << 2000 << 2000 << 0.6 << 0.0 << 1.0 << 12000 << 3 << 3 << 1700 << 8000 << 0.0 << 0.0;
    // Without the rule the target would be about 950. (A target near the rate found at the cut is
    // probed at 1.3 times it first, which gets through; the next probe queues, and the rate grows
    // by 8 % a second after it.)
    QTest::newRow("a held limit far over the target: the queued probe raises it to 85 % of the limit")
        << 4000 << 1000 << 1500 << 0.6 << 0.0 << 1.0 << 1500 << 1 << 2 << 1270 << 1400 << 0.0 << 0.0;
    QTest::newRow("a queued probe, its first packets on time and the rest overtaken: no raise, no cut")
        << 8000 << 2000 << 2000 << 0.6 << 0.0 << 0.05 << 2000 << 1 << 1 << 1700 << 2200 << 0.0 << 0.0;
    // The probe's own packets all arrived: too few to show random loss.
    QTest::newRow("a probe while the receiver reports loss raises nothing")
        << 8000 << 2000 << 100000 << 0.6 << 0.05 << 1.0 << 4000 << 1 << 1 << 1700 << 2700 << 0.0 << 0.0;
    // (Once the faster growth runs ahead of any encoder, it may be probed too.)
    QTest::newRow("an encoder that fills the target: no probe")
        << 8000 << 2000 << 100000 << 0.9 << 0.0 << 1.0 << 1300 << 0 << 0 << 1700 << 2500 << 0.0 << 0.0;
    QTest::newRow("a queue standing on the path: no probe")
        << 8000 << 2000 << 100000 << 0.6 << 0.0 << 1.0 << 3000 << 0 << 0 << 1700 << 8000 << 30.0 << 0.0;
    // A full queue dropping what does not fit: what arrives of the probe is near what was sent,
    // and the delay does not grow, but the packets that arrive waited.
    QTest::newRow("a probe that arrives behind a standing queue raises nothing")
        << 8000 << 2000 << 100000 << 0.6 << 0.0 << 1.0 << 3000 << 1 << 1 << 1700 << 2700 << 0.0 << 40.0;
    QTest::newRow("no probe within the calm second after a cut")
        << 8000 << 2000 << 100000 << 0.5 << 0.0 << 1.0 << 900 << 0 << 0 << 1700 << 2100 << 0.0 << 0.0;
}

void TestBandwidthEstimator::probing()
{
    QFETCH(int, cap);
    QFETCH(int, cutFrom);
    QFETCH(int, pathKbps);
    QFETCH(double, encoderShare);
    QFETCH(double, probeLoss);
    QFETCH(double, queuedSeen);
    QFETCH(int, forMs);
    QFETCH(int, minProbes);
    QFETCH(int, maxProbes);
    QFETCH(int, minTarget);
    QFETCH(int, maxTarget);
    QFETCH(double, standingMs);
    QFETCH(double, probeStandingMs);

    BandwidthEstimator estimator(cap);
    qint64 now = 0;
    BandwidthEstimator::Report cut;
    cut.lossFraction = 0;
    cut.hasDelay = true;
    cut.queueGrowthMs = 40;
    cut.receivedKbps = cutFrom;
    for (int i = 0; i < 2; ++i) {
        cut.nowMs = now += 100;
        estimator.update(cut);
    }
    QCOMPARE(estimator.targetKbps(), int(std::lround(cutFrom * 0.85)));
    // The queue drains and settles, growing a little now and then (no calm yet) for a second:
    // a further cut may come from here on.
    const int cutTo = estimator.targetKbps();
    for (int i = 0; i < 10; ++i) {
        BandwidthEstimator::Report settling = cut;
        settling.nowMs = now += 100;
        settling.queueGrowthMs = 15;
        settling.receivedKbps = settling.windowSentKbps = settling.sentKbps = int(encoderShare * cutTo);
        estimator.update(settling);
    }

    int probes = 0;
    int probeKbps = 0; // the probe filling the next window
    int late = 0; // looks since a probe went over the path's limit
    for (int at = 0; at < forMs; at += 100) {
        const int encoder = int(encoderShare * estimator.targetKbps());
        const int sent = probeKbps > 0 ? probeKbps : encoder;
        BandwidthEstimator::Report report;
        report.nowMs = now += 100;
        report.hasDelay = true;
        report.queueGrowthMs = sent > pathKbps ? 40.0 : 0.0;
        report.receivedKbps = std::min(sent, pathKbps);
        // A queued probe: little seen at its own look and the next, then what was missing.
        if (queuedSeen < 1.0 && (sent > pathKbps || late == 1)) {
            report.receivedKbps = int(queuedSeen * sent);
            report.queueGrowthMs = 0;
        }
        if (late == 2)
            report.receivedKbps = pathKbps;
        late = sent > pathKbps ? 1 : late == 1 ? 2 : 0;
        if (probeKbps > 0) {
            report.probeDone = true;
            report.probeSentKbps = probeKbps;
            report.probeReceivedKbps = probeKbps > pathKbps && queuedSeen == 1.0 ? pathKbps : probeKbps;
            report.probeLossFraction = probeKbps > pathKbps ? 1.0 - queuedSeen : 0.0;
        }
        report.windowSentKbps = sent;
        report.queueMs = probeKbps > 0 ? probeStandingMs : standingMs;
        report.lossFraction = probeKbps > 0 ? probeLoss : 0.0;
        report.sentKbps = encoder;
        estimator.update(report);
        const BandwidthEstimator::Probe probe = estimator.startProbe(now);
        probeKbps = probe.kbps;
        if (probe.kbps > 0) {
            ++probes;
            QVERIFY2(probe.kbps <= cap, qPrintable(QString::number(probe.kbps)));
            QVERIFY(probe.kbps > estimator.targetKbps());
            QVERIFY(probe.durationMs > 0);
        }
    }
    QVERIFY2(probes >= minProbes && probes <= maxProbes, qPrintable(QStringLiteral("%1 probes").arg(probes)));
    QVERIFY2(estimator.targetKbps() >= minTarget && estimator.targetKbps() <= maxTarget,
             qPrintable(QStringLiteral("target %1").arg(estimator.targetKbps())));
}

// A path losing a tenth of the packets at random fails every probe: none while the feedback shows
// loss, whatever the receiver's reports (which come a second apart) say; one a second after it
// stops.
void TestBandwidthEstimator::noProbeOnALossyPath()
{
    BandwidthEstimator estimator(8000);
    qint64 now = 0;
    BandwidthEstimator::Report cut;
    cut.hasDelay = true;
    cut.queueGrowthMs = 40;
    cut.receivedKbps = 2000;
    for (int i = 0; i < 2; ++i) {
        cut.nowMs = now += 100;
        estimator.update(cut);
    }
    QCOMPARE(estimator.targetKbps(), 1700);
    int probes = 0;
    auto feed = [&](int looks, double feedbackLoss) {
        for (int i = 0; i < looks; ++i) {
            BandwidthEstimator::Report report;
            report.nowMs = now += 100;
            report.hasDelay = true;
            report.queueGrowthMs = 0;
            report.receivedKbps = report.windowSentKbps = report.sentKbps = 1000;
            // One look in three without a loss (a few packets each).
            report.feedbackLossFraction = i % 3 == 0 ? 0.0 : feedbackLoss;
            estimator.update(report);
            if (estimator.startProbe(now).kbps > 0)
                ++probes;
        }
    };
    feed(50, 0.1);
    QCOMPARE(probes, 0);
    feed(9, 0.0);
    QCOMPARE(probes, 0);
    feed(3, 0.0);
    QCOMPARE(probes, 1);
}

// The encoder's share of the target after a cut to 1700 (then a queue of 30 ms standing on the
// path: not calm, the rate held), the encoder sending the given shares of the target at looks 100 ms
// apart; from look `cutAt` on, a queue of 80 ms stands (cut at the second look).
void TestBandwidthEstimator::encoderSends_data()
{
    QTest::addColumn<QList<double>>("sent");
    QTest::addColumn<int>("cutAt");
    QTest::addColumn<double>("minShare");
    QTest::addColumn<double>("maxShare");

    const QList<double> skipping(15, 0.85);
    // Taken for an overshoot, the first look would cut the share to 0.9.
    QTest::newRow("the first look after a cut still counts pictures for the rate before it")
        << (QList<double>{1.3} + QList<double>(4, 0.9)) << -1 << BandwidthEstimator::MaxEncoderShare << 1.15;
    // Averaged over five looks instead of a second, it would read as an overshoot.
    QTest::newRow("one look's lump (a picture sent at once after skipped ones) is no overshoot")
        << (QList<double>(8, 0.9) + QList<double>{2.0} + QList<double>(3, 0.9)) << -1
        << BandwidthEstimator::MaxEncoderShare << 1.15;
    QTest::newRow("an encoder skipping frames is told more, up to 1.15 times the target") << skipping << -1 << 1.1 << 1.15;
    QTest::newRow("then sending what the path carries: what made up for them goes back")
        << (skipping + QList<double>(40, 0.97)) << -1 << BandwidthEstimator::MaxEncoderShare
        << BandwidthEstimator::MaxEncoderShare;
    QTest::newRow("an encoder far under what it is told is told no more") << QList<double>(15, 0.6) << -1
        << BandwidthEstimator::MaxEncoderShare << BandwidthEstimator::MaxEncoderShare;
    // Starting over after the cut, the average's first looks would read it as an encoder that
    // sends what it is told, and tell it 95 % at once: a quarter less than it was sending for.
    QTest::newRow("a cut while making up for skipped frames: what made up stays until the average settles")
        << (skipping + QList<double>(6, 0.85)) << 15 << 1.1 << 1.15;
}

void TestBandwidthEstimator::encoderSends()
{
    QFETCH(QList<double>, sent);
    QFETCH(int, cutAt);
    QFETCH(double, minShare);
    QFETCH(double, maxShare);

    BandwidthEstimator estimator(8000);
    qint64 now = 0;
    BandwidthEstimator::Report report = cutTo1700(estimator, now);
    QCOMPARE(estimator.targetKbps(), 1700);
    report.queueGrowthMs = 0;
    report.queueMs = 30;
    for (int i = 0; i < sent.size(); ++i) {
        const double share = sent[i];
        report.nowMs = now += 100;
        if (i == cutAt)
            report.queueMs = 80;
        report.sentKbps = int(share * estimator.targetKbps());
        report.receivedKbps = report.windowSentKbps = report.sentKbps;
        estimator.update(report);
        QVERIFY(estimator.encoderKbps() <= std::lround(1.15 * estimator.targetKbps()));
    }
    QVERIFY2(estimator.encoderShare() >= minShare - 1e-9 && estimator.encoderShare() <= maxShare + 1e-9,
             qPrintable(QStringLiteral("share %1").arg(estimator.encoderShare())));
}

// A probe on a path that carries 2000, with the target grown to 2400 while the encoder sent 1500
// (no queue built): the probe's packets queue, and the feedback shows its queue growing at
// `growingLooks` looks before all of them are reported. The target comes down to what arrived of
// the probe (the path's rate), not to 85 % of it, and the probe after it goes at 1.3 times the
// target, not twice.
void TestBandwidthEstimator::queuedProbe_data()
{
    QTest::addColumn<int>("growingLooks");
    QTest::addColumn<int>("onsetKbps"); // what the growing looks show of a queue building within them

    QTest::newRow("its result at the next look") << 0 << -1;
    QTest::newRow("its queue growing at two looks before the result") << 2 << -1;
    QTest::newRow("its queue building within the looks before the result") << 2 << 2000;
}

void TestBandwidthEstimator::queuedProbe()
{
    QFETCH(int, growingLooks);
    QFETCH(int, onsetKbps);

    BandwidthEstimator estimator(8000);
    qint64 now = 0;
    BandwidthEstimator::Report report = cutTo1700(estimator, now);
    QCOMPARE(estimator.targetKbps(), 1700);
    BandwidthEstimator::Probe probe;
    report.queueGrowthMs = 0;
    report.queueMs = 0;
    for (int i = 0; i < 100 && (estimator.targetKbps() < 2400 || probe.kbps == 0); ++i) {
        report.nowMs = now += 100;
        report.receivedKbps = report.windowSentKbps = report.sentKbps = 1500;
        estimator.update(report);
        probe = estimator.startProbe(now);
    }
    QVERIFY(estimator.targetKbps() >= 2400);
    QVERIFY(probe.kbps > 0);
    for (int i = 0; i < growingLooks; ++i) {
        report.nowMs = now += 100;
        report.queueGrowthMs = 40;
        report.queueMs += 40;
        report.receivedKbps = 2000;
        report.windowSentKbps = probe.kbps;
        report.onsetKbps = onsetKbps;
        estimator.update(report);
    }
    report.onsetKbps = -1;
    report.nowMs = now += 100;
    report.queueGrowthMs = 20;
    report.queueMs += 20;
    report.probeDone = true;
    report.probeSentKbps = probe.kbps;
    report.probeReceivedKbps = 2000;
    report.probeLossFraction = 0;
    estimator.update(report);
    QCOMPARE(estimator.targetKbps(), 2000);

    // The queue drains, and the path is calm again: the next probe goes at 1.3 times the target.
    report.probeDone = false;
    probe = {};
    for (int i = 0; i < 200 && probe.kbps == 0; ++i) {
        report.nowMs = now += 100;
        report.queueGrowthMs = 0;
        report.queueMs = std::max(0.0, report.queueMs - 20);
        report.receivedKbps = report.windowSentKbps = report.sentKbps = 1500;
        estimator.update(report);
        probe = estimator.startProbe(now);
    }
    QVERIFY2(probe.kbps > 0 && probe.kbps <= int(std::lround(1.3 * estimator.targetKbps())),
             qPrintable(QStringLiteral("probe at %1 of %2").arg(probe.kbps).arg(estimator.targetKbps())));
}
