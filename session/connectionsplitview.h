#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace halcyon::client {
struct ConnectionContext;

// The split view (the grid of presenters) on the receiver: the receiver's presentation
// messages to this client (invited to the grid, removed from it, positions), leaving the grid,
// and a moderator's control of it (opening and closing it, inviting, removing, maximizing and
// minimizing a participant). Part of a Connection, which forwards its calls and messages here.
class ConnectionSplitView {
public:
    explicit ConnectionSplitView(ConnectionContext &context);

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
    ConnectionContext &m_ctx;
};

} // namespace halcyon::client
