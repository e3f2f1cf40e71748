/*
 * Runs two exchanges with the update service: a check that stores the offered release, and a
 * download that uses what was stored, so a check must have succeeded first. Replies come back
 * through callbacks registered by address, and results leave as signals. Download chunks are
 * counted, hashed and written as they arrive to a ".part" file, which is renamed only after its
 * size and MD5 match. The stall timer, the reply's end and the destructor all act on the same
 * m_downloadReply, which is null when no download is running.
 */
#include <net/update/updatechecker.h>

#include <net/update/osutils.h>
#include <net/update/tea.h>
#include <net/update/updateanswer.h>
#include <net/update/versioncompare.h>

#include <app/appconfigurationmanager.h>
#include <net/http/networkaccessmanager.h>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

namespace halcyon {

const char *const UpdateChecker::kTokenKeySetting = "update/tokenKey";
const char *const UpdateChecker::kRequestTimeoutSetting = "update/requestTimeout";
const char *const UpdateChecker::kDefaultTokenKey = "Rooms take updates from the maker now";

namespace {
const char *const kInfoPath = "/api/quillon/rest/pub/releases/generic/${app-id}/${version-tag}/update/info";
const QString kWriteFailure = QStringLiteral("Cannot write the update file");
constexpr qint64 kLargestErrorBody = 64 * 1024;

// A transfer that failed below HTTP (refused, reset, timed out, aborted): worth one more try.
bool transportFailure(const QNetworkReply *reply)
{
    // Qt numbers network and proxy errors below ContentAccessDenied (201) and HTTP content errors
    // from there up: a time-out (4) counts as a transport failure, a missing page (203) does not.
    return reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied;
}
} // namespace

UpdateChecker::UpdateChecker(UpdateInfo info, QObject *parent)
    : QObject(parent)
    , m_info(std::move(info))
    , m_config(AppConfigurationManager::instance())
    , m_osUtils(OsUtilsFactory::Create())
    , m_network(NetworkAccessManager::instance(this))
    , m_stallTimer(new QTimer(this))
{
    if (!m_osUtils)
        qWarning() << "[OsUtils] Unable to create object instance!!!";
    m_stallTimer->setSingleShot(true);
    // Aborting ends the reply with OperationCanceledError, which transportFailure accepts, so a
    // first attempt that stalls is tried again by _downloadFinished.
    connect(m_stallTimer, &QTimer::timeout, this, [this] {
        if (m_downloadReply && !m_downloadReply->isFinished()) {
            qWarning() << "[Update checker] Download stalled; aborting";
            m_downloadReply->abort();
        }
    });
}

UpdateChecker::~UpdateChecker()
{
    // The reply is disconnected before the abort, because abort emits signals that would otherwise
    // run this object's slots during destruction.
    if (m_downloadReply) {
        m_downloadReply->disconnect(this);
        m_downloadReply->abort();
        m_downloadReply = nullptr;
    }
    // Removes only an unfinished file: after a verified download m_file is already null, so the
    // package stays on disk.
    discardFile();
    NetworkAccessManager::release(this);
}

int UpdateChecker::requestTimeout() const
{
    // A missing or non-numeric setting converts to 0 and, like a negative one, falls back to the
    // default of 30000 ms.
    const int configured =
        m_config->settingsValue(QString::fromLatin1(kRequestTimeoutSetting), QString()).toInt();
    return configured > 0 ? configured : kDefaultRequestTimeoutMs;
}

// The token is the text itself enciphered with the configured key sentence, of which TEA reads
// only the first 16 bytes.
QByteArray UpdateChecker::generateClientToken(const QString &text) const
{
    const QString sentence =
        m_config->settingsValue(QString::fromLatin1(kTokenKeySetting), QString::fromLatin1(kDefaultTokenKey));
    TEA tea(sentence.toLatin1());
    // The token is a credential: it is never logged.
    qDebug() << "Generated client token for string:" << text;
    return tea.encrypt(text).toLatin1();
}

// The version tag goes into the token as "appId/versionTag". A check passes the running version, a
// download the offered one, so the two requests carry different tokens.
void UpdateChecker::setRequestHeaders(QNetworkRequest &request, const QString &versionTag) const
{
    request.setRawHeader("X-Release-Flavour", m_info.releaseFlavour.toUtf8());
    request.setRawHeader("X-Release-Channel", m_info.releaseChannel.toUtf8());
    request.setRawHeader("X-Client-Token-Secret",
                         generateClientToken(m_info.appId + QLatin1Char('/') + versionTag));
}

// True means only that the request was handed over; the outcome arrives later, in
// _getUpdateInfoFinished.
bool UpdateChecker::requestUpdateInfo()
{
    if (m_info.version.isEmpty()) {
        qWarning() << "[Update checker] Empty version to check";
        return false;
    }
    if (!m_network) {
        qWarning() << "[Update checker] FATAL: Cannot access to network manager.";
        return false;
    }
    m_infoAttempt = 0;
    sendUpdateInfoRequest();
    return true;
}

void UpdateChecker::sendUpdateInfoRequest()
{
    QString path = QString::fromLatin1(kInfoPath);
    // Percent-encoding keeps a value inside its own path segment ("1.0/2" becomes "1.0%2F2"). It
    // also encodes "$" and braces, so an inserted version cannot form a placeholder for the next
    // replacement.
    path.replace(QStringLiteral("${version-tag}"), QString::fromLatin1(QUrl::toPercentEncoding(m_info.version)));
    path.replace(QStringLiteral("${app-id}"), QString::fromLatin1(QUrl::toPercentEncoding(m_info.appId)));
    const QUrl url(m_config->restUpdateHost() + path);
    // The callback is registered under the address the request will use, and before the request is
    // sent, so that the reply finds it.
    m_network->registerReplyCallback(url.toString(), [this](QNetworkReply *reply) { _getUpdateInfoFinished(reply); });

    QNetworkRequest request(url);
    setRequestHeaders(request, m_info.version);
    if (m_osUtils) {
        request.setRawHeader("X-Os-Name", m_osUtils->getOSName().toUtf8());
        request.setRawHeader("X-Os-Version", m_osUtils->getOSVersion().toUtf8());
    }
    ++m_infoAttempt;
    m_network->get(request, requestTimeout());
}

void UpdateChecker::_getUpdateInfoFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << "[Update checker] FATAL: Cannot access to network reply";
        return;
    }
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    qInfo() << Q_FUNC_INFO << "[Update checker] Received response code:" << status;

    // The status is 0 when no HTTP answer arrived. The counter is 1 after the first request, so
    // that one is repeated; after the second it is 2, and the failure falls through to the default
    // case and is reported as code 0.
    if (status == 0 && transportFailure(reply) && m_infoAttempt < 2) {
        qWarning() << "[Update checker] Update information request failed; trying once more";
        sendUpdateInfoRequest();
        return;
    }

    switch (status) {
    case 200: {
        UpdateOffer offer;
        switch (readUpdateAnswer(reply->readAll(), m_info.version, &offer)) {
        case UpdateAnswer::Unreadable:
            qWarning() << "[Update checker] FATAL: Cannot parse reply.";
            return;
        case UpdateAnswer::NotNewer:
            qWarning() << "[Update checker] The update service offers a version that is not newer than the running"
                       << m_info.version << "; ignored";
            // The HTTP status was 200, but listeners are given the code for "no update", since
            // there is nothing to install.
            emit getUpdateInfoError(204);
            return;
        case UpdateAnswer::Offered:
            break;
        }
        // Reached only for a newer release. Any other answer leaves an earlier offer in place, and
        // downloadUpdate would still use it.
        m_downloadUrl = offer.downloadUrl;
        m_downloadSize = offer.downloadSize;
        m_md5Sum = offer.md5Sum;
        m_appVersionCode = offer.appVersionCode;
        m_appVersionTag = offer.appVersionTag;
        m_updateMethod = offer.updateMethod;
        m_releaseNotes = offer.releaseNotes;
        m_forced = offer.forced;
        m_fileName = offer.fileName;
        qDebug() << "downloadUrl: " << m_downloadUrl;
        qDebug() << "downloadSize: " << m_downloadSize;
        qDebug() << "md5Sum: " << m_md5Sum;
        qDebug() << "appVersion: " << m_appVersionCode;
        qDebug() << "appVersion: " << m_appVersionTag;
        qDebug() << "updateMethod: " << m_updateMethod;
        qDebug() << "releaseNotes: " << m_releaseNotes;
        qDebug() << "forced: " << m_forced;
        qDebug() << "fileName: " << m_fileName;
        emit newUpdateAvailable(m_appVersionTag, m_releaseNotes, m_downloadSize, m_forced);
        return;
    }
    case 204:
        qDebug() << "[Update checker] No Update available";
        break;
    case 400:
        qWarning() << "[Update checker] Malformed request or designated client token is not specified";
        break;
    case 403:
        qWarning() << "[Update checker] Designated client token and its encryption mismatch";
        break;
    case 404:
        qWarning() << "[Update checker] The application, application flavour or release version do not exist";
        break;
    default:
        qWarning() << "[Update checker] Error in request with unknow code";
        break;
    }
    emit getUpdateInfoError(status);
}

