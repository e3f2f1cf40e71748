#pragma once

#include <optional>

namespace halcyon::client {
struct ConnectionContext;

// The local participant's media in a meeting: the screen, camera and loop-back audio it sends,
// its microphone, and this display's own audio output (muted while the local audio is shared,
// when the settings ask so, and given back afterwards). Part of a Connection, which forwards its
// calls and the local session's changes here.
class ConnectionMedia {
public:
    explicit ConnectionMedia(ConnectionContext &context);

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

private:
    void notifyLocalOutput();

    ConnectionContext &m_ctx;
    // What localOutputEnabled read when it was last told; unknown until then.
    std::optional<bool> m_lastLocalOutputEnabled;
};

} // namespace halcyon::client
