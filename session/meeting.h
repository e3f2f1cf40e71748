#pragma once

#include <session/attendeesfilterproxymodel.h>
#include <session/meetingadcontroller.h>
#include <session/meetingsignaling.h>
#include <session/session.h>
#include <session/sessionsmodel.h>

#include <app/featureflagcheck.h>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <functional>

namespace halcyon::whiteboard {
class ShapeModel;
}
class QQuickItem;
class QWindow;

namespace halcyon {
class Session;
class LocalAudio;
class ScreenshotWorker;

namespace client {

// The meeting this client is in: the participants' sessions and their filtered views, the
// presenter, the receiver and the previewed session, the meeting status, the meeting ID and
// this client's uid. It applies the receiver's meeting messages to the sessions and turns each
// outcome of the presenter hand-over into changes of the local session's media. One per process.
class Meeting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *activeMedia READ activeMedia NOTIFY activeMediaChanged)
    Q_PROPERTY(QObject *mediaList READ mediaList NOTIFY mediaListChanged)
    Q_PROPERTY(MeetingStatus status READ status NOTIFY statusChanged)
    Q_PROPERTY(halcyon::Session *presenter READ presenter NOTIFY presenterChanged)
    Q_PROPERTY(halcyon::Session *receiver READ receiver NOTIFY receiverChanged)
    Q_PROPERTY(halcyon::Session *previewSession READ previewSession NOTIFY previewSessionChanged)
    Q_PROPERTY(halcyon::SessionsModel *sessions READ sessions NOTIFY sessionsChanged)
    Q_PROPERTY(halcyon::AttendeesFilterProxyModel *attendees READ attendees NOTIFY attendeesChanged)
    Q_PROPERTY(halcyon::GridAttendeesFilterProxyModel *gridAttendees READ gridAttendees NOTIFY gridAttendeesChanged)
    Q_PROPERTY(halcyon::GridAttendeesFilterProxyModel *outsideGridAttendees READ outsideGridAttendees
                   NOTIFY outsideGridAttendeesChanged)
    Q_PROPERTY(halcyon::teacher::TeacherFilterProxyModel *activeTeachers READ activeTeachers
                   NOTIFY activeTeachersChanged)
    Q_PROPERTY(QString id READ id NOTIFY idChanged)
    Q_PROPERTY(halcyon::client::MeetingADController::ADChangeStatus adChangeStatus READ adChangeStatus
                   NOTIFY adChangeStatusChanged)
    Q_PROPERTY(bool localOutputEnabled READ localOutputEnabled WRITE setLocalOutputEnabled
                   NOTIFY localOutputEnabledChanged)

public:
    enum MeetingStatus {
        MeetingIdle = 0,
        MeetingPresenting = 1,
        MeetingSplitView = 2,
        MeetingWebBrowsing = 3,
        MeetingVideoPlaying = 4,
    };
    Q_ENUM(MeetingStatus)

    // The receiver's own uid in a meeting joined over the WebSocket route.
    static inline const QString kReceiverUid = QStringLiteral("admin-receiver");

    // Makes the meeting's shared-media list (owned by the meeting); installed by the program.
    using MediaListFactory = std::function<QObject *(Meeting *meeting, ClientMessenger *messenger)>;
    static void setMediaListFactory(MediaListFactory factory);

    static Meeting *instance();
    // Tests build their own meeting over a messenger of their choice.
    explicit Meeting(ClientMessenger *messenger, QObject *parent = nullptr);
    ~Meeting() override;

    QObject *activeMedia() const { return m_activeMedia; }
    QObject *mediaList() const { return m_mediaList; }
    void setActiveMedia(QObject *media);
    QString sourceName() const { return m_sourceName; }
    MeetingStatus status() const { return m_status; }
    Session *presenter() const { return m_presenter; }
    Session *receiver() const { return m_receiver; }
    Session *previewSession() const { return m_previewSession; }
    SessionsModel *sessions() { return &m_sessions; }
    AttendeesFilterProxyModel *attendees() { return &m_attendees; }
    GridAttendeesFilterProxyModel *gridAttendees() { return &m_gridAttendees; }
    GridAttendeesFilterProxyModel *outsideGridAttendees() { return &m_outsideGridAttendees; }
    teacher::TeacherFilterProxyModel *activeTeachers() { return &m_activeTeachers; }
    QString id() const { return m_id; }
    QString clientUID() const { return m_clientUID; }
    MeetingADController::ADChangeStatus adChangeStatus() const { return m_adController.status(); }
    MeetingADController *adController() { return &m_adController; }
    bool localOutputEnabled() const;
    void setLocalOutputEnabled(bool enabled);
    void setFeatureFlags(FeatureFlagCheck flags) { m_featureFlags = std::move(flags); }
    // The meeting's maxUsers, from its connected message (0 or less: it states none). The list
    // then takes that many participants beside the receiver's own row, never more than
    // SessionsModel::kMaxSessions rows; a meeting that states none takes kMaxSessions. Further
    // announcements are logged and dropped. Clearing the meeting forgets it.
    void setMaxUsers(int maxUsers);

