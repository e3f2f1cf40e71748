#include <obrtc/bandwidthestimator.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace obrtc {

namespace {

const double GrowthPerSecond = 1.08;
// A path that has shown no sign of congestion (no cut, loss under 2 %, a queue that does not
// grow, no drain) for CalmMs has more room than the rate found at the last cut: the growth then
// speeds up, within a further half second, to FastGrowthPerSecond. A limit that goes is found
// within seconds instead of the half-minute 8 % a second would take from a quarter of the cap
// (a limit that stays is no reason to wait longer: what arrived bounds the faster growth, below).
const qint64 CalmMs = 1000;
const qint64 SpeedUpMs = 500;
const double FastGrowthPerSecond = 2.0;
// The faster growth goes no further than this many times what arrived: a sender that uses little
// of the rate (an encoder under its bitrate) learns nothing of the path by it, and a rate run up
// far beyond what was tried overflows the path's queue as soon as the encoder takes it up. Under a
// held limit it stops a quarter over the limit, where the queue it builds cuts it again.
const double FastGrowthOverReceived = 1.25;
// The deepest single delay-based cut: to 85 % of what arrived, but no lower than 85 % of this
// share of the rate (a window measures the path roughly; the paced sending keeps it from holding
// a burst's head only).
const double DeepestCut = 0.25;
const double LowLoss = 0.02;
const double HighLoss = 0.10;
const double DelayBackOff = 0.85;
const qint64 MinDecreaseIntervalMs = 300;
// A cut of the delay-based rate shows in the feedback only once the encoder has sent at the new
// rate, the queue it left on the path (up to a quarter of a second) has drained and the engine's
// feedback windows, which lag the packets they measure, hold packets sent since: cuts before that
// answer the same queue again (0.8 s let a second cut take the rate to a quarter of a limit), and
// so does a loss-based cut from the receiver reports of that time.
const qint64 DelayDecreaseIntervalMs = 1500;
// The queue a cut leaves drains within this.
const qint64 DrainMs = 2000;
// A queue standing on the path (see ArrivalMeter) means the path carries all it is given: the
// rate holds while one of HoldQueueMs stands, and one of StandingOveruseMs that does not drain is
// overuse (both at least so many times the overuse threshold: a busy receiver's timing swings).
// Its cut leaves what arrived less the share that drains the queue down to the one the rate holds
// at within DrainWithinMs, taking off at least MinStandingCut and at most MaxStandingCut: a rate
// just over a limit builds its queue slowly, and a cut to a fixed 85 % of the limit would leave a
// tenth of the path unused for seconds (draining all of the queue, 5 % or more, left the encoder
// under 90 % of the path for the half second after each cut).
const double HoldQueueMs = 20.0;
const double StandingOveruseMs = 40.0;
const double HoldQueueThresholds = 0.8;
const double StandingOveruseThresholds = 1.6;
const double DrainWithinMs = 1000.0;
const double MinStandingCut = 0.02;
const double MaxStandingCut = 0.25;
// Once the queue a delay-based cut found has drained, the rate goes back to this share of the
// path's rate found at the cut (if it is under it).
const double DrainedShare = 0.95;
// A smaller picture waits for the queue a cut found to drain, but no longer than this after the
// cut (a larger picture at the lower rate skips frames).
const qint64 ScaleAfterCutMs = 500;
// A larger picture starts with a key frame several times the size of a usual frame: it comes only
// on a path with clear room (calm for CalmMs, no limit found at a cut below the rate it needs),
// and not within ScaleUpAfterDownMs of a smaller one (each switch costs a key frame, and one that
// meets the limit again is lost at its queue).
const qint64 ScaleUpAfterDownMs = 5000;
// A queue still this share of what it was at a cut, once that cut's share should have drained it.
const double UndrainedShare = 0.75;
// What arrived is measured over the looks of about PathMeasureMs: a single look (a dozen packets,
// the receiver's timing) reads a tenth or more either way of what the path carries, more than a
// standing queue's cut takes off. A cut that answers a queue that stood through those looks takes
// their mean for the path's rate (the path carried all it could through them).
const qint64 PathMeasureMs = 500;
// While the path's rate found at the last cut holds, the rate grows only by 8 % a second (faster,
// it runs past the limit within a look and builds a queue of a tenth of a second before the
// feedback shows it); that rate is the path's no longer once more than PathGoneShare of it arrives
// over the looks of PathMeasureMs, at least PathGoneLooks of them (the limit went: a limit that
// holds delivers no more than its rate, whatever bursts one look holds).
const double PathGoneShare = 1.1;
const int PathGoneLooks = 3;
// A probe is sent only while the encoder sends under this share of the target (otherwise the
// media itself shows what the path carries), and its result is looked for within this long after
// it (a feedback turn-around on top).
const double ProbeWhenSentUnder = 0.8;
const qint64 ProbeResultWithinMs = 1000;
// A probe got through when its packets arrived at least at this share of the rate they were sent
// at, and the rate then goes to what arrived (no more than was sent: arrivals bunched by the
// receiver read high).
const double ProbeArrivedShare = 0.9;
// A probe of under this many times the target is not worth sending; one at a target at least
// NearPathShare of the path's rate found at the last cut goes at this factor.
const double ProbeMinFactor = 1.3;
const double NearPathShare = 0.9;
// The queue a probe left (at most its duration's worth at twice the path's rate) drains within this.
const qint64 ProbeDrainMs = 1000;
// Reports further apart than this (a stalled timer, a suspended machine) grow the rate no more
// than one this late would.
const qint64 MaxStepMs = 1000;
// The encoder's sent rate is averaged over about this long, and an overshoot or a shortfall counts
// only once the average spans SentSettleMs (after a cut it starts over).
const double SentAverageMs = 1000.0;
const double SentSettleMs = 500.0;
// An encoder that sends at least this share of MaxEncoderShare of the target, but less than it is
// told, is skipping frames (it would send more): it may be told up to MaxMadeUpShare of the target
// to make up for them.
const double SkippingShare = 0.8;
const double MaxMadeUpShare = 1.15;

} // namespace

