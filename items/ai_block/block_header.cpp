// The analog-input block's header, administration, modes and alarm summaries. Like the block's other variables, each
// sets its handling last, after its type and its values.

#include "items/common/standard_parameters.h"
#include "items/common/texts.h"

namespace kvr {
namespace {

constexpr auto order = standard::Order::HandlingLast;

constexpr Enumerator modeList[] = {standard::mode::automatic, standard::mode::man, standard::mode::outOfService};
constexpr standard::Choices modes = {modeList, blockMode::automatic};

constexpr Enumerator alarmList[] = {
    {1 << 9, text::upperAlarmChoice},    {1 << 10, text::upperWarningChoice},    {1 << 11, text::lowerAlarmChoice},
    {1 << 12, text::lowerWarningChoice}, standard::alarm::parameterModification,
};
constexpr standard::Choices alarms = {alarmList};

}  // namespace

void calculate_func1_AI_blk_reserve(Variable& v) { standard::reserve(v, order); }

void calculate_func1_AI_blk_object(Variable& v) {
    static constexpr Enumerator object = {
        2, "Function Block  |de|Function Block  |fr|Bloc fonctionnel  |it|Blocco funzionale  |es|Bloque de función"};
    standard::blockObject(v, order, object);
}

void calculate_func1_AI_blk_parent_class(Variable& v) {
    static constexpr char help[] =
        "Parent Class: Defines the function block parent class (Input, Output,   Control etc.).  "
        "|de|Hauptklasse: Bestimmt die Hauptklasse des Function Block (Eingang,   Ausgang, Steuerung usw.).  "
        "|fr|Catégorie principale : définit la catégorie principale du bloc de   fonctions (entrée, sortie, "
        "élément de réglage, etc.).  "
        "|it|Classe principale: determina la classe principale del blocco funzionale   (ingresso, uscita, "
        "elemento di posizionamento etc)  "
        "|es|Clase principal: define la clase principal del bloque de función   (entrada, salida, control, "
        "etc.)";
    static constexpr Enumerator classes[] = {{1, text::input}};
    standard::parentClass(v, order, help, {classes});
}

void calculate_func1_AI_blk_class(Variable& v) {
    static constexpr char help[] =
        "Class: Defines the function block class (Analog Input, Discrete Input etc.).  "
        "|de|Klasse: Bestimmt die Klasse des Function Block (Analogeingang, Diskreter   Eingang usw.).  "
        "|fr|Catégorie : définit la catégorie principale du bloc de fonctions   (entrée analogique, entrée "
        "TOR, etc.)  "
        "|it|Classe: determina la funzione del blocco funzionale (ingresso analogico,   ingresso digitale "
        "etc.)  |es|Clase: Define la clase del bloque de función (entrada analógica,   entrada digital, etc.).";
    static constexpr Enumerator classes[] = {
        {1, "Analog Input  |de|Analogeingang  |fr|Entrée analogique  |it|Ingresso analogico  |es|Entrada analógica"},
    };
    standard::blockClass(v, order, help, {classes});
}

void calculate_func1_AI_blk_dd_reference(Variable& v) { standard::ddReference(v, order); }

void calculate_func1_AI_blk_dd_rev(Variable& v) { standard::ddRevision(v, order); }

void calculate_func1_AI_blk_profile(Variable& v) { standard::profile(v, order); }

void calculate_func1_AI_blk_profile_rev(Variable& v) { standard::profileRevision(v, order, standard::revision::v3_0); }

void calculate_func1_AI_blk_execution_time(Variable& v) { standard::executionTime(v, order); }

void calculate_func1_AI_blk_num_parameters(Variable& v) { standard::parameterCount(v, order); }

void calculate_func1_AI_blk_index_view_1(Variable& v) { standard::firstViewIndex(v, order); }

void calculate_func1_AI_blk_num_view_lists(Variable& v) { standard::viewListCount(v, order); }

void calculate_func1_AI_st_rev(Variable& v) { standard::staticRevision(v, order); }

void calculate_func1_AI_tag_desc(Variable& v) { standard::tag(v, order); }

void calculate_func1_AI_strategy(Variable& v) { standard::strategy(v, order); }

void calculate_func1_AI_alert_key(Variable& v) { standard::alertKey(v, order); }

void calculate_func1_AI_target_mode(Variable& v) { standard::targetMode(v, order, modes); }

void calculate_func1_AI_actual_mode(Variable& v) { standard::actualMode(v, order, modes, ddTypeEnumerated); }

void calculate_func1_AI_permitted_mode(Variable& v) { standard::permittedMode(v, order, modes); }

void calculate_func1_AI_normal_mode(Variable& v) { standard::normalMode(v, order, modes); }

void calculate_func1_AI_current_state_alarm_sum(Variable& v) { standard::currentAlarms(v, order, alarms); }

void calculate_func1_AI_unacknowledged_state_alarm_sum(Variable& v) {
    standard::unacknowledgedAlarms(v, order, alarms);
}

void calculate_func1_AI_unreported_state_alarm_sum(Variable& v) { standard::unreportedAlarms(v, order, alarms); }

void calculate_func1_AI_disabled_state_alarm_sum(Variable& v) { standard::disabledAlarms(v, order, alarms); }

}  // namespace kvr
