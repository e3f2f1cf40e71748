/*
 * Loads flag names from a JSON file once and returns a function that looks names up among them.
 */
#include <app/featureflagcheck.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace halcyon {

FeatureFlagCheck featureFlagsFromFile(const QString &path)
{
    QSet<QString> enabled;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // Text that is not JSON, or that lacks the array, gives an empty array here.
        const QJsonArray names = QJsonDocument::fromJson(file.readAll()).object().value("featureFlags").toArray();
        for (const QJsonValue &name : names)
            enabled.insert(name.toString());
    }
    return [enabled](const QString &flag) { return enabled.contains(flag); };
}

} // namespace halcyon
