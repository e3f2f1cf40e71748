#pragma once

#include <net/proxy/oboxy/configuration.h>

#include <QMap>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace oboxy {

class PacParser;

// Installs a configuration as the application-wide proxy of Qt's networking and checks it with a
// request to the reference URL. One configuration is applied at a time: a setConfiguration made
// while an earlier one still waits for its script or its check replaces it, and the earlier one
// ends without a report. Every other setConfiguration ends in one proxyConfigured report.
//
// A script is run in a thread of Qt's global pool (it runs in a worker process of its own, which
// that thread waits for), never in the caller's: each script gets an evaluator of its own, which is
// asked for the reference URL there too, and only then does its factory go in force, the one before
// staying until then. The evaluator goes with its factory.
class Proxy : public QObject
{
    Q_OBJECT
public:
    enum Result {
        Ok = 0,
        IncompleteParameters = 1,
        InvalidPacURL = 2,
        InvalidPacFile = 3,
        NetworkError = 4,
        ProxyAuthenticationRequired = 5,
        // The downloaded script is larger than the evaluator takes (6 is the settings
        // controller's own).
        PacFileTooLarge = 7
    };
    Q_ENUM(Result)

    // A non-empty pacSavePath also keeps a copy of every downloaded script there.
    Proxy(const QString &referenceUrl, const QString &pacSavePath, QObject *parent = nullptr);
    ~Proxy() override;

    void setConfiguration(const Configuration &configuration);

    // How long a test request or a script download may take, in milliseconds.
    static constexpr int kRequestTimeoutMs = 5000;
    // Redirects are followed to the same scheme or from http to https, this many at most.
    static constexpr int kMaxRedirects = 5;
    // How much of a script Qt reads ahead of the download's reader.
    static constexpr qint64 kScriptReadAheadBytes = 64 * 1024;

signals:
    void proxyConfigured(oboxy::Proxy::Result result);
    // The script in force ran past its limits while answering and was dropped: requests go
    // without a proxy from then on. Not said while a configuration is being applied.
    void scriptFailed();

private slots:
    void onFinished(QNetworkReply *reply);
    void onProxyAuthenticationRequired(const QNetworkProxy &proxy, QAuthenticator *authenticator);

private:
    void applyManualProxy(const Configuration &configuration);
    void setPac(const QString &location);
    using ReplyHandler = std::function<void(QNetworkReply *)>;
    QNetworkReply *sendRequest(const QByteArray &method, const QNetworkRequest &request, ReplyHandler handler);
    void sendTestRequest();
    // Runs load on a new evaluator in the pool; when it gives true and the script answers for the
    // reference URL (an error, running past its limits, or an answer that names neither a proxy
    // this client can use nor DIRECT is no answer), loaded() runs, the script's factory is
    // installed and the check is sent, else failure is logged and InvalidPacFile reported.
    void loadPac(std::function<bool(PacParser &)> load, std::function<void()> loaded, const QString &failure);
    void installPacFactory(std::shared_ptr<PacParser> parser);
    void onScriptDropped(const void *script);
    void onTestReply(QNetworkReply *reply);
    // script: what was taken of the script as it came; tooLarge: the download was ended for it.
    void onPacReply(QNetworkReply *reply, QByteArray script, bool tooLarge);
    // Ends the request or the script load of the configuration being applied, if one is running,
    // without a report.
    void dropPendingRequest();

    QNetworkAccessManager *m_manager = nullptr;
    QString m_referenceUrl;
    QString m_pacSavePath;
    QString m_user;
    QString m_password;
    bool m_credentialsSupplied = false;
    // The handler each running request was sent with.
    QMap<QNetworkReply *, ReplyHandler> m_replyHandlers;
    // The request of the configuration being applied (a script download or the check).
    QNetworkReply *m_pending = nullptr;
    // The watcher of the script load of the configuration being applied.
    QObject *m_pendingLoad = nullptr;
    // The evaluator of the script in force, as a mark only (never used through it); null when
    // no script is.
    const void *m_scriptInForce = nullptr;
    // The script in force was dropped while its check ran (asked for a host the check was sent
    // on to): the check reports a failed script, whatever its request gave.
    bool m_scriptDroppedInCheck = false;
};

} // namespace oboxy

Q_DECLARE_METATYPE(oboxy::Proxy::Result)