void ArrivalMeter::add(quint16 seq, qint64 sentNs, qint64 arrivedNs, int bytes)
{
    if (sentNs < 0 || bytes <= 0)
        return;
    const auto missing = m_missing.find(seq);
    const bool late = missing != m_missing.end();
    if (arrivedNs < 0 && late)
        return; // reported missing again: still waiting
    // A late packet counts with the arrivals (it was counted as sent when first reported).
    const bool probe = sentNs >= m_probeFromNs && sentNs <= m_probeUntilNs && !m_probeDone;
    if (sentNs > m_probeUntilNs && m_probeUntilNs >= 0 && m_probe.sent.packets > 0)
        m_probeDone = true;
    if (probe && !late)
        m_probe.sent.add(sentNs, bytes);
    if (probe && arrivedNs >= 0)
        m_probe.arrived.add(arrivedNs, bytes);
    if (late) {
        if (arrivedNs >= 0 && missing->take < m_takes)
            m_lateBytes += bytes;
        m_missing.erase(missing);
    } else {
        m_sent.add(sentNs, bytes);
    }
    if (arrivedNs < 0) {
        m_missing.insert(seq, Missing{m_takes, bytes});
        return;
    }
    m_arrived.add(arrivedNs, bytes);
    if (!late)
        m_arrivals.push_back(Arrival{arrivedNs, sentNs, bytes});
    m_delaySumMs += double(arrivedNs - sentNs) / 1e6;
}

ArrivalMeter::Measure ArrivalMeter::take()
{
    Measure measure;
    measure.packets = m_sent.packets;
    // The packets still missing two takes after the one that first saw them are lost (a queue
    // holds a packet for up to a quarter of a second, several takes).
    for (auto it = m_missing.begin(); it != m_missing.end();) {
        if (it->take == m_takes)
            measure.missingBytes += it->bytes;
        if (it->take < m_takes - 1) {
            ++m_lost;
            it = m_missing.erase(it);
        } else {
            ++it;
        }
    }
    measure.lateBytes = m_lateBytes;
    m_lateBytes = 0;
    if (m_sent.packets > 0)
        measure.lossFraction = std::min(1.0, double(m_lost) / double(m_sent.packets));
    // Packets sent in a burst too short to time still arrive at the path's rate through a queue.
    const bool arrivalsTimed = m_arrived.packets >= MinPackets && m_arrived.spanNs() >= MinSpanNs;
    if (m_sent.packets >= MinPackets && m_sent.spanNs() >= MinSpanNs) {
        measure.sentKbps = m_sent.kbps();
        // Too few arrived to time them: what arrived is the sent rate's share of the bytes.
        if (arrivalsTimed)
            measure.receivedKbps = m_arrived.kbps();
        else
            measure.receivedKbps = int(double(measure.sentKbps) * double(m_arrived.bytes) / double(m_sent.bytes));
    } else if (arrivalsTimed) {
        measure.receivedKbps = m_arrived.kbps();
    }
    if (m_arrived.packets > 0) {
        const double meanDelayMs = m_delaySumMs / double(m_arrived.packets);
        if (m_hasLastDelay) {
            measure.hasDelay = true;
            measure.queueGrowthMs = meanDelayMs - m_lastMeanDelayMs;
        }
        measure.queueMs = queueMs();
        while (!m_lowest.empty() && m_lowest.back().second >= meanDelayMs)
            m_lowest.pop_back();
        m_lowest.emplace_back(m_takes, meanDelayMs);
        while (m_lowest.front().first <= m_takes - BaseTakes)
            m_lowest.pop_front();
        m_lastMeanDelayMs = meanDelayMs;
        m_hasLastDelay = true;
    }
    measure.onsetKbps = onsetKbps();
    if (m_probeDone) {
        const Span &probe = m_probe;
        measure.probeDone = true;
        measure.probeLossFraction = 1.0 - double(probe.arrived.packets) / double(probe.sent.packets);
        if (probe.sent.packets >= MinPackets && probe.sent.spanNs() > 0)
            measure.probeSentKbps = probe.sent.kbps();
        if (probe.arrived.packets >= MinPackets && probe.arrived.spanNs() > 0)
            measure.probeReceivedKbps = probe.arrived.kbps();
        m_probe = Span();
        m_probeFromNs = m_probeUntilNs = -1;
        m_probeDone = false;
    }
    m_lost = 0;
    m_sent = Timed();
    m_arrived = Timed();
    m_delaySumMs = 0;
    m_arrivals.clear();
    ++m_takes;
    return measure;
}