QString UpdateChecker::installerFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/updates");
}

QString UpdateChecker::installerPath() const
{
    // Only ASCII letters, digits, "_" and "-" survive from the application's name. "My App!" with
    // version code 1203 and an address ending in "/x.deb?y=1" gives "MyApp.1203.deb"; the query is
    // not part of the URL's path.
    QString name = m_info.appName;
    name.remove(QRegularExpression(QStringLiteral("\\s")));
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")));
    if (name.isEmpty())
        name = QStringLiteral("update");
    QString fileName = name + QLatin1Char('.') + QString::number(m_appVersionCode);
    // The package keeps the type its address names (".deb", ".rpm"...), so the desktop
    // picks the right installer for it.
    const QString suffix = QFileInfo(QUrl(m_downloadUrl).path()).suffix();
    // The suffix comes from the service's answer, so it is used only if it is short and
    // alphanumeric; otherwise the file name ends with the version code. For "x.tar.gz" the suffix
    // is "gz".
    static const QRegularExpression safeSuffix(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    if (safeSuffix.match(suffix).hasMatch())
        fileName += QLatin1Char('.') + suffix;
    return installerFolder() + QLatin1Char('/') + fileName;
}

bool UpdateChecker::downloadUpdate()
{
    // The tag is set only from an accepted offer, so an empty one means that no check has found a
    // release yet.
    if (m_appVersionTag.isEmpty()) {
        qWarning() << "[Update checker] No update metadata found";
        return false;
    }
    if (!m_network) {
        qWarning() << "[Update checker] FATAL: Cannot access to network manager";
        return false;
    }
    if (m_downloadUrl.isEmpty()) {
        qWarning() << "[Update checker] FATAL: Cannot provide right download url for updates";
        emit incorrectDownload(QStringLiteral("No download address"));
        return false;
    }
    const QUrl url(m_downloadUrl);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        qWarning() << "[Update checker] Refusing a download address that is not HTTPS:" << m_downloadUrl;
        emit incorrectDownload(QStringLiteral("The download address is not HTTPS"));
        return false;
    }
    // Tested before the fields below are assigned, so a second call cannot change what the running
    // download is checked against.
    if (m_downloadReply) {
        qWarning() << "[Update checker] A download is already running";
        return false;
    }
    m_downloadAttempt = 0;
    m_expectedSize = m_downloadSize;
    // The final comparison ignores case but not spaces, so surrounding white space is removed
    // here.
    m_expectedMd5 = m_md5Sum.trimmed();
    m_expectedPath = installerPath();
    m_network->registerReplyCallback(url.toString(), [this](QNetworkReply *reply) { _downloadFinished(reply); });
    qDebug() << "Downloading update from: " << m_downloadUrl;
    // When this returns false, startDownloadAttempt has already emitted incorrectDownload.
    return startDownloadAttempt();
}

