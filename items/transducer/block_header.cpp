// The transducer block's header, administration, modes and alarm summaries.

#include "items/common/choices.h"
#include "items/common/standard_parameters.h"

namespace kvr {
namespace {

constexpr auto order = standard::Order::HandlingFirst;
constexpr standard::Choices modes = {standard::mode::all};

}  // namespace

void calculate_trans1_blk_reserve(Variable& v) { standard::reserve(v, order); }

void calculate_trans1_blk_object(Variable& v) {
    static constexpr Enumerator object = {
        3, "Transducer Block  |de|Transducer Block  |fr|Bloc transducteur  |it|Blocco trasduttore  "
           "|es|Bloque transductor"};
    standard::blockObject(v, order, object);
}

void calculate_trans1_blk_parent_class(Variable& v) {
    constexpr int level = 240;
    static constexpr char help[] =
        "Parent Class: Defines the transducer block parent class (Pressure,   Temperature, Flow etc.).  "
        "|de|Hauptklasse: Bestimmt die Hauptklasse des Transducer Blocks, (Druck,   Temperatur, Durchfluß "
        "usw.).  "
        "|fr|Catégorie principale : définit la catégorie principale du bloc transmetteur   (pression, "
        "température, débit, etc.).  "
        "|it|Classe principale: determina la classe principale del blocco trasduttore   (pressione, "
        "temperatura, portata etc.)  "
        "|es|Clase principal: define la clase principal del bloque transductor,   (presión, temperatura, "
        "caudal etc.)";
    static constexpr Enumerator classes[] = {
        {level, "Level  |de|Füllstand  |fr|Niveau  |it|Livello di riempimento  |es|Nivel"},
    };
    standard::parentClass(v, order, help, {classes, level});
}

void calculate_trans1_blk_class(Variable& v) {
    static constexpr char help[] =
        "Class: Defines the transducer block class (Differential, Absolute, Gage).  "
        "|de|Klasse: Bestimmt die Klasse des Transducer Blocks (Differenzdruck,   Absolutdruck, Überdruck).  "
        "|fr|Catégorie : définit la catégorie principale du bloc transmetteur   (pression différentielle, "
        "pression absolue, pression).  "
        "|it|Classe: determina la classe del blocco trasduttore (pressione differenziale,   pressione "
        "assoluta, sovrapressione).  "
        "|es|Clase: define la clase del bloque transductor (presión diferencial,   presión absoluta, "
        "sobrepresión)";
    static constexpr Enumerator classes[] = {
        {1, "Hydrostatic Level Meter  |de|Hydrostatische Füllstandsmessung  |fr|Mesure de débit hydrostatique  "
            "|it|Misurazione di portata idrostatica  |es|Medición hidróstatica de nivel"},
        {2, "Echo Level  |de|Echopegel  |fr|Niveau d'écho  |it|Livello eco  |es|Nivel de eco"},
        reserved::notUsed,
        reserved::none,
        reserved::unknown,
        reserved::special,
    };
    standard::blockClass(v, order, help, {classes, reserved::unknown.value});
}

void calculate_trans1_blk_dd_reference(Variable& v) { standard::ddReference(v, order); }

void calculate_trans1_blk_dd_rev(Variable& v) { standard::ddRevision(v, order); }

void calculate_trans1_blk_profile(Variable& v) { standard::profile(v, order); }

void calculate_trans1_blk_profile_rev(Variable& v) { standard::profileRevision(v, order, standard::revision::v2_95); }

void calculate_trans1_blk_execution_time(Variable& v) { standard::executionTime(v, order); }

void calculate_trans1_blk_num_parameters(Variable& v) { standard::parameterCount(v, order); }

void calculate_trans1_blk_index_view_1(Variable& v) { standard::firstViewIndex(v, order); }

void calculate_trans1_blk_num_view_lists(Variable& v) { standard::viewListCount(v, order); }

void calculate_trans1_st_rev(Variable& v) { standard::staticRevision(v, order); }

void calculate_trans1_tag_desc(Variable& v) { standard::tag(v, order); }

void calculate_trans1_strategy(Variable& v) { standard::strategy(v, order); }

void calculate_trans1_alert_key(Variable& v) { standard::alertKey(v, order); }

void calculate_trans1_target_mode(Variable& v) { standard::targetMode(v, order, modes); }

// Only this block reports its actual mode as a set of bits.
void calculate_trans1_actual_mode(Variable& v) { standard::actualMode(v, order, modes, ddTypeBitEnumerated); }

void calculate_trans1_permitted_mode(Variable& v) { standard::permittedMode(v, order, modes); }

void calculate_trans1_normal_mode(Variable& v) { standard::normalMode(v, order, modes); }

void calculate_trans1_current_state_alarm_sum(Variable& v) { standard::currentAlarms(v, order, standard::basicAlarms); }

void calculate_trans1_unacknowledged_state_alarm_sum(Variable& v) {
    standard::unacknowledgedAlarms(v, order, standard::basicAlarms);
}

void calculate_trans1_unreported_state_alarm_sum(Variable& v) {
    standard::unreportedAlarms(v, order, standard::basicAlarms);
}

void calculate_trans1_disabled_state_alarm_sum(Variable& v) {
    standard::disabledAlarms(v, order, standard::basicAlarms);
}

}  // namespace kvr
