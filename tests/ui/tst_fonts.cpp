// The languages the interface offers find a face for every character: texts in the bundled
// face fall back to installed faces for scripts it lacks (Japanese, Chinese, Arabic,
// Devanagari), and no character comes out as the empty box of a missing glyph.

#include <qml/translationsmanager.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noMissingGlyph_data();
    void noMissingGlyph();

private:
    QString m_family;
};

void TestFonts::initTestCase()
{
    const int font = QFontDatabase::addApplicationFont(QStringLiteral(":/CustomComponents/fonts/Inter-Regular.ttf"));
    QVERIFY(font >= 0);
    m_family = QFontDatabase::applicationFontFamilies(font).value(0);
    QVERIFY(!m_family.isEmpty());
}

void TestFonts::noMissingGlyph_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Japanese") << QStringLiteral("会議に参加します。画面を共有してください。ミーティングID");
    QTest::newRow("Chinese, simplified") << QStringLiteral("加入会议并共享您的屏幕");
    QTest::newRow("Chinese, traditional") << QStringLiteral("加入會議並共享您的螢幕");
    QTest::newRow("Arabic") << QStringLiteral("انضم إلى الاجتماع وشارك شاشتك");
    QTest::newRow("Hindi") << QStringLiteral("बैठक में शामिल हों और अपनी स्क्रीन साझा करें");
    QTest::newRow("Greek, Cyrillic, Vietnamese") << QStringLiteral("Ελληνικά Українська Русский Tiếng Việt");
    // Every language's own name, as the language list shows it.
    QStringList names = halcyon::uiLanguageNames().values();
    names << halcyon::rightToLeftLanguageNames().values();
    QTest::newRow("language names") << names.join(QLatin1Char(' '));
}

void TestFonts::noMissingGlyph()
{
    QFETCH(QString, text);
    QFont font(m_family);
    font.setPixelSize(16);
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();

    QStringList missing;
    qsizetype glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> indexes = run.glyphIndexes();
        glyphs += indexes.size();
        // Glyph 0 is the face's "missing character" box.
        if (indexes.contains(0))
            missing << run.rawFont().familyName();
    }
    QVERIFY(glyphs > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("missing glyphs in %1").arg(missing.join(QLatin1String(", ")))));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
