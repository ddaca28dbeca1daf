#pragma once

#include <optional>

#include "library/object.h"

/// The same numbers as the classes of a variable.
enum enumDDMethodClass : int {
    ddMethodClass2 = 2,
    ddMethodClassDynamic = 9,
    ddMethodClass10 = 10,
    ddMethodClass11 = 11,
    ddMethodClassLocal = 12,
    ddMethodClass13 = 13,
    ddMethodClassContained = 14,
    ddMethodClassOutput = 15,
    ddMethodClass16 = 16,
    ddMethodClass18 = 18,
};

class KVR_LIBRARY_API CDDMethodClass : public CDDBase {
public:
    void putClassInfo(enumDDMethodClass code, bool isSet);
    std::vector<enumDDMethodClass> getCodes() const;

private:
    CDDFlags<enumDDMethodClass> flags;
};

class KVR_LIBRARY_API CDDMethod : public CDDObjectOfKind<CDDMethod, ddKindMethod, CDDLabelledObject> {
public:
    struct Attributes {
        CDDMethodClass classes;
        std::optional<enumDDAccessType> access;
        std::optional<bool> validity;
    };

    explicit CDDMethod(const CDDDefinition& identity);

    CDDMethodClass* getClass();
    void putAccess(enumDDAccessType access);
    void putValidity(bool isValid);

    const Attributes& getAttributes() const;

private:
    Attributes attributes;
};
