#pragma once

#include <app/obanalyticscontroller.h>

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace halcyon::client {

// The one place where the client reports usage. Created by its first use, which starts the
// analytics library; keeps the meeting, stream and user being reported so that their contexts
// travel with every event, measures each meeting and lets each drawing action through once per
// meeting. GUI thread only.
class AnalyticsManager : public QObject
{
    Q_OBJECT
public:
    using OBEvent = obanalytics::OBAnalyticsEvent::OBEvent;
    using StreamQuality = obanalytics::AnalyticsStream::StreamQuality;

    // The manager lives until the process ends (the QML engine does not own it), so a report
    // made while the program shuts down never reaches a deleted object.
    static AnalyticsManager *instance();
    static AnalyticsManager *qmlInstance(QQmlEngine *engine, QJSEngine *scriptEngine);
    ~AnalyticsManager() override;

    Q_INVOKABLE void homeSettingsPressed();
    Q_INVOKABLE void screenSharePausePressed();

    void updateLanguage(const QString &language);
    // The interface language in use: reported at once where analytics has started, else as it
    // starts (the interface applies its language before analytics is needed).
    static void reportLanguage(const QString &language);
    void trackEvent(OBEvent event);
    // connectionType: 0 XMPP, 1 the local WebSocket connection.
    void startMeetingTracking(const QString &meetingId, bool lobby, bool moderator, int connectionType);
    void stopMeetingTracking();
    void startStreamTracking(const QString &streamId, bool audio, bool extraFps, StreamQuality quality,
                             bool backControl, bool muteOnSharing, int sessionType);
    void stopStreamTracking();
    void startUserTracking(const QString &userId);
    void stopUserTracking();

    // Tests: the current meeting counts as ms longer than it has lasted.
    void addToMeetingTimeForTesting(qint64 ms) { m_meetingExtraMs += ms; }

    static obanalytics::OBAnalyticsTrackerName::OBTrackerName trackerNameOf(const QString &releaseChannel);
    static obanalytics::OBAnalyticsFlavour::OBFlavour flavourOf(const QString &releaseFlavour);
    static obanalytics::AnalyticsStream::StreamProtocol protocolOf(int sessionType);

private:
    AnalyticsManager();

    QElapsedTimer m_meetingTimer;
    qint64 m_meetingExtraMs = 0;
    bool m_drawStreamReported = false;
    bool m_drawWhiteboardReported = false;
    bool m_meetingTracked = false;
    bool m_streamTracked = false;
    bool m_userTracked = false;
};

} // namespace halcyon::client
