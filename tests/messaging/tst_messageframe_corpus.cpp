/*
 * Runs stored inputs through the fuzz entry, then pins how the frame parser reports errors: an
 * object leaves the error empty, while an array or broken JSON gives an empty object and a text.
 */
#include <messaging/messageframe.h>

#include <QDir>
#include <QFile>
#include <QtTest>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

// Replays the fuzzing corpus (seeds and any crash inputs saved there) through the fuzz entry.
class TestMessageFrameCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay()
    {
        const QDir corpus(QStringLiteral(OB_SOURCE_DIR "/tests/messaging/corpus"));
        const QStringList files = corpus.entryList(QDir::Files);
        // Without this check a missing or empty folder would pass, as the loop would have nothing
        // to run.
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())),
                     0);
        }
    }

    void readsOnlyObjects()
    {
        QString error;
        QCOMPARE(halcyon::parseMessageFrame("{\"subject\":\"a\"}", &error).value("subject").toString(),
                 QString("a"));
        QVERIFY(error.isEmpty());
        QVERIFY(halcyon::parseMessageFrame("[{\"subject\":\"a\"}]", &error).isEmpty());
        QCOMPARE(error, QString("not a JSON object"));
        // 5000 braces that are opened and not closed must end in an error; its wording is left
        // open.
        QVERIFY(halcyon::parseMessageFrame(QByteArray(5000, '{'), &error).isEmpty());
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMessageFrameCorpus)
#include "tst_messageframe_corpus.moc"
