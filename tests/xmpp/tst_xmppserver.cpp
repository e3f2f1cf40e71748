// The prosody the XMPP tests run against: once it says it is up, prosody itself answers on its
// ports, and a port that another program holds is reported instead of being taken for prosody's.

#include "xmppserver.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

class TestXmppServer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.errorString())); }
    void restartWithPortHeld_data();
    void restartWithPortHeld();

private:
    // Whether an XMPP server answers a client stream opened on the c2s port.
    bool c2sAnswersXmpp();

    XmppTestServer m_server;
};

bool TestXmppServer::c2sAnswersXmpp()
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(m_server.c2sPort()));
    if (!socket.waitForConnected(10000))
        return false;
    socket.write("<?xml version='1.0'?><stream:stream to='" + QByteArray(XmppTestServer::kDomain)
                 + "' xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' version='1.0'>");
    QByteArray received;
    while (!received.contains("</stream:features>") && socket.waitForReadyRead(10000))
        received += socket.readAll();
    return received.contains("<starttls");
}

void TestXmppServer::restartWithPortHeld_data()
{
    QTest::addColumn<QString>("held");
    QTest::newRow("no port held") << QString();
    QTest::newRow("c2s port held") << QStringLiteral("c2s");
    QTest::newRow("component port held") << QStringLiteral("component");
    QTest::newRow("free again") << QString();
}

// While prosody is down another program binds one of its ports: the restart fails naming that
// port, where before it counted the other program's listener as prosody's.
void TestXmppServer::restartWithPortHeld()
{
    QFETCH(QString, held);
    m_server.kill();
    QTcpServer other;
    int port = 0;
    if (!held.isEmpty()) {
        port = held == QLatin1String("c2s") ? m_server.c2sPort() : m_server.componentPort();
        QVERIFY(other.listen(QHostAddress::LocalHost, quint16(port)));
    }
    const bool restarted = m_server.restart();
    if (held.isEmpty()) {
        QVERIFY2(restarted, qPrintable(m_server.errorString()));
        QVERIFY(c2sAnswersXmpp());
    } else {
        QVERIFY(!restarted);
        QVERIFY2(m_server.errorString().contains(QStringLiteral("port %1 is taken").arg(port)),
                 qPrintable(m_server.errorString()));
    }
}

QTEST_GUILESS_MAIN(TestXmppServer)
#include "tst_xmppserver.moc"
