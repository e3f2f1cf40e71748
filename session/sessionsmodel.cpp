/*
 * Keeps a flat list of sessions and a hash from uid to one session, and changes both together:
 * addSession fills them, while removeSessionAt and onStatusChanged take a row out and then call
 * forget. Connections made in addSession bring each session's signals back here, where its current
 * row is looked up before views are told. A session that reaches SessionDisconnected leaves the
 * list by itself and is deleted later.
 */
#include <session/sessionsmodel.h>

#include <session/session.h>

namespace halcyon {

SessionsModel::SessionsModel(QObject *parent) : QAbstractListModel(parent) {}

SessionsModel::~SessionsModel() = default;

int SessionsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sessions.size());
}

QVariant SessionsModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_sessions.size())
        return QVariant();
    const Session *session = m_sessions.at(index.row());
    if (!session)
        return QVariant();
    switch (role) {
    case UidRole: return session->uid();
    case NameRole: return session->name();
    case TypeRole: return int(session->type());
    case OsRole: return int(session->os());
    case StatusRole: return int(session->status());
    case SizeRole: return session->size();
    case SelectedRole: return session->selected();
    case TeacherStatusRole: return int(session->teacherStatus());
    case PositionRole: return session->positionInPresentation();
    case IsMaximizedRole: return session->isMaximized();
    default: return QVariant();
    }
}

bool SessionsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.row() < 0 || index.row() >= m_sessions.size())
        return false;
    Session *session = m_sessions.at(index.row());
    if (!session)
        return false;
    switch (role) {
    case NameRole:
        if (value.toString() == session->name())
            return false;
        session->setName(value.toString()); // the row changes through the session's nameChanged
        return true;
    case StatusRole:
        if (value.toInt() == session->status())
            return false;
        session->setStatus(static_cast<Session::SessionStatus>(value.toInt()));
        break;
    case SizeRole:
        if (value.toSize() == session->size())
            return false;
        session->setSize(value.toSize());
        break;
    case SelectedRole:
        if (value.toBool() == session->selected())
            return false;
        session->setSelected(value.toBool());
        break;
    case TeacherStatusRole:
        if (value.toInt() == session->teacherStatus())
            return false;
        session->setTeacherStatus(value.toInt());
        break;
    case PositionRole:
        if (value.toInt() == session->positionInPresentation())
            return false;
        session->setPositionInPresentation(value.toInt());
        break;
    case IsMaximizedRole:
        if (value.toBool() == session->isMaximized())
            return false;
        session->setMaximized(value.toBool());
        break;
    default:
        return false;
    }
    // Size and selection have no connection in addSession, so for them this signal is the one that
    // tells the views.
    Q_EMIT dataChanged(index, index, {role});
    return true;
}

QHash<int, QByteArray> SessionsModel::roleNames() const
{
    return {{UidRole, "uid"},
            {NameRole, "name"},
            {TypeRole, "type"},
            {OsRole, "os"},
            {StatusRole, "status"},
            {SizeRole, "size"},
            {SelectedRole, "selected"},
            {TeacherStatusRole, "teacherStatus"},
            {PositionRole, "position"},
            {IsMaximizedRole, "isMaximized"}};
}

// Appends the session as the last row. It must not be null, and its uid must already be set: the
// hash is keyed by it here, and forget later searches by the uid the session has then.
void SessionsModel::addSession(Session *session)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    session->setParent(this);
    m_sessions.append(session);
    // The first session of a uid keeps the hash entry and later ones are only counted: three
    // sessions with one uid give one entry and m_sharedUidRows = 2.
    if (m_byUid.contains(session->uid()))
        ++m_sharedUidRows;
    else
        m_byUid.insert(session->uid(), session);
    endInsertRows();
    // Each connection names its session: sender() would walk every connection made to this
    // model, which holds several for each listed session.
    connect(session, &Session::statusChanged, this, [this, session] { onStatusChanged(session); });
    connect(session, &Session::nameChanged, this, [this, session] { rowChanged(session, NameRole); });
    connect(session, &Session::rotationChanged, this, [this, session] { Q_EMIT rotationChanged(session); });
    connect(session, &Session::teacherStatusChanged, this, [this, session] { onTeacherStatusChanged(session); });
    connect(session, &Session::positionInPresentationChanged, this,
            [this, session] { onPositionInPresentationChanged(session); });
    connect(session, &Session::isMaximizedChanged, this, [this, session] { onIsMaximizedChanged(session); });
    connect(session, &Session::shapeReceived, this, &SessionsModel::shapeReceived);
    connect(session, &Session::whiteboardShapeAdded, this, &SessionsModel::shapeAdded);
    Q_EMIT countChanged();
}

