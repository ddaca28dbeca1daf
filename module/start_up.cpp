// What runs when the module is loaded: the application object, which finds the module's path. It is in one file with
// the paths, because only there are they sure to be constructed first. The texts of texts.h are constants.

#include <new>
#include <utility>

#include "module/module_path.h"
#include "module/texts.h"

namespace kvr {

CStrPP moduleBasePath;
CStrPP modulePath;

namespace {

class CModuleApp {
public:
    CModuleApp() { InitInstance(); }

private:
    /// Never fails the load: a module that doesn't know its path can still describe the device. An exception here
    /// would leave a constructor that the system's loader runs, and end the host's process.
    static void InitInstance() noexcept {
        try {
            CStrPP path = findModulePath(fileSystem());
            CStrPP basePath = withoutExtension(path);
            modulePath = std::move(path);
            moduleBasePath = std::move(basePath);
        } catch (const std::bad_alloc&) {
            // Both stay empty, as when the system gives no path: registering then fails, and the rest works.
        }
    }
};

const CModuleApp application;

}  // namespace

}  // namespace kvr
