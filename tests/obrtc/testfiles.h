#pragma once

// Files for the transfer tests: written in blocks of pseudo-random bytes, compared by digest.
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

// The SHA-256 of a file in hex; empty when it cannot be read.
inline QByteArray sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

// A file of pseudo-random bytes written in blocks, never held whole in memory.
inline bool writeFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QRandomGenerator generator{quint32(size)};
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        generator.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
        const qint64 count = qMin<qint64>(block.size(), size - done);
        if (file.write(block.constData(), count) != count)
            return false;
        done += count;
    }
    return true;
}
