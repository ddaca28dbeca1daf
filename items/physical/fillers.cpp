// Variables that take the unwanted fields of a record, since a command has to read the record whole.

#include "items/common/variable.h"

namespace kvr {
namespace {

Variable& filler(Variable& v) { return v.emptyLabel().classes(ddVarClassContained); }

}  // namespace

// Around the profile revision in the block object.
void calculate___KVR__dummy__8bit(Variable& v) { filler(v).unsignedInteger(1); }
void calculate___KVR__dummy__16bit(Variable& v) { filler(v).unsignedInteger(2); }
void calculate___KVR__dummy__32bit(Variable& v) { filler(v).unsignedInteger(4); }

// In the output scale.
void calculate_dummy_1byte_value(Variable& v) { filler(v).unsignedInteger(1); }
void calculate_dummy_2bytes_value(Variable& v) { filler(v).unsignedInteger(2); }
void calculate_dummy_float_value(Variable& v) { filler(v).floatingPoint(); }

}  // namespace kvr
