#pragma once

#include <string>

namespace utils {

// UI languages known to the analytics schemas, in the order of their numeric values 0..29.
enum class GeneralLang : int {
    AR, CA, CS, DA, DE, EL, EN, ES, ET, FI, FR, HU, IT, JA, LT,
    NB, NL, NN, PL, PT, RO, RU, SK, SL, SV, TR, UK, VI, ZH_CN, ZH_TW,
};

class GeneralLangUtils {
public:
    // The language code ("ar" ... "zh-cn", "zh-tw"); "en" for any value outside the list.
    static std::string generalLangToString(GeneralLang lang);
};

} // namespace utils
