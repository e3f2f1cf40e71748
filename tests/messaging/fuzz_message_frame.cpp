// Feeds arbitrary bytes to the reader of received signalling frames. Fuzzed under the sanitizers
// by the test fuzz_signalling (tests/fuzz), and replayed over the seed corpus by
// tst_messageframe_corpus.
#include <messaging/messageframe.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString error;
    const QJsonObject message =
        halcyon::parseMessageFrame(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &error);
    (void)message.value(QStringLiteral("subject")).toString();
    (void)message.value(QStringLiteral("body")).toObject().value(QStringLiteral("nodes")).toArray();
    return 0;
}
