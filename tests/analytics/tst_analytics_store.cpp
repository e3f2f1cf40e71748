// The SQLite event and session store over a real database file.

#include <QtTest>

#include <memory>
#include <string>

#include <sqlite3.h>

#include <analytics/ob_sqlite_storage.h>

#include "stderr_capture.h"

using analytics::OBSqliteStorage;
using nlohmann::json;

namespace {

// A small event whose three fields are all strings. The eid tells events apart in the checks, and
// extra carries text that is awkward to store.
snowplow::Payload payload(const std::string& eid, const std::string& extra = "x")
{
    snowplow::Payload p;
    p.add("e", "ue");
    p.add("eid", eid);
    p.add("extra", extra);
    return p;
}

// A second connection to the database, as another process would see it.
class RawDb {
public:
    explicit RawDb(const QString& path) { sqlite3_open(path.toUtf8().constData(), &m_db); }
    ~RawDb() { sqlite3_close(m_db); }

    // True only when the whole statement succeeded; result rows, if there are any, are discarded.
    bool exec(const QString& sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // First column of every result row.
    QStringList column(const QString& sql)
    {
        QStringList values;
        // SQLite takes a C function pointer, so the lambda captures nothing and gets the list
        // through the void pointer. Returning 0 asks for the next row. An SQL NULL becomes a null
        // string, and a statement that fails to compile leaves the list empty.
        sqlite3_exec(
            m_db, sql.toUtf8().constData(),
            [](void* out, int, char** row, char**) {
                static_cast<QStringList*>(out)->append(row[0] ? QString::fromUtf8(row[0]) : QString());
                return 0;
            },
            &values, nullptr);
        return values;
    }

private:
    sqlite3* m_db = nullptr;
};

// Keeps the order of the rows, so comparisons check the reading order as well as the contents.
QList<int> ids(const std::list<snowplow::EventRow>& rows)
{
    QList<int> out;
    for (const auto& row : rows)
        out.append(row.id);
    return out;
}

} // namespace

class TestAnalyticsStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_serial = 0;

    // A new number on each call gives every test its own database inside the shared folder, so ids
    // start at 1.
    QString freshPath() { return m_dir.filePath(QString("events-%1.db").arg(++m_serial)); }

private slots:
    void freshFileHasBothTablesInWalMode()
    {
        const QString path = freshPath();
        OBSqliteStorage store(path.toStdString());
        store.add_event(payload("a"));
        QVERIFY(QFile::exists(path));
        // Checked while the store is open, because SQLite normally removes the -wal file when the
        // last connection closes.
        QVERIFY(QFile::exists(path + "-wal"));

        RawDb raw(path);
        QCOMPARE(raw.column("PRAGMA journal_mode;"), QStringList{"wal"});
        // SQLite keeps the text of each CREATE statement nearly as written, so this comparison is
        // sensitive to spacing and column types.
        QCOMPARE(raw.column("SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY name;"),
                 (QStringList{"CREATE TABLE events(id INTEGER PRIMARY KEY, data STRING)",
                              "CREATE TABLE sessions(id INTEGER PRIMARY KEY, data STRING)"}));
        // One compact JSON object of strings a row.
        QCOMPARE(raw.column("SELECT data FROM events;"), QStringList{R"({"e":"ue","eid":"a","extra":"x"})"});
    }

    void insertReadAndDeleteKeepOrder()
    {
        const QString path = freshPath();
        {
            // The inner scope closes this store before the same file is opened again.
            OBSqliteStorage store(path.toStdString());
            store.add_event(payload("first", "with \"quotes\" and ünïcode"));
            store.add_event(payload("second"));
            store.add_event(payload("third"));
            QCOMPARE(store.count_all_event_rows(), 3);

            std::list<snowplow::EventRow> rows;
            store.get_event_rows_batch(&rows, 2);
            // The limit of 2 takes the oldest two of three rows.
            QCOMPARE(ids(rows), (QList<int>{1, 2}));
            QCOMPARE(rows.front().event.get(), payload("first", "with \"quotes\" and ünïcode").get());
            QCOMPARE(rows.back().event.get().at("eid"), std::string("second"));

            store.delete_event_rows_with_ids({1, 2});
            rows.clear();
            store.get_event_rows_batch(&rows, 500);
            QCOMPARE(ids(rows), QList<int>{3});
            // Row 3 is still there, so SQLite gives this event the id 4; in an empty table
            // numbering would begin at 1 again.
            store.add_event(payload("fourth"));
        }
        // Opening an existing file keeps its rows.
        OBSqliteStorage reopened(path.toStdString());
        std::list<snowplow::EventRow> rows;
        reopened.get_all_event_rows(&rows);
        QCOMPARE(ids(rows), (QList<int>{3, 4}));
        reopened.delete_all_event_rows();
        QCOMPARE(reopened.count_all_event_rows(), 0);
    }

