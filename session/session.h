/*
 * Exposes a participant's state to QML as properties and gives derived classes virtual hooks for
 * media, presenting and closing. Callers change state through the public setters, which compare,
 * store and signal. Derived classes also have protected setters that only store, and the sources
 * map, which getSource searches and detachVideoSources walks. Strokes enter through
 * whiteboardAddShape and those made on the canvas side leave as whiteboardShapeAdded, both by way
 * of a manager that each session owns.
 */
#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>

#include <app/clientos.h>
#include <app/featureflagcheck.h>
#include <remotecontrol/remotecontrolpacket.h>
#include <whiteboard/shapemodel.h>
#include <whiteboard/whiteboardcanvas.h>

// Forward declarations are enough here, as these types are used only through pointers and
// references. Code that calls into the manager or reads a track configuration has to include the
// full header.
class QQuickWindow;

namespace obrtc {
class TrackConfig;
}

namespace halcyon {
namespace whiteboard {
class WhiteBoardManager;
}

// One participant of a meeting as this client sees it (the local participant, an attendee, the
// receiver, a whiteboard or a lobby client), built from and kept in step with its node: the JSON
// object by which the receiver describes a participant and this client describes itself.
// Base of the sessions that carry a call; a plain session answers the media operations by logging.
class Session : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString uid READ uid NOTIFY uidChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(SessionType type READ type NOTIFY typeChanged)
    Q_PROPERTY(SessionOS os READ os NOTIFY osChanged)
    Q_PROPERTY(SessionStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool localConnection READ localConnection CONSTANT)
    Q_PROPERTY(bool webSocket READ webSocket CONSTANT)
    Q_PROPERTY(QSize size READ size NOTIFY sizeChanged)
    Q_PROPERTY(int rotation READ rotation NOTIFY rotationChanged)
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)
    Q_PROPERTY(bool screenEnabled READ screenEnabled WRITE setScreenEnabled NOTIFY screenEnabledChanged)
    Q_PROPERTY(bool outputEnabled READ outputEnabled WRITE setOutputEnabled NOTIFY outputEnabledChanged)
    Q_PROPERTY(float outputVolume READ outputVolume WRITE setOutputVolume NOTIFY outputVolumeChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled WRITE setInputEnabled NOTIFY inputEnabledChanged)
    Q_PROPERTY(bool camEnabled READ camEnabled WRITE setCamEnabled NOTIFY camEnabledChanged)
    Q_PROPERTY(bool isAD READ isAD WRITE setIsAD NOTIFY isADChanged)
    Q_PROPERTY(bool viewAD READ viewAD WRITE setViewAD NOTIFY viewADChanged)
    Q_PROPERTY(bool splitView READ splitView WRITE setSplitView NOTIFY splitViewChanged)
    Q_PROPERTY(bool splitViewShareAudio READ splitViewShareAudio WRITE setSplitViewShareAudio
                   NOTIFY splitViewShareAudioChanged)
    Q_PROPERTY(bool touchbackControl READ touchbackControl WRITE setTouchbackControl NOTIFY touchbackControlChanged)
    Q_PROPERTY(bool reconnectSupport READ reconnectSupport NOTIFY reconnectSupportChanged)
    Q_PROPERTY(TeacherStatus teacherStatus READ teacherStatus NOTIFY teacherStatusChanged)
    Q_PROPERTY(InvitationStatus invitationStatus READ invitationStatus WRITE setInvitationStatus
                   NOTIFY invitationStatusChanged)
    Q_PROPERTY(int positionInPresentation READ positionInPresentation NOTIFY positionInPresentationChanged)
    Q_PROPERTY(int isScreenApproved READ isScreenApproved WRITE setIsScreenApproved NOTIFY isScreenApprovedChanged)

