/*
 * Keeps events and a session as JSON text in two tables of one SQLite file. The constructor opens
 * the file, creates the tables and prepares the insert that add_event and add_events share through
 * insert. Event reads go through select_rows, which also deletes rows whose data cannot be parsed,
 * so a read can write to the file. The helpers insert, select_rows and exec take no lock
 * themselves: their callers hold m_db_lock. Error text is left in m_last_error, so callers print
 * it before they release the lock.
 */
#include <analytics/ob_sqlite_storage.h>
#include <analytics/ob_stored_row.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>

namespace analytics {

namespace {

// How long a statement waits for the other connection on the same file (the client session's)
// before it fails as busy.
constexpr int kBusyTimeoutMs = 5000;

// Copies a message that SQLite allocated and frees it, so the pointer must not be used afterwards.
// A null message, as after a successful call, gives an empty string.
std::string takeMessage(char* message)
{
    std::string text = message ? message : "";
    sqlite3_free(message);
    return text;
}

// Turns a stored data column into a payload. False when it is not a JSON object.
bool parsePayload(const char* text, snowplow::Payload* payload)
{
    std::map<std::string, std::string> pairs;
    if (!readStoredRow(text, &pairs))
        return false;
    payload->add_map(pairs);
    return true;
}

// Context for collectRow. Readable rows go straight to the caller's list; the ids of the others
// are gathered so that select_rows can delete them once the SELECT has ended.
struct RowCollector {
    std::list<snowplow::EventRow>* rows;
    std::vector<int> unreadable;
};

// Called by sqlite3_exec once per row. Columns are matched by name because the queries use SELECT
// *, so their order does not matter. A NULL data column leaves data null, which readStoredRow
// refuses, so that row counts as unreadable.
int collectRow(void* context, int columns, char** values, char** names)
{
    auto* collector = static_cast<RowCollector*>(context);
    snowplow::EventRow row;
    const char* data = nullptr;
    for (int i = 0; i < columns; ++i) {
        const std::string name = names[i];
        if (name == "id")
            row.id = values[i] ? std::atoi(values[i]) : -1;
        else if (name == "data")
            data = values[i];
    }
    if (parsePayload(data, &row.event))
        collector->rows->push_back(std::move(row));
    else
        collector->unreadable.push_back(row.id);
    // A non-zero value would make sqlite3_exec abort the query; an unreadable row must not stop
    // the rows after it.
    return 0;
}

// The ids 3, 7 and 9 become "3,7,9". They are integers, so the text needs no quoting in SQL.
// Callers check for an empty list first.
std::string joinIds(const std::vector<int>& ids)
{
    std::string text;
    for (int id : ids) {
        if (!text.empty())
            text += ",";
        text += std::to_string(id);
    }
    return text;
}

} // namespace

OBSqliteStorage::OBSqliteStorage(const std::string& path)
{
    int rc = sqlite3_open(path.c_str(), &m_db);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the detailed message and has to
        // be closed. It is null only when SQLite could not allocate it, hence the second source.
        // The message must be read before the close.
        const std::string detail = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("FATAL: Cannot open database: " + detail);
    }
    m_db_path = path;
    // Set before the first statement, since changing the journal mode or creating a table can
    // already meet a lock held by another connection.
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);

    // The destructor does not run when a constructor throws, so the statement and the connection
    // are released here first. Finalizing a null statement does nothing.
    auto fail = [this](const std::string& message, bool toStderr) {
        if (toStderr)
            std::cerr << message << std::endl;
        sqlite3_finalize(m_add_stmt);
        m_add_stmt = nullptr;
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error(message);
    };

    char* error = nullptr;
    // In WAL mode readers and a writer on different connections do not block each other; two
    // writers still take turns.
    if (sqlite3_exec(m_db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, &error) != SQLITE_OK)
        fail("FATAL: Cannot enable WAL: " + takeMessage(error), false);
    // INTEGER PRIMARY KEY makes id the rowid, so SQLite assigns it when an insert gives only data.
    // The type name STRING means numeric affinity, but the text of a JSON object does not look
    // like a number and is stored unchanged.
    if (sqlite3_exec(m_db, "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, data STRING);", nullptr,
                     nullptr, &error) != SQLITE_OK)
        fail("FATAL: Cannot create events table: " + takeMessage(error), true);
    if (sqlite3_exec(m_db, "CREATE TABLE IF NOT EXISTS sessions(id INTEGER PRIMARY KEY, data STRING);", nullptr,
                     nullptr, &error) != SQLITE_OK)
        fail("FATAL: Cannot create sessions table: " + takeMessage(error), true);
    // Compiled once and reused: insert binds the text to parameter 1, steps the statement and
    // resets it.
    rc = sqlite3_prepare_v2(m_db, "INSERT INTO events(data) values(?1);", -1, &m_add_stmt, nullptr);
    if (rc != SQLITE_OK)
        fail("FATAL: Cannot prepare event insert statement: " + std::to_string(rc), false);
}

