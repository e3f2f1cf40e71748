#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace halcyon::client {
class Connection;
class Limitations;
class LocalSession;
class Meeting;
class SessionSignaling;

// The split view (the grid of presenters) on the receiver: the receiver's presentation
// messages to this client (invited to the grid, removed from it, positions), leaving the grid,
// and a moderator's control of it (opening and closing it, inviting, removing, maximizing and
// minimizing a participant). Part of a Connection, which forwards its calls and messages here.
class ConnectionSplitView {
public:
    ConnectionSplitView(Connection &connection, SessionSignaling &signaling, const LocalSession &local,
                        Meeting *meeting, Limitations *limitations);

    void onPresentationMessage(const QString &id, const QString &message, const QString &meetingId, bool shareAudio,
                               const QList<QVariantList> &userList);
    void onResultPresentationMessage(const QString &id, const QString &message, const QString &meetingId,
                                     const QList<QVariantList> &userList);
    void onPresentationModeMessage(const QString &id, bool value);
    void leaveSplitView();
    void onSplitViewChanged();

    void openGridView();
    void closeGridView();
    void inviteClientToGrid(const QString &uid);
    void removeClientFromGrid(const QString &uid);
    void maximizeClientInGrid(const QString &uid);
    void minimizeClientInGrid(const QString &uid);

private:
    Connection &m_connection;
    SessionSignaling &m_signaling;
    const LocalSession &m_local;
    Meeting *const m_meeting;
    Limitations *const m_limitations;
};

} // namespace halcyon::client
