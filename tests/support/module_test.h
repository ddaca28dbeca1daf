#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "calculator/catalogue.h"
#include "items/common/access_codes.h"
#include "standin/kvrhost/reports.h"

namespace kvr::test {

using standin::Json;
using Names = std::vector<std::string>;
/// Current values by the names of their variables.
using Values = std::vector<std::pair<std::string, CDDCommonVariant>>;

/// The module as it was built, loaded into the in-memory host. Tests look at items as `kvrhost show` reports them.
class ModuleTest : public ::testing::Test {
protected:
    /// Throws if there is no such item.
    long id(const std::string& name) const;
    /// The items of one kind, in ascending ID.
    Names namesOf(enumDDObjectKind kind) const;
    /// A copy of the item as it was registered.
    std::unique_ptr<CDDObject> uncalculated(const std::string& name) const;

    /// Values stay until they are set again.
    void set(const Values& values);
    Json show(const std::string& name);
    Json show(const std::string& name, const Values& values);

    standin::LoadedModule module;
    standin::MemoryHost host{module};
};

bool isWritable(const Json& variable);

/// The value of `key` in each element of a list.
Json pluck(const Json& list, const char* key);

/// Whether the report has each key of `expected` with that value, in that kind: 0 is not 0.0.
/// Null stands for a key that must be absent.
::testing::AssertionResult has(const Json& report, const Json& expected);

/// A list of reads, given as runs of one name.
Json reads(std::initializer_list<std::pair<const char*, int>> runs);

/// What comes of comparing a value with each of some codes, up to the first match.
struct Comparison {
    bool holds;
    int reads;
};

Comparison compare(int value, const std::vector<int>& codes);

/// Every variable shown in millimetres or inches, the last three per second: those that are converted and reread when
/// the distance unit changes.
inline const Names shortLengths = {"parZeroDistance",
                                   "parPositionOfReferencePulse",
                                   "parInactiveLength",
                                   "parTotalLength",
                                   "parMaxDeltaPlausibilityFunction",
                                   "parUpperAreaPlausibilityFunction",
                                   "parUnfilteredDistance",
                                   "parHystereseWidth",
                                   "parUnfilteredDistanceRaw",
                                   "parFilterBreite",
                                   "parMappingWidth",
                                   "parFACWidth",
                                   "parFefDistanceNear",
                                   "parFefDistanceFar",
                                   "parMinLevelBottomDetection",
                                   "parTubeDiameter",
                                   "parEchoLostRampUp",
                                   "parEchoLostRampDown",
                                   "parLevelSpeed"};

/// The first ID beyond the catalogue.
inline constexpr long unknownId = itemTableSize;

/// The six access codes, and a number that is none of them.
inline constexpr int noAccessCode = -1;
inline constexpr int everyAccessCode[] = {
    accessCode::customer, accessCode::service,  accessCode::debug, accessCode::serviceView,
    accessCode::whg,      accessCode::hardLock, noAccessCode};

constexpr bool grantsCustomerAccess(int code) {
    return code == accessCode::customer || code == accessCode::service || code == accessCode::debug;
}

}  // namespace kvr::test
