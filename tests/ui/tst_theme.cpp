/*
 * Checks theme lookups against JSON files written for each case, then the theme in the source tree
 * against the QML that uses it. Both tests drive the one ThemeManager instance: they set the
 * current directory, because the theme paths are relative, and then call reload() to read from
 * there. Warnings count as much as return values, so a message handler is swapped in around the
 * calls and gathers them in g_warnings for the assertions. The table rows also fix the failure
 * results: an empty string for colours and texts, -1 for parameters.
 */
#include <qml/thememanager.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using halcyon::theme::ThemeManager;

namespace {
// Shared by both tests and not emptied by the handler, so each test clears it before the calls it
// judges.
QStringList g_warnings;
// Nothing is forwarded to the previous handler, so while this one is installed other message types
// are dropped.
void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}
} // namespace

class TestTheme : public QObject
{
    Q_OBJECT
private slots:
    void lookups_data();
    void lookups();
    void shippedThemeHasEveryKey();

private:
    // One folder serves all rows: lookups() wipes and recreates it under the same path.
    QTemporaryDir m_dir;
};

void TestTheme::lookups_data()
{
    QTest::addColumn<QByteArray>("colors");     // null: no file
    QTest::addColumn<QByteArray>("parameters"); // null: no file
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("warning");

    // Usable and unusable values sit side by side: the number 12 and null are present as colours,
    // yet must fail like the missing key "absent".
    const QByteArray colors = R"({"colorTextPrimary": "#FF112233", "numeric": 12, "nothing": null})";
    const QByteArray parameters = R"({"buttonRadiusDefault": 6.9, "text": "8", "negative": -3})";
    QTest::newRow("colour") << colors << parameters << "color" << "colorTextPrimary" << QVariant("#FF112233") << "";
    QTest::newRow("colour as number") << colors << parameters << "color" << "numeric" << QVariant("")
                                      << "Invalid color requested.";
    QTest::newRow("null colour") << colors << parameters << "color" << "nothing" << QVariant("")
                                 << "Invalid color requested.";
    QTest::newRow("missing colour") << colors << parameters << "color" << "absent" << QVariant("")
                                    << "Invalid color requested.";
    // The fraction is cut, not rounded: 6.9 gives 6, where rounding would give 7.
    QTest::newRow("parameter truncated") << colors << parameters << "parameter" << "buttonRadiusDefault"
                                         << QVariant(6) << "";
    QTest::newRow("negative parameter") << colors << parameters << "parameter" << "negative" << QVariant(-3) << "";
    QTest::newRow("parameter as text") << colors << parameters << "parameter" << "text" << QVariant(-1)
                                       << "Invalid parameter requested.";
    // A default QByteArray is null, which write() takes as "no file"; an empty but non-null one
    // would create an empty file.
    QTest::newRow("no colour file") << QByteArray() << parameters << "color" << "colorTextPrimary"
                                    << QVariant("") << "Couldn't open json file for reading:";
    QTest::newRow("malformed colour file") << QByteArray("{\"a\": ") << parameters << "color" << "a"
                                           << QVariant("") << "File content is not a valid JSON object.";
    // Valid JSON, but the root is an array, so it is refused with the same message as text that
    // does not parse.
    QTest::newRow("array parameter file") << colors << QByteArray("[1, 2]") << "parameter" << "0" << QVariant(-1)
                                          << "File content is not a valid JSON object.";
    QTest::newRow("text from absent file") << colors << parameters << "text" << "title" << QVariant("")
                                           << "Invalid color requested.";
}