int ArrivalMeter::onsetKbps(int minPackets, double minGrowthMs)
{
    if (int(m_arrivals.size()) < minPackets)
        return -1;
    std::stable_sort(m_arrivals.begin(), m_arrivals.end(),
                     [](const Arrival &a, const Arrival &b) { return a.arrivedNs < b.arrivedNs; });
    const auto delay = [](const Arrival &a) { return a.arrivedNs - a.sentNs; };
    // The last packet that had the path to itself (the queue builds behind it): the last one
    // within OnsetSlackMs of the least delay (the receiver's time stamps jitter: packets that
    // passed a free path after the least delayed one would read as a faster path).
    qint64 least = delay(m_arrivals.front());
    for (const Arrival &a : m_arrivals)
        least = std::min(least, delay(a));
    size_t low = 0;
    for (size_t i = 0; i < m_arrivals.size(); ++i) {
        if (double(delay(m_arrivals[i]) - least) <= OnsetSlackMs * 1e6)
            low = i;
    }
    const size_t count = m_arrivals.size() - low;
    if (int(count) < minPackets)
        return -1;
    const Arrival &first = m_arrivals[low];
    const Arrival &last = m_arrivals.back();
    if (double(delay(last) - delay(first)) < minGrowthMs * 1e6)
        return -1;
    qint64 bytes = 0, largestGapNs = 0, firstSentNs = first.sentNs, lastSentNs = first.sentNs;
    for (size_t i = low + 1; i < m_arrivals.size(); ++i) {
        bytes += m_arrivals[i].bytes;
        largestGapNs = std::max(largestGapNs, m_arrivals[i].arrivedNs - m_arrivals[i - 1].arrivedNs);
        firstSentNs = std::min(firstSentNs, m_arrivals[i].sentNs);
        lastSentNs = std::max(lastSentNs, m_arrivals[i].sentNs);
    }
    const qint64 arrivedSpanNs = last.arrivedNs - first.arrivedNs;
    const qint64 sentSpanNs = std::max<qint64>(1, lastSentNs - firstSentNs);
    if (arrivedSpanNs <= 0 || 2 * largestGapNs >= arrivedSpanNs
        || double(sentSpanNs) > OnsetShare * double(arrivedSpanNs))
        return -1;
    return int(double(bytes) * 8.0 * 1e6 / double(arrivedSpanNs));
}

double ArrivalMeter::queueMs() const
{
    if (m_arrived.packets == 0)
        return -1;
    // The lowest mean of the takes still within the last BaseTakes, this one's among them (the
    // lows only rise from the front, so the first still within is the lowest).
    const double meanDelayMs = m_delaySumMs / double(m_arrived.packets);
    double lowest = meanDelayMs;
    for (const auto &low : m_lowest) {
        if (low.first > m_takes - BaseTakes) {
            lowest = std::min(lowest, low.second);
            break;
        }
    }
    return meanDelayMs - lowest;
}

void ArrivalMeter::watchProbe(qint64 fromNs, qint64 untilNs)
{
    m_probeFromNs = fromNs;
    m_probeUntilNs = untilNs;
    m_probe = Span();
    m_probeDone = false;
}

