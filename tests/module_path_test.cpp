// How the module finds its own path.

#include "module/module_path.h"

#include <iostream>
#include <map>
#include <sstream>

#include "standin/kvrhost/command_line.h"
#include "tests/support/module_test.h"
#include "tests/support/temporary_folder.h"

namespace kvr::test {
namespace {

class TableFileSystem final : public IFileSystem {
public:
    explicit TableFileSystem(std::string name) : fileName(std::move(name)) {}

    std::size_t getModuleFileName(std::span<char> buffer) override {
        const std::size_t length = fileName.copy(buffer.data(), buffer.size());
        buffer[std::min(length, buffer.size() - 1)] = '\0';  // as Windows does, even over the last character
        return length;
    }

    std::optional<std::string> findStoredName(const std::string& path) override {
        lookUps.push_back(path);
        const auto found = storedNames.find(path);
        return found == storedNames.end() ? std::nullopt : std::optional(found->second);
    }

    Names lookUps;

private:
    std::string fileName;
    std::map<std::string, std::string> storedNames = {
        {R"(c:\MODULE~1.DLL)", "Module One.dll"},
        {R"(c:\PROGRA~1)", "Program Files"},
        {R"(c:\PROGRA~1\dtm)", "DTM"},
        {R"(c:\PROGRA~1\dtm\MODULE~1.DLL)", "Module Two.dll"},
        {R"(c:\PROGRA~1\locked\MODULE~1.DLL)", "Module Three.dll"},
        {R"(c:\ABCD~1)", "??"},
        {R"(c:\ABCD~1\MODULE~1.DLL)", "Module Four.dll"},
    };
};

TEST(ModulePath, HasTheStoredNamesOrStaysAsGiven) {
    const struct {
        const char* given;
        const char* path;
        std::size_t lookUps;
    } cases[] = {
        {R"(c:\MODULE~1.DLL)", R"(c:\Module One.dll)", 1},
        {R"(c:\PROGRA~1\dtm\MODULE~1.DLL)", R"(c:\Program Files\DTM\Module Two.dll)", 3},
        {R"(c:\PROGRA~1\locked\MODULE~1.DLL)", R"(c:\PROGRA~1\locked\MODULE~1.DLL)", 2},
        {R"(c:\PROGRA~1\dtm\GONE.DLL)", R"(c:\PROGRA~1\dtm\GONE.DLL)", 3},
        {R"(c:\ABCD~1\MODULE~1.DLL)", R"(c:\ABCD~1\MODULE~1.DLL)", 1},
        {R"(\\server\share\module.dll)", R"(\\server\share\module.dll)", 1},
        {R"(a\module.dll)", R"(a\module.dll)", 0},
        {"m", "m", 0},
        {"", "", 0},
    };
    for (const auto& [given, path, lookUps] : cases) {
        TableFileSystem files(given);
        EXPECT_STREQ(findModulePath(files).ptr(), path);
        EXPECT_THAT(files.lookUps, ::testing::SizeIs(lookUps)) << given;
    }
}

TEST(ModulePath, IsNeverCutShort) {
    for (const std::size_t length : {259u, 260u, 261u, 520u, 32767u}) {
        const std::string name = "c:\\" + std::string(length - 7, 'x') + ".dll";
        TableFileSystem files(name);
        EXPECT_EQ(findModulePath(files).ptr(), name) << length;
    }
}

TEST(ModulePath, BasePathEndsBeforeTheLastDot) {
    EXPECT_STREQ(withoutExtension(R"(c:\v1.5\module.dll)").ptr(), R"(c:\v1.5\module)");
    EXPECT_STREQ(withoutExtension(R"(c:\v1.5\module)").ptr(), R"(c:\v1)");
    EXPECT_STREQ(withoutExtension(R"(c:\dtm\module)").ptr(), R"(c:\dtm\module)");
    EXPECT_STREQ(withoutExtension("").ptr(), "");
}

TEST(ModulePath, InfoShowsWhereTheLoadedModuleLies) {
    const TemporaryFolder folder;
    std::filesystem::path module = folder.copyModuleInto(u8"Füllstand €");

    std::ostringstream out;
    ASSERT_EQ(standin::runCommandLine({"info", "--module", module.string()}, out, std::cerr), 0);
    const Json info = Json::parse(out.str());
    EXPECT_EQ(info["modulePath"], module.string());
    EXPECT_EQ(info["moduleBasePath"], module.replace_extension().string());
}

}  // namespace
}  // namespace kvr::test
