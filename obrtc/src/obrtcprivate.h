#pragma once

#include <obrtc/call.h>
#include <obrtc/iceservers.h>
#include <obrtc/videodevice.h>

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QUuid>

namespace obrtc {

// The call registry behind OBRtc: the live calls, the holders of the shared
// screen and camera capturers, and the presenter bookkeeping.
class OBRtcPrivate : public QObject
{
    Q_OBJECT
public:
    explicit OBRtcPrivate(QObject *parent = nullptr);

    void init();
    QSharedPointer<Call> createCall(const QUuid &callId);
    void removeCall(QSharedPointer<Call> call);
    bool setCameraDevice(const VideoDevice &device);

    void addTrackUser(const QString &trackId, const QUuid &holder);
    void removeTrackUser(const QString &trackId, const QUuid &holder);
    QSharedPointer<Call> callById(const QUuid &callId) const;
    bool callsReadyForPresenterChange() const;
    void setNextPresenter(const QUuid &callId, QObject *capturer);
    void changePresenter();
    void removeViewer(const QUuid &callId);

    bool m_initialized = false;
    QList<QSharedPointer<Call>> m_calls;
    // Calls taken off the list, kept until the next turn of the event loop (or the shutdown)
    // so that none is destroyed inside its own signal.
    QList<QSharedPointer<Call>> m_released;
    IceServers m_iceServers;
    QUuid m_presenterId;
    QUuid m_nextPresenterId;
    bool m_presenterChangePending = false;
    QObject *m_nextPresenterCapturer = nullptr;
    QList<QUuid> m_viewers;
    QList<QUuid> m_screenUsers;
    QList<QUuid> m_cameraUsers;

Q_SIGNALS:
    void presenterChanged();

private Q_SLOTS:
    void onCallStateChanged();
    void onCallLocalTrackAdded(QString id);
    void onCallLocalTrackRemoved(QString id);
    void onCallRemoteTrackAdded(QString id);
    void onCallRemoteTrackRemoved(QString id);
    void onCallSignalingChanged();
    void onCameraManagerStarted();
    void onCameraManagerStopped();

private:
    void releaseCapturers(const QUuid &callId);
};

} // namespace obrtc
