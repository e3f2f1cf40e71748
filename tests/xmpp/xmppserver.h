#pragma once

#include <QProcess>
#include <QSslCertificate>
#include <QStringList>
#include <QTemporaryDir>

// A prosody server on 127.0.0.1 for the tests, with a throw-away CA, TLS required and test
// accounts, plus the meetings-service component. Everything lives in a temporary folder and
// stops with the object.
class XmppTestServer
{
public:
    static constexpr const char *kDomain = "meet.test";
    // A second host whose certificate carries a different name.
    static constexpr const char *kWrongNameDomain = "other.test";

    XmppTestServer();
    ~XmppTestServer();

    // Makes certificates, configuration and accounts and starts prosody; false on failure
    // (the reason is in errorString()).
    bool start();
    void kill();            // SIGKILL, no goodbye to the clients
    // Starts again on the same ports; false when prosody cannot listen on them (another program
    // took one while it was down).
    bool restart();
    void pause();           // SIGSTOP
    void resume();          // SIGCONT

    // The component: started once, it reconnects on its own after a server restart.
    bool startComponent();
    bool waitComponentReady(int timeoutMs = 10000);
    void pushStanza(const QString &xml);
    // Waits for a line printed by the component that begins with prefix.
    bool waitComponentLine(const QString &prefix, int timeoutMs = 5000);

    // The meetings table the component answers listed meetings from (see meetingsservice.cpp):
    // one line per meeting, read again for every request.
    bool setMeetings(const QStringList &lines);
    QString meetingsTablePath() const;

    bool registerAccount(const QString &user, const QString &domain, const QString &password);

    int c2sPort() const { return m_c2sPort; }
    int componentPort() const { return m_componentPort; }
    QString componentJid() const;
    QList<QSslCertificate> caCertificates() const;
    // A CA that signed nothing the server uses.
    QList<QSslCertificate> foreignCaCertificates() const;
    QString errorString() const { return m_error; }
    QString log() const;

private:
    enum class Launch { Ready, PortTaken, Failed };

    bool run(const QString &program, const QStringList &args);
    bool makeCertificates();
    bool writeConfig();
    // Starts prosody and waits until it has bound both ports or says why it has not.
    Launch launch();
    // Sets the error and prints prosody's log (a test failure message shows only its start).
    Launch failWithLog(const QString &reason);
    void readComponent();

    QTemporaryDir m_dir;
    QProcess m_prosody;
    QProcess m_component;
    QStringList m_componentLines;
    QString m_componentBuffer;
    int m_c2sPort = 0;
    int m_componentPort = 0;
    QString m_error;
};
