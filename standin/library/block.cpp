#include "library/block.h"

CDDBlock::CDDBlock(const CDDDefinition& identity, enumDDBlockKind blockKind) : CDDObjectOfKind(identity) {
    attributes.blockKind = blockKind;
}
void CDDBlock::putType(enumDDBlockType type) { attributes.type = type; }
void CDDBlock::putNumber(int number) { attributes.number = number; }
void CDDBlock::putBlockKind(enumDDBlockKind blockKind) { attributes.blockKind = blockKind; }
const CDDBlock::Attributes& CDDBlock::getAttributes() const { return attributes; }
