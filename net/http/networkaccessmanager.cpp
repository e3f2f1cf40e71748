/*
 * Keeps one manager per owner object in a static registry and runs that owner's requests through a
 * QNetworkAccessManager of its own. get, post and put pass the request through prepared, start it
 * and hand the reply to trackReply, which lists it as pending, binds its callback and starts its
 * time-out. A request that succeeds, fails, times out or is aborted comes back through onFinished,
 * which undoes that bookkeeping, then calls the callback or schedules the reply's deletion. A
 * callback must therefore be registered before its request starts.
 */
#include <net/http/networkaccessmanager.h>

#include <net/proxy/proxystore.h>

#include <QAuthenticator>
#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace halcyon {

// Both statics are initialized on the first call, so the exit handler is registered once however
// many managers follow.
QMap<QObject *, NetworkAccessManager *> &NetworkAccessManager::managers()
{
    static QMap<QObject *, NetworkAccessManager *> registry;
    // Registered after the registry is built, so it runs before the registry is destroyed.
    static const bool releaseAtExit = (std::atexit(&NetworkAccessManager::releaseAll), true);
    Q_UNUSED(releaseAtExit);
    return registry;
}

NetworkAccessManager *NetworkAccessManager::instance(QObject *owner)
{
    auto &registry = managers();
    auto it = registry.find(owner);
    if (it != registry.end())
        return it.value();
    auto *manager = new NetworkAccessManager(owner);
    registry.insert(owner, manager);
    return manager;
}

// Callbacks of requests still running are not called: the destructor disconnects first, then
// deletes the QNetworkAccessManager and its replies with it. A second call for the same owner
// finds no entry and does nothing.
void NetworkAccessManager::release(QObject *owner)
{
    auto &registry = managers();
    auto it = registry.find(owner);
    if (it == registry.end())
        return;
    NetworkAccessManager *manager = it.value();
    registry.erase(it);
    delete manager;
}

void NetworkAccessManager::releaseAll()
{
    auto &registry = managers();
    // Each deleted manager searches the registry for itself, so the loop walks a copy and the
    // registry is emptied beforehand.
    const auto all = registry;
    registry.clear();
    for (NetworkAccessManager *manager : all) {
        // Aborting while the signals are still connected lets the callbacks receive their
        // cancelled replies; deleting alone would drop them silently.
        manager->abortPending();
        delete manager;
    }
}

NetworkAccessManager::NetworkAccessManager(QObject *owner)
    : QObject(owner)
{
    m_qNetworkAccessManager = new QNetworkAccessManager();
    m_qNetworkAccessManager->clearAccessCache();
    _makeConnections();
}

NetworkAccessManager::~NetworkAccessManager()
{
    // A manager deleted with its owner leaves no stale entry behind.
    auto &registry = managers();
    // The search is by value because the owner is not kept as a key here. After release or
    // releaseAll the entry is already gone and the loop changes nothing.
    for (auto it = registry.begin(); it != registry.end();) {
        if (it.value() == this)
            it = registry.erase(it);
        else
            ++it;
    }
    // Must come before the maps are emptied and the QNetworkAccessManager is deleted, so that no
    // late signal enters onFinished during the teardown.
    _unmakeConnections();
    {
        QMutexLocker locker(&m_callbackMutex);
        m_replyCallbacks.clear();
        m_replyHandlers.clear();
    }
    for (QTimer *timer : std::as_const(m_replyTimers)) {
        if (timer->isActive()) {
            timer->stop();
            timer->deleteLater();
        }
    }
    m_replyTimers.clear();
    delete m_qNetworkAccessManager;
    m_qNetworkAccessManager = nullptr;
}

void NetworkAccessManager::_makeConnections()
{
    if (!m_qNetworkAccessManager) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return;
    }
    connect(m_qNetworkAccessManager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &NetworkAccessManager::onProxyAuthenticationRequired);
    connect(m_qNetworkAccessManager, &QNetworkAccessManager::finished, this, &NetworkAccessManager::onFinished);
    connect(m_qNetworkAccessManager, &QNetworkAccessManager::sslErrors, this, &NetworkAccessManager::onSslErrors);
}

void NetworkAccessManager::_unmakeConnections()
{
    if (!m_qNetworkAccessManager) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return;
    }
    disconnect(m_qNetworkAccessManager, nullptr, this, nullptr);
}

// The text must equal what QUrl::toString() gives for the request's URL, since trackReply looks it
// up in that form. Registering a URL again replaces its callback for later requests; those already
// running keep the one they started with. An entry is not used up by a request and serves later
// ones too.
void NetworkAccessManager::registerReplyCallback(const QString &url, ReplyCallback callback)
{
    QMutexLocker locker(&m_callbackMutex);
    m_replyCallbacks.insert(url, std::move(callback));
}

// Without a registered callback the returned reply is scheduled for deletion once it finishes, so
// the caller must not keep the pointer beyond that. With one, deleting the reply is left to the
// callback.
QNetworkReply *NetworkAccessManager::get(const QNetworkRequest &request, const int &timeout)
{
    if (!m_qNetworkAccessManager) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return nullptr;
    }
    QNetworkReply *reply = m_qNetworkAccessManager->get(prepared(request));
    trackReply(reply, timeout);
    return reply;
}

QNetworkReply *NetworkAccessManager::post(const QNetworkRequest &request, const QByteArray &body, const int &timeout)
{
    if (!m_qNetworkAccessManager) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return nullptr;
    }
    QNetworkReply *reply = m_qNetworkAccessManager->post(prepared(request), body);
    trackReply(reply, timeout);
    return reply;
}

