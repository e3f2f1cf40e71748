/*
 * Offers the RTC audio manager's microphones and speakers by name, and mutes the speaker while the
 * computer's sound is shared. Names are looked up in the manager's current device lists, and its
 * signals are passed on as this object's own. muteOutputWhileSharing opens a sharing period and
 * restoreOutputAfterSharing closes it; a speaker change in between runs both in turn, so that the
 * mute follows the speaker in use. The muted speaker's id is held in m_mutedDevice and in the user
 * settings, where restoreOutputLeftMuted finds one left by an earlier run.
 */
#include <app/localaudio.h>

#include <obrtc/audiomanager.h>

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

namespace halcyon {

namespace {

// The per-user settings key naming the speaker muted while the computer's sound is shared.
const char *const kMutedForSharingKey = "speakerMutedForSharing";

obrtc::AudioManager *manager()
{
    return obrtc::AudioManager::instance();
}

QStringList names(const QList<obrtc::AudioDevice> &devices)
{
    QStringList result;
    for (const obrtc::AudioDevice &device : devices)
        result << device.name();
    return result;
}

// The per-user settings store (the one the settings manager keeps).
QSettings userSettings()
{
    // An id stored by an earlier run is found only as long as both names are formed in this same
    // way.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QCoreApplication::organizationName().remove(QLatin1Char(' ')),
                     QCoreApplication::applicationName().remove(QLatin1Char(' ')));
}

} // namespace

LocalAudio *LocalAudio::instance()
{
    static LocalAudio audio;
    return &audio;
}

LocalAudio::LocalAudio()
{
    obrtc::AudioManager *audio = manager();
    connect(audio, &obrtc::AudioManager::inputDeviceLost, this, [this](const QString &lost) {
        // While the computer's sound records, no microphone is in use yet.
        const QString current = inputDevice();
        emit inputDeviceLost(lost, current == QLatin1String(obrtc::AudioManager::LoopbackDeviceName) ? QString() : current);
    });
    connect(audio, &obrtc::AudioManager::outputDeviceLost, this,
            [this](const QString &lost) { emit outputDeviceLost(lost, outputDevice()); });
    connect(audio, &obrtc::AudioManager::inputDevicesChanged, this, &LocalAudio::inputDevicesChanged);
    connect(audio, &obrtc::AudioManager::outputDevicesChanged, this, &LocalAudio::outputDevicesChanged);
    connect(audio, &obrtc::AudioManager::inputDeviceChanged, this, &LocalAudio::inputDeviceChanged);
    connect(audio, &obrtc::AudioManager::outputDeviceChanged, this, &LocalAudio::outputDeviceChanged);
    // Slots run in the order they were connected, so listeners are told of the new speaker before
    // the mute moves to it.
    connect(audio, &obrtc::AudioManager::outputDeviceChanged, this, &LocalAudio::onOutputDeviceChanged);
}

QString LocalAudio::inputDevice() const { return manager()->currentInputDevice().name(); }
QString LocalAudio::outputDevice() const { return manager()->currentOutputDevice().name(); }
QStringList LocalAudio::inputDevices() const { return names(manager()->inputDevices()); }
QStringList LocalAudio::outputDevices() const { return names(manager()->outputDevices()); }

bool LocalAudio::setInputDevice(const QString &name)
{
    // The device in use already: recording goes on undisturbed.
    if (!name.isEmpty() && name == inputDevice() && inputDevices().contains(name))
        return true;
    const QList<obrtc::AudioDevice> devices = manager()->inputDevices();
    for (const obrtc::AudioDevice &device : devices) {
        if (device.name() == name)
            return manager()->setInputDevice(device);
    }
    return false;
}

bool LocalAudio::setOutputDevice(const QString &name)
{
    // The name must also be in the list still: a current speaker that has gone falls through to
    // the search, which ends in false.
    if (!name.isEmpty() && name == outputDevice() && outputDevices().contains(name))
        return true;
    const QList<obrtc::AudioDevice> devices = manager()->outputDevices();
    for (const obrtc::AudioDevice &device : devices) {
        if (device.name() == name)
            return manager()->setOutputDevice(device);
    }
    return false;
}

