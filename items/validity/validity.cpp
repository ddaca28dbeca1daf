// Whether a variable, a method or a menu applies at this moment. An item without a row here always does.

#include <algorithm>
#include <array>
#include <span>

#include "calculator/row_index.h"
#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/menus/service_pages.h"

namespace kvr {
namespace {

struct ValidityRow {
    Item item;
    Condition isValid;
};

bool usesFailSafeValue(Call& call) { return call.is(Item::func1_AI_FSafeType, failSafeType::defaultValue); }

bool showsDisplayValue(Call& call) { return call.is(Item::parPASelectMainValue, mainValue::displayValue); }

bool allowsMapping(Call& call) {
    return call.isOneOf(Item::parCheckDistance, {checkDistance::ok, checkDistance::tooSmall, checkDistance::manual});
}

bool simulatesLevel(Call& call) { return call.is(Item::parSimulation, simulation::level); }

bool simulatesVolume(Call& call) { return call.is(Item::parSimulation, simulation::volume); }

bool scalesToMaxVolume(Call& call) {
    return call.isOneOf(Item::parLinearisation, {linearisation::horizontalCylinder, linearisation::linear});
}

bool usesCylinder(Call& call) { return call.is(Item::parLinearisation, linearisation::horizontalCylinder); }

bool showsTableLevel(Call& call) {
    return call.isOneOf(Item::parLinearisation, {linearisation::manual, linearisation::tableOn});
}

bool measuresTableLevel(Call& call) { return call.is(Item::parLinearisation, linearisation::semiAutomatic); }

bool usesTable(Call& call) {
    return call.isOneOf(Item::parLinearisation,
                        {linearisation::manual, linearisation::semiAutomatic, linearisation::tableOn});
}

bool usesTableInCustomerUnit(Call& call) { return usesCustomerUnit(call) && usesTable(call); }

bool showsServiceOfOldSoftware(Call& call) { return showsServiceParameters(call) && hasOldSoftware(call); }

bool showsServiceOfNewSoftware(Call& call) { return showsServiceParameters(call) && hasNewSoftware(call); }

bool lacksCustomerAccess(Call& call) { return !hasCustomerAccessServiceFirst(call); }

constexpr ValidityRow byConfiguration[] = {
    {Item::func1_AI_FSafeValue, usesFailSafeValue},
    {Item::parNoOfDecimals, showsDecimalLengths},
    {Item::parSeparationCharacter, showsDecimalLengths},
    {Item::parTubeDiameter, measuresInPipe},
    {Item::parRampInPercentPerMin, rampsOnLostEcho},

    {Item::StatusCallback_StdLin, usesCustomerUnit},
    {Item::parTableNumber, usesTableInCustomerUnit},
    {Item::parInputLevelManual, showsTableLevel},
    {Item::parInputLevelHalfAutomatic, measuresTableLevel},
    {Item::parInputVolume, usesTable},
    {Item::parMaxVolume, scalesToMaxVolume},
    {Item::parCylinderVessel, usesCylinder},

    {Item::parSuppressionDistance, allowsMapping},
    {Item::parStartMappingRecord, allowsMapping},

    {Item::parSimulationValueLevel, simulatesLevel},
    {Item::parSimulationValueVolume, simulatesVolume},
    {Item::parPADisplayValue, showsDisplayValue},
    {Item::parPADisplayValueStatus, showsDisplayValue},
    {Item::parPADisplayValueAvailable, showsDisplayValue},

    {Item::parAntennaExtensionLength, hasNewSoftware},
    {Item::parMaxEchoSN, hasNewSoftware},
    {Item::parEditRangeMaxSampleDist, hasNewSoftware},
};

constexpr ValidityRow byAccessCode[] = {
    // The root menus hold both tabs of a pair, and exactly one of them shows.
    {Item::Tab_s_PA_Profil_offline, hasCustomerAccessServiceFirst},
    {Item::Tab_s_PA_Profil_RO_offline, lacksCustomerAccess},
    {Item::Tab_s_PA_Profil_online, hasCustomerAccessServiceFirst},
    {Item::Tab_s_PA_Profil_RO_online, lacksCustomerAccess},

    {Item::parAmplOfReferencePulse, showsServiceOfOldSoftware},
    {Item::parAmplOfReferencePulse02, showsServiceOfNewSoftware},
};

// An entry of a service page is valid while the service parameters are shown, unless one of these two lists names it.

/// The software revision stands on the customer's pages too, and the menus guard the measuring range themselves.
constexpr Item alwaysValidOnServicePages[] = {Item::phys_software_rev, Item::parAbsMaxMessDist};

/// Their rows above decide alone.
constexpr Item servicePageEntriesWithRowsOfTheirOwn[] = {
    Item::parMaxEchoSN,
    Item::parEditRangeMaxSampleDist,
    Item::parAmplOfReferencePulse,
    Item::parAmplOfReferencePulse02,
};

constexpr void mark(std::array<bool, itemTableSize>& shown, const menus::MenuEntry& entry) {
    if (entry.groupSize == 0) {
        shown[idOf(entry.item)] = true;
    }
    for (const menus::MenuEntry& member : std::span(entry.group, entry.groupSize)) {
        mark(shown, member);
    }
}

/// Marks what the tree's pages show, and not the pages themselves.
template <menus::ServiceTree tree>
constexpr void markPagesOf(std::array<bool, itemTableSize>& shown) {
    for (const menus::MenuRow& row : menus::serviceTree<tree>) {
        if (row.item != tree.root) {
            for (const menus::MenuEntry& entry : row.page.body) {
                mark(shown, entry);
            }
        }
    }
}

constexpr auto onServicePage = [] {
    std::array<bool, itemTableSize> shown{};
    markPagesOf<menus::onlineService>(shown);
    markPagesOf<menus::offlineService>(shown);
    markPagesOf<menus::serviceWizard>(shown);
    return shown;
}();

constexpr bool standsOnServicePage(Item item) { return onServicePage[idOf(item)]; }

constexpr bool hasRowOfItsOwn(Item item) {
    return std::ranges::count(byConfiguration, item, &ValidityRow::item) +
               std::ranges::count(byAccessCode, item, &ValidityRow::item) >
           0;
}

/// The first exception that stands on no service page, or in the wrong list.
constexpr Item firstMisplacedException() {
    for (const Item item : alwaysValidOnServicePages) {
        if (!standsOnServicePage(item) || hasRowOfItsOwn(item)) {
            return item;
        }
    }
    for (const Item item : servicePageEntriesWithRowsOfTheirOwn) {
        if (!standsOnServicePage(item) || !hasRowOfItsOwn(item)) {
            return item;
        }
    }
    return Item{};
}

static_assert(isNoItem<firstMisplacedException()>(),
              "each exception stands on a service page, and has a row exactly if its list says so");

constexpr bool followsServiceView(const CatalogueEntry& entry) {
    return standsOnServicePage(entry.item) && std::ranges::count(alwaysValidOnServicePages, entry.item) == 0 &&
           std::ranges::count(servicePageEntriesWithRowsOfTheirOwn, entry.item) == 0;
}

constexpr auto byServiceView = [] {
    std::array<ValidityRow, std::ranges::count_if(catalogue, followsServiceView)> rows{};
    auto row = rows.begin();
    for (const CatalogueEntry& entry : catalogue) {
        if (followsServiceView(entry)) {
            *row++ = {entry.item, showsServiceParameters};
        }
    }
    return rows;
}();

constexpr RowIndex<ValidityRow> conditionalItems(byConfiguration, byAccessCode, byServiceView);

constexpr bool isEverAsked(const ValidityRow& row) {
    return kindOf(row.item) == ddKindVariable || kindOf(row.item) == ddKindMethod || kindOf(row.item) == ddKindMenu;
}

/// The item of the first row whose validity the host never asks for.
constexpr Item firstNeverAsked(const auto& rows) {
    const auto* row = std::ranges::find_if_not(rows, isEverAsked);
    return row == std::end(rows) ? Item{} : row->item;
}

static_assert(isNoItem<conditionalItems.firstRepeated()>(), "no item has two validity rows");
static_assert(isNoItem<firstNeverAsked(byConfiguration)>(), "only variables, methods and menus have a validity");
static_assert(isNoItem<firstNeverAsked(byAccessCode)>(), "only variables, methods and menus have a validity");
static_assert(isNoItem<firstNeverAsked(byServiceView)>(), "only variables, methods and menus have a validity");

}  // namespace

bool CAttributeCalculation::calculateValidity(CalculationContext* context, const CDDObject* object,
                                              enumDDObjectKind kind, const char* complaint) {
    if (object == nullptr) {
        return false;
    }
    const long id = object->getcDefinition()->getID();
    if (id < 0) {
        return false;
    }
    const std::optional<Item> item = findItem(id, kind);
    if (!item) {
        reportError(complaint + object->getcDefinition()->getName());
        return false;
    }
    if (!canRunRoutines()) {
        return false;
    }
    const ValidityRow* row = conditionalItems.find(*item);
    if (row == nullptr) {
        return true;
    }
    Call call(*this, context, *item);
    return row->isValid(call);
}

bool CAttributeCalculation::calculateVariableValidity(CalculationContext* context, CDDObject* variable) {
    return calculateValidity(context, variable, ddKindVariable,
                             "illegal object ID (calculate Variable validity) for object ");
}

bool CAttributeCalculation::calculateMethodValidity(CalculationContext* context, CDDObject* method) {
    return calculateValidity(context, method, ddKindMethod,
                             "illegal object ID (calculate Method validity) for object ");
}

bool CAttributeCalculation::calculateMenuValidity(CalculationContext* context, CDDObject* menu) {
    return calculateValidity(context, menu, ddKindMenu, "illegal object ID (calculate Menu validity) for object ");
}

}  // namespace kvr
