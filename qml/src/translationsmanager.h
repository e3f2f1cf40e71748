#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace halcyon {

// Language code -> native name of the languages the interface can be shown in.
QMap<QString, QString> &uiLanguageNames();
// Language code -> native name of the right-to-left languages.
const QMap<QString, QString> &rightToLeftLanguageNames();

// The QML singleton "TranslatorManager": applies the saved, system or English language (reading
// only that one catalogue), offers the languages of the catalogues compiled into the program by
// native name (listed when first asked for: the settings panel) and retranslates the QML engine
// when the language changes.
class TranslationsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QStringList languages READ languages NOTIFY languagesChanged)
    Q_PROPERTY(bool isRtlLanguage READ isRtlLanguage NOTIFY isRtlLanguageChanged)
public:
    explicit TranslationsManager(QQmlEngine *engine, QObject *parent = nullptr);
    ~TranslationsManager() override;

    QString language() const { return m_language; }
    void setLanguage(const QString &language);
    QStringList languages() const;
    bool isRtlLanguage() const { return m_isRtlLanguage; }

    Q_INVOKABLE void loadLanguages();
    Q_INVOKABLE QMap<QString, QString> languagesWithCode() const;

    // Folder the catalogues are read from (":/translations"); tests point it elsewhere.
    void setCatalogueFolder(const QString &folder) { m_catalogueFolder = folder; }

signals:
    void languageChanged();
    void languagesChanged();
    void isRtlLanguageChanged();

private:
    bool applyLanguage(const QString &name, const QString &path);
    QString catalogueFor(const QString &code) const;
    void listLanguages() const;
    QString codeForName(const QString &name) const;
    static QString savedLanguageCode();
    static void saveLanguageCode(const QString &code);

    std::unique_ptr<QTranslator> m_translator;
    QQmlEngine *m_engine = nullptr;
    mutable QStringList m_languages;
    mutable QMap<QString, QString> m_catalogues;
    mutable bool m_listed = false;
    QString m_installedPath;
    QString m_language;
    bool m_isRtlLanguage = false;
    bool m_installed = false;
    QString m_catalogueFolder = QStringLiteral(":/translations");
};

QObject *createTranslationsManagerSingleton(QQmlEngine *engine, QJSEngine *scriptEngine);

} // namespace halcyon
