#pragma once

#include <QHash>
#include <QtGlobal>

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace obrtc {

// What one or more transport-wide feedback messages say about the packets they cover, measured
// over those packets alone: the rate at which the received ones arrived (over their own arrival
// times: packets leaving a queue arrive at the path's rate, whatever was sent), the rate at which
// the same packets were sent, the share lost, and how much the one-way delay grew since the last
// measure (the mean delay of these packets against the mean of the last ones: the growth of the
// path's queue). Pure arithmetic: the caller adds packets as feedback comes and takes a measure at
// each look.
class ArrivalMeter
{
public:
    struct Measure
    {
        int packets = 0;
        double lossFraction = -1;
        bool hasDelay = false;
        double queueGrowthMs = 0;
        int receivedKbps = -1;
        int sentKbps = -1;
        // The mean delay of these packets above the lowest mean of the last BaseTakes takes
        // (the path with its queue empty): the queue standing on the path. Negative: not known.
        double queueMs = -1;
        // A probe (see watchProbe) whose packets have all been reported: what was sent over its
        // time, what arrived of it (timed over its arrivals) and the share of its packets that
        // had not arrived when a packet sent after it was reported.
        bool probeDone = false;
        int probeSentKbps = -1;
        int probeReceivedKbps = -1;
        double probeLossFraction = -1;
        // The bytes of the packets this take first saw missing (not arrived by its end), and of
        // the packets that arrived since the last take after an earlier one saw them missing:
        // packets that others overtook.
        qint64 missingBytes = 0;
        qint64 lateBytes = 0;
        // A queue building on the path within this take: the packets that arrived after the
        // last one about as little delayed as the least (at least OnsetPackets of them) arrived
        // at no more than OnsetShare of the rate they were sent at, spread evenly (no gap of half
        // their time: a receiver that stalled and then stamped what it had read at once bunches
        // them), and the last one's
        // delay grew by at least OnsetGrowthMs over the least. The rate at which they arrived
        // (they left the queue one after another: the path's rate); negative: no such queue.
        int onsetKbps = -1;
    };

    // The packets sent from fromNs to untilNs (on the clock of the send times) are a probe's:
    // they are measured apart as well, once a packet sent after them is reported.
    void watchProbe(qint64 fromNs, qint64 untilNs);

    // A packet the feedback reported: its transport-wide number, its send time, its arrival
    // time on the receiver's clock (negative: not arrived) and its size. A packet reported
    // missing counts as lost only if it is still missing two takes after the one that saw it:
    // one that arrives late (behind packets that took a faster way) is reported again when it
    // comes, and counts as arrived then.
    void add(quint16 seq, qint64 sentNs, qint64 arrivedNs, int bytes);
    // What the packets added since the last take say (packets 0: no feedback since).
    Measure take();
    // The rate of a queue building among the packets added since the last take, as the next take
    // will give it (Measure::onsetKbps), or with fewer packets and less growth; negative: none.
    int onsetKbps(int minPackets = OnsetPackets, double minGrowthMs = OnsetGrowthMs);
    // The queue standing on the path as the packets added since the last take show it (their
    // mean delay above the lowest mean of the last BaseTakes takes); negative: not known.
    double queueMs() const;

    // Rates are measured over at least this span and this many packets (fewer say nothing of
    // a rate).
    static constexpr qint64 MinSpanNs = 20'000'000;
    static constexpr int MinPackets = 4;
    static constexpr int BaseTakes = 150;
    static constexpr int OnsetPackets = 6;
    static constexpr double OnsetShare = 0.5;
    static constexpr double OnsetGrowthMs = 20.0;
    static constexpr double OnsetSlackMs = 2.0;
    // The first packets out of a queue that builds, too few to cut the rate on, but enough to
    // hold the pacer to their rate until the next feedback (see SendPacer::holdTo).
    static constexpr int HoldPackets = 4;
    static constexpr double HoldGrowthMs = 10.0;
    // The pacer stays held while a queue of this stands (the feedback after the hold shows the
    // queue held, no longer building: lifted then, the pacer's bursts fill it).
    static constexpr double HeldQueueMs = 20.0;

private:
    // The packets reported missing and not reported since, with the take that saw them.
    struct Missing
    {
        int take;
        int bytes;
    };
    QHash<quint16, Missing> m_missing;
    qint64 m_lateBytes = 0;
    int m_takes = 0;
    int m_lost = 0;
    // Packets counted with their bytes and times: a rate over them counts the bytes of all but the
    // first, over the span from the first one's time to the last one's.
    struct Timed
    {
        int packets = 0;
        qint64 bytes = 0;
        qint64 firstNs = -1, lastNs = -1, firstBytes = 0;

        void add(qint64 ns, int packetBytes)
        {
            ++packets;
            bytes += packetBytes;
            if (firstNs < 0 || ns < firstNs) {
                firstNs = ns;
                firstBytes = packetBytes;
            }
            lastNs = std::max(lastNs, ns);
        }
        qint64 spanNs() const { return lastNs - firstNs; }
        int kbps() const { return int(double(bytes - firstBytes) * 8.0 * 1e6 / double(spanNs())); }
    };
    // This take's packets as sent (not those reported late) and as arrived.
    Timed m_sent, m_arrived;
    // Of those, the ones that arrived (not late), for the queue building within the take.
    struct Arrival
    {
        qint64 arrivedNs, sentNs;
        int bytes;
    };
    std::vector<Arrival> m_arrivals;
    double m_delaySumMs = 0;
    double m_lastMeanDelayMs = 0;
    bool m_hasLastDelay = false;
    // The candidates for the lowest mean delay of the last BaseTakes takes: (take, mean), the
    // means rising.
    std::deque<std::pair<int, double>> m_lowest;
    // The probe watched, and what its packets say so far.
    struct Span
    {
        Timed sent, arrived;
    };
    qint64 m_probeFromNs = -1, m_probeUntilNs = -1;
    Span m_probe;
    bool m_probeDone = false;
};

// The send rate of a connection, from what the receiver reports about the packets it got.
// Two controllers, the lower one wins, and the result stays between a floor and the
// negotiated cap:
// - delay-based, from transport-wide feedback: when the receiver's inter-arrival times grow
//   against the send times (a queue builds on the path), or the receiver got much less than
//   was sent over the same window (the path carries less than it is given: a full queue drops
//   the rest), at two looks in a row (at one when under a third arrived, or when the window's
//   last packets left a queue building within it at under half the rate they came: then what
//   they arrived at is what the receiver got), the rate drops at once to 85 % of what the
//   receiver got (but by no more than three quarters at once); a queue standing on the path
//   that does not drain (the rate only a little over the path's) at two looks in a row cuts it
//   to what the receiver got over the last half second's looks at which it stood, less the
//   share that drains the queue within a second down to the one the rate holds at (2 to 25 %);
//   while a smaller queue stands the rate holds, and once the queue a cut found has drained it
//   goes back to 95 % of what arrived at the cut; while the delay is steady and no queue stands
//   it grows by 8 % a second, and after 1 s without any sign of congestion (see m_calmMs)
//   faster, up to twice a second within half a second more, but no further than 1.25 times
//   what arrived, and not while the rate that arrived at the last cut holds (until 1.1 times it
//   arrives over half a second): a limit that has gone is found sooner; while the queue drains
//   it holds (see OveruseThresholdMs; a receiver whose arrival times swing both ways, a
//   busy machine's, raises the threshold to 2.5 times the usual swing, up to 100 ms);
// - loss-based, from the receiver reports (and the transport-wide feedback's loss): under
//   2 % loss it grows as the delay-based rate does, from 2 to 10 % it holds, above 10 % it is
//   cut by (1 - loss / 2).
// Decreases come at most once per round trip (and at least 300 ms apart; after a delay-based one
// 1.5 s more, the time its effect takes to show in the feedback), so that one congestion episode
// is answered once, not at every report that still shows it.
// Pure arithmetic: the caller feeds reports with their time and reads the target back.
class BandwidthEstimator
{
public:
    // What one look at the receiver's feedback found. Negative values: not known this time.
    struct Report
    {
        qint64 nowMs = 0;
        // Fraction of the packets lost since the last report (0..1).
        double lossFraction = -1;
        // Growth of the path's queue since the last report's feedback, in ms (see
        // ArrivalMeter). Known when hasDelay is set (it may be negative: the queue drains); not
        // set when no feedback came since the last report.
        double queueGrowthMs = 0;
        bool hasDelay = false;
        // What the receiver got of the packets the feedback since the last report covers (timed
        // over their arrivals), and what was sent of them (timed over their sending): the
        // feedback window.
        int receivedKbps = -1;
        int windowSentKbps = -1;
        double roundTripMs = -1;
        // What we sent over the feedback window.
        int sentKbps = -1;
        // The share of the packets the transport-wide feedback since the last report showed
        // lost (negative: not known); whatever the receiver reports.
        double feedbackLossFraction = -1;
        // The result of a probe, once all its packets were reported (see ArrivalMeter).
        bool probeDone = false;
        int probeSentKbps = -1;
        int probeReceivedKbps = -1;
        double probeLossFraction = -1;
        // The queue standing on the path, in ms (see ArrivalMeter); negative: not known.
        double queueMs = -1;
        // What the feedback since the last report first showed missing, and what arrived late
        // of what earlier reports showed missing, in bytes (see ArrivalMeter).
        qint64 missingBytes = 0;
        qint64 lateBytes = 0;
        // The rate of a queue that built on the path within the feedback window (see
        // ArrivalMeter::Measure::onsetKbps); negative: none.
        int onsetKbps = -1;
    };

    enum class Usage { Normal, Over, Under };

    // The rate starts at the cap (a LAN link needs no ramp) and is cut from there.
    explicit BandwidthEstimator(int capKbps, int floorKbps = DefaultFloorKbps);

    // A new negotiated cap: the target never exceeds it (and starts over at it when the
    // target was at the old cap).
    void setCap(int kbps);
    int capKbps() const { return m_cap; }
    int floorKbps() const { return m_floor; }

    // Feeds one report; true when the target changed by at least 5 % or 50 kbps (what is
    // worth telling an encoder).
    bool update(const Report &report);

    int targetKbps() const;
    // What the encoder is told: the target, less a share for packet headers (about 5 % of a
    // full packet) and retransmissions, and less what the encoder was seen to send beyond what it
    // was told (busy content makes frames larger than their share of the bitrate). The sent rate
    // is averaged over about a second of time. The share shrinks (by up to 5 % a report, down to
    // 40 %) while the average exceeds the target and grows back (2 % a report, up to 95 %) while
    // it stays under it; at once to 95 % while the path is calm (no sign of congestion for a
    // second), with no queue standing and no loss in the feedback for a second: the target then
    // holds what the path carries (a probe that raised it found so), and an encoder told half of
    // it leaves the rest unused. An encoder that sends most of the 95 % but less than it is told
    // (skipping frames of busy content) is told more, as much as it falls short, up to 115 % of
    // the target (at a held limit the pacer holds what leaves to the target), until it sends the
    // 95 %; what made up stays through a cut until the sent rate's average since spans half a
    // second.
    int encoderKbps() const;
    double encoderShare() const { return m_encoderShare; }
    int delayBasedKbps() const { return int(m_delayBased); }
    // The path's limit was found (a queue built at the rate that arrived at a delay-based cut, or
    // a probe was spread out by one) and holds, or a queue stands on the path (as much as holds the
    // rate): more than the target does not get through, and bursts over it build the queue.
    bool pathLimited() const;
    int lossBasedKbps() const { return int(m_lossBased); }
    // Of the queue standing on the path, what our cuts did not drain: another flow's.
    double othersQueueMs() const { return m_othersQueueMs; }
    Usage usage() const { return m_usage; }
    double overuseThresholdMs() const;
    // The sent rate as the reports gave it, averaged over about a second (negative: not known).
    int sentAverageKbps() const { return int(m_sentAverage); }

    // Probing: an encoder that sends well under the target shows nothing of whether the path
    // carries more, so a calm path whose target is under the cap is tried now and then with a
    // short burst of padding, the whole connection sending at twice the target (never above the
    // cap) for ProbeDurationMs, while no queue stands on the path (ProbeQueueMs) and the feedback
    // has shown no loss for a second (a lossy path fails every probe). A probe whose packets all
    // arrived as fast as they were sent, with no queue standing and no loss, raises the rate at
    // once to what arrived; one whose packets all arrived, but spread out by a queue, raises it
    // no further than 85 % of what arrived (a cut's share: the path's rate) and brings a rate
    // over what arrived down to it; any other raises nothing, and the next waits ProbeRetryMs,
    // twice as long after each further one that fails (up to MaxProbeRetryMs: a held limit is not
    // tried every few seconds). A target near the rate that arrived at the last cut, while that
    // holds, is probed at 1.3 times only (at a limit that holds, a third of the queue). The
    // packets of a probe that queued arrive late, after packets sent later that took a faster
    // way: a shortfall is not counted as overuse until they can have come, nor the queue's growth
    // while the probe's result is awaited.
    struct Probe
    {
        int kbps = 0; // 0: none
        int durationMs = 0;
    };
    // The probe to send now, if one is due; it then counts as sent, and the reports that follow
    // are read for its result.
    Probe startProbe(qint64 nowMs);
    bool probing() const { return m_probeStartMs >= 0; }
    static constexpr int ProbeDurationMs = 50;
    static constexpr double ProbeQueueMs = 20.0;
    static constexpr double ProbeFactor = 2.0;
    static constexpr qint64 ProbeRetryMs = 3000;
    static constexpr qint64 MaxProbeRetryMs = 12000;

    // The picture's scale (1 = the full size) that fits the target: a step down when the
    // target leaves fewer than half the bits per pixel the cap gives the full size, a step up
    // only once the larger size fits with a margin (no flapping between two sizes), the path has
    // been calm for a second, the rate that arrived at the last cut (while that limit holds)
    // fits it too, and no step down came within the last five seconds.
    double scale() const { return Scales[m_scaleStep]; }
    // The step of Scales that follows `currentStep` for a target of that share of the cap.
    static int scaleStep(int currentStep, double targetShare);

    static constexpr int DefaultFloorKbps = 150;
    // A queue that grows by more than this within a feedback window, or a receiver that got
    // less than ShortfallShare of what was sent over it, at OveruseReports reports in a row,
    // means overuse; a queue that shrinks by more, underuse.
    static constexpr double OveruseThresholdMs = 25.0;
    static constexpr double MaxOveruseThresholdMs = 100.0;
    static constexpr double ShortfallShare = 0.5;
    static constexpr int OveruseReports = 2;
    // A window that carried under this share of what was sent is overuse at once: paced, no
    // burst makes a window look like that, only a queue dropping most of what comes.
    static constexpr double SevereShortfallShare = 0.35;
    static constexpr double Scales[] = {1.0, 0.75, 0.5, 1.0 / 3.0, 0.25};

private:
    void updateScale();
    bool mayDecrease(qint64 nowMs, double roundTripMs, qint64 minIntervalMs) const;
    // The mean of what arrived over the recent looks (only those at which our queue stood, with
    // fullOnly), if there are at least minLooks of them; negative otherwise.
    double arrivedKbps(bool fullOnly, int minLooks) const;
    // The queue our own rate keeps on the path (negative: not known).
    double ownQueueMs() const { return m_queueMs - m_othersQueueMs; }

    int m_cap;
    int m_floor;
    double m_delayBased;
    double m_lossBased;
    Usage m_usage = Usage::Normal;
    int m_overuseCount = 0;
    double m_swingMs = OveruseThresholdMs / 2.5; // the usual size of a window's queue growth
    qint64 m_lastUpdateMs = -1;
    qint64 m_lastDecreaseMs = -1;
    bool m_lastDecreaseByDelay = false;
    double m_roundTripMs = 100;
    int m_reported; // the target last reported as changed
    int m_scaleStep = 0;
    qint64 m_lastScaleDownMs = -1;
    double m_encoderShare = MaxEncoderShare;
    double m_sentAverage = -1; // kbps, averaged over the reports
    double m_sentAverageSpanMs = 0; // the time the average covers since it started
    qint64 m_lastSentMs = -1; // the report that last gave a sent rate
    double m_calmMs = 0; // how long the reports have shown no sign of congestion
    double m_pathKbps = -1; // what arrived at the last delay-based cut (see PathGoneShare)
    // The looks of the last PathMeasureMs that measured what arrived, and whether a queue of
    // ours stood at them (the path carried all it could).
    struct Look
    {
        qint64 atMs;
        double receivedKbps;
        bool full;
    };
    std::deque<Look> m_looks;
    double m_othersQueueMs = 0; // of the standing queue, what our cuts did not drain
    double m_standingCutQueueMs = -1; // the standing queue that brought the last cut
    bool m_drainingQueue = false; // the queue the last delay-based cut found has not drained yet
    qint64 m_probeStartMs = -1; // the probe whose result is awaited
    qint64 m_nextProbeMs = 0;
    qint64 m_probeRetryMs = ProbeRetryMs;
    qint64 m_probeQuietUntilMs = -1; // a shortfall before this is a probe's queue
    double m_queueMs = -1; // the standing queue the last feedback showed
    qint64 m_lastMissingBytes = 0; // what the last report showed missing
    bool m_lastShortfall = false; // whether the last report counted as overuse by its shortfall alone
    qint64 m_lastLossMs = -1; // when the feedback last showed loss
public:
    static constexpr double MaxEncoderShare = 0.95;
    static constexpr double MinEncoderShare = 0.4;
};

} // namespace obrtc
