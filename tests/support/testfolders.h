#pragma once

#include <QString>

namespace testsupport {

// Gives the process folders of the test's own under dir: dir becomes the working folder,
// per-user settings (QSettings) go to dir/config and the data folder (XDG_DATA_HOME) to
// dir/data; the organisation and application names select the settings file. Call it before
// anything reads settings or the data folder.
void useTestFolders(const QString &dir, const QString &organisation, const QString &application);

} // namespace testsupport
