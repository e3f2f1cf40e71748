#pragma once

#include <QString>

namespace halcyon {

// The most characters of a name that another party gives (a participant, presenter or
// receiver, a shared item or its owner, a display found on the network) the client keeps: more
// than a window shows of it and than a file name holds, far less than a message may carry.
constexpr qsizetype kMaxPeerNameLength = 1024;

// A name as another party gave it, cut to kMaxPeerNameLength characters (never between the two
// halves of a surrogate pair).
inline QString peerName(const QString &name)
{
    if (name.size() <= kMaxPeerNameLength)
        return name;
    qsizetype length = kMaxPeerNameLength;
    if (name.at(length - 1).isHighSurrogate())
        --length;
    return name.left(length);
}

} // namespace halcyon
