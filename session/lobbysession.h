#pragma once

#include <session/webrtcsession.h>

namespace halcyon {

// The session of a client waiting in the meeting's lobby: the local participant while this
// client waits there, or a lobby client listed in the meeting. It stays connected from creation
// to close; its call exists only while it is in split view, and the call's state switches its
// media instead of its status.
class LobbySession : public WebRTCSession
{
    Q_OBJECT
public:
    explicit LobbySession(const QJsonObject &node, QObject *parent = nullptr);

    void setSplitView(const bool &value) override;

protected Q_SLOTS:
    void onCallStateChanged() override;

private:
    bool keepsCallForPreview() const;
};

} // namespace halcyon
