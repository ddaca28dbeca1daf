// The batch that the plant is working on, so that faults and alarms can be assigned to it. Like the block's other
// variables, each sets its handling last, after its type and its values.

#include "items/common/variable.h"

namespace kvr {
namespace {

void batchNumber(Variable& v, int size) {
    v.classes(ddVarClassContained).unsignedInteger(size).defaultValue(0).readWrite();
}

}  // namespace

void calculate_func1_AI_batch_id(Variable& v) {
    v.label("Batch ID  |fr|Batch ID  |it|Batch ID  |es|Batch ID")
        .help("Identifies a certain batch to allow assignment of equipment-related   information (e.g. faults, "
              "alarms ...) to the batch.  "
              "|de|Batch ID: identifiziert eine bestimmte Charge, um eine Zuweisung   der gerätespezifischen "
              "Information (z. B. Fehler, Alarme,...) zu   erlauben.  "
              "|fr|Identifie un lot pour permettre l'affectation des informations spécifiques   à l'appareil (par "
              "ex. erreurs, alarmes,...).  "
              "|it|Batch ID: identifica un determinato batch, che permette la trasmissione   di informazioni "
              "specifiche del dispositivo (ad es. guasti, allarmi....).  "
              "|es|Batch ID: identifica una receta determinada que permite la asignación   de la información "
              "específica del aparato (p.ej. fallos, alarmas, ...)");
    batchNumber(v, 4);
}

void calculate_func1_AI_batch_unit(Variable& v) {
    v.label("Batch Unit  |fr|Batch Unit  |it|Batch Unit  |es|Batch Unit")
        .help("Identifies the active Control Recipe Unit Procedure or the related   Unit (e.g. reactor, centrifuge, "
              "drier).  "
              "|de|Batch Unit: identifiziert das aktive Steuerrezeptverfahren oder die   zugeordnete Einheit (z. B. "
              "Reaktor, Zentrifuge, Trockner).  "
              "|fr|Identifie la procédure de recette de commande active ou l'entité   associée (par ex. réacteur, "
              "centrifigeuse, séchoir).  "
              "|it|Batch Unit: identifica la procedura attiva del programma di controllo   sull'unità assegnata (ad "
              "es. reattore, centrifuga, essiccatore).  "
              "|es|Batch Unit: identifica el proceso activo en la unidad de control   de la receta o la unidad "
              "correspondiente (p.ej. reactor, centrífuga,   secadora).");
    batchNumber(v, 2);
}

void calculate_func1_AI_batch_operation(Variable& v) {
    v.label("Batch Operation  |fr|Batch Operation  |it|Batch Operation  |es|Batch Operation")
        .help("Identifies the active Control Recipe Operation.  "
              "|de|Batch Operation: identifiziert die aktive Steuerrezeptbedienung.  "
              "|fr|Identifie l'opération de recette de commande active.  "
              "|it|Batch Operation: identifica l'uso attivo del programma di controllo.  "
              "|es|Batch Operation: identifica la operación activa en el control de   la receta.");
    batchNumber(v, 2);
}

void calculate_func1_AI_batch_phase(Variable& v) {
    v.label("Batch Phase  |fr|Batch Phase  |it|Batch Phase  |es|Batch Phase")
        .help("Identifies the active Control Recipe Phase.  "
              "|de|Batch Phase: identifiziert die aktive Steuerrezeptphase.  "
              "|fr|Identifie la phase de recette de commande active  "
              "|it|Batch Phase: identifica la fase attiva del programma di controllo  "
              "|es|Batch Phase: identifica la fase activa en el control de la receta");
    batchNumber(v, 2);
}

}  // namespace kvr
