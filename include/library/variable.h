#pragma once

#include <optional>

#include "library/object.h"
#include "library/type.h"

/// Code n is bit n of a variable's class mask.
enum enumDDVariableClassType : int {
    ddVarClass2 = 2,
    ddVarClassDynamic = 9,
    ddVarClass10 = 10,
    ddVarClass11 = 11,
    ddVarClassLocal = 12,
    ddVarClass13 = 13,
    ddVarClassContained = 14,
    ddVarClassOutput = 15,
    ddVarClass16 = 16,
    ddVarClass18 = 18,
};

enum enumDDVariableHandlingType : int { ddHandlingWrite = 0, ddHandlingRead = 1 };

class KVR_LIBRARY_API CDDVariableClass : public CDDBase {
public:
    void putClassInfo(enumDDVariableClassType code, bool isSet);
    std::vector<enumDDVariableClassType> getCodes() const;

private:
    CDDFlags<enumDDVariableClassType> flags;
};

class KVR_LIBRARY_API CDDVariable : public CDDObjectOfKind<CDDVariable, ddKindVariable, CDDLabelledObject> {
public:
    struct Attributes {
        CDDVariableClass classes;
        std::optional<CDDFlags<enumDDVariableHandlingType>> handling;
        std::optional<CStrPP> constantUnit;
        CDDPart<CDDType> type;
        CDDPart<CDDDefinitionList> postEditActions;
        CDDPart<CDDDefinitionList> postReadActions;
        CDDPart<CDDDefinitionList> postWriteActions;
    };

    explicit CDDVariable(const CDDDefinition& identity);

    CDDVariableClass* getClass();
    virtual void putHandling(enumDDVariableHandlingType code, bool isSet);
    virtual void putConstantUnit(const CStrPP& unit);
    virtual void setTypeInfo(CDDType* type);
    CDDType* getTypeInfo();
    void setPostEditActions(CDDDefinitionList* methods);
    void setPostReadActions(CDDDefinitionList* methods);
    void setPostWriteActions(CDDDefinitionList* methods);

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};
