/*
 * Keeps one set of TURN credentials in memory and turns it, or a fallback list, into the ICE
 * servers of the RTC layer. A request is answered from the cache or by a signed GET whose reply
 * comes back through a callback; both paths end in toIceServers() and then stunTurnServerReady.
 * While auto refresh is on, the single-shot timer is armed again after an answer, so the checks
 * follow the answers instead of a fixed clock. Fallback servers are reported with withSuccess
 * false and stay out of the cache.
 */
#include <net/cloud/stunturnmanager.h>

#include <net/cloud/restsignature.h>

#include <app/appconfigurationmanager.h>
#include <net/http/networkaccessmanager.h>
#include <obrtc/obrtc.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace halcyon {
namespace stunturn {

namespace {
const char *const kCredentialsPath = "/stunturn-api/rest/credentials";
// Split at commas by defaultCredentials(), so further servers can be added to the same string.
const char *const kFallbackStunServers = "stun:stun.l.google.com:19302";
const int kRequestTimeout = 5000;
const int kRefreshInterval = 60000;
// In seconds, while the refresh interval is in milliseconds. The two are equally long: credentials
// that pass a check with 61 seconds left are replaced at the next one, about when they run out.
const int kValidityMargin = 60;
// A credentials reply is a few hundred bytes; anything this large is not one.
const qint64 kMaxReplySize = 1024 * 1024;
} // namespace

// The URL is built once here, so a host changed in the configuration later does not reach this
// object.
StunTurnManager::StunTurnManager(QObject *parent)
    : QObject(parent)
    , m_requestUrl(AppConfigurationManager::instance()->restStunTurnHost() + QLatin1String(kCredentialsPath))
{
    m_refreshTimer.setInterval(kRefreshInterval);
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &StunTurnManager::onConfigCheckTimerTimeout);
}

StunTurnManager::~StunTurnManager()
{
    NetworkAccessManager::release(this);
    m_cachedCredentials.reset();
    m_refreshTimer.stop();
}

// The cache answers while more than kValidityMargin seconds are left. With a ttl of 3600 that is a
// little under 3540 seconds after the reply; credentials with a ttl of 60 or less go back to the
// service on the next call.
void StunTurnManager::requestCredentials()
{
    // This request takes the place of the pending automatic check; the timer is armed again with
    // the answer.
    m_refreshTimer.stop();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (m_cachedCredentials && now.addSecs(kValidityMargin) < m_cachedCredentials->expiry()) {
        qDebug() << "[StunTurn Manager] STUN/TURN credentials still valid."
                 << "Current date:" << now << ", expiration:" << m_cachedCredentials->expiry();
        obrtc::IceServers servers;
        toIceServers(m_cachedCredentials, servers);
        if (m_autoRefresh)
            m_refreshTimer.start();
        emit stunTurnServerReady(servers, true);
        return;
    }
    qDebug() << "STUN/TURN credentials not valid or expired. Requesting new ones.";
    sendCredentialsRequest();
}

// Switching on does not ask at once: the first check comes one interval later. Repeating the
// current value leaves a running countdown alone.
void StunTurnManager::setAutoRefresh(bool on)
{
    if (m_autoRefresh == on)
        return;
    m_autoRefresh = on;
    if (on)
        m_refreshTimer.start();
    else
        m_refreshTimer.stop();
}

void StunTurnManager::onConfigCheckTimerTimeout() { requestCredentials(); }

void StunTurnManager::sendCredentialsRequest()
{
    NetworkAccessManager *network = NetworkAccessManager::instance(this);
    if (!network) {
        qWarning() << "[StunTurn Manager] Cannot access to network manager.";
        return;
    }
    // Registered under the same URL string the request is sent to, and before it is sent, so that
    // the callback is in place when the reply arrives.
    network->registerReplyCallback(m_requestUrl,
                                   [this](QNetworkReply *reply) { onStunTurnRequestFinished(reply); });

    AppConfigurationManager *config = AppConfigurationManager::instance();
    QNetworkRequest request{QUrl(m_requestUrl)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("x-stunturn-client-category", config->stunTurnClientCategory().toUtf8());
    request.setRawHeader("x-stunturn-client-flavour", config->releaseFlavour().toUtf8());
    // Drawn once and kept: the signature header must be computed over the very token sent in the
    // header before it.
    const QString token = restToken();
    request.setRawHeader("x-stunturn-rnd", token.toUtf8());
    request.setRawHeader("x-stunturn-rnd-sig", restSignature(token, config->stunTurnSharedKey()).toUtf8());
    QNetworkReply *reply = network->get(request, kRequestTimeout);
    if (reply) {
        // A reply larger than any credentials object is cut off instead of being buffered whole.
        connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
            if (received > kMaxReplySize && reply->isRunning())
                reply->abort();
        });
    }
}

