#pragma once

#include <obrtc/call.h>
#include <obrtc/iceservers.h>
#include <obrtc/videodevice.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QSize>
#include <QUuid>

namespace obrtc {

class OBRtcPrivate;

// The application's entry into the RTC layer: starts it once, creates and
// removes calls (keeping each until it reports Disconnected), holds the shared
// capturers for them, switches the camera and sets the ICE servers and the
// capture limits. GUI thread only.
class OBRtc : public QObject
{
    Q_OBJECT
public:
    static OBRtc *instance();

    void init();
    // Ends the layer before the application object goes: every listed call is closed and
    // released, then the core stops its threads. At the program's end, after the last user
    // of a call is gone; the static objects of the layer then have nothing left to release.
    void shutdown();
    QSharedPointer<Call> createCall(const QUuid &callId);
    void removeCall(QSharedPointer<Call> call);

    // Calls created from now on are configured with a copy of these servers.
    void setIceServers(const IceServers &servers);
    IceServers iceServers() const;

    void setMaxDesktopSize(const QSize &size);
    void setMaxScreenCaptureFps(const int &fps);

    bool setCameraDevice(const VideoDevice &device);
    VideoDevice currentCameraDevice() const;
    QList<VideoDevice> cameraDevices() const;

    // The listed calls, in creation order.
    QList<QSharedPointer<Call>> calls() const;

Q_SIGNALS:
    void presenterChanged();

private:
    OBRtc();
    ~OBRtc() override;

    OBRtcPrivate *d;
};

} // namespace obrtc
