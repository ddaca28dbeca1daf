#include <set>

#include "tests/support/module_test.h"

namespace kvr::test {
namespace {

/// What is wrong with a multilingual text; nothing if it is well formed.
std::string flawOf(const std::string& text) {
    const std::set<std::string> markers = {"|de|", "|en|", "|es|", "|fr|", "|it|", "|nl|", "|sp|"};
    std::set<std::string> seen;
    for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at + 4)) {
        const std::string marker = text.substr(at, 4);
        if (!markers.contains(marker)) {
            return "unknown marker " + marker;
        }
        if (!seen.insert(marker).second) {
            return "repeated marker " + marker;
        }
        if (at == 0 && marker != "|en|") {
            return "no English text";
        }
        if (const std::size_t next = text.find_first_not_of(' ', at + 4);
            next == std::string::npos || text[next] == '|') {
            return "nothing behind " + marker;
        }
    }
    return text.find("Ã") != std::string::npos ? "encoded twice" : "";
}

using Texts = ModuleTest;

TEST_F(Texts, AllAreWellFormed) {
    set({{"IsOnline", 1}, {"func1_AI_target_mode", 16}});
    for (const long item : host.itemIds()) {
        const Json report = standin::itemReport(host, item);
        for (const Json& value : report.flatten()) {
            if (value.is_string()) {
                EXPECT_EQ(flawOf(value), "") << report["name"] << ": " << value;
            }
        }
    }
}

}  // namespace
}  // namespace kvr::test
