/*
 * Keeps one statistics callback per track, in separate maps for local and remote tracks keyed by
 * the track's uuid, and asks webrtcbin for the figures of a track's pad. The reply arrives through
 * a GStreamer promise, is turned into JSON and completed with the track's own frame counts. It is
 * then queued to the callback, whose completion signals are passed on by this object. A track has
 * to be added before a request for it has any effect.
 */
#include <obrtc/peerstatistics.h>

#include <obrtc/gstincludes.h>
#include <obrtc/mediacounters.h>
#include <obrtc/observers.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace obrtc {

namespace {

// One statistics request of one track.
struct StatsRequest
{
    // The request shares the counter but not the callback, so removing the track while a reply is
    // pending leaves this pointer null and the report is dropped.
    QPointer<StatsCollectorCallback> callback;
    std::shared_ptr<FrameCounter> frames;
    bool inbound = false;
};

void completeReport(QJsonArray &report, const StatsRequest &request)
{
    // Without a counter the engine's report goes out unchanged.
    if (!request.frames)
        return;
    const FrameCounter::Snapshot frames = request.frames->snapshot();
    const QString rtpType = request.inbound ? QStringLiteral("inbound-rtp") : QStringLiteral("outbound-rtp");
    for (int i = 0; i < report.size(); ++i) {
        QJsonObject object = report.at(i).toObject();
        if (object.value(QStringLiteral("type")).toString() != rtpType)
            continue;
        if (request.inbound) {
            object.insert(QStringLiteral("framesReceived"), double(frames.frames));
            object.insert(QStringLiteral("framesDecoded"), double(frames.frames));
        } else {
            object.insert(QStringLiteral("framesSent"), double(frames.frames));
            object.insert(QStringLiteral("framesEncoded"), double(frames.frames));
        }
        object.insert(QStringLiteral("framesPerSecond"), frames.fps);
        object.insert(QStringLiteral("frameWidth"), frames.width);
        object.insert(QStringLiteral("frameHeight"), frames.height);
        // The object taken from the array is a copy, so the edits count only once it is written
        // back.
        report[i] = object;
    }
    // A width of 0 adds no track entry. With 640 by 480 known, even an empty report gains one
    // entry holding that size.
    if (frames.width > 0)
        report.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("track")},
                                  {QStringLiteral("id"), QStringLiteral("track")},
                                  {QStringLiteral("frameWidth"), frames.width},
                                  {QStringLiteral("frameHeight"), frames.height}});
}

} // namespace

PeerStatistics::PeerStatistics(QObject *parent)
    : QObject(parent)
{
}

PeerStatistics::~PeerStatistics()
{
    qDeleteAll(m_local);
    qDeleteAll(m_remote);
}

QMap<QString, StatsCollectorCallback *> &PeerStatistics::map(int course)
{
    return course == PeerConfig::Local ? m_local : m_remote;
}

void PeerStatistics::add(int course, const TrackConfig &entry)
{
    // map() takes every course but Local for remote, so a third value must be turned away here.
    if (course != PeerConfig::Local && course != PeerConfig::Remote)
        return;
    QMap<QString, StatsCollectorCallback *> &callbacks = map(course);
    // A second add keeps the first callback; overwriting the entry would leak it, as only the maps
    // own the callbacks.
    if (callbacks.contains(entry.uuid()))
        return;
    auto *callback = new StatsCollectorCallback(course, entry.id());
    callback->moveToThread(thread());
    if (course == PeerConfig::Local)
        connect(callback, &StatsCollectorCallback::localReportCompleted, this, &PeerStatistics::localReportCompleted);
    else
        connect(callback, &StatsCollectorCallback::remoteReportCompleted, this, &PeerStatistics::remoteReportCompleted);
    callbacks.insert(entry.uuid(), callback);
}

void PeerStatistics::remove(int course, const TrackConfig &entry)
{
    if (StatsCollectorCallback *callback = map(course).take(entry.uuid())) {
        // Deletion waits for the event loop, so the callback is cut off first: a report delivered
        // in between goes no further.
        disconnect(callback, nullptr, this, nullptr);
        callback->deleteLater();
    }
}

void PeerStatistics::clear()
{
    for (QMap<QString, StatsCollectorCallback *> *callbacks : {&m_local, &m_remote}) {
        for (StatsCollectorCallback *callback : qAsConst(*callbacks))
            disconnect(callback, nullptr, this, nullptr);
        qDeleteAll(*callbacks);
        callbacks->clear();
    }
}

bool PeerStatistics::has(int course, const QString &uuid) const
{
    return (course == PeerConfig::Local ? m_local : m_remote).contains(uuid);
}

void PeerStatistics::request(int course, GstElement *webrtc, const QString &uuid, GstPad *pad,
                             const std::shared_ptr<FrameCounter> &frames)
{
    StatsCollectorCallback *callback = map(course).value(uuid);
    if (!callback || !webrtc || !pad)
        return;
    auto *request = new StatsRequest{callback, frames, course == PeerConfig::Remote};
    GstPromise *promise = gst_promise_new_with_change_func(
        [](GstPromise *promise, gpointer user) {
            const StatsRequest &request = *static_cast<StatsRequest *>(user);
            // A missing reply still yields a report, empty but for what the frame counter can add.
            const GstStructure *reply = gst_promise_get_reply(promise);
            QJsonArray report = reply ? StatsCollectorCallback::statsToJson(reply) : QJsonArray();
            completeReport(report, request);
            const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Compact);
            QPointer<StatsCollectorCallback> target = request.callback;
            if (target)
                QMetaObject::invokeMethod(
                    target.data(), [target, json]() { if (target) target->onStatsDelivered(json); },
                    Qt::QueuedConnection);
            // Gives up the reference from creation; the request is deleted with the promise, when
            // its last reference goes.
            gst_promise_unref(promise);
        },
        request, [](gpointer user) { delete static_cast<StatsRequest *>(user); });
    g_signal_emit_by_name(webrtc, "get-stats", pad, promise);
}

} // namespace obrtc
