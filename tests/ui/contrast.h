#pragma once
// Text contrast as the accessibility guidelines define it (relative luminance of sRGB colours).

#include <QHash>
#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cmath>

namespace contrast {

inline double relativeLuminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double ratio(QRgb a, QRgb b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The most common colour of the area (its background) and the contrast of the pixel that
// differs most from it (the text's own colour, away from its anti-aliased edges).
inline double textContrast(const QImage &image, const QRect &area, QRgb *background = nullptr)
{
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    const QRect box = area & picture.rect();
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, ratio(it.key(), common));
    if (background)
        *background = common;
    return best;
}

// The bounds of what is drawn in the area: the pixels that stand out from the area's
// background (a contrast of at least 1.5 with it).
inline QRect inkBox(const QImage &image, const QRect &area)
{
    QRgb background = 0;
    textContrast(image, area, &background);
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    const QRect box = area & picture.rect();
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (ratio(picture.pixel(x, y), background) >= 1.5)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

inline int inkWidth(const QImage &image, const QRect &area)
{
    return inkBox(image, area).width();
}

} // namespace contrast