bool UpdateChecker::startDownloadAttempt()
{
    // Each attempt starts from the first byte; nothing is resumed. The counter, flags and hash
    // must be reset with the file, or bytes from the failed attempt would spoil the size and MD5
    // of the next.
    discardFile();
    m_received = 0;
    m_tooLarge = false;
    m_writeFailed = false;
    m_hash.reset();

    const QString folder = installerFolder();
    // mkpath also succeeds for a folder that already exists and leaves its mode alone, so the
    // owner-only permissions are set on every attempt.
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        qWarning() << "[Update checker] Cannot prepare the update folder" << folder;
        failDownload(kWriteFailure);
        return false;
    }
    const QFileInfo folderInfo(folder);
    // isDir follows a symbolic link, so links need a test of their own. The owner must be the
    // effective user, as another owner could change the folder's contents.
    if (!folderInfo.isDir() || folderInfo.isSymLink() || folderInfo.ownerId() != uint(::geteuid())) {
        qWarning() << "[Update checker] The update folder is not private:" << folder;
        failDownload(kWriteFailure);
        return false;
    }
    // The package is written under a name of its own and takes its name only once verified: a
    // download cut short (even by the process's end) never leaves a package that looks whole.
    m_filePath = m_expectedPath + QStringLiteral(".part");
    // Files left from an earlier run (or anything put there) are removed, never written through.
    QFile::remove(m_expectedPath);
    QFile::remove(m_filePath);
    m_file = std::make_unique<QFile>(m_filePath);
    // NewOnly makes the open fail if something has appeared under this name since the removal
    // above, instead of writing into it.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
        qWarning() << "[Update checker] Cannot create the update file" << m_filePath << m_file->errorString();
        m_file.reset();
        failDownload(kWriteFailure);
        return false;
    }

    QNetworkRequest request{QUrl(m_downloadUrl)};
    // This policy refuses a redirect from HTTPS to HTTP, so the scheme check in downloadUpdate
    // holds for the later addresses as well.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    setRequestHeaders(request, m_appVersionTag);
    ++m_downloadAttempt;
    QNetworkReply *reply = m_network->get(request, 0);
    if (!reply) {
        failDownload(QStringLiteral("Error in request"));
        return false;
    }
    // Must be set before data arrives: onDownloadData reads from this member and _downloadFinished
    // compares its reply with it.
    m_downloadReply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &UpdateChecker::onDownloadData);
    // A redirect ends at another address: the reply is delivered under that one too.
    connect(reply, &QNetworkReply::redirected, this, [this](const QUrl &target) {
        m_network->registerReplyCallback(target.toString(),
                                         [this](QNetworkReply *finished) { _downloadFinished(finished); });
    });
    // Sets the interval that onDownloadData reuses when it restarts the timer after each written
    // chunk. The limit is therefore on silence, not total time: a slow download that keeps
    // delivering is not stopped by it.
    m_stallTimer->start(requestTimeout());
    return true;
}

