/*
 * Checks over HTTP whether a meeting has a broadcast and opens its viewer page in the browser. A
 * check first waits for the proxy state to settle, then goes out as a GET whose outcome alone
 * decides the answer. Success stores the meeting ID, failure clears it, and both end in
 * broadcastChecked. Opening the page relies on that stored ID, so a successful check has to come
 * first.
 */
#include <net/cloud/broadcastmanager.h>

#include <app/appconfigurationmanager.h>
#include <app/networkproxystate.h>

#include <QDebug>
#include <QDesktopServices>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace halcyon {

const char *const BroadcastManager::kBaseUrlSetting = "rest/broadcasthost";

namespace {
const char *const kDefaultApiBaseUrl = "https://bcast-api.orbano.example";
const char *const kCheckPath = "/broadcast-api/v2/bcast/room/${meeting-id}/version";

// The meeting ID as one path segment: whatever it holds, it cannot leave its place in the path.
QString pathSegment(const QString &meetingId)
{
    // Percent-encoding also covers the slash: "a/b" becomes "a%2Fb" and stays a single segment.
    return QString::fromLatin1(QUrl::toPercentEncoding(meetingId));
}
} // namespace

BroadcastManager::BroadcastManager(QObject *parent)
    : QObject(parent)
{
    // Settings, channel and branding are read once here; a later change doesn't reach an existing
    // object.
    AppConfigurationManager *config = AppConfigurationManager::instance();
    m_apiBaseUrl = config->settingsValue(QString::fromLatin1(kBaseUrlSetting), QString::fromLatin1(kDefaultApiBaseUrl));
    m_pageChannel = config->releaseChannel();
    m_flavour = config->branding() == QLatin1String("Tavlo") ? QStringLiteral("tavlo") : QStringLiteral("plainora");
    m_headerChannel = config->releaseChannel();
    m_applicationId = QStringLiteral("qil");
}

BroadcastManager::~BroadcastManager()
{
    // abort() emits finished synchronously, so the disconnect comes first; otherwise
    // onBroadcastReply would run and emit from an object being destroyed.
    if (m_pending) {
        m_pending->disconnect(this);
        m_pending->abort();
    }
}

QUrl BroadcastManager::checkUrl(const QString &meetingId) const
{
    QString path = QString::fromLatin1(kCheckPath);
    path.replace(QStringLiteral("${meeting-id}"), pathSegment(meetingId));
    // The path begins with a slash, so the configured base must not end with one.
    return QUrl(m_apiBaseUrl + path);
}

QUrl BroadcastManager::broadcastPageUrl(const QString &meetingId) const
{
    const bool tavlo = m_flavour == QLatin1String("tavlo");
    QString base;
    // Any channel other than alpha or beta, even an unknown one, gets the live viewer page.
    if (m_pageChannel == QLatin1String("alpha"))
        base = tavlo ? QStringLiteral("https://cdn.orbano.example/tavlo/alpha/bcast/")
                     : QStringLiteral("https://cdn.orbano.example/qil/alpha/bcast/");
    else if (m_pageChannel == QLatin1String("beta"))
        base = tavlo ? QStringLiteral("https://cdn.orbano.example/tavlo/beta/bcast/")
                     : QStringLiteral("https://cdn.orbano.example/qil/beta/bcast/");
    else
        base = tavlo ? QStringLiteral("https://view.tavlo.example/bcast/")
                     : QStringLiteral("https://view.orbano.example/bcast/");
    return QUrl(base + pathSegment(meetingId));
}

void BroadcastManager::checkBroadcastAvailability(const QString &meetingId)
{
    if (m_pending) {
        // The newer check is the one the caller waits for.
        QNetworkReply *old = m_pending;
        m_pending = nullptr;
        // Without this, abort() would report the withdrawn check as failed and clear m_meetingId.
        // Since onBroadcastReply then no longer runs, the reply has to be released here.
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    // Covers checks still waiting for the proxy, which have no reply to abort. If two are
    // requested before it settles, the first holds 1, finds m_checks at 2 and sends nothing.
    const quint64 check = ++m_checks;
    NetworkProxyState::instance()->whenSettled(this, [this, check, meetingId] {
        if (check == m_checks)
            sendCheck(meetingId);
    });
}

void BroadcastManager::sendCheck(const QString &meetingId)
{
    QNetworkRequest request(checkUrl(meetingId));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Empty, not null: an unknown channel still sends the header, without a value.
    QByteArray environment("");
    if (m_headerChannel == QLatin1String("alpha"))
        environment = "alpha";
    else if (m_headerChannel == QLatin1String("beta"))
        environment = "beta";
    else if (m_headerChannel == QLatin1String("released"))
        environment = "prod";
    else
        qWarning() << "Undefined release channel header.";
    request.setRawHeader("x-app-environment", environment);
    request.setRawHeader("x-app-id", m_applicationId.toUtf8());
    request.setRawHeader("x-app-flavour", m_flavour.toUtf8());

    QNetworkReply *reply = m_network.get(request);
    m_pending = reply;
    // A service that accepts the request and never answers would leave the join waiting.
    QTimer::singleShot(kCheckTimeoutMs, reply, [reply] {
        // Aborting emits finished with an error, so a timeout takes the ordinary failure path.
        // With the reply as context, the timer's callback is dropped once the reply is deleted.
        if (reply->isRunning())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, meetingId] { onBroadcastReply(reply, meetingId); });
}

void BroadcastManager::onBroadcastReply(QNetworkReply *reply, const QString &meetingId)
{
    // Cleared before the signal, so a slot may start a new check without aborting this finished
    // reply.
    if (m_pending == reply)
        m_pending = nullptr;
    // HTTP error statuses such as 404 count as errors here too; the body is not read.
    const bool available = reply->error() == QNetworkReply::NoError;
    if (available) {
        m_meetingId = meetingId;
    } else {
        qWarning() << "Broadcast unavailable: "
                   << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        // A failed check says nothing about an earlier meeting's broadcast: it is no longer
        // offered.
        m_meetingId.clear();
    }
    Q_EMIT broadcastChecked(available);
    // Deletion is deferred because this runs inside the reply's own finished signal.
    reply->deleteLater();
}

void BroadcastManager::openBroadcastPage()
{
    // While a new check is running, the ID from the previous successful one still applies.
    if (m_meetingId.isEmpty()) {
        qWarning() << "No broadcast checked: no viewer page to open.";
        return;
    }
    QDesktopServices::openUrl(broadcastPageUrl(m_meetingId));
}

} // namespace halcyon
