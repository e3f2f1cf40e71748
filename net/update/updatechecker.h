#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <memory>

class QFile;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

namespace halcyon {

class AppConfigurationManager;
class NetworkAccessManager;
class OsUtilsInterface;

struct UpdateInfo
{
    QString appId;
    QString appName;
    QString releaseFlavour;
    QString releaseChannel;
    QString version;
};

// Client of the update service: asks whether a newer release exists and downloads its package
// into a private per-user folder, streamed to disk and checked against the announced size and
// MD5 before it is handed on. Both requests have a time-out and are sent again once after a
// network failure.
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    // Settings-file keys: the token's key sentence, and the request time-out in milliseconds
    // (the time without any data before a download counts as stalled).
    static const char *const kTokenKeySetting;
    static const char *const kRequestTimeoutSetting;
    static const char *const kDefaultTokenKey;
    static constexpr int kDefaultRequestTimeoutMs = 30000;

    explicit UpdateChecker(UpdateInfo info, QObject *parent = nullptr);
    ~UpdateChecker() override;

    bool requestUpdateInfo();
    bool downloadUpdate();

    QString installerPath() const;
    // The per-user folder the package is written to, created private (owner only) on demand.
    static QString installerFolder();

    bool forced() const { return m_forced; }
    QString appVersionTag() const { return m_appVersionTag; }
    qint64 downloadSize() const { return m_downloadSize; }
    bool downloading() const { return m_downloadReply != nullptr; }

Q_SIGNALS:
    void newUpdateAvailable(QString appVersionTag, QString releaseNotes, qlonglong downloadSize, bool forced);
    void getUpdateInfoError(int errorCode);
    void downloaded(QString filePath);
    void incorrectDownload(QString error);
    void downloadError(int code);
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    void setRequestHeaders(QNetworkRequest &request, const QString &versionTag) const;
    QByteArray generateClientToken(const QString &text) const;
    int requestTimeout() const;
    void sendUpdateInfoRequest();
    void _getUpdateInfoFinished(QNetworkReply *reply);
    bool startDownloadAttempt();
    void onDownloadData();
    void _downloadFinished(QNetworkReply *reply);
    void failDownload(const QString &error);
    void discardFile();

    QString m_downloadUrl;
    qint64 m_downloadSize = 0;
    QString m_md5Sum;
    qint32 m_appVersionCode = 0;
    QString m_appVersionTag;
    QString m_updateMethod;
    QString m_releaseNotes;
    bool m_forced = false;
    QString m_fileName;

    UpdateInfo m_info;
    AppConfigurationManager *m_config = nullptr;
    std::unique_ptr<OsUtilsInterface> m_osUtils;
    NetworkAccessManager *m_network = nullptr;

    int m_infoAttempt = 0;
    QNetworkReply *m_downloadReply = nullptr;
    int m_downloadAttempt = 0;
    // What the running download is checked against, fixed when it starts (a later check may
    // report another release meanwhile).
    qint64 m_expectedSize = 0;
    QString m_expectedMd5;
    QString m_expectedPath;
    std::unique_ptr<QFile> m_file;
    QString m_filePath;
    QCryptographicHash m_hash{QCryptographicHash::Md5};
    qint64 m_received = 0;
    bool m_tooLarge = false;
    bool m_writeFailed = false;
    QTimer *m_stallTimer = nullptr;
};

} // namespace halcyon
