#pragma once

#include "items/common/texts.h"
#include "items/menus/shared_entries.h"

// Menus for a running device: observation, trend, simulation, reset and write locking.
namespace kvr::menus {

inline constexpr MenuEntry measuredValues[] = {Item::parMeasuredValue, Item::parMeasuredLevel,
                                               Item::parMeasuredDistance, Item::parEchoQuality};

inline constexpr MenuRow observeMenus[] = {
    {Item::DTM_Observe_menu,
     onlineAfterLabel,
     {"Observe|de|Beobachten",
      {Item::DTM_Observe_MeasuredValue, Item::DTM_Observe_AIBlock, Item::DTM_Observe_DisplayValue}}},
    {Item::DTM_Observe_MeasuredValue,
     onlineAfterLabel,
     {"Measured value|de|Messwert", {measuredValues, Item::parActualError}}},
    {Item::DTM_Observe_AIBlock,
     onlineAfterLabel,
     {"Output|de|Ausgang",
      {readOnly(Item::func1_AI_out_value), readOnly(Item::func1_AI_actual_mode),
       readOnly(Item::func1_AI_out_status_quality), readOnly(Item::func1_AI_out_status_limit),
       readOnly(Item::func1_AI_simulation_enabled)}}},
    {Item::DTM_Observe_DisplayValue, onlineAfterLabel, {text::displayValue, {Item::parPADisplayValue}}},

    {Item::DTM_Trend_menu, onlineAfterLabel, {noLabel, {measuredValues, Item::func1_AI_out_value}}},
};

inline constexpr Page inputSimulationPage = {
    "Simulation (Measured Value)  |de|Simulation (Meßwert)  |fr|Simulation (Valeur de mesure)  "
    "|it|Simulazione (valore di misura)  |es|Simulación (valor medido)",
    {
        Item::func1_AI_simulation_enabled,
        Item::func1_AI_simulate_value,
        Item::func1_AI_simulate_status_quality,
        Item::func1_AI_simulate_status_limit,
    },
};

inline constexpr Page outputSimulationPage = {
    "Simulation (Output)  |de|Simulation (Ausgang)  |fr|Simulation (Sortie)  |it|Simulazione (uscita)  "
    "|es|Simulación (salida)",
    {
        Item::func1_AI_target_mode,
        Item::func1_AI_actual_mode,
        Item::func1_AI_out_value,
        Item::func1_AI_out_status_quality,
        Item::func1_AI_out_status_limit,
    },
};

inline constexpr Page deviceSimulationPage = {
    "Simulation (manufacturer specific)  |de|Simulation (herstellerspezifisch)",
    {deviceSimulation},
};

inline constexpr MenuRow simulationMenus[] = {
    {Item::DTM_Simulation_menu,
     online,
     {"Device Simulation  |de|Geräte Simulation",
      {Item::Page_simulation_input_func1_online, Item::Page_simulation_output_func1_online,
       Item::Page_Simulation_online}}},
    {Item::Page_simulation_input_func1_online, onlineAfterLabel, inputSimulationPage},
    {Item::Page_simulation_output_func1_online, onlineAfterLabel, outputSimulationPage},
    {Item::Page_Simulation_online, online, deviceSimulationPage},

    {Item::Page_simulation_input_func1, onlineAfterLabel, inputSimulationPage},
    {Item::Page_simulation_output_func1, onlineAfterLabel, outputSimulationPage},
    {Item::Page_Simulation, online, deviceSimulationPage},
};

inline constexpr MenuRow resetAndLockingMenus[] = {
    {Item::DTM_reset, online, {"Reset  |de|Rücksetzen", {Item::parReset}}},
    {Item::DTM_write_locking,
     online,
     {"Write Locking  |de|Schreibverriegelung",
      {Item::parShowAccess, Item::parOperationCode, Item::parOperationMode, readOnly(Item::parWriteLocking)}}},
};

}  // namespace kvr::menus
