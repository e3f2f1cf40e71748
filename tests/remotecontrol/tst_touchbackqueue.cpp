// The touch-back queue without an X server: an injector that plays the X11 one's spare keycodes
// (a few of them, each bound anew only a while after its last use) shows that text waiting for
// keycodes is typed whole and in order however long it is, while floods of other records are
// still cut at the record limit and end with everything let go.
#include <remotecontrol/desktopsystemcursor.h>
#include <platform/input/inputinjector.h>

#include <QElapsedTimer>
#include <QtTest>

#include <map>

using halcyon::systemcursor::DesktopSystemCursor;

namespace {

// Latin-1 and function keysyms have keys of their own; any other goes through one of kSpares spare
// keycodes, bound anew only reuseMs after the character it gave was last typed. Presses are
// logged by keysym, and a press refused for want of a free spare is logged too.
class SpareKeysInput : public platform::InputInjector
{
public:
    static constexpr int kSpares = 8;
    QList<quint32> typed;
    int refused = 0;
    int releasedAll = 0;
    int reuseMs = 5;
    bool frozen = false; // no spare ever comes free

    SpareKeysInput() { m_clock.start(); }
    bool isAvailable() override { return true; }
    void moveTo(int, int) override {}
    void button(int, bool) override {}
    bool key(uint32_t keysym, bool pressed) override
    {
        if (!hasKey(keysym) && !m_bound.count(keysym)) {
            if (!pressed)
                return false;
            const int spare = freeSpare();
            if (spare < 0) {
                ++refused;
                return false;
            }
            for (auto it = m_bound.begin(); it != m_bound.end(); ++it) {
                if (it->second == spare) {
                    m_bound.erase(it);
                    break;
                }
            }
            m_bound[keysym] = spare;
        }
        if (!hasKey(keysym))
            m_lastUse[m_bound[keysym]] = m_clock.elapsed();
        if (pressed)
            typed << keysym;
        return true;
    }
    void restoreKeyboardMapping() override {}
    bool hasBoundSpareKeys() const override { return false; }
    void releaseAll() override { ++releasedAll; }
    int keyDelayMs(uint32_t keysym) override
    {
        if (hasKey(keysym) || m_bound.count(keysym))
            return 0;
        if (frozen)
            return 1000;
        qint64 wait = -1;
        for (int spare = 0; spare < kSpares; ++spare) {
            const qint64 left = qMax<qint64>(0, lastUse(spare) + reuseMs - m_clock.elapsed());
            wait = wait < 0 ? left : qMin(wait, left);
        }
        return int(wait);
    }

private:
    qint64 lastUse(int spare) const
    {
        const auto it = m_lastUse.find(spare);
        return it == m_lastUse.end() ? -1000000 : it->second;
    }
    int freeSpare() const
    {
        int best = -1;
        for (int spare = 0; spare < kSpares; ++spare) {
            if (frozen || lastUse(spare) + reuseMs > m_clock.elapsed())
                continue;
            if (best < 0 || lastUse(spare) < lastUse(best))
                best = spare;
        }
        return best;
    }
    static bool hasKey(uint32_t keysym) { return keysym < 0x100 || (keysym & 0xff00u) == 0xff00u; }
    QElapsedTimer m_clock;
    std::map<uint32_t, int> m_bound;
    std::map<int, qint64> m_lastUse;
};

// The keysyms typing text gives: Latin-1 as itself, the rest as 0x01000000 + its code point.
QList<quint32> keysymsOf(const QString &text)
{
    QList<quint32> keysyms;
    for (const uint c : text.toUcs4())
        keysyms << DesktopSystemCursor::unicodeToKeysym(c);
    return keysyms;
}

// Each UTF-16 unit pressed and released as a Unicode key, as the receiver sends text.
void type(DesktopSystemCursor &cursor, const QString &text)
{
    for (const QChar unit : text) {
        cursor.keyPress(unit.unicode(), 0, true);
        cursor.keyRelease(unit.unicode(), 0, true);
    }
}

QString ideographs(int count, char32_t first = 0x4e00)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::fromUcs4(std::u32string(1, char32_t(first + i)).c_str(), 1);
    return text;
}

} // namespace