// Runs on readyRead and once more from _downloadFinished for the bytes still buffered.
void UpdateChecker::onDownloadData()
{
    if (!m_downloadReply)
        return;
    // Only a package goes to the file; an error answer stays for its message (and is small:
    // anything larger is cut off).
    if (m_downloadReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) {
        if (m_downloadReply->bytesAvailable() > kLargestErrorBody)
            m_downloadReply->abort();
        return;
    }
    // Read before the flags are tested, so data arriving after a failure is drained and dropped.
    const QByteArray chunk = m_downloadReply->readAll();
    if (chunk.isEmpty() || m_tooLarge || m_writeFailed)
        return;
    m_received += chunk.size();
    // Checked before writing: with 1000 bytes announced and 900 received, a chunk of 200 makes
    // 1100 and none of it reaches the file. An offer without an exact size has a limit of 0, so
    // its first chunk ends the download.
    if (m_received > m_expectedSize) {
        // More than announced: stop instead of filling the disk.
        m_tooLarge = true;
        // abort can emit finished before it returns, so the flag is set first for
        // _downloadFinished to find.
        m_downloadReply->abort();
        return;
    }
    m_hash.addData(chunk);
    if (!m_file || m_file->write(chunk) != chunk.size()) {
        qWarning() << "[Update checker] Writing the update file failed:"
                   << (m_file ? m_file->errorString() : QString());
        m_writeFailed = true;
        m_downloadReply->abort();
        return;
    }
    // Progress counts what is on disk, reported for every piece (the reply's own progress
    // signal is rate-limited and may leave out the last piece before a pause).
    m_stallTimer->start();
    emit downloadProgress(m_received, m_expectedSize);
}

