/*
 * Looks up interface colours, numbers and texts in three JSON objects held in memory by one
 * process-wide instance. The constructor fills them through reload(), and each lookup then reads
 * only memory. A file or name that fails leaves a warning and a fallback value, so the interface
 * still starts.
 */
#include <qml/thememanager.h>

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QQmlEngine>

namespace halcyon::theme {

namespace {
// Relative paths: files are found from the process's working folder, not from where the program is
// installed.
const char *const kThemeFolder = "assets/";
const char *const kImagesFolder = "assets/images/";
} // namespace

ThemeManager *ThemeManager::instance()
{
    // Made on the first call, which is also when the files are first read.
    static ThemeManager manager;
    return &manager;
}

ThemeManager::ThemeManager()
{
    reload();
}

// Each object is replaced whole, so a file that has become unreadable empties its names. No signal
// is sent, so values already fetched stay as they were.
void ThemeManager::reload()
{
    m_colors = load(QStringLiteral("colors_argb.json"));
    m_parameters = load(QStringLiteral("parameters.json"));
    m_texts = load(QStringLiteral("texts.json"));
}

// A missing file, broken JSON or a top-level array all give an empty object, and later lookups
// then take their fallbacks.
QJsonObject ThemeManager::load(const QString &fileName)
{
    QFile file(QString::fromLatin1(kThemeFolder) + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << Q_FUNC_INFO << "Couldn't open json file for reading:" << file.errorString();
        return QJsonObject();
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject()) {
        qWarning() << Q_FUNC_INFO << "File content is not a valid JSON object.";
        return QJsonObject();
    }
    return document.object();
}

QString ThemeManager::color(const QString &reqColor) const
{
    const QJsonValue value = m_colors.value(reqColor);
    if (!value.isString()) {
        qWarning() << Q_FUNC_INFO << "Invalid color requested." << reqColor;
        return QString();
    }
    return value.toString();
}

int ThemeManager::parameter(const QString &reqParameter) const
{
    const QJsonValue value = m_parameters.value(reqParameter);
    if (!value.isDouble()) {
        qWarning() << Q_FUNC_INFO << "Invalid parameter requested." << reqParameter;
        return -1;
    }
    // The fraction is cut off, not rounded: 12.9 gives 12. A number written as a JSON string is
    // refused above and gives -1.
    return int(value.toDouble());
}

QString ThemeManager::text(const QString &reqText) const
{
    const QJsonValue value = m_texts.value(reqText);
    if (!value.isString()) {
        qWarning() << Q_FUNC_INFO << "Invalid color requested." << reqText;
        return QString();
    }
    return value.toString();
}

QString ThemeManager::imagesPath() const
{
    return QString::fromLatin1(kImagesFolder);
}

} // namespace halcyon::theme

namespace halcyon {
QObject *createThemeManagerSingleton(QQmlEngine *, QJSEngine *)
{
    QObject *manager = theme::ThemeManager::instance();
    // The process owns the one instance; the engine must not delete it.
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    return manager;
}
} // namespace halcyon
