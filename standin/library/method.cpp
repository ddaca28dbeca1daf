#include "library/method.h"

void CDDMethodClass::putClassInfo(enumDDMethodClass code, bool isSet) { flags.put(code, isSet); }
std::vector<enumDDMethodClass> CDDMethodClass::getCodes() const { return flags.getCodes(); }

CDDMethod::CDDMethod(const CDDDefinition& identity) : CDDObjectOfKind(identity) {}
CDDMethodClass* CDDMethod::getClass() { return &attributes.classes; }
void CDDMethod::putAccess(enumDDAccessType access) { attributes.access = access; }
void CDDMethod::putValidity(bool isValid) { attributes.validity = isValid; }
const CDDMethod::Attributes& CDDMethod::getAttributes() const { return attributes; }
