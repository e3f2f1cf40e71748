#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class QQmlEngine;
class QJSEngine;

namespace halcyon::theme {

// The look of the interface from files outside the program: named colours, named numeric
// parameters and named texts under "assets/", and the images folder "assets/images/".
class ThemeManager : public QObject
{
    Q_OBJECT
public:
    static ThemeManager *instance();

    Q_INVOKABLE QString color(const QString &reqColor) const;
    Q_INVOKABLE int parameter(const QString &reqParameter) const;
    Q_INVOKABLE QString text(const QString &reqText) const;
    Q_INVOKABLE QString imagesPath() const;

    // Reads the three files again from the working folder (used by tests).
    void reload();

private:
    ThemeManager();
    static QJsonObject load(const QString &fileName);

    QJsonObject m_colors;
    QJsonObject m_parameters;
    QJsonObject m_texts;
};

} // namespace halcyon::theme

namespace halcyon {
QObject *createThemeManagerSingleton(QQmlEngine *engine, QJSEngine *scriptEngine);
}