// Status 200 with a readable body is the one way to success. Another status, no status at all or a
// rejected body leads to the fallback servers, and auto refresh tries again one interval later.
void StunTurnManager::onStunTurnRequestFinished(QNetworkReply *reply)
{
    logging(QString::fromLatin1(Q_FUNC_INFO), reply);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    obrtc::IceServers servers;
    QSharedPointer<StunTurnModel> model;
    if (status.isValid() && status.toInt() == 200)
        model = parseCredentials(reply);
    if (model) {
        storeCredentials(model);
        toIceServers(model, servers);
        emit stunTurnServerReady(servers, true);
    } else {
        if (status.isValid())
            qWarning() << "[StunTurn Manager] Using default stun/turn server (code" << status.toInt() << ")";
        toIceServers(defaultCredentials(), servers);
        emit stunTurnServerReady(servers, false);
    }
    reply->deleteLater();
    if (m_autoRefresh)
        m_refreshTimer.start();
}

void StunTurnManager::logging(const QString &prefix, QNetworkReply *reply)
{
    if (reply->error() != QNetworkReply::NoError)
        qDebug() << Q_FUNC_INFO << prefix << reply->errorString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        // Peeking leaves the body in the reply, so logging does not consume it.
        const QJsonObject body = QJsonDocument::fromJson(reply->peek(reply->bytesAvailable())).object();
        qDebug() << "RESPONSE:" << prefix << "Status code: " << status
                 << "Message: " << body.value(QStringLiteral("message")).toString();
    } else {
        qDebug() << prefix << "invalid status received: status code" << status;
    }
}

QSharedPointer<StunTurnModel> StunTurnManager::parseCredentials(QNetworkReply *reply)
{
    // The status line arrives before the body, so a reply can carry 200 and still have been
    // aborted or lost halfway.
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << "[StunTurn Manager] Credentials reply incomplete:" << reply->errorString();
        return {};
    }
    // Covers a large body that had already finished when the progress handler saw it, where there
    // was nothing left to abort.
    if (reply->bytesAvailable() > kMaxReplySize) {
        qWarning() << "[StunTurn Manager] Credentials reply too large:" << reply->bytesAvailable() << "bytes";
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &error);
    if (!document.isObject()) {
        qWarning() << "[StunTurn Manager] Credentials reply is not a JSON object:" << error.errorString();
        return {};
    }
    const QJsonObject body = document.object();
    QSharedPointer<StunTurnModel> model(new StunTurnModel);
    model->setUsername(body.value(QStringLiteral("username")).toString());
    model->setPassword(body.value(QStringLiteral("password")).toString());
    // A missing or non-numeric ttl becomes 0. Such credentials expire on arrival: they are handed
    // out once and not served from the cache.
    model->setTtl(body.value(QStringLiteral("ttl")).toInt(0));
    QStringList uris;
    for (const QJsonValue &uri : body.value(QStringLiteral("uris")).toArray())
        uris.append(uri.toString());
    model->setUris(uris);
    return model;
}

QSharedPointer<StunTurnModel> StunTurnManager::defaultCredentials()
{
    QSharedPointer<StunTurnModel> model(new StunTurnModel);
    model->setUris(QString::fromLatin1(kFallbackStunServers).split(QLatin1Char(',')));
    return model;
}

// Counts the lifetime from the local clock at arrival: a ttl of 3600 received at 12:00:00 expires
// at 13:00:00. The model is shared with the caller, not copied.
void StunTurnManager::storeCredentials(const QSharedPointer<StunTurnModel> &model)
{
    const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(model->ttl());
    qDebug() << "[StunTurn Manager] New STUN/TURN credentials received. Valid until:" << expiry << model->ttl();
    m_cachedCredentials = model;
    m_cachedCredentials->setExpiry(expiry);
}

// The model must not be null. Callers run this before they emit stunTurnServerReady, so the RTC
// layer has been given the servers by the time the slots run.
void StunTurnManager::toIceServers(const QSharedPointer<StunTurnModel> &model, obrtc::IceServers &servers)
{
    servers.setUsername(model->username());
    servers.setPassword(model->password());
    QStringList stun;
    QStringList turn;
    for (const QString &uri : model->uris()) {
        // The prefix test also takes in "stuns:" and "turns:" URIs. It is case-sensitive, and a
        // URI with another prefix is left out.
        if (uri.startsWith(QLatin1String("stun")))
            stun.append(uri);
        else if (uri.startsWith(QLatin1String("turn")))
            turn.append(uri);
    }
    if (!stun.isEmpty())
        servers.addStunServers(stun);
    if (!turn.isEmpty())
        servers.addTurnServers(turn);
    obrtc::OBRtc::instance()->setIceServers(servers);
}

} // namespace stunturn
} // namespace halcyon
