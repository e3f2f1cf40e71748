#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace halcyon {

// The process-wide choice of microphone and speaker, by name: a front of the RTC layer's audio
// manager, whose devices calls record from and play to. Device names are the sound server's
// descriptions; a device id is the server's own name for it.
//
// While the computer's sound is shared the speakers can be muted for the time of sharing
// (muteOutputWhileSharing): the state they had is put back when sharing ends, and is kept in
// the per-user settings until then, so that a client that ended without putting it back does
// so at its next start (restoreOutputLeftMuted).
class LocalAudio : public QObject
{
    Q_OBJECT
public:
    static LocalAudio *instance();

    QString inputDevice() const;
    QString outputDevice() const;
    // The input list ends with the loop-back recording of what the computer plays.
    QStringList inputDevices() const;
    QStringList outputDevices() const;
    // Select the first device of that name; an unknown name changes nothing. True when the
    // device is the one calls use now (a device the sound layer refuses is not).
    bool setInputDevice(const QString &name);
    bool setOutputDevice(const QString &name);
    bool setOutputDeviceById(const QString &deviceId);
    // Whether the speaker plays (not muted).
    bool outputEnabled() const;
    void setOutputEnabled(const bool &enabled);

    // Mutes the speaker for the time the computer's sound is shared, noting whether it played;
    // nothing when it is already muted for that. When the speaker changes meanwhile, the old
    // one gets its state back and the new one is muted.
    void muteOutputWhileSharing();
    // Puts back what muteOutputWhileSharing changed: a speaker that played before is unmuted.
    // True when it changed the mute of the speaker in use.
    bool restoreOutputAfterSharing();
    bool outputMutedForSharing() const;
    // A speaker left muted for sharing by a client that did not end properly plays again.
    void restoreOutputLeftMuted();

signals:
    void inputDevicesChanged();
    void outputDevicesChanged();
    void inputDeviceChanged();
    void outputDeviceChanged();
    // The device in use went away; `current` is what is used instead (empty: none).
    void inputDeviceLost(const QString &lost, const QString &current);
    void outputDeviceLost(const QString &lost, const QString &current);

private:
    LocalAudio();
    void onOutputDeviceChanged();
    // The speaker muted for sharing (its id), empty when none.
    QString mutedForSharing() const;
    void setMutedForSharing(const QString &deviceId);

    bool m_sharing = false;     // muteOutputWhileSharing is in force
    QString m_mutedDevice;      // the speaker it muted (it played before), empty when none
};

} // namespace halcyon
