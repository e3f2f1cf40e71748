/*
 * Declares the record of local and remote tracks that a peer keeps. It only does bookkeeping:
 * adding or removing an entry here does not touch the connection itself.
 */
#pragma once

#include <obrtc/trackconfig.h>

#include <QList>
#include <QString>

namespace obrtc {

// A peer's bookkeeping of its tracks: the ones this client sends (Local) and
// the ones it receives (Remote).
class PeerConfig
{
public:
    enum TrackCourse : int {
        Local = 0,
        Remote = 1,
    };

    PeerConfig() = default;

    void addTrack(const TrackCourse &course, const TrackConfig &track);
    // Returns a copy, or a null TrackConfig when nothing matches; a changed copy reaches the list
    // only through addTrack().
    TrackConfig findTrack(const TrackCourse &course, const TrackConfig &track) const;
    TrackConfig findTrackById(const TrackCourse &course, const QString &id) const;
    TrackConfig findTrackByMediaStreamId(const TrackCourse &course, const QString &mediaStreamId) const;
    TrackConfig findTrackByUuid(const TrackCourse &course, const QString &uuid) const;
    void removeTrack(const TrackCourse &course, const TrackConfig &track);
    QList<TrackConfig> tracks(const TrackCourse &course) const;
    bool hasLocalPresentationTracks() const;
    bool hasRemotePresentationTracks() const;
    void clear();

    int number() const { return m_number; }

private:
    // The pointer leads into this object's own list, so it must not be kept beyond the object's
    // life.
    QList<TrackConfig> *course(const TrackCourse &course);
    const QList<TrackConfig> &courseRef(const TrackCourse &course) const;

    int m_number = -1;
    QString m_text;
    QList<TrackConfig> m_localTracks;
    QList<TrackConfig> m_remoteTracks;
};

} // namespace obrtc
