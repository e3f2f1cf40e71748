#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace halcyon {

// Source of the list of enabled feature-flag names.
class IFeatureFlagsReader
{
public:
    virtual ~IFeatureFlagsReader() = default;
    virtual QStringList read() = 0;
};

// Reads {"featureFlags": ["NAME", ...]} from a JSON file.
class JsonFileFeatureFlagsReader : public IFeatureFlagsReader
{
public:
    explicit JsonFileFeatureFlagsReader(const QString &filePath);
    QStringList read() override;

private:
    QString m_filePath;
};

// Answers whether a feature flag is enabled; the list is read once, at construction. QML
// reads the flag names from the constant properties.
class FeatureFlagsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DEFAULT_ROOM_NAMES MEMBER DEFAULT_ROOM_NAMES CONSTANT)
    Q_PROPERTY(QString GRID_VIEW_MAXIMIZE MEMBER GRID_VIEW_MAXIMIZE CONSTANT)
    Q_PROPERTY(QString DEVICE_REMOTE_SETTINGS MEMBER DEVICE_REMOTE_SETTINGS CONSTANT)
    Q_PROPERTY(QString TEACHER_MODE_IPAD MEMBER TEACHER_MODE_IPAD CONSTANT)
    Q_PROPERTY(QString SIGNALING_RECONNECTION MEMBER SIGNALING_RECONNECTION CONSTANT)
    Q_PROPERTY(QString TOUCHBACK_MULTITOUCH MEMBER TOUCHBACK_MULTITOUCH CONSTANT)
    Q_PROPERTY(QString PREVIEW_SCREEN MEMBER PREVIEW_SCREEN CONSTANT)
    Q_PROPERTY(QString MODERATOR_PREVIEW_SCREEN MEMBER MODERATOR_PREVIEW_SCREEN CONSTANT)
    Q_PROPERTY(QString B2P_LIVEKIT MEMBER B2P_LIVEKIT CONSTANT)
public:
    FeatureFlagsManager(std::unique_ptr<IFeatureFlagsReader> reader, QObject *parent = nullptr);
    ~FeatureFlagsManager() override;

    Q_INVOKABLE bool isEnabled(const QString &flag) const;

    const QString DEFAULT_ROOM_NAMES;
    const QString GRID_VIEW_MAXIMIZE;
    const QString DEVICE_REMOTE_SETTINGS;
    const QString TEACHER_MODE_IPAD;
    const QString SIGNALING_RECONNECTION;
    const QString WEBRTC_RECONNECTION;
    const QString TOUCHBACK_MULTITOUCH;
    const QString PREVIEW_SCREEN;
    const QString MODERATOR_PREVIEW_SCREEN;
    const QString B2P_LIVEKIT;

private:
    std::unique_ptr<IFeatureFlagsReader> m_reader;
    QStringList m_enabled;
};

} // namespace halcyon
