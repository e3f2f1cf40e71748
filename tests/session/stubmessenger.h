/*
 * Replaces the network side of a messenger with memory: outgoing messages pile up in a list in
 * sending order, incoming ones are raised as the received signal, and two public flags set what
 * send and isReconnecting report.
 */
#pragma once

#include <messaging/clientmessenger.h>

#include <QJsonValue>
#include <QList>

// A messenger without transport: records what is sent and lets a test deliver messages.
class StubMessenger : public halcyon::ClientMessenger
{
public:
    bool initialize(QJsonObject) override { return true; }
    bool logout() override { return true; }
    bool send(QJsonValue message) override
    {
        // Recorded before the result is decided, so a message refused with accept false still
        // appears in sent.
        sent.append(message);
        return accept;
    }
    bool requestReceiverJid(QString) override { return false; }
    bool joinLobby(QString, QString, QString) override { return false; }
    bool exitLobby(QString) override { return false; }
    void setMeetingId(QString) override {}
    QString getReceiverIP() override { return QString(); }
    void setReconnectionEnabled(bool) override {}
    bool isReconnecting() const override { return reconnecting; }
    void deliver(const QJsonValue &message) { emit received(message); }

    QList<QJsonValue> sent;
    bool accept = true;
    bool reconnecting = false;
};