public:
    // The numbers are exchanged as "connection-status" in the node, so they must not be
    // renumbered. updateFromNode accepts the range from SessionIdle to SessionClosed, which relies
    // on these two staying the lowest and highest values and on no gaps between them.
    enum SessionStatus {
        SessionIdle = -1,
        SessionDisconnected = 0,
        SessionConnecting = 1,
        SessionConnected = 2,
        SessionDisconnecting = 3,
        SessionInitialized = 4,
        SessionFailed = 5,
        SessionClosed = 6,
    };
    Q_ENUM(SessionStatus)
    enum SessionType {
        // No "deviceType" text maps to this value; a derived class sets it with setType.
        SessionTypeLocal = 0,
        SessionTypeDesktop = 1,
        SessionTypeWebApp = 2,
        SessionTypeAirplay = 3,
        SessionTypeMobile = 4,
        SessionTypeWhiteboard = 5,
        SessionTypeMiracast = 6,
        SessionTypeGoogleCast = 7,
        SessionTypeLobby = 8,
        // The result for a missing or unrecognised "deviceType", and the default of a new session.
        SessionTypeUnkown = 9,
    };
    Q_ENUM(SessionType)
    enum SessionOS {
        SessionOSWindows = 0,
        SessionOSosX = 1,
        SessionOSLinux = 2,
        SessionOSAndroid = 3,
        SessionOSiOS = 4,
        SessionOSUnknown = 5,
    };
    Q_ENUM(SessionOS)
    enum TeacherStatus {
        // Sent as a number under "teacher". setTeacherStatus uses the first and last enumerators
        // as its bounds, so a value added after TeacherStatusActive would be refused until that
        // check is widened.
        TeacherStatusNone = 0,
        TeacherStatusWaitingConfirmation = 1,
        TeacherStatusInactive = 2,
        TeacherStatusActive = 3,
    };
    Q_ENUM(TeacherStatus)
    enum InvitationStatus { InvitationIdle = 0, InvitationSelfInvited = 1 };
    Q_ENUM(InvitationStatus)

    // The operating system this client reports to receivers as its node's "deviceOS".
    static constexpr const char *kLocalDeviceOS = kClientOsName;

    explicit Session(QObject *parent = nullptr);
    explicit Session(const QJsonObject &node, QObject *parent = nullptr);
    // QObject itself cannot be copied, so this builds a new object and copies chosen state into
    // it. Signal connections and children of the other session are not carried over; receivers
    // have to connect to the copy anew.
    Session(const Session &other);
    ~Session() override;

    // Gives fixed English text for log messages, empty for a value outside the enum.
    static QString statusName(SessionStatus status);
    static SessionType typeFromText(const QString &text);
    static SessionOS osFromText(const QString &text);

    QString uid() const { return m_uid; }
    QString name() const { return m_name; }
    SessionType type() const { return m_type; }
    SessionOS os() const { return m_os; }
    SessionStatus status() const { return m_status; }
    bool localConnection() const { return m_localConnection; }
    bool webSocket() const { return m_webSocket; }
    QSize size() const { return m_size; }
    int rotation() const { return m_rotation; }
    bool selected() const { return m_selected; }
    // The screen, camera, output and microphone states are stored as muted flags, and their
    // getters return the inverse.
    bool screenEnabled() const { return !m_mutedScreen; }
    bool camEnabled() const { return !m_mutedCam; }
    bool isAD() const { return m_isAD; }
    bool viewAD() const { return m_viewAD; }
    bool splitView() const { return m_splitView; }
    bool splitViewShareAudio() const { return m_splitViewShareAudio; }
    bool touchbackControl() const { return m_touchbackControl; }
    bool reconnectSupport() const { return m_reconnectSupport; }
    bool previewScreenSupport() const { return m_previewScreenSupport; }
    TeacherStatus teacherStatus() const { return m_teacherStatus; }
    InvitationStatus invitationStatus() const { return m_invitationStatus; }
    int positionInPresentation() const { return m_positionInPresentation; }
    bool isMaximized() const { return m_isMaximized; }
    // Returns an int to match the property's type, while the setter takes a bool: writing 5 from
    // QML stores true and reads back as 1.
    int isScreenApproved() const { return m_isScreenApproved ? 1 : 0; }
    QString screenLabel() const { return m_screenLabel; }
    QString cameraLabel() const { return m_cameraLabel; }
    QString audioLabel() const { return m_audioLabel; }
    QString localUid() const { return m_localUid; }
    QString remoteUid() const { return m_remoteUid; }
    // These two uids are merely stored: setting them raises no signal and writes nothing to the
    // node.
    void setLocalUid(const QString &uid) { m_localUid = uid; }
    void setRemoteUid(const QString &uid) { m_remoteUid = uid; }

    // Expects a complete node, since keys left out reset their members to false, 0 or a fallback.
    // Members with no key in the node handling, such as the invitation status, keep their value.
    void updateFromNode(const QJsonObject &node);

    // May refuse the change: a step the transition table lacks is logged and dropped. Read
    // status() afterwards if the outcome matters.
    void setStatus(const SessionStatus &status);
    void setName(const QString &name);
    void setSelected(bool selected);
    void setSize(const QSize &size);
    void setScreenEnabled(const bool &enabled);
    void setIsAD(bool isAD);
    void setViewAD(bool viewAD);
    void setSplitViewShareAudio(const bool &value);
    void setTouchbackControl(bool value);
    void setReconnectSupport(bool value);
    void setPreviewScreenSupport(bool value);
    void setTeacherStatus(int status);
    void setInvitationStatus(int status);
    // Accepts any number without a range check; -1 is the value before a position is set.
    void setPositionInPresentation(int position);
    void setMaximized(bool value);
    void setIsScreenApproved(const bool &value);
    // Sets one of the stream labels ("screenLabel", "cameraLabel", "audioLabel") and its node key.
    void setStreamLabel(const QString &stream, const QString &label);

    // Operations the session classes refine.
    virtual void init();
    // Also called by updateFromNode, so an override runs on node updates as well as on direct
    // calls. It should call this version or keep m_splitView and the "presentation" key up to date
    // itself.
    virtual void setSplitView(const bool &value);
    virtual bool outputEnabled() const;
    virtual void setOutputEnabled(const bool &enabled);
    virtual float outputVolume() const;
    virtual void setOutputVolume(const float &volume);
    virtual void setCamEnabled(const bool &enabled);
    virtual bool inputEnabled() const;
    virtual void setInputEnabled(const bool &enabled);
    // By default these two only switch isAD on and off, which also updates "activeDisplay" in the
    // node.
    virtual void makingPresenter();
    virtual void removingPresenter();
    virtual void reservedPresenterHook();
    // Two overloads share this name, so a derived class that overrides just one hides the other
    // for callers using the derived type, unless it adds a using declaration.
    virtual void enableTrack(const QList<obrtc::TrackConfig> &tracks, const bool &enable);
    virtual void enableTrack(const obrtc::TrackConfig &track, const bool &enable);
    virtual void enableScreenTrack(const bool &enable, int screenId);
    virtual void enableWindowTrack(const bool &enable, int windowId);
    virtual void enableCameraTrack(const bool &enable);
    virtual void enableScreenPresenterTrack(const bool &enable);
    virtual void enableCameraPresenterTrack(const bool &enable);
    virtual void enableAudioTrack(const bool &enable);
    virtual void enableAudioLoopBackTrack(const bool &enable);
    virtual void reservedTrackHook();
    Q_INVOKABLE virtual void setDownloadPath(const QUrl &path);
    Q_INVOKABLE virtual void setDownloadName(const QString &fileName);
    // Returns a copy of the node, so later changes to the session do not show in an object already
    // handed out. The copy constructor calls this too, so an override shapes what a copied session
    // starts with.
    virtual QJsonObject toJson() const;
    // Detaches the video sources between the disconnecting and disconnected statuses, so a slot
    // run directly on the first signal still finds them attached.
    virtual void close();
    // QML takes ownership of a parentless object returned by an invokable method and may
    // garbage-collect it, so whatever is put in sources needs a parent.
    Q_INVOKABLE virtual QObject *getSource(const QString &label);
    // Not virtual itself, but it calls the virtual overload with an empty label, so a class that
    // overrides that one also decides what this returns.
    Q_INVOKABLE QObject *getSource() { return getSource(QString()); }
    // Releases the rendering side only: the map keeps its entries and the source objects are not
    // deleted.
    virtual void detachVideoSources();
    virtual void setCameraDevice(const QString &name);
    Q_INVOKABLE virtual void addExcludedWindow(QQuickWindow *window);

    // Whiteboard bridge.
    Q_INVOKABLE void setWhiteboard(whiteboard::WhiteboardCanvas *wb);
    // Detaches the canvas and forgets what was drawn (the participant stopped presenting).
    Q_INVOKABLE void removeWhiteboard();
    // Not null once construction has finished. The session owns the manager as a child, so the
    // pointer must not be deleted by the caller or kept longer than the session.
    whiteboard::WhiteBoardManager *whiteBoardManager() const { return m_whiteBoardManager; }

    // The session's own view of the feature flags (read from the configuration's file).
    bool isFeatureEnabled(const QString &flag) const;
    // Replaces the check that construction loaded from the configuration's file, for this session
    // alone. An empty check turns every flag off.
    void setFeatureFlags(FeatureFlagCheck flags) { m_featureFlags = std::move(flags); }

