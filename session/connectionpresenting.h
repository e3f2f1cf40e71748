#pragma once

#include <QSize>
#include <QString>

namespace halcyon {
class SourceManager;

namespace client {
class Connection;
class Limitations;
class LocalSession;
class Meeting;
class SessionSignaling;

// The local participant presenting to the receiver: asking for the active display and giving it
// back, the invitations to present (accepted, rejected, withdrawn), the screen or window shared
// with its size and capture limits, the shared stream's analytics, and the permission to capture
// the screen. Part of a Connection, which forwards its calls and the meeting's changes here.
class ConnectionPresenting {
public:
    ConnectionPresenting(Connection &connection, SessionSignaling &signaling, const LocalSession &local,
                         Meeting *meeting, Limitations *limitations, SourceManager *sourceManager);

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
    Connection &m_connection;
    SessionSignaling &m_signaling;
    const LocalSession &m_local;
    Meeting *const m_meeting;
    Limitations *const m_limitations;
    SourceManager *const m_sourceManager;
    // The presentation follows an accepted invitation (reported with the stream).
    bool m_acceptedInvitation = false;
    // The id of the stream shared now, empty while none is.
    QString m_streamId;
};

} // namespace client
} // namespace halcyon
