/*
 * Loads the names of the enabled feature flags from a JSON file and answers lookups against them.
 * The manager calls its reader once, while it is constructed, and keeps the list, so later changes
 * to the file are not seen. The reader reports a failure as a debug line and an empty list, which
 * makes every flag read as disabled.
 */
#include <app/featureflagsmanager.h>

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace halcyon {

JsonFileFeatureFlagsReader::JsonFileFeatureFlagsReader(const QString &filePath)
    : m_filePath(filePath)
{
}

QStringList JsonFileFeatureFlagsReader::read()
{
    QFile file(m_filePath);
    if (!file.exists()) {
        qDebug() << "[Feature flags]" << "FATAL: File do not exists";
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "[Feature flags]" << "FATAL: Cannot read file";
        return {};
    }
    const QString text = QTextStream(&file).readAll();
    file.close();
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject()) {
        qDebug() << "[Feature flags]" << "FATAL: File is not well-formed";
        return {};
    }
    // A missing key gives an undefined value, which isArray() rejects just as it does a value of
    // the wrong type.
    const QJsonValue flags = document.object().value(QLatin1String("featureFlags"));
    if (!flags.isArray()) {
        qDebug() << "[Feature flags]" << "FATAL: Cannot read key";
        return {};
    }
    QStringList enabled;
    for (const QJsonValue &flag : flags.toArray()) {
        // Entries that are empty or not text are dropped: ["A", 1, ""] gives a list with just "A".
        if (flag.isString() && !flag.toString().isEmpty())
            enabled << flag.toString();
    }
    qDebug() << "[Feature flags]" << "List of feature flags enabled" << enabled;
    return enabled;
}

FeatureFlagsManager::FeatureFlagsManager(std::unique_ptr<IFeatureFlagsReader> reader, QObject *parent)
    : QObject(parent)
    , DEFAULT_ROOM_NAMES(QStringLiteral("DEFAULT_ROOM_NAMES"))
    , GRID_VIEW_MAXIMIZE(QStringLiteral("GRID_VIEW_MAXIMIZE"))
    , DEVICE_REMOTE_SETTINGS(QStringLiteral("DEVICE_REMOTE_SETTINGS"))
    , TEACHER_MODE_IPAD(QStringLiteral("TEACHER_MODE_IPAD"))
    , SIGNALING_RECONNECTION(QStringLiteral("SIGNALING_RECONNECTION"))
    , WEBRTC_RECONNECTION(QStringLiteral("WEBRTC_RECONNECTION"))
    , TOUCHBACK_MULTITOUCH(QStringLiteral("TOUCHBACK_MULTITOUCH"))
    , PREVIEW_SCREEN(QStringLiteral("PREVIEW_SCREEN"))
    , MODERATOR_PREVIEW_SCREEN(QStringLiteral("MODERATOR_PREVIEW_SCREEN"))
    , B2P_LIVEKIT(QStringLiteral("B2P_LIVEKIT"))
    , m_reader(std::move(reader))
{
    // The constructor's parameter has been moved from by now, so the member is tested. Without a
    // reader the list stays empty.
    if (m_reader)
        m_enabled = m_reader->read();
    else
        qDebug() << "[Feature flags]" << "FATAL: Cannot initialize features";
}

FeatureFlagsManager::~FeatureFlagsManager() = default;

// The match is exact: "preview_screen" does not find "PREVIEW_SCREEN".
bool FeatureFlagsManager::isEnabled(const QString &flag) const
{
    return m_enabled.contains(flag, Qt::CaseSensitive);
}

} // namespace halcyon
