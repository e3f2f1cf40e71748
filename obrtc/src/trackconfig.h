/*
 * Holds a track description as a plain copyable value, without locking or change signals. A config
 * starts out with type None or is built from a type and an id, and the setters fill in the rest
 * one by one with no checks between fields.
 */
#pragma once

#include <QString>
#include <QUuid>

namespace obrtc {

// One media track that a call sends or receives: its kind, its name within the
// call, the capture source it comes from, and once it exists on the
// connection the ids the engine gave it.
class TrackConfig
{
public:
    // The values are written out because the number itself is visible outside the enum: toString()
    // prints a Camera track as type=2.
    enum Type : int {
        None = 0,
        Screen = 1,
        Camera = 2,
        Audio = 3,
        ScreenAD = 4,
        CameraAD = 5,
        Window = 6,
        AudioLoopback = 7,
        ScreenPreview = 8,
    };

    TrackConfig() = default;
    TrackConfig(const Type &type, const QString &id);

    bool operator==(const TrackConfig &other) const;
    bool operator!=(const TrackConfig &other) const { return !(*this == other); }

    // Looks at the type, id, uuid and stream id only; a window, screen or forwarding value set
    // alone leaves it true.
    bool isNull() const;
    bool isForwarding() const;
    QString toString() const;

    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    Type type() const { return m_type; }
    void setType(const Type &type) { m_type = type; }
    QString uuid() const { return m_uuid; }
    void setUuid(const QString &uuid) { m_uuid = uuid; }
    QString mediaStreamId() const { return m_mediaStreamId; }
    void setMediaStreamId(const QString &id) { m_mediaStreamId = id; }
    bool added() const { return m_added; }
    void setAdded(bool added) { m_added = added; }
    int windowId() const { return m_windowId; }
    void setWindowId(int id) { m_windowId = id; }
    int screenId() const { return m_screenId; }
    void setScreenId(int id) { m_screenId = id; }
    QUuid forwardedCall() const { return m_forwardedCall; }
    void setForwardedCall(const QUuid &call) { m_forwardedCall = call; }
    QString forwardedTrack() const { return m_forwardedTrack; }
    void setForwardedTrack(const QString &track) { m_forwardedTrack = track; }

private:
    QString m_id{QLatin1String("")};
    QString m_uuid{QLatin1String("")};
    QString m_mediaStreamId{QLatin1String("")};
    Type m_type = None;
    // Plain storage for the caller's use: neither equality nor toString() looks at it.
    bool m_added = false;
    int m_windowId = 0;
    // Starts at -1, unlike the window id, so a config set to screen 0 differs from an untouched
    // one.
    int m_screenId = -1;
    QUuid m_forwardedCall;
    QString m_forwardedTrack;
};

} // namespace obrtc
