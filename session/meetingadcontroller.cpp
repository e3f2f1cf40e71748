/*
 * Keeps this client's place in the presenter hand-over and turns receiver answers and presenter
 * changes into signals. The waiting, accepting and rejecting states are not entered here: a caller
 * sets them through setADChangeStatus before the answer arrives, because processPresenterResponse
 * reads the meaning of a plain yes or no from the current state. Presenter changes are judged by
 * comparing the new presenter with m_localUid, so that uid has to be set first. In both paths the
 * state moves before the outcome signal goes out, so listeners already read the new status.
 */
#include <session/meetingadcontroller.h>

#include <QDebug>
#include <QMetaEnum>

namespace halcyon::client {

namespace {
const char *name(MeetingADController::ADChangeStatus status)
{
    return QMetaEnum::fromType<MeetingADController::ADChangeStatus>().valueToKey(status);
}
} // namespace

MeetingADController::MeetingADController(QObject *parent) : QObject(parent) {}

bool MeetingADController::allowed(ADChangeStatus from, ADChangeStatus to)
{
    // No state lists itself as a target, so setting the current state again returns false and
    // emits nothing. Idle cannot jump straight to presenter either; it has to pass through a
    // waiting state or an invitation.
    switch (from) {
    case ADChangeIdle: return to == ADChangeWaitingToPresenter || to == ADChangeInvitationReceived;
    case ADChangeWaitingToPresenter:
    case ADChangeWaitingToRemove: return to == ADChangePresenter || to == ADChangeIdle;
    case ADChangeInvitationReceived:
        return to == ADChangeIdle || to == ADChangeAcceptingInvitation || to == ADChangeRejectingInvitation;
    // A refused acceptance must lead back to idle, or the controller could never present again.
    case ADChangeAcceptingInvitation: return to == ADChangePresenter || to == ADChangeIdle;
    case ADChangeRejectingInvitation: return to == ADChangeIdle;
    case ADChangePresenter: return to == ADChangeIdle || to == ADChangeWaitingToRemove;
    }
    return false;
}

bool MeetingADController::setADChangeStatus(ADChangeStatus status)
{
    if (!allowed(m_status, status)) {
        qDebug().nospace() << "Cannot change from " << name(m_status) << " to " << name(status);
        return false;
    }
    qDebug().nospace() << "Change from " << name(m_status) << " to " << name(status);
    m_status = status;
    Q_EMIT adChangeStatusChanged();
    return true;
}

void MeetingADController::reset()
{
    if (m_status != ADChangeIdle) {
        m_status = ADChangeIdle;
        Q_EMIT adChangeStatusChanged();
    }
    // Cleared after the signal, so a directly connected listener still reads the old uid. A new
    // uid must be set before presenter changes can be matched to this client again.
    m_localUid.clear();
}

void MeetingADController::onPresenterResponse(QJsonObject message)
{
    // A missing body or a success value that is not a boolean reads as false and so counts as a
    // refusal.
    processPresenterResponse(message.value(QStringLiteral("body")).toObject().value(QStringLiteral("success")).toBool(false));
}

void MeetingADController::processPresenterResponse(bool success)
{
    switch (m_status) {
    case ADChangeWaitingToPresenter:
        setADChangeStatus(success ? ADChangePresenter : ADChangeIdle);
        success ? Q_EMIT presenterResponseAccepted() : Q_EMIT presenterResponseDenied();
        break;
    case ADChangeWaitingToRemove:
        // Reversed compared with the other requests: success means the role is gone, while a
        // refusal leaves this client presenting.
        setADChangeStatus(success ? ADChangeIdle : ADChangePresenter);
        success ? Q_EMIT removePresenterResponseAccepted() : Q_EMIT removePresenterResponseDenied();
        break;
    case ADChangeAcceptingInvitation:
        setADChangeStatus(success ? ADChangePresenter : ADChangeIdle);
        success ? Q_EMIT presenterInvitationAccepted() : Q_EMIT presenterInvitationRejected();
        break;
    case ADChangeRejectingInvitation:
        // Ends in idle whatever the receiver answered, since declining leaves nothing to fall back
        // to.
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterInvitationRejected();
        break;
    default:
        qDebug() << "Cannot process response in ADState " << name(m_status);
        break;
    }
}

void MeetingADController::onPresenterChanged(QJsonObject message)
{
    if (message.value(QStringLiteral("source")).toString() == m_localUid) {
        qDebug() << "self message <PresenterChanged> discarded.";
        return;
    }
    presenterChangedTo(message.value(QStringLiteral("target")).toString());
}

void MeetingADController::presenterChangedTo(const QString &target)
{
    // Tested before the uid comparison, so that an empty target cannot match a local uid that is
    // not set.
    if (target.isEmpty()) {
        if (m_status == ADChangePresenter) {
            setADChangeStatus(ADChangeIdle);
            Q_EMIT presenterChangeFromMeToNobody();
        } else if (m_status == ADChangeIdle) {
            Q_EMIT presenterChangeFromOtherToNobody();
        } else if (m_status == ADChangeInvitationReceived) {
            setADChangeStatus(ADChangeIdle);
            Q_EMIT presenterChangeFromInvitedToNobody();
        }
        return;
    }
    if (target == m_localUid) {
        if (m_status == ADChangeIdle) {
            setADChangeStatus(ADChangeInvitationReceived);
            Q_EMIT presenterInvitationReceived();
        } else if (m_status == ADChangePresenter) {
            // The status is already presenter here, for example after an accepted request, so only
            // the signal is sent.
            Q_EMIT presenterChangeFromOtherToMe();
        }
        return;
    }
    if (m_status == ADChangePresenter) {
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterChangeFromMeToOther(target);
    } else if (m_status == ADChangeInvitationReceived) {
        setADChangeStatus(ADChangeIdle);
        Q_EMIT presenterChangeFromInvitedToOther(target);
    } else {
        // Also reached while a request or an invitation answer is pending; the state is kept so
        // that the answer can still be interpreted.
        Q_EMIT presenterChangeFromOtherToOther(target);
    }
}

} // namespace halcyon::client
