#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QPointer>

#include <session/session.h>

namespace halcyon {

// The participants of the meeting as a list model. The model owns the listed sessions (as Qt
// children), turns their property changes into row changes, drops a session when it reaches
// SessionDisconnected, and re-emits the sessions' status changes as its own signals. The local
// session stands beside the list and is listed only in teacher mode.
class SessionsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(halcyon::Session *localSession READ localSession WRITE setLocalSession NOTIFY localSessionChanged)
    Q_PROPERTY(halcyon::Session *whiteboardSession READ whiteboardSession WRITE setWhiteboardSession
                   NOTIFY whiteboardSessionChanged)

public:
    enum Roles {
        UidRole = Qt::UserRole + 1,
        NameRole,
        TypeRole,
        OsRole,
        StatusRole,
        SizeRole,
        SelectedRole,
        TeacherStatusRole,
        PositionRole,
        IsMaximizedRole,
    };

    explicit SessionsModel(QObject *parent = nullptr);
    ~SessionsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    // The most sessions a meeting lists, more than any meeting room holds: a receiver that
    // announces more participants gets no further rows. A meeting that states its maxUsers
    // lists no more than those (Meeting::setMaxUsers).
    static constexpr int kMaxSessions = 1000;

    int count() const { return rowCount(); }
    void addSession(Session *session);
    void removeSessionAt(int row);
    void removeSession(Session *session);
    void removeSessionByUid(const QString &uid);
    bool hasSession(const QString &uid) const;
    Session *sessionByUid(const QString &uid) const;
    QList<Session *> sessions() const { return m_sessions; }

    Session *localSession() const { return m_localSession; }
    void setLocalSession(Session *session);
    Session *whiteboardSession() const { return m_whiteboardSession; }
    void setWhiteboardSession(Session *session);

    Q_INVOKABLE void move(int from, int to);

Q_SIGNALS:
    void sessionConnected(halcyon::Session *session);
    void sessionDisconnected();
    void sessionFailed(halcyon::Session *session);
    void sessionInitialized(halcyon::Session *session);
    void sessionClosed(halcyon::Session *session);
    void rotationChanged(halcyon::Session *session);
    void teacherStatusChanged(halcyon::Session *session);
    void countChanged();
    void localSessionChanged();
    void whiteboardSessionChanged();
    void shapeReceived(whiteboard::ShapeModel *shape);
    void peerDataChannelOpened(int peerId, QString label, QString uid);
    void peerDataChannelClosed(int peerId, QString label, QString uid);
    void shapeAdded(const whiteboard::ShapeModel *shape);
    void positionInPresentationChanged(halcyon::Session *session);
    void isMaximizedChanged(halcyon::Session *session);

private Q_SLOTS:
    void onShapeAdded(const whiteboard::ShapeModel *shape);

private:
    void onStatusChanged(Session *session);
    void onTeacherStatusChanged(Session *session);
    void onPositionInPresentationChanged(Session *session);
    void onIsMaximizedChanged(Session *session);
    int rowOf(const QObject *session) const;
    void rowChanged(const QObject *session, int role);
    void forget(Session *session);

    QList<Session *> m_sessions;
    // The first listed session of each uid, so that looking one up costs the same however long
    // the list is.
    QHash<QString, Session *> m_byUid;
    // Rows whose uid an earlier row has too: only while there are any does a row that leaves
    // look for another of its uid.
    int m_sharedUidRows = 0;
    QPointer<Session> m_localSession;
    QPointer<Session> m_whiteboardSession;
};

} // namespace halcyon