OBSqliteStorage::~OBSqliteStorage()
{
    // The statement goes first: sqlite3_close returns SQLITE_BUSY while a prepared statement is
    // still open.
    sqlite3_finalize(m_add_stmt);
    // The last connection to close writes the journal back into the file and removes it.
    const int rc = sqlite3_close(m_db);
    if (rc != SQLITE_OK)
        std::cerr << "ERROR: Failed to close the database " << m_db_path << ": " << rc << std::endl;
}

void OBSqliteStorage::add_event(const snowplow::Payload& payload)
{
    // Serialised before the lock is taken, so that other threads do not wait for the JSON work.
    const std::string text = payload.to_json_string();
    std::lock_guard<std::mutex> lock(m_db_lock);
    insert(text);
}

// Returns whether the row was written; inside the transaction of add_events that holds only once
// COMMIT succeeds. Both exits reset the statement, because one that has been stepped cannot be
// bound again before a reset.
bool OBSqliteStorage::insert(const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text. The binding outlives the reset, so it must not
    // point into the caller's string.
    int rc = sqlite3_bind_text(m_add_stmt, 1, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) {
        std::cerr << "ERROR: Failed to bind payload to statement: " << rc << std::endl;
        sqlite3_reset(m_add_stmt);
        return false;
    }
    rc = sqlite3_step(m_add_stmt);
    const bool stepped = rc == SQLITE_DONE;
    if (!stepped)
        std::cerr << "ERROR: Failed to execute add_stmt: " << rc << std::endl;
    // After a failed step the reset repeats the step's error: report only a reset of its own.
    rc = sqlite3_reset(m_add_stmt);
    if (stepped && rc != SQLITE_OK)
        std::cerr << "ERROR: Failed to reset add_stmt after insert: " << rc << std::endl;
    return stepped;
}

// Writes the batch in one transaction, so the cost of a commit is paid once and not per event.
// Returns how many were stored: if one insert of ten fails and the commit succeeds, the result is
// 9; a failed commit gives 0.
int OBSqliteStorage::add_events(const std::vector<snowplow::Payload>& payloads)
{
    if (payloads.empty())
        return 0;
    std::vector<std::string> texts;
    texts.reserve(payloads.size());
    for (const snowplow::Payload& payload : payloads)
        texts.push_back(payload.to_json_string());
    // Held from BEGIN to COMMIT, so that no other thread's statement on this connection ends up
    // inside the transaction.
    std::lock_guard<std::mutex> lock(m_db_lock);
    // Without a transaction (it could not begin) every insert commits on its own.
    const bool transaction = exec("BEGIN IMMEDIATE;") == SQLITE_OK;
    int stored = 0;
    for (const std::string& text : texts)
        stored += insert(text) ? 1 : 0;
    if (transaction) {
        const int rc = exec("COMMIT;");
        if (rc != SQLITE_OK) {
            std::cerr << "ERROR: Failed to commit " << stored << " events: " << rc << "; " << m_last_error
                      << std::endl;
            // exec overwrites m_last_error, so the commit's message is printed first. A
            // transaction left open would make the next BEGIN fail.
            exec("ROLLBACK;");
            return 0;
        }
    }
    return stored;
}

