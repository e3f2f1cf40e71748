#pragma once

#include <app/appdataimplementation.h>

#include <QSettings>

class QIODevice;

namespace halcyon {

// The per-machine settings file "ClientSettings.ob": the settings as an XML document under
// "config", stored as one enciphered line. Construction opens the file and fills in the
// first-start values (host name, XMPP node, resource and password).
class AppDataWin : public AppDataImplementation
{
public:
    AppDataWin();

    bool initialize() override;
    QString damagedFileKeptAt() const override { return m_damagedCopy; }

    // The settings format's read and write functions.
    static bool readSettingsFile(QIODevice &device, QSettings::SettingsMap &map);
    static bool writeSettingsFile(QIODevice &device, const QSettings::SettingsMap &map);

    // The format registered with Qt under the name "ob" (InvalidFormat when Qt refused it).
    static QSettings::Format settingsFormat();

private:
    QString m_damagedCopy;
};

// Creates the platform's settings-file adapter; the caller owns it.
class AppDataFactory
{
public:
    static AppDataInterface *CreateAppData();
};

} // namespace halcyon
