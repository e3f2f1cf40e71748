#pragma once

#include <obrtc/peerconfig.h>

#include <QMap>
#include <QObject>
#include <QString>

#include <memory>

typedef struct _GstElement GstElement;
typedef struct _GstPad GstPad;

namespace obrtc {

class StatsCollectorCallback;
struct FrameCounter;

// The statistics of a peer's tracks: one collector per local and per remote track (by track
// uuid), and the engine's report for a track's pad completed with the frame counts the engine
// does not keep. Used on the peer's thread, where the collectors' reports arrive.
class PeerStatistics : public QObject
{
    Q_OBJECT
public:
    explicit PeerStatistics(QObject *parent = nullptr);
    ~PeerStatistics() override;

    void add(int course, const TrackConfig &entry);
    void remove(int course, const TrackConfig &entry);
    void clear();
    bool has(int course, const QString &uuid) const;

    // Asks the engine for the report of one track's pad; the collector of that track gets it.
    void request(int course, GstElement *webrtc, const QString &uuid, GstPad *pad,
                 const std::shared_ptr<FrameCounter> &frames);

Q_SIGNALS:
    void localReportCompleted(QString descriptor, QString report);
    void remoteReportCompleted(QString descriptor, QString report);

private:
    QMap<QString, StatsCollectorCallback *> &map(int course);

    QMap<QString, StatsCollectorCallback *> m_local;
    QMap<QString, StatsCollectorCallback *> m_remote;
};

} // namespace obrtc
