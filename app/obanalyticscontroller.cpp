/*
 * Starts the analytics library at most once per process and hands it events along with the current
 * user, meeting and stream. Initialize opens the event database, follows the proxy state and
 * registers the global contexts; applyProxy then tells the library its way to the collector. The
 * start methods each keep one context, which track copies into the events until it is replaced or
 * cleared. m_reporting is true from a successful start until close(), and outside that time events
 * are dropped. The toString functions supply the names that the events and contexts carry.
 */
#include <app/obanalyticscontroller.h>

#include <app/analyticsinfo.h>
#include <app/clientos.h>
#include <app/damagedfile.h>
#include <app/networkproxystate.h>

#include <analytics/contexts_common.h>
#include <analytics/events_common.h>
#include <analytics/snowplow/emitter.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QStandardPaths>

#include <exception>
#include <limits>
#include <vector>

namespace halcyon {

// The keys are lower-case language and country joined by a dash, and the lookup is exact: "de-de"
// is found, while "de-DE" and "de" are not. The table is built on the first call and shared by
// reference afterwards.
const QHash<QString, utils::GeneralLang> &uiLanguageIndexes()
{
    using utils::GeneralLang;
    static const QHash<QString, GeneralLang> indexes{
        {"ca-es", GeneralLang::CA}, {"cs-cz", GeneralLang::CS}, {"da-dk", GeneralLang::DA},
        {"de-de", GeneralLang::DE}, {"el-gr", GeneralLang::EL}, {"en-gb", GeneralLang::EN},
        {"es-es", GeneralLang::ES}, {"et-ee", GeneralLang::ET}, {"fi-fi", GeneralLang::FI},
        {"fr-fr", GeneralLang::FR}, {"hu-hu", GeneralLang::HU}, {"it-it", GeneralLang::IT},
        {"ja-jp", GeneralLang::JA}, {"lt-lt", GeneralLang::LT}, {"nb-no", GeneralLang::NB},
        {"nl-nl", GeneralLang::NL}, {"nn-no", GeneralLang::NN}, {"pl-pl", GeneralLang::PL},
        {"pt-pt", GeneralLang::PT}, {"ro-ro", GeneralLang::RO}, {"ru-ru", GeneralLang::RU},
        {"sk-sk", GeneralLang::SK}, {"sl-si", GeneralLang::SL}, {"sv-se", GeneralLang::SV},
        {"tr-tr", GeneralLang::TR}, {"uk-ua", GeneralLang::UK}, {"vi-vn", GeneralLang::VI},
        {"zh-cn", GeneralLang::ZH_CN}, {"zh-tw", GeneralLang::ZH_TW},
    };
    return indexes;
}

} // namespace halcyon

