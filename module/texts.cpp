#include "module/texts.h"

#include <string>

#include "items/common/identity.h"

namespace kvr {

const CStrPP vendorName = identity::manufacturerName;
const CStrPP deviceName = identity::deviceName;
const CStrPP deviceClass = "Level (Radar)";
const CStrPP helpFileName = "KVROVPB40400101.html";
const CStrPP versionLabel = "Version:";
const CStrPP moduleVersion = "1.5.155.349";
const CStrPP secondaryVersion = "1.0.1";
const CStrPP technicalDescription = (std::to_string(protocolId) + ":" + std::to_string(identity::manufacturerCode) +
                                     ";" + std::to_string(identity::identNumber) + ",1,1")
                                        .c_str();
const CStrPP buildDate = "Wed May 11 21:16:37 2016";
CStrPP moduleBasePath;
CStrPP modulePath;

}  // namespace kvr
