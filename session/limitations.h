/*
 * Publishes the meeting's allowances and limits through getters and, for many of them, through
 * properties with change signals that bindings can follow. update fills the fields from a message,
 * and the setters replace single values with the same rule of signalling only a real change.
 * Audio, camera, reconnection and moderator preview have getters but no property.
 */
#pragma once

#include <app/featureflagcheck.h>

#include <QJsonObject>
#include <QObject>

namespace halcyon::client {

// What the receiver of the current meeting allows this client to do and how large the meeting
// may grow, read from the top-level keys of its connected message (and, in lobby mode, of its
// capabilities answer). One object for the process; values stay until the next message.
class Limitations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool activeDisplayAllow READ activeDisplayAllow NOTIFY activeDisplayAllowChanged)
    Q_PROPERTY(bool voIPAllow READ voIPAllow NOTIFY voIPAllowChanged)
    Q_PROPERTY(bool fileShareAllow READ fileShareAllow NOTIFY fileShareAllowChanged)
    Q_PROPERTY(bool realTimeStatsAllow READ realTimeStatsAllow NOTIFY realTimeStatsAllowChanged)
    Q_PROPERTY(bool whiteBoardAllow READ whiteBoardAllow NOTIFY whiteBoardAllowChanged)
    Q_PROPERTY(bool loginAsTeacherAllow READ loginAsTeacherAllow NOTIFY loginAsTeacherAllowChanged)
    Q_PROPERTY(bool remoteControlAllow READ remoteControlAllow NOTIFY remoteControlAllowChanged)
    Q_PROPERTY(bool teacherInLobbyAllow READ teacherInLobbyAllow NOTIFY teacherInLobbyAllowChanged)
    Q_PROPERTY(bool teacherInModeratorAllow READ teacherInModeratorAllow NOTIFY teacherInModeratorAllowChanged)
    Q_PROPERTY(bool gridMaximizeAllow READ gridMaximizeAllow NOTIFY gridMaximizeAllowChanged)
    Q_PROPERTY(bool pixlaneAllow READ pixlaneAllow NOTIFY pixlaneAllowChanged)
    Q_PROPERTY(bool moderatorMode READ moderatorMode NOTIFY moderatorModeChanged)
    Q_PROPERTY(bool lobbyMode READ lobbyMode WRITE setLobbyMode NOTIFY lobbyModeChanged)
    Q_PROPERTY(int maxUsers READ maxUsers NOTIFY maxUsersChanged)
    Q_PROPERTY(int maxGridUsers READ maxGridUsers NOTIFY maxGridUsersChanged)
    Q_PROPERTY(int previewScreenAllow READ previewScreenAllowValue NOTIFY previewScreenAllowChanged)

public:
    // Created on the first call and kept until the process ends; the caller must not delete the
    // returned object.
    static Limitations *instance();
    // Tests build their own; the program uses instance().
    explicit Limitations(QObject *parent = nullptr);

    // The feature flags that gate the reconnection, preview and grid limitations (by default the
    // feature-flags file, read at construction).
    void setFeatureFlags(FeatureFlagCheck flags);

    // Signals go out while the fields are being filled one after another. A directly connected
    // slot for moderatorModeChanged, for example, still reads the previous maxUsers, which is
    // handled later.
    void update(const QJsonObject &message);

    bool activeDisplayAllow() const { return m_activeDisplayAllow; }
    bool voIPAllow() const { return m_voIPAllow; }
    // Has no change signal of its own and can change while voIPAllow stays false, so read it when
    // it is needed rather than keeping a copy. The same holds for cameraAllow.
    bool audioAllow() const { return m_audioAllow; }
    bool cameraAllow() const { return m_cameraAllow; }
    bool fileShareAllow() const { return m_fileShareAllow; }
    bool realTimeStatsAllow() const { return m_realTimeStatsAllow; }
    bool whiteBoardAllow() const { return m_whiteBoardAllow; }
    bool loginAsTeacherAllow() const { return m_loginAsTeacherAllow; }
    bool remoteControlAllow() const { return m_remoteControlAllow; }
    bool pixlaneAllow() const { return m_pixlaneAllow; }
    bool teacherInLobbyAllow() const { return m_teacherInLobbyAllow; }
    bool teacherInModeratorAllow() const { return m_teacherInModeratorAllow; }
    bool gridMaximizeAllow() const { return m_gridMaximizeAllow; }
    bool reconnectAllow() const { return m_reconnectAllow; }
    bool moderatorMode() const { return m_moderatorMode; }
    bool lobbyMode() const { return m_lobbyMode; }
    // -1 until a first value arrives, and 0 after a message that does not contain the key.
    int maxUsers() const { return m_maxUsers; }
    int maxGridUsers() const { return m_maxGridUsers; }
    bool previewScreenAllow() const { return m_previewScreenAllow; }
    // The previewScreenAllow property is declared as int and reads this form, 1 or 0, instead of
    // the bool getter.
    int previewScreenAllowValue() const { return m_previewScreenAllow ? 1 : 0; }
    bool moderatorPreviewScreenAllow() const { return m_moderatorPreviewScreenAllow; }

    // Holds only until the next update, which overwrites it with the message's value, or with
    // false when the key is missing.
    void setLobbyMode(bool value);
    void setMaxUsers(int value);
    // Has no effect unless SIGNALING_RECONNECTION or WEBRTC_RECONNECTION is on.
    void setReconnectAllow(bool value);
    // Has no effect unless PREVIEW_SCREEN is on; the moderator setter below depends on its own
    // flag, MODERATOR_PREVIEW_SCREEN.
    void setPreviewScreenAllow(bool value);
    void setModeratorPreviewScreenAllow(bool value);

signals:
    void activeDisplayAllowChanged();
    void voIPAllowChanged();
    void fileShareAllowChanged();
    void realTimeStatsAllowChanged();
    void whiteBoardAllowChanged();
    void loginAsTeacherAllowChanged();
    void remoteControlAllowChanged();
    void teacherInLobbyAllowChanged();
    void teacherInModeratorAllowChanged();
    void gridMaximizeAllowChanged();
    // No property carries this signal, so bindings do not see the change; connect to it directly.
    void reconnectAllowChanged();
    void moderatorModeChanged();
    void maxUsersChanged();
    void maxGridUsersChanged();
    void pixlaneAllowChanged();
    void lobbyModeChanged();
    void previewScreenAllowChanged();
    void moderatorPreviewScreenAllowChanged();

private:
    bool flag(const char *name) const;
    bool reconnectionFlag() const;

    // May be empty, in which case flag() reports every feature as off.
    FeatureFlagCheck m_flags;
    // Every allowance starts as refused, so nothing counts as permitted before the receiver has
    // said so.
    bool m_activeDisplayAllow = false;
    bool m_voIPAllow = false;
    bool m_audioAllow = false;
    bool m_cameraAllow = false;
    bool m_fileShareAllow = false;
    bool m_realTimeStatsAllow = false;
    bool m_whiteBoardAllow = false;
    bool m_loginAsTeacherAllow = false;
    bool m_remoteControlAllow = false;
    bool m_pixlaneAllow = false;
    bool m_teacherInLobbyAllow = false;
    bool m_teacherInModeratorAllow = false;
    bool m_gridMaximizeAllow = false;
    bool m_reconnectAllow = false;
    bool m_moderatorMode = false;
    bool m_lobbyMode = false;
    int m_maxUsers = -1;
    int m_maxGridUsers = -1;
    bool m_previewScreenAllow = false;
    bool m_moderatorPreviewScreenAllow = false;
};

} // namespace halcyon::client
