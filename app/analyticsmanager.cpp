/*
 * Stands between the application and the analytics controller: it starts the controller,
 * translates configuration text into the controller's enums and forwards events. Meeting, stream
 * and user each have a start and a stop guarded by a flag; a start while one is running stops the
 * old one first, and a stop without a start changes nothing. Ending a meeting also ends its
 * stream, but not the user. A language reported too early waits in a static variable until
 * instance() passes it on.
 */
#include <app/analyticsmanager.h>

#include <app/appconfigurationmanager.h>
#include <app/settingsmanager.h>

#include <QDebug>
#include <QJSEngine>

#include <memory>
#include <utility>

namespace halcyon::client {

namespace {

using namespace halcyon::obanalytics;

// The owning pointer sits behind a function so that reportLanguage() can test whether analytics
// has started without starting it.
std::unique_ptr<AnalyticsManager> &holder()
{
    static std::unique_ptr<AnalyticsManager> manager;
    return manager;
}

// The interface language reported before analytics started (null when none was).
QString &languageBeforeStart()
{
    static QString language;
    return language;
}

// Session types of the meeting (halcyon::Session::SessionType) that are not WebRTC streams.
constexpr int kSessionTypeAirplay = 3;
constexpr int kSessionTypeMiracast = 6;
constexpr int kSessionTypeGoogleCast = 7;

} // namespace

AnalyticsManager *AnalyticsManager::instance()
{
    std::unique_ptr<AnalyticsManager> &manager = holder();
    if (manager)
        return manager.get();
    // Stored before the initialisation below, so a nested call of instance() would return this
    // object instead of building a second one.
    manager.reset(new AnalyticsManager());

    AppConfigurationManager *config = AppConfigurationManager::instance();
    const OBAnalyticsTrackerName::OBTrackerName trackerName = trackerNameOf(config->releaseChannel());
    const OBAnalyticsFlavour::OBFlavour flavour = flavourOf(config->releaseFlavour());
    OBAnalyticsController::instance().Initialize(config->analyticsCollectorUrl(), OBAnalyticsAppId::ClientLinux,
                                                 trackerName, flavour, config->version(),
                                                 SettingsManager::instance()->applicationLanguage());
    // Taken and reset to null in one step. It is sent after Initialize(), so it follows the
    // language from the settings that was passed there.
    const QString language = std::exchange(languageBeforeStart(), QString());
    if (!language.isNull())
        manager->updateLanguage(language);
    return manager.get();
}

void AnalyticsManager::reportLanguage(const QString &language)
{
    // Null marks "nothing reported", so a null argument is stored as a non-null string and is
    // still passed on at the start.
    if (holder())
        holder()->updateLanguage(language);
    else
        languageBeforeStart() = language.isNull() ? QLatin1String("") : language;
}

AnalyticsManager *AnalyticsManager::qmlInstance(QQmlEngine *, QJSEngine *)
{
    AnalyticsManager *manager = instance();
    // Without this the QML engine could take ownership and delete an object that the unique_ptr
    // still holds.
    QJSEngine::setObjectOwnership(manager, QJSEngine::CppOwnership);
    return manager;
}

AnalyticsManager::AnalyticsManager() : QObject(nullptr) {}

AnalyticsManager::~AnalyticsManager() = default;

// The comparison is case-sensitive, and a channel not listed, a misspelt one included, reports to
// the development tracker.
OBAnalyticsTrackerName::OBTrackerName AnalyticsManager::trackerNameOf(const QString &releaseChannel)
{
    if (releaseChannel == QLatin1String("released"))
        return OBAnalyticsTrackerName::QuillonProduction;
    if (releaseChannel == QLatin1String("beta"))
        return OBAnalyticsTrackerName::QuillonBeta;
    if (releaseChannel == QLatin1String("alpha"))
        return OBAnalyticsTrackerName::QuillonAlpha;
    return OBAnalyticsTrackerName::QuillonDevel;
}

OBAnalyticsFlavour::OBFlavour AnalyticsManager::flavourOf(const QString &releaseFlavour)
{
    // Only this exact lower-case text selects the first flavour; other release flavours are all
    // reported as the second.
    return releaseFlavour == QLatin1String("tavlo") ? OBAnalyticsFlavour::Tavlo : OBAnalyticsFlavour::Plainora;
}

AnalyticsStream::StreamProtocol AnalyticsManager::protocolOf(int sessionType)
{
    switch (sessionType) {
    case kSessionTypeAirplay: return AnalyticsStream::Airplay;
    case kSessionTypeMiracast: return AnalyticsStream::Miracast;
    case kSessionTypeGoogleCast: return AnalyticsStream::Googlecast;
    // Unknown session types land here too, so a new type that is not WebRTC needs a case of its
    // own.
    default: return AnalyticsStream::Webrtc;
    }
}

void AnalyticsManager::homeSettingsPressed()
{
    trackEvent(OBAnalyticsEvent::HomeConfigButtonPressed);
}

void AnalyticsManager::screenSharePausePressed()
{
    trackEvent(OBAnalyticsEvent::ClientShareScreenPause);
}

void AnalyticsManager::updateLanguage(const QString &language)
{
    AppConfigurationManager *config = AppConfigurationManager::instance();
    OBAnalyticsController::instance().updateLanguage(flavourOf(config->releaseFlavour()), config->version(), language);
}

void AnalyticsManager::trackEvent(OBEvent event)
{
    // stopMeetingTracking() clears both flags; until then a repeated drawing event returns before
    // it reaches the controller.
    if (event == OBAnalyticsEvent::ClientDrawStream) {
        if (m_drawStreamReported)
            return;
        m_drawStreamReported = true;
    } else if (event == OBAnalyticsEvent::ClientDrawWhiteboard) {
        if (m_drawWhiteboardReported)
            return;
        m_drawWhiteboardReported = true;
    }
    OBAnalyticsController::instance().trackAction(event);
}

void AnalyticsManager::startMeetingTracking(const QString &meetingId, bool lobby, bool moderator, int connectionType)
{
    // The running meeting is closed in full, duration event included, before the new one replaces
    // it.
    if (m_meetingTracked) {
        qDebug() << "Meeting already being tracked";
        stopMeetingTracking();
    }
    // Only a connectionType of 1 sets the third argument; 0 and unknown values are treated alike.
    const AnalyticsMeeting meeting(meetingId, lobby, connectionType == 1, moderator, AnalyticsMeeting::Sub, false);
    OBAnalyticsController::instance().startMeeting(meeting);
    m_meetingTimer.start();
    m_meetingExtraMs = 0;
    m_meetingTracked = true;
}

void AnalyticsManager::stopMeetingTracking()
{
    if (!m_meetingTracked)
        return;
    // The stream ends before the duration event is sent. With no stream running this only writes a
    // log line.
    stopStreamTracking();
    // Whole minutes, rounded down: 150000 ms gives 2 and 59999 ms gives 0. The timer is read
    // before invalidate(), since elapsed() on an invalid timer is undefined.
    const int minutes = int((m_meetingTimer.elapsed() + m_meetingExtraMs) / 60000);
    OBAnalyticsController &controller = OBAnalyticsController::instance();
    // Sent before clearMeeting(), so that the duration is reported while its meeting is still set.
    controller.trackDuration(OBAnalyticsEvent::ClientMeetingDuration, minutes);
    controller.clearMeeting();
    m_meetingTimer.invalidate();
    m_meetingExtraMs = 0;
    m_drawStreamReported = false;
    m_drawWhiteboardReported = false;
    m_meetingTracked = false;
}

void AnalyticsManager::startStreamTracking(const QString &streamId, bool audio, bool extraFps, StreamQuality quality,
                                           bool backControl, bool muteOnSharing, int sessionType)
{
    // The old stream is cleared first, which also resets the flag; it is set again once the new
    // stream has started.
    if (m_streamTracked) {
        qDebug() << "Stream already being marked";
        stopStreamTracking();
    }
    const AnalyticsStream stream(streamId, audio, extraFps, quality, backControl, muteOnSharing,
                                 protocolOf(sessionType));
    OBAnalyticsController::instance().startStream(stream);
    m_streamTracked = true;
}

void AnalyticsManager::stopStreamTracking()
{
    if (!m_streamTracked) {
        qDebug() << "No stream is being tracked";
        return;
    }
    OBAnalyticsController::instance().clearStream();
    m_streamTracked = false;
}

void AnalyticsManager::startUserTracking(const QString &userId)
{
    if (m_userTracked) {
        qDebug() << "User already being tracked";
        stopUserTracking();
    }
    OBAnalyticsController::instance().startUser(AnalyticsUser(userId));
    m_userTracked = true;
}

// Independent of meetings: stopMeetingTracking() does not call this, so a user stays set until
// stopped here or replaced by startUserTracking().
void AnalyticsManager::stopUserTracking()
{
    if (!m_userTracked) {
        qDebug() << "No user is being tracked";
        return;
    }
    OBAnalyticsController::instance().clearUser();
    m_userTracked = false;
}

} // namespace halcyon::client
