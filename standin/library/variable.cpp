#include "library/variable.h"

void CDDVariableClass::putClassInfo(enumDDVariableClassType code, bool isSet) { flags.put(code, isSet); }
std::vector<enumDDVariableClassType> CDDVariableClass::getCodes() const { return flags.getCodes(); }

CDDVariable::CDDVariable(const CDDDefinition& identity) : CDDObjectOfKind(identity) {}
CDDVariableClass* CDDVariable::getClass() { return &attributes.classes; }

void CDDVariable::putHandling(enumDDVariableHandlingType code, bool isSet) {
    if (!attributes.handling) {
        attributes.handling.emplace();
    }
    attributes.handling->put(code, isSet);
}

void CDDVariable::putConstantUnit(const CStrPP& unit) { attributes.constantUnit = unit; }
void CDDVariable::setTypeInfo(CDDType* type) { attributes.type.reset(type); }
CDDType* CDDVariable::getTypeInfo() { return attributes.type.get(); }
void CDDVariable::setPostEditActions(CDDDefinitionList* methods) { attributes.postEditActions.reset(methods); }
void CDDVariable::setPostReadActions(CDDDefinitionList* methods) { attributes.postReadActions.reset(methods); }
void CDDVariable::setPostWriteActions(CDDDefinitionList* methods) { attributes.postWriteActions.reset(methods); }
const CDDVariable::Attributes& CDDVariable::getAttributes() const { return attributes; }
