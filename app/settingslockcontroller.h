#pragma once

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QString>

class Cipher;

namespace halcyon {

class AppConfigurationManager;

// A four-digit PIN lock over a PIN file enciphered under the device serial. "none" stands
// for no PIN.
class SettingsLockController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool hasLock READ hasLock NOTIFY hasLockChanged)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY lockedChanged)
public:
    // Reads the current PIN from pinFilePath; a missing or unreadable file means "none".
    explicit SettingsLockController(const QString &pinFilePath, QObject *parent = nullptr);
    ~SettingsLockController() override;

    Q_INVOKABLE bool checkPin(const QString &pin);
    Q_INVOKABLE bool setPin(const QString &newPin, const QString &newPinConfirmation);
    Q_INVOKABLE bool removePin();
    Q_INVOKABLE bool hasLock() const;

    bool locked() const { return m_locked; }
    void setLocked(bool locked);

signals:
    void hasLockChanged();
    void lockedChanged();

private:
    bool writePin(const QString &pin);

    QMutex m_mutex;
    QDir m_pinFile;
    QString m_pin;
    bool m_locked = false;
    Cipher *m_cipher = nullptr;
    AppConfigurationManager *m_config = nullptr;
};

} // namespace halcyon