void UpdateChecker::_downloadFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << "[Update checker] FATAL: Cannot access to network reply";
        return;
    }
    reply->deleteLater();
    // With redirects the same reply may be delivered under more than one address. The first
    // delivery clears or replaces m_downloadReply, so later ones end here.
    if (reply != m_downloadReply)
        return;
    // The last bytes are fetched while m_downloadReply is still set, as onDownloadData returns at
    // once without it. The timer is stopped afterwards because that call may restart it.
    onDownloadData();
    m_stallTimer->stop();
    m_downloadReply = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    // The two flags are tested before transportFailure: an abort made by onDownloadData looks like
    // a network failure and would otherwise be retried.
    if (m_writeFailed) {
        failDownload(kWriteFailure);
        return;
    }
    if (m_tooLarge) {
        failDownload(QStringLiteral("Incorrect file size"));
        return;
    }
    if (transportFailure(reply)) {
        if (m_downloadAttempt < 2) {
            qWarning() << "[Update checker] Download failed:" << reply->errorString() << "; trying once more";
            startDownloadAttempt();
            return;
        }
        // No complete HTTP answer: reported as code 0.
        qWarning() << "[Update checker] Error in request. Code:" << 0 << "Error:" << reply->errorString();
        // Listeners get two signals for a failed request: incorrectDownload with the text, then
        // downloadError with the code.
        failDownload(QStringLiteral("Error in request"));
        emit downloadError(0);
        return;
    }
    if (status != 200) {
        // The body is still unread because onDownloadData leaves answers other than 200 alone. If
        // it is not a JSON object, the message is empty.
        const QString message =
            QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("message")).toString();
        qWarning() << "[Update checker] Error in request. Code:" << status << "Error:" << message;
        failDownload(QStringLiteral("Error in request"));
        emit downloadError(status);
        return;
    }
    // Pushes buffered bytes out now, so a full disk is reported as a write failure and not as a
    // wrong size.
    if (!m_file->flush()) {
        failDownload(kWriteFailure);
        return;
    }
    m_file->close();
    if (m_file->error() != QFileDevice::NoError) {
        failDownload(kWriteFailure);
        return;
    }
    // The first test compares the bytes received with the announced size, the second the file as
    // it stands on disk.
    if (m_received != m_expectedSize || QFileInfo(m_filePath).size() != m_expectedSize) {
        failDownload(QStringLiteral("Incorrect file size"));
        return;
    }
    // toHex gives lower-case digits while the service may send upper-case ones. An offer without
    // an MD5 fails here, since 32 digits never equal an empty text.
    if (QString::fromLatin1(m_hash.result().toHex()).compare(m_expectedMd5, Qt::CaseInsensitive) != 0) {
        failDownload(QStringLiteral("File is corrupt"));
        return;
    }
    // QFile::rename does not overwrite an existing file; startDownloadAttempt cleared the final
    // name beforehand.
    if (!QFile::rename(m_filePath, m_expectedPath)) {
        qWarning() << "[Update checker] The verified package cannot be given its name" << m_expectedPath;
        failDownload(kWriteFailure);
        return;
    }
    // Drops the handle without discardFile, so neither the destructor nor a later failure deletes
    // the verified package through it.
    m_file.reset();
    qInfo() << "[Update checker] Update package verified:" << m_expectedPath;
    emit downloaded(m_expectedPath);
}

void UpdateChecker::failDownload(const QString &error)
{
    qWarning() << "[Update checker] Download failed:" << error;
    // The partial file is removed before the signal, so a slot connected to it no longer finds
    // one.
    discardFile();
    emit incorrectDownload(error);
}

void UpdateChecker::discardFile()
{
    // A null m_file means there is nothing to clean up, which makes repeated calls harmless.
    if (!m_file)
        return;
    m_file->close();
    m_file->remove();
    m_file.reset();
}

} // namespace halcyon
