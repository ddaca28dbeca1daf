#pragma once

#include "library/text.h"

// The module-wide texts, defined in start_up.cpp. They are final before the host can call any export.
namespace kvr {

/// PROFIBUS, as the host numbers its protocols.
inline constexpr int protocolId = 1;
/// The host's number for the class that `deviceClass` names.
inline constexpr int deviceClassId = 11;

extern const CStrPP vendorName;
extern const CStrPP deviceName;
extern const CStrPP deviceClass;
extern const CStrPP helpFileName;
extern const CStrPP versionLabel;
extern const CStrPP moduleVersion;
extern const CStrPP secondaryVersion;
extern const CStrPP technicalDescription;
extern const CStrPP buildDate;
/// `modulePath` without its extension.
extern CStrPP moduleBasePath;
/// The module's own file, with long names.
extern CStrPP modulePath;

}  // namespace kvr