BandwidthEstimator::BandwidthEstimator(int capKbps, int floorKbps)
    : m_cap(std::max(capKbps, floorKbps))
    , m_floor(floorKbps)
    , m_delayBased(m_cap)
    , m_lossBased(m_cap)
    , m_reported(m_cap)
{
}

void BandwidthEstimator::setCap(int kbps)
{
    if (kbps <= 0)
        return;
    const bool atCap = targetKbps() >= m_cap;
    m_cap = std::max(kbps, m_floor);
    if (atCap) {
        m_delayBased = m_cap;
        m_lossBased = m_cap;
    }
    m_delayBased = std::min(m_delayBased, double(m_cap));
    m_lossBased = std::min(m_lossBased, double(m_cap));
    updateScale();
}

int BandwidthEstimator::targetKbps() const
{
    const double target = std::min(m_delayBased, m_lossBased);
    return std::clamp(int(std::lround(target)), m_floor, m_cap);
}

int BandwidthEstimator::encoderKbps() const
{
    return std::max(1, int(std::lround(targetKbps() * m_encoderShare)));
}

bool BandwidthEstimator::pathLimited() const
{
    return m_pathKbps > 0 || m_queueMs >= std::max(HoldQueueMs, HoldQueueThresholds * overuseThresholdMs());
}

double BandwidthEstimator::overuseThresholdMs() const
{
    return std::clamp(2.5 * m_swingMs, OveruseThresholdMs, MaxOveruseThresholdMs);
}

bool BandwidthEstimator::mayDecrease(qint64 nowMs, double roundTripMs, qint64 minIntervalMs) const
{
    const qint64 interval = std::max(minIntervalMs, qint64(roundTripMs));
    return m_lastDecreaseMs < 0 || nowMs - m_lastDecreaseMs >= interval;
}

