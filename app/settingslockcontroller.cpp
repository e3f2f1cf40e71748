/*
 * Keeps a PIN in memory and in a file, along with a locked state the interface can observe. The
 * constructor loads the PIN and starts locked if there is one. Setting and removing a PIN both end
 * in writePin(), which updates file and memory under the mutex and then signals. checkPin() only
 * compares; unlocking after a match is up to the caller, through setLocked().
 */
#include <app/settingslockcontroller.h>

#include <app/appconfigurationmanager.h>
#include <app/cipher.h>

#include <QDebug>
#include <QFile>
#include <QMutexLocker>

namespace halcyon {

namespace {
const QString kNoPin = QStringLiteral("none");
}

SettingsLockController::SettingsLockController(const QString &pinFilePath, QObject *parent)
    : QObject(parent)
    , m_pinFile(pinFilePath)
    , m_pin(kNoPin)
    , m_cipher(new Cipher(this))
    , m_config(AppConfigurationManager::instance())
{
    QFile file(m_pinFile.path());
    if (file.open(QIODevice::ReadOnly)) {
        const QString stored = QString::fromUtf8(file.readAll()).trimmed();
        const QString serial = m_config->serialNumber();
        // Without a serial the file holds the PIN as plain text, the same choice writePin() makes;
        // the two must stay in step.
        const QString pin = serial.isEmpty() ? stored : m_cipher->decryptWithKey(stored, serial);
        // An empty file or an empty decryption result keeps "none", so the controller starts
        // unlocked.
        if (!pin.isEmpty())
            m_pin = pin;
    }
    m_locked = m_pin != kNoPin;
}

SettingsLockController::~SettingsLockController() = default;

bool SettingsLockController::checkPin(const QString &pin)
{
    if (pin.isEmpty()) {
        qDebug() << "Pin is null or empty. Impossible to check.";
        return false;
    }
    if (pin.size() != 4) {
        qDebug() << "Pin must be 4 digits.";
        return false;
    }
    QMutexLocker lock(&m_mutex);
    // "none" is itself four characters long and passes the length test; without this check, typing
    // it would match when no PIN is set.
    if (m_pin == kNoPin) {
        qDebug() << "Pin not set. Impossible to check.";
        return false;
    }
    return pin == m_pin;
}

bool SettingsLockController::setPin(const QString &newPin, const QString &newPinConfirmation)
{
    if (newPin.isEmpty()) {
        qDebug() << "Pin is null or empty. Impossible to check.";
        return false;
    }
    if (newPinConfirmation.isEmpty()) {
        qDebug() << "Pin confirmation is null or empty. Impossible to check.";
        return false;
    }
    if (newPin != newPinConfirmation) {
        qDebug() << "New Pin and pin confirmation are different.";
        return false;
    }
    return writePin(newPin);
}

bool SettingsLockController::removePin()
{
    // The file is kept and overwritten with the "none" marker.
    return writePin(kNoPin);
}

bool SettingsLockController::hasLock() const
{
    return m_pin != kNoPin;
}

void SettingsLockController::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    emit lockedChanged();
}

bool SettingsLockController::writePin(const QString &pin)
{
    {
        // The inner block frees the mutex before the signals go out: a slot calling checkPin()
        // would otherwise deadlock, as QMutex is not recursive.
        QMutexLocker lock(&m_mutex);
        QFile file(m_pinFile.path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            qDebug() << "Cannot open file" << m_pinFile.path();
            return false;
        }
        // Changed only once the file is open, so a failed open leaves the old PIN in force.
        m_pin = pin;
        const QString serial = m_config->serialNumber();
        file.write((serial.isEmpty() ? pin : m_cipher->encryptWithKey(pin, serial)).toUtf8());
        file.close();
    }
    // Setting a PIN locks at once and removing it unlocks.
    setLocked(pin != kNoPin);
    emit hasLockChanged();
    return true;
}

} // namespace halcyon
