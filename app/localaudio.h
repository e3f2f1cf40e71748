#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace halcyon {

// The process-wide choice of microphone and speaker. The device lists are asked afresh on
// every call, so they follow devices coming and going. Device names are the sound server's
// descriptions; a device id is the server's own name for it.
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
    // Select the first device of that name; an unknown name changes nothing.
    void setInputDevice(const QString &name);
    void setOutputDevice(const QString &name);
    void setOutputDeviceById(const QString &deviceId);
    // Whether the local speakers play (not muted).
    bool outputEnabled() const;
    void setOutputEnabled(const bool &enabled);

private:
    LocalAudio() = default;

    QString m_inputDevice;
    QString m_outputDevice;
    bool m_outputEnabled = true;
};

} // namespace halcyon
