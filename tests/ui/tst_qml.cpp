// Runs the QML test cases of qml/ with the interface's singletons registered and the
// component library importable, as in the client.

#include <uiregistration.h>

#include <QDir>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        // The theme is read from the working folder.
        QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
        halcyon::registerUiQmlTypes();
        // The interface reads the client object; these tests give it a stand-in.
        qmlRegisterSingletonType(QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/qml/fake/FakeClient.qml")),
                                 "Halcyon", 1, 0, "Client");
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_qml.moc"