public slots:
    // Virtual slots: a connection made through the base class reaches the override in the derived
    // class.
    virtual void notifyShapeAdded(const whiteboard::ShapeModel *shape, double scaleX, double scaleY);
    virtual void onRemoteControlPacket(halcyon::remotecontrol::RemoteControlPacket packetData);
    // A stroke received from a peer, shown on the attached canvas within the manager's limits.
    void whiteboardAddShape(whiteboard::ShapeModel *shape);
    void whiteboardClear();

signals:
    void uidChanged();
    void nameChanged();
    void typeChanged();
    void osChanged();
    void statusChanged();
    void sizeChanged();
    void rotationChanged();
    void selectedChanged();
    void whiteboardChanged();
    void splitViewChanged();
    void splitViewShareAudioChanged();
    void reconnectSupportChanged();
    void previewScreenSupportChanged();
    void screenEnabledChanged();
    void outputEnabledChanged();
    void inputEnabledChanged();
    void outputVolumeChanged();
    void camEnabledChanged();
    void isADChanged();
    void viewADChanged();
    void touchbackControlChanged();
    void teacherStatusChanged();
    void invitationStatusChanged();
    void positionInPresentationChanged();
    void isMaximizedChanged();
    // A shape the peer drew. The session owns it (it is its Qt child) until a receiver takes it
    // by giving it another parent or none (as a whiteboard that shows it does); a shape nobody
    // took is deleted when the signal returns, so a receiver keeps no pointer to it otherwise.
    void shapeReceived(whiteboard::ShapeModel *shape);
    // Relays the manager's shapeCreated. The pointer is const, and unlike shapeReceived this
    // signal offers no transfer of ownership.
    void whiteboardShapeAdded(const whiteboard::ShapeModel *shape);
    void sourceAdded(QString id);
    void sourceRemoved(QString id);
    void isScreenApprovedChanged();

