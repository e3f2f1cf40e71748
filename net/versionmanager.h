#pragma once

#include <QObject>
#include <QString>

class QTimer;

namespace halcyon {

class UpdateChecker;

// The application's update state for the interface: the running version, the newest release
// the update service reports, the download of its package and the hand-over of the verified
// package to the desktop's installer. Checks at start-up and then every hour.
class VersionManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString lastVersion READ lastVersion WRITE setLastVersion NOTIFY lastVersionChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QString codeHash READ codeHash NOTIFY codeHashChanged)
    Q_PROPERTY(int buildNumber READ buildNumber NOTIFY buildNumberChanged)
    Q_PROPERTY(bool updateAvailable READ updateAvailable WRITE setUpdateAvailable NOTIFY updateAvailableChanged)
    Q_PROPERTY(qlonglong downloadSize READ downloadSize WRITE setDownloadSize NOTIFY downloadSizeChanged)
    Q_PROPERTY(qlonglong downloadBytesReceived READ downloadBytesReceived WRITE setDownloadBytesReceived
                   NOTIFY downloadBytesReceivedChanged)
    Q_PROPERTY(bool updateStarted READ updateStarted WRITE setUpdateStarted NOTIFY updateStartedChanged)
    // The reported release must be installed: the interface offers nothing else.
    Q_PROPERTY(bool forced READ forced NOTIFY forcedChanged)
    // Why the last download failed; empty while none did.
    Q_PROPERTY(QString updateError READ updateError NOTIFY updateErrorChanged)
    // A verified package waits for the user's confirmation to install it.
    Q_PROPERTY(bool installReady READ installReady NOTIFY installReadyChanged)
public:
    // Settings-file key of the interval between checks in milliseconds (tests shorten it).
    static const char *const kCheckIntervalSetting;
    static constexpr int kDefaultCheckIntervalMs = 3600000;

    static VersionManager *instance();
    ~VersionManager() override;

    QString lastVersion() const { return m_lastVersion; }
    QString currentVersion() const { return m_currentVersion; }
    QString codeHash() const { return m_codeHash; }
    int buildNumber() const { return m_buildNumber; }
    bool updateAvailable() const { return m_updateAvailable; }
    qlonglong downloadSize() const { return m_downloadSize; }
    qlonglong downloadBytesReceived() const { return m_downloadBytesReceived; }
    bool updateStarted() const { return m_updateStarted; }
    bool forced() const { return m_forced; }
    QString updateError() const { return m_updateError; }
    bool installReady() const { return !m_downloadedFile.isEmpty(); }

    Q_INVOKABLE bool getUpdateInfo();
    Q_INVOKABLE bool downloadUpdate();
    // Hands the verified package to the desktop's installer (the user's confirmation).
    Q_INVOKABLE bool installDownloadedUpdate();
    Q_INVOKABLE bool installApp(const QString &file);

    UpdateChecker *checker() const { return m_checker; }

public Q_SLOTS:
    void onNewUpdateAvailable(const QString &appVersionTag, const QString &releaseNotes, qlonglong downloadSize,
                              bool forced);
    void onProgressUpdated(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadSuccess(const QString &filePath);
    void onDownloadError(const QString &errorMsg);
    void setLastVersion(const QString &value);
    void setUpdateAvailable(bool value);
    void setDownloadSize(qlonglong value);
    void setDownloadBytesReceived(qlonglong value);
    void setUpdateStarted(bool value);

Q_SIGNALS:
    void lastVersionChanged();
    void currentVersionChanged();
    void codeHashChanged();
    void buildNumberChanged();
    void updateAvailableChanged();
    void receiverUpdating();
    void downloadSizeChanged();
    void downloadBytesReceivedChanged();
    void updateStartedChanged();
    void downloadSuccess(QString filePath);
    void downloadIncorrect();
    void forcedChanged();
    void updateErrorChanged();
    void installReadyChanged();

private:
    VersionManager();
    void setForced(bool value);
    void setUpdateError(const QString &value);
    void setDownloadedFile(const QString &value);

    QString m_lastVersion;
    QString m_currentVersion;
    QString m_codeHash;
    int m_buildNumber = 0;
    bool m_updateAvailable = false;
    qlonglong m_downloadSize = 0;
    qlonglong m_downloadBytesReceived = 0;
    bool m_updateStarted = false;
    bool m_forced = false;
    QString m_updateError;
    QString m_downloadedFile;
    QString m_versionTag;
    QString m_installerPath;
    UpdateChecker *m_checker = nullptr;
    QTimer *m_timer = nullptr;
};

} // namespace halcyon
