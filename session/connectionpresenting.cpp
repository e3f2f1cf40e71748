#include <session/connectionpresenting.h>

#include <session/connection.h>
#include <session/connectionanalytics.h>
#include <session/connectioncontext.h>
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

ConnectionPresenting::ConnectionPresenting(ConnectionContext &context) : m_ctx(context) {}

void ConnectionPresenting::applyCaptureLimits()
{
    const bool high = m_ctx.limitations->pixlaneAllow() && SettingsManager::instance()->highFrameRate();
    const QSize size =
        SettingsManager::instance()->screenMaxSize() == SettingsManager::K720p ? QSize(1280, 720) : QSize(1920, 1080);
    obrtc::OBRtc::instance()->setMaxScreenCaptureFps(high ? 30 : 15);
    obrtc::OBRtc::instance()->setMaxDesktopSize(size);
}

void ConnectionPresenting::startPresent()
{
    qDebug() << OB_CONNECTION_FUNC("startPresent()");
    if (!m_ctx.session) {
        qWarning() << OB_CONNECTION_FUNC("startPresent()") << "No local session prepared.";
        return;
    }
    if (!m_ctx.meeting->requestPresenter()) {
        qWarning() << OB_CONNECTION_FUNC("startPresent()") << "Cannot start present request.";
        return;
    }
    m_ctx.session->setIsAD(true);
    m_ctx.signaling.sendActiveDisplayChange(m_ctx.session, m_ctx.session, m_ctx.session->isAD());
}

void ConnectionPresenting::stopPresent()
{
    qDebug() << OB_CONNECTION_FUNC("stopPresent()");
    AnalyticsManager::instance()->stopStreamTracking();
    if (!m_ctx.session || !m_ctx.meeting)
        return;
    Session *presenter = m_ctx.meeting->presenter();
    if ((presenter == m_ctx.session || !presenter) && m_ctx.meeting->requestRemovePresenter()) {
        m_ctx.meeting->setStatus(Meeting::MeetingIdle);
        m_ctx.session->setIsAD(false);
        m_ctx.signaling.sendActiveDisplayChange(m_ctx.session, m_ctx.session, false);
    }
}

