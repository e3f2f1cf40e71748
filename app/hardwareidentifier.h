#pragma once

#include <QString>

namespace platform {
class HardwareInfo;
}

namespace halcyon {

// A stable identifier of this machine: "H/" (first disk's serial), "M/" (first network
// adapter's address) or "R/" (random), followed by the upper-case SHA-1 of that value, so the
// value itself never leaves the machine.
class HardwareIdentifier
{
public:
    // Computed once per process (again while it comes out empty).
    static QString GUID();

    // The serial number of the first physical disk, or empty text.
    static QString _getWinHDIdentifier();

    // The identifier (not yet upper-cased) from the given machine description.
    static QString buildIdentifier(const platform::HardwareInfo &hardware);

    // Lower-case hexadecimal SHA-1 of the value's UTF-8 bytes.
    static QString digestText(const QString &value);
};

} // namespace halcyon
