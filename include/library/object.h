#pragma once

#include <memory>
#include <optional>

#include "library/definition.h"

enum enumDDAccessType : int { ddAccessOnline = 0, ddAccessOffline = 1 };

/// An item with its attributes.
class KVR_LIBRARY_API CDDObject : public CDDBase {
public:
    explicit CDDObject(const CDDDefinition& identity);

    /// The kind of the object's class, whatever its definition claims.
    virtual enumDDObjectKind getKind() const = 0;
    /// A deep copy.
    virtual std::unique_ptr<CDDObject> clone() const = 0;

    virtual CDDDefinition* getDefinition();
    virtual const CDDDefinition* getcDefinition() const;

    virtual void putAttributesAvailable(bool areAvailable);
    bool getAttributesAvailable() const;

private:
    CDDDefinition definition;
    bool available = false;
};

/// An item that is shown to the user.
class KVR_LIBRARY_API CDDLabelledObject : public CDDObject {
public:
    struct Texts {
        std::optional<CStrPP> label;
        std::optional<CStrPP> help;
    };

    using CDDObject::CDDObject;

    virtual void putLabel(const CStrPP& label);
    virtual void putHelp(const CStrPP& help);
    const Texts& getTexts() const;

private:
    Texts texts;
};

/// Makes `Self` the class of the items of one kind.
template <class Self, enumDDObjectKind kind, class Base = CDDObject>
class CDDObjectOfKind : public Base {
public:
    using Base::Base;

    enumDDObjectKind getKind() const final { return kind; }
    std::unique_ptr<CDDObject> clone() const final { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

/// An entry of an enumeration, a menu, a collection or an item array.
class KVR_LIBRARY_API CDDDescribedEntry : public CDDBase {
public:
    struct Texts {
        std::optional<CStrPP> description;
        std::optional<CStrPP> help;
    };

    void putDescription(const CStrPP& description);
    void putHelp(const CStrPP& help);
    CStrPP getDescription() const;
    CStrPP getHelp() const;
    const Texts& getTexts() const;

private:
    Texts texts;
};

/// An entry that stands for another item.
class KVR_LIBRARY_API CDDItemEntry : public CDDDescribedEntry {
public:
    void putDefinition(const CDDDefinition& item);
    const CDDDefinition* getcDefinition() const;

private:
    CDDDefinition definition;
};

/// Flags numbered by an enumeration whose codes lie below 32.
template <class Code>
class CDDFlags {
public:
    void put(Code code, bool isSet) { bits = isSet ? bits | maskOf(code) : bits & ~maskOf(code); }
    bool has(Code code) const { return (bits & maskOf(code)) != 0; }

    /// The codes that are set, ascending.
    std::vector<Code> getCodes() const {
        std::vector<Code> codes;
        for (int number = 0; number < 32; ++number) {
            if (has(Code{number})) {
                codes.push_back(Code{number});
            }
        }
        return codes;
    }

private:
    static unsigned maskOf(Code code) { return 1U << static_cast<unsigned>(code); }

    unsigned bits = 0;
};
