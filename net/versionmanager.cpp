/*
 * Keeps the application's update state and takes one update from the check to the installer. The
 * timer or a caller triggers getUpdateInfo(), the checker answers by signals, and the slots here
 * store what it reports. downloadUpdate() starts the transfer, whose end arrives in
 * onDownloadSuccess() or onDownloadError(). The stored file path links a finished download to
 * installDownloadedUpdate(), which uses it up.
 */
#include <net/versionmanager.h>

#include <net/update/updatechecker.h>

#include <app/appconfigurationmanager.h>
#include <app/networkproxystate.h>
#include <app/analyticsmanager.h>

#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace halcyon {

const char *const VersionManager::kCheckIntervalSetting = "update/checkInterval";

VersionManager *VersionManager::instance()
{
    // Built on the first call, which also starts the check timer; as a QObject the manager belongs
    // to the thread that makes that call.
    static VersionManager manager;
    return &manager;
}

VersionManager::VersionManager()
    : m_currentVersion(AppConfigurationManager::instance()->version())
    , m_codeHash(QStringLiteral("codehash"))
    , m_buildNumber(AppConfigurationManager::instance()->build())
{
    auto *config = AppConfigurationManager::instance();
    // The checker gets the build number as one more part: version "2.49.1" with build 50571
    // becomes "2.49.1.50571".
    m_versionTag = m_currentVersion + QLatin1Char('.') + QString::number(m_buildNumber);
    m_checker = new UpdateChecker(
        UpdateInfo{config->appId(), config->appName(), config->releaseFlavour(), config->releaseChannel(),
                   m_versionTag},
        this);
    connect(m_checker, &UpdateChecker::newUpdateAvailable, this, &VersionManager::onNewUpdateAvailable);
    connect(m_checker, &UpdateChecker::downloaded, this, &VersionManager::onDownloadSuccess);
    connect(m_checker, &UpdateChecker::downloadProgress, this, &VersionManager::onProgressUpdated);
    connect(m_checker, &UpdateChecker::incorrectDownload, this, &VersionManager::onDownloadError);

    // A missing or non-numeric setting converts to 0. Zero and negative values fall back to the
    // default, since a timer with interval 0 would fire on every pass of the event loop.
    const int interval = config->settingsValue(QString::fromLatin1(kCheckIntervalSetting), QString()).toInt();
    m_timer = new QTimer(this);
    m_timer->setInterval(interval > 0 ? interval : kDefaultCheckIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &VersionManager::getUpdateInfo);
    m_timer->start();
    // The first check goes out through the stored proxy: at once, or once it is in force.
    NetworkProxyState::instance()->whenSettled(this, [this] { getUpdateInfo(); });
}

VersionManager::~VersionManager()
{
    // Both are also children of this object; deleting them here takes them off its child list, so
    // QObject's destructor does not delete them again.
    delete m_timer;
    delete m_checker;
}

bool VersionManager::getUpdateInfo()
{
    qDebug() << "[Version manager] INFO: Checking for new update at time:"
             << QDateTime::currentDateTime().toString(Qt::TextDate);
    // The answer arrives through onNewUpdateAvailable(), so the true returned here means no more
    // than that a check was requested.
    m_checker->requestUpdateInfo();
    return true;
}

bool VersionManager::downloadUpdate()
{
    client::AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::UpdateButtonPressed);
    if (m_lastVersion == m_currentVersion) {
        qDebug() << "[Version manager] INFO: No updates available. Last and current version are the same";
        return false;
    }
    if (m_updateStarted)
        return false;
    qDebug() << "[Version manager] INFO: Updating app to version" << m_lastVersion;
    // The old outcome is cleared and the flag raised before the checker runs, because it may
    // report a failure from inside downloadUpdate(); clearing afterwards would wipe the message
    // that onDownloadError() has just stored.
    setUpdateError(QString());
    setDownloadedFile(QString());
    setUpdateStarted(true);
    m_downloadBytesReceived = 0;
    // A download that cannot start has reported its failure already.
    const bool started = m_checker->downloadUpdate();
    if (!started)
        setUpdateStarted(false);
    emit receiverUpdating();
    return started;
}

void VersionManager::onNewUpdateAvailable(const QString &appVersionTag, const QString &, qlonglong downloadSize,
                                          bool forced)
{
    setLastVersion(appVersionTag);
    setUpdateAvailable(true);
    setDownloadSize(downloadSize);
    setForced(forced);
}

void VersionManager::onProgressUpdated(qlonglong bytesReceived, qlonglong) { setDownloadBytesReceived(bytesReceived); }

void VersionManager::onDownloadSuccess(const QString &filePath)
{
    // The flag falls before the path is published, so whoever reacts to installReadyChanged()
    // already finds no download running.
    setUpdateStarted(false);
    setDownloadBytesReceived(0);
    setDownloadedFile(filePath);
    // The installer opens only on the user's word (installDownloadedUpdate()), forced update or
    // not: a forced one offers nothing else.
    emit downloadSuccess(filePath);
}

void VersionManager::onDownloadError(const QString &errorMsg)
{
    setUpdateStarted(false);
    setDownloadBytesReceived(0);
    setUpdateError(errorMsg);
    emit downloadIncorrect();
}

bool VersionManager::installDownloadedUpdate()
{
    if (m_downloadedFile.isEmpty())
        return false;
    // The path is copied and then cleared, so one download can be handed over once: a second call
    // returns false until another download succeeds, even if the installer did not open.
    const QString file = m_downloadedFile;
    setDownloadedFile(QString());
    return installApp(file);
}

bool VersionManager::installApp(const QString &file)
{
    m_installerPath = file;
    qInfo() << Q_FUNC_INFO << "[Version Manager] Starting updater at: " << file;
    // The package goes to the desktop's installer; it is never run as a program here.
    if (!QFileInfo(file).isFile() || !QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        qWarning() << Q_FUNC_INFO << "[Version Manager] An error has ocurred starting updater:" << file;
        setUpdateError(QStringLiteral("The installer could not be started"));
        return false;
    }
    return true;
}

void VersionManager::setLastVersion(const QString &value)
{
    // As in the setters below, an equal value emits nothing, and the new value is stored before
    // the signal so that a slot reading the property sees it.
    if (m_lastVersion == value)
        return;
    m_lastVersion = value;
    emit lastVersionChanged();
}

void VersionManager::setUpdateAvailable(bool value)
{
    if (m_updateAvailable == value)
        return;
    m_updateAvailable = value;
    emit updateAvailableChanged();
}

void VersionManager::setDownloadSize(qlonglong value)
{
    if (m_downloadSize == value)
        return;
    m_downloadSize = value;
    emit downloadSizeChanged();
}

void VersionManager::setDownloadBytesReceived(qlonglong value)
{
    if (m_downloadBytesReceived == value)
        return;
    m_downloadBytesReceived = value;
    emit downloadBytesReceivedChanged();
}

void VersionManager::setUpdateStarted(bool value)
{
    if (m_updateStarted == value)
        return;
    m_updateStarted = value;
    emit updateStartedChanged();
}

void VersionManager::setForced(bool value)
{
    if (m_forced == value)
        return;
    m_forced = value;
    emit forcedChanged();
}

void VersionManager::setUpdateError(const QString &value)
{
    if (m_updateError == value)
        return;
    m_updateError = value;
    emit updateErrorChanged();
}

void VersionManager::setDownloadedFile(const QString &value)
{
    if (m_downloadedFile == value)
        return;
    m_downloadedFile = value;
    emit installReadyChanged();
}

} // namespace halcyon
