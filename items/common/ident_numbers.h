#pragma once

#include "items/common/variable.h"

namespace kvr {

/// Which ident number the device answers with. The physical block and the transducer block both offer this choice.
inline constexpr Enumerator identNumberChoices[] = {
    {0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  "
        "|es|Específico del perfil"},
    {1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
        "|it|Specifico del costruttore  |es|Específico del fabricante"},
};

}  // namespace kvr