// Returns the result of the SELECT alone. removed may be null; it is written only when unreadable
// rows were found and tells whether deleting them worked, so callers set it to false beforehand.
int OBSqliteStorage::select_rows(const std::string& query, std::list<snowplow::EventRow>* rows, bool* removed)
{
    RowCollector collector{rows, {}};
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, query.c_str(), collectRow, &collector, &error);
    if (rc != SQLITE_OK) {
        // Kept for the caller's error line.
        m_last_error = takeMessage(error);
    }
    if (!collector.unreadable.empty()) {
        for (int id : collector.unreadable)
            std::cerr << "ERROR: Removed event row " << id << ": its data is not a JSON object" << std::endl;
        // exec replaces m_last_error even when it succeeds, so the message of the SELECT is saved
        // here and put back afterwards.
        const std::string error = m_last_error;
        const bool deleted = exec("DELETE FROM events WHERE id in (" + joinIds(collector.unreadable) + ");") == SQLITE_OK;
        if (removed)
            *removed = deleted;
        m_last_error = error;
    }
    return rc;
}

// For statements whose rows do not matter. m_last_error is replaced on each call and is empty
// after a success.
int OBSqliteStorage::exec(const std::string& sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
    m_last_error = takeMessage(error);
    return rc;
}

// Appends up to count events, lowest ids first; SQLite takes a negative count as no limit. With
// count 3, ids 1 to 5 and row 2 unreadable, the first pass reads 1 and 3 and deletes 2, and the
// second reads 1, 3 and 4.
void OBSqliteStorage::get_event_rows_batch(std::list<snowplow::EventRow>* rows, int count)
{
    std::lock_guard<std::mutex> lock(m_db_lock);
    const std::string query = "SELECT * FROM events ORDER BY id ASC LIMIT " + std::to_string(count) + ";";
    std::list<snowplow::EventRow> batch;
    bool removed = false;
    int rc = select_rows(query, &batch, &removed);
    // Unreadable rows are gone now: read again so that they do not cut the batch short.
    while (rc == SQLITE_OK && removed) {
        // The next pass returns these rows again, so keeping them would give duplicates. The loop
        // ends because it repeats only after a delete that worked, and a failed delete leaves
        // removed false.
        batch.clear();
        removed = false;
        rc = select_rows(query, &batch, &removed);
    }
    rows->splice(rows->end(), batch);
    if (rc != SQLITE_OK)
        std::cerr << "ERROR: Failed to execute select_range_query: " << rc << "; " << m_last_error << std::endl;
}

void OBSqliteStorage::get_all_event_rows(std::list<snowplow::EventRow>* rows)
{
    std::lock_guard<std::mutex> lock(m_db_lock);
    // One pass is enough: without a LIMIT, an unreadable row takes no place from a readable one.
    const int rc = select_rows("SELECT * FROM events;", rows, nullptr);
    if (rc != SQLITE_OK)
        std::cerr << "ERROR: Failed to execute select_all_query: " << rc << "; " << m_last_error << std::endl;
}

// A failed query is logged and gives 0, the same value as an empty table.
int OBSqliteStorage::count_all_event_rows()
{
    std::lock_guard<std::mutex> lock(m_db_lock);
    int count = 0;
    char* error = nullptr;
    const int rc = sqlite3_exec(
        m_db, "SELECT COUNT(*) FROM events;",
        [](void* context, int columns, char** values, char**) {
            if (columns > 0 && values[0])
                *static_cast<int*>(context) = std::atoi(values[0]);
            return 0;
        },
        &count, &error);
    if (rc != SQLITE_OK) {
        std::cerr << "ERROR: Failed to execute count_query: " << rc << "; " << takeMessage(error) << std::endl;
        return 0;
    }
    return count;
}

