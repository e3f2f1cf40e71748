/*
 * Copies the allowances and size limits of a JSON message into member fields and signals the ones
 * that changed. Values that depend on a feature flag, or on VoIP support in the app configuration,
 * are left alone while that condition is off. The single-value setters use the same comparison
 * and, where there is one, the same flag.
 */
#include <session/limitations.h>

#include <app/appconfigurationmanager.h>

namespace halcyon::client {

namespace {
// Stores value in field and emits signal when it differs.
template<typename T>
void assign(Limitations *object, T &field, T value, void (Limitations::*signal)())
{
    if (field == value)
        return;
    // Stored before the signal, so a slot that calls the getter reads the new value.
    field = value;
    emit(object->*signal)();
}
} // namespace

Limitations *Limitations::instance()
{
    static Limitations limitations;
    return &limitations;
}

Limitations::Limitations(QObject *parent)
    : QObject(parent), m_flags(featureFlagsFromFile(AppConfigurationManager::instance()->featureFlagsFilePath()))
{
}

// Values already stored are not looked at again; a flag that is now on takes effect with the next
// update or setter call.
void Limitations::setFeatureFlags(FeatureFlagCheck flags) { m_flags = std::move(flags); }

bool Limitations::flag(const char *name) const
{
    // Without a check function every flag counts as off.
    return m_flags && m_flags(QLatin1String(name));
}

bool Limitations::reconnectionFlag() const
{
    return flag("SIGNALING_RECONNECTION") || flag("WEBRTC_RECONNECTION");
}

void Limitations::update(const QJsonObject &message)
{
    // A missing key, or one of another type, reads as false or 0. A message without a key
    // therefore withdraws that allowance instead of keeping the earlier one.
    const auto boolean = [&message](const char *key) { return message.value(QLatin1String(key)).toBool(false); };
    const auto integer = [&message](const char *key) { return message.value(QLatin1String(key)).toInt(0); };
    const bool voIPSupported = AppConfigurationManager::instance()->voIPSupported();

    assign(this, m_activeDisplayAllow, boolean("activeDisplayAllow"), &Limitations::activeDisplayAllowChanged);
    if (voIPSupported) {
        // Audio and camera are stored without a signal; only their combination is announced. Going
        // from audio alone to camera alone leaves voIPAllow false and emits nothing.
        m_audioAllow = boolean("audioAllow");
        m_cameraAllow = boolean("cameraAllow");
        assign(this, m_voIPAllow, m_audioAllow && m_cameraAllow, &Limitations::voIPAllowChanged);
    }
    assign(this, m_fileShareAllow, boolean("fileShareAllow"), &Limitations::fileShareAllowChanged);
    assign(this, m_realTimeStatsAllow, boolean("realTimeMediaStatsEnabled"), &Limitations::realTimeStatsAllowChanged);
    assign(this, m_whiteBoardAllow, boolean("whiteBoardAllow"), &Limitations::whiteBoardAllowChanged);
    assign(this, m_loginAsTeacherAllow, boolean("loginAsTeacherAllow"), &Limitations::loginAsTeacherAllowChanged);
    assign(this, m_remoteControlAllow, boolean("remoteControlAllow"), &Limitations::remoteControlAllowChanged);
    assign(this, m_pixlaneAllow, boolean("pixlaneAllow"), &Limitations::pixlaneAllowChanged);
    assign(this, m_moderatorMode, boolean("moderatorMode"), &Limitations::moderatorModeChanged);
    assign(this, m_maxUsers, integer("maxUsers"), &Limitations::maxUsersChanged);
    assign(this, m_maxGridUsers, integer("maxUsersGridView"), &Limitations::maxGridUsersChanged);
    assign(this, m_lobbyMode, boolean("lobbyMode"), &Limitations::lobbyModeChanged);
    assign(this, m_teacherInLobbyAllow, boolean("teacherInLobbyAllow"), &Limitations::teacherInLobbyAllowChanged);
    assign(this, m_teacherInModeratorAllow, boolean("teacherInModeratorAllow"),
           &Limitations::teacherInModeratorAllowChanged);
    // With the flag off the key is not even read, so the value stays at its default of false.
    if (flag("GRID_VIEW_MAXIMIZE"))
        assign(this, m_gridMaximizeAllow, boolean("grid-maximize-allow"), &Limitations::gridMaximizeAllowChanged);
    if (reconnectionFlag())
        assign(this, m_reconnectAllow, boolean("reconnect-allow"), &Limitations::reconnectAllowChanged);
    if (flag("PREVIEW_SCREEN"))
        assign(this, m_previewScreenAllow, boolean("preview-screen-allow"), &Limitations::previewScreenAllowChanged);
    if (flag("MODERATOR_PREVIEW_SCREEN"))
        assign(this, m_moderatorPreviewScreenAllow, boolean("moderator-preview-screen-allow"),
               &Limitations::moderatorPreviewScreenAllowChanged);
}

void Limitations::setLobbyMode(bool value) { assign(this, m_lobbyMode, value, &Limitations::lobbyModeChanged); }
void Limitations::setMaxUsers(int value) { assign(this, m_maxUsers, value, &Limitations::maxUsersChanged); }

void Limitations::setReconnectAllow(bool value)
{
    // Uses the same gate as update, so the value cannot be switched on while both reconnection
    // flags are off.
    if (reconnectionFlag())
        assign(this, m_reconnectAllow, value, &Limitations::reconnectAllowChanged);
}

void Limitations::setPreviewScreenAllow(bool value)
{
    if (flag("PREVIEW_SCREEN"))
        assign(this, m_previewScreenAllow, value, &Limitations::previewScreenAllowChanged);
}

void Limitations::setModeratorPreviewScreenAllow(bool value)
{
    if (flag("MODERATOR_PREVIEW_SCREEN"))
        assign(this, m_moderatorPreviewScreenAllow, value, &Limitations::moderatorPreviewScreenAllowChanged);
}

} // namespace halcyon::client
