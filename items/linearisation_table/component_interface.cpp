// The variables through which the host's linearisation component works with the table.

#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/identity.h"
#include "items/common/rules.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

/// The component takes its captions from labels. The values of these variables mean nothing.
void caption(Variable& v, const char* text) { v.label(text).classes(ddVarClassLocal).unsignedInteger(1); }

}  // namespace

void calculate_VexDeviceType(Variable& v) { caption(v, identity::modelName); }
void calculate_VexDeviceVersion(Variable& v) { caption(v, identity::softwareRevision); }
void calculate_VexDeviceNameShort(Variable& v) { caption(v, "SLX 7xx PA"); }
void calculate_VexDeviceNameLong(Variable& v) { caption(v, identity::productName); }
void calculate_LinTable(Variable& v) { caption(v, " "); }

void calculate_VexChannelID_StdLin(Variable& v) {
    caption(v, "Linearization Table|de|Linearisierungstabelle|it|Tabelle di linearizzazione"
               "|fr|Table de linéarisation|es|Tabla de linearización");
}

void calculate_StatusCallback_StdLin(Variable& v) {
    static constexpr Enumerator states[] = {
        {tableStatus::idle, "IDLE"},
        {1, "UPLOAD_STARTED"},
        {2, "UPLOAD_ENDED"},
        {3, "UPLOAD_CANCELED"},
        {4, "DOWNLOAD_STARTED"},
        {5, "DOWNLOAD_ENDED"},
        {6, "DOWNLOAD_CANCELED"},
        {tableStatus::entryReadTable, "ENTRY_READ_TABLE"},
        {tableStatus::exitReadTable, "EXIT_READ_TABLE"},
        {tableStatus::entryWriteTable, "ENTRY_WRITE_TABLE"},
        {tableStatus::exitWriteTable, "EXIT_WRITE_TABLE"},
        {tableStatus::entryPreUpload, "ENTRY_PRE_UPLOAD"},
        {tableStatus::exitPreUpload, "EXIT_PRE_UPLOAD"},
        {tableStatus::entryPostUpload, "ENTRY_POST_UPLOAD"},
        {tableStatus::exitPostUpload, "EXIT_POST_UPLOAD"},
        {tableStatus::entryPreDownload, "ENTRY_PRE_DOWNLOAD"},
        {tableStatus::exitPreDownload, "EXIT_PRE_DOWNLOAD"},
        {tableStatus::entryPostDownload, "ENTRY_POST_DOWNLOAD"},
        {tableStatus::exitPostDownload, "EXIT_POST_DOWNLOAD"},
        {tableStatus::preActivate, "PRE_ACTIVATE"},
        {tableStatus::postActivate, "POST_ACTIVATE"},
        {tableStatus::invalid, "INVALID"},
    };
    v.label("Status Callback").classes(ddVarClassLocal).enumerated(1, states);
}

void calculate_ProgressCallback_StdLin(Variable& v) {
    v.label("Progress Callback").classes(ddVarClassLocal).integer(1);
}

void calculate_LinTypeX_StdLin(Variable& v) {
    v.label("|en|input level|de|Eingabe Füllst.|fr|entrée niveau|it|Dato livello|es|introducir nivel")
        .classes(ddVarClassLocal)
        .floatingPoint(Ranged)
        .formats("5.3f")
        .maximum(maxMeasuringDistance)
        .minimum(0.0)
        .writableIf(hasCustomerAccess);
}

void calculate_LinTypeY_StdLin(Variable& v) {
    v.label("|en|input volume|de|Eingabe Volumen|fr|entrée volume|it|Dato volume|es|introducir vol.")
        .classes(ddVarClassLocal)
        .floatingPoint(Ranged)
        .formats("5.3f")
        .maximum(1000000.0)
        .minimum(-1000000.0)
        .writableIf(hasCustomerAccess);
}

void calculate_LinTankList_StdLin(Variable& v) {
    static constexpr Enumerator shapes[] = {
        {0, "StandardCircularModules"},    {1, "StandardCylinder"}, {2, "StandardCylinder90"},
        {3, "StandardRectangularModules"}, {4, "StandardSphere"},
    };
    v.emptyLabel().classes(ddVarClassLocal).enumerated(1, shapes);
}

void calculate_DeviceKind(Variable& v) {
    static constexpr Enumerator kinds[] = {{0, "Undefined"}, {1, "Level"}, {2, "Pressure"}};
    v.emptyLabel().classes(ddVarClassLocal).enumerated(1).defaultValue(1).enumerators(kinds);
}

void calculate_TableDisplayType(Variable& v) {
    static constexpr Enumerator types[] = {{0, "Undefined"}, {1, "Standard"}, {2, "DipTable"}};
    v.emptyLabel().classes(ddVarClassLocal).enumerated(1, types).defaultValue(1);
}

void calculate_Lin2index(Variable& v) {
    v.label("VARIABLE_ARRAY_INDEX").integer(2, Ranged).minimum(212).maximum(243).classes(ddVarClassLocal);
}

}  // namespace kvr
