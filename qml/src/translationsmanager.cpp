/*
 * Chooses the interface language, installs its Qt translator and tells QML to show its texts
 * again. At start loadLanguages() finds one catalogue by language code and hands it to
 * applyLanguage(); a later choice comes by native name through setLanguage(), which needs the full
 * list that listLanguages() builds and keeps. Both ways end in applyLanguage(), the one place that
 * swaps the translator and updates the current language and direction. The code-to-name map is
 * shared and can be changed, and loadLanguages() adds configured languages to it before anything
 * is looked up there.
 */
#include <qml/translationsmanager.h>

#include <app/appconfigurationmanager.h>
#include <app/settingsmanager.h>
#include <app/analyticsmanager.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>

namespace halcyon {

// Returns the map itself, so what loadLanguages() inserts is seen by later callers. Keys are lower
// case with a hyphen, the form that the system locale is turned into and that catalogue file names
// end with.
QMap<QString, QString> &uiLanguageNames()
{
    static QMap<QString, QString> names{
        {"en-gb", QStringLiteral("English")},      {"fr-fr", QStringLiteral("Français")},
        {"de-de", QStringLiteral("Deutsch")},      {"ja-jp", QStringLiteral("日本語")},
        {"ru-ru", QStringLiteral("Русский")},      {"es-es", QStringLiteral("Español")},
        {"zh-cn", QStringLiteral("简体中文")},     {"zh-tw", QStringLiteral("繁體中文")},
        {"cs-cz", QStringLiteral("Čeština")},      {"da-dk", QStringLiteral("Dansk")},
        {"fi-fi", QStringLiteral("Suomi")},        {"it-it", QStringLiteral("Italiano")},
        {"nl-nl", QStringLiteral("Nederlands")},   {"pl-pl", QStringLiteral("Polskie")},
        {"sl-si", QStringLiteral("Slovenščina")},  {"sv-se", QStringLiteral("Svenska")},
        {"et-ee", QStringLiteral("Eesti")},        {"el-gr", QStringLiteral("Ελληνικά")},
        {"hu-hu", QStringLiteral("Magyar")},       {"ca-es", QStringLiteral("Català")},
        {"lt-lt", QStringLiteral("Lietuvių")},     {"nb-no", QStringLiteral("Norsk Bokmål")},
        {"nn-no", QStringLiteral("Norsk Nynorsk")}, {"pt-pt", QStringLiteral("Português")},
        {"ro-ro", QStringLiteral("Română")},       {"sk-sk", QStringLiteral("Slovenčina")},
        {"tr-tr", QStringLiteral("Türkçe")},       {"uk-ua", QStringLiteral("Українська")},
        {"vi-vn", QStringLiteral("Tiếng Việt")},
    };
    return names;
}

// Arabic is not among the built-in names above, so it can be offered only once the configuration
// adds it. The direction is decided by comparing names, so the added name must be spelled exactly
// as here.
const QMap<QString, QString> &rightToLeftLanguageNames()
{
    static const QMap<QString, QString> names{{"ar", QStringLiteral("عربي")}};
    return names;
}

TranslationsManager::TranslationsManager(QQmlEngine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
{
}

TranslationsManager::~TranslationsManager()
{
    // The application keeps a bare pointer to the translator, so it is taken out before the member
    // is destroyed.
    if (m_installed)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString TranslationsManager::savedLanguageCode()
{
    return SettingsManager::instance()->applicationLanguage();
}

void TranslationsManager::saveLanguageCode(const QString &code)
{
    SettingsManager::instance()->setApplicationLanguage(code);
}

QMap<QString, QString> TranslationsManager::languagesWithCode() const
{
    return uiLanguageNames();
}

// Searches the map by value, in the order of the codes: if two codes had the same name, the first
// would win. An unknown name gives an empty string, which setLanguage() uses to refuse it.
QString TranslationsManager::codeForName(const QString &name) const
{
    const QMap<QString, QString> &names = uiLanguageNames();
    for (auto it = names.begin(); it != names.end(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return QString();
}

// Matches on the end of the file name alone: "de-de" finds any "*_de-de.qm", and the first by name
// is taken. Nothing is opened here, so a broken file shows up only when applyLanguage() loads it.
QString TranslationsManager::catalogueFor(const QString &code) const
{
    const QDir folder(m_catalogueFolder);
    const QStringList files =
        folder.entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")}, QDir::Files, QDir::Name);
    return files.isEmpty() ? QString() : folder.filePath(files.constFirst());
}

void TranslationsManager::loadLanguages()
{
    QMap<QString, QString> &names = uiLanguageNames();
    // Merged before the saved code is checked, since that code may be one of these. An entry with
    // a built-in code replaces the built-in name.
    const QMap<QString, QString> extra = AppConfigurationManager::instance()->extraLanguages();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        names.insert(it.key(), it.value());
    // Languages already listed are listed again when next asked for.
    if (m_listed) {
        // Cleared before the signal, because a handler that reads languages straight away must
        // cause a new listing and not get the old one.
        m_listed = false;
        emit languagesChanged();
    }

    QString startCode = savedLanguageCode();
    if (startCode.isEmpty() || !names.contains(startCode)) {
        // "de_DE" becomes "de-de". Arabic and Hindi are keyed without a region, so "ar_EG" becomes
        // "ar-eg" and then "ar".
        startCode = QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
        if (startCode.startsWith(QLatin1String("ar")) || startCode.startsWith(QLatin1String("hi")))
            startCode = startCode.section(QLatin1Char('-'), 0, 0);
    }

    // Only the catalogue in use is read at start; English where that one is missing or broken.
    const QString english = QStringLiteral("en-gb");
    // Falling back to English does not overwrite the saved code, so that language is tried again
    // at the next start. When the start language is English itself, the loop ends after one try.
    for (const QString &code : {startCode, english}) {
        const QString name = names.value(code);
        const QString path = catalogueFor(code);
        if (!name.isEmpty() && !path.isEmpty() && applyLanguage(name, path))
            return;
        if (code == english)
            break;
    }
}

// Const because the languages getter needs it; the results are kept in mutable members until
// loadLanguages() drops them.
void TranslationsManager::listLanguages() const
{
    if (m_listed)
        return;
    QDir folder(m_catalogueFolder);
    const QStringList files = folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    const QMap<QString, QString> &names = uiLanguageNames();
    m_languages.clear();
    m_catalogues.clear();
    for (const QString &file : files) {
        const QString path = folder.filePath(file);
        // Each catalogue is really loaded to prove it readable, which makes this slow enough to
        // put off until the list is needed.
        QTranslator probe;
        if (!probe.load(path)) {
            qWarning() << "Can't load translation file:" << path;
            continue;
        }
        // "app_de-de.qm" gives "de-de.qm" after the last underscore, then "de-de" before the first
        // dot. A code without a known name is left out.
        const QString code = file.section(QLatin1Char('_'), -1).section(QLatin1Char('.'), 0, 0);
        const QString name = names.value(code);
        if (name.isEmpty())
            continue;
        m_catalogues.insert(name, path);
        m_languages.append(name);
    }
    m_listed = true;
}

QStringList TranslationsManager::languages() const
{
    listLanguages();
    return m_languages;
}

bool TranslationsManager::applyLanguage(const QString &name, const QString &path)
{
    // Both are compared because the configuration can rename a language whose catalogue stays the
    // same; the new name must then still be applied.
    if (m_installed && path == m_installedPath && name == m_language)
        return true;

    // A catalogue that cannot be read leaves the language in use as it is.
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        qWarning() << "Can't load translation file:" << path;
        return false;
    }
    // The old translator leaves the application first, as the assignment below destroys it.
    if (m_installed)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(translator);
    m_installed = QCoreApplication::installTranslator(m_translator.get());
    m_installedPath = path;

    m_language = name;
    m_isRtlLanguage = rightToLeftLanguageNames().values().contains(name);
    // Plain controls and windows follow the language's direction too.
    QGuiApplication::setLayoutDirection(m_isRtlLanguage ? Qt::RightToLeft : Qt::LeftToRight);
    // The signals come after the translator, name and direction are all in place, so handlers read
    // the new state.
    emit isRtlLanguageChanged();
    emit languageChanged();
    // Evaluates the engine's translated bindings again; without it, texts already shown would keep
    // the old language.
    if (m_engine)
        m_engine->retranslate();
    client::AnalyticsManager::reportLanguage(codeForName(name));
    return true;
}

void TranslationsManager::setLanguage(const QString &language)
{
    if (language == m_language)
        return;
    const QString code = codeForName(language);
    if (code.isEmpty())
        return;
    // Saved before the catalogue is looked up, so the choice is kept even when no catalogue is
    // listed for it.
    saveLanguageCode(code);
    listLanguages();
    const QString path = m_catalogues.value(language);
    if (!path.isEmpty())
        applyLanguage(language, path);
    // Sent from here and not from applyLanguage(), so that applying the language at start is not
    // counted as a change.
    client::AnalyticsManager::instance()->trackEvent(obanalytics::OBAnalyticsEvent::LanguageChanged);
}

QObject *createTranslationsManagerSingleton(QQmlEngine *engine, QJSEngine *)
{
    // Has no parent: the QML engine owns what a singleton callback returns, unless told otherwise
    // as ThemeManager's does.
    return new TranslationsManager(engine);
}

} // namespace halcyon
