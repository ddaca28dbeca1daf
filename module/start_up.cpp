// What runs when the module is loaded. It is all in one file, because only there is the order of construction fixed.

#include <string>

#include "items/common/identity.h"
#include "module/module_path.h"
#include "module/texts.h"
#include "module/version.h"

namespace kvr {

const CStrPP vendorName = identity::manufacturerName;
const CStrPP deviceName = identity::deviceName;
const CStrPP deviceClass = "Level (Radar)";
const CStrPP helpFileName = KVR_MODULE_NAME ".html";
const CStrPP versionLabel = "Version:";
const CStrPP moduleVersion = KVR_VERSION;
const CStrPP secondaryVersion = "1.0.1";
const CStrPP technicalDescription = (std::to_string(protocolId) + ":" + std::to_string(identity::manufacturerCode) +
                                     ";" + std::to_string(identity::identNumber) + ",1,1")
                                        .c_str();
const CStrPP buildDate = "Wed May 11 21:16:37 2016";
CStrPP moduleBasePath;
CStrPP modulePath;

namespace {

class CModuleApp {
public:
    CModuleApp() { InitInstance(); }

private:
    /// Never fails the load: a module that doesn't know its path can still describe the device.
    static void InitInstance() {
        modulePath = findModulePath(fileSystem());
        moduleBasePath = withoutExtension(modulePath);
    }
};

const CModuleApp application;

}  // namespace

}  // namespace kvr
