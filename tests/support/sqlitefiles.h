#pragma once

#include <QString>
#include <QStringList>

// What an SQLite database left on disk: the database file alone, and the files beside it.
namespace testsupport::sqlitefiles {

// The files beside the database at `path`, named by their suffixes, that are there: by default
// the write-ahead log and its index (-wal, -shm), which go back into the database when the last
// connection closes it cleanly.
QStringList filesBeside(const QString &path, const QStringList &suffixes = {QStringLiteral("-wal"), QStringLiteral("-shm")});

// The rows of `table` in the database file alone, read without any journal (none is looked for or
// made); -1 when it cannot be read.
int rowsInFile(const QString &path, const QString &table);

} // namespace testsupport::sqlitefiles