    void clear();
    void setId(const QString &id);
    void setClientUID(const QString &uid);
    void setSourceName(const QString &name);
    void setStatus(MeetingStatus status);
    void setPresenter(Session *session);
    void setPresenterByUid(const QString &uid);
    void setReceiver(Session *session);
    void setPreviewSession(Session *session);
    void setPreviewSessionByUid(const QString &uid);
    void setLocalSession(Session *session);
    // Lists a participant's session; one row per uid: a session announced again takes the place
    // of the listed one. Returns the listed session, or null (the session deleted) when the list
    // is full.
    Session *readdSession(Session *session);
    // A client waiting in the lobby: a uid already listed only takes the new name.
    void addLobbyUser(const QString &uid, const QString &name);
    // A participant announced by its node: listed (in place of a listed one of the same uid) as
    // readdSession does, without making a session the full list would not take. Returns the
    // listed session or null. A status other than SessionIdle is set before the session is listed.
    Session *addParticipant(const QJsonObject &node, Session::SessionStatus status = Session::SessionIdle);
    void removeSessionByUid(const QString &uid);
    void resetPresenter();
    bool requestPresenter();
    bool requestRemovePresenter();
    bool acceptPresenterInvitation();
    bool rejectPresenterInvitation();
    void setRemoteInputEnabled(bool enabled);
    void updatePresentationPositions(const QList<QVariantList> &userList);
    void resetPresentationPositions();

    Q_INVOKABLE void takeScreenShot();
    Q_INVOKABLE void takeWindowShot(QWindow *window);
    Q_INVOKABLE void grabItem(QQuickItem *item);

Q_SIGNALS:
    void presentInvitation();
    void presentInvitationRemoved();
    void statusChanged();
    void presenterChanged();
    void receiverChanged();
    void sessionsChanged();
    void attendeesChanged();
    void gridAttendeesChanged();
    void outsideGridAttendeesChanged();
    void idChanged();
    void clientUIDChanged();
    void mediaListChanged();
    void disconnected();
    void shapeAdded(const whiteboard::ShapeModel *shape);
    void activeMediaChanged();
    void userConnected(QJsonObject node);
    void presentationUserListReceived();
    void meetingPresenterChanged(QJsonObject message);
    void localOutputEnabledChanged();
    void meRemovedFromPresenter();
    void presenterInvitationReceived();
    void presenterInvitationRejected();
    void presenterChangeAD();
    void activeTeachersChanged();
    void lobbyModeChanged();
    void lobbySizeChanged();
    void presenterChangeFromOtherToMe();
    void adChangeStatusChanged();
    void previewNotApproved();
    void previewSessionChanged();
    void sourceNameChanged();
    // A screenshot was saved at fileUrl, to be shared with the meeting.
    void screenshotSaved(QString fileUrl);
    // The meeting is being left: sent before its sessions are cleared.
    void clearing();

private Q_SLOTS:
    void onUserConnected(QJsonObject message);
    void onUserDisconnected(QJsonObject message);
    void onMuteScreenChanged(QJsonObject message);
    void onMuteMicChanged(QJsonObject message);
    void onScreenSizeChanged(QJsonObject message);
    void onPresenterCameraChanged(QJsonObject message);
    void onActiveCameraChanged(QJsonObject message);
    void onSetTeacherChanged(QJsonObject message);
    void onSetConnectionStatusMessageReceived(QJsonObject message);
    void onScreenShotFinished(bool result, QString filePath);
    void onScreenShotError(QString err);
    void onPresenterResponseAccepted();
    void onPresenterResponseDenied();
    void onRemovePresenterResponseAccepted();
    void onRemovePresenterResponseDenied();
    void onPresenterInvitationAccepted();
    void onPresenterInvitationRejected();
    void onPresenterChangeFromMeToNobody();
    void onPresenterChangeFromMeToOther(QString uid);
    void onPresenterChangeFromOtherToNobody();
    void onPresenterChangeFromOtherToMe();
    void onPresenterChangeFromOtherToOther(QString uid);
    void onPresenterChangeFromInvitedToNobody();
    void onPresenterChangeFromInvitedToOther(QString uid);

private:
    bool own(const QJsonObject &message) const;
    Session *local() const;
    bool presenterStillListed() const;
    void localMediaOff(Session *session);
    void presentingMediaOn(Session *session);
    bool featureEnabled(const char *flag) const;

    QString m_clientUID;
    QString m_sourceName;
    QString m_id;
    QString m_presenterUid;
    QPointer<Session> m_presenter;
    QPointer<Session> m_receiver;
    QPointer<Session> m_previewSession;
    MeetingStatus m_status = MeetingIdle;
    MeetingSignaling m_signaling;
    SessionsModel m_sessions;
    int m_maxUsers = 0;
    int maxListedSessions() const;
    // Announcements dropped since the list was last found full.
    int m_droppedAnnouncements = 0;
    // False when the list is full and uid is not in it: the first such announcement is logged,
    // the others counted, and their number logged once the list has room again.
    bool roomFor(const QString &uid);
    void reportDroppedAnnouncements();
    AttendeesFilterProxyModel m_attendees;
    GridAttendeesFilterProxyModel m_gridAttendees;
    GridAttendeesFilterProxyModel m_outsideGridAttendees;
    teacher::TeacherFilterProxyModel m_activeTeachers;
    ScreenshotWorker *m_screenshots = nullptr;
    QPointer<QObject> m_mediaList;
    QPointer<QObject> m_activeMedia;
    FeatureFlagCheck m_featureFlags;
    MeetingADController m_adController;
};

} // namespace client
} // namespace halcyon
