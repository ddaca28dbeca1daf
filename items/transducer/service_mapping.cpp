// The service page "Mapping": the factory's and the customer's mapping, and the FAC.

#include "items/common/conditions.h"
#include "items/common/variable.h"
#include "items/transducer/choices.h"
#include "items/transducer/service.h"

namespace kvr {
namespace {

constexpr char factoryMapValid[] = "fact. map. valid";

constexpr WidthLimits scanRate{.defaultValue = 100, .maximum = 9999};

void mappingState(Variable& v, const char* label) {
    static constexpr Enumerator states[] = {{0, "not active"}, {1, "active"}};
    v.label(label).classes(ddVarClassDynamic).readOnly().enumerated(1, states);
}

}  // namespace

void calculate_parMappingAdder(Variable& v) { decibelSetting(v, "mapping adder").defaultValue(5); }

void calculate_parMappingWidth(Variable& v) { envelopeWidth(v, "mapping scanrate", scanRate); }

void calculate_parMappingAverage(Variable& v) {
    v.label("mapping average")
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .unsignedInteger(1, Ranged)
        .formats("3.1u")
        .minimum(0)
        .maximum(255)
        .defaultValue(6);
}

void calculate_parFactoryTdt(Variable& v) {
    v.label(factoryMapValid)
        .classes(ddVarClassContained)
        .writableIf(hasServiceAccess)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(offOrOn)
        .enumerators({{2, word::reset}});
}

void calculate_parFacAdder(Variable& v) { decibelSetting(v, "FAC adder"); }

void calculate_parFACWidth(Variable& v) { envelopeWidth(v, "FAC scan rate", scanRate); }

void calculate_parRangeFactoryMap(Variable& v) {
    v.label("range fact. map").classes(ddVarClassDynamic).readOnly().floatingPoint().formats("9.3f");
}

void calculate_parFactoryMappingValid(Variable& v) { mappingState(v, factoryMapValid); }

void calculate_parCustomerMappingValid(Variable& v) { mappingState(v, "cust. map. valid"); }

}  // namespace kvr
