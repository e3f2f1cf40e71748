#pragma once

// What the parts of an XMPPClient share: the log texts naming the client's functions, the rule
// by which a received IQ is passed on, and the ownership of an extension.

#include <xmpp/stanza.h>
#include <xmpp/xmppclient.h>

#include <QObject>

// The parts' log lines name the XMPPClient function that was called, as they always did:
// OB_XMPPCLIENT_FUNC("QString", "jid()") is "QString xmpp::XMPPClient::jid()".
#define OB_XMPPCLIENT_FUNC(result, signature) result " xmpp::XMPPClient::" signature

namespace xmpp {

namespace part {

// The IQ types a class is passed on with, one bit per type.
constexpr int kError = 1 << Iq::Error;
constexpr int kGet = 1 << Iq::Get;
constexpr int kSet = 1 << Iq::Set;
constexpr int kResult = 1 << Iq::Result;
constexpr int kGetSet = kGet | kSet;
constexpr int kGetSetResult = kGet | kSet | kResult;
constexpr int kErrorGetSet = kError | kGet | kSet;

inline bool passes(const Iq &iq, int types)
{
    return (types & (1 << int(iq.type()))) != 0;
}

// Emits the client's signal with the IQ when its type is one of the given types.
template <class Client, class T>
void passOn(Client &client, void (Client::*signal)(T), const T &iq, int types)
{
    if (passes(iq, types))
        emit (client.*signal)(iq);
}

// The extension in *slot replaced by a fresh one; the old one is disconnected and deleted.
template <class T>
void renew(T *&slot, QObject *receiver)
{
    if (slot) {
        slot->disconnect(receiver);
        delete slot;
    }
    slot = new T;
}

// A part that owns one extension of the client, made anew when the client creates its extensions.
template <class Manager>
class ExtensionPart
{
public:
    explicit ExtensionPart(XMPPClient &client) : m_client(client) {}
    ~ExtensionPart() { delete m_manager; }
    ExtensionPart(const ExtensionPart &) = delete;
    ExtensionPart &operator=(const ExtensionPart &) = delete;

    Manager *manager() const { return m_manager; }
    void createExtension() { renew(m_manager, &m_client); }

protected:
    XMPPClient &m_client;
    Manager *m_manager = nullptr;
};

} // namespace part
} // namespace xmpp
