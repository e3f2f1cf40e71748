#pragma once

#include "iceservers.h"

#include <QObject>

namespace obrtc {

// The application's entry into the RTC layer.
class OBRtc : public QObject
{
    Q_OBJECT
public:
    static OBRtc *instance();

    // Calls created from now on are configured with a copy of these servers.
    void setIceServers(const IceServers &servers);
    IceServers iceServers() const;

private:
    OBRtc() = default;

    IceServers m_iceServers;
};

} // namespace obrtc
