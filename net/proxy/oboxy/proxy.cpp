#include <net/proxy/oboxy/proxy.h>

#include <net/proxy/oboxy/pacevaluator.h>
#include <net/proxy/oboxy/pacproxyfactory.h>

#include <QAuthenticator>
#include <QDebug>
#include <QFile>
#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace oboxy {

Proxy::Proxy(const QString &referenceUrl, const QString &pacSavePath, QObject *parent)
    : QObject(parent)
    , m_referenceUrl(referenceUrl)
    , m_pacSavePath(pacSavePath)
{
    qRegisterMetaType<oboxy::Proxy::Result>();
    m_manager = new QNetworkAccessManager();
    connect(m_manager, &QNetworkAccessManager::finished, this, &Proxy::onFinished);
    connect(m_manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &Proxy::onProxyAuthenticationRequired);
}

Proxy::~Proxy()
{
    m_replyHandlers.clear();
    m_manager->disconnect(this);
    m_manager->deleteLater();
}

void Proxy::setConfiguration(const Configuration &configuration)
{
    // The last configuration wins: the one still being checked is dropped before this one is
    // put in force, so that its outcome can neither be reported nor undo this one.
    dropPendingRequest();
    m_scriptInForce = nullptr;
    m_scriptDroppedInCheck = false;
    m_user = configuration.user();
    m_password = configuration.password();
    m_manager->clearAccessCache();

    switch (configuration.type()) {
    case Configuration::NoProxy:
        m_user.clear();
        m_password.clear();
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        emit proxyConfigured(Ok);
        break;
    case Configuration::HttpProxy:
    case Configuration::Socks5:
        applyManualProxy(configuration);
        break;
    case Configuration::ProxyAutoConfiguration:
        setPac(configuration.pacUrl());
        break;
    case Configuration::SystemProxy:
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        QNetworkProxyFactory::setApplicationProxyFactory(new SystemProxyFactory(m_referenceUrl, m_user, m_password));
        sendTestRequest();
        break;
    default:
        emit proxyConfigured(IncompleteParameters);
        break;
    }
}

void Proxy::applyManualProxy(const Configuration &configuration)
{
    const QString scheme = configuration.schemeForType();
    QUrl url(configuration.address(), QUrl::TolerantMode);
    // A bare host name or address carries the scheme of its type.
    if (url.isValid() && url.host().isEmpty() && url.scheme().isEmpty())
        url = QUrl(scheme + QStringLiteral("://") + configuration.address(), QUrl::TolerantMode);

    const QString host = url.host(QUrl::FullyDecoded);
    if (host.isEmpty() || url.scheme() != scheme || configuration.port().isEmpty()) {
        emit proxyConfigured(IncompleteParameters);
        return;
    }
    bool numeric = false;
    const uint port = configuration.port().toUInt(&numeric, 10);
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(configuration.type() == Configuration::HttpProxy ? QNetworkProxy::HttpProxy
                                                                        : QNetworkProxy::Socks5Proxy,
                      host, numeric && port <= 0xffff ? static_cast<quint16>(port) : 0, m_user, m_password));
    sendTestRequest();
}

void Proxy::setPac(const QString &location)
{
    if (location.isEmpty()) {
        emit proxyConfigured(InvalidPacFile);
        return;
    }
    const QUrl url(location);
    // A drive-letter path, an absolute path or a file URL names a script on this computer.
    const bool local = url.scheme().size() == 1 || url.isLocalFile() || location.startsWith(QLatin1Char('/'));
    if (local) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : location;
        const QByteArray file = QFile::encodeName(path);
        loadPac([file](PacParser &parser) { return parser.parsePacFile(file.constData()); }, [] {},
                QStringLiteral("The auto-configuration script could not be read or evaluated: ") + path);
        return;
    }
    // A location without a scheme is asked over TLS: the script decides where every request goes.
    const QUrl remote = url.scheme().isEmpty() ? QUrl(QStringLiteral("https://") + location) : url;
    struct Download
    {
        QByteArray script;
        bool tooLarge = false;
    };
    auto download = std::make_shared<Download>();
    QNetworkReply *reply = sendRequest("GET", QNetworkRequest(remote), [this, download](QNetworkReply *reply) {
        onPacReply(reply, download->script, download->tooLarge);
    });
    // The script is taken as it comes, up to the longest one the evaluator takes: past it the
    // download ends at once (whoever serves it could make this process hold any amount), and Qt
    // reads no more than a little ahead of it.
    reply->setReadBufferSize(kScriptReadAheadBytes);
    auto take = [reply, download] {
        if (download->tooLarge || !reply->isOpen())
            return;
        const qint64 longest = qint64(PacParser::kMaxScriptBytes);
        download->script += reply->read(longest + 1 - download->script.size());
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (download->script.size() <= longest && !(declared.isValid() && declared.toLongLong() > longest))
            return;
        download->tooLarge = true;
        download->script.clear();
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, reply, take);
    connect(reply, &QNetworkReply::readyRead, reply, take);
}

