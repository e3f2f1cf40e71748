// The QML registrations as the client makes them: a QML file that creates an uncreatable
// type gets the reason text.

#include <program/qmlregistrations.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

// Runs one check per data row: a small QML document tries to create the named type, and the engine
// must refuse with that type's reason text. The registrations are made once, before the first row,
// and hold for the whole process, so the fresh engine of each row sees them.
class TestQmlRegistrations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { halcyon::registerQmlTypes(); }
    void uncreatableTypes_data();
    void uncreatableTypes();
};

// The type is pasted into QML source as an element name, so it must match the registered name
// exactly.
void TestQmlRegistrations::uncreatableTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("reason");
    QTest::newRow("SettingsManager") << "SettingsManager" << "SettingsManager is owned by Client";
    QTest::newRow("VersionManager") << "VersionManager" << "VersionManager is owned by Client";
    QTest::newRow("SystemManager") << "SystemManager" << "SystemManager is owned by Client";
    QTest::newRow("AppConfigurationManager") << "AppConfigurationManager" << "AppConfigurationManager is owned by Client";
    QTest::newRow("FeatureFlagsManager") << "FeatureFlagsManager" << "FeatureFlagsManager is owned by Receiver";
    QTest::newRow("Connection") << "Connection" << "Connection is owned by Client";
    QTest::newRow("Meeting") << "Meeting" << "Meeting is owned by Client";
    QTest::newRow("Session") << "Session" << "Session is owned by Meeting";
    QTest::newRow("AttendeesFilterProxyModel") << "AttendeesFilterProxyModel"
                                               << "AttendeesFilterProxyModel is owned by Meeting";
    QTest::newRow("TeacherFilterProxyModel") << "TeacherFilterProxyModel" << "TeacherFilterProxyModel is owned by Meeting";
    QTest::newRow("CaptureSource") << "CaptureSource" << "CaptureSource is owned by SourceManager";
}

void TestQmlRegistrations::uncreatableTypes()
{
    QFETCH(QString, type);
    QFETCH(QString, reason);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // For the row "Session" the last line reads "QtObject { property var made: Session {} }". The
    // URL only names the document in error messages; nothing is loaded from it.
    component.setData(("import QtQml 2.15\nimport Halcyon 1.0\nQtObject { property var made: " + type + " {} }")
                          .toUtf8(),
                      QUrl("qrc:/uncreatable.qml"));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY(!object);
    // A null object alone would also result from an unregistered name or a failed import; the
    // reason text rules those out.
    QVERIFY2(component.errorString().contains(reason), qPrintable(component.errorString()));
}

QTEST_GUILESS_MAIN(TestQmlRegistrations)
#include "tst_qmlregistrations.moc"
