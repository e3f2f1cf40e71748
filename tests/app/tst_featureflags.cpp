#include <app/featureflagsmanager.h>

#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::FeatureFlagsManager;
using halcyon::JsonFileFeatureFlagsReader;

class TestFeatureFlags : public QObject
{
    Q_OBJECT
private slots:
    void flags_data();
    void flags();
    void withoutReader();
    void namesFromQml();
};

void TestFeatureFlags::flags_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");

    const QStringList all{"DEFAULT_ROOM_NAMES", "GRID_VIEW_MAXIMIZE", "DEVICE_REMOTE_SETTINGS", "TEACHER_MODE_IPAD",
                          "SIGNALING_RECONNECTION", "WEBRTC_RECONNECTION", "TOUCHBACK_MULTITOUCH", "PREVIEW_SCREEN",
                          "MODERATOR_PREVIEW_SCREEN", "B2P_LIVEKIT"};
    QTest::newRow("missing file") << QByteArray() << QStringList{} << all;
    QTest::newRow("empty file") << QByteArray("") << QStringList{} << all;
    QTest::newRow("malformed json") << QByteArray(R"({"featureFlags": ["PREVIEW_SCREEN")") << QStringList{} << all;
    QTest::newRow("array root") << QByteArray(R"(["PREVIEW_SCREEN"])") << QStringList{} << all;
    QTest::newRow("no key") << QByteArray(R"({"flags": ["PREVIEW_SCREEN"]})") << QStringList{} << all;
    QTest::newRow("key not an array") << QByteArray(R"({"featureFlags": "PREVIEW_SCREEN"})") << QStringList{} << all;
    QTest::newRow("mixed elements")
        << QByteArray(R"({"featureFlags": ["PREVIEW_SCREEN", "", 3, null, "preview_screen", {"a": 1}]})")
        << QStringList{"PREVIEW_SCREEN", "preview_screen"} << QStringList{"Preview_Screen", "B2P_LIVEKIT", "3"};
    QTest::newRow("unknown flag") << QByteArray(R"({"featureFlags": ["NOT_A_FLAG"]})") << QStringList{"NOT_A_FLAG"}
                                  << all;
    for (const QString &flag : all) {
        QStringList others = all;
        others.removeAll(flag);
        QTest::newRow(qPrintable("only " + flag)) << (R"({"featureFlags": [")" + flag.toUtf8() + R"("]})")
                                                  << QStringList{flag} << others;
    }
}

void TestFeatureFlags::flags()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QTemporaryDir dir;
    const QString path = dir.filePath("featureFlags.json");
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    FeatureFlagsManager manager(std::make_unique<JsonFileFeatureFlagsReader>(path));
    // Read once: a later change of the file does not reach this manager.
    QFile::remove(path);
    for (const QString &flag : enabled)
        QVERIFY2(manager.isEnabled(flag), qPrintable(flag));
    for (const QString &flag : disabled)
        QVERIFY2(!manager.isEnabled(flag), qPrintable(flag));
}

void TestFeatureFlags::withoutReader()
{
    FeatureFlagsManager manager(nullptr);
    QVERIFY(!manager.isEnabled("PREVIEW_SCREEN"));
}

void TestFeatureFlags::namesFromQml()
{
    FeatureFlagsManager manager(nullptr);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("flags", &manager);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nQtObject { property string name: flags.PREVIEW_SCREEN;"
                      " property bool on: flags.isEnabled(flags.PREVIEW_SCREEN);"
                      " property var webrtc: flags.WEBRTC_RECONNECTION }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("name").toString(), QStringLiteral("PREVIEW_SCREEN"));
    QCOMPARE(object->property("on").toBool(), false);
    QVERIFY(!object->property("webrtc").isValid() || object->property("webrtc").isNull());
}

QTEST_GUILESS_MAIN(TestFeatureFlags)
#include "tst_featureflags.moc"