    void sessionReadsBackLastValue()
    {
        const QString path = freshPath();
        OBSqliteStorage store(path.toStdString());
        // With no session stored the result is a null pointer, not an empty object.
        QVERIFY(!store.get_session());
        store.set_session(json{{"sessionId", "one"}, {"sessionIndex", 1}});
        store.set_session(json{{"sessionId", "two"}, {"sessionIndex", 2}});
        const std::unique_ptr<json> session = store.get_session();
        QVERIFY(session);
        QCOMPARE((*session)["sessionId"].get<std::string>(), std::string("two"));
        RawDb raw(path);
        // Two calls to set_session leave a single row with id 1: the second replaces the first.
        QCOMPARE(raw.column("SELECT id FROM sessions;"), QStringList{"1"});
        store.delete_session();
        QVERIFY(!store.get_session());
    }

    void unopenableLocationThrows_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        // SQLite creates a missing file but not a missing folder.
        QTest::newRow("folder missing") << m_dir.filePath("missing/events.db")
                                        << "FATAL: Cannot open database: unable to open database file";
        // For a directory only the prefix is compared, leaving the rest of the message open.
        QTest::newRow("a directory") << m_dir.path() << "FATAL: ";
    }

    void unopenableLocationThrows()
    {
        QFETCH(QString, path);
        QFETCH(QString, message);
        try {
            OBSqliteStorage store(path.toStdString());
            QFAIL("no exception");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString(error.what()).startsWith(message), error.what());
        }
    }

    // A row that is not a JSON object is reported and removed; it neither ends the process nor
    // holds back the rows behind it.
    void unreadableRowIsRemoved()
    {
        const QString path = freshPath();
        OBSqliteStorage store(path.toStdString());
        // Ids follow insertion: "a" is 1, the two bad rows are 2 and 3, "b" is 4 and "c" is 5. Row
        // 3 is valid JSON but an array, so parsing alone would not reject it.
        store.add_event(payload("a"));
        RawDb raw(path);
        QVERIFY(raw.exec("INSERT INTO events(data) VALUES('not json');"));
        QVERIFY(raw.exec("INSERT INTO events(data) VALUES('[1,2]');"));
        store.add_event(payload("b"));
        store.add_event(payload("c"));

        StderrCapture captured;
        std::list<snowplow::EventRow> rows;
        // Removed rows do not use up the limit: asked for 3, the read passes over 2 and 3 and
        // still returns 1, 4 and 5.
        store.get_event_rows_batch(&rows, 3);
        const QString errors = QString::fromStdString(captured.text());
        QCOMPARE(ids(rows), (QList<int>{1, 4, 5}));
        QVERIFY2(errors.contains("ERROR: Removed event row 2") && errors.contains("ERROR: Removed event row 3"),
                 qPrintable(errors));
        QCOMPARE(store.count_all_event_rows(), 3);
    }

    void failedInsertIsReported()
    {
        const QString path = freshPath();
        OBSqliteStorage store(path.toStdString());
        RawDb raw(path);
        // The trigger makes each insert fail with a constraint error, SQLite's result code 19,
        // which is the number expected in the message. add_event must report this without
        // throwing.
        QVERIFY(raw.exec("CREATE TRIGGER refuse BEFORE INSERT ON events BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
        {
            StderrCapture captured;
            store.add_event(payload("lost"));
            QCOMPARE(captured.text(), std::string("ERROR: Failed to execute add_stmt: 19\n"));
        }
        QVERIFY(raw.exec("DROP TRIGGER refuse;"));
        StderrCapture captured;
        // The same store must work again after the failed insert, and silently. The final count of
        // 1 shows that "lost" was neither stored nor retried.
        store.add_event(payload("kept"));
        QCOMPARE(captured.text(), std::string());
        QCOMPARE(store.count_all_event_rows(), 1);
    }
};

QTEST_APPLESS_MAIN(TestAnalyticsStore)
#include "tst_analytics_store.moc"
