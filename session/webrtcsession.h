#pragma once

#include <session/session.h>
#include <session/sourcemanager.h>

#include <QPoint>
#include <QPointer>
#include <QUrl>
#include <QSharedPointer>
#include <QSize>
#include <QTimer>
#include <QUuid>

#include <atomic>
#include <memory>

#include <obrtc/call.h>

namespace obrtc {
class Call;
}

namespace halcyon {
class WebRTCSignaling;
class SourceManager;
struct PenStroke;

namespace systemcursor {
class SystemCursor;
}

using CallDataChannelError = obrtc::Call::DataChannelError;

// A participant's session that carries one WebRTC call with one peer: the receiver for the
// local participant, the attendee otherwise. The call's state drives the session's status. The
// session sends the local tracks, renders the peer's video tracks, exchanges files, carries the
// application's binary data-channel messages (input events, pen strokes, remote-control packets)
// and reports statistics. Input events from the peer are injected into this computer while
// touch-back is on.
class WebRTCSession : public Session
{
    Q_OBJECT
    Q_PROPERTY(bool stats READ stats WRITE setStats NOTIFY statsChanged)
    Q_PROPERTY(bool hasScreenPreviewReady READ hasScreenPreviewReady NOTIFY hasScreenPreviewReadyChanged)
    Q_PROPERTY(bool hasScreenADReady READ hasScreenADReady NOTIFY hasScreenADReadyChanged)

public:
    explicit WebRTCSession(const QJsonObject &node, QObject *parent = nullptr);
    ~WebRTCSession() override;

    void setCallInitiator(const bool &initiator) { callInitiator = initiator; }
    bool isCallInitiator() const { return callInitiator; }
    void setLocalUid(const QString &uid);
    void setRemoteUid(const QString &uid);
    void setSourceManager(SourceManager *manager) { sourceManager = manager; }
    bool hasCall() const { return !call.isNull(); }
    QSharedPointer<obrtc::Call> getCall() const { return call; }
    void reconnect();

    bool stats() const { return m_stats; }
    void setStats(bool on);
    bool hasScreenPreviewReady() const { return m_hasScreenPreviewReady; }
    bool hasScreenADReady() const { return m_hasScreenADReady; }
    int getSharedScreenId() const { return sharedScreenId; }
    WebRTCSignaling *getSignaling() const { return signaling; }

    // Session operations with a call.
    void init() override;
    void setOutputEnabled(const bool &enabled) override;
    void makingPresenter() override;
    void enableTrack(const QList<obrtc::TrackConfig> &tracks, const bool &enable) override;
    void enableTrack(const obrtc::TrackConfig &track, const bool &enable) override;
    void enableScreenTrack(const bool &enable, int screenId) override;
    void enableWindowTrack(const bool &enable, int windowId) override;
    void enableCameraTrack(const bool &enable) override;
    void enableScreenPresenterTrack(const bool &enable) override;
    void enableCameraPresenterTrack(const bool &enable) override;
    void enableAudioTrack(const bool &enable) override;
    void enableAudioLoopBackTrack(const bool &enable) override;
    void close() override;
    QObject *getSource(const QString &label) override;
    void setCameraDevice(const QString &name) override;

