// Whether a variable, a method or a menu applies at this moment. An item without a row here always does.

#include <algorithm>

#include "calculator/row_index.h"
#include "items/common/codes.h"
#include "items/common/conditions.h"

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

    {Item::parCurrentAmplitude, showsServiceParameters},
    {Item::parAmplitudeOverSuppression, showsServiceParameters},
    {Item::parAmplitudeOverFAC, showsServiceParameters},
    {Item::parUnfilteredDistance, showsServiceParameters},
    {Item::parCalcEdgeParameter, showsServiceParameters},
    {Item::parCurrentFirstEchoFactor, showsServiceParameters},
    {Item::parDeviceName, showsServiceParameters},
    {Item::parOrderCode, showsServiceParameters},
    {Item::parMamFilterLength, showsServiceParameters},
    {Item::parMamFilterBorder, showsServiceParameters},
    {Item::parLowPassFilter, showsServiceParameters},
    {Item::parHystereseWidth, showsServiceParameters},
    {Item::parEchoLostRampUp, showsServiceParameters},
    {Item::parEchoLostRampDown, showsServiceParameters},
    {Item::parUnfilteredDistanceRaw, showsServiceParameters},
    {Item::parHKStatistik, showsServiceParameters},
    {Item::parFilterBreite, showsServiceParameters},
    {Item::parEnvelopeEnergy, showsServiceParameters},
    {Item::parMappingAdder, showsServiceParameters},
    {Item::parMappingWidth, showsServiceParameters},
    {Item::parMappingAverage, showsServiceParameters},
    {Item::parFactoryTdt, showsServiceParameters},
    {Item::parFacAdder, showsServiceParameters},
    {Item::parFACWidth, showsServiceParameters},
    {Item::parRangeFactoryMap, showsServiceParameters},
    {Item::parFactoryMappingValid, showsServiceParameters},
    {Item::parCustomerMappingValid, showsServiceParameters},
    {Item::parEdgeDetectionMode, showsServiceParameters},
    {Item::parEdgeParameter, showsServiceParameters},
    {Item::parFirstEchoFactor, showsServiceParameters},
    {Item::parFefThreshold, showsServiceParameters},
    {Item::parFefNearFactor, showsServiceParameters},
    {Item::parFefDistanceNear, showsServiceParameters},
    {Item::parFefDistanceFar, showsServiceParameters},
    {Item::parFefEdge, showsServiceParameters},
    {Item::parDishBottomDetection, showsServiceParameters},
    {Item::parAmplLevelBottomDetection, showsServiceParameters},
    {Item::parMinLevelBottomDetection, showsServiceParameters},
    {Item::parLevelSpeed, showsServiceParameters},
    {Item::parHfModul, showsServiceParameters},
    {Item::parZeroDistance, showsServiceParameters},
    {Item::parAntennaType, showsServiceParameters},
    {Item::parInactiveLength, showsServiceParameters},
    {Item::parTotalLength, showsServiceParameters},
    {Item::parPositionOfReferencePulse, showsServiceParameters},
    {Item::parPlausibilityFunction, showsServiceParameters},
    {Item::parMaxDeltaPlausibilityFunction, showsServiceParameters},
    {Item::parUpperAreaPlausibilityFunction, showsServiceParameters},
    {Item::parDisplayVersion, showsServiceParameters},
    {Item::parCalculatedCycleTime, showsServiceParameters},
    {Item::parSwVersion, showsServiceParameters},
    {Item::parParamVersion, showsServiceParameters},
    {Item::parErrorStateOfAlgorithm, showsServiceParameters},
    {Item::parStateOfAlgorithm, showsServiceParameters},
    {Item::parDaaIndex1, showsServiceParameters},
    {Item::parDaaIndex2, showsServiceParameters},
    {Item::parDaaRdWrValue, showsServiceParameters},
};

constexpr RowIndex<ValidityRow> conditionalItems(byConfiguration, byAccessCode);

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