namespace halcyon::obanalytics {

namespace {

// Whether the store's failure says its file holds no database of its own (garbled, cut short,
// another program's): SQLite's words for SQLITE_NOTADB and SQLITE_CORRUPT.
bool damagedDatabase(const std::exception &error)
{
    // Only the message text is at hand to tell the cases apart, so if the store worded these
    // errors differently, a damaged file would be treated like any other failure to start.
    const QString text = QString::fromUtf8(error.what());
    return text.contains(QLatin1String("file is not a database"))
        || text.contains(QLatin1String("database disk image is malformed"));
}

// Moves a damaged event database (with its journal files) aside, as the settings file is, so
// that reporting starts afresh and nothing in it is lost. False when it cannot be moved.
bool setAsideDamagedDatabase(const QString &path)
{
    const QString copy = moveDamagedFileAside(path);
    if (copy.isEmpty())
        return false;
    // SQLite looks for these files by the database's name plus a suffix. One left behind would be
    // taken as belonging to the new database, so it moves with the copy (events.db-wal gets the
    // copy's name plus "-wal"), or is removed when the rename fails.
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString journal = path + QLatin1String(suffix);
        if (QFileInfo::exists(journal) && !QFile::rename(journal, copy + QLatin1String(suffix)))
            QFile::remove(journal);
    }
    qWarning().noquote() << "[Analytics] The event database was damaged; it is kept as" << copy
                         << "and a new one is started";
    return true;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

// The one library object, made on first use; starting, proxy changes, tracking and closing here
// all go through it.
analytics::Analytics &analyticsInstance()
{
    static analytics::Analytics instance;
    return instance;
}

// Passed to the library as its log callback; it drops whatever it is given.
void analyticsLogCallback(analytics::logger_level_e, const char *, va_list) {}

QString OBAnalyticsEvent::toString(OBEvent event)
{
    // The enum's value is the index, so the order here must match the enum's declaration. A name
    // inserted in the middle without its enumerator in the same place would shift the names of the
    // events after it.
    static const char *const names[] = {
        "join-meeting",
        "receiver-meeting-duration",
        "client-meeting-duration",
        "client-share-screen",
        "enable-grid-view",
        "user-session",
        "teacher-invite-attendee",
        "client-share-screen-pause",
        "client-draw-whiteboard",
        "client-draw-stream",
        "receiver-invite-to-present",
        "client-accept-invitation-to-present",
        "room-name-changed",
        "language-changed",
        "update-button-pressed",
        "home-config-button-pressed",
        "create-new-session-button-pressed",
        "set-floating-id-on",
        "receiver-receive-stream",
        "gridview-counter",
        "join-bcast-to-displays-counter",
        "bcast-to-displays-duration",
        "join-remote-control",
        "popup-btn-join-bcast-to-ppants",
        "popup-btn-join-meeting",
        "bcast-to-ppants-duration",
    };
    // The 26 names answer to values 0 to 25: 0 gives "join-meeting", 25 gives
    // "bcast-to-ppants-duration", and a value outside that range gives a null string.
    const int index = int(event);
    if (index < 0 || index >= int(std::size(names)))
        return QString();
    return QString::fromLatin1(names[index]);
}

QString OBAnalyticsTrackerName::toString(OBTrackerName name)
{
    // Without a default label, compilers can warn when a new enumerator has no case; a value
    // outside the enum falls through to the null string.
    switch (name) {
    case QuillonDevel: return QStringLiteral("qil-devel");
    case QuillonAlpha: return QStringLiteral("qil-alpha");
    case QuillonBeta: return QStringLiteral("qil-beta");
    case QuillonProduction: return QStringLiteral("qil-prod");
    }
    return QString();
}

QString OBAnalyticsAppId::toString(OBAppId id)
{
    // Each text is a type, a dash and a platform. typeOf and platformOf split it again, so a new
    // id has to keep that form.
    switch (id) {
    case ReceiverWindows: return QStringLiteral("receiver-windows");
    case ReceiverAndroid: return QStringLiteral("receiver-android");
    case ClientWindows: return QStringLiteral("client-windows");
    case ClientAndroid: return QStringLiteral("client-android");
    case ClientMacos: return QStringLiteral("client-macos");
    case ClientIphone: return QStringLiteral("client-iphone");
    case ClientIpad: return QStringLiteral("client-ipad");
    case ClientLinux: return QStringLiteral("client-") + QLatin1String(kClientOsName);
    }
    return QString();
}

QString OBAnalyticsAppId::typeOf(OBAppId id)
{
    const QString text = toString(id);
    // Splits at the first dash: "client-macos" gives "client". An unknown id has an empty text
    // without a dash, which is returned as it is.
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    return dash < 0 ? text : text.left(dash);
}

QString OBAnalyticsAppId::platformOf(OBAppId id)
{
    const QString text = toString(id);
    // The counterpart of typeOf: "client-macos" gives "macos". Since only the first dash counts, a
    // platform name with a dash of its own would stay whole.
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    return dash < 0 ? text : text.mid(dash + 1);
}

QString OBAnalyticsFlavour::toString(OBFlavour flavour)
{
    switch (flavour) {
    case Plainora: return QStringLiteral("plainora");
    case Corvane: return QStringLiteral("corvane");
    case Tavlo: return QStringLiteral("tavlo");
    case Pellory: return QStringLiteral("pellory");
    }
    // Unlike the tracker names and app ids, an unknown flavour does not give an empty text: it is
    // logged and reported under the default name.
    qWarning().nospace() << "falvour not expected, value: " << int(flavour) << " returning default value: PLAINORA ";
    return QStringLiteral("plainora");
}

QString OBAnalyticsDiscoveryMode::toString(OBDiscoveryMode mode)
{
    switch (mode) {
    case On: return QStringLiteral("discovery-mode-on");
    case OnForTeachers: return QStringLiteral("discovery-mode-on-for-teachers");
    case Off: return QStringLiteral("discovery-mode-off");
    }
    return QString();
}

QString AnalyticsMeeting::toString(MeetingKind kind)
{
    // Any value other than Pub reads as "sub".
    return kind == Pub ? QStringLiteral("pub") : QStringLiteral("sub");
}

QString AnalyticsStream::toString(StreamQuality quality)
{
    // Any value other than Low reads as "1080".
    return quality == Low ? QStringLiteral("720") : QStringLiteral("1080");
}

QString AnalyticsStream::toString(StreamProtocol protocol)
{
    switch (protocol) {
    case Webrtc: return QStringLiteral("webrtc");
    case Miracast: return QStringLiteral("miracast");
    case Googlecast: return QStringLiteral("googlecast");
    case Airplay: return QStringLiteral("airplay");
    }
    // A value outside the enum is reported as webrtc and not as an empty text.
    return QStringLiteral("webrtc");
}

OBAnalyticsController &OBAnalyticsController::instance()
{
    static OBAnalyticsController controller;
    return controller;
}

utils::GeneralLang OBAnalyticsController::languageOf(const QString &code)
{
    // A code missing from the table, an empty one included, counts as English.
    return uiLanguageIndexes().value(code, utils::GeneralLang::EN);
}

bool OBAnalyticsController::Initialize(const QString &collectorUrl, OBAnalyticsAppId::OBAppId appId,
                                       OBAnalyticsTrackerName::OBTrackerName trackerName,
                                       OBAnalyticsFlavour::OBFlavour flavour, const QString &appVersion,
                                       const QString &language)
{
    // The first call decides for the whole process. Later calls ignore their arguments and return
    // whether reporting is on, so neither a failed start nor a closed controller can be started
    // again.
    if (m_initialized)
        return m_reporting;
    m_initialized = true;

    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // On a first start the data folder may not exist yet; the store opens its file there.
    QDir().mkpath(dataFolder);
    const QString databasePath = dataFolder + QStringLiteral("/events.db");
    qDebug() << "[Analytics] OBAnalyticsController::Initialize";
    constexpr unsigned long long kNoTimeout = std::numeric_limits<unsigned long long>::max();
    analytics::AnalyticsConfig config(utf8(collectorUrl), utf8(OBAnalyticsAppId::toString(appId)),
                                      utf8(OBAnalyticsFlavour::toString(flavour)),
                                      utf8(OBAnalyticsTrackerName::toString(trackerName)), utf8(databasePath), 0,
                                      &analyticsLogCallback, kNoTimeout, kNoTimeout);
    // Nothing goes out before the way to the collector is known (applyProxy).
    config.wait_for_proxy = true;
    // Runs at most twice: a first failure caused by a damaged file is retried once that file has
    // been moved aside. Another kind of failure, a file that cannot be moved, or a second failure
    // of any kind ends the start with false.
    for (int attempt = 0;; ++attempt) {
        try {
            analyticsInstance().init(config);
            break;
        } catch (const std::exception &error) {
            if (attempt == 0 && damagedDatabase(error) && setAsideDamagedDatabase(databasePath))
                continue;
            qWarning().noquote() << "[Analytics] Cannot start analytics, nothing is reported in this run:"
                                 << QString::fromUtf8(error.what());
            return false;
        }
    }
    // Must be set before whenSettled below: when the proxy is already settled the action runs
    // inside that call, and applyProxy returns at once while this is false.
    m_reporting = true;

    // The collector's address as the library posts to it (see snowplow::NetworkConfiguration).
    const bool plain = collectorUrl.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    const bool secure = collectorUrl.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const QString host = plain ? collectorUrl.mid(7) : secure ? collectorUrl.mid(8) : collectorUrl;
    m_collectorUrl = QUrl((plain ? QStringLiteral("http://") : QStringLiteral("https://")) + host
                          + QString::fromLatin1(snowplow::Emitter::kPostPath));
    NetworkProxyState *proxyState = NetworkProxyState::instance();
    // When an apply is under way, its end reaches applyProxy twice, through this signal and
    // through the queued action; the second run merely works out the route again and sets it.
    connect(proxyState, &NetworkProxyState::proxyChanged, this, &OBAnalyticsController::applyProxy);
    proxyState->whenSettled(this, [this] { applyProxy(); });

    analytics::Analytics &library = analyticsInstance();
    library.add_global_context(std::make_shared<contexts::common::os_info::v1_0_0::OsInfo>(OsInfoUtils().getOsInfo()));
    // updateLanguage later replaces this context with one built from the same fields, so a change
    // to the arguments here has to be made there too.
    library.add_global_context(std::make_shared<contexts::common::app_info::v1_1_0::AppInfo>(
        utf8(OBAnalyticsFlavour::toString(flavour)), utf8(appVersion), "0", languageOf(language)));
    library.add_global_context(
        std::make_shared<contexts::common::display_info::v1_0_0::DisplayInfo>(DisplayInfoUtils().getDisplayInfo()));
    library.add_global_context(std::make_shared<contexts::quillon::app_info::v1_0_0::QuillonAppInfo>(
        utf8(OBAnalyticsAppId::typeOf(appId)), utf8(OBAnalyticsAppId::platformOf(appId))));
    library.add_global_context(
        std::make_shared<contexts::common::device_info::v1_0_0::DeviceInfo>(DeviceInfoUtils().getDeviceInfo()));
    return true;
}

void OBAnalyticsController::close()
{
    if (!m_reporting)
        return;
    // Cleared before the library closes, so that track and applyProxy no longer reach it. A queued
    // whenSettled action is not removed by the disconnect below, but it finds this flag false and
    // does nothing.
    m_reporting = false;
    disconnect(NetworkProxyState::instance(), nullptr, this, nullptr);
    analyticsInstance().close();
    qDebug() << "[Analytics] Closed: the unsent events are kept in the event database";
}

void OBAnalyticsController::applyProxy()
{
    // While an apply is under way the answer would not be final; its end emits proxyChanged, which
    // leads back here.
    if (!m_reporting || !NetworkProxyState::instance()->settled())
        return;
    const QNetworkProxy proxy = NetworkProxyState::proxyFor(m_collectorUrl);
    // A route whose url stays empty means a direct connection.
    snowplow::Proxy route;
    QUrl address;
    switch (proxy.type()) {
    case QNetworkProxy::HttpProxy:
    case QNetworkProxy::HttpCachingProxy:
        address.setScheme(QStringLiteral("http"));
        break;
    case QNetworkProxy::Socks5Proxy:
        // Host names are resolved by the proxy, as Qt's connections do.
        address.setScheme(QStringLiteral("socks5h"));
        break;
    // For no proxy, and for types without a case above, the scheme stays empty and the route
    // therefore direct.
    default:
        break;
    }
    // A proxy entry without a host name cannot be addressed, so it too leaves the route direct.
    if (!address.scheme().isEmpty() && !proxy.hostName().isEmpty()) {
        address.setHost(proxy.hostName());
        // Port 0 means that none was given; the URL is then written without a port.
        if (proxy.port() != 0)
            address.setPort(proxy.port());
        route.url = address.toString().toStdString();
        // The credentials travel in fields of their own and not in the URL, so the address logged
        // below does not contain them.
        route.user = proxy.user().toStdString();
        route.password = proxy.password().toStdString();
    }
    qDebug().noquote() << "[Analytics] Events go to the collector"
                       << (route.url.empty() ? QStringLiteral("directly") : QStringLiteral("through ") + address.toString());
    // Set for a direct route as well: the library was started with wait_for_proxy and holds its
    // events until it hears which way to take.
    analyticsInstance().set_proxy(route);
}

void OBAnalyticsController::updateLanguage(OBAnalyticsFlavour::OBFlavour flavour, const QString &appVersion,
                                           const QString &language)
{
    const utils::GeneralLang lang = languageOf(language);
    qDebug().nospace().noquote() << Q_FUNC_INFO << " [Analytics] Creating new AppInfo Ctx with values, flavour: "
                                 << OBAnalyticsFlavour::toString(flavour) << " appVersion:" << appVersion
                                 << " language:" << language << " language_analytics string:"
                                 << QString::fromStdString(utils::GeneralLangUtils::generalLangToString(lang));
    // The change is logged even when nothing is reported; only the library call needs a started
    // library.
    if (!m_reporting)
        return;
    // The whole context is built anew, which is why flavour and version must be passed again even
    // when only the language has changed.
    analyticsInstance().replace_global_context(std::make_shared<contexts::common::app_info::v1_1_0::AppInfo>(
        utf8(OBAnalyticsFlavour::toString(flavour)), utf8(appVersion), "0", lang));
}

void OBAnalyticsController::trackAction(OBAnalyticsEvent::OBEvent event)
{
    events::common::action::v1_0_0::ActionEvent action(utf8(OBAnalyticsEvent::toString(event)));
    track(action);
}

void OBAnalyticsController::trackDuration(OBAnalyticsEvent::OBEvent event, int minutes)
{
    events::common::duration::v1_0_0::DurationEvent duration(utf8(OBAnalyticsEvent::toString(event)));
    // The minutes are not carried over into hours: 90 minutes go out as 0 hours, 90 minutes, 0
    // seconds.
    duration.hours = 0;
    duration.mins = minutes;
    duration.secs = 0;
    track(duration);
}

void OBAnalyticsController::startUser(const AnalyticsUser &user)
{
    // Replaces the user of an earlier call. It needs no started library, so a user set before
    // Initialize is attached to events once reporting is on.
    m_user = std::make_unique<contexts::quillon::user::v1_0_0::QuillonUser>(utf8(user.id));
}

void OBAnalyticsController::startMeeting(const AnalyticsMeeting &meeting)
{
    // Holds a copy of the values as they are now; a later change to the meeting reaches the events
    // only through another call. The constructor takes its arguments by position, with several
    // flags side by side, so their order matters.
    m_meeting = std::make_unique<contexts::quillon::meeting::v1_0_0::Meeting>(
        utf8(meeting.id), meeting.lobby, meeting.local, meeting.moderator,
        utf8(AnalyticsMeeting::toString(meeting.kind)), meeting.floatingId);
}

void OBAnalyticsController::startStream(const AnalyticsStream &stream)
{
    // Taken as a copy like the meeting, replacing the stream before it. Quality and protocol are
    // stored as their texts, so the fallbacks of the toString functions apply here.
    m_stream = std::make_unique<contexts::quillon::stream::v1_0_0::Stream>(
        utf8(stream.id), stream.audio, stream.extraFps, utf8(AnalyticsStream::toString(stream.quality)),
        stream.backControl, stream.muteOnSharing, utf8(AnalyticsStream::toString(stream.protocol)));
}

void OBAnalyticsController::clearUser()
{
    // Events tracked from now on carry no user; meeting and stream are independent of it and stay
    // until they are cleared themselves.
    m_user.reset();
}

void OBAnalyticsController::clearMeeting()
{
    m_meeting.reset();
}

void OBAnalyticsController::clearStream()
{
    m_stream.reset();
}

void OBAnalyticsController::track(events::BaseEvent &event)
{
    // Without a started library there is nobody to hand the event to.
    if (!m_reporting)
        return;
    // With none of the three set, the event is handed over without a context list of its own.
    if (!m_user && !m_meeting && !m_stream) {
        analyticsInstance().track(event);
        return;
    }
    std::vector<std::shared_ptr<contexts::BaseContext>> contexts;
    // The event gets its own copy of each context that is set, so a later start or clear call does
    // not alter what was already handed to the library.
    if (m_user)
        contexts.push_back(std::make_shared<contexts::quillon::user::v1_0_0::QuillonUser>(*m_user));
    if (m_meeting)
        contexts.push_back(std::make_shared<contexts::quillon::meeting::v1_0_0::Meeting>(*m_meeting));
    if (m_stream)
        contexts.push_back(std::make_shared<contexts::quillon::stream::v1_0_0::Stream>(*m_stream));
    analyticsInstance().track(event, contexts);
}

} // namespace halcyon::obanalytics
