#pragma once

#include <obrtc/bandwidthestimator.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

typedef struct _GstElement GstElement;

namespace obrtc {

struct RetransmissionBudget;
struct FeedbackSink;
class SendPacer;

// Congestion control of one connection's video: it reads what the receiver reported (the
// packets of the transport-wide feedback, as each feedback message arrives, and the report
// blocks of its receiver reports, five times a second), feeds the estimator and hands the
// target bitrate (never above the negotiated cap) and the picture scale that fits it to
// `apply`. Lives on the peer's thread.
class SendRateControl : public QObject
{
    Q_OBJECT
public:
    // apply(kbps, scale) sets every video encoder's bitrate and the size of the pictures
    // going into it (scale 1: as captured). It is called at every look, so that a bin added
    // since gets the current values; it has to be cheap when nothing changes.
    using Apply = std::function<void(int kbps, double scale)>;
    explicit SendRateControl(Apply apply, QObject *parent = nullptr);
    ~SendRateControl() override;

    // The connection whose sessions are read (null: none, and the looks stop). A new
    // connection starts over at the cap.
    void setConnection(GstElement *webrtc);
    // The negotiated video bitrate.
    void setCap(int kbps);
    int capKbps() const { return m_estimator->capKbps(); }
    int targetKbps() const { return m_estimator->targetKbps(); }
    // The pacer of the connection's media, at a multiple of the target rate or at the path's
    // limit (retransmissions count against it).
    const std::shared_ptr<SendPacer> &pacer() const { return m_pacer; }
    double scale() const { return m_estimator->scale(); }

    // Looks now (the timer does it on its own).
    void look();

    // Feedback came: looks now, or as soon as looks are MinLookSpacingMs apart (urgent: now;
    // it shows a queue building on the path).
    void feedbackArrived(bool urgent);

    // Bounds what a retransmission element (rtprtxsend) answers to `kbps` and makes its answers
    // wait for `pacer`; null: its formats are not negotiated yet.
    static std::shared_ptr<RetransmissionBudget> budgetRetransmissions(GstElement *rtxsend,
                                                                       const std::shared_ptr<SendPacer> &pacer,
                                                                       int kbps, int roundTripMs);

private:
    // Reads the feedback packets of the session's element as they arrive (once each).
    void watchFeedback(GstElement *session);
    GstElement *rtpBin() const;
    // Bounds the retransmissions of the connection's retransmission elements (once each).
    void limitRetransmissions(GstElement *rtpbin);
    // Sends a probe's padding: retransmissions of the video's latest packets, asked for from
    // its retransmission element.
    void sendProbe(const BandwidthEstimator::Probe &probe);

    Apply m_apply;
    std::unique_ptr<BandwidthEstimator> m_estimator;
    std::shared_ptr<SendPacer> m_pacer;
    QTimer m_timer;
    QElapsedTimer m_clock;
    GstElement *m_webrtc = nullptr; // not owned; valid while set
    int m_cap;
    // The receiver's report blocks seen at the last look: the same ones again tell nothing new.
    quint64 m_lastReportKey = 0;
    // The feedback packets of the current connection since the last look.
    std::shared_ptr<FeedbackSink> m_feedback;
    qint64 m_lastLookMs = -1;
    // The bytes our streams had sent at the last look, and when.
    quint64 m_lastOctets = 0;
    qint64 m_lastOctetsMs = -1;
    int m_loggedEncoderKbps = 0; // the encoder's bitrate in the last log line
    // The retransmission budgets of the connection's retransmission elements, their rate, and
    // the round trip the receiver reports last gave.
    std::vector<std::shared_ptr<RetransmissionBudget>> m_budgets;
    int m_retransmissionKbps = 0;
    int m_roundTripMs = 0;
};

} // namespace obrtc
