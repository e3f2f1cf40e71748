#include <session/connectionmedia.h>

#include <session/connection.h>
#include <session/connectioncontext.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>
#include <session/sourcemanager.h>

#include <app/localaudio.h>
#include <app/localcamera.h>
#include <app/settingsmanager.h>

#include <QDebug>

namespace halcyon::client {

ConnectionMedia::ConnectionMedia(ConnectionContext &context) : m_ctx(context) {}

void ConnectionMedia::setScreenEnabled(bool enable)
{
    if (m_ctx.session)
        m_ctx.session->setScreenEnabled(enable);
}

void ConnectionMedia::setCamEnabled(bool enable)
{
    if (m_ctx.session)
        m_ctx.session->setCamEnabled(enable);
}

void ConnectionMedia::setOutputEnabled(bool enable)
{
    if (m_ctx.session)
        m_ctx.session->setOutputEnabled(enable);
}

void ConnectionMedia::onCamEnabledChanged()
{
    if (!m_ctx.session)
        return;
    m_ctx.signaling.sendActiveCamera(m_ctx.session);
    m_ctx.session->enableCameraTrack(m_ctx.session->camEnabled());
    m_ctx.localCamera->setEnabled(m_ctx.session->camEnabled());
}

void ConnectionMedia::onCameraDeviceChanged()
{
    if (m_ctx.session)
        m_ctx.session->setCameraDevice(m_ctx.localCamera->currentDevice());
}

void ConnectionMedia::onOutputEnabledChanged()
{
    if (!m_ctx.sourceManager) {
        qWarning() << OB_CONNECTION_FUNC("onOutputEnabledChanged()") << "SourceManager not available!!!";
        return;
    }
    if (!m_ctx.meeting) {
        qWarning() << OB_CONNECTION_FUNC("onOutputEnabledChanged()") << "Meeting not available!!!";
        return;
    }
    if (!m_ctx.session) {
        qWarning() << OB_CONNECTION_FUNC("onOutputEnabledChanged()") << "Local session not available!!!";
        return;
    }
    const bool sharing = m_ctx.session->outputEnabled();
    m_ctx.session->enableAudioLoopBackTrack(sharing);
    // The speakers are muted while the computer's sound is shared, when the settings ask so;
    // what was muted for it is given back whatever the setting says by then.
    if (sharing && SettingsManager::instance()->muteLocalAudio())
        m_ctx.localAudio->muteOutputWhileSharing();
    else if (!sharing)
        m_ctx.localAudio->restoreOutputAfterSharing();
    notifyLocalOutput();
}

bool ConnectionMedia::inputEnabled() const
{
    return m_ctx.session ? m_ctx.session->inputEnabled() : false;
}

void ConnectionMedia::setInputEnabled(bool enable)
{
    qDebug() << OB_CONNECTION_FUNC("setInputEnabled(bool)") << enable;
    if (!m_ctx.session || enable == m_ctx.session->inputEnabled())
        return;
    m_ctx.session->setInputEnabled(enable);
    m_ctx.session->enableAudioTrack(enable);
    m_ctx.session->enableAudioLoopBackTrack(m_ctx.meeting->presenter() == m_ctx.session
                                            && m_ctx.session->screenEnabled() && !enable);
    Q_EMIT m_ctx.connection.inputEnabledChanged();
    m_ctx.meeting->setRemoteInputEnabled(enable);
}

bool ConnectionMedia::localOutputEnabled() const
{
    return m_ctx.localAudio->outputEnabled();
}

void ConnectionMedia::setLocalOutputEnabled(bool enable)
{
    if (m_ctx.localAudio->outputEnabled() == enable)
        return;
    m_ctx.localAudio->setOutputEnabled(enable);
    notifyLocalOutput();
}

void ConnectionMedia::setLocalOutputMuted(bool muted)
{
    if (m_ctx.localAudio->outputEnabled() != !muted)
        setLocalOutputEnabled(!muted);
}

void ConnectionMedia::localOutputStateChanged()
{
    notifyLocalOutput();
}

void ConnectionMedia::restoreLocalOutput()
{
    m_ctx.localAudio->restoreOutputAfterSharing();
    notifyLocalOutput();
}

void ConnectionMedia::notifyLocalOutput()
{
    const bool enabled = m_ctx.localAudio->outputEnabled();
    if (m_lastLocalOutputEnabled == enabled)
        return;
    m_lastLocalOutputEnabled = enabled;
    Q_EMIT m_ctx.connection.localOutputEnabledChanged();
    if (m_ctx.meeting)
        Q_EMIT m_ctx.meeting->localOutputEnabledChanged();
}

} // namespace halcyon::client
