#pragma once

#include <optional>

#include "library/object.h"

enum enumDDBlockType : int { ddBlockTypePhysical = 0, ddBlockTypeTransducer = 1, ddBlockTypeFunction = 2 };

enum enumDDBlockKind : int { ddBlockKind0 = 0 };

class KVR_LIBRARY_API CDDBlock : public CDDObjectOfKind<CDDBlock, ddKindBlock> {
public:
    struct Attributes {
        std::optional<enumDDBlockType> type;
        std::optional<int> number;
        enumDDBlockKind blockKind = ddBlockKind0;
    };

    CDDBlock(const CDDDefinition& identity, enumDDBlockKind blockKind);

    void putType(enumDDBlockType type);
    void putNumber(int number);
    void putBlockKind(enumDDBlockKind blockKind);

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};
