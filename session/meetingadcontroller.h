#pragma once

#include <QJsonObject>
#include <QObject>

namespace halcyon::client {

// The presenter hand-over as this client sees it: asking to become the active display, giving
// it up, and being invited to it. Each receiver answer or presenter change becomes one signal.
class MeetingADController : public QObject
{
    Q_OBJECT
public:
    enum ADChangeStatus {
        ADChangeIdle = 0,
        ADChangeWaitingToPresenter = 1,
        ADChangeWaitingToRemove = 2,
        ADChangeInvitationReceived = 3,
        ADChangeAcceptingInvitation = 4,
        ADChangeRejectingInvitation = 5,
        ADChangePresenter = 6,
    };
    Q_ENUM(ADChangeStatus)

    explicit MeetingADController(QObject *parent = nullptr);

    ADChangeStatus status() const { return m_status; }
    bool setADChangeStatus(ADChangeStatus status);
    void processPresenterResponse(bool success);
    // The presenter-change decision for a new presenter uid (empty: nobody).
    void presenterChangedTo(const QString &target);
    QString localUid() const { return m_localUid; }
    void setLocalUid(const QString &uid) { m_localUid = uid; }
    void reset();

public Q_SLOTS:
    void onPresenterResponse(QJsonObject message);
    void onPresenterChanged(QJsonObject message);

Q_SIGNALS:
    void presenterResponseAccepted();
    void presenterResponseDenied();
    void removePresenterResponseAccepted();
    void removePresenterResponseDenied();
    void presenterInvitationReceived();
    void presenterInvitationAccepted();
    void presenterInvitationRejected();
    void presenterChangeFromMeToNobody();
    void presenterChangeFromMeToOther(QString uid);
    void presenterChangeFromOtherToMe();
    void presenterChangeFromOtherToOther(QString uid);
    void presenterChangeFromOtherToNobody();
    void presenterChangeFromInvitedToOther(QString uid);
    void presenterChangeFromInvitedToNobody();
    void adChangeStatusChanged();

private:
    static bool allowed(ADChangeStatus from, ADChangeStatus to);

    ADChangeStatus m_status = ADChangeIdle;
    QString m_localUid;
};

} // namespace halcyon::client
