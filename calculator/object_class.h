#pragma once

#include <stdexcept>
#include <type_traits>

#include "library/block.h"
#include "library/collection.h"
#include "library/command.h"
#include "library/menu.h"
#include "library/method.h"
#include "library/relation.h"
#include "library/variable.h"

namespace kvr {

/// Calls `use` with `std::type_identity<C>{}`, where C is the object library's class for the items of this kind:
/// registration hands the host an object of C, and the item's routine fills one. For any other kind it throws, so at
/// compile time it does not compile.
template <class Use>
constexpr decltype(auto) withObjectClass(enumDDObjectKind kind, Use&& use) {
    switch (kind) {
    case ddKindBlock:
        return use(std::type_identity<CDDBlock>{});
    case ddKindItemArray:
        return use(std::type_identity<CDDItemArray>{});
    case ddKindVariable:
        return use(std::type_identity<CDDVariable>{});
    case ddKindCommand:
        return use(std::type_identity<CDDCommand>{});
    case ddKindMenu:
        return use(std::type_identity<CDDMenu>{});
    case ddKindMethod:
        return use(std::type_identity<CDDMethod>{});
    case ddKindCollection:
        return use(std::type_identity<CDDCollection>{});
    case ddKindRefresh:
        return use(std::type_identity<CDDRefresh>{});
    case ddKindUnit:
        return use(std::type_identity<CDDUnit>{});
    default:
        throw std::invalid_argument("no class of the object library stands for this kind of item");
    }
}

}  // namespace kvr
