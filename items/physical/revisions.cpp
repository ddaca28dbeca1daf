// The revisions of the device's software and hardware.

#include "items/common/variable.h"

namespace kvr {
namespace {

constexpr char softwareRevisionLabel[] =
    "Software Revision  |de|Software-Revision  |fr|Révision logiciel  |it|Versione software  "
    "|es|Revisión de software";

void revisionCharacter(Variable& v) {
    v.label(softwareRevisionLabel).classes(ddVarClassContained).unsignedInteger(1).readOnly();
}

}  // namespace

void calculate_phys_software_rev(Variable& v) {
    v.label(softwareRevisionLabel)
        .help("This revision corresponds to the software or firmware that is embedded   in the Field Device.  "
              "|de|Diese Revision bezeichnet die Software oder Firmware, die im Feldgerät enthalten ist.  "
              "|fr|Cette révision correspond au logiciel ou au micrologiciel intégré à l'appareil de terrain.  "
              "|it|Questa versione corrisponde al software o al firmware integrato nell'apparecchio da campo.  "
              "|es|Esta revisión corresponde al software o firmware integrado en el aparato de campo.")
        .classes(ddVarClassContained)
        .readOnly()
        .string(16)
        .defaultValue("01.02.0x")
        .postRead({Item::PostReadPhys_software_rev});
}

// The same 16 bytes once more, split so that `GetNumericSoftwareRevision` can calculate with the first characters.
void calculate_phys_software_rev_000(Variable& v) { revisionCharacter(v); }
void calculate_phys_software_rev_001(Variable& v) { revisionCharacter(v); }
void calculate_phys_software_rev_002(Variable& v) { revisionCharacter(v); }
void calculate_phys_software_rev_003(Variable& v) { revisionCharacter(v); }
void calculate_phys_software_rev_004(Variable& v) { revisionCharacter(v); }
void calculate_phys_software_rev_005(Variable& v) { revisionCharacter(v); }

void calculate_phys_software_rev_rest(Variable& v) {
    v.label(softwareRevisionLabel).classes(ddVarClassContained).string(10).readOnly();
}

void calculate_phys_software_rev_numeric(Variable& v) {
    v.label(softwareRevisionLabel).classes(ddVarClassLocal).unsignedInteger(2).defaultValue(0).readOnly();
}

void calculate_phys_hardware_rev(Variable& v) {
    v.label("Hardware Revision  |de|Hardware-Revision  |fr|Révision matériel  |it|Versione hardware  "
            "|es|Revisión de hardware")
        .help("Revision that corresponds to the electronics hardware of the Field Device.  "
              "|de|Revision der Elektronik-Hardware des Feldgerätes.  "
              "|fr|Révision du matériel électronique de l'appareil de terrain.  "
              "|it|Versione dell'hardware elettronico dell'apparecchio da campo.  "
              "|es|Revisión del hardware electrónico del aparato de campo.")
        .classes(ddVarClassContained)
        .readOnly()
        .string(16)
        .defaultValue("1.0");
}

}  // namespace kvr
