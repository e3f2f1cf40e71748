/*
 * Builds signed HTTP requests to a REST member directory and turns the replies into Qt signals. A
 * member query or a publish checks its input, composes the URL, registers a reply callback under
 * that URL, signs the request and hands it to the shared network manager; the callback later sorts
 * the reply by HTTP status and signals the outcome. Queries also carry a generation number, so
 * that replies to withdrawn ones can be told apart. The JSON mapping sits in parseMachineInfo for
 * reading and toJson for writing, and the two do not cover the same fields.
 */
#include <net/discovery/discoveryservice.h>

#include <net/cloud/restsignature.h>

#include <app/appconfigurationmanager.h>
#include <app/peername.h>
#include <net/http/networkaccessmanager.h>
#include <app/settingsmanager.h>

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace halcyon {
namespace discovery {

const char *const Service::kBaseUrlSetting = "rest/discoveryhost";
const char *const Service::kSigningKeySetting = "discovery/signingKey";
const char *const Service::kMembersPath = "/corvalis/rest/v2/quillon/nebulon/members";

namespace {
const char *const kDefaultBaseUrl = "https://directory.orbano.example";
const char *const kDefaultSigningKey = "6B2E9D41-7C3A-4F58-B0E6-93D1A5C7F284";
const char *const kTag = "[Discovery]";
// The T and the closing Z are literal text, so the format is right only for a time already in UTC:
// five past nine, 3 seconds and 7 ms ends in "T09:05:03.007Z".
const char *const kDateFormat = "yyyy-MM-ddTHH:mm:ss.zzzZ";
} // namespace

Service::Service(QObject *parent)
    : QObject(parent)
{
    // Queued connections copy signal arguments through the metatype system, so both the record and
    // its list must be registered before machineInfoListReceived can cross threads.
    qRegisterMetaType<MachineInfo>();
    qRegisterMetaType<QList<MachineInfo>>();
}

Service::~Service() { NetworkAccessManager::release(this); }

QString Service::baseUrl() const
{
    // The setting is asked for on each request and not kept in a member; the built-in address is
    // handed over as the fallback.
    return AppConfigurationManager::instance()->settingsValue(QString::fromLatin1(kBaseUrlSetting),
                                                              QString::fromLatin1(kDefaultBaseUrl));
}

QString Service::signingKey() const
{
    return AppConfigurationManager::instance()->settingsValue(QString::fromLatin1(kSigningKeySetting),
                                                              QString::fromLatin1(kDefaultSigningKey));
}

QString Service::_getRandomString() { return restToken(); }

QString Service::_getRandomSignature(const QString &randomString) const
{
    return restSignature(randomString, signingKey());
}

// Must run on each request before it is sent. One token feeds both headers, because the signature
// is computed over exactly that token's text; a second call to _getRandomString would yield a pair
// that does not match.
void Service::sign(QNetworkRequest &request) const
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const QString token = _getRandomString();
    request.setRawHeader("x-rnd-token", token.toUtf8());
    request.setRawHeader("x-rnd-token-signature", _getRandomSignature(token).toUtf8());
}

// Nothing is aborted here: the requests run on, and only the comparison in
// onGetMachineInfosFinished drops their replies. A query sent at generation 0 is stale once this
// call makes it 1, while a query sent afterwards carries 1 and is delivered. Publishing is not
// affected.
void Service::discardPendingQueries() { ++m_generation; }

bool Service::getMachineInfos(const QString &branding, const QString &role, int maxMemberAgeSeconds)
{
    // Both values become path segments, so an empty one would address a different resource.
    if (branding.isEmpty() || role.isEmpty()) {
        qWarning() << Q_FUNC_INFO << kTag << "Filter needed to get data about receivers.";
        return false;
    }
    NetworkAccessManager *network = NetworkAccessManager::instance(this);
    if (!network) {
        qWarning() << Q_FUNC_INFO << "FATAL: Cannot access to network manager.";
        return false;
    }
    QUrl url(baseUrl());
    // The members path is appended to whatever path the base address has, so a base ending in
    // "/api" keeps that prefix. The role is sent in lower case, the branding as given.
    url.setPath(url.path() + QLatin1String(kMembersPath) + QLatin1Char('/') + branding + QLatin1Char('/')
                + role.toLower());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("maxMemberAgeSeconds"), QString::number(maxMemberAgeSeconds));
    url.setQuery(query);
    qDebug() << Q_FUNC_INFO << kTag << "Url:" << url;

    // Copied into the callback by value; reading m_generation only when the reply arrives would
    // make every reply look current.
    const quint64 generation = m_generation;
    // Registered before the request goes out, so that the handler is in place when the reply
    // comes. The key is the full URL with its query, built from the same QUrl as the request.
    network->registerReplyCallback(url.toString(), [this, generation](QNetworkReply *reply) {
        onGetMachineInfosFinished(reply, generation);
    });
    QNetworkRequest request(url);
    sign(request);
    network->get(request, kRequestTimeoutMs);
    return true;
}