    Q_INVOKABLE void setDownloadPath(const QUrl &path) override;
    Q_INVOKABLE void setDownloadName(const QString &fileName) override;
    Q_INVOKABLE void setScaledSize(QSize size) { scaledSize = size; }
    Q_INVOKABLE void setScreenSize(QSize size) { screenSize = size; }
    Q_INVOKABLE void sendFileEvent(QUrl filePath, QString fileId);
    Q_INVOKABLE void cancelSendFile(QUuid fileId);
    Q_INVOKABLE void sendMouseEvent(bool accepted, int button, int buttons, int modifiers, bool wasHeld, int x, int y);
    Q_INVOKABLE void sendWheelEvent(bool accepted, QPoint angleDelta, int buttons, int modifiers, QPoint pixelDelta,
                                    int x, int y);
    Q_INVOKABLE void sendKeyboardPressEvent(QString key, uint modifiers, bool isUnicode);
    Q_INVOKABLE void sendKeyboardReleaseEvent(QString key, uint modifiers, bool isUnicode);
    Q_INVOKABLE void sendKeyboardTextEvent(QString key);
    Q_INVOKABLE void sendQtKeyboardPressEvent(Qt::Key key, uint modifiers);
    Q_INVOKABLE void sendQtKeyboardReleaseEvent(Qt::Key key, uint modifiers);

Q_SIGNALS:
    void localTrackAdded(QString id);
    void localTrackRemoved(QString id);
    void trackError();
    void fileReceived(QString uid, QString fileId, QString file, uchar *data, int dataSize, bool eof, bool cancel);
    void peerDataChannelOpened(int peerId, QString label, QString uid);
    void peerDataChannelClosed(int peerId, QString label, QString uid);
    void dataChannelMessage(QString data);
    void dataChannelError(halcyon::CallDataChannelError error);
    void sendFileCompleted(QUuid fileId);
    void sendFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void sendFileCanceled(QUuid fileId);
    void sendFileRejected(QUuid fileId);
    void receiveFileCompleted(QUuid fileId);
    void receiveFileProgress(QUuid fileId, uint sentBytes, uint totalBytes);
    void receiveFileCanceled(QUuid fileId);
    // A received file was opened for writing at fileUrl (the file actually written).
    void receiveFileStarted(QUuid fileId, QUrl fileUrl);
    void localReportCompleted(QString descriptor, QString report);
    void statsChanged();
    void hasScreenPreviewReadyChanged();
    void hasScreenADReadyChanged();

public Q_SLOTS:
    void notifyShapeAdded(const whiteboard::ShapeModel *shape, double scaleX, double scaleY) override;
    void onRemoteControlPacket(halcyon::remotecontrol::RemoteControlPacket packetData) override;
    // The peer's binary application message (public so that the data path can be driven
    // without a call).
    void onDataChannelRawData(QByteArray data);

protected Q_SLOTS:
    virtual void onCallStateChanged();

private Q_SLOTS:
    void onMediaStreamLabelReceived(QJsonObject mediaStreamLabel);
    void onCallUpReceived(QUuid callId);
    void onLocalTrackAdded(QString id);
    void onLocalTrackRemoved(QString id);
    void onRemoteTrackAdded(QString id);
    void onRemoteTrackRemoved(QString id);
    void onLocalReportCompleted(QString descriptor, QString report);
    void onRemoteReportCompleted(QString descriptor, QString report);
    void onSendFileReceived(QUuid callId, QUuid fileId);
    void onStatsTimerTimeout();
    void onResolutionChanged(QSize size);
    void onResolutionChangeTimeout();
    void onSignalingLost(const QString &reason);

protected:
    bool _createCall(const QUuid &callId);
    void _makeCallConnections();
    void _removeCall();
    // Ends the call through the RTC layer (its state then goes to Disconnected).
    void _endCall();
    int callState() const;

    QSharedPointer<obrtc::Call> call;

private:
    void sendData(const QByteArray &data, const char *function);
    void sendKeyboard(const QString &key, int eventType, uint modifiers, bool isUnicode);
    void _treatCreateShapeEvent(const PenStroke &stroke);
    void setPreviewFlag(const QString &id, bool ready);

    WebRTCSignaling *signaling = nullptr;
    bool callInitiator = false;
    // Bytes of the files received whole in this session's meeting, over all its calls: the
    // limit of incoming files counts them.
    std::shared_ptr<std::atomic<quint64>> m_receivedBytes = std::make_shared<std::atomic<quint64>>(0);
    QPointer<SourceManager> sourceManager;
    systemcursor::SystemCursor *cursor = nullptr;
    // Lets go of every key, button and contact touch-back holds on this computer.
    void releaseTouchback();
    QString receiverUid; // the peer whose input is injected: the receiver this session was made for
    QSize screenSize{-1, -1};
    QSize scaledSize{-1, -1};
    QSize pendingResolution;
    QTimer statsTimer;
    QTimer resolutionTimer;
    bool m_stats = false;
    int sharedScreenId = -1;
    bool m_hasScreenPreviewReady = false;
    bool m_hasScreenADReady = false;
};

} // namespace halcyon
