// Feeds the sign-in the three answers that come from outside, over real loopback connections:
// the redirect the browser delivers to the sign-in's listener, the provider's answer to the
// token request, and the authentication service's answer to the session request made with the
// token. An input holds the three as raw HTTP (a request, then two responses), each part ended
// by a line "=====". In the redirect, "@STATE" stands for the sign-in's own state; in the
// answers, "@NOW" for the current time in seconds, "@SIGN(payload)@" for a session token
// signed with the service's key over that payload (so that inputs reach past the signature
// check) and "@LEN" for the length of the answer's body as it is sent. Each input is one sign-in, from its start to its end (token or error, session or
// error) or until nothing more happens.
#include "fuzzapplication.h"
#include "fakesettings.h"

#include <app/appconfigurationmanager.h>
#include <net/cloud/credentialsmanager.h>
#include <net/cloud/oauthlogin.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <cstddef>
#include <cstdint>
#include <functional>

using halcyon::credentials::CredentialsManager;
using halcyon::oauth::OAuthLogin;

namespace {

const QByteArray kKey = QByteArray("fuzzing key of the session service, 64 bytes long, for HS512 !!").left(64);
const char *const kIssuer = "auth.fuzz.example/id";

QByteArray b64url(const QByteArray &data)
{
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// "@NOW", "@SIGN(payload)@" and "@LEN" of an answer made real.
QByteArray expand(QByteArray text)
{
    text.replace("@NOW", QByteArray::number(QDateTime::currentSecsSinceEpoch()));
    int at;
    while ((at = text.indexOf("@SIGN(")) >= 0) {
        const int end = text.indexOf(")@", at + 6);
        if (end < 0)
            break;
        const QByteArray signing = b64url(R"({"alg":"HS512","typ":"JWT"})") + '.' + b64url(text.mid(at + 6, end - at - 6));
        const QByteArray token =
            signing + '.' + b64url(QMessageAuthenticationCode::hash(signing, kKey, QCryptographicHash::Sha512));
        text.replace(at, end + 2 - at, token);
    }
    const int body = text.indexOf("\r\n\r\n");
    if (body >= 0)
        text.replace("@LEN", QByteArray::number(text.size() - body - 4));
    return text;
}

// The provider's token endpoint and the authentication service on one loopback port: each
// request, once whole, gets the input's answer for its path, and the connection is closed.
class Services : public QObject
{
public:
    QByteArray tokenAnswer;
    QByteArray sessionAnswer;
    int open = 0;
    QElapsedTimer *activity = nullptr;

    bool start()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                ++open;
                activity->restart();
                m_requests.insert(socket, QByteArray());
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    activity->restart();
                    QByteArray *buffer = &m_requests[socket];
                    *buffer += socket->readAll();
                    const int headerEnd = buffer->indexOf("\r\n\r\n");
                    if (headerEnd < 0)
                        return;
                    qsizetype length = 0;
                    for (const QByteArray &line : buffer->left(headerEnd).split('\n')) {
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    }
                    if (buffer->size() < headerEnd + 4 + length)
                        return;
                    const QByteArray path = buffer->left(buffer->indexOf('\n')).split(' ').value(1);
                    socket->write(path.startsWith("/token") ? tokenAnswer
                                  : path.startsWith("/api/sessions")
                                      ? sessionAnswer
                                      : QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"));
                    buffer->clear();
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                    --open;
                    activity->restart();
                    m_requests.remove(socket);
                    socket->deleteLater();
                });
            }
        });
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 port() const { return m_server.serverPort(); }
    // Ends the connections an input left open.
    void reset()
    {
        const QList<QTcpSocket *> sockets = m_requests.keys();
        for (QTcpSocket *socket : sockets) {
            disconnect(socket, nullptr, this, nullptr);
            socket->abort();
            delete socket;
        }
        m_requests.clear();
        open = 0;
    }

private:
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_requests;
};

Services *services = nullptr;
quint16 listenerPort = 0;

