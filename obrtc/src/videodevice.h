/*
 * Holds a capture device's name, id and formats, with the chosen format and the window or screen
 * to capture, as a QObject that can still be copied and stored in a QVariant.
 */
#pragma once

#include <obrtc/capability.h>

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace obrtc {

// Names a capture device (a camera, or the fixed records for screen, window
// and forwarded capture) with its formats. Devices are equal by name.
class VideoDevice : public QObject
{
    Q_OBJECT
public:
    explicit VideoDevice(QObject *parent = nullptr);
    VideoDevice(const QString &name, const QString &id, const QMap<QString, Capability> &capabilities,
                QObject *parent = nullptr);
    VideoDevice(const VideoDevice &other);
    VideoDevice &operator=(const VideoDevice &other);

    // The id is not compared: two records with one name and different ids are equal.
    bool operator==(const VideoDevice &other) const { return m_name == other.m_name; }
    bool operator!=(const VideoDevice &other) const { return !(*this == other); }

    QString name() const { return m_name; }
    QString id() const { return m_id; }
    void setName(const QString &name) { m_name = name; }
    void setId(const QString &id) { m_id = id; }
    QMap<QString, Capability> capabilities() const { return m_capabilities; }
    Capability capability() const { return m_capability; }
    // Takes any format, without checking that it is among capabilities().
    void setCapability(const Capability &capability) { m_capability = capability; }
    int windowId() const { return m_windowId; }
    void setWindowId(int windowId);
    int screenId() const { return m_screenId; }
    void setScreenId(int screenId);

private:
    QString m_name;
    QString m_id;
    QMap<QString, Capability> m_capabilities;
    Capability m_capability;
    int m_windowId = 0;
    int m_screenId = -1;
};

} // namespace obrtc

// Lets a QVariant hold a device, which requires the public default and copy constructors above;
// the macro has to stand outside the namespace.
Q_DECLARE_METATYPE(obrtc::VideoDevice)
