#pragma once

#include <QDir>
#include <QObject>
#include <QSslConfiguration>
#include <QString>

namespace halcyon {

// Process-wide holder of the data folder with its "log" and "media" subfolders, the
// logging set-up, the two TLS identities and the per-machine settings file's location.
// Its first use creates the folders and starts logging.
class Globals : public QObject
{
    Q_OBJECT
public:
    static Globals *instance();

    void setServerIdentity(const QString &certificatePath, const QString &keyPath);
    void setClientIdentity(const QString &certificatePath, const QString &keyPath, const QString &passPhrase);
    QString serverPrivateKeyPem() const;

    void setSettingsFileName(const QString &name);
    QString settingsFileName() const;
    // The settings file beside the executable when one exists there, else in the data folder.
    QString settingsFilePath() const;

    QDir dataDir() const;
    QDir mediaDir() const;
    QDir logDir() const;
    QString logFilePath() const;
    QString crashDatabasePath() const;

    QSslConfiguration serverConfiguration() const;
    QSslConfiguration clientConfiguration() const;

    // The folder under which Org/App lives. The per-user data location: the machine-wide one
    // is not writable by an ordinary user here.
    static QString baseDataPath();

private:
    Globals();
    void createFolders();
    static bool loadIdentity(QSslConfiguration &configuration, const QString &certificatePath,
                             const QString &keyPath, const QByteArray &passPhrase, QString *pemOut);

    QSslConfiguration m_serverConfiguration;
    QSslConfiguration m_clientConfiguration;
    QString m_serverPrivateKey;
    QString m_settingsFileName;
    QDir m_logDir;
    QString m_logFilePath;
    QDir m_mediaDir;
    QDir m_dataDir;
};

// Writes the nine-line start banner (version, environment, flavour, channel, OS).
void logStartBanner();

// One banner line: the 17-character label and the value padded to 24 characters, as the
// info stream writes them (label, a space, the value in double quotes).
QString bannerLine(const QString &label, const QString &value);

} // namespace halcyon
