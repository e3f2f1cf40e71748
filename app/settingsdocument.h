#pragma once

#include <QSettings>
#include <QString>

namespace halcyon {

// The settings file's document, as deciphered: the settings as nested elements under "config",
// a key's parts the element names and its value the innermost element's text.

// Fills map from a document; false, with map emptied, when it is no complete settings document.
bool readSettingsDocument(const QString &xml, QSettings::SettingsMap &map);
// The document of every setting in map, indented by one tab a level.
QString writeSettingsDocument(const QSettings::SettingsMap &map);

} // namespace halcyon
