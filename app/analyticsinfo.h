#pragma once

// Facts about this computer that travel with every analytics event: its operating system, its
// primary display and its maker and model. Each gives a complete context: what the system does
// not tell becomes "unknown" ("0x0" for the display).

#include <QObject>
#include <QSizeF>
#include <QString>

#include <functional>
#include <utility>

#include <analytics/contexts_common.h>

namespace halcyon::obanalytics {

class OsInfoUtils : public QObject
{
    Q_OBJECT
public:
    contexts::common::os_info::v1_0_0::OsInfo getOsInfo() const;

    // The getter's text, or fallback when it throws.
    static QString valueOr(const std::function<QString()> &getter, const QString &fallback);
    // "dark" or "light" from the desktop's colour-scheme setting, "unknown" when the desktop
    // does not tell.
    static QString theme();
    // "dark" for the colour scheme's "prefer dark" value (1), "light" for any other number,
    // "unknown" when the value is not a number.
    static QString themeOfColourScheme(const QVariant &value);
    // By the primary screen's diagonal: "mobile", "tablet", "desktop" or "large_screen".
    static QString platformType();
    static QString platformTypeOf(const QSizeF &size, qreal dotsPerInchX, qreal dotsPerInchY);
};

class DisplayInfoUtils : public QObject
{
    Q_OBJECT
public:
    // The primary screen's size in device pixels, as "1920x1080".
    contexts::common::display_info::v1_0_0::DisplayInfo getDisplayInfo() const;
};

class DeviceInfoUtils : public QObject
{
    Q_OBJECT
public:
    contexts::common::device_info::v1_0_0::DeviceInfo getDeviceInfo() const;
    // (manufacturer, model) from the firmware's system information under dmiFolder, each
    // "unknown" when absent or empty.
    static std::pair<QString, QString> queryComputerSystem(const QString &dmiFolder = QStringLiteral("/sys/class/dmi/id"));
};

} // namespace halcyon::obanalytics
