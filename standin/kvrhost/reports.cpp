#include "standin/kvrhost/reports.h"

#include <array>
#include <charconv>
#include <span>
#include <type_traits>

#include "library/collection.h"
#include "library/command.h"
#include "library/menu.h"
#include "library/method.h"
#include "library/relation.h"
#include "library/variable.h"
#include "standin/host/platform.h"
#include "standin/kvrhost/encoding.h"

namespace standin {
namespace {

template <class Type>
concept Number = std::is_arithmetic_v<Type> || std::is_enum_v<Type>;

Json toJson(Number auto number) { return number; }
Json toJson(std::monostate) { return nullptr; }
Json toJson(const CStrPP& text) { return toUtf8(text); }
Json toJson(const CDDCommonVariant& value) { return valueReport(value); }
Json toJson(const CDDDefinition& item) { return toJson(item.getName()); }
Json toJson(const CDDBlock& block) { return toJson(*block.getcDefinition()); }
Json toJson(const CDDSlot& slot) { return slot.getValue(); }
Json toJson(const CDDIndex& index) { return index.getValue(); }

/// JSON knows only doubles. This gives the one with the float's shortest digits: 25.4, not 25.399999618530273.
Json toJson(float number) {
    std::array<char, 32> digits{};
    const char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::scientific).ptr;
    double widened = number;
    std::from_chars(digits.data(), end, widened);
    return widened;
}

// Declared ahead, because lists and optional parts hold each other.
Json toJson(const CDDEnumerator& enumerator);
Json toJson(const CDDBitEnumerator& enumerator);
Json toJson(const CDDDedicatedValue& dedicated);
Json toJson(const CDDDataItem& item);
Json toJson(const CDDMenuItem& item);
Json toJson(const CDDMember& member);
Json toJson(const std::pair<int, CDDElement>& keyed);

template <class Entry>
Json toJson(const CDDSequence<Entry>& sequence) {
    Json list = Json::array();
    for (const Entry& entry : sequence.getEntries()) {
        list.push_back(toJson(entry));
    }
    return list;
}

Json toJson(const CDDFlags<enumDDVariableHandlingType>& handling) {
    Json list = Json::array();
    if (handling.has(ddHandlingRead)) {
        list.push_back("read");
    }
    if (handling.has(ddHandlingWrite)) {
        list.push_back("write");
    }
    return list;
}

/// An attribute that was never set gets no key.
void add(Json& report, const char* key, const auto& optionalOrPointer) {
    if (optionalOrPointer) {
        report[key] = toJson(*optionalOrPointer);
    }
}

void addUnlessEmpty(Json& report, const char* key, const auto& sequence) {
    if (!sequence.getEntries().empty()) {
        report[key] = toJson(sequence);
    }
}

Json withTexts(Json report, const CDDDescribedEntry& entry) {
    add(report, "description", entry.getTexts().description);
    add(report, "help", entry.getTexts().help);
    return report;
}

Json toJson(const CDDEnumerator& enumerator) { return withTexts({{"value", enumerator.getValue()}}, enumerator); }
Json toJson(const CDDBitEnumerator& enumerator) { return withTexts({{"value", enumerator.getValue()}}, enumerator); }
Json toJson(const CDDDedicatedValue& dedicated) {
    return withTexts({{"value", toJson(dedicated.getValue())}}, dedicated);
}

Json toJson(const CDDDataItem& item) {
    const CDDDataItem::Attributes& attributes = item.getAttributes();
    Json report = Json::object();
    if (attributes.kind == ddDataItemReference) {
        add(report, "variable", attributes.reference.getcDefinition());
    }
    add(report, "mask", attributes.mask);
    if (attributes.kind == ddDataItemConstant) {
        add(report, "constant", attributes.constantValue);
    }
    return report;
}

Json toJson(const CDDMenuItem& item) {
    Json report = {{"item", toJson(*item.getcDefinition())}};
    add(report, "qualification", item.getQualification());
    return withTexts(report, item);
}

Json toJson(const CDDMember& member) {
    return withTexts({{"name", toJson(member.getName())}, {"item", toJson(*member.getcDefinition())}}, member);
}

Json toJson(const std::pair<int, CDDElement>& keyed) {
    const CDDElement& element = keyed.second;
    return withTexts({{"value", element.getValue()}, {"item", toJson(*element.getcDefinition())}}, element);
}

void addType(Json& report, const CDDType::Attributes& type) {
    report["type"] = type.type;
    add(report, "size", type.size);
    add(report, "scalingFactor", type.scalingFactor);
    add(report, "displayFormat", type.displayFormat);
    add(report, "editFormat", type.editFormat);
    add(report, "maxRangeNo", type.maxRangeNo);
    add(report, "min", type.minimum);
    add(report, "max", type.maximum);
    add(report, "default", type.defaultValue);
    add(report, "initial", type.initialValue);
    add(report, "maxEnumIndex", type.maxEnumIndex);
    add(report, "maxBitEnumIndex", type.maxBitEnumIndex);
    addUnlessEmpty(report, "enumerators", type.enumerators);
    addUnlessEmpty(report, "bitEnumerators", type.bitEnumerators);
    addUnlessEmpty(report, "dedicatedValues", type.dedicatedValues);
}

void addVariable(Json& report, const CDDVariable::Attributes& variable) {
    add(report, "unit", variable.constantUnit);
    report["classes"] = variable.classes.getCodes();
    add(report, "handling", variable.handling);
    if (variable.type) {
        addType(report, variable.type->getAttributes());
    }
    add(report, "postEdit", variable.postEditActions);
    add(report, "postRead", variable.postReadActions);
    add(report, "postWrite", variable.postWriteActions);
}

void addCommand(Json& report, const CDDCommand::Attributes& command) {
    add(report, "block", command.block);
    add(report, "slot", command.slot);
    add(report, "index", command.index);
    add(report, "operation", command.operation);
    if (command.transactions && !command.transactions->getEntries().empty()) {
        const CDDTransaction::Attributes& transaction = command.transactions->getEntries().front().getAttributes();
        add(report, "request", transaction.request);
        add(report, "reply", transaction.reply);
    }
}

void addMenu(Json& report, const CDDMenu::Attributes& menu) {
    add(report, "access", menu.access);
    add(report, "entries", menu.items);
    add(report, "preRead", menu.preReadActions);
    add(report, "postRead", menu.postReadActions);
    add(report, "preWrite", menu.preWriteActions);
    add(report, "postWrite", menu.postWriteActions);
}

void addMethod(Json& report, const CDDMethod::Attributes& method) {
    report["classes"] = method.classes.getCodes();
    add(report, "access", method.access);
}

void addBlock(Json& report, const CDDBlock::Attributes& block) {
    add(report, "blockType", block.type);
    add(report, "number", block.number);
    report["blockKind"] = block.blockKind;
}

Json identityReport(const CDDObject& object) {
    const CDDDefinition& definition = *object.getcDefinition();
    return {{"id", definition.getID()}, {"name", toJson(definition)}, {"kind", kindName(object.getKind())}};
}

Json nameOf(const MemoryHost& host, long id) { return toJson(*host.registered(id).getcDefinition()); }

Json namesOf(const MemoryHost& host, const std::vector<long>& ids) {
    Json names = Json::array();
    for (const long id : ids) {
        names.push_back(nameOf(host, id));
    }
    return names;
}

Json operationReport(const MemoryHost& host, const MethodOperation& operation) {
    switch (operation.kind) {
    case MethodOperation::put:
        return {{"put", nameOf(host, operation.item)}, {"value", toJson(operation.value)}};
    case MethodOperation::read:
        return {{"read", nameOf(host, operation.item)}};
    case MethodOperation::write:
        return {{"write", nameOf(host, operation.item)}};
    default:
        return {{"save", true}};
    }
}

/// The information object has no list of its numbers, so this tries all that fit 16 bits.
Json namesByNumber(IDeviceInformation& information, CStrPP (IDeviceInformation::*lookUp)(int)) {
    Json names = Json::object();
    for (int number = 0; number <= UINT16_MAX; ++number) {
        if (const CStrPP name = (information.*lookUp)(number); name.Length() > 0) {
            names[std::to_string(number)] = toJson(name);
        }
    }
    return names;
}

}  // namespace

