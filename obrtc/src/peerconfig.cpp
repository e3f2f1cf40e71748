/*
 * Keeps a peer's tracks in two lists, one per course, and finds them by linear search. A course
 * value is first turned into its list: changes go through a pointer, lookups through a const
 * reference. Lookups hand back copies, and a null TrackConfig stands for no match. Adding a track
 * first removes its equals, so they do not pile up. Nothing here locks, so callers have to keep to
 * one thread.
 */
#include <obrtc/peerconfig.h>

#include <QDebug>

namespace obrtc {

namespace {
// Static, so that courseRef() can return a reference that outlives the call when the course is
// neither Local nor Remote.
const QList<TrackConfig> &emptyCourse()
{
    static const QList<TrackConfig> empty;
    return empty;
}
} // namespace

QList<TrackConfig> *PeerConfig::course(const TrackCourse &course)
{
    if (course == Local)
        return &m_localTracks;
    if (course == Remote)
        return &m_remoteTracks;
    // Null for an unknown course value: addTrack() and removeTrack() check for it before they
    // touch the list.
    return nullptr;
}

const QList<TrackConfig> &PeerConfig::courseRef(const TrackCourse &course) const
{
    if (course == Local)
        return m_localTracks;
    if (course == Remote)
        return m_remoteTracks;
    return emptyCourse();
}

void PeerConfig::addTrack(const TrackCourse &courseValue, const TrackConfig &track)
{
    QList<TrackConfig> *list = course(courseValue);
    const TrackConfig existing = findTrack(courseValue, track);
    if (existing.isNull()) {
        qDebug() << "PeerConfig::addTrack - Adding new track:" << track.toString();
    } else {
        qDebug() << "PeerConfig::addTrack - Removing existing track before adding:" << track.toString();
        // Every equal entry goes before the new one is appended, so the new values win and the
        // track moves to the end: with A and B stored, adding A again leaves B, A.
        removeTrack(courseValue, track);
    }
    // An unknown course gets this far because findTrack() searched the empty list and found
    // nothing.
    if (!list)
        return;
    list->append(track);
    if (courseValue == Local)
        qDebug() << "Added to local course. Total local tracks:" << list->size();
    else
        qDebug() << "Added to remote course. Total remote tracks:" << list->size();
}

TrackConfig PeerConfig::findTrack(const TrackCourse &courseValue, const TrackConfig &track) const
{
    const QList<TrackConfig> &list = courseRef(courseValue);
    for (const TrackConfig &candidate : list) {
        if (candidate == track) {
            qDebug() << "PeerConfig::findTrack - Found matching track:" << candidate.toString();
            return candidate;
        }
    }
    // A miss is logged as a warning even where it is expected, as when addTrack() takes a new
    // track.
    qWarning() << "obrtc::TrackConfig obrtc::PeerConfig::findTrack(const TrackCourse&, const obrtc::TrackConfig&) const"
               << "TrackConfig not found, searching for:" << track.toString() << "Available tracks in"
               << (courseValue == Local ? "local" : "remote") << "course:" << list.size();
    for (const TrackConfig &candidate : list)
        qWarning() << "  Available:" << candidate.toString();
    return TrackConfig();
}

TrackConfig PeerConfig::findTrackById(const TrackCourse &courseValue, const QString &id) const
{
    for (const TrackConfig &candidate : courseRef(courseValue)) {
        if (candidate.id() == id) {
            qDebug() << "TrackConfig found for id:" << id;
            return candidate;
        }
    }
    qWarning() << "TrackConfig not found for id:" << id;
    return TrackConfig();
}

TrackConfig PeerConfig::findTrackByMediaStreamId(const TrackCourse &courseValue, const QString &mediaStreamId) const
{
    // The match nearest the front of the list wins when several tracks share a stream, and a miss
    // is not logged.
    for (const TrackConfig &candidate : courseRef(courseValue)) {
        if (candidate.mediaStreamId() == mediaStreamId)
            return candidate;
    }
    return TrackConfig();
}

TrackConfig PeerConfig::findTrackByUuid(const TrackCourse &courseValue, const QString &uuid) const
{
    for (const TrackConfig &candidate : courseRef(courseValue)) {
        if (candidate.uuid() == uuid)
            return candidate;
    }
    return TrackConfig();
}

void PeerConfig::removeTrack(const TrackCourse &courseValue, const TrackConfig &track)
{
    if (QList<TrackConfig> *list = course(courseValue))
        list->removeAll(track);
}

QList<TrackConfig> PeerConfig::tracks(const TrackCourse &courseValue) const
{
    if (courseValue != Local && courseValue != Remote) {
        qDebug() << "Non handled track course";
        return {};
    }
    // The caller gets a list of its own, which later additions and removals do not change.
    return courseRef(courseValue);
}

bool PeerConfig::hasLocalPresentationTracks() const
{
    bool found = false;
    for (const TrackConfig &track : m_localTracks) {
        if (track.added()
            && (track.id() == QLatin1String("screenAD") || track.id() == QLatin1String("screenPreview")
                || track.id() == QLatin1String("cameraAD"))) {
            qDebug() << "Track config found";
            found = true;
        }
    }
    return found;
}

bool PeerConfig::hasRemotePresentationTracks() const
{
    for (const TrackConfig &track : m_remoteTracks) {
        // Being in the list is not enough: an entry counts only while its added() is true.
        if (track.added()
            && (track.id() == QLatin1String("screen") || track.id() == QLatin1String("camera")
                || track.id() == QLatin1String("audioloopback")))
            return true;
    }
    return false;
}

void PeerConfig::clear()
{
    m_localTracks.clear();
    m_remoteTracks.clear();
}

} // namespace obrtc
