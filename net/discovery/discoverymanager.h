#pragma once

#include <net/discovery/discoveryservice.h>
#include <net/discovery/receivermodel.h>

#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <QTimer>

namespace halcyon {
namespace client {
namespace discovery {

// The receivers the cloud directory lists for this edition's brand, polled every 30 seconds
// while started, for the start screen. Join on a listed receiver asks the directory again for
// the receiver's current meeting ID and hands it to the join form with receiverSelected.
class DiscoveryManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSortFilterProxyModel *receiversDiscovered READ receiversDiscovered CONSTANT)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
public:
    enum State {
        Idle = 0,
        Validating = 1,
    };
    Q_ENUM(State)

    // Settings-file key of the poll interval in milliseconds (default 30000).
    static const char *const kPollIntervalSetting;
    static constexpr int kDefaultPollIntervalMs = 30000;
    // Receivers seen within this many seconds are listed.
    static constexpr int kMaxMemberAgeSeconds = 180;

    // Takes the directory service whole.
    DiscoveryManager(const QString &branding, QObject *parent, halcyon::discovery::Service *service);
    ~DiscoveryManager() override;

    QSortFilterProxyModel *receiversDiscovered() { return &m_sorted; }
    int itemCount() const { return m_model.rowCount(); }
    State state() const { return m_state; }
    QString role() const { return m_role; }
    int pollInterval() const { return m_timer.interval(); }
    bool isPolling() const { return m_timer.isActive(); }

    Q_INVOKABLE void selectReceiver(const QString &memberId, const QString &meetingId);
    Q_INVOKABLE void resume();

    // For the root object: a signed-in user discovers as a teacher.
    void start(bool asTeacher);
    void stop();

Q_SIGNALS:
    void stateChanged();
    void receiverSelected(const QString &meetingId);
    void itemCountChanged();

private Q_SLOTS:
    void onTimeout();
    void onReceiverListReceived(const QList<halcyon::discovery::MachineInfo> &infos, bool succeeded);

private:
    bool query();
    void setState(State state);
    // Ends a validation with this meeting ID: the join form takes it, polling goes on.
    void finishValidation(const QString &meetingId);

    QTimer m_timer;
    QString m_branding;
    QString m_role;
    halcyon::discovery::Service *m_service = nullptr;
    ReceiverModel m_model;
    QSortFilterProxyModel m_sorted;
    State m_state = Idle;
    QString m_selectedMemberId;
    QString m_selectedMeetingId;
    bool m_validating = false;
    // Between start and stop; answers that arrive while stopped change nothing.
    bool m_running = false;
};

} // namespace discovery
} // namespace client
} // namespace halcyon
