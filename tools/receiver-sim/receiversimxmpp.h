#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Test fixture: the receiver simulator's XMPP side (receiversim_xmpp), logged in to an XMPP
// server as the receiver's account and tied to a running receiver simulator's WebSocket. Stops
// the process when destroyed.
class ReceiverSimXmpp
{
public:
    struct Options
    {
        QString xmppHost = QStringLiteral("127.0.0.1");
        int xmppPort = 0;
        QString domain;
        QString node;
        QString resource = QStringLiteral("display");
        QString password;
        QString caFile;   // PEM file of the CA that signed the server's certificate
        QString wsHost;   // the receiver simulator's address and port
        int wsPort = 8443;
    };

    explicit ReceiverSimXmpp(Options options);
    ~ReceiverSimXmpp();

    // Starts the process and waits until it is logged in and the simulator's socket is open.
    bool start(int timeoutMs = 15000);
    void stop();
    QString error() const { return m_error; }
    QString jid() const { return m_jid; }

    // Lines printed so far ("IN <json>", "OUT <json>", "UNSENT <json>", ...).
    QStringList lines() const;
    // The JSON of every line with the given tag, in order.
    QList<QJsonObject> messages(const QString &tag) const;
    // Spins the event loop until a line starting with prefix shows or timeoutMs passes.
    bool waitLine(const QString &prefix, int timeoutMs = 5000);

    static QString programPath();

private:
    void read();
    Options m_options;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    QStringList m_lines;
    QString m_buffer;
    QString m_jid;
    QString m_error;
};
