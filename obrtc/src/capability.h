/*
 * Holds a capture format as plain numbers, and a QObject wrapper that adds a name and can still
 * pass through Qt containers and variants by value.
 */
#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace obrtc {

// A capture format: picture size, frame rate, pixel format.
struct VideoCaptureCapability
{
    int width = 0;
    int height = 0;
    int maxFPS = 0;
    // Carries a VideoType value as int; the capturers cast when they fill it in.
    int videoType = 0;
    bool interlaced = false;

    bool operator==(const VideoCaptureCapability &other) const
    {
        return width == other.width && height == other.height && maxFPS == other.maxFPS
            && videoType == other.videoType && interlaced == other.interlaced;
    }
};

// One named capture format of a device, copied as a value.
class Capability : public QObject
{
    Q_OBJECT
public:
    explicit Capability(QObject *parent = nullptr);
    Capability(const QString &name, const VideoCaptureCapability &capability, QObject *parent = nullptr);
    Capability(const Capability &other);
    Capability &operator=(const Capability &other);

    bool operator==(const Capability &other) const;
    bool operator!=(const Capability &other) const { return !(*this == other); }
    // Orders by size only, so two formats that differ just in name or rate are neither less nor
    // equal.
    bool operator<(const Capability &other) const;

    QString name() const { return m_name; }
    VideoCaptureCapability capability() const { return m_capability; }
    int width() const { return m_capability.width; }
    int height() const { return m_capability.height; }
    int maxFps() const { return m_capability.maxFPS; }
    // The setters change this copy alone and emit no signal, so copies taken earlier keep their
    // old values.
    void setWidth(int width) { m_capability.width = width; }
    void setHeight(int height) { m_capability.height = height; }
    void setMaxFps(int fps) { m_capability.maxFPS = fps; }

private:
    QString m_name;
    VideoCaptureCapability m_capability;
};

} // namespace obrtc

// Lets a Capability be stored in a QVariant; this relies on the public default and copy
// constructors.
Q_DECLARE_METATYPE(obrtc::Capability)
