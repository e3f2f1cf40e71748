// Runs the proxy-answer fuzz entry over the seed answers and over deterministic mutations of
// them, so that the ordinary build exercises what the fuzzer does.

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Nothing is asserted about the outcome of an input; a failure shows as a crash, a hang or a
// sanitizer report.
class TestProxyReplyFuzz : public QObject
{
    Q_OBJECT
private slots:
    void seedsAndMutations()
    {
        const QDir seeds(QStringLiteral(OB_SOURCE_DIR "/tests/obrtc/fuzz/seeds"));
        const QStringList names = seeds.entryList(QDir::Files);
        QVERIFY(!names.isEmpty());
        // The fixed seed makes runs repeatable. One generator serves all files, so adding or
        // removing a seed file changes the mutations of those read after it.
        QRandomGenerator random(20240601);
        for (const QString &name : names) {
            QFile file(seeds.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray seed = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(seed.constData()), size_t(seed.size()));
            for (int round = 0; round < 3000; ++round) {
                // Each round starts again from the intact seed, so edits pile up only within a
                // round, 1 to 8 of them.
                QByteArray mutated = seed;
                const int edits = 1 + int(random.bounded(8));
                // A removal can empty the array, and the edits below need at least one byte to
                // index.
                for (int e = 0; e < edits && !mutated.isEmpty(); ++e) {
                    const int at = int(random.bounded(mutated.size()));
                    switch (random.bounded(4)) {
                    case 0:
                        mutated[at] = char(random.bounded(256));
                        break;
                    case 1:
                        // QByteArray clips the length at the end: removing 16 bytes at position 10
                        // of 12 takes only 2.
                        mutated.remove(at, 1 + int(random.bounded(16)));
                        break;
                    case 2:
                        // Repeats a slice of up to 64 bytes of the input itself at another place,
                        // which makes inputs grow.
                        mutated.insert(at, mutated.mid(int(random.bounded(mutated.size())), 1 + int(random.bounded(64))));
                        break;
                    default:
                        // Byte 0 is the mode byte of the fuzz entry, so this edit can switch
                        // handshake, credentials and read size while the answer stays the same.
                        mutated[0] = char(random.bounded(256));
                        break;
                    }
                }
                LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(mutated.constData()), size_t(mutated.size()));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestProxyReplyFuzz)
#include "replay.moc"