bool LocalAudio::setOutputDeviceById(const QString &deviceId)
{
    return manager()->setOutputDeviceById(deviceId);
}

bool LocalAudio::outputEnabled() const
{
    return manager()->isOutputEnabled();
}

void LocalAudio::setOutputEnabled(const bool &enabled)
{
    manager()->enableOutput(enabled);
}

// ---- the speaker while the computer's sound is shared

QString LocalAudio::mutedForSharing() const
{
    return userSettings().value(QLatin1String(kMutedForSharingKey)).toString();
}

void LocalAudio::setMutedForSharing(const QString &deviceId)
{
    QSettings settings = userSettings();
    // A removed key reads back as empty text, which stands for no muted speaker.
    if (deviceId.isEmpty())
        settings.remove(QLatin1String(kMutedForSharingKey));
    else
        settings.setValue(QLatin1String(kMutedForSharingKey), deviceId);
    // On disk before the speaker is touched: a crash in between leaves it to be put back.
    settings.sync();
}

void LocalAudio::muteOutputWhileSharing()
{
    // Sharing periods do not nest: one restore ends the period however often this was called.
    if (m_sharing)
        return;
    // Set even when nothing gets muted below, so that a speaker chosen later in the period is
    // still dealt with.
    m_sharing = true;
    const QString id = manager()->currentOutputDevice().id();
    bool plays = false;
    // The order of the tests matters: plays is looked at only after the manager has reported that
    // it knows the device.
    if (id.isEmpty() || !manager()->isOutputDeviceEnabled(id, &plays) || !plays)
        return; // no speaker, or one muted already: nothing to put back later
    m_mutedDevice = id;
    setMutedForSharing(id);
    if (!manager()->enableOutputDevice(id, false)) {
        qWarning().noquote() << "[Local audio] Cannot mute the speaker" << id << "while sharing";
        // Both records of the id are undone, so that ending the period does not unmute a speaker
        // that was not muted here.
        m_mutedDevice.clear();
        setMutedForSharing(QString());
    }
}

bool LocalAudio::restoreOutputAfterSharing()
{
    if (!m_sharing)
        return false;
    m_sharing = false;
    const QString id = m_mutedDevice;
    m_mutedDevice.clear();
    if (id.isEmpty())
        return false;
    bool plays = true;
    const bool known = manager()->isOutputDeviceEnabled(id, &plays);
    // A speaker that was unmuted by other means during the period has plays true and is left
    // alone.
    if (known && !plays && !manager()->enableOutputDevice(id, true))
        qWarning().noquote() << "[Local audio] Cannot unmute the speaker" << id << "after sharing";
    setMutedForSharing(QString());
    // After a speaker change the id is the old speaker's, so the answer is false although that one
    // was unmuted.
    return known && !plays && id == manager()->currentOutputDevice().id();
}

bool LocalAudio::outputMutedForSharing() const
{
    // True for the whole period, also when there was no playing speaker to mute.
    return m_sharing;
}

void LocalAudio::onOutputDeviceChanged()
{
    if (!m_sharing)
        return;
    const QString id = manager()->currentOutputDevice().id();
    // Two empty ids compare equal as well, so having no speaker before and after needs no work.
    if (id == m_mutedDevice)
        return;
    // The old speaker gets its state back, the new one is muted for the rest of sharing.
    restoreOutputAfterSharing();
    // Takes effect because the restore has cleared m_sharing; otherwise this call would return at
    // once.
    muteOutputWhileSharing();
}

void LocalAudio::restoreOutputLeftMuted()
{
    const QString id = mutedForSharing();
    // An id equal to m_mutedDevice belongs to the period now running, and unmuting it would undo
    // the mute too early.
    if (id.isEmpty() || id == m_mutedDevice)
        return;
    qInfo().noquote() << "[Local audio] The speaker" << id
                      << "was left muted for sharing the computer's sound; it plays again";
    if (!manager()->enableOutputDevice(id, true))
        qWarning().noquote() << "[Local audio] The speaker" << id << "is not there to unmute";
    // The record goes even when the unmuting failed, so the next start does not try again.
    setMutedForSharing(QString());
}

} // namespace halcyon
