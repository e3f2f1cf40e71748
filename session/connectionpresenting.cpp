/*
 * Moves the local participant in and out of presenting, keeping the meeting's presenter, the local
 * session's flags and the messages to the receiver in step. An action first asks the meeting for
 * the change, and only if that succeeds sets the session's flag and sends the matching message.
 * Outside split view this goes through the active display, in split view through presentation
 * messages. Invitations are held as the connection's invited state, which is cleared once they are
 * answered, withdrawn or overtaken by a new meeting status. The stream id and the
 * accepted-invitation flag live here to report one shared stream to analytics.
 */
#include <session/connectionpresenting.h>

#include <session/connection.h>
#include <session/connectionanalytics.h>
#include <session/connectionlocalsession.h>
#include <session/limitations.h>
#include <session/meeting.h>
#include <session/session.h>
#include <session/sessionsignaling.h>
#include <session/sourcemanager.h>
#include <session/webrtcsession.h>

#include <app/analyticsmanager.h>
#include <app/settingsmanager.h>

#include <obrtc/obrtc.h>

#include <QDebug>
#include <QUuid>

namespace halcyon::client {

ConnectionPresenting::ConnectionPresenting(Connection &connection, SessionSignaling &signaling,
                                           const LocalSession &local, Meeting *meeting, Limitations *limitations,
                                           SourceManager *sourceManager)
    : m_connection(connection),
      m_signaling(signaling),
      m_local(local),
      m_meeting(meeting),
      m_limitations(limitations),
      m_sourceManager(sourceManager)
{
}

void ConnectionPresenting::applyCaptureLimits()
{
    // The high frame rate needs both the receiver's permission and the user's setting: allowed but
    // switched off still gives 15 frames per second.
    const bool high = m_limitations->pixlaneAllow() && SettingsManager::instance()->highFrameRate();
    // Only the K720p setting gives 1280x720; every other value falls back to 1920x1080.
    const QSize size =
        SettingsManager::instance()->screenMaxSize() == SettingsManager::K720p ? QSize(1280, 720) : QSize(1920, 1080);
    obrtc::OBRtc::instance()->setMaxScreenCaptureFps(high ? 30 : 15);
    obrtc::OBRtc::instance()->setMaxDesktopSize(size);
}

void ConnectionPresenting::startPresent()
{
    qDebug() << OB_CONNECTION_FUNC("startPresent()");
    if (!m_local.session()) {
        qWarning() << OB_CONNECTION_FUNC("startPresent()") << "No local session prepared.";
        return;
    }
    // The meeting decides whether a request may start. When it refuses, the session is not marked
    // and nothing is sent.
    if (!m_meeting->requestPresenter()) {
        qWarning() << OB_CONNECTION_FUNC("startPresent()") << "Cannot start present request.";
        return;
    }
    // Set before sending, because the message reads its on/off value back from the session.
    m_local.session()->setIsAD(true);
    m_signaling.sendActiveDisplayChange(m_local.session(), m_local.session(), m_local.session()->isAD());
}

void ConnectionPresenting::stopPresent()
{
    qDebug() << OB_CONNECTION_FUNC("stopPresent()");
    // Stream tracking ends before the checks, so it stops even when there is no local session or
    // meeting left.
    AnalyticsManager::instance()->stopStreamTracking();
    if (!m_local.session() || !m_meeting)
        return;
    Session *presenter = m_meeting->presenter();
    // Another participant's presentation is not ended from here: with B presenting, the condition
    // fails before requestRemovePresenter is called. A missing presenter is let through, so a
    // request that has not led to a presenter yet can be taken back too.
    if ((presenter == m_local.session() || !presenter) && m_meeting->requestRemovePresenter()) {
        m_meeting->setStatus(Meeting::MeetingIdle);
        m_local.session()->setIsAD(false);
        m_signaling.sendActiveDisplayChange(m_local.session(), m_local.session(), false);
    }
}

void ConnectionPresenting::onScreenEnabledChanged()
{
    // The mute state is sent before the source manager is looked at, so the receiver is told even
    // when no track can be switched.
    if (m_local.session())
        m_signaling.sendMuteScreen(m_local.session());
    if (!m_sourceManager) {
        qWarning() << OB_CONNECTION_FUNC("onScreenEnabledChanged()") << "SourceManager not available!!!";
        return;
    }
    if (m_local.session()) {
        const bool enabled = m_local.session()->screenEnabled();
        // The source selected now decides which track is switched, for turning off as well as on.
        // An unknown type changes no track, but the tracking below is still stopped.
        switch (m_sourceManager->selectedSourceType()) {
        case SourceManager::SCREEN:
            m_local.session()->enableScreenTrack(enabled, m_sourceManager->selectedSourceId());
            break;
        case SourceManager::WINDOW:
            m_local.session()->enableWindowTrack(enabled, m_sourceManager->selectedSourceId());
            break;
        default:
            qWarning() << OB_CONNECTION_FUNC("onScreenEnabledChanged()") << "Unknown source type selected to share!!!";
            break;
        }
        if (!m_streamId.isEmpty() && !enabled)
            AnalyticsManager::instance()->stopStreamTracking();
    }
}

void ConnectionPresenting::onLocalTrackAdded(const QString &id)
{
    // Only the first screen track after the id was emptied starts a stream. Further ones are
    // ignored until forgetStream, reset or the loss of the presenter role clears the id.
    if (id != QLatin1String("screen") || !m_streamId.isEmpty())
        return;
    // The Id128 form is 32 hex digits without braces or hyphens.
    m_streamId = QUuid::createUuid().toString(QUuid::Id128);
    analyticsreport::streamStarted(m_streamId, m_acceptedInvitation, m_local.session());
    // The flag is used up by this stream, so a later one started without an invitation is not
    // reported as invited.
    m_acceptedInvitation = false;
}

void ConnectionPresenting::onSizeChanged()
{
    // The cast gives null both for a missing session and for one of another type, so this one test
    // covers the two.
    auto *rtc = qobject_cast<WebRTCSession *>(m_local.session());
    if (!rtc)
        return;
    // Both sizes are set from the session's size before sending, since the message is built from
    // the session.
    rtc->setScreenSize(rtc->size());
    rtc->setScaledSize(rtc->size());
    m_signaling.sendScreenSize(rtc);
}

void ConnectionPresenting::onSourceManagerSelectedScreenSize(QSize size)
{
    if (m_local.session())
        m_local.session()->setSize(size);
}

void ConnectionPresenting::onViewADChanged()
{
    if (m_local.session())
        m_signaling.sendViewActiveDisplay(m_local.session());
}

void ConnectionPresenting::onPresenterChangeAD()
{
    qDebug() << OB_CONNECTION_FUNC("onPresenterChangeAD()");
    if (m_local.session())
        m_signaling.sendViewActiveDisplay(m_local.session());
}

void ConnectionPresenting::onMeRemovedFromPresenter()
{
    qDebug() << OB_CONNECTION_FUNC("onMeRemovedFromPresenter()");
    // With the id emptied, the next screen track counts as a new stream with its own report.
    m_streamId.clear();
    AnalyticsManager::instance()->stopStreamTracking();
    if (m_local.session())
        m_signaling.sendViewActiveDisplay(m_local.session());
}

void ConnectionPresenting::onPresenterChangeFromOtherToMe()
{
    // Outside the lobby nothing needs to be prepared here.
    if (!m_local.isLobby())
        return;
    // The capture limits must be in place before init() starts the session, and the client info is
    // sent ahead of it as well.
    applyCaptureLimits();
    m_signaling.sendClientInfo(m_local.session());
    m_local.session()->init();
}

void ConnectionPresenting::onPresentInvitation()
{
    if (m_local.session())
        m_signaling.sendMuteScreen(m_local.session());
}

void ConnectionPresenting::onPresentInvitationRemoved()
{
    m_connection.setInvited(false);
}

void ConnectionPresenting::onPresenterInvitationReceived()
{
    qDebug() << OB_CONNECTION_FUNC("onPresenterInvitationReceived()");
    if (!m_local.session()) {
        qDebug() << "Session not defined";
        return;
    }
    if (!m_limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    // When the receiver supports previews, the screen starts unapproved and waits for the
    // receiver's preview-screen message; otherwise it is approved at once.
    m_local.session()->setIsScreenApproved(!m_limitations->previewScreenAllow());
    m_connection.setInvited(true);
    m_signaling.sendMuteScreen(m_local.session());
}

void ConnectionPresenting::onPresenterInvitationRejected()
{
    qDebug() << OB_CONNECTION_FUNC("onPresenterInvitationRejected()");
    m_connection.setInvited(false);
    if (m_local.session())
        m_signaling.sendViewActiveDisplay(m_local.session());
}

void ConnectionPresenting::acceptInvitation()
{
    qDebug() << OB_CONNECTION_FUNC("acceptInvitation()");
    if (!m_local.session()) {
        qWarning() << OB_CONNECTION_FUNC("acceptInvitation()") << "No local session prepared.";
        return;
    }
    // Raised before the meeting is asked, so a track added during that call already counts as
    // invited, and taken back if the meeting refuses.
    m_acceptedInvitation = true;
    if (!m_meeting->acceptPresenterInvitation()) {
        qWarning() << OB_CONNECTION_FUNC("acceptInvitation()") << "Cannot accept invitation request.";
        m_acceptedInvitation = false;
        return;
    }
    m_connection.setInvited(false);
    // Outside split view, accepting means taking the active display. In split view the session
    // joins the grid instead and answers with an "accept" message.
    if (m_meeting->status() != Meeting::MeetingSplitView) {
        m_local.session()->setIsAD(true);
        m_signaling.sendActiveDisplayChange(m_local.session(), m_local.session(), true);
        return;
    }
    m_local.session()->setSplitView(true);
    m_signaling.sendPresentation(m_local.session(), QStringLiteral("accept"), m_meeting->id(), QString());
    // The audio wish was stored when the split view invitation arrived. It is followed only in a
    // meeting, not in the lobby.
    if (m_local.session()->splitViewShareAudio() && !m_local.isLobby())
        m_local.session()->setOutputEnabled(true);
}

void ConnectionPresenting::rejectInvitation()
{
    qDebug() << OB_CONNECTION_FUNC("rejectInvitation()");
    m_acceptedInvitation = false;
    m_connection.setInvited(false);
    if (!m_local.session())
        return;
    if (m_meeting->status() == Meeting::MeetingSplitView) {
        // An active teacher stays in split view after declining; others leave it, and in the lobby
        // the meeting goes idle too. The "reject" message below is sent in each of these cases.
        if (m_local.session()->teacherStatus() != Session::TeacherStatusActive) {
            if (m_local.isLobby())
                m_meeting->setStatus(Meeting::MeetingIdle);
            m_local.session()->setSplitView(false);
        }
        m_signaling.sendPresentation(m_local.session(), QStringLiteral("reject"), m_meeting->id(), QString());
        return;
    }
    // The active display is given back only if the meeting had an invitation to reject.
    if (m_meeting->rejectPresenterInvitation()) {
        m_local.session()->setIsAD(false);
        m_signaling.sendActiveDisplayChange(m_local.session(), m_local.session(), false);
    }
}

void ConnectionPresenting::onMeetingStatusChanged()
{
    // Any change of status withdraws an open invitation, and going idle also takes the session out
    // of split view.
    m_connection.setInvited(false);
    if (m_meeting->status() == Meeting::MeetingIdle && m_local.session())
        m_local.session()->setSplitView(false);
}

void ConnectionPresenting::onRequestMediaProjectionAccepted()
{
    if (!m_local.session())
        return;
    // In split view the granted permission counts as accepting the open invitation.
    if (m_meeting->status() == Meeting::MeetingSplitView && m_connection.invited()) {
        m_connection.setInvited(false);
        m_local.session()->setSplitView(true);
        m_signaling.sendPresentation(m_local.session(), QStringLiteral("accept"), m_meeting->id(), QString());
    } else if (m_meeting->requestPresenter() || m_meeting->acceptPresenterInvitation()) {
        m_connection.setInvited(false);
        m_local.session()->setIsAD(true);
        m_signaling.sendActiveDisplayChange(m_local.session(), m_local.session(), true);
    }
}

void ConnectionPresenting::onRequestMediaProjectionRejected()
{
    qWarning() << OB_CONNECTION_FUNC("onRequestMediaProjectionRejected()")
               << "Start presenter canceled because the request MediaProjection has been rejected";
    // The accepted invitation led to no stream, so it must not be reported with a later one.
    m_acceptedInvitation = false;
    if (m_local.session())
        m_local.session()->setIsAD(false);
}

} // namespace halcyon::client
