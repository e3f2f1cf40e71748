/*
 * Turns meeting, screen-sharing and drawing events into calls on the shared AnalyticsManager.
 * Joining and starting a stream first open a tracking record with its context, then send the
 * matching event; a drawn shape sends an event alone. Nothing is kept between calls.
 */
#include <session/connectionanalytics.h>

#include <session/connection.h>
#include <session/limitations.h>
#include <session/session.h>

#include <app/analyticsmanager.h>
#include <app/settingsmanager.h>

namespace halcyon::client::analyticsreport {

using obanalytics::AnalyticsStream;
using obanalytics::OBAnalyticsEvent;

void joined(const Connection &connection)
{
    const Limitations *limitations = connection.limitations();
    AnalyticsManager *analytics = AnalyticsManager::instance();
    // Without limitations both modes are reported as false; the pointer is tested before each use.
    analytics->startMeetingTracking(connection.meetingUniqueId(), limitations && limitations->lobbyMode(),
                                    limitations && limitations->moderatorMode(), connection.connectionType());
    analytics->trackEvent(OBAnalyticsEvent::JoinMeeting);
}

void streamStarted(const QString &streamId, bool invited, const Session *localSession)
{
    const SettingsManager *settings = SettingsManager::instance();
    AnalyticsManager *analytics = AnalyticsManager::instance();
    // The quality has two steps: K720p counts as Low and every other size setting as High. The
    // type falls back to SessionTypeLocal when there is no local session, so the stream is tracked
    // either way.
    analytics->startStreamTracking(streamId, true, settings->highFrameRate(),
                                   settings->screenMaxSize() == SettingsManager::K720p ? AnalyticsStream::Low
                                                                                        : AnalyticsStream::High,
                                   settings->enableTouchback(), settings->muteLocalAudio(),
                                   localSession ? int(localSession->type()) : int(Session::SessionTypeLocal));
    analytics->trackEvent(invited ? OBAnalyticsEvent::ClientAcceptInvitationToPresent
                                  : OBAnalyticsEvent::ClientShareScreen);
}

void shapeDrawn(const Session *presenter)
{
    // No presenter counts as drawing on the stream.
    AnalyticsManager::instance()->trackEvent(presenter && presenter->type() == Session::SessionTypeWhiteboard
                                                 ? OBAnalyticsEvent::ClientDrawWhiteboard
                                                 : OBAnalyticsEvent::ClientDrawStream);
}

} // namespace halcyon::client::analyticsreport
