// Runs the QML test cases of qml/ with the interface's singletons registered and the
// component library importable, as in the client.

#include <app/settingsmanager.h>
#include <media/meetingmedia.h>
#include <qml/uiregistration.h>
#include <session/client.h>
#include <platform/pixlane/obqtsurfaceitem.h>
#include <whiteboard/vellumqml.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QtQuickTest>

// What the QML cases need beyond the interface: the real per-user settings and their file.
class TestSupport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *settings READ settings CONSTANT)
public:
    QObject *settings() const { return halcyon::SettingsManager::instance(); }
    Q_INVOKABLE QString settingsFileText() const
    {
        QSettings store(QStringLiteral("TestOrg"), QStringLiteral("TestApp"));
        QFile file(store.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        static QTemporaryDir settingsHome;
        qputenv("XDG_CONFIG_HOME", settingsHome.path().toLocal8Bit());
        QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
        QCoreApplication::setApplicationName(QStringLiteral("Test App"));
        qmlRegisterSingletonInstance("TestSupport", 1, 0, "TestSupport", new TestSupport);
        // The theme is read from the working folder.
        QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
        halcyon::registerUiQmlTypes();
        halcyon::whiteboard::registerVellumQmlTypes();
        // The enumerations the interface compares with, from the types that own them.
        halcyon::registerSessionTypes();
        halcyon::media::registerMediaQmlTypes();
        pixlane::OBQTSurfaceItem::registerQmlType();
        // The interface reads the client object; these tests give it a stand-in.
        qmlRegisterSingletonType(QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/qml/fake/FakeClient.qml")),
                                 "Halcyon", 1, 0, "Client");
        qmlRegisterSingletonType(
            QUrl::fromLocalFile(QStringLiteral(OB_SOURCE_DIR "/tests/ui/qml/fake/FakeReceiverCertificates.qml")),
            "Halcyon", 1, 0, "ReceiverCertificates");
    }
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/CustomComponents"));
        engine->addImportPath(QStringLiteral("qrc:/"));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_qml.moc"
