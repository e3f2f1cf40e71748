#pragma once

#include <obrtc/trackconfig.h>

#include <QString>

#include <functional>
#include <memory>

typedef struct _GstElement GstElement;

namespace obrtc {

// A local media track: the raw media source of one track request, which the
// peer puts in front of the encoder of the track's send bin.
class LocalTrack
{
public:
    LocalTrack(const QString &id, bool video, GstElement *source);
    ~LocalTrack();

    QString id() const { return m_id; }
    bool isVideo() const { return m_video; }
    // The source element (raw video or audio); the peer takes it over once.
    GstElement *takeSource();

private:
    QString m_id;
    bool m_video;
    GstElement *m_source;
};

// Makes the raw video source of a video track request; null when the source
// is not available. The program installs the captured screen, window and
// camera sources (createCapturedVideoSource); without a factory no video track
// is made.
using VideoSourceFactory = std::function<GstElement *(const TrackConfig &config)>;

} // namespace obrtc