bool start()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing of the machine's proxy settings.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    qunsetenv("no_proxy");
    fuzz::startApplication<QCoreApplication>("fuzz_oauthreplies");
    services = new Services;
    static QElapsedTimer activity;
    activity.start();
    services->activity = &activity;
    if (!services->start())
        abort();
    // A free port for the sign-in's listener.
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            abort();
        listenerPort = probe.serverPort();
    }
    const QString provider = QStringLiteral("http://127.0.0.1:%1").arg(services->port());
    halcyon::AppConfigurationManager::instance()->setSettingsAdapter(new FakeSettings({
        {QStringLiteral("oauth/google/auth_url"), provider + QStringLiteral("/auth")},
        {QStringLiteral("oauth/google/token_url"), provider + QStringLiteral("/token")},
        {QStringLiteral("oauth/google/redirect_uri"), QStringLiteral("http://127.0.0.1:%1/").arg(listenerPort)},
        {QStringLiteral("rest/authhost"), provider},
        {QStringLiteral("auth/sessionTokenKey"), QString::fromLatin1(kKey.toBase64())},
        {QStringLiteral("auth/sessionTokenIssuer"), QString::fromLatin1(kIssuer)},
    }));
    return true;
}

// Turns the event loop until done() or until nothing has happened for a while.
void settle(const std::function<bool()> &done, QElapsedTimer &activity)
{
    QElapsedTimer total;
    total.start();
    while (!done() && total.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (services->open == 0 && activity.elapsed() > 40)
            break;
    }
}

} // namespace

FUZZ_NO_LEAK_CHECK_AT_EXIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool started = start();
    (void)started;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<QByteArray> sections;
    for (qsizetype from = 0;;) {
        const qsizetype end = input.indexOf("\n=====\n", from);
        sections << input.mid(from, end < 0 ? -1 : end - from);
        if (end < 0 || sections.size() == 3)
            break;
        from = end + 7;
    }
    while (sections.size() < 3)
        sections << QByteArray();
    services->tokenAnswer = expand(sections.at(1));
    services->sessionAnswer = expand(sections.at(2));

    QElapsedTimer &activity = *services->activity;
    bool ended = false;
    {
        OAuthLogin login;
        CredentialsManager credentials;
        QUrl page;
        QObject::connect(&login, &OAuthLogin::openUrl, [&page](const QUrl &url) { page = url; });
        QObject::connect(&login, &OAuthLogin::oAuthToken, [&](const QString &token, const QString &region) {
            activity.restart();
            if (!credentials.createSession(token, region))
                ended = true;
        });
        QObject::connect(&login, &OAuthLogin::oAuthDenied, [&] { ended = true; });
        QObject::connect(&login, &OAuthLogin::listenFailed, [&] { ended = true; });
        QObject::connect(&credentials, &CredentialsManager::createSessionFinished, [&] { ended = true; });
        QObject::connect(&credentials, &CredentialsManager::createSessionError, [&] { ended = true; });
        login.enable(QStringLiteral("Google"), QString(), QString());
        if (!ended && login.isActive()) {
            QByteArray redirect = sections.at(0);
            redirect.replace("@STATE", QUrlQuery(page).queryItemValue(QStringLiteral("state"), QUrl::FullyEncoded).toUtf8());
            QTcpSocket browser;
            QObject::connect(&browser, &QTcpSocket::readyRead, [&] {
                activity.restart();
                browser.readAll();
            });
            browser.connectToHost(QHostAddress::LocalHost, listenerPort);
            if (browser.waitForConnected(1000)) {
                browser.write(redirect);
                activity.restart();
                settle([&] { return ended; }, activity);
            }
            browser.abort();
        }
        login.disable();
    }
    services->reset();
    // What the sign-in's network access hands to its own thread to delete goes before the next
    // input.
    QElapsedTimer drain;
    drain.start();
    while (drain.elapsed() < 20) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return 0;
}
