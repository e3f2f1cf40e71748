#pragma once

#include <QString>

#include <optional>

namespace halcyon {
class LocalAudio;
class LocalCamera;
class SourceManager;

namespace client {
class Connection;
class LocalSession;
class Meeting;
class SessionSignaling;

// The local participant's media in a meeting: the screen, camera and loop-back audio it sends,
// its microphone, and this display's own audio output (muted while the local audio is shared,
// when the settings ask so, and given back afterwards). Part of a Connection, which forwards its
// calls and the local session's changes here.
class ConnectionMedia {
public:
    ConnectionMedia(Connection &connection, SessionSignaling &signaling, const LocalSession &local, Meeting *meeting,
                    LocalCamera *localCamera, LocalAudio *localAudio, SourceManager *sourceManager);

    void setScreenEnabled(bool enable);
    void setCamEnabled(bool enable);
    void setOutputEnabled(bool enable);
    bool inputEnabled() const;
    void setInputEnabled(bool enable);
    bool localOutputEnabled() const;
    void setLocalOutputEnabled(bool enable);
    void setLocalOutputMuted(bool muted);
    // The speaker's state was changed from outside (the system's mixer, another speaker chosen):
    // tells when localOutputEnabled reads differently now.
    void localOutputStateChanged();
    // The local output muted for the shared audio gets its state back (the meeting is left, the
    // client closes).
    void restoreLocalOutput();

    void onCamEnabledChanged();
    void onCameraDeviceChanged();
    void onOutputEnabledChanged();
    // A track of the local session went into its call.
    void onLocalTrackAdded(const QString &id);

private:
    void notifyLocalOutput();

    Connection &m_connection;
    SessionSignaling &m_signaling;
    const LocalSession &m_local;
    Meeting *const m_meeting;
    LocalCamera *const m_localCamera;
    LocalAudio *const m_localAudio;
    SourceManager *const m_sourceManager;
    // What localOutputEnabled read when it was last told; unknown until then.
    std::optional<bool> m_lastLocalOutputEnabled;
};

} // namespace client
} // namespace halcyon
