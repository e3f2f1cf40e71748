/*
 * Reads operating system, screen and firmware details through Qt, the desktop portal and sysfs,
 * and packs them into analytics context objects. The context getters query the system afresh on
 * every call and keep nothing. The rules that classify a theme or a screen are split from the code
 * that fetches their input, so they can be run on given values as well.
 */
#include <app/analyticsinfo.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QTimeZone>

#include <cmath>
#include <exception>

namespace halcyon::obanalytics {

namespace {

const QString kUnknown = QStringLiteral("unknown");
// A desktop that does not answer at once is taken as one that does not tell.
constexpr int kColourSchemeTimeoutMs = 1000;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QString firmwareText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kUnknown;
    // Sysfs text ends in a newline, which trimmed() removes; a file of nothing but blanks
    // therefore counts as empty.
    const QString text = QString::fromUtf8(file.read(4096)).trimmed();
    return text.isEmpty() ? kUnknown : text;
}

} // namespace

QString OsInfoUtils::valueOr(const std::function<QString()> &getter, const QString &fallback)
{
    try {
        return getter();
    } catch (...) {
        return fallback;
    }
}

QString OsInfoUtils::themeOfColourScheme(const QVariant &value)
{
    QVariant plain = value;
    // The settings portal wraps its value in one or two variants.
    while (plain.canConvert<QDBusVariant>() && plain.userType() == qMetaTypeId<QDBusVariant>())
        plain = plain.value<QDBusVariant>().variant();
    bool isNumber = false;
    const uint scheme = plain.toUInt(&isNumber);
    // A string is refused even though toUInt() would accept the text "1"; an invalid variant
    // already fails the conversion.
    if (!isNumber || plain.userType() == QMetaType::QString)
        return kUnknown;
    return scheme == 1 ? QStringLiteral("dark") : QStringLiteral("light");
}

QString OsInfoUtils::theme()
{
    try {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return kUnknown;
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
        call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
        // Blocks the calling thread until the reply or the timeout, so getOsInfo() can take about
        // a second longer on a desktop that stays silent.
        const QDBusMessage reply = bus.call(call, QDBus::Block, kColourSchemeTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return kUnknown;
        return themeOfColourScheme(reply.arguments().constFirst());
    } catch (...) {
        return kUnknown;
    }
}

QString OsInfoUtils::platformTypeOf(const QSizeF &size, qreal dotsPerInchX, qreal dotsPerInchY)
{
    // Where the axes differ, the lower density is used, which gives the larger diagonal.
    const double density = std::min(dotsPerInchX, dotsPerInchY);
    // Written as a negation so that NaN is caught along with zero and negative values before the
    // division.
    if (!(density > 0))
        return QStringLiteral("large_screen");
    // Pythagoras in dots, divided by dots per inch: 1920x1080 at 96 gives about 2203 / 96 = 22.9,
    // a "desktop". The upper bounds below are inclusive, so exactly 7 is still "mobile".
    const float diagonal = float(std::sqrt(double(size.width()) * size.width() + double(size.height()) * size.height())
                                 / density);
    if (diagonal <= 7)
        return QStringLiteral("mobile");
    if (diagonal <= 12)
        return QStringLiteral("tablet");
    if (diagonal <= 32)
        return QStringLiteral("desktop");
    return QStringLiteral("large_screen");
}

QString OsInfoUtils::platformType()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QStringLiteral("large_screen");
    // Logical density follows the desktop's font settings rather than the measured panel, so the
    // inches are nominal and one panel can change class with the settings.
    return platformTypeOf(screen->size(), screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY());
}

contexts::common::os_info::v1_0_0::OsInfo OsInfoUtils::getOsInfo() const
{
    const QString name = valueOr([] { return QSysInfo::productType(); }, kUnknown);
    // The kernel's release goes in as the version, the distribution's own release as the version
    // name.
    const QString version = valueOr([] { return QSysInfo::kernelVersion(); }, kUnknown);
    const QString versionName = valueOr([] { return QSysInfo::productVersion(); }, kUnknown);
    // The whole identifier is lower-cased: "Europe/Madrid" is sent as "europe/madrid".
    const QString timezone = QString::fromUtf8(QTimeZone::systemTimeZoneId()).toLower();
    return contexts::common::os_info::v1_0_0::OsInfo(utf8(name), utf8(version), utf8(versionName),
                                                      utf8(platformType()), utf8(kUnknown), utf8(theme()),
                                                      utf8(timezone));
}

contexts::common::display_info::v1_0_0::DisplayInfo DisplayInfoUtils::getDisplayInfo() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return contexts::common::display_info::v1_0_0::DisplayInfo("0x0");
    // QScreen::size() is in device-independent pixels: 1280x720 at a ratio of 1.5 gives 1920x1080.
    // toSize() rounds fractions to the nearest pixel.
    const QSize pixels = (QSizeF(screen->size()) * screen->devicePixelRatio()).toSize();
    return contexts::common::display_info::v1_0_0::DisplayInfo(
        utf8(QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height())));
}

std::pair<QString, QString> DeviceInfoUtils::queryComputerSystem(const QString &dmiFolder)
{
    // The two files are read independently, so a missing vendor does not lose the model.
    return {firmwareText(dmiFolder + QStringLiteral("/sys_vendor")),
            firmwareText(dmiFolder + QStringLiteral("/product_name"))};
}

contexts::common::device_info::v1_0_0::DeviceInfo DeviceInfoUtils::getDeviceInfo() const
{
    const auto [vendor, model] = queryComputerSystem();
    return contexts::common::device_info::v1_0_0::DeviceInfo(utf8(vendor), utf8(model));
}

} // namespace halcyon::obanalytics