void TestTheme::lookups()
{
    QFETCH(QByteArray, colors);
    QFETCH(QByteArray, parameters);
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QVariant, expected);
    QFETCH(QString, warning);

    // Without the wipe a "no file" row would find the previous row's file. It also deletes the
    // process's current directory, so setCurrent() is needed again for each row.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path() + "/assets");
    QDir::setCurrent(m_dir.path());
    auto write = [](const char *file, const QByteArray &content) {
        if (content.isNull())
            return;
        QFile f(QStringLiteral("assets/") + file);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    };
    write("colors_argb.json", colors);
    write("parameters.json", parameters);

    g_warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(capture);
    ThemeManager *theme = ThemeManager::instance();
    theme->reload();
    QVariant actual;
    if (kind == "color")
        actual = theme->color(name);
    else if (kind == "parameter")
        actual = theme->parameter(name);
    else
        actual = theme->text(name);
    // Restored before the first comparison, because a failing QCOMPARE returns from the function
    // at once.
    qInstallMessageHandler(previous);

    // Compared as text so that one column can hold strings and integers; -1 becomes "-1".
    QCOMPARE(actual.toString(), expected.toString());
    QCOMPARE(theme->imagesPath(), QStringLiteral("assets/images/"));
    if (warning.isEmpty()) {
        // Only the missing texts file may warn.
        for (const QString &w : g_warnings)
            QVERIFY2(w.contains("Couldn't open json file"), qPrintable(w));
    } else {
        const bool found = std::any_of(g_warnings.begin(), g_warnings.end(),
                                       [&](const QString &w) { return w.contains(warning); });
        QVERIFY2(found, qPrintable(g_warnings.join('\n')));
    }
}

// The shipped theme answers every colour and radius the interface asks for, and names only
// images that exist.
void TestTheme::shippedThemeHasEveryKey()
{
    // Relative assets/ paths now resolve in the source tree, both for reload() and for the image
    // check below.
    QDir::setCurrent(QStringLiteral(OB_SOURCE_DIR));
    ThemeManager *theme = ThemeManager::instance();
    g_warnings.clear();
    QtMessageHandler previous = qInstallMessageHandler(capture);
    theme->reload();

    QFile colorsQml(QStringLiteral(OB_SOURCE_DIR "/CustomComponents/Colors.qml"));
    QVERIFY(colorsQml.open(QIODevice::ReadOnly));
    // The raw string needs its own delimiter because the pattern contains a parenthesis followed
    // by a quote, which would end a plain one.
    const QRegularExpression colorKey(R"re(ThemeManager\.color\("(\w+)"\))re");
    int colors = 0;
    for (auto it = colorKey.globalMatch(QString::fromUtf8(colorsQml.readAll())); it.hasNext(); ++colors) {
        const QString key = it.next().captured(1);
        QVERIFY2(QColor::isValidColorName(theme->color(key)), qPrintable(key));
    }
    // An exact count keeps the loop from passing on nothing if the pattern stops matching. It has
    // to change whenever Colors.qml gains or loses a matching call.
    QCOMPARE(colors, 237);

    QFile styleQml(QStringLiteral(OB_SOURCE_DIR "/CustomComponents/Style.qml"));
    QVERIFY(styleQml.open(QIODevice::ReadOnly));
    const QRegularExpression parameterKey(R"re(ThemeManager\.parameter\("(\w+)"\))re");
    for (auto it = parameterKey.globalMatch(QString::fromUtf8(styleQml.readAll())); it.hasNext();) {
        const QString key = it.next().captured(1);
        // A failed lookup gives -1, so a value from 0 up shows that the key exists and holds a
        // number.
        QVERIFY2(theme->parameter(key) >= 0, qPrintable(key));
    }

    for (const char *file : {"/qml/Assets.qml", "/CustomComponents/ComponentAssets.qml"}) {
        QFile qml(QStringLiteral(OB_SOURCE_DIR) + file);
        QVERIFY(qml.open(QIODevice::ReadOnly));
        // Group 1 is the whole file name, group 2 only its extension.
        const QRegularExpression image(R"re(\+ "([\w.-]+\.(svg|png))")re");
        for (auto it = image.globalMatch(QString::fromUtf8(qml.readAll())); it.hasNext();) {
            const QString name = it.next().captured(1);
            QVERIFY2(QFile::exists(QStringLiteral("assets/images/") + name), qPrintable(name));
        }
    }
    qInstallMessageHandler(previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
}

QTEST_GUILESS_MAIN(TestTheme)
#include "tst_theme.moc"
