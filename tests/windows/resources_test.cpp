// The resources, loaded by number as a host or an installer does.

#include <windows.h>

#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

constexpr WORD german = 0x0407;

class Resources : public ModuleTest {
protected:
    /// Null unless the module has it in German.
    template <class Header>
    const Header* find(const char* type, int number) const {
        const HRSRC found = FindResourceExA(dll, type, MAKEINTRESOURCEA(number), german);
        return found == nullptr ? nullptr : static_cast<const Header*>(LockResource(LoadResource(dll, found)));
    }

    const std::filesystem::path file = standin::LoadedModule::defaultPath();
    const HMODULE dll = GetModuleHandleW(file.c_str());
    const std::unique_ptr<IDeviceInformation> information = module.createInformation();
};

TEST_F(Resources, TheBitmapsHaveTheirSizes) {
    for (const auto& [number, height] :
         {std::pair(information->getVendorBitmapId(), 147), std::pair(information->getDeviceBitmapId(), 189)}) {
        SCOPED_TRACE(number);
        const auto* header = find<BITMAPINFOHEADER>(RT_BITMAP, number);
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->biWidth, 128);
        EXPECT_EQ(header->biHeight, height);
        EXPECT_EQ(header->biBitCount, 8);
        EXPECT_NE(LoadImageA(dll, MAKEINTRESOURCEA(number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION), nullptr);
    }
}

TEST_F(Resources, TheDeviceHasOneSmallIconAndTheVendorNone) {
    struct IconGroup {
        WORD reserved, type, count;
        BYTE width, height, colours, unused;
        WORD planes, bitCount;
    };
    const auto* group = find<IconGroup>(RT_GROUP_ICON, 102);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::tuple(group->count, group->width, group->height, group->bitCount), std::tuple(1, 16, 16, 8));

    EXPECT_NE(LoadIconA(dll, MAKEINTRESOURCEA(information->getDeviceIconId())), nullptr);
    EXPECT_EQ(LoadIconA(dll, MAKEINTRESOURCEA(information->getVendorIconId())), nullptr);
}

TEST_F(Resources, TheStringTableNamesTheVendor) {
    char text[32] = {};
    LoadStringA(dll, 1000, text, sizeof text);
    EXPECT_STREQ(text, "Orvandel");
    EXPECT_NE(find<void>(RT_STRING, 1000 / 16 + 1), nullptr);  // strings are kept in blocks of 16
}

TEST_F(Resources, TheVersionBlockDescribesTheModule) {
    EXPECT_NE(find<void>(RT_VERSION, VS_VERSION_INFO), nullptr);
    std::vector<char> block(GetFileVersionInfoSizeW(file.c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    void* value = nullptr;
    UINT size = 0;
    const auto query = [&](const std::string& key) { return VerQueryValueA(block.data(), key.c_str(), &value, &size); };

    ASSERT_TRUE(query("\\"));
    const VS_FIXEDFILEINFO fixed = *static_cast<VS_FIXEDFILEINFO*>(value);
    const std::pair<DWORD, DWORD> version(MAKELONG(5, 1), MAKELONG(349, 155));
    EXPECT_EQ(std::pair(fixed.dwFileVersionMS, fixed.dwFileVersionLS), version);
    EXPECT_EQ(std::pair(fixed.dwProductVersionMS, fixed.dwProductVersionLS), version);
    EXPECT_EQ(fixed.dwFileType, DWORD{VFT_DLL});
    EXPECT_EQ(fixed.dwFileOS, DWORD{VOS_NT_WINDOWS32});

    ASSERT_TRUE(query(R"(\VarFileInfo\Translation)"));
    EXPECT_EQ(*static_cast<LONG*>(value), MAKELONG(german, 1200));

    const std::pair<std::string, std::string> texts[] = {
        {"Comments", ""},
        {"CompanyName", "Orvandel"},
        {"FileDescription", "KVRPBAttrCalc"},
        {"FileVersion", "1,5,155,349"},
        {"InternalName", "KVROVPB40400101"},
        {"LegalTrademarks", ""},
        {"OLESelfRegister", ""},
        {"OriginalFilename", "KVROVPB40400101.dll"},
        {"PrivateBuild", ""},
        {"ProductName", "Kavrin generated DTM"},
        {"ProductVersion", "1,5,155,349"},
        {"SpecialBuild", ""},
    };
    for (const auto& [key, text] : texts) {
        ASSERT_TRUE(query(R"(\StringFileInfo\040704b0\)" + key)) << key;
        EXPECT_EQ(static_cast<const char*>(value), text) << key;
    }
}

}  // namespace
}  // namespace kvr::test
