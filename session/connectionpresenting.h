#pragma once

#include <QSize>
#include <QString>

namespace halcyon::client {
struct ConnectionContext;

// The local participant presenting to the receiver: asking for the active display and giving it
// back, the invitations to present (accepted, rejected, withdrawn), the screen or window shared
// with its size and capture limits, the shared stream's analytics, and the permission to capture
// the screen. Part of a Connection, which forwards its calls and the meeting's changes here.
class ConnectionPresenting {
public:
    explicit ConnectionPresenting(ConnectionContext &context);

    void startPresent();
    void stopPresent();
    void acceptInvitation();
    void rejectInvitation();
    // The screen capture's frame rate and size as the receiver and the settings allow.
    void applyCaptureLimits();

    void onScreenEnabledChanged();
    void onLocalTrackAdded(const QString &id);
    void onSizeChanged();
    void onSourceManagerSelectedScreenSize(QSize size);
    void onViewADChanged();
    void onPresenterChangeAD();
    void onMeRemovedFromPresenter();
    void onPresenterChangeFromOtherToMe();
    void onPresentInvitation();
    void onPresentInvitationRemoved();
    void onPresenterInvitationReceived();
    void onPresenterInvitationRejected();
    void onMeetingStatusChanged();
    void onRequestMediaProjectionAccepted();
    void onRequestMediaProjectionRejected();

    // The shared stream ended: the next screen track starts a new one.
    void forgetStream() { m_streamId.clear(); }
    // The meeting is closed: no invitation accepted, no stream shared.
    void reset()
    {
        m_acceptedInvitation = false;
        m_streamId.clear();
    }

private:
    ConnectionContext &m_ctx;
    // The presentation follows an accepted invitation (reported with the stream).
    bool m_acceptedInvitation = false;
    // The id of the stream shared now, empty while none is.
    QString m_streamId;
};

} // namespace halcyon::client
