/*
 * Turns the body of an update answer into one of three verdicts and, for a newer release only, a
 * filled offer. The version is compared before the other members are read, and the caller's offer
 * is written in a single assignment at the end, so a rejected answer leaves it untouched.
 */
#include <net/update/updateanswer.h>

#include <net/update/versioncompare.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace halcyon {

namespace {
// JSON numbers are doubles: sizes are exact up to 2^53.
constexpr double kLargestExactSize = 9007199254740992.0;
} // namespace

UpdateAnswer readUpdateAnswer(const QByteArray &body, const QString &runningVersion, UpdateOffer *offer)
{
    if (body.isEmpty())
        return UpdateAnswer::Unreadable;
    // Broken JSON and a top-level array both give an empty object here.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    if (object.isEmpty())
        return UpdateAnswer::Unreadable;
    // Never an older release, nor the running one, nor one whose version cannot be compared.
    const QString offered = object.value(QStringLiteral("appVersionTag")).toString();
    if (!newerVersion(offered, runningVersion))
        return UpdateAnswer::NotNewer;
    UpdateOffer read;
    read.downloadUrl = object.value(QStringLiteral("downloadUrl")).toString();
    const double size = object.value(QStringLiteral("downloadSize")).toDouble(-1);
    // The range tests must precede the cast, which is undefined for a double outside qint64.
    // 1048576 is kept; 10.5, or a missing size read as -1, becomes 0.
    read.downloadSize = size >= 0 && size <= kLargestExactSize && size == qint64(size) ? qint64(size) : 0;
    read.md5Sum = object.value(QStringLiteral("md5Sum")).toString();
    read.appVersionCode = object.value(QStringLiteral("appVersionCode")).toInt();
    read.appVersionTag = offered;
    read.updateMethod = object.value(QStringLiteral("updateMethod")).toString();
    read.releaseNotes = object.value(QStringLiteral("releaseNotes")).toString();
    read.forced = object.value(QStringLiteral("forced")).toBool(false);
    read.fileName = object.value(QStringLiteral("fileName")).toString();
    *offer = read;
    return UpdateAnswer::Offered;
}

} // namespace halcyon
