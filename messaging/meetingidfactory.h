#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

// Turns a local IPv4 address into the ten-digit meeting ID under which a receiver on the local
// network is reached, and back. The local messenger decodes a ten-character meeting ID with
// addressFromMeetingId before it opens its WebSocket.
class MeetingIDFactory : public QObject
{
    Q_OBJECT
public:
    explicit MeetingIDFactory(QObject *parent = nullptr);

    // The meeting ID of the first eligible IPv4 address of this machine, or "" when none is.
    Q_INVOKABLE QString generate();

    // The dotted IPv4 address encoded in meetingId; "0.0.0.0" when the text is not an unsigned
    // 32-bit decimal number. No check of the length is made here.
    static QString addressFromMeetingId(const QString &meetingId);

    // The meeting ID of one IPv4 address (ten digits, zero-padded).
    static QString meetingIdFromAddress(const QHostAddress &address);

    // Whether a receiver can listen at this IPv4 address: not in 0.0.0.0/8, not multicast,
    // not reserved (240.0.0.0/4) and not the broadcast address.
    static bool isReceiverAddress(const QHostAddress &address);

private:
    static bool isExcludedAddress(const QHostAddress &address);
};