protected:
    // Stores a status without the transition check and without statusChanged.
    void setStatusDirectly(SessionStatus status) { m_status = status; }
    // Like setStatusDirectly, these store the member alone: no signal is emitted and m_node is not
    // updated, so a derived class has to do either itself where it is needed.
    void setType(SessionType type) { m_type = type; }
    void setOS(SessionOS os) { m_os = os; }
    void setUid(const QString &uid) { m_uid = uid; }
    // The stored flag itself. inputEnabled() is virtual and may answer differently in a derived
    // class.
    bool mutedMic() const { return m_mutedMic; }

    // Video sources rendering the participant's remote tracks, by track label (children).
    QMap<QString, QObject *> sources;

private:
    // Must run once, first in each constructor: it creates the manager, and a second call would
    // create another one and lose track of the first.
    void setUpMembers();
    // Static, because the answer depends only on the two statuses. It changes nothing; setStatus
    // acts on the result.
    static bool transitionAllowed(SessionStatus from, SessionStatus to);

    QString m_uid;
    QString m_name;
    SessionType m_type = SessionTypeUnkown;
    SessionOS m_os = SessionOSUnknown;
    // Idle is the one status from which init() can move to initialized.
    SessionStatus m_status = SessionIdle;
    bool m_localConnection = false;
    bool m_webSocket = false;
    bool m_reconnectSupport = false;
    bool m_previewScreenSupport = false;
    // Starts as QSize(-1, -1), so even a first node without width and height, read as 0 by 0,
    // counts as a change and raises sizeChanged.
    QSize m_size;
    int m_rotation = 0;
    bool m_selected = false;
    bool m_splitView = false;
    bool m_splitViewShareAudio = false;
    // All four muted flags start as true: a new session has its screen, output, camera and
    // microphone off until a setter or a node says otherwise.
    bool m_mutedScreen = true;
    bool m_mutedOutput = true;
    float m_outputVolume = 1.0f;
    bool m_mutedCam = true;
    bool m_mutedMic = true;
    bool m_touchbackControl = false;
    bool m_isAD = false;
    bool m_viewAD = false;
    // The three labels start with the same texts that updateFromNode falls back to when a node
    // names none.
    QString m_screenLabel = QStringLiteral("screen");
    QString m_cameraLabel = QStringLiteral("camera");
    QString m_audioLabel = QStringLiteral("audio");
    QString m_localUid;
    QString m_remoteUid;
    TeacherStatus m_teacherStatus = TeacherStatusNone;
    InvitationStatus m_invitationStatus = InvitationIdle;
    // The last node received plus the keys written by setters since then; it is what toJson
    // returns. Assigning a member directly bypasses it, so new code that should show up in the
    // JSON must insert the key as well.
    QJsonObject m_node;
    int m_positionInPresentation = -1;
    bool m_isMaximized = false;
    bool m_isScreenApproved = false;
    // Null only until setUpMembers has run; the methods that use it do not test for that.
    whiteboard::WhiteBoardManager *m_whiteBoardManager = nullptr;
    FeatureFlagCheck m_featureFlags;
};

} // namespace halcyon
