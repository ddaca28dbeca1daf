#pragma once

#include "items/common/texts.h"
#include "items/common/variable.h"

// What parameters of several blocks offer the user.
namespace kvr {

inline constexpr Enumerator disabledOrEnabled[] = {
    {0, "Disabled  |de|Gesperrt  |fr|Inhibé  |it|Disabilitato  |es|Inhibido"},
    {1, "Enabled  |de|Freigegeben  |fr|Validé  |it|Abilitato  |es|Habilitado"},
};

/// The codes that end a list of classes or of manufacturers.
namespace reserved {
inline constexpr Enumerator notUsed = {250, text::notUsed};
inline constexpr Enumerator none = {251, text::none};
inline constexpr Enumerator unknown = {252, text::unknown};
inline constexpr Enumerator special = {253, text::special};
}  // namespace reserved

/// Which ident number the device answers with.
inline constexpr Enumerator identNumberChoices[] = {
    {0, "Profile specific  |de|Profil-spezifisch  |fr|Spécifique au profil  |it|Specifico del profilo  "
        "|es|Específico del perfil"},
    {1, "Manufacturer specific  |de|Hersteller-spezifisch  |fr|Spécifique au constructeur  "
        "|it|Specifico del costruttore  |es|Específico del fabricante"},
};

}  // namespace kvr
