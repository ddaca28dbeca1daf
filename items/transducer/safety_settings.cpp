// What the output does when the measurement fails or the level comes too close, and the overfill protection.

#include "items/common/access_codes.h"
#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/rules.h"
#include "items/common/variable.h"
#include "items/transducer/choices.h"

namespace kvr {
namespace {

constexpr char raiseAlarm[] = "alarm|de|Alarm|fr|Alarme|es|alarma|it|allarme|nl|Alarm";

/// A self-holding alarm can be acknowledged under the WHG code too, which unlocks no other safety setting.
bool mayAcknowledgeAlarm(Call& call) {
    return hasCustomerAccess(call) || call.is(Item::parOperationCode, accessCode::whg);
}

void overfillProtection(Variable& v, enumDDVariableClassType variableClass) {
    static constexpr Enumerator modes[] = {
        {operationMode::standard, word::standard},
        {operationMode::whg, "german WHG|de|WHG|fr|WHG|es|alemana WHG|it|WHG tedesco|nl|duitse WHG"},
    };
    v.label("overspill prot.|de|Überfüllsicherung.|fr|anti-debordement|es|ueberfuellsicher.|it|prot. antiracim"
            "|nl|overvulbewaking")
        .classes(variableClass)
        .readWrite()
        .enumerated(1, modes);
}

}  // namespace

void calculate_parOutputOnAlarm(Variable& v) {
    static constexpr Enumerator outputs[] = {{0, "MIN"}, {1, "MAX"}, {2, "hold"}};
    v.label("output on alarm|de|Ausg. b. Alarm|fr|Sortie si alarme|es|Ausg. b. Alarm|it|Comp. in allarme"
            "|nl|uitg. bij alarm")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(1)
        .enumerators(outputs);
}

void calculate_parReactionLostEcho(Variable& v) {
    static constexpr Enumerator reactions[] = {
        {0, raiseAlarm},
        {1, "hold|de|Halten|fr|Maintien|es|Mantener|it|Ultimo valore|nl|Hold"},
        {lostEchoReaction::ramp,
         "ramp %/min|de|Rampe %/min|fr|Rampe %/min|es|rampa %/min|it|rampa %/min|nl|Steilh. %/min"},
    };
    v.label("outp. echo loss|de|Ausg.Echoverlust|fr|Sort. perte echo|es|Ausg.Echoverlust|it|in caso manc.eco"
            "|nl|uitg.echoverlies")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(1)
        .enumerators(reactions);
}

void calculate_parRampInPercentPerMin(Variable& v) {
    v.label("ramp %span/min|de|Rampe %MB/min|fr|Rampe %GM/min|es|Rampe %MB/min|it|rampa %campo/min"
            "|nl|steilh.span%/min")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .unit("%/min")
        .floatingPoint(Ranged)
        .formats("10.3f")
        .minimum(-99999.0)
        .maximum(99999.0)
        .defaultValue(0.0);
}

void calculate_parDelayTimeOnLostEcho(Variable& v) {
    v.label("delay time|de|Verzögerung|fr|Temporisation|es|Verzögerung|it|Tempo di ritardo|nl|vertragingstijd")
        .help("in case of echo lossmax. 4000 sec.|de|Zeit bei Echoverlustmax. 4000 sec."
              "|fr|si perte echomax. 4000 sec.|es|en caso de perd. ecomáx. 4000 segundos"
              "|it|se manca ecomax. 4000 sec.|nl|i.g.v. echoverliesmax. 4000 s.")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .unit("s")
        .unsignedInteger(2, Ranged)
        .formats("4.1u")
        .minimum(0)
        .maximum(4000)
        .defaultValue(30);
}

void calculate_parLevelWithinSafetyDistance(Variable& v) {
    static constexpr ByDistanceUnit tenCentimetres{
        .metre = 0.1, .foot = 0.328, .inch = 3.937, .millimetre = 100.0, .otherwise = 0.1};
    v.label("safety distance|de|Sicherheitsabst.|fr|Dist. securite|es|Sicherheitsabst.|it|dist. di sicur."
            "|nl|veiligheidsafst.")
        .help("from antenna tip/lower edge of horn|de|ab Antennenspitze/Hornkante|fr|sous antenne/extremite antenne"
              "|es|desde extremo antenadesde extr. trompeta|it|dall'antenna/bordo inf. antenna"
              "|nl|vanaf antennetip/onderkant hoornant.")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(0.0)
        .maximum(maxMeasuringDistance)
        .defaultValue(tenCentimetres);
}

void calculate_parInSafetyDistance(Variable& v) {
    static constexpr Enumerator reactions[] = {
        {0, raiseAlarm},
        {1, "warning|de|Warnung|fr|Avertissement|es|aviso|it|avviso|nl|Waarschuwing"},
        {2, "self holding|de|Selbsthaltung|fr|Maintien|es|mantener|it|autoritenuto|nl|Hold"},
    };
    v.label("in safety dist.|de|im Sicherh.abst.|fr|dans dist.secur.|es|im Sicherh.abst.|it|in dist.di sicur"
            "|nl|op veiligh.afst.")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(1)
        .enumerators(reactions);
}

void calculate_parAcknowledgeAlarm(Variable& v) {
    v.label("ackn. alarm|de|Reset Selbsthalt|fr|Supp.auto maint.|es|Reset Selbsthalt|it|ripristina|nl|reset alarm")
        .classes(ddVarClassContained)
        .writableIf(mayAcknowledgeAlarm)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(noOrYes);
}

void calculate_parOperationMode(Variable& v) { overfillProtection(v, ddVarClass10); }

void calculate_parOperationMode_BACKUP(Variable& v) { overfillProtection(v, ddVarClassLocal); }

}  // namespace kvr
