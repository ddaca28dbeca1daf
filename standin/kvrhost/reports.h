#pragma once

#include <nlohmann/json.hpp>

#include "standin/host/memory_host.h"

// The JSON that kvrhost prints. People script against it.
namespace standin {

using Json = nlohmann::ordered_json;

/// As `kind` has it: "variable", "itemArray".
const char* kindName(enumDDObjectKind kind);

/// A value in its own kind: 0, 0.0 or "0".
Json valueReport(const CDDCommonVariant& value);

/// What has been set on the object.
Json attributeReport(const CDDObject& object);

/// Calculates the item, and gives its attributes with its validity and the reads that both took.
Json itemReport(MemoryHost& host, long id);

/// Runs the method, and gives what it did, the errors it reported and its result.
Json runReport(MemoryHost& host, long method, const MethodScenario& scenario, bool ignoreAbort);

Json registryReport(const MemoryHost& host);

Json informationReport(const LoadedModule& module);

}  // namespace standin
