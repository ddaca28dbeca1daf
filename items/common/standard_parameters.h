#pragma once

#include <optional>
#include <span>

#include "items/common/codes.h"
#include "items/common/variable.h"

// The parameters with which every PROFIBUS PA block begins. What differs between the blocks is passed in.
namespace kvr::standard {

/// Whether a block's parameters set their handling before or after their type.
enum class Order { HandlingFirst, HandlingLast };

/// What an enumerated parameter offers in one block.
struct Choices {
    std::span<const Enumerator> offered;
    std::optional<int> defaultValue = std::nullopt;
};

// The block header, in the order of its record.

/// The high byte is the major revision, the low byte the minor one.
namespace revision {
inline constexpr int v2_95 = 607;
inline constexpr int v3_0 = 768;
}  // namespace revision

/// The revision of the profile that the device follows.
inline constexpr Enumerator profile3 = {revision::v3_0, "3.0"};

void reserve(Variable& v, Order order);
void blockObject(Variable& v, Order order, const Enumerator& object);
void parentClass(Variable& v, Order order, const char* help, const Choices& classes);
void blockClass(Variable& v, Order order, const char* help, const Choices& classes);
void ddReference(Variable& v, Order order);
void ddRevision(Variable& v, Order order);
void profile(Variable& v, Order order);
void profileRevision(Variable& v, Order order, int defaultRevision);
void executionTime(Variable& v, Order order);
void parameterCount(Variable& v, Order order);
void firstViewIndex(Variable& v, Order order);
void viewListCount(Variable& v, Order order);

// Administration.

void staticRevision(Variable& v, Order order);
void tag(Variable& v, Order order);
void strategy(Variable& v, Order order);
void alertKey(Variable& v, Order order);

// Modes. Each code is one bit, so the same list serves for one mode and for a set of modes.

namespace mode {
inline constexpr Enumerator remoteCascade = {
    blockMode::remoteCascade,
    "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade déportée  |it|Cascata remota  |es|Cascada remota "};
inline constexpr Enumerator automatic = {blockMode::automatic, "AUTO"};
inline constexpr Enumerator man = {blockMode::man, "MAN"};
inline constexpr Enumerator localOverride = {
    blockMode::localOverride,
    "Local Override (LO)  |de|Lokale Überlagerung  |fr|Commande de hevauchement locale prioritaire  "
    "|it|Comando locale (il comando locale ha priorità sul comando automatico)  |es|Superposición local"};
inline constexpr Enumerator outOfService = {
    blockMode::outOfService,
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |es|Fuera de servicio"};

inline constexpr Enumerator all[] = {remoteCascade, automatic, man, localOverride, outOfService};
}  // namespace mode

void targetMode(Variable& v, Order order, const Choices& modes);
/// The type is `ddTypeEnumerated` or `ddTypeBitEnumerated`.
void actualMode(Variable& v, Order order, const Choices& modes, enumDDVariableType type);
void permittedMode(Variable& v, Order order, const Choices& modes);
void normalMode(Variable& v, Order order, const Choices& modes);

// Alarm summaries.

namespace alarm {
inline constexpr Enumerator none = {0, "No Alarm  |de|Kein Alarm  |fr|Pas d'alarme  |it|Nessun allarme  |es|No alarma"};
inline constexpr Enumerator parameterModification = {
    1 << 15, "Parameter modification  |de|Parametersatz-Änderung  |fr|Modification du jeu de paramètres  "
             "|it|Modifica set di parametri  |es|Modificación de los parámetros"};

inline constexpr Enumerator withoutLimits[] = {none, parameterModification};
}  // namespace alarm

/// The alarms of a block that watches no limits.
inline constexpr Choices basicAlarms = {alarm::withoutLimits, alarm::none.value};

void currentAlarms(Variable& v, Order order, const Choices& alarms);
void unacknowledgedAlarms(Variable& v, Order order, const Choices& alarms);
void unreportedAlarms(Variable& v, Order order, const Choices& alarms);
void disabledAlarms(Variable& v, Order order, const Choices& alarms);

}  // namespace kvr::standard