const char* kindName(enumDDObjectKind kind) {
    switch (kind) {
    case ddKindVariable:
        return "variable";
    case ddKindCommand:
        return "command";
    case ddKindMenu:
        return "menu";
    case ddKindMethod:
        return "method";
    case ddKindCollection:
        return "collection";
    case ddKindItemArray:
        return "itemArray";
    case ddKindBlock:
        return "block";
    case ddKindRefresh:
        return "refresh";
    case ddKindUnit:
        return "unit";
    default:
        return "other";
    }
}

Json valueReport(const CDDCommonVariant& value) {
    return std::visit([](const auto& held) { return toJson(held); }, value.getContent());
}

Json attributeReport(const CDDObject& object) {
    Json report = identityReport(object);
    report["available"] = object.getAttributesAvailable();
    if (const auto* labelled = dynamic_cast<const CDDLabelledObject*>(&object)) {
        add(report, "label", labelled->getTexts().label);
        add(report, "help", labelled->getTexts().help);
    }
    if (const auto* variable = dynamic_cast<const CDDVariable*>(&object)) {
        addVariable(report, variable->getAttributes());
    } else if (const auto* command = dynamic_cast<const CDDCommand*>(&object)) {
        addCommand(report, command->getAttributes());
    } else if (const auto* menu = dynamic_cast<const CDDMenu*>(&object)) {
        addMenu(report, menu->getAttributes());
    } else if (const auto* method = dynamic_cast<const CDDMethod*>(&object)) {
        addMethod(report, method->getAttributes());
    } else if (const auto* block = dynamic_cast<const CDDBlock*>(&object)) {
        addBlock(report, block->getAttributes());
    } else if (const auto* collection = dynamic_cast<const CDDCollection*>(&object)) {
        add(report, "members", collection->getMemberSet());
    } else if (const auto* array = dynamic_cast<const CDDItemArray*>(&object)) {
        add(report, "elements", array->getElementSet());
    } else if (const auto* refresh = dynamic_cast<const CDDRefresh*>(&object)) {
        add(report, "reread", refresh->getReread());
        add(report, "changed", refresh->getChanged());
    } else if (const auto* unit = dynamic_cast<const CDDUnit*>(&object)) {
        add(report, "unitVariable", unit->getUnit());
        add(report, "reread", unit->getReread());
    }
    return report;
}

