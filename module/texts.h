#pragma once

#include <array>
#include <string_view>

#include "items/common/identity.h"
#include "library/text.h"
#include "module/version.h"

// The module-wide texts. The compiler writes them, so that loading the module builds none: each becomes a CStrPP
// only where it is handed over, and a failed allocation then fails that call instead of the load.
namespace kvr {

/// PROFIBUS, as the host numbers its protocols.
inline constexpr int protocolId = 1;
/// The host's number for the class that `deviceClass` names.
inline constexpr int deviceClassId = 11;

namespace detail {

/// "protocol:maker;device,1,1", the form in which a host searches the registry for a module.
inline constexpr auto technicalDescription = [] {
    std::array<char, 32> text{};
    std::size_t length = 0;
    const auto put = [&](std::string_view part) {
        for (const char character : part) {
            text.at(length++) = character;  // past the end, the build fails
        }
    };
    const auto putNumber = [&](int number) {
        char digits[12] = {};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number > 0);
        while (count > 0) {
            put({&digits[--count], 1});
        }
    };
    putNumber(protocolId);
    put(":");
    putNumber(identity::manufacturerCode);
    put(";");
    putNumber(identity::identNumber);
    put(",1,1");
    text.at(length) = '\0';
    return text;
}();

}  // namespace detail

inline constexpr const char* vendorName = identity::manufacturerName;
inline constexpr const char* deviceName = identity::deviceName;
inline constexpr const char* deviceClass = "Level (Radar)";
inline constexpr const char* helpFileName = KVR_MODULE_NAME ".html";
inline constexpr const char* versionLabel = "Version:";
inline constexpr const char* moduleVersion = KVR_VERSION;
inline constexpr const char* secondaryVersion = "1.0.1";
inline constexpr const char* technicalDescription = detail::technicalDescription.data();
inline constexpr const char* buildDate = "Wed May 11 21:16:37 2016";

/// The module's own file, with long names, found at load by start_up.cpp. Empty if the system gives no path or there
/// was no memory to find it.
extern CStrPP modulePath;
/// `modulePath` without its extension, and empty with it.
extern CStrPP moduleBasePath;

}  // namespace kvr
