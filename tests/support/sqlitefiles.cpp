/*
 * Inspects a database on disk with plain existence checks and a read-only SQLite connection, so
 * that looking changes nothing.
 */
#include "sqlitefiles.h"

#include <QFile>

#include <sqlite3.h>

namespace testsupport::sqlitefiles {

QStringList filesBeside(const QString &path, const QStringList &suffixes)
{
    QStringList present;
    for (const QString &suffix : suffixes) {
        if (QFile::exists(path + suffix))
            present.append(path + suffix);
    }
    return present;
}

int rowsInFile(const QString &path, const QString &table)
{
    // Opened immutable: SQLite reads the file as it is, with no journal.
    sqlite3 *db = nullptr;
    const QByteArray uri = "file:" + QFile::encodeName(path) + "?immutable=1";
    const QByteArray query = "SELECT COUNT(*) FROM \"" + table.toUtf8() + "\";";
    // Stays -1 when opening, preparing or stepping fails, for example because the table does not
    // exist.
    int rows = -1;
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, query.constData(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            rows = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    // A failed open can still hand out a handle that has to be closed; closing a null one does
    // nothing.
    sqlite3_close(db);
    return rows;
}

} // namespace testsupport::sqlitefiles
