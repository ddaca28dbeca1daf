#include "calculator/calculator.h"

namespace kvr {

void CAttributeCalculation::registerTransactionVariables() {}

void CAttributeCalculation::registerVariableSets() {}

}  // namespace kvr
