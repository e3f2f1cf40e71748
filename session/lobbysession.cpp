/*
 * Ties a lobby client's call to split view: entering starts a call or reuses a preview call, and
 * leaving ends it unless the preview still needs it. The call's state then switches screen, camera
 * and sound.
 */
#include <session/lobbysession.h>

#include <QDebug>

namespace halcyon {

LobbySession::LobbySession(const QJsonObject &node, QObject *parent) : WebRTCSession(node, parent)
{
    setType(SessionTypeLobby);
    setStatusDirectly(SessionConnected);
}

bool LobbySession::keepsCallForPreview() const
{
    return previewScreenSupport() && teacherStatus() == TeacherStatusActive;
}

void LobbySession::setSplitView(const bool &on)
{
    Session::setSplitView(on);
    // The screen goes off on every change; a new call gets it back in onCallStateChanged once it
    // is connected.
    setScreenEnabled(false);
    if (on) {
        if (hasCall() && keepsCallForPreview())
            setScreenEnabled(true);
        else
            init();
    } else if (hasCall() && !keepsCallForPreview()) {
        _endCall();
    }
}

void LobbySession::onCallStateChanged()
{
    if (!hasCall()) {
        qWarning() << "The Call doesn't exist.";
        return;
    }
    const int state = callState();
    qDebug() << "call state:" << state << "name:" << name() << "uid:" << uid();
    switch (state) {
    case 3: // Connected
        if (isAD() || splitView())
            setScreenEnabled(true);
        if (isAD()) {
            setCamEnabled(false);
            // Sound plays only while the input is off.
            setOutputEnabled(!inputEnabled());
        }
        // Comes after the presenter rule, so shared split-view audio wins over it.
        if (splitView() && splitViewShareAudio())
            setOutputEnabled(true);
        break;
    case 5: // Disconnected
    case 6: // Failed
        setOutputEnabled(false);
        _removeCall();
        if (status() == SessionDisconnecting)
            setStatus(SessionDisconnected);
        break;
    default:
        break;
    }
}

} // namespace halcyon