Json itemReport(MemoryHost& host, long id) {
    CalculationContext attributeRequest;
    Json report = attributeReport(*host.calculate(id, attributeRequest));
    report["reads"] = namesOf(host, attributeRequest.reads);

    CalculationContext validityRequest;
    if (const std::optional<bool> isValid = host.validity(id, validityRequest)) {
        report["valid"] = *isValid;
        report["validityReads"] = namesOf(host, validityRequest.reads);
    }
    return report;
}

Json runReport(MemoryHost& host, long method, const MethodScenario& scenario, bool ignoreAbort) {
    CalculationContext request;
    request.scenario = scenario;
    const std::size_t earlierErrors = host.errors().size();
    const int result = host.execute(method, request, ignoreAbort);

    Json operations = Json::array();
    for (const MethodOperation& operation : request.operations) {
        operations.push_back(operationReport(host, operation));
    }
    Json errors = Json::array();
    for (const CStrPP& message : std::span(host.errors()).subspan(earlierErrors)) {
        errors.push_back(toJson(message));
    }
    return {{"operations", operations}, {"errors", errors}, {"result", result}};
}

Json registryReport(const MemoryHost& host) {
    const MemoryHost::Registration& registration = host.registration();
    Json objects = Json::array();
    for (const long id : registration.objects) {
        Json report = identityReport(host.registered(id));
        if (const auto* variable = dynamic_cast<const CDDVariable*>(&host.registered(id))) {
            report["type"] = variable->getAttributes().type->getAttributes().type;
            report["classes"] = variable->getAttributes().classes.getCodes();
        }
        objects.push_back(report);
    }
    Json transactions = Json::array();
    for (const MemoryHost::Transaction& transaction : registration.transactions) {
        transactions.push_back({{"command", nameOf(host, transaction.command)},
                                {"request", namesOf(host, transaction.request)},
                                {"reply", namesOf(host, transaction.reply)}});
    }
    return {{"objects", objects},
            {"transactions", transactions},
            {"variableSets", namesOf(host, registration.variableSets)}};
}

Json informationReport(const LoadedModule& module) {
    const std::unique_ptr<IDeviceInformation> information = module.createInformation();
    const std::span<const std::int16_t> categories = module.dataCategories();
    return {
        {"protocolId", information->getProtocolId()},
        {"vendorId", information->getVendorId()},
        {"vendorIconId", information->getVendorIconId()},
        {"vendorBitmapId", information->getVendorBitmapId()},
        {"vendorName", toJson(information->getVendorName())},
        {"deviceId", information->getDeviceId()},
        {"deviceIconId", information->getDeviceIconId()},
        {"deviceBitmapId", information->getDeviceBitmapId()},
        {"deviceName", toJson(information->getDeviceName())},
        {"deviceClass", toJson(information->getDeviceClass())},
        {"deviceClassId", information->getDeviceClassId()},
        {"helpFileName", toJson(information->getHelpFileName())},
        {"propertyKeys", toJson(information->getPropertyKeys())},
        {"moduleBasePath", platform::pathToUtf8(information->getModuleBasePath().ptr())},
        {"modulePath", platform::pathToUtf8(information->getModulePath().ptr())},
        {"versionLabel", toJson(information->getVersionLabel())},
        {"moduleVersion", toJson(information->getModuleVersion())},
        {"secondaryVersion", toJson(information->getSecondaryVersion())},
        {"technicalDescription", toJson(information->getTechnicalDescription())},
        {"buildDate", toJson(information->getBuildDate())},
        {"standardMenus", namesByNumber(*information, &IDeviceInformation::getStandardMenuName)},
        {"roleItems", namesByNumber(*information, &IDeviceInformation::getRoleItemName)},
        {"dataCategories", std::vector(categories.begin(), categories.end())},
    };
}

}  // namespace standin
