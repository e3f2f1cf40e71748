// Feeds arbitrary update service answers to the update checker's reading of them, against a
// running version: the first line is the running version, the rest the answer's body. An offer
// is only ever of a newer version, with a size that is not negative.
#include <net/update/updateanswer.h>
#include <net/update/versioncompare.h>

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QString running = QString::fromUtf8(newline < 0 ? QByteArray() : bytes.left(newline));
    const QByteArray body = newline < 0 ? bytes : bytes.mid(newline + 1);

    halcyon::UpdateOffer offer;
    const halcyon::UpdateAnswer answer = halcyon::readUpdateAnswer(body, running, &offer);
    if (answer != halcyon::UpdateAnswer::Offered) {
        if (!offer.appVersionTag.isEmpty() || offer.downloadSize != 0)
            std::abort();
        return 0;
    }
    if (!halcyon::newerVersion(offer.appVersionTag, running) || offer.downloadSize < 0)
        std::abort();
    return 0;
}
