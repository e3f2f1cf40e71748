#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

typedef struct _GstElement GstElement;

namespace obrtc {

struct InboundActivity;

// Loss of a remote that went silent. While the connection carries media the remote's packets
// (media, control reports, data) come in a rhythm of their own; once it has been heard twice,
// a silence of three times its longest gap so far (and at least the silence limit) counts as
// lost until it is heard again. A remote that sends nothing on its own is left to the ICE
// agent's checks. Lives on the peer's thread; looks once a second.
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

Q_SIGNALS:
    void silent();
    void heardAgain();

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
