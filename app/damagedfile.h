#pragma once

#include <QString>

namespace halcyon {

// Moves a damaged settings file or database (or a folder or anything else standing at its path) aside,
// beside it, as its name followed by ".damaged-" and the time, so that nothing it held is lost
// when the settings start over from their defaults; a file copy is left readable by the user
// alone. Returns the copy's path, "" when it could not be moved.
QString moveDamagedFileAside(const QString &path);

} // namespace halcyon