void Proxy::sendTestRequest()
{
    sendRequest("HEAD", QNetworkRequest(QUrl(m_referenceUrl)), [this](QNetworkReply *reply) { onTestReply(reply); });
}

void Proxy::loadPac(std::function<bool(PacParser &)> load, std::function<void()> loaded, const QString &failure)
{
    auto parser = std::make_shared<PacParser>();
    auto promise = std::make_shared<QPromise<bool>>();
    auto *watcher = new QFutureWatcher<bool>(this);
    m_pendingLoad = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, parser, loaded, failure] {
        watcher->deleteLater();
        if (m_pendingLoad != watcher)
            return;
        m_pendingLoad = nullptr;
        if (watcher->future().resultCount() == 0 || !watcher->future().result()) {
            qWarning().noquote() << "[Proxy]" << failure;
            emit proxyConfigured(InvalidPacFile);
            return;
        }
        loaded();
        installPacFactory(parser);
        sendTestRequest();
    });
    watcher->setFuture(promise->future());
    // The first requests (the check among them) go to the reference URL: its answer is kept
    // before the factory is in force, so that they do not wait for the script.
    const QUrl question = PACProxyFactory::scriptQuestion(QUrl(m_referenceUrl, QUrl::TolerantMode));
    const QByteArray questionUrl = question.toString().toUtf8();
    const QByteArray questionHost = question.host(QUrl::FullyDecoded).toUtf8();
    QThreadPool::globalInstance()->start([promise, parser, load, questionUrl, questionHost] {
        promise->start();
        bool ok = load(*parser);
        // A script that fails when asked (an error, or running past its limits, after which it
        // is dropped) is a script that failed, as one that fails when it is loaded; so is one
        // whose answer names no way to go (no proxy this client can use, no DIRECT): no proxy
        // was named that could be blamed.
        if (ok && !questionHost.isEmpty()) {
            const std::optional<std::string> answer =
                parser->findProxy(questionUrl.constData(), questionHost.constData());
            ok = answer && PACProxyFactory::isUsableAnswer(QString::fromStdString(*answer));
            if (answer && !ok) {
                constexpr int kShownAnswer = 200;
                QString shown = QString::fromStdString(*answer);
                if (shown.size() > kShownAnswer)
                    shown = shown.left(kShownAnswer) + QStringLiteral("...");
                qWarning().noquote() << "[Proxy] The auto-configuration script answered"
                                     << QStringLiteral("\"%1\"").arg(shown) << "for" << QString::fromUtf8(questionUrl)
                                     << ": that names neither a proxy this client can use nor DIRECT";
            }
        }
        promise->addResult(ok);
        promise->finish();
    });
}

void Proxy::installPacFactory(std::shared_ptr<PacParser> parser)
{
    // A drop is told in this thread, from its event loop, while the evaluator lasts: through an
    // object of this thread that goes with the evaluator's handler.
    const void *script = parser.get();
    const QPointer<Proxy> self(this);
    const std::shared_ptr<QObject> teller(new QObject, [](QObject *object) { object->deleteLater(); });
    parser->setDroppedHandler([teller, self, script] {
        QMetaObject::invokeMethod(
            teller.get(), [self, script] {
                if (self)
                    self->onScriptDropped(script);
            },
            Qt::QueuedConnection);
    });
    m_scriptInForce = script;
    QNetworkProxyFactory::setApplicationProxyFactory(
        new PACProxyFactory(std::move(parser), m_referenceUrl, m_user, m_password));
}

void Proxy::onScriptDropped(const void *script)
{
    if (script != m_scriptInForce || m_pendingLoad)
        return;
    m_scriptInForce = nullptr;
    // Its own check still runs: that check says so.
    if (m_pending) {
        m_scriptDroppedInCheck = true;
        return;
    }
    emit scriptFailed();
}

QNetworkReply *Proxy::sendRequest(const QByteArray &method, const QNetworkRequest &request, ReplyHandler handler)
{
    m_credentialsSupplied = false;
    QNetworkRequest safe(request);
    safe.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    safe.setMaximumRedirectsAllowed(kMaxRedirects);
    // HEAD goes through head(): as a custom verb Qt would wait for a body that never comes.
    QNetworkReply *reply = method == "HEAD" ? m_manager->head(safe) : m_manager->get(safe);
    // The handler goes with the request: after a redirect the reply's URL is another one.
    m_replyHandlers.insert(reply, std::move(handler));
    m_pending = reply;
    // A request still running at the time-out is aborted, which ends it with an error. The timer
    // belongs to its request alone.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, timer, &QTimer::stop);
    timer->start(kRequestTimeoutMs);
    return reply;
}

