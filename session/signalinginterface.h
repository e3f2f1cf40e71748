#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

namespace halcyon {

// Common base of every object that speaks on the signalling channel: it keeps a table from
// message subject to handler and hands each received message to the handler of its subject.
// Subclasses connect the messenger's received signal to onMessageReceived and fill the table in
// registerHandlers.
class SignalingInterface : public QObject
{
public:
    using SignalHandler = std::function<void(const QJsonObject &message)>;

    explicit SignalingInterface(QObject *parent = nullptr);

    virtual bool send(const QJsonObject &message) = 0;
    virtual void registerHandlers() = 0;

    // Dispatch entry: calls the handler registered for the message's "subject", if any.
    void onMessageReceived(const QJsonValue &message);

protected:
    // Registers (or replaces) the handler of a subject.
    void registerHandler(const QString &subject, SignalHandler handler);

    QMap<QString, SignalHandler> handlers;
};

} // namespace halcyon
