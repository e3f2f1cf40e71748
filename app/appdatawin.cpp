#include "appdatawin.h"

#include "appconfigurationmanager.h"
#include "cipher.h"
#include "globals.h"
#include "hardwareidentifier.h"
#include "xmlnode.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHostInfo>
#include <QStack>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

namespace halcyon {

namespace {
const char *const kRootElement = "config";

// Creates a missing settings file readable by the user alone; later writes keep the mode.
void createPrivateFile(const QString &path)
{
    if (QFileInfo::exists(path))
        return;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
} // namespace

AppDataWin::AppDataWin()
{
    m_encrypted = true;
    initialize();

    if (value(QStringLiteral("app/hostname"), QString()).isEmpty())
        setValue(QStringLiteral("app/hostname"), QHostInfo::localHostName());
    if (value(QStringLiteral("xmpp/node"), QStringLiteral("ab.8.77")).isEmpty())
        setValue(QStringLiteral("xmpp/node"), QStringLiteral("ab.8.77"));
    if (value(QStringLiteral("xmpp/resource"), QString()).isEmpty()) {
        const QString identifier = HardwareIdentifier::GUID();
        if (!identifier.isEmpty())
            setValue(QStringLiteral("xmpp/resource"), identifier);
    }
    const QString defaultPassword = AppConfigurationManager::instance()->defaultXmppPassword();
    if (value(QStringLiteral("xmpp/password"), defaultPassword).isEmpty())
        setValue(QStringLiteral("xmpp/password"), defaultPassword);
}

QSettings::Format AppDataWin::settingsFormat()
{
    static const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("ob"), readSettingsFile, writeSettingsFile, Qt::CaseSensitive);
    return format;
}

bool AppDataWin::initialize()
{
    const QString path = Globals::instance()->settingsFilePath();
    QSettings *settings = nullptr;
    if (m_encrypted) {
        const QSettings::Format format = settingsFormat();
        if (format == QSettings::InvalidFormat) {
            qDebug() << "[App configuration] FATAL: Invalid settings format. Cannot continue using it.";
            return false;
        }
        qWarning() << Q_FUNC_INFO << "OB" << path;
        const QFileInfo file(path);
        if (file.exists() && file.size() == 0)
            qCritical() << "[App configuration] Cannot read App configuration settings file";
        createPrivateFile(path);
        settings = new QSettings(path, format);
    } else {
        qWarning() << Q_FUNC_INFO << "INI" << path;
        createPrivateFile(path);
        settings = new QSettings(path, QSettings::IniFormat);
    }
    setSettings(settings);

    if (!this->settings()) {
        qDebug() << "[App configuration] FATAL: Settings adapter cannot be created. Cannot continue using it.";
        return false;
    }
    const QSettings::Status status = this->settings()->status();
    if (status == QSettings::AccessError || status == QSettings::FormatError) {
        // A warning rather than a debug line: the program then runs on defaults, which
        // whoever reads the log needs to know.
        qWarning() << "[App configuration] FATAL: Cannot use QSettings due to file issue about access or format error.";
        return false;
    }
    return true;
}

bool AppDataWin::readSettingsFile(QIODevice &device, QSettings::SettingsMap &map)
{
    // The device is read as QSettings opened it (read-only): a file the user may only read
    // still gives its values.
    if (!device.isOpen())
        device.open(QIODevice::ReadOnly);
    QString text;
    if (device.isReadable()) {
        QByteArray bytes;
        while (!device.atEnd())
            bytes += device.readLine();
        text = QString::fromUtf8(bytes);
    } else {
        qCritical() << "[App configuration] Failed reading device" << device.errorString();
    }
    if (text.isEmpty()) {
        qCritical() << "[App configuration] Cannot read App configuration settings file";
        return false;
    }

    Cipher cipher;
    const QString xml = cipher.decryptWithKey(text, AppConfigurationManager::instance()->settingsFileKeyText());
    QXmlStreamReader reader(xml);
    std::unique_ptr<XmlNode> root;
    XmlNode *current = nullptr;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!current) {
                if (reader.name() != QLatin1String(kRootElement)) {
                    qWarning() << "[App configuration] Settings file has no settings document";
                    map.clear();
                    return false;
                }
                root = std::make_unique<XmlNode>(reader.name().toString(), QString());
                current = root.get();
            } else {
                current = new XmlNode(reader.name().toString(), QString(), current);
            }
            break;
        case QXmlStreamReader::Characters:
            if (current && current != root.get() && !reader.isWhitespace()) {
                QStringList parts;
                for (XmlNode *node = current; node && node != root.get(); node = node->parentNode())
                    parts.prepend(node->name());
                map.insert(parts.join(QLatin1Char('/')), reader.text().toString());
            }
            break;
        case QXmlStreamReader::EndElement:
            if (current == root.get())
                return true;
            if (current) {
                XmlNode *finished = current;
                current = current->parentNode();
                delete finished;
            }
            break;
        default:
            break;
        }
    }
    qWarning() << "[App configuration] Settings file cannot be deciphered or is incomplete:"
               << (reader.hasError() ? reader.errorString() : QStringLiteral("no settings document"));
    map.clear();
    return false;
}

bool AppDataWin::writeSettingsFile(QIODevice &device, const QSettings::SettingsMap &map)
{
    auto root = std::make_unique<XmlNode>(QString::fromLatin1(kRootElement), QString());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        XmlNode *node = root.get();
        for (int i = 0; i < parts.size() - 1; ++i) {
            XmlNode *child = node->childNamed(parts.at(i));
            node = child ? child : new XmlNode(parts.at(i), QString(), node);
        }
        new XmlNode(parts.last(), it.value().toString(), node);
    }

    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    writer.writeStartDocument();
    // Depth first with an explicit stack; a null entry marks the end of an element.
    QStack<XmlNode *> stack;
    stack.push(root.get());
    while (!stack.isEmpty()) {
        XmlNode *node = stack.pop();
        if (!node) {
            writer.writeEndElement();
            continue;
        }
        writer.writeStartElement(node->name());
        stack.push(nullptr);
        const QList<XmlNode *> children = node->childNodes();
        if (children.isEmpty())
            writer.writeCharacters(node->value());
        for (XmlNode *child : children)
            stack.push(child);
    }
    writer.writeEndDocument();
    root.reset();

    Cipher cipher;
    const QString text = cipher.encryptWithKey(xml, AppConfigurationManager::instance()->settingsFileKeyText());
    if (text.isEmpty())
        return false;
    QTextStream stream(&device);
    stream << text;
    stream.flush();
    return stream.status() == QTextStream::Ok;
}

AppDataInterface *AppDataFactory::CreateAppData()
{
    return new AppDataWin();
}

} // namespace halcyon
