#include "tests/support/module_test.h"

#include <algorithm>

#include "standin/kvrhost/arguments.h"

namespace kvr::test {

long ModuleTest::id(const std::string& name) const { return standin::resolveItem(host, name); }

Names ModuleTest::namesOf(enumDDObjectKind kind) const {
    Names names;
    for (const long item : host.itemIds()) {
        if (host.registered(item).getKind() == kind) {
            names.emplace_back(host.registered(item).getcDefinition()->getName().ptr());
        }
    }
    return names;
}

std::unique_ptr<CDDObject> ModuleTest::uncalculated(const std::string& name) const {
    return host.registered(id(name)).clone();
}

void ModuleTest::set(const Values& values) {
    for (const auto& [name, value] : values) {
        host.setValue(id(name), value);
    }
}

Json ModuleTest::show(const std::string& name) { return standin::itemReport(host, id(name)); }

Json ModuleTest::show(const std::string& name, const Values& values) {
    set(values);
    return show(name);
}

bool isWritable(const Json& variable) { return variable.value("handling", Json()) == Json::array({"read", "write"}); }

Json pluck(const Json& list, const char* key) {
    Json values = Json::array();
    for (const Json& element : list) {
        values.push_back(element.at(key));
    }
    return values;
}

::testing::AssertionResult has(const Json& report, const Json& expected) {
    if (!expected.is_object()) {
        return ::testing::AssertionFailure() << "the expectation is no object: " << expected;
    }
    for (const auto& [key, value] : expected.items()) {
        const Json actual = report.value(key, Json());
        if (actual.dump() != value.dump()) {
            return ::testing::AssertionFailure()
                   << report.value("name", "") << " has " << key << " " << actual << ", not " << value;
        }
    }
    return ::testing::AssertionSuccess();
}

Json reads(std::initializer_list<std::pair<const char*, int>> runs) {
    Names names;
    for (const auto& [name, count] : runs) {
        names.insert(names.end(), static_cast<std::size_t>(count), name);
    }
    return names;
}

Comparison compare(int value, const std::vector<int>& codes) {
    const auto match = std::ranges::find(codes, value);
    const bool holds = match != codes.end();
    return {holds, static_cast<int>(match - codes.begin()) + (holds ? 1 : 0)};
}

}  // namespace kvr::test
