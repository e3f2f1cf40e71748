/*
 * Maps each meeting subject of the receiver to one signal of this class and passes the message on
 * unchanged. Both constructors register the handlers, so an instance is ready once it is built.
 */
#include <session/meetingsignaling.h>

namespace halcyon::client {

MeetingSignaling::MeetingSignaling(QObject *parent) : Signaling(parent)
{
    registerHandlers();
}

MeetingSignaling::MeetingSignaling(ClientMessenger *messenger, QObject *parent) : Signaling(messenger, parent)
{
    registerHandlers();
}

// Runs from the constructors, where a virtual call resolves to this class, so an override in a
// subclass would not be reached from there.
void MeetingSignaling::registerHandlers()
{
    const auto relay = [this](const char *subject, void (MeetingSignaling::*signal)(QJsonObject)) {
        // The handler copies the signal pointer but holds a bare this, so it may run only while
        // this object lives.
        registerHandler(QLatin1String(subject), [this, signal](const QJsonObject &message) { emit(this->*signal)(message); });
    };
    relay("connect", &MeetingSignaling::userConnected);
    relay("disconnect", &MeetingSignaling::userDisconnected);
    relay("active-display", &MeetingSignaling::presenterChanged);
    relay("active-display-response", &MeetingSignaling::presenterResponse);
    // Shares its signal with active-display, so listeners handle both subjects through one path.
    relay("active-display-update", &MeetingSignaling::presenterChanged);
    relay("mute-screen", &MeetingSignaling::muteScreenChanged);
    relay("mute-mic", &MeetingSignaling::muteMicChanged);
    relay("screen-size", &MeetingSignaling::screenSizeChanged);
    relay("status-camera-ad", &MeetingSignaling::presenterCameraChanged);
    relay("active-camera", &MeetingSignaling::activeCameraChanged);
    relay("set-teacher", &MeetingSignaling::setTeacherChanged);
    relay("set-connection-status", &MeetingSignaling::setConnectionStatusMessageReceived);
}

} // namespace halcyon::client
