#include <session/connectionmedia.h>

#include <session/connection.h>
#include <session/connectionlocalsession.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>
#include <session/sourcemanager.h>

#include <app/localaudio.h>
#include <app/localcamera.h>
#include <app/settingsmanager.h>

#include <QDebug>

namespace halcyon::client {

ConnectionMedia::ConnectionMedia(Connection &connection, SessionSignaling &signaling, const LocalSession &local,
                                 Meeting *meeting, LocalCamera *localCamera, LocalAudio *localAudio,
                                 SourceManager *sourceManager)
    : m_connection(connection),
      m_signaling(signaling),
      m_local(local),
      m_meeting(meeting),
      m_localCamera(localCamera),
      m_localAudio(localAudio),
      m_sourceManager(sourceManager)
{
}

void ConnectionMedia::setScreenEnabled(bool enable)
{
    if (m_local.session())
        m_local.session()->setScreenEnabled(enable);
}

void ConnectionMedia::setCamEnabled(bool enable)
{
    if (m_local.session())
        m_local.session()->setCamEnabled(enable);
}

void ConnectionMedia::setOutputEnabled(bool enable)
{
    if (m_local.session())
        m_local.session()->setOutputEnabled(enable);
}

void ConnectionMedia::onCamEnabledChanged()
{
    if (!m_local.session())
        return;
    m_signaling.sendActiveCamera(m_local.session());
    m_local.session()->enableCameraTrack(m_local.session()->camEnabled());
    m_localCamera->setEnabled(m_local.session()->camEnabled());
}

void ConnectionMedia::onCameraDeviceChanged()
{
    if (m_local.session())
        m_local.session()->setCameraDevice(m_localCamera->currentDevice());
}

void ConnectionMedia::onOutputEnabledChanged()
{
    if (!m_sourceManager) {
        qWarning() << OB_CONNECTION_FUNC("onOutputEnabledChanged()") << "SourceManager not available!!!";
        return;
    }
    if (!m_meeting) {
        qWarning() << OB_CONNECTION_FUNC("onOutputEnabledChanged()") << "Meeting not available!!!";
        return;
    }
    if (!m_local.session()) {
        qWarning() << OB_CONNECTION_FUNC("onOutputEnabledChanged()") << "Local session not available!!!";
        return;
    }
    const bool sharing = m_local.session()->outputEnabled();
    m_local.session()->enableAudioLoopBackTrack(sharing);
    // The speakers are muted once the call carries the sound (onLocalTrackAdded); what was muted
    // for it is given back whatever the setting says by then.
    if (!sharing)
        m_localAudio->restoreOutputAfterSharing();
    notifyLocalOutput();
}

void ConnectionMedia::onLocalTrackAdded(const QString &id)
{
    // The speakers are muted while the computer's sound is shared, when the settings ask so: from
    // when the call carries it, not when it is asked for. Muting asks the sound server and writes
    // down what to give back, on this thread, which took 5 to 110 ms under load; asked for with
    // the screen, it held the picture's offer that long (the sound follows the picture).
    if (id != QLatin1String("audioloopback") || !m_local.session() || !m_local.session()->outputEnabled()
        || !SettingsManager::instance()->muteLocalAudio())
        return;
    m_localAudio->muteOutputWhileSharing();
    notifyLocalOutput();
}

bool ConnectionMedia::inputEnabled() const
{
    return m_local.session() ? m_local.session()->inputEnabled() : false;
}

void ConnectionMedia::setInputEnabled(bool enable)
{
    qDebug() << OB_CONNECTION_FUNC("setInputEnabled(bool)") << enable;
    if (!m_local.session() || enable == m_local.session()->inputEnabled())
        return;
    m_local.session()->setInputEnabled(enable);
    m_local.session()->enableAudioTrack(enable);
    m_local.session()->enableAudioLoopBackTrack(m_meeting->presenter() == m_local.session()
                                            && m_local.session()->screenEnabled() && !enable);
    Q_EMIT m_connection.inputEnabledChanged();
    m_meeting->setRemoteInputEnabled(enable);
}

bool ConnectionMedia::localOutputEnabled() const
{
    return m_localAudio->outputEnabled();
}

void ConnectionMedia::setLocalOutputEnabled(bool enable)
{
    if (m_localAudio->outputEnabled() == enable)
        return;
    m_localAudio->setOutputEnabled(enable);
    notifyLocalOutput();
}

void ConnectionMedia::setLocalOutputMuted(bool muted)
{
    if (m_localAudio->outputEnabled() != !muted)
        setLocalOutputEnabled(!muted);
}

void ConnectionMedia::localOutputStateChanged()
{
    notifyLocalOutput();
}

void ConnectionMedia::restoreLocalOutput()
{
    m_localAudio->restoreOutputAfterSharing();
    notifyLocalOutput();
}

void ConnectionMedia::notifyLocalOutput()
{
    const bool enabled = m_localAudio->outputEnabled();
    if (m_lastLocalOutputEnabled == enabled)
        return;
    m_lastLocalOutputEnabled = enabled;
    Q_EMIT m_connection.localOutputEnabledChanged();
    if (m_meeting)
        Q_EMIT m_meeting->localOutputEnabledChanged();
}

} // namespace halcyon::client
