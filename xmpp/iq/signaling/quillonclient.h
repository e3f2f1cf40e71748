#pragma once

#include <xmpp/iq/iqhelpers.h>

#include <QDebug>
#include <QList>
#include <QMetaType>

namespace xmpp::iq {

namespace described {
template <class Record>
struct Description;
} // namespace described

// One participant of a meeting as the peer-signalling IQs describe it.
class QuillonClient
{
    XMPP_IQ_FIELD(QString, clientJid, ClientJid)
    XMPP_IQ_FIELD(QString, uid, Uid)
    XMPP_IQ_FIELD(QString, name, Name)
    XMPP_IQ_FIELD(int, width, Width)
    XMPP_IQ_FIELD(int, height, Height)
    XMPP_IQ_FIELD(QString, deviceType, DeviceType)
    XMPP_IQ_FIELD(QString, deviceOs, DeviceOs)
    XMPP_IQ_FIELD(bool, receiver, Receiver)
    XMPP_IQ_FIELD(bool, activeDisplay, ActiveDisplay)
    XMPP_IQ_FIELD(QString, screenLabel, ScreenLabel)
    XMPP_IQ_FIELD(QString, cameraLabel, CameraLabel)
    XMPP_IQ_FIELD(QString, audioLabel, AudioLabel)
    XMPP_IQ_FIELD(int, rotate, Rotate)
    XMPP_IQ_FIELD(bool, mutedScreen, MutedScreen)
    XMPP_IQ_FIELD(bool, mutedMic, MutedMic)
    XMPP_IQ_FIELD(bool, touchbackControl, TouchbackControl)
    XMPP_IQ_FIELD(int, teacher, Teacher)
    XMPP_IQ_FIELD(bool, reconnectAllow, ReconnectAllow)
    XMPP_IQ_FIELD(int, connectionStatus, ConnectionStatus)
    XMPP_IQ_FIELD(bool, previewScreenAllow, PreviewScreenAllow)
public:
    QuillonClient();
    // The "quillon-client" element and its attributes.
    static const described::Description<QuillonClient> &description();

    // Reads the twenty attributes of the element, whatever its name; a null element changes
    // nothing. The labels change only when their attribute is present; an absent number or flag
    // reads as the record's default (width and height -1, muted-mic true).
    void parse(const QDomElement &element);
    // asElement: a "quillon-client" element; otherwise only the attributes, onto the open element.
    // keepIdentity: the JID, uid, name, device type and OS are written even when empty (client-info
    // is recognised by their presence).
    void toXml(QXmlStreamWriter *writer, bool asElement, bool keepIdentity = false) const;

    bool operator==(const QuillonClient &other) const;
    bool operator!=(const QuillonClient &other) const { return !(*this == other); }
};

// A "user" element naming a participant by its client uid.
class UserElement
{
    XMPP_IQ_FIELD(QString, clientUid, ClientUid)
public:
    UserElement() = default;
    virtual ~UserElement();
    virtual void parse(const QDomElement &element) = 0;
    virtual void toXml(QXmlStreamWriter *writer, bool asElement) const = 0;
    virtual bool isEqual(const UserElement &other) const = 0;

protected:
    UserElement(const UserElement &) = default;
    UserElement &operator=(const UserElement &) = default;

    // The kinds of users describe the client uid with their own attributes.
    friend class LobbyUserElement;
    friend class PresentationUserElement;
};

class LobbyUserElement : public UserElement
{
    XMPP_IQ_FIELD(QString, name, Name)
public:
    LobbyUserElement() = default;
    LobbyUserElement(const LobbyUserElement &other) = default;
    LobbyUserElement &operator=(const LobbyUserElement &other) = default;
    // The "user" element and its attributes.
    static const described::Description<LobbyUserElement> &description();
    void parse(const QDomElement &element) override;
    void toXml(QXmlStreamWriter *writer, bool asElement) const override;
    bool isEqual(const UserElement &other) const override;
    bool operator==(const LobbyUserElement &other) const { return isEqual(other); }
};

class PresentationUserElement : public UserElement
{
    XMPP_IQ_FIELD(int, position, Position)
    XMPP_IQ_FIELD(bool, maximized, Maximized)
public:
    PresentationUserElement() = default;
    PresentationUserElement(const PresentationUserElement &other) = default;
    PresentationUserElement &operator=(const PresentationUserElement &other) = default;
    // The "user" element and its attributes.
    static const described::Description<PresentationUserElement> &description();
    void parse(const QDomElement &element) override;
    void toXml(QXmlStreamWriter *writer, bool asElement) const override;
    // Client uid and position decide; the maximized flag is a display state, not an identity.
    bool isEqual(const UserElement &other) const override;
    bool operator==(const PresentationUserElement &other) const { return isEqual(other); }
};

QDebug operator<<(QDebug debug, const QuillonClient &client);
QDebug operator<<(QDebug debug, const LobbyUserElement &user);
QDebug operator<<(QDebug debug, const PresentationUserElement &user);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::QuillonClient)
Q_DECLARE_METATYPE(xmpp::iq::LobbyUserElement)
Q_DECLARE_METATYPE(xmpp::iq::PresentationUserElement)