void Service::onGetMachineInfosFinished(QNetworkReply *reply, quint64 generation)
{
    if (!reply)
        return;
    // A withdrawn query ends without a signal, but its reply still has to be disposed of here.
    if (generation != m_generation) {
        qDebug() << Q_FUNC_INFO << kTag << "Reply to a withdrawn query dropped";
        reply->deleteLater();
        return;
    }
    // The attribute is invalid when no HTTP response came at all, as after a time-out or a failed
    // connection. That case falls to the last branch, where errorString is the only information
    // left.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    QList<MachineInfo> infos;
    bool succeeded = false;
    if (status.isValid() && status.toInt() == 200) {
        qDebug() << Q_FUNC_INFO << kTag << "Machine info received successfully";
        // A 200 status alone is not success: _parseResponse decides, and sets succeeded.
        infos = _parseResponse(reply, &succeeded);
        if (!succeeded)
            qWarning() << Q_FUNC_INFO << kTag << "The member list cannot be read";
    } else if (status.isValid() && (status.toInt() == 400 || status.toInt() == 401)) {
        qDebug() << Q_FUNC_INFO << kTag << "Error requesting machine info list";
    } else if (status.isValid()) {
        qWarning() << Q_FUNC_INFO << kTag << "Unknown response" << status.toInt();
    } else {
        qWarning() << Q_FUNC_INFO << kTag << "Error while requesting" << reply->errorString();
    }
    // All outcomes of a current query meet here. On a failure infos is still the empty list from
    // above, so receivers must look at succeeded to tell it from a directory without members.
    Q_EMIT machineInfoListReceived(infos, succeeded);
    reply->deleteLater();
}

QList<MachineInfo> Service::_parseResponse(QNetworkReply *reply, bool *ok) const
{
    QList<MachineInfo> infos;
    *ok = false;
    // A transfer can fail after its 200 status line has arrived, so the network error is checked
    // as well.
    if (reply->error() != QNetworkReply::NoError)
        return infos;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    // Text that is not JSON gives a null document, whose object is empty and whose "members" is
    // undefined, so it fails the check below without a special case. The body {"members":[]}
    // passes with an empty list, whereas {} is a failure.
    const QJsonValue members = document.object().value(QStringLiteral("members"));
    if (!document.isObject() || !members.isArray())
        return infos;
    *ok = true;
    for (const QJsonValue &member : members.toArray())
        infos.append(parseMachineInfo(member.toObject()));
    return infos;
}

// Does not reject anything: a missing field or one of another type becomes an empty string, an
// unreadable time an invalid QDateTime, and an array element that is no object a record with such
// values throughout.
MachineInfo Service::parseMachineInfo(const QJsonObject &object)
{
    MachineInfo info;
    info.memberId = object.value(QStringLiteral("member_id")).toString();
    info.roomName = peerName(object.value(QStringLiteral("room_name")).toString());
    info.branding = object.value(QStringLiteral("branding")).toString();
    info.meetingId = object.value(QStringLiteral("meeting_id")).toString();
    info.role = object.value(QStringLiteral("role")).toString();
    info.lastSeen = QDateTime::fromString(object.value(QStringLiteral("last_seen_ts")).toString(), Qt::ISODateWithMs);
    return info;
}

QByteArray Service::toJson(const MachineInfo &info) const
{
    // The member ID and last-seen time of info are not written: the record goes out under this
    // installation's own ID from the settings, stamped with the current time.
    const QJsonObject body{
        {QStringLiteral("room_name"), info.roomName},
        {QStringLiteral("branding"), info.branding},
        {QStringLiteral("meeting_id"), info.meetingId},
        {QStringLiteral("role"), info.role},
        {QStringLiteral("ts"), QDateTime::currentDateTimeUtc().toString(QString::fromLatin1(kDateFormat))},
        {QStringLiteral("id"), SettingsManager::instance()->discoveryServiceId()},
    };
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

bool Service::publishMachineInfo(const MachineInfo &info)
{
    // Just the four fields that toJson takes from info are required; memberId and lastSeen may
    // stay unset.
    if (info.roomName.isEmpty() || info.branding.isEmpty() || info.meetingId.isEmpty() || info.role.isEmpty()) {
        qWarning() << Q_FUNC_INFO << kTag << "Cannot publish with empty data.";
        return false;
    }
    NetworkAccessManager *network = NetworkAccessManager::instance(this);
    if (!network) {
        qWarning() << Q_FUNC_INFO << kTag << "Cannot access to network manager.";
        return false;
    }
    QUrl url(baseUrl());
    url.setPath(url.path() + QLatin1String(kMembersPath));
    qDebug() << Q_FUNC_INFO << kTag << "Url:" << url;
    network->registerReplyCallback(url.toString(), [this](QNetworkReply *reply) { onPublishMachineInfoFinished(reply); });
    QNetworkRequest request(url);
    sign(request);
    network->put(request, toJson(info), kRequestTimeoutMs);
    return true;
}

// Has no generation check, so discardPendingQueries does not silence it: each non-null reply
// yields one signal, true only for status 200.
void Service::onPublishMachineInfoFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    bool result = false;
    if (status.isValid() && status.toInt() == 200) {
        qDebug() << Q_FUNC_INFO << kTag << "Machine info published successfully";
        result = true;
    } else if (status.isValid() && (status.toInt() == 400 || status.toInt() == 401)) {
        qDebug() << Q_FUNC_INFO << kTag << "Machine info cannot be published";
    } else if (status.isValid()) {
        qWarning() << Q_FUNC_INFO << kTag << "Unknown response" << status.toInt();
    } else {
        qWarning() << Q_FUNC_INFO << kTag << "Error while requesting" << reply->errorString();
    }
    Q_EMIT publishMachineInfoFinished(result);
    reply->deleteLater();
}

} // namespace discovery
} // namespace halcyon