bool BandwidthEstimator::update(const Report &report)
{
    const qint64 now = report.nowMs;
    const double elapsed = m_lastUpdateMs < 0 ? 0.0 : double(std::clamp(now - m_lastUpdateMs, qint64(0), MaxStepMs));
    m_lastUpdateMs = now;
    const double calmMs = std::max(0.0, m_calmMs - CalmMs);
    const double perSecond = GrowthPerSecond
        + (FastGrowthPerSecond - GrowthPerSecond) * std::min(1.0, calmMs / double(SpeedUpMs));
    const double slowGrowth = std::pow(GrowthPerSecond, elapsed / 1000.0);
    const double fastGrowth = std::pow(perSecond, elapsed / 1000.0);
    const auto grown = [&](double rate) {
        if (fastGrowth <= slowGrowth || report.receivedKbps <= 0 || m_pathKbps > 0)
            return rate * slowGrowth;
        return std::max(rate * slowGrowth,
                        std::min(rate * fastGrowth, FastGrowthOverReceived * report.receivedKbps + 10.0));
    };
    m_calmMs += elapsed;
    if (report.roundTripMs > 0)
        m_roundTripMs = report.roundTripMs;
    if (report.hasDelay) {
        m_queueMs = report.queueMs;
        // Others' queue: what stood through our last cut that its share should have drained
        // stays counted as theirs until the queue falls under it.
        m_othersQueueMs = std::clamp(m_queueMs, 0.0, m_othersQueueMs);
        // A queue our last cut drained was ours: one that stands later is new.
        if (m_queueMs >= 0 && m_queueMs < UndrainedShare * m_standingCutQueueMs)
            m_standingCutQueueMs = -1;
    }
    const double threshold = overuseThresholdMs();
    const double holdQueueMs = std::max(HoldQueueMs, HoldQueueThresholds * threshold);
    const double overuseQueueMs = std::max(StandingOveruseMs, StandingOveruseThresholds * threshold);
    if (report.receivedKbps > 0)
        m_looks.push_back(Look{now, double(report.receivedKbps), report.hasDelay && ownQueueMs() >= holdQueueMs});
    while (!m_looks.empty() && m_looks.front().atMs <= now - PathMeasureMs)
        m_looks.pop_front();
    // The path's rate found at the last cut holds until more than it arrives.
    if (m_pathKbps > 0 && arrivedKbps(false, PathGoneLooks) > PathGoneShare * m_pathKbps)
        m_pathKbps = -1;
    const qint64 lastMissingBytes = m_lastMissingBytes;
    m_lastMissingBytes = report.missingBytes;
    if (report.feedbackLossFraction >= LowLoss || report.lossFraction >= LowLoss)
        m_lastLossMs = now;
    const int before = targetKbps();
    bool decreased = false;

    // Delay: a queue that grows, or a path that delivers much less than it is given, at two
    // looks in a row is overuse (one burst of packets, or a receiver busy for a moment, makes a
    // single window look like either).
    const bool shortfall = report.receivedKbps >= 0 && report.windowSentKbps > m_floor
        && report.receivedKbps < ShortfallShare * report.windowSentKbps;
    bool queueStands = false;
    bool byGrowth = false;
    bool onset = false;
    if (report.hasDelay) {
        // A shortfall counts only while the delay of what arrived does not fall: packets that
        // arrive sooner than the ones before them overtook the missing ones (a path that
        // reorders, a queue that holds only the large packets), which are still on their way,
        // not dropped. A queue that drops most of what comes holds its delay and shows all the
        // same.
        const bool overtaken = report.queueGrowthMs < -threshold / 2;
        // Nor while a probe's packets may still be queued: the packets sent after them that
        // took a faster way make them look missing (a probe that queued is answered below).
        const bool probeQueued = now < m_probeQuietUntilMs;
        // Most of what the last look missed arrived since, behind packets sent after it: the
        // path reorders (a queue that holds only some of the packets), so a shortfall says
        // nothing certain of drops. The last look's shortfall no longer counts, and a deep one
        // now cuts only at a second look in a row, as a shallow one does. A queue that drops
        // brings nothing late.
        const bool reordering = lastMissingBytes > 0 && 2 * report.lateBytes >= lastMissingBytes;
        if (reordering && m_lastShortfall)
            m_overuseCount = std::max(0, m_overuseCount - 1);
        const bool counted = shortfall && !overtaken && !probeQueued;
        m_lastShortfall = counted && report.queueGrowthMs <= threshold;
        // A queue that stands and does not drain: the rate is over the path's, if only by a little
        // (a queue growing by a few milliseconds a look never passes the threshold).
        queueStands = ownQueueMs() >= overuseQueueMs && report.queueGrowthMs > -threshold / 2 && !probeQueued;
        // The queue our last cut should have drained stands as it was: it is not ours (another
        // flow keeps it full, whatever we send), and cutting on would starve us to the floor.
        // One that grew on since is ours: the cut left the rate over the path's.
        if (queueStands && m_standingCutQueueMs > 0 && m_lastDecreaseMs >= 0
            && now - m_lastDecreaseMs >= DrainWithinMs && m_queueMs >= UndrainedShare * m_standingCutQueueMs
            && m_queueMs <= m_standingCutQueueMs + holdQueueMs) {
            m_othersQueueMs = m_queueMs;
            m_standingCutQueueMs = -1;
            queueStands = false;
        }
        // The queue a probe builds, while its result is awaited, is the probe's: it went over the
        // target on purpose, and its result tells what the path carries (answered below).
        const bool probeAwaited = m_probeStartMs >= 0;
        // A queue that built up within the window, its packets leaving it evenly at a fraction of
        // the rate they came: a bottleneck the rate is far over. Waiting for a second look lets
        // it fill its queue and drop the rest.
        onset = report.onsetKbps > 0 && !probeAwaited && !probeQueued;
        byGrowth = (report.queueGrowthMs > threshold && !probeAwaited) || counted || onset;
        if (byGrowth || queueStands) {
            ++m_overuseCount;
            const bool severe = onset
                || (counted && !reordering && report.receivedKbps < SevereShortfallShare * report.windowSentKbps);
            m_usage = m_overuseCount >= OveruseReports || severe ? Usage::Over : m_usage;
        } else {
            m_overuseCount = 0;
            m_usage = report.queueGrowthMs < -threshold ? Usage::Under : Usage::Normal;
        }
        // The usual swing, from the windows in which the queue seemed to shrink: a path's
        // queue cannot shrink by more than it grew, so shrinking windows beside growing ones
        // are the receiver's timing, not a queue. Fast up, slowly down again; the drain after a
        // cut does not count.
        const double swing = std::max(0.0, -report.queueGrowthMs);
        const bool draining = m_lastDecreaseMs >= 0 && now - m_lastDecreaseMs < DrainMs;
        if (swing < 2 * threshold && !draining)
            m_swingMs += (swing > m_swingMs ? 0.3 : 0.02) * (swing - m_swingMs);
    } else if (m_usage == Usage::Over) {
        m_usage = Usage::Normal; // overuse is answered on fresh feedback only
    }
    switch (m_usage) {
    case Usage::Over: {
        // After a cut of its own it waits for that cut to show; a loss-based cut (by a few
        // per cent for the loss the receiver reported) leaves a growing queue to grow.
        const double afterCut = m_lastDecreaseByDelay ? DelayDecreaseIntervalMs : 0;
        if (mayDecrease(now, m_roundTripMs + afterCut, MinDecreaseIntervalMs)) {
            // What arrived is timed over the arrivals themselves: packets leaving a growing
            // queue arrive at the path's rate. It is still a rough measure over a short stretch:
            // one cut takes at most three quarters of the rate. At a queue's onset, the rate its
            // packets left it at (the window's earlier packets arrived before it built). A queue
            // that only stands (this look among those it stood through): what arrived over those
            // looks, less what drains it.
            const bool standing = !byGrowth && report.receivedKbps > 0;
            const double arrived = onset ? report.onsetKbps : standing ? arrivedKbps(true, 1) : report.receivedKbps;
            const bool measured = arrived > 0;
            const double base = std::clamp(measured ? arrived : double(before),
                                           DeepestCut * before, double(before));
            const double share = standing
                ? 1.0 - std::clamp((ownQueueMs() - holdQueueMs) / DrainWithinMs, MinStandingCut, MaxStandingCut)
                : DelayBackOff;
            m_standingCutQueueMs = standing ? m_queueMs : -1;
            m_delayBased = std::min(m_delayBased, share * base);
            // The path's rate is what arrived, over the target before the cut too (a burst over a
            // target under the path's rate built the queue): taken as the target, the limit would
            // count as gone as soon as the path's own rate arrived.
            if (measured)
                m_pathKbps = std::max(base, arrived);
            m_drainingQueue = measured && (ownQueueMs() >= holdQueueMs || onset);
            decreased = true;
            // A cut without a measure of what arrived is a guess: a measured one may follow soon.
            m_lastDecreaseByDelay = measured;
        }
        break;
    }
    case Usage::Normal:
        // A standing queue: the path is full, there is no room to grow into.
        if (ownQueueMs() < holdQueueMs) {
            // The queue a cut found has drained: what the cut took off to drain it is no longer
            // needed, and the rate goes back to just under the path's rate found at the cut
            // (growing back from there takes a second or more with the path a tenth unused).
            if (m_drainingQueue && report.hasDelay && m_queueMs >= 0 && m_pathKbps > 0)
                m_delayBased = std::max(m_delayBased, DrainedShare * m_pathKbps);
            if (report.hasDelay && m_queueMs >= 0)
                m_drainingQueue = false;
            m_delayBased = grown(m_delayBased);
        }
        break;
    case Usage::Under:
        break; // the queue drains at this rate: wait for it
    }

    // Loss.
    if (report.lossFraction >= 0) {
        const double afterDelayCut = m_lastDecreaseByDelay ? DelayDecreaseIntervalMs : 0;
        if (report.lossFraction < LowLoss) {
            m_lossBased = grown(m_lossBased);
        } else if (report.lossFraction > HighLoss
                   && mayDecrease(now, m_roundTripMs + afterDelayCut, MinDecreaseIntervalMs)) {
            m_lossBased = std::min(m_lossBased, double(before) * (1.0 - report.lossFraction / 2.0));
            decreased = true;
            m_lastDecreaseByDelay = false;
        }
    } else {
        m_lossBased = grown(m_lossBased);
    }
    // A probe's result: the path carries what arrived of it when its packets did not queue.
    if (m_probeStartMs >= 0) {
        const bool expired = now - m_probeStartMs > qint64(m_roundTripMs) + ProbeResultWithinMs;
        if (decreased || expired) {
            m_probeStartMs = -1;
            m_nextProbeMs = now + m_probeRetryMs;
            m_probeRetryMs = std::min(MaxProbeRetryMs, 2 * m_probeRetryMs);
        } else if (report.probeDone) {
            const double sent = report.probeSentKbps;
            const double arrived = std::min(double(report.probeReceivedKbps), sent);
            // All of it arrived (a queue that drops, or holds packets that others overtake,
            // shows as loss), with no more loss reported and no queue standing before it.
            const bool arrivedAll = report.probeLossFraction == 0.0 && sent > 0 && arrived > 0;
            const bool whole = arrivedAll && report.lossFraction < LowLoss && report.queueMs < ProbeQueueMs;
            m_probeStartMs = -1;
            if (whole && arrived >= ProbeArrivedShare * sent) {
                const double found = std::min(double(m_cap), arrived);
                m_delayBased = std::max(m_delayBased, found);
                m_lossBased = std::max(m_lossBased, found);
                m_nextProbeMs = now;
                m_probeRetryMs = ProbeRetryMs;
                m_probeQuietUntilMs = now;
                // More than the path's rate found at the last cut got through: that limit is gone.
                if (m_pathKbps > 0 && arrived > PathGoneShare * m_pathKbps)
                    m_pathKbps = -1;
            } else {
                // Spread out by a queue: its packets left the queue at the path's rate. A rate
                // under it goes to where a cut would put it; the queue drains meanwhile. A rate
                // over it (grown past the path while the encoder sent less) comes down to it, as
                // the path's rate found at a cut: held there, the encoder's sending builds no
                // queue of its own, where a cut of the probe's queue would leave the path a sixth
                // unused.
                if (whole)
                    m_delayBased = std::max(m_delayBased, std::min(double(m_cap), DelayBackOff * arrived));
                if (arrivedAll && m_delayBased > arrived) {
                    m_delayBased = arrived;
                    m_pathKbps = arrived;
                }
                m_nextProbeMs = now + m_probeRetryMs;
                m_probeRetryMs = std::min(MaxProbeRetryMs, 2 * m_probeRetryMs);
                m_probeQuietUntilMs = now + ProbeDrainMs;
            }
        }
    }

    // Any sign of congestion ends the calm.
    const bool growing = report.hasDelay && report.queueGrowthMs > overuseThresholdMs() / 2;
    if (decreased || growing || shortfall || m_usage != Usage::Normal || ownQueueMs() >= holdQueueMs
        || (report.lossFraction >= LowLoss))
        m_calmMs = 0;
    if (decreased) {
        m_lastDecreaseMs = now;
        // What arrived before the cut measured a rate sent before it.
        m_looks.clear();
        // What was sent before the cut says nothing of the encoder against the new target.
        m_sentAverage = -1;
    }
    // A path that has carried the target for a while, with no queue standing on it and no loss,
    // has room for all the encoder's share of it.
    const bool confirmed = m_calmMs >= CalmMs && m_queueMs >= 0 && m_queueMs < ProbeQueueMs
        && (m_lastLossMs < 0 || now - m_lastLossMs >= CalmMs);

    // Neither grows past the cap nor sinks below the floor: a long good or bad spell leaves
    // no debt to work off.
    m_delayBased = std::clamp(m_delayBased, double(m_floor), double(m_cap));
    m_lossBased = std::clamp(m_lossBased, double(m_floor), double(m_cap));
    updateScale();

    // The encoder's overshoot, against the new target. The report that brought a cut measured
    // what was sent before it, at the old target: that is no overshoot against the new one.
    if (report.sentKbps >= 0 && !decreased) {
        // Over about a second of time, however often the reports come: an overshoot at the cap
        // shows in the first seconds of busy content, and a single look's count (a picture sent
        // at once after skipped ones) says little.
        const bool fresh = m_sentAverage < 0;
        const double sinceMs = fresh ? 0.0 : double(std::max<qint64>(0, now - m_lastSentMs));
        m_sentAverage = fresh ? report.sentKbps
                              : m_sentAverage + (1.0 - std::exp(-sinceMs / SentAverageMs)) * (report.sentKbps - m_sentAverage);
        m_sentAverageSpanMs = fresh ? 0.0 : m_sentAverageSpanMs + sinceMs;
        m_lastSentMs = now;
        const double target = targetKbps();
        const double told = m_encoderShare * target;
        if (m_sentAverage > target * 1.05) {
            // Not before the average spans a while: the first looks after a cut still count
            // packets of pictures encoded for the rate before it.
            if (m_sentAverageSpanMs >= SentSettleMs)
                m_encoderShare *= std::max(0.95, target / m_sentAverage);
        } else if (m_sentAverage < target * 0.95) {
            // Under the target: the share grows back (at once on a calm path). An encoder that
            // sends most of the path's share but less than it is told (it skips frames of busy
            // content) is told more than MaxEncoderShare, as much more as it falls short, up to
            // MaxMadeUpShare: what it sends comes up to the path's share. At a held limit the pacer
            // holds what leaves to the target whatever it is told (elsewhere an overshoot shows
            // in the average above). One far under the path's share has no more to send.
            // Until the average spans a while (it starts over at a cut), what made up for
            // skipped frames stays: the first looks' count says nothing yet.
            const bool settled = m_sentAverageSpanMs >= SentSettleMs;
            const bool skipping = settled && m_sentAverage < told
                && m_sentAverage >= SkippingShare * MaxEncoderShare * target;
            const double ceiling = skipping
                ? std::clamp(MaxEncoderShare * told / m_sentAverage, MaxEncoderShare, MaxMadeUpShare)
                : settled ? MaxEncoderShare : std::max(MaxEncoderShare, m_encoderShare);
            m_encoderShare = confirmed ? std::max(m_encoderShare, MaxEncoderShare) : m_encoderShare * 1.02;
            m_encoderShare = std::min(m_encoderShare, ceiling);
        } else if (m_encoderShare > MaxEncoderShare) {
            // Sending what the path carries: what made up for skipped frames goes back.
            m_encoderShare = std::max(MaxEncoderShare, m_encoderShare * 0.98);
        }
        m_encoderShare = std::clamp(m_encoderShare, MinEncoderShare, MaxMadeUpShare);
    }

    const int target = targetKbps();
    const int step = std::max(50, m_reported / 20);
    if (std::abs(target - m_reported) >= step || (target != m_reported && (target == m_cap || target == m_floor))) {
        m_reported = target;
        return true;
    }
    return false;
}