class TestTouchbackQueue : public QObject
{
    Q_OBJECT
private slots:
    // Text longer than the record limit allows, typed through few spare keycodes that come
    // free slowly: every character arrives, in order, and nothing is let go on the way.
    void longText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("3,000 ideographs") << ideographs(3000);
        QString mixed;
        for (int i = 0; i < 3000; ++i)
            mixed += i % 3 ? QChar(char16_t(0x4e00 + i)) : QChar(char16_t('a' + i % 26));
        QTest::newRow("ideographs between letters with keys") << mixed;
        QTest::newRow("2,500 characters outside the basic plane") << ideographs(2500, 0x1f300);
    }
    void longText()
    {
        QFETCH(QString, text);
        auto owned = std::make_unique<SpareKeysInput>();
        SpareKeysInput *input = owned.get();
        DesktopSystemCursor cursor(std::move(owned), [] { return std::vector<platform::DesktopRect>{{0, 0, 800, 600}}; });
        type(cursor, text);
        QTRY_COMPARE_WITH_TIMEOUT(cursor.pending(), 0, 120000);
        QCOMPARE(input->typed.size(), keysymsOf(text).size());
        QCOMPARE(input->typed, keysymsOf(text));
        QCOMPARE(input->refused, 0);
        QCOMPARE(input->releasedAll, 0);
    }

    // Floods that do not type whole characters still meet the record limit: records beyond it
    // are dropped, and once what was kept has gone out everything held is let go. Text ahead of
    // a flood is typed whole.
    void floods_data()
    {
        QTest::addColumn<QString>("flood");
        QTest::addColumn<int>("count");
        QTest::newRow("Shift presses and releases") << "shift" << 20000;
        QTest::newRow("presses of characters without releases") << "presses" << 20000;
        QTest::newRow("right presses and releases") << "clicks" << 20000;
    }
    void floods()
    {
        QFETCH(QString, flood);
        QFETCH(int, count);
        auto owned = std::make_unique<SpareKeysInput>();
        SpareKeysInput *input = owned.get();
        DesktopSystemCursor cursor(std::move(owned), [] { return std::vector<platform::DesktopRect>{{0, 0, 800, 600}}; });
        // More characters than spares: the rest wait, and the flood behind them.
        const QString ahead = ideographs(3 * SpareKeysInput::kSpares);
        type(cursor, ahead);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more than 4096 input records waiting"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("input records were dropped"));
        for (int i = 0; i < count; ++i) {
            if (flood == "shift") {
                cursor.keyPress(Qt::Key_Shift, 0, false);
                cursor.keyRelease(Qt::Key_Shift, 0, false);
            } else if (flood == "presses") {
                cursor.keyPress(0x3400 + i % 4000, 0, true);
            } else {
                halcyon::DataChannelMouseEvent e;
                e.accepted = true;
                e.button = 2;
                e.buttons = i % 2 ? 0 : 2;
                cursor.mouseEvent(e, QSize(800, 600), QSize(800, 600), 0);
            }
        }
        QVERIFY(cursor.pending() <= DesktopSystemCursor::kMaxQueued);
        QTRY_COMPARE_WITH_TIMEOUT(input->releasedAll, 1, 60000);
        QCOMPARE(cursor.pending(), 0);
        QCOMPARE(input->typed.mid(0, ahead.size()), keysymsOf(ahead));
    }

    // Text is held to its own limit: beyond it characters wait as records, and the record
    // limit holds them.
    void textLimit()
    {
        auto owned = std::make_unique<SpareKeysInput>();
        SpareKeysInput *input = owned.get();
        input->frozen = true;
        DesktopSystemCursor cursor(std::move(owned), [] { return std::vector<platform::DesktopRect>{{0, 0, 800, 600}}; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("more than 4096 input records waiting"));
        const QString chunk = ideographs(4096);
        for (int i = 0; i < DesktopSystemCursor::kMaxQueuedText / chunk.size(); ++i)
            type(cursor, chunk);
        QCOMPARE(cursor.pending(), 1);
        type(cursor, ideographs(3000));
        QCOMPARE(cursor.pending(), DesktopSystemCursor::kMaxQueued);
        cursor.releaseAll();
        QCOMPARE(cursor.pending(), 0);
        QVERIFY(input->typed.isEmpty());
    }
};

QTEST_MAIN(TestTouchbackQueue)
#include "tst_touchbackqueue.moc"