void SessionsModel::removeSessionAt(int row)
{
    if (row < 0 || row >= m_sessions.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    // Taken from the list before close(): a status change raised by close() then finds no row in
    // onStatusChanged, which would otherwise start a second removal inside this one.
    Session *session = m_sessions.takeAt(row);
    forget(session);
    // The local session is only unlisted, not closed: it lives on beside the list.
    if (session && session != m_localSession) {
        session->setWhiteboard(nullptr);
        session->close();
    }
    endRemoveRows();
    Q_EMIT countChanged();
}

void SessionsModel::removeSession(Session *session)
{
    // indexOf gives -1 for a session that is not listed, which removeSessionAt refuses.
    removeSessionAt(int(m_sessions.indexOf(session)));
}

void SessionsModel::removeSessionByUid(const QString &uid)
{
    if (Session *session = sessionByUid(uid))
        removeSessionAt(rowOf(session));
}

bool SessionsModel::hasSession(const QString &uid) const
{
    return sessionByUid(uid) != nullptr;
}

Session *SessionsModel::sessionByUid(const QString &uid) const
{
    return m_byUid.value(uid, nullptr);
}

// Takes a session out of the uid hash once its row is gone. With A, B and C sharing a uid, the
// hash names A and the count is 2: removing C lowers it to 1, and removing A then makes B the
// entry and the count 0.
void SessionsModel::forget(Session *session)
{
    if (!session)
        return;
    const auto it = m_byUid.find(session->uid());
    if (it == m_byUid.end())
        return;
    if (it.value() != session) {
        if (m_sharedUidRows > 0)
            --m_sharedUidRows;
        return;
    }
    m_byUid.erase(it);
    if (m_sharedUidRows == 0)
        return;
    // Another row of the same uid, if any, stands for it from now on.
    for (Session *other : std::as_const(m_sessions)) {
        if (other && other != session && other->uid() == session->uid()) {
            m_byUid.insert(other->uid(), other);
            --m_sharedUidRows;
            break;
        }
    }
}

void SessionsModel::setLocalSession(Session *session)
{
    if (session == m_localSession)
        return;
    if (m_localSession) {
        Session *old = m_localSession;
        // Must run while m_localSession still names the old session: removeSessionAt recognises it
        // by that and does not close it.
        removeSession(old);
        disconnect(old, nullptr, this, nullptr);
    }
    m_localSession = session;
    Q_EMIT localSessionChanged();
    // Decided once, at this point: a later change of teacher status updates the row if there is
    // one, but does not add or remove it.
    if (session && session->teacherStatus() != Session::TeacherStatusNone
        && session->type() != Session::SessionTypeLobby)
        addSession(session);
}

void SessionsModel::setWhiteboardSession(Session *session)
{
    if (session == m_whiteboardSession)
        return;
    m_whiteboardSession = session;
    if (session)
        connect(session, &Session::whiteboardShapeAdded, this, &SessionsModel::onShapeAdded);
    Q_EMIT whiteboardSessionChanged();
}

// Brings the row with the larger index up to the smaller one, whichever order the arguments have:
// move(1, 3) and move(3, 1) both take row 3 to row 1, and the old rows 1 and 2 become 2 and 3.
void SessionsModel::move(int from, int to)
{
    const int low = qMin(from, to);
    const int high = qMax(from, to);
    if (low < 0 || high >= m_sessions.size())
        return;
    // Qt refuses to move a row onto itself, so equal arguments end here without a signal.
    if (!beginMoveRows(QModelIndex(), high, high, QModelIndex(), low))
        return;
    if (low != high)
        m_sessions.move(high, low);
    endMoveRows();
}

int SessionsModel::rowOf(const QObject *session) const
{
    for (int i = 0; i < m_sessions.size(); ++i) {
        if (m_sessions.at(i) == session)
            return i;
    }
    return -1;
}

void SessionsModel::rowChanged(const QObject *session, int role)
{
    // Rows shift as sessions come and go, so the row is looked up when the signal arrives and not
    // remembered by the connection.
    const int row = rowOf(session);
    if (row < 0)
        return;
    const QModelIndex changed = index(row);
    Q_EMIT dataChanged(changed, changed, {role});
}

void SessionsModel::onStatusChanged(Session *session)
{
    const int row = rowOf(session);
    if (row >= 0) {
        // Views hear of the new status while the row still exists; the row of a disconnected
        // session goes right after.
        rowChanged(session, StatusRole);
        if (session->status() == Session::SessionDisconnected) {
            beginRemoveRows(QModelIndex(), row, row);
            m_sessions.removeAt(row);
            forget(session);
            endRemoveRows();
            Q_EMIT countChanged();
        }
    }
    // Runs for unlisted sessions too, so one that removeSessionAt took out earlier is still
    // deleted once it reports SessionDisconnected.
    switch (session->status()) {
    case Session::SessionDisconnected:
        // Deferred, because the session is still emitting statusChanged when this runs.
        session->deleteLater();
        Q_EMIT sessionDisconnected();
        break;
    case Session::SessionConnected: Q_EMIT sessionConnected(session); break;
    case Session::SessionInitialized: Q_EMIT sessionInitialized(session); break;
    case Session::SessionFailed: Q_EMIT sessionFailed(session); break;
    case Session::SessionClosed: Q_EMIT sessionClosed(session); break;
    default: break;
    }
}

void SessionsModel::onTeacherStatusChanged(Session *session)
{
    Q_EMIT teacherStatusChanged(session);
    rowChanged(session, TeacherStatusRole);
}

void SessionsModel::onPositionInPresentationChanged(Session *session)
{
    Q_EMIT positionInPresentationChanged(session);
    rowChanged(session, PositionRole);
}

void SessionsModel::onIsMaximizedChanged(Session *session)
{
    Q_EMIT isMaximizedChanged(session);
    rowChanged(session, IsMaximizedRole);
}

// Passes a shape added on the whiteboard session on to the listed sessions that are connected at
// this moment, leaving out the local one.
void SessionsModel::onShapeAdded(const whiteboard::ShapeModel *shape)
{
    for (Session *session : std::as_const(m_sessions)) {
        if (session && session != m_localSession && session->status() == Session::SessionConnected)
            session->notifyShapeAdded(shape, 1.0, 1.0);
    }
}

} // namespace halcyon