double BandwidthEstimator::arrivedKbps(bool fullOnly, int minLooks) const
{
    double sum = 0;
    int looks = 0;
    for (const Look &look : m_looks) {
        if (look.full || !fullOnly) {
            sum += look.receivedKbps;
            ++looks;
        }
    }
    return looks >= minLooks && looks > 0 ? sum / looks : -1.0;
}

BandwidthEstimator::Probe BandwidthEstimator::startProbe(qint64 nowMs)
{
    Probe probe;
    const int target = targetKbps();
    // A target near the path's rate found at the last cut (which holds) is probed no higher than
    // is worth sending: through, it shows the limit gone as well (the next follows at once at the
    // full factor), and at a limit that holds its queue is a third of one at twice the target.
    const double factor = m_pathKbps > 0 && target >= NearPathShare * m_pathKbps ? ProbeMinFactor : ProbeFactor;
    const int kbps = std::min(m_cap, int(std::lround(factor * target)));
    if (m_probeStartMs >= 0 || nowMs < m_nextProbeMs || m_calmMs < CalmMs || m_sentAverage < 0
        || m_sentAverage >= ProbeWhenSentUnder * target || m_queueMs >= ProbeQueueMs
        || (m_lastLossMs >= 0 && nowMs - m_lastLossMs < CalmMs) || kbps < ProbeMinFactor * target)
        return probe;
    m_probeStartMs = nowMs;
    m_probeQuietUntilMs = nowMs + qint64(m_roundTripMs) + ProbeResultWithinMs;
    probe.kbps = kbps;
    probe.durationMs = ProbeDurationMs;
    return probe;
}

