#pragma once

#include <QList>
#include <QString>

namespace halcyon {

// The numbers of a dotted version ("2.50.0", "2.49.1.50571"); empty when any part is not a
// plain decimal number.
QList<qulonglong> versionNumbers(const QString &version);

// Whether offered is a newer version than running. Missing parts count as 0, so "2.49.1" is older
// than "2.49.1.50571"; a version that cannot be read is never newer.
bool newerVersion(const QString &offered, const QString &running);

} // namespace halcyon