void Proxy::dropPendingRequest()
{
    if (m_pendingLoad) {
        qDebug().noquote() << "[Proxy] A newer configuration replaces the one whose script is being run";
        // The load runs to its end in its thread; its evaluator then goes.
        m_pendingLoad = nullptr;
    }
    QNetworkReply *reply = m_pending;
    m_pending = nullptr;
    if (!reply || !m_replyHandlers.contains(reply))
        return;
    qDebug().noquote() << "[Proxy] A newer configuration replaces the one still being checked";
    // Without its handler the reply's end reports nothing.
    m_replyHandlers.remove(reply);
    if (!reply->isFinished())
        reply->abort();
}

void Proxy::onFinished(QNetworkReply *reply)
{
    if (reply == m_pending)
        m_pending = nullptr;
    const ReplyHandler handler = m_replyHandlers.take(reply);
    if (!handler) {
        reply->deleteLater();
        return;
    }
    handler(reply);
}

namespace {

// An answer whose status or length cannot be read is not the reference's: something on the way
// answered in its place.
bool wellFormed(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 100 || status > 599)
        return false;
    if (!reply->hasRawHeader("Content-Length"))
        return true;
    const QByteArray length = reply->rawHeader("Content-Length").trimmed();
    return !length.isEmpty() && std::all_of(length.cbegin(), length.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void Proxy::onTestReply(QNetworkReply *reply)
{
    if (std::exchange(m_scriptDroppedInCheck, false)) {
        qWarning().noquote() << "[Proxy] The auto-configuration script failed while the test request ran";
        emit proxyConfigured(InvalidPacFile);
        reply->deleteLater();
        return;
    }
    switch (reply->error()) {
    case QNetworkReply::NoError:
        if (!wellFormed(reply)) {
            qWarning().noquote() << "[Proxy] The test request got a malformed answer (status"
                                 << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()
                                 << ", length" << reply->rawHeader("Content-Length") << ")";
            emit proxyConfigured(NetworkError);
            break;
        }
        emit proxyConfigured(Ok);
        break;
    case QNetworkReply::ProxyAuthenticationRequiredError:
        emit proxyConfigured(ProxyAuthenticationRequired);
        break;
    default:
        qWarning().noquote() << "[Proxy] The test request failed:" << reply->errorString();
        emit proxyConfigured(NetworkError);
        break;
    }
    reply->deleteLater();
}

void Proxy::onPacReply(QNetworkReply *reply, QByteArray script, bool tooLarge)
{
    if (!tooLarge && reply->error() == QNetworkReply::NoError) {
        script += reply->readAll();
        tooLarge = script.size() > qint64(PacParser::kMaxScriptBytes);
    }
    if (tooLarge) {
        qWarning().noquote() << "[Proxy] The auto-configuration script at" << reply->url().toString(QUrl::RemoveUserInfo)
                             << "is too large (more than" << (PacParser::kMaxScriptBytes >> 20)
                             << "MiB): it was not read further nor used";
        emit proxyConfigured(PacFileTooLarge);
        reply->deleteLater();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "[Proxy] The auto-configuration script could not be downloaded from"
                             << reply->url().toString(QUrl::RemoveUserInfo) << ":" << reply->errorString();
        emit proxyConfigured(reply->error() == QNetworkReply::ProxyAuthenticationRequiredError
                                 ? ProxyAuthenticationRequired
                                 : InvalidPacURL);
        reply->deleteLater();
        return;
    }
    reply->deleteLater();
    const QString savePath = m_pacSavePath;
    // Decoded as UTF-8 in the pool's thread, not in this one.
    loadPac([script](PacParser &parser) { return parser.parsePacString(QString::fromUtf8(script).toUtf8().constData()); },
            [script, savePath] {
                if (savePath.isEmpty())
                    return;
                QFile file(savePath);
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script) != script.size())
                    qWarning().noquote() << "[Proxy] The auto-configuration script could not be saved to" << savePath;
            },
            QStringLiteral("The downloaded auto-configuration script could not be evaluated"));
}

void Proxy::onProxyAuthenticationRequired(const QNetworkProxy &, QAuthenticator *authenticator)
{
    if (authenticator && !m_user.isEmpty() && !m_password.isEmpty() && !m_credentialsSupplied) {
        authenticator->setUser(m_user);
        authenticator->setPassword(m_password);
        m_credentialsSupplied = true;
    }
}

} // namespace oboxy