void BandwidthEstimator::updateScale()
{
    const int target = targetKbps();
    const int step = scaleStep(m_scaleStep, double(target) / double(m_cap));
    if (step > m_scaleStep) {
        // A smaller picture starts with a key frame: not into the full queue a cut has just found
        // on the path, where it would be dropped with what was sent before the cut (and the
        // picture would wait for a second key frame), but once what arrives shows the queue no
        // longer full.
        const bool queued = ownQueueMs() >= HoldQueueMs && m_lastDecreaseMs >= 0
            && m_lastUpdateMs - m_lastDecreaseMs < ScaleAfterCutMs;
        if (!queued) {
            m_scaleStep = step;
            m_lastScaleDownMs = m_lastUpdateMs;
        }
    } else if (step < m_scaleStep) {
        const bool underLimit = m_pathKbps > 0 && m_pathKbps < target;
        const int fitting = underLimit ? scaleStep(m_scaleStep, m_pathKbps / double(m_cap)) : step;
        const bool afterDown = m_lastScaleDownMs >= 0 && m_lastUpdateMs - m_lastScaleDownMs < ScaleUpAfterDownMs;
        if (m_calmMs >= CalmMs && !afterDown)
            m_scaleStep = std::min(m_scaleStep, fitting);
    }
}

int BandwidthEstimator::scaleStep(int currentStep, double targetShare)
{
    const int steps = int(sizeof(Scales) / sizeof(Scales[0]));
    // The largest picture with at least half the cap's bits per pixel (and with a margin on
    // the way up).
    auto fitting = [&](double bitsShare) {
        for (int step = 0; step < steps; ++step) {
            if (Scales[step] * Scales[step] <= bitsShare)
                return step;
        }
        return steps - 1;
    };
    const int down = fitting(2.0 * targetShare);
    if (down > currentStep)
        return down;
    const int up = fitting(1.6 * targetShare);
    return std::min(currentStep, up);
}

} // namespace obrtc
