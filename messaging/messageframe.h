#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace halcyon {

// Reads one received signalling frame. A frame that is not a JSON object (invalid JSON or UTF-8,
// nesting too deep, an array, a scalar) gives an empty object and, in error, why.
QJsonObject parseMessageFrame(const QByteArray &frame, QString *error = nullptr);

} // namespace halcyon
