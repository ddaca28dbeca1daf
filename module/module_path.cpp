#include "module/module_path.h"

namespace kvr {
namespace {

constexpr std::size_t usualPathLimit = 260;
constexpr std::size_t driveLength = 2;  // "C:"

std::string wholeFileName(IFileSystem& files) {
    // A name that fills the buffer may have been cut short.
    for (std::size_t size = usualPathLimit;; size *= 2) {
        std::string buffer(size, '\0');
        if (const std::size_t length = files.getModuleFileName(buffer); length < size) {
            return buffer.substr(0, length);
        }
    }
}

std::string withStoredNames(IFileSystem& files, const std::string& given) {
    std::size_t separator = given.find('\\', driveLength);
    std::string path = given.substr(0, separator);
    while (separator != std::string::npos) {
        separator = given.find('\\', separator + 1);
        const std::optional<std::string> name = files.findStoredName(given.substr(0, separator));
        if (!name || hasLostCharacters(*name)) {
            return given;
        }
        path += '\\' + *name;
    }
    return path;
}

}  // namespace

bool hasLostCharacters(std::string_view path) {
    constexpr std::string_view longPathPrefix = R"(\\?\)";
    return path.find('?', path.starts_with(longPathPrefix) ? longPathPrefix.size() : 0) != std::string_view::npos;
}

CStrPP findModulePath(IFileSystem& files) { return withStoredNames(files, wholeFileName(files)).c_str(); }

CStrPP withoutExtension(const CStrPP& path) {
    const int dot = path.FindLast(".");
    return dot < 0 ? path : path.Left(dot);
}

}  // namespace kvr
