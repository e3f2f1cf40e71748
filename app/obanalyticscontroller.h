#pragma once

// The client's side of the analytics library: its vocabulary (event, tracker, application and
// flavour names), the records describing a meeting, a stream and a user, and the controller that
// starts the library and turns the client's actions into library events.

#include <QHash>
#include <QObject>
#include <QUrl>
#include <QString>

#include <cstdarg>
#include <memory>

#include <analytics/analytics.h>
#include <analytics/contexts_quillon.h>
#include <analytics/general_lang.h>

namespace halcyon {

// UI locale code -> analytics language value, built once at start-up.
const QHash<QString, utils::GeneralLang> &uiLanguageIndexes();

} // namespace halcyon

namespace halcyon::obanalytics {

// The client's one library object.
analytics::Analytics &analyticsInstance();

// The logger callback given to the library: every message is accepted and discarded.
void analyticsLogCallback(analytics::logger_level_e level, const char *format, va_list args);

class OBAnalyticsEvent : public QObject
{
    Q_OBJECT
public:
    enum OBEvent {
        JoinMeeting = 0,
        ReceiverMeetingDuration = 1,
        ClientMeetingDuration = 2,
        ClientShareScreen = 3,
        EnableGridView = 4,
        UserSession = 5,
        TeacherInviteAttendee = 6,
        ClientShareScreenPause = 7,
        ClientDrawWhiteboard = 8,
        ClientDrawStream = 9,
        ReceiverInviteToPresent = 10,
        ClientAcceptInvitationToPresent = 11,
        RoomNameChanged = 12,
        LanguageChanged = 13,
        UpdateButtonPressed = 14,
        HomeConfigButtonPressed = 15,
        CreateNewSessionButtonPressed = 16,
        SetFloatingIdOn = 17,
        ReceiverReceiveStream = 18,
        GridViewCounter = 19,
        BroadcastDisplaysCounter = 20,
        BroadcastDisplaysDuration = 21,
        JoinRemoteControl = 22,
        PopupBtnJoinBcastToPpants = 23,
        PopupBtnJoinMeeting = 24,
        BcastToPpantsDuration = 25,
    };
    Q_ENUM(OBEvent)
    // The event's name as sent; empty outside the table.
    static QString toString(OBEvent event);
};

class OBAnalyticsTrackerName : public QObject
{
    Q_OBJECT
public:
    enum OBTrackerName { QuillonDevel = 0, QuillonAlpha = 1, QuillonBeta = 2, QuillonProduction = 3 };
    Q_ENUM(OBTrackerName)
    static QString toString(OBTrackerName name);
};

class OBAnalyticsAppId : public QObject
{
    Q_OBJECT
public:
    enum OBAppId {
        ReceiverWindows = 0,
        ReceiverAndroid = 1,
        ClientWindows = 2,
        ClientAndroid = 3,
        ClientMacos = 4,
        ClientIphone = 5,
        ClientIpad = 6,
        // This client: "client-" and the operating system's name of kClientOsName.
        ClientLinux = 7,
    };
    Q_ENUM(OBAppId)
    static QString toString(OBAppId id);
    // The text before the first "-" ("client"), and the text after it ("linux"); the whole
    // text when it has no "-".
    static QString typeOf(OBAppId id);
    static QString platformOf(OBAppId id);
};

class OBAnalyticsFlavour : public QObject
{
    Q_OBJECT
public:
    enum OBFlavour { Plainora = 0, Corvane = 1, Tavlo = 2, Pellory = 3 };
    Q_ENUM(OBFlavour)
    // "plainora", with a warning, for a value outside the table.
    static QString toString(OBFlavour flavour);
};

class OBAnalyticsDiscoveryMode : public QObject
{
    Q_OBJECT
public:
    enum OBDiscoveryMode { On = 0, OnForTeachers = 1, Off = 2 };
    Q_ENUM(OBDiscoveryMode)
    static QString toString(OBDiscoveryMode mode);
};

class AnalyticsUser : public QObject
{
    Q_OBJECT
public:
    explicit AnalyticsUser(const QString &id, QObject *parent = nullptr) : QObject(parent), id(id) {}
    QString id;
};

class AnalyticsMeeting : public QObject
{
    Q_OBJECT
public:
    enum MeetingKind { Pub = 0, Sub = 1 };
    Q_ENUM(MeetingKind)
    AnalyticsMeeting(const QString &id, bool lobby, bool local, bool moderator, MeetingKind kind, bool floatingId,
                     QObject *parent = nullptr)
        : QObject(parent), id(id), lobby(lobby), local(local), moderator(moderator), kind(kind),
          floatingId(floatingId)
    {
    }
    static QString toString(MeetingKind kind);

