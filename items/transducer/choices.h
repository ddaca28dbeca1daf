#pragma once

#include "items/common/variable.h"

// Words and choices that several topics of the transducer block share.
namespace kvr {

/// Words of the device's display.
namespace word {
inline constexpr char standard[] = "standard|de|Standard|fr|standard|es|estándar|it|standard|nl|standaard";
inline constexpr char manual[] = "manual|de|manuell|fr|manuel|es|manual|it|manuale|nl|handmatig";
inline constexpr char reset[] = "reset|de|löschen|fr|reset|es|borrar|it|reset|nl|reset";
}  // namespace word

inline constexpr Enumerator noOrYes[] = {
    {0, "no|de|nein|fr|non|es|no|it|no|nl|nee"},
    {1, "yes|de|ja|fr|oui|es|si|it|si|nl|ja"},
};

inline constexpr Enumerator offOrOn[] = {
    {0, "off|de|aus|fr|inactif|es|desconectado|it|disattivato|nl|uit"},
    {1, "on|de|an|fr|actif|es|conectado|it|attivato|nl|aan"},
};

}  // namespace kvr
