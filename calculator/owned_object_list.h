#pragma once

#include <memory>
#include <utility>

#include "library/base.h"

namespace kvr {

/// Keeps the objects that a routine receives until the routine ends, then deletes them, the newest first.
/// The first object costs no allocation.
class COwnedObjectList {
public:
    /// Takes the object over, also if this throws, and returns it. It may be null.
    template <class Object>
    Object* push(Object* object) {
        std::unique_ptr<CDDBase> newest(object);
        if (item) {
            next = std::make_unique<COwnedObjectList>(std::move(*this));
        }
        item = std::move(newest);
        return object;
    }

private:
    // Members die in reverse order: this node's object before the older ones.
    std::unique_ptr<COwnedObjectList> next;
    std::unique_ptr<CDDBase> item;
};

}  // namespace kvr
