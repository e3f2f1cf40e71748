#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace obrtc {

// A recording or playout endpoint as the audio device module names it: the
// name shown to people and the endpoint's id. Devices are equal by name; an
// empty device has no name.
class AudioDevice : public QObject
{
public:
    explicit AudioDevice(QObject *parent = nullptr);
    AudioDevice(const QString &name, const QString &id, QObject *parent = nullptr);
    AudioDevice(const AudioDevice &other, QObject *parent = nullptr);
    AudioDevice &operator=(const AudioDevice &other);

    bool operator==(const AudioDevice &other) const { return m_name == other.m_name; }
    bool operator!=(const AudioDevice &other) const { return !(*this == other); }

    QString name() const { return m_name; }
    QString id() const { return m_id; }
    bool isEmpty() const { return m_name.isEmpty(); }

private:
    QString m_name;
    QString m_id;
};

} // namespace obrtc

Q_DECLARE_METATYPE(obrtc::AudioDevice)
