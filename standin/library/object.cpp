#include "library/object.h"

CDDBase::~CDDBase() = default;

CDDObject::CDDObject(const CDDDefinition& identity) : definition(identity) {}
CDDDefinition* CDDObject::getDefinition() { return &definition; }
const CDDDefinition* CDDObject::getcDefinition() const { return &definition; }
void CDDObject::putAttributesAvailable(bool areAvailable) { available = areAvailable; }
bool CDDObject::getAttributesAvailable() const { return available; }

void CDDLabelledObject::putLabel(const CStrPP& label) { texts.label = label; }
void CDDLabelledObject::putHelp(const CStrPP& help) { texts.help = help; }
const CDDLabelledObject::Texts& CDDLabelledObject::getTexts() const { return texts; }

void CDDDescribedEntry::putDescription(const CStrPP& description) { texts.description = description; }
void CDDDescribedEntry::putHelp(const CStrPP& help) { texts.help = help; }
CStrPP CDDDescribedEntry::getDescription() const { return texts.description.value_or(CStrPP()); }
CStrPP CDDDescribedEntry::getHelp() const { return texts.help.value_or(CStrPP()); }
const CDDDescribedEntry::Texts& CDDDescribedEntry::getTexts() const { return texts; }

void CDDItemEntry::putDefinition(const CDDDefinition& item) { definition = item; }
const CDDDefinition* CDDItemEntry::getcDefinition() const { return &definition; }