void ConnectionPresenting::onScreenEnabledChanged()
{
    if (m_ctx.session)
        m_ctx.signaling.sendMuteScreen(m_ctx.session);
    if (!m_ctx.sourceManager) {
        qWarning() << OB_CONNECTION_FUNC("onScreenEnabledChanged()") << "SourceManager not available!!!";
        return;
    }
    if (m_ctx.session) {
        const bool enabled = m_ctx.session->screenEnabled();
        switch (m_ctx.sourceManager->selectedSourceType()) {
        case SourceManager::SCREEN:
            m_ctx.session->enableScreenTrack(enabled, m_ctx.sourceManager->selectedSourceId());
            break;
        case SourceManager::WINDOW:
            m_ctx.session->enableWindowTrack(enabled, m_ctx.sourceManager->selectedSourceId());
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
    if (id != QLatin1String("screen") || !m_streamId.isEmpty())
        return;
    m_streamId = QUuid::createUuid().toString(QUuid::Id128);
    analyticsreport::streamStarted(m_streamId, m_acceptedInvitation, m_ctx.session);
    m_acceptedInvitation = false;
}

void ConnectionPresenting::onSizeChanged()
{
    auto *rtc = qobject_cast<WebRTCSession *>(m_ctx.session.data());
    if (!rtc)
        return;
    rtc->setScreenSize(rtc->size());
    rtc->setScaledSize(rtc->size());
    m_ctx.signaling.sendScreenSize(rtc);
}

void ConnectionPresenting::onSourceManagerSelectedScreenSize(QSize size)
{
    if (m_ctx.session)
        m_ctx.session->setSize(size);
}

void ConnectionPresenting::onViewADChanged()
{
    if (m_ctx.session)
        m_ctx.signaling.sendViewActiveDisplay(m_ctx.session);
}

void ConnectionPresenting::onPresenterChangeAD()
{
    qDebug() << OB_CONNECTION_FUNC("onPresenterChangeAD()");
    if (m_ctx.session)
        m_ctx.signaling.sendViewActiveDisplay(m_ctx.session);
}

void ConnectionPresenting::onMeRemovedFromPresenter()
{
    qDebug() << OB_CONNECTION_FUNC("onMeRemovedFromPresenter()");
    m_streamId.clear();
    AnalyticsManager::instance()->stopStreamTracking();
    if (m_ctx.session)
        m_ctx.signaling.sendViewActiveDisplay(m_ctx.session);
}

void ConnectionPresenting::onPresenterChangeFromOtherToMe()
{
    if (!m_ctx.isLobbySession())
        return;
    applyCaptureLimits();
    m_ctx.signaling.sendClientInfo(m_ctx.session);
    m_ctx.session->init();
}

void ConnectionPresenting::onPresentInvitation()
{
    if (m_ctx.session)
        m_ctx.signaling.sendMuteScreen(m_ctx.session);
}

void ConnectionPresenting::onPresentInvitationRemoved()
{
    m_ctx.connection.setInvited(false);
}

void ConnectionPresenting::onPresenterInvitationReceived()
{
    qDebug() << OB_CONNECTION_FUNC("onPresenterInvitationReceived()");
    if (!m_ctx.session) {
        qDebug() << "Session not defined";
        return;
    }
    if (!m_ctx.limitations) {
        qDebug() << "Limitations instance not created";
        return;
    }
    m_ctx.session->setIsScreenApproved(!m_ctx.limitations->previewScreenAllow());
    m_ctx.connection.setInvited(true);
    m_ctx.signaling.sendMuteScreen(m_ctx.session);
}

void ConnectionPresenting::onPresenterInvitationRejected()
{
    qDebug() << OB_CONNECTION_FUNC("onPresenterInvitationRejected()");
    m_ctx.connection.setInvited(false);
    if (m_ctx.session)
        m_ctx.signaling.sendViewActiveDisplay(m_ctx.session);
}

void ConnectionPresenting::acceptInvitation()
{
    qDebug() << OB_CONNECTION_FUNC("acceptInvitation()");
    if (!m_ctx.session) {
        qWarning() << OB_CONNECTION_FUNC("acceptInvitation()") << "No local session prepared.";
        return;
    }
    m_acceptedInvitation = true;
    if (!m_ctx.meeting->acceptPresenterInvitation()) {
        qWarning() << OB_CONNECTION_FUNC("acceptInvitation()") << "Cannot accept invitation request.";
        m_acceptedInvitation = false;
        return;
    }
    m_ctx.connection.setInvited(false);
    if (m_ctx.meeting->status() != Meeting::MeetingSplitView) {
        m_ctx.session->setIsAD(true);
        m_ctx.signaling.sendActiveDisplayChange(m_ctx.session, m_ctx.session, true);
        return;
    }
    m_ctx.session->setSplitView(true);
    m_ctx.signaling.sendPresentation(m_ctx.session, QStringLiteral("accept"), m_ctx.meeting->id(), QString());
    if (m_ctx.session->splitViewShareAudio() && !m_ctx.isLobbySession())
        m_ctx.session->setOutputEnabled(true);
}

void ConnectionPresenting::rejectInvitation()
{
    qDebug() << OB_CONNECTION_FUNC("rejectInvitation()");
    m_acceptedInvitation = false;
    m_ctx.connection.setInvited(false);
    if (!m_ctx.session)
        return;
    if (m_ctx.meeting->status() == Meeting::MeetingSplitView) {
        if (m_ctx.session->teacherStatus() != Session::TeacherStatusActive) {
            if (m_ctx.isLobbySession())
                m_ctx.meeting->setStatus(Meeting::MeetingIdle);
            m_ctx.session->setSplitView(false);
        }
        m_ctx.signaling.sendPresentation(m_ctx.session, QStringLiteral("reject"), m_ctx.meeting->id(), QString());
        return;
    }
    if (m_ctx.meeting->rejectPresenterInvitation()) {
        m_ctx.session->setIsAD(false);
        m_ctx.signaling.sendActiveDisplayChange(m_ctx.session, m_ctx.session, false);
    }
}

void ConnectionPresenting::onMeetingStatusChanged()
{
    m_ctx.connection.setInvited(false);
    if (m_ctx.meeting->status() == Meeting::MeetingIdle && m_ctx.session)
        m_ctx.session->setSplitView(false);
}

void ConnectionPresenting::onRequestMediaProjectionAccepted()
{
    if (!m_ctx.session)
        return;
    if (m_ctx.meeting->status() == Meeting::MeetingSplitView && m_ctx.connection.invited()) {
        m_ctx.connection.setInvited(false);
        m_ctx.session->setSplitView(true);
        m_ctx.signaling.sendPresentation(m_ctx.session, QStringLiteral("accept"), m_ctx.meeting->id(), QString());
    } else if (m_ctx.meeting->requestPresenter() || m_ctx.meeting->acceptPresenterInvitation()) {
        m_ctx.connection.setInvited(false);
        m_ctx.session->setIsAD(true);
        m_ctx.signaling.sendActiveDisplayChange(m_ctx.session, m_ctx.session, true);
    }
}

void ConnectionPresenting::onRequestMediaProjectionRejected()
{
    qWarning() << OB_CONNECTION_FUNC("onRequestMediaProjectionRejected()")
               << "Start presenter canceled because the request MediaProjection has been rejected";
    m_acceptedInvitation = false;
    if (m_ctx.session)
        m_ctx.session->setIsAD(false);
}

} // namespace halcyon::client
