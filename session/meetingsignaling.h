#pragma once

#include <session/signaling.h>

namespace halcyon::client {

// Listens to the meeting-level subjects the receiver sends every participant (who joins and
// leaves, who presents, mute and size changes, teacher and connection states) and re-emits each
// message whole. Sends nothing of its own.
class MeetingSignaling : public Signaling
{
    Q_OBJECT
public:
    explicit MeetingSignaling(QObject *parent = nullptr);
    MeetingSignaling(ClientMessenger *messenger, QObject *parent);

    void registerHandlers() override;

signals:
    void userConnected(QJsonObject message);
    void userDisconnected(QJsonObject message);
    void presenterChanged(QJsonObject message);
    void presenterResponse(QJsonObject message);
    void muteScreenChanged(QJsonObject message);
    void muteMicChanged(QJsonObject message);
    void screenSizeChanged(QJsonObject message);
    void presenterCameraChanged(QJsonObject message);
    void activeCameraChanged(QJsonObject message);
    void setTeacherChanged(QJsonObject message);
    void setConnectionStatusMessageReceived(QJsonObject message);
};

} // namespace halcyon::client
