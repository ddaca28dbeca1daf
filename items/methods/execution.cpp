#include "calculator/calculator.h"

namespace kvr {

int CAttributeCalculation::executeMethod(CalculationContext*, CDDObject*, std::int32_t, bool) { return -1; }

}  // namespace kvr
