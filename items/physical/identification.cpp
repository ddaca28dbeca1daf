// What the host reads back to recognise the device, and what it expects to find.

#include <algorithm>
#include <array>
#include <string_view>

#include "items/common/identity.h"
#include "items/common/standard_parameters.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

constexpr int textSize = 16;

/// The text as the device sends it, filled up with blanks.
consteval std::array<char, textSize + 1> padded(std::string_view text) {
    std::array<char, textSize + 1> field{};
    std::fill(std::ranges::copy(text, field.begin()).out, field.end() - 1, ' ');
    return field;
}

Variable& readBack(Variable& v) { return v.emptyLabel().classes(ddVarClassContained); }

Variable& expected(Variable& v) { return v.emptyLabel().classes(ddVarClassLocal); }

}  // namespace

void calculate___KVR__phys_device_man_id(Variable& v) { readBack(v).integer(2).readOnly(); }
void calculate___KVR__phys_device_id(Variable& v) { readBack(v).string(textSize).readOnly(); }
void calculate___KVR__phys_software_rev(Variable& v) { readBack(v).string(textSize).readOnly(); }
void calculate___KVR__phys_profile_rev(Variable& v) { readBack(v).integer(2).readOnly(); }

void calculate___KVR__device_man_id(Variable& v) { expected(v).integer(2).defaultValue(identity::manufacturerCode); }

void calculate___KVR__DD_device_id(Variable& v) {
    static constexpr auto model = padded(identity::modelName);
    expected(v).enumerated(1, {{0, model.data()}});
}

void calculate___KVR__software_rev(Variable& v) {
    static constexpr auto earlier = padded("01.02.00");
    static constexpr auto latest = padded(identity::softwareRevision);
    expected(v).enumerated(1, {{0, earlier.data()}, {1, latest.data()}});
}

void calculate___KVR__profile_rev(Variable& v) { expected(v).enumerated(2, {standard::profile3}); }

void calculate___KVR__ident_number(Variable& v) {
    expected(v).enumerated(2, {{identity::identNumber, identity::deviceName}});
}

}  // namespace kvr
