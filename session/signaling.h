#pragma once

#include <session/signalinginterface.h>

#include <QPointer>

#include <messaging/clientmessenger.h>

namespace halcyon {
class ClientMessenger;

namespace client {

// Base of the client's connection-level and meeting-level signalling: bound to the messenger at
// construction, it sends through it and receives every message it delivers.
class Signaling : public SignalingInterface
{
    Q_OBJECT
public:
    // Binds to the process-wide messenger.
    explicit Signaling(QObject *parent = nullptr);
    // Binds to the given messenger (none: sending fails).
    Signaling(ClientMessenger *messenger, QObject *parent);

public slots:
    bool send(const QJsonObject &message) override;

protected:
    ClientMessenger *messenger() const { return m_messenger; }

private:
    QPointer<ClientMessenger> m_messenger;
};

} // namespace client
} // namespace halcyon
