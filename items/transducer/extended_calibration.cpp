// The mapping of interference echoes, and the corrections to the measured level.

#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/rules.h"
#include "items/common/variable.h"
#include "items/transducer/choices.h"

namespace kvr {
namespace {

bool mayEnterMappingRange(Call& call) {
    return hasCustomerAccessServiceFirst(call) && call.is(Item::parCheckDistance, checkDistance::manual);
}

std::optional<CDDCommonVariant> minusMaxMeasuringDistance(Call& call) {
    const std::optional<CDDCommonVariant> distance = maxMeasuringDistance(call);
    return distance ? std::optional(CDDCommonVariant(-1.0) * *distance) : std::nullopt;
}

}  // namespace

void calculate_parCheckDistance(Variable& v) {
    static constexpr Enumerator verdicts[] = {
        {checkDistance::ok,
         "distance = ok|de|Distanz = ok|fr|distance = ok|es|distancia = ok|it|distanza = ok|nl|afstand = ok"},
        {checkDistance::tooSmall,
         "dist.too small|de|Dist. zu klein|fr|dis.trop petit|es|dist. muy pequ|it|dist.trop.picc"
         "|nl|afst. te klein"},
        {2, "dist. too big|de|Dist. zu gross|fr|dis.trop grand|es|dist.muy grand|it|dist.trop.gran"
            "|nl|afst. te groot"},
        {3, "dist. unknown|de|Dist.unbekannt|fr|dist. inconnue|es|dist.desconoc.|it|dist. sconosc."
            "|nl|afst.niet  bek"},
        {checkDistance::manual, word::manual},
    };
    v.label("check distance|de|Distanz prüfen|fr|verifier dist.|es|Distanz prüfen|it|Controll. dist."
            "|nl|check afstand")
        .classes(ddVarClassDynamic)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(3)
        .enumerators(verdicts);
}

void calculate_parSuppressionDistance(Variable& v) {
    v.label("range of mapping|de|Bereich Ausblend|fr|Plage suppress.|es|Bereich Ausblend|it|dist. mappa man."
            "|nl|bereik uitwaard.")
        .help("input ofmapping range|de|Eingabe desAusbl.bereiches|fr|entree plagede suppression"
              "|es|introducirrango mapeado|it|dato distanzafino a mappa|nl|invoer van hetuitwaard. bereik")
        .classes(ddVarClassDynamic)
        .writableIf(mayEnterMappingRange)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(0.0)
        .maximum(maxMeasuringDistance)
        .defaultValue(0.0);
}

void calculate_parStartMappingRecord(Variable& v) {
    v.label("start mapping|de|Starte Ausblend.|fr|Lancer mapping|es|Starte Ausblend.|it|avvico mappatura"
            "|nl|start mapping")
        .classes(ddVarClassDynamic)
        .writableIf(hasCustomerAccess)
        .enumerated(1, noOrYes);
}

void calculate_parPresMapRange(Variable& v) {
    v.label("pres. map dist.|de|akt. Ausbl.dist.|fr|dist. suppr.act.|es|akt. Ausbl.dist.|it|dist. mappa att."
            "|nl|act. afst. uitw.")
        .classes(ddVarClassDynamic)
        .readOnly()
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(0.0)
        .maximum(maxMeasuringDistance);
}

void calculate_parCustTankMap(Variable& v) {
    static constexpr Enumerator states[] = {{0, "inactive"}, {1, "active"}, {2, word::reset}};
    v.label("cust. tank map|de|Ausblendung|fr|suppression|es|Ausblendung|it|Mappa cliente|nl|klant tank map")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1, states);
}

void calculate_parEchoQuality(Variable& v) {
    v.label("echo quality|de|Echoqualität|fr|Qualite echo|es|Echoqualität|it|Qualità eco|nl|echokwaliteit")
        .classes(ddVarClassDynamic)
        .readOnly()
        .unit("dB")
        .unsignedInteger(1)
        .formats("3.1u");
}

void calculate_parOffsetOfMeasuredDistance(Variable& v) {
    v.label("offset|de|Füllhöhenkorrektur|fr|Correct. Niveau|es|Füllhöhenkorrekt|it|offset|nl|offset")
        .help("will be added to themeasured level|de|wird zum gemessennen Füllstand addiert"
              "|fr|sera additionneau niveau mesure|es|sera añadidoal luivel medido"
              "|it|sara addizionataal livello misurato|nl|zal werd. toegevoegdan de gemeten waarde")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .floatingPoint(Ranged)
        .formats("10.3f")
        .minimum(minusMaxMeasuringDistance)
        .maximum(maxMeasuringDistance)
        .defaultValue(0.0);
}

void calculate_parOutputDamping(Variable& v) {
    v.label("output damping|de|Integrationszeit|fr|temps integrat.|es|Integrationszeit|it|Tempo integraz."
            "|nl|uitgangsdemping")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .unit("s")
        .floatingPoint(Ranged)
        .formats("5.1f")
        .minimum(0.0)
        .maximum(255.0)
        .defaultValue(3.0);
}

void calculate_parBlockingDistance(Variable& v) {
    static constexpr ByDistanceUnit halfAMetre{
        .metre = 0.5, .foot = 1.64, .inch = 19.685, .millimetre = 500.0, .otherwise = 0.5};
    v.label("blocking dist.|de|Blockdistanz|fr|distance blocage|es|Blockdistanz|it|Dist. di blocco|nl|blokafstand")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .floatingPoint(Ranged)
        .formats("9.3f")
        .minimum(0.0)
        .maximum(maxMeasuringDistance)
        .defaultValue(halfAMetre);
}

/// The maximum is five metres in every unit but the inch, where it is 22 metres.
void calculate_parAntennaExtensionLength(Variable& v) {
    static constexpr ByDistanceUnit longest{
        .metre = 5.0, .foot = 16.404, .inch = 866.142, .millimetre = 5000.0, .otherwise = 5.0};
    v.label("antenna extens.|de|Antenn. verläng")
        .help("length SXA40 - for SLX730 only|de|Länge SXA40 - nur für SLX730")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .floatingPoint(Ranged)
        .formats("5.3f")
        .minimum(0)
        .maximum(longest)
        .defaultValue(0.0)
        .initialValue(0.0);
}

}  // namespace kvr