    QString id;
    bool lobby;
    bool local;
    bool moderator;
    MeetingKind kind;
    bool floatingId;
};

class AnalyticsStream : public QObject
{
    Q_OBJECT
public:
    enum StreamQuality { Low = 0, High = 1 };
    Q_ENUM(StreamQuality)
    enum StreamProtocol { Webrtc = 0, Miracast = 1, Googlecast = 2, Airplay = 3 };
    Q_ENUM(StreamProtocol)
    AnalyticsStream(const QString &id, bool audio, bool extraFps, StreamQuality quality, bool backControl,
                    bool muteOnSharing, StreamProtocol protocol, QObject *parent = nullptr)
        : QObject(parent), id(id), audio(audio), extraFps(extraFps), quality(quality), backControl(backControl),
          muteOnSharing(muteOnSharing), protocol(protocol)
    {
    }
    static QString toString(StreamQuality quality);
    static QString toString(StreamProtocol protocol);

    QString id;
    bool audio;
    bool extraFps;
    StreamQuality quality;
    bool backControl;
    bool muteOnSharing;
    StreamProtocol protocol;
};

// Starts the library with the client's identity and global contexts, keeps the contexts of the
// current user, meeting and stream, and sends the client's actions and durations. GUI thread only.
class OBAnalyticsController : public QObject
{
    Q_OBJECT
public:
    static OBAnalyticsController &instance();

    // Sets up the library and adds the global contexts: OS, application, display, product and
    // device information. When the library cannot start (a data folder it cannot write, a bad
    // collector address), it is logged and reporting stays off for the run. Only the first call
    // of the process does anything; false when reporting is off. Events are sent through the
    // proxy the application's requests to the collector take (NetworkProxyState), none before
    // the stored proxy is in force, and the library follows every change of it.
    bool Initialize(const QString &collectorUrl, OBAnalyticsAppId::OBAppId appId,
                    OBAnalyticsTrackerName::OBTrackerName trackerName, OBAnalyticsFlavour::OBFlavour flavour,
                    const QString &appVersion, const QString &language);
    bool isReporting() const { return m_reporting; }
    // Ends reporting for the rest of the process, at a clean exit after the last event: stops
    // sending, commits what was tracked and closes the event database, whose journal is written
    // back into it and removed (unsent events are sent by the next run). Events tracked later
    // are dropped.
    void close();

    void updateLanguage(OBAnalyticsFlavour::OBFlavour flavour, const QString &appVersion, const QString &language);
    void trackAction(OBAnalyticsEvent::OBEvent event);
    void trackDuration(OBAnalyticsEvent::OBEvent event, int minutes);

    void startUser(const AnalyticsUser &user);
    void startMeeting(const AnalyticsMeeting &meeting);
    void startStream(const AnalyticsStream &stream);
    void clearUser();
    void clearMeeting();
    void clearStream();

    // Sends the event with the current user, meeting and stream contexts, in that order, before
    // the global ones.
    void track(events::BaseEvent &event);

    // The language value of a UI locale code: "en" for an empty code or one not in the table.
    static utils::GeneralLang languageOf(const QString &code);

private:
    OBAnalyticsController() = default;
    // Hands the library the proxy of the collector's address.
    void applyProxy();

    QUrl m_collectorUrl;
    std::unique_ptr<contexts::quillon::user::v1_0_0::QuillonUser> m_user;
    std::unique_ptr<contexts::quillon::meeting::v1_0_0::Meeting> m_meeting;
    std::unique_ptr<contexts::quillon::stream::v1_0_0::Stream> m_stream;
    bool m_initialized = false;
    bool m_reporting = false;
};

} // namespace halcyon::obanalytics
