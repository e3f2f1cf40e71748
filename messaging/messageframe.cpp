/*
 * Parses one frame as JSON and reports a failure through the optional error text, not by the
 * return value alone.
 */
#include <messaging/messageframe.h>

#include <QJsonDocument>
#include <QJsonParseError>

namespace halcyon {

QJsonObject parseMessageFrame(const QByteArray &frame, QString *error)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(frame, &parseError);
    if (error) {
        if (parseError.error != QJsonParseError::NoError)
            *error = parseError.errorString() + QStringLiteral(" at offset ") + QString::number(parseError.offset);
        else if (!document.isObject())
            *error = QStringLiteral("not a JSON object");
        else
            error->clear();
    }
    // For an array or a failed parse this is empty, as for a valid "{}"; only error tells them
    // apart.
    return document.object();
}

} // namespace halcyon
