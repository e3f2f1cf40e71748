/*
 * Describes the surroundings an event came from, as contexts to attach to it. In each namespace a
 * base class passes the vendor and schema name to BaseContext, and a versioned class adds the
 * version, its fields and its own to_json(). Constructors move their strings in without checking
 * them, so empty ones are accepted. The 1-1-0 application context is the one that converts an
 * argument, from a language enum to text.
 */
#pragma once

// Contexts of the "com.orbano.common" vendor: operating system, application, display, device.

#include <analytics/base_context.h>
#include <analytics/general_lang.h>

namespace contexts::common {

namespace os_info {
class OsInfoBase : public contexts::BaseContext {
public:
    explicit OsInfoBase(std::string version)
        : BaseContext("com.orbano.common", "ctx-os-info", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class OsInfo : public OsInfoBase {
public:
    // The version parameter fills the field of that name; the schema's version is the literal
    // "1-0-0" given to the base and kept apart as schema_version. All seven parameters are
    // strings, so two swapped arguments still compile.
    OsInfo(std::string name, std::string version, std::string version_name, std::string platform_type,
           std::string platform_vendor, std::string theme, std::string timezone)
        : OsInfoBase("1-0-0"), name(std::move(name)), version(std::move(version)),
          version_name(std::move(version_name)), platform_type(std::move(platform_type)),
          platform_vendor(std::move(platform_vendor)), theme(std::move(theme)), timezone(std::move(timezone))
    {
    }
    json to_json() const override;

    std::string name;
    std::string version;
    std::string version_name;
    std::string platform_type;
    std::string platform_vendor;
    std::string theme;
    std::string timezone;
};
} // namespace v1_0_0
} // namespace os_info

namespace app_info {
class AppInfoBase : public contexts::BaseContext {
public:
    explicit AppInfoBase(std::string version)
        : BaseContext("com.orbano.common", "ctx-app-info", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class AppInfo : public AppInfoBase {
public:
    AppInfo(std::string flavour, std::string version, std::string revision)
        : AppInfoBase("1-0-0"), flavour(std::move(flavour)), version(std::move(version)),
          revision(std::move(revision))
    {
    }
    json to_json() const override;

    std::string flavour;
    std::string version;
    std::string revision;
};
} // namespace v1_0_0

namespace v1_1_0 {
// Not derived from the 1-0-0 AppInfo, so isSameType() is false between the two. With only a 1-0-0
// object registered, Analytics::replace_global_context appends this one beside it instead of
// replacing it.
class AppInfo : public AppInfoBase {
public:
    // In the last initialiser, the inner lang is the enum parameter and the outer one the string
    // member. ZH_CN is stored as "zh-cn", and a value outside the enum's list as "en".
    AppInfo(std::string flavour, std::string version, std::string revision, utils::GeneralLang lang)
        : AppInfoBase("1-1-0"), flavour(std::move(flavour)), version(std::move(version)),
          revision(std::move(revision)), lang(utils::GeneralLangUtils::generalLangToString(lang))
    {
    }
    json to_json() const override;

    std::string flavour;
    std::string version;
    std::string revision;
    std::string lang; // language code
};
} // namespace v1_1_0
} // namespace app_info

namespace display_info {
class DisplayInfoBase : public contexts::BaseContext {
public:
    explicit DisplayInfoBase(std::string version)
        : BaseContext("com.orbano.common", "ctx-display-info", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class DisplayInfo : public DisplayInfoBase {
public:
    explicit DisplayInfo(std::string window_size)
        : DisplayInfoBase("1-0-0"), window_size(std::move(window_size))
    {
    }
    json to_json() const override;

    std::string window_size; // width "x" height, e.g. "1920x1080"
};
} // namespace v1_0_0
} // namespace display_info

namespace device_info {
class DeviceInfoBase : public contexts::BaseContext {
public:
    explicit DeviceInfoBase(std::string version)
        : BaseContext("com.orbano.common", "ctx-device-info", std::move(version))
    {
    }
    json to_json() const override;
};

namespace v1_0_0 {
class DeviceInfo : public DeviceInfoBase {
public:
    DeviceInfo(std::string vendor, std::string model)
        : DeviceInfoBase("1-0-0"), vendor(std::move(vendor)), model(std::move(model))
    {
    }
    json to_json() const override;

    // Separate from schema_vendor, which stays "com.orbano.common" whatever is passed here.
    std::string vendor;
    std::string model;
};
} // namespace v1_0_0
} // namespace device_info

} // namespace contexts::common
