// The physical block's header, administration, modes and alarm summaries.

#include "items/common/choices.h"
#include "items/common/standard_parameters.h"
#include "items/common/texts.h"

namespace kvr {
namespace {

constexpr auto order = standard::Order::HandlingLast;
constexpr standard::Choices modes = {standard::mode::all, blockMode::automatic};

}  // namespace

void calculate_phys_blk_reserve(Variable& v) { standard::reserve(v, order); }

void calculate_phys_blk_object(Variable& v) {
    static constexpr Enumerator object = {1, text::physicalBlock};
    standard::blockObject(v, order, object);
}

void calculate_phys_blk_parent_class(Variable& v) {
    static constexpr char help[] =
        "Parent Class: Defines the physical block parent class (Transmitter,   Actuator, Controller etc.).  "
        "|de|Hauptklasse: Bestimmt die Hauptklasse des Physical Blocks (Meßumformer, Stellgerät, Regler "
        "usw.).  "
        "|fr|Catégorie principale : définit la catégorie principale du bloc physique (transmetteur, "
        "actionneur, régulateur, etc.).  "
        "|it|Classe principale: determina la classe principale del blocco fisico (trasduttore di misura, "
        "attuatore, regolatore etc.).  "
        "|es|Clase principal: define la clase principal del bloque físico (transductor de medida, actuador, "
        "regulador, etc.).";
    static constexpr Enumerator classes[] = {
        {1, "Transmitter  |de|Meßumformer  |fr|Transmetteur  |it|Trasduttore di misura  |es|Transductor de medida"},
    };
    standard::parentClass(v, order, help, {classes});
}

void calculate_phys_blk_class(Variable& v) {
    static constexpr char help[] = "Class: Defines the physical block class (Device type).  "
                                   "|de|Klasse: Bestimmt die Klasse des Physical Blocks (Gerätetyp).  "
                                   "|fr|Catégorie : définit la catégorie du bloc physique (type d'appareil).  "
                                   "|it|Classe: determina la classe del blocco fisico (tipo di dispositivo).  "
                                   "|es|Clase: define la clase del bloque físico (tipo de aparato).";
    static constexpr Enumerator classes[] = {reserved::notUsed};
    standard::blockClass(v, order, help, {classes, reserved::notUsed.value});
}

void calculate_phys_blk_dd_reference(Variable& v) { standard::ddReference(v, order); }

void calculate_phys_blk_dd_rev(Variable& v) { standard::ddRevision(v, order); }

void calculate_phys_blk_profile(Variable& v) { standard::profile(v, order); }

void calculate_phys_blk_profile_rev(Variable& v) { standard::profileRevision(v, order, standard::revision::v3_0); }

void calculate_phys_blk_execution_time(Variable& v) { standard::executionTime(v, order); }

void calculate_phys_blk_num_parameters(Variable& v) { standard::parameterCount(v, order); }

void calculate_phys_blk_index_view_1(Variable& v) { standard::firstViewIndex(v, order); }

void calculate_phys_blk_num_view_lists(Variable& v) { standard::viewListCount(v, order); }

void calculate_phys_st_rev(Variable& v) { standard::staticRevision(v, order); }

void calculate_phys_tag_desc(Variable& v) { standard::tag(v, order); }

void calculate_phys_strategy(Variable& v) { standard::strategy(v, order); }

void calculate_phys_alert_key(Variable& v) { standard::alertKey(v, order); }

void calculate_phys_target_mode(Variable& v) { standard::targetMode(v, order, modes); }

void calculate_phys_actual_mode(Variable& v) { standard::actualMode(v, order, modes, ddTypeEnumerated); }

void calculate_phys_permitted_mode(Variable& v) { standard::permittedMode(v, order, modes); }

void calculate_phys_normal_mode(Variable& v) { standard::normalMode(v, order, modes); }

void calculate_phys_current_state_alarm_sum(Variable& v) { standard::currentAlarms(v, order, standard::basicAlarms); }

void calculate_phys_unacknowledged_state_alarm_sum(Variable& v) {
    standard::unacknowledgedAlarms(v, order, standard::basicAlarms);
}

void calculate_phys_unreported_state_alarm_sum(Variable& v) {
    standard::unreportedAlarms(v, order, standard::basicAlarms);
}

void calculate_phys_disabled_state_alarm_sum(Variable& v) { standard::disabledAlarms(v, order, standard::basicAlarms); }

}  // namespace kvr
