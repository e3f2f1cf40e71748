#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

typedef struct _GstElement GstElement;

namespace obrtc {

struct InboundActivity;

// A note in the log when a remote that was heard regularly goes silent. While the connection
// carries media the remote's packets (media, control reports, data) come in a rhythm of their
// own; once it has been heard twice, a silence of three times its longest gap so far (and at
// least the silence limit) is logged, and so is the next packet. Silence says nothing about the
// path: a receiver that sends nothing is the usual case, and whether the remote is still there
// is the ICE agent's business (its checks answered or not), so the connection's state does not
// follow this watch. Lives on the peer's thread; looks once a second.
class InboundWatch : public QObject
{
    Q_OBJECT
public:
    // `carriesMedia` says whether media is expected to flow now; `number` (the peer's) opens the log lines.
    InboundWatch(std::function<bool()> carriesMedia, std::function<int()> number, QObject *parent = nullptr);

    // The connection whose transports are watched (null: none); its packets count afresh.
    void setConnection(GstElement *webrtc);
    // Watches the connection's transports (and those a later negotiation adds).
    void start();
    void stop();

    // The name of the connection's pipeline, which opens the watch's log lines after the
    // peer's number.
    QString connectionName() const;

private:
    void check();

    std::function<bool()> m_carriesMedia;
    std::function<int()> m_number;
    QTimer m_timer;
    GstElement *m_webrtc = nullptr; // not owned; valid while watching
    std::shared_ptr<InboundActivity> m_activity;
    quint64 m_seen = 0;       // packets counted at the last look
    int m_heard = 0;          // looks that found new packets
    qint64 m_lastHeardMs = 0; // monotonic, of the last such look
    qint64 m_longestGapMs = 0;
    bool m_silent = false;
};

} // namespace obrtc
