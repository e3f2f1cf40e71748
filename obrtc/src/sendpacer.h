#pragma once

#include <QtGlobal>

#include <memory>
#include <mutex>

typedef struct _GstPad GstPad;

namespace obrtc {

// The arithmetic of pacing: a token bucket filled at the pacing rate and holding at most
// BurstMs of it. A packet may go once the bucket is not in debt; what it costs may take the
// bucket below zero, and the next packet waits until the debt is paid. So over any stretch of
// time no more goes out than the rate allows, plus BurstMs of it and one packet.
class PacingBudget
{
public:
    static constexpr qint64 BurstMs = 5;

    // 0 kbps: not paced (every packet goes at once).
    void setRate(int kbps, qint64 nowNs);
    int kbps() const { return m_kbps; }
    // How long a packet that wants to go at nowNs waits (0: it goes now).
    qint64 waitNs(qint64 nowNs);
    // A packet of `bytes` went at nowNs.
    void spend(qint64 nowNs, qint64 bytes);

private:
    void refill(qint64 nowNs);
    double depth() const;

    int m_kbps = 0;
    double m_tokens = 0; // bytes; negative: in debt
    qint64 m_lastNs = -1;
};

// Paces the media of one connection at the rate congestion control estimates for it: the
// video packets wait on their way to the connection (on the encoder's thread, so that an
// encoder ahead of the rate waits too, and the pictures it has no time for are dropped before
// they are encoded) and the retransmissions, which go another way, count against the same
// budget. Without it a picture goes out as fast as the machine can send it, and a large one
// (a key frame) overflows the queue of a limited link at once. Thread-safe.
class SendPacer
{
public:
    // 0: not paced.
    void setRateKbps(int kbps);
    int rateKbps() const;
    // Blocks the calling thread until a packet of `bytes` may go, and counts it; it does not
    // wait while the pad flushes (the stream is stopping).
    void pace(qint64 bytes, GstPad *pad);
    // A packet that went out without waiting (a retransmission): later ones wait for it.
    void spend(qint64 bytes);

    // Paces every buffer that leaves `pad` (a probe holding the pacer).
    static void attach(const std::shared_ptr<SendPacer> &pacer, GstPad *pad);

private:
    mutable std::mutex m_mutex;
    PacingBudget m_budget;
};

} // namespace obrtc
