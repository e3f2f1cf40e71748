// What the client does with the program's services when it starts: the proxy settings the
// user stored are applied while the client root is built, so the first requests (here the
// connectivity check) already go through the stored proxy; QML reaches the controller.
#include <session/client.h>
#include <program/programservices.h>
#include <net/proxy/proxystore.h>
#include <app/systemmanager.h>
#include <testfolders.h>

#include <QNetworkProxy>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using halcyon::Client;

class TestClientStartup : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QTcpServer m_proxy;
    QList<QByteArray> m_requestLines;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        testsupport::useTestFolders(m_dir.path(), "SessionTests", "tst_clientstartup");

        // An HTTP proxy on loopback that records the first line of each request and refuses it.
        QVERIFY(m_proxy.listen(QHostAddress::LocalHost, 0));
        connect(&m_proxy, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_proxy.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->canReadLine())
                        return;
                    m_requestLines << socket->readLine().trimmed();
                    socket->write("HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    void storedProxyAppliedAtStart()
    {
        namespace store = halcyon::proxystore;
        store::setType(1);
        store::setIp("127.0.0.1");
        store::setPort(QString::number(m_proxy.serverPort()));
        store::setUser("room");
        store::setPassword("secret");
        QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);

        halcyon::installProgramServices();
        Client *client = Client::instance();
        QCOMPARE(client->system(), halcyon::SystemManager::instance());
        QVERIFY(client->system()->proxy());

        // Applied while the client was built, before any event ran.
        const QNetworkProxy applied = QNetworkProxy::applicationProxy();
        QCOMPARE(applied.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(applied.hostName(), QString("127.0.0.1"));
        QCOMPARE(applied.port(), m_proxy.serverPort());
        QCOMPARE(applied.user(), QString("room"));
        QCOMPARE(applied.password(), QString("secret"));
        // The connectivity check went through it (beside the update check, in either order).
        const auto checked = [this] {
            return std::any_of(m_requestLines.cbegin(), m_requestLines.cend(), [](const QByteArray &line) {
                return line.startsWith("CONNECT connect.orbano.example:443");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(checked(), 10000);

        // The proxy panel reaches the controller as Client.system.proxy.
        halcyon::registerSessionQmlTypes();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Halcyon 1.0\nQtObject {"
                          " property var proxy: Client.system.proxy\n"
                          " property string state: Client.system.proxy.proxyState\n"
                          "}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("proxy").value<QObject *>(), client->system()->proxy());
        QVERIFY(!object->property("state").toString().isEmpty());
    }
};

QTEST_MAIN(TestClientStartup)
#include "tst_clientstartup.moc"
