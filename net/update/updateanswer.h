#pragma once

#include <QByteArray>
#include <QString>

namespace halcyon {

// What the update service's answer to an update check offers.
struct UpdateOffer
{
    QString downloadUrl;
    qint64 downloadSize = 0; // 0 when the answer gives no exact size
    QString md5Sum;
    qint32 appVersionCode = 0;
    QString appVersionTag;
    QString updateMethod;
    QString releaseNotes;
    bool forced = false;
    QString fileName;
};

enum class UpdateAnswer {
    Unreadable, // empty, not JSON, or not an object with members
    NotNewer,   // the offered version is not newer than the running one, or cannot be read
    Offered,
};

// Reads the body of the update service's 200 answer. The offer is filled only when Offered.
UpdateAnswer readUpdateAnswer(const QByteArray &body, const QString &runningVersion, UpdateOffer *offer);

} // namespace halcyon
