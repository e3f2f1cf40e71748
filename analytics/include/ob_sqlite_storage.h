#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <analytics/snowplow/stores.h>

struct sqlite3;
struct sqlite3_stmt;

namespace analytics {

using json = nlohmann::json;

// Events waiting to be sent and the client session record, in one SQLite file (WAL journal).
// Tables: events(id INTEGER PRIMARY KEY, data STRING) with one compact JSON payload a row, in
// order of insertion, and sessions(id INTEGER PRIMARY KEY, data STRING) with at most row 1.
// Every public operation holds the store's mutex, so the host's thread and the emitter's thread
// may use one store at once. Only the constructor throws; other failures are one line on the
// standard error stream. A row whose data is not a JSON object is reported and removed when
// it is read, so it cannot block the rows behind it.
class OBSqliteStorage : public snowplow::EventStore, public snowplow::SessionStore {
public:
    // Opens (creates when missing) the database. Throws std::runtime_error starting "FATAL: ".
    explicit OBSqliteStorage(const std::string& path);
    ~OBSqliteStorage() override;
    OBSqliteStorage(const OBSqliteStorage&) = delete;
    OBSqliteStorage& operator=(const OBSqliteStorage&) = delete;

    void add_event(const snowplow::Payload& payload) override;
    // Inserts the payloads in order, in one transaction (one synced commit for all of them).
    // Gives the number of rows stored; a payload that fails is reported as add_event reports it.
    int add_events(const std::vector<snowplow::Payload>& payloads);
    void get_event_rows_batch(std::list<snowplow::EventRow>* rows, int count) override;
    void delete_event_rows_with_ids(const std::list<int>& ids) override;

    std::unique_ptr<json> get_session() override;
    void set_session(const json& session) override;
    void delete_session() override;

    int count_all_event_rows();
    void get_all_event_rows(std::list<snowplow::EventRow>* rows);
    void delete_all_event_rows();

private:
    // Binds and steps the kept insert statement. Caller holds the mutex.
    bool insert(const std::string& text);
    // Runs a SELECT on the events table and appends the parsed rows; unreadable rows are
    // reported and deleted (removed: whether that deletion succeeded). Caller holds the mutex.
    int select_rows(const std::string& query, std::list<snowplow::EventRow>* rows, bool* removed);
    // Runs a statement without results; returns SQLite's result code.
    int exec(const std::string& sql);

    std::string m_db_path;
    std::mutex m_db_lock;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_add_stmt = nullptr;
    std::string m_last_error; // SQLite's message for the last failed statement
};

} // namespace analytics
