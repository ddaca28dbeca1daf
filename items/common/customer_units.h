#pragma once

#include "items/common/codes.h"
#include "items/common/variable.h"

namespace kvr {

/// The units that the device offers for the linearised value, spelt as on its display.
inline constexpr Enumerator customerUnitList[] = {
    {unit::percent, "%"}, {1038, "l "},       {1041, "hl"},       {1034, "m³"},
    {1035, "dm³"},        {1036, "cm³"},      {1043, "ft³"},      {1048, "us gal"},
    {1049, "i gal"},      {1088, "kg"},       {1092, "t"},        {1094, "lb"},
    {1095, "ton"},        {unit::metre, "m"}, {unit::foot, "ft"}, {unit::millimetre, "mm"},
    {unit::inch, "in"},   {1997, "none"},
};

/// A value in the customer unit may be this far from zero, whatever the unit.
inline constexpr double volumeLimit = 99999.0;

}  // namespace kvr