void OBSqliteStorage::delete_event_rows_with_ids(const std::list<int>& ids)
{
    if (ids.empty())
        return;
    std::lock_guard<std::mutex> lock(m_db_lock);
    // All ids go into one statement, so they are deleted together or not at all. Ids that are no
    // longer in the table match nothing.
    const int rc = exec("DELETE FROM events WHERE id in (" + joinIds({ids.begin(), ids.end()}) + ");");
    if (rc != SQLITE_OK)
        std::cerr << "ERROR: Failed to execute delete_range_query: " << rc << "; " << m_last_error << std::endl;
}

void OBSqliteStorage::delete_all_event_rows()
{
    std::lock_guard<std::mutex> lock(m_db_lock);
    const int rc = exec("DELETE FROM events;");
    if (rc != SQLITE_OK)
        std::cerr << "ERROR: Failed to execute delete_all_query: " << rc << "; " << m_last_error << std::endl;
}

// Reads the row with id 1, the one set_session writes. Null means no such row, NULL or malformed
// data, or a failed query. Valid JSON of another type is passed on, so the caller has to check its
// shape.
std::unique_ptr<json> OBSqliteStorage::get_session()
{
    std::lock_guard<std::mutex> lock(m_db_lock);
    std::vector<json> sessions;
    char* error = nullptr;
    const int rc = sqlite3_exec(
        m_db, "SELECT * FROM sessions WHERE id = 1;",
        [](void* context, int columns, char** values, char** names) {
            for (int i = 0; i < columns; ++i) {
                if (std::string(names[i]) != "data" || !values[i])
                    continue;
                // With exceptions switched off, malformed text gives a discarded value. An
                // exception must not pass through the C code of SQLite that calls this lambda.
                json data = json::parse(values[i], nullptr, false);
                if (data.is_discarded())
                    std::cerr << "ERROR: Ignored the stored session: its data is not JSON" << std::endl;
                else
                    static_cast<std::vector<json>*>(context)->push_back(std::move(data));
            }
            return 0;
        },
        &sessions, &error);
    if (rc != SQLITE_OK) {
        std::cerr << "ERROR: Failed to execute select_all_query: " << rc << "; " << takeMessage(error) << std::endl;
        return nullptr;
    }
    if (sessions.empty())
        return nullptr;
    return std::make_unique<json>(std::move(sessions.front()));
}

void OBSqliteStorage::set_session(const json& session)
{
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default one would
    // throw.
    const std::string text = session.dump(-1, ' ', false, json::error_handler_t::replace);
    std::lock_guard<std::mutex> lock(m_db_lock);
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO sessions(id,data) values(?1, ?2);", -1, &statement,
                                nullptr);
    if (rc != SQLITE_OK) {
        std::cerr << "ERROR: Cannot prepare session insert statement: " << rc << std::endl;
        sqlite3_finalize(statement);
        return;
    }
    // The id is fixed at 1, so INSERT OR REPLACE overwrites the previous session and the table
    // keeps one current row.
    rc = sqlite3_bind_int(statement, 1, 1);
    if (rc != SQLITE_OK) {
        std::cerr << "ERROR: Failed to bind id to statement: " << rc << std::endl;
        sqlite3_finalize(statement);
        return;
    }
    rc = sqlite3_bind_text(statement, 2, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) {
        std::cerr << "ERROR: Failed to bind data to statement: " << rc << std::endl;
        sqlite3_finalize(statement);
        return;
    }
    rc = sqlite3_step(statement);
    const bool stepped = rc == SQLITE_DONE;
    if (!stepped)
        std::cerr << "ERROR: Failed to execute insert_stmt: " << rc << std::endl;
    rc = sqlite3_reset(statement);
    if (stepped && rc != SQLITE_OK)
        std::cerr << "ERROR: Failed to reset insert_stmt after insert: " << rc << std::endl;
    sqlite3_finalize(statement);
}

void OBSqliteStorage::delete_session()
{
    std::lock_guard<std::mutex> lock(m_db_lock);
    const int rc = exec("DELETE FROM sessions;");
    if (rc != SQLITE_OK)
        std::cerr << "ERROR: Failed to execute delete_all_query: " << rc << "; " << m_last_error << std::endl;
}

} // namespace analytics
