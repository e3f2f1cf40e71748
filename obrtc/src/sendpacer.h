#pragma once

#include <QtGlobal>

#include <memory>
#include <mutex>

typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;

namespace obrtc {

// The arithmetic of pacing: a token bucket filled at the pacing rate and holding at most
// BurstMs of it. A packet may go once the bucket is not in debt; what it costs may take the
// bucket below zero, and the next packet waits until the debt is paid. So over any stretch of
// time no more goes out than the rate allows, plus BurstMs of it and one packet. After a quiet
// spell (nothing sent for QuietMs, or nothing yet) the bucket holds QuietBurstMs of the rate: the
// first picture of a share, a key frame of a whole screen, goes out at once up to that.
class PacingBudget
{
public:
    static constexpr qint64 BurstMs = 5;
    static constexpr qint64 QuietMs = 1000;
    static constexpr qint64 QuietBurstMs = 100;

    // 0 kbps: not paced (every packet goes at once).
    void setRate(int kbps, qint64 nowNs);
    int kbps() const { return m_kbps; }
    // How long a packet that wants to go at nowNs waits (0: it goes now).
    qint64 waitNs(qint64 nowNs);
    // A packet of `bytes` went at nowNs.
    void spend(qint64 nowNs, qint64 bytes);

private:
    void refill(qint64 nowNs);
    double bytes(qint64 ms) const;

    int m_kbps = 0;
    double m_tokens = 0; // bytes; negative: in debt
    qint64 m_lastNs = -1;
    qint64 m_lastSpentNs = -1;
};

// Paces the video of one connection at a multiple of the rate congestion control estimates for
// it, as libwebrtc's pacer does: a picture's packets leave in a small part of its interval
// instead of spread over all of it (the receiver's jitter buffer waits for a picture's last
// packet), and a picture larger than its share (a key frame) does not overflow the queue of a
// limited link at once. Where congestion control has found the path's limit (a queue built at
// that rate) or sees a queue standing on the path, it paces at the rate itself: bursts over a
// held limit build the queue the controller reads as overuse. From the feedback that first shows
// a queue building it paces no faster than the queue drains (see holdTo). The packets wait in a
// queue of their own after the encoder (see createQueue), so that pacing never holds the encoder
// back while the path has room; the retransmissions, which go another way, wait for the same
// budget. Thread-safe.
class SendPacer
{
public:
    // The pacing rate against the target, and against a held limit.
    static constexpr double Factor = 2.5;
    static constexpr double LimitedFactor = 1.0;
    // The pictures the queue after the encoder holds, by their time stamps: an encoder further
    // ahead of the pacing waits (and the pictures it has no time for are dropped before they are
    // encoded).
    static constexpr qint64 QueueMs = 100;

    // The connection's target rate (0: not paced); limited: the path's limit was found.
    void setTarget(int kbps, bool limited);
    // A queue is building on the path, and its packets leave it at this rate: no faster than it,
    // whatever the target, until the next hold (0: none; each feedback sets it).
    void holdTo(int kbps);
    // The pacing rate.
    int rateKbps() const;
    // Blocks the calling thread until a packet of `bytes` may go, and counts it; it does not
    // wait while the pad flushes (the stream is stopping).
    void pace(qint64 bytes, GstPad *pad);

    // A queue whose thread sends the packets at the pacer's pace; null pacer: not paced.
    static GstElement *createQueue(const std::shared_ptr<SendPacer> &pacer);

private:
    void applyRate(); // with the lock held

    mutable std::mutex m_mutex;
    PacingBudget m_budget;
    int m_targetRateKbps = 0; // the rate the target gives
    int m_holdKbps = 0;
};

} // namespace obrtc