QNetworkReply *NetworkAccessManager::put(const QNetworkRequest &request, const QByteArray &body, const int &timeout)
{
    if (!m_qNetworkAccessManager) {
        qWarning() << Q_FUNC_INFO << "m_qNetworkAccessManager is NULL";
        return nullptr;
    }
    QNetworkReply *reply = m_qNetworkAccessManager->put(prepared(request), body);
    trackReply(reply, timeout);
    return reply;
}

void NetworkAccessManager::abortPending()
{
    QList<QNetworkReply *> pending;
    {
        QMutexLocker locker(&m_pendingMutex);
        // abort() emits finished at once, and onFinished then locks this same mutex and shortens
        // the list. Hence the copy, and the aborts made after the lock is released.
        pending = m_pendingReplies;
    }
    for (QNetworkReply *reply : pending) {
        if (reply->isRunning() && !reply->isFinished())
            reply->abort();
    }
}

QNetworkRequest NetworkAccessManager::prepared(const QNetworkRequest &request) const
{
    QNetworkRequest copy(request);
    // Same scheme, or http to https; a loop ends with TooManyRedirectsError.
    copy.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    copy.setMaximumRedirectsAllowed(kMaxRedirects);
    return copy;
}

void NetworkAccessManager::trackReply(QNetworkReply *reply, int timeout)
{
    if (!reply)
        return;
    {
        QMutexLocker locker(&m_pendingMutex);
        m_pendingReplies.append(reply);
    }
    {
        // The callback is chosen by the URL the request was made for, not by where it ends up.
        QMutexLocker locker(&m_callbackMutex);
        const auto callback = m_replyCallbacks.constFind(reply->request().url().toString());
        if (callback != m_replyCallbacks.constEnd())
            m_replyHandlers.insert(reply, callback.value());
    }
    // Adds one answer to a count shared by the whole manager, not tied to this reply: three
    // requests started from idle give 3.
    ++m_challengesLeft;
    if (timeout <= 0)
        return;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(timeout);
    // deleteLater only queues the deletion, so the timer still exists when the abort below runs
    // onFinished, which looks at it.
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    // The reply is the context object, so the connection ends with it and the lambda cannot run on
    // a deleted reply.
    connect(timer, &QTimer::timeout, reply, [reply] {
        if (!reply->isFinished())
            reply->abort();
    });
    timer->start();
    m_replyTimers.insert(reply, timer);
}

void NetworkAccessManager::onFinished(QNetworkReply *reply)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "QNetworkReply is NULL";
        return;
    }
    {
        QMutexLocker locker(&m_pendingMutex);
        // The reply leaves the list before its size is taken. With three running and 3 answers
        // left, one that finishes unchallenged leaves two pending and lowers the count to 2.
        m_pendingReplies.removeAll(reply);
        // A finished request leaves no unanswered challenge behind.
        m_challengesLeft = std::min(m_challengesLeft, int(m_pendingReplies.size()));
    }
    auto timer = m_replyTimers.find(reply);
    if (timer != m_replyTimers.end()) {
        // A timer that caused this call is single-shot and already inactive, with its deletion
        // queued; one still running is stopped here so it cannot fire later.
        if (timer.value()->isActive()) {
            timer.value()->stop();
            timer.value()->deleteLater();
        }
        m_replyTimers.erase(timer);
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning() << Q_FUNC_INFO << "Network Reply error"
                   << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
        // Also drops cached proxy credentials, so a later request is challenged again.
        m_qNetworkAccessManager->clearAccessCache();
    }

    // Locked by hand because the mutex must be free before the handler runs: a handler that
    // registers a callback or starts another request takes it again and would deadlock.
    m_callbackMutex.lock();
    auto callback = m_replyHandlers.find(reply);
    if (callback == m_replyHandlers.end()) {
        reply->deleteLater();
        m_callbackMutex.unlock();
        return;
    }
    // A copy, because erasing the entry destroys the stored function.
    const ReplyCallback handler = callback.value();
    m_replyHandlers.erase(callback);
    m_callbackMutex.unlock();
    handler(reply);
}

void NetworkAccessManager::onProxyAuthenticationRequired(const QNetworkProxy &, QAuthenticator *authenticator)
{
    if (!authenticator) {
        qWarning() << Q_FUNC_INFO << "QAuthenticator is NULL";
        return;
    }
    // Read at each challenge, so credentials changed in the store count from the next one on.
    // Leaving the authenticator untouched, as the early returns below do, lets the request fail
    // with a proxy authentication error.
    const QString user = proxystore::user();
    const QString password = proxystore::password();
    if (user.isEmpty() || password.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "Proxy authentication info is not set up.";
        return;
    }
    // Each request is answered once: a challenge after that means the proxy refused them.
    if (m_challengesLeft <= 0) {
        qWarning() << Q_FUNC_INFO << "Incorrect user or password.";
        return;
    }
    authenticator->setUser(user);
    authenticator->setPassword(password);
    // With a single request the count goes from 1 to 0 here, so a second challenge for it is
    // refused above instead of sending the same credentials in a loop.
    --m_challengesLeft;
}

// Only logs. As ignoreSslErrors() is not called, the handshake fails and the reply reaches
// onFinished with an error.
void NetworkAccessManager::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    if (!reply) {
        qWarning() << Q_FUNC_INFO << "QNetworkReply is NULL";
        return;
    }
    for (const QSslError &error : errors)
        qWarning() << Q_FUNC_INFO << "SSL error" << static_cast<int>(error.error());
}

} // namespace halcyon
