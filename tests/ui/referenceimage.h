#pragma once
// Compares a grabbed window picture with its committed reference under tests/ui/reference/.
// OB_UPDATE_REFERENCE=1 (tools/update-ui-references.sh) writes the reference instead. A picture
// that does not match is written next to the test program, under ui-actual/, for inspection.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QString>

namespace reference {

// Pixels whose summed channel difference is above this count as different (anti-aliasing and
// gradients may move by a few levels).
constexpr int kChannelTolerance = 48;
// Share of different pixels a picture may have and still match.
constexpr double kPixelShare = 0.004;

enum class Outcome { Matches, Written, Differs };

inline Outcome compare(const QImage &grabbed, const QString &name, QString *message)
{
    const QImage actual = grabbed.convertToFormat(QImage::Format_RGB32);
    const QString referencePath = QStringLiteral(OB_SOURCE_DIR "/tests/ui/reference/%1.png").arg(name);
    if (qEnvironmentVariableIsSet("OB_UPDATE_REFERENCE")) {
        if (!actual.save(referencePath)) {
            *message = QStringLiteral("cannot write %1").arg(referencePath);
            return Outcome::Differs;
        }
        *message = QStringLiteral("reference written: %1").arg(referencePath);
        return Outcome::Written;
    }

    const QString actualDir = QCoreApplication::applicationDirPath() + QStringLiteral("/ui-actual");
    const QString actualPath = actualDir + QLatin1Char('/') + name + QStringLiteral(".png");
    auto keep = [&]() {
        QDir().mkpath(actualDir);
        actual.save(actualPath);
    };

    QImage expected(referencePath);
    if (expected.isNull()) {
        keep();
        *message = QStringLiteral("no reference %1 (run tools/update-ui-references.sh); picture saved as %2")
                       .arg(referencePath, actualPath);
        return Outcome::Differs;
    }
    expected = expected.convertToFormat(QImage::Format_RGB32);
    if (expected.size() != actual.size()) {
        keep();
        *message = QStringLiteral("size %1x%2, reference %3x%4; picture saved as %5")
                       .arg(actual.width()).arg(actual.height())
                       .arg(expected.width()).arg(expected.height()).arg(actualPath);
        return Outcome::Differs;
    }
    qint64 differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const QRgb *r = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int d = qAbs(qRed(a[x]) - qRed(r[x])) + qAbs(qGreen(a[x]) - qGreen(r[x]))
                + qAbs(qBlue(a[x]) - qBlue(r[x]));
            if (d > kChannelTolerance)
                ++differing;
        }
    }
    const double share = double(differing) / (double(actual.width()) * actual.height());
    if (share > kPixelShare) {
        keep();
        *message = QStringLiteral("%1 % of the pixels differ from %2; picture saved as %3")
                       .arg(share * 100, 0, 'f', 2).arg(referencePath, actualPath);
        return Outcome::Differs;
    }
    return Outcome::Matches;
}

} // namespace reference
