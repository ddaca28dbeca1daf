// The device's local display.

#include "items/common/access_codes.h"
#include "items/common/codes.h"
#include "items/common/conditions.h"
#include "items/common/variable.h"

namespace kvr {
namespace {

/// Every access code but the hard lock may choose the language.
bool mayChooseLanguage(Call& call) {
    return call.isOneOf(Item::parOperationCode, {accessCode::whg, accessCode::serviceView}) ||
           hasCustomerAccessServiceFirst(call);
}

}  // namespace

void calculate_parLanguage(Variable& v) {
    static constexpr Enumerator languages[] = {
        {0, "English"},
        {1, "Deutsch"},
        {2, "Français"},
        {3, "Japanese"},
    };
    v.label("language|de|Sprache|fr|Langage|es|Sprache|it|Lingua|nl|taal")
        .classes(ddVarClassContained)
        .writableIf(mayChooseLanguage)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(languages);
}

void calculate_parBackToHome(Variable& v) {
    v.label("back to home|de|Zur Startseite|fr|Retour à Home|es|Zur Startseite|it|Vai a menù princ|nl|Home")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .unit("s")
        .integer(2, Ranged)
        .formats("4.1i")
        .minimum(3)
        .maximum(9999)
        .defaultValue(100);
}

void calculate_parFormatDisplay_ft(Variable& v) {
    static constexpr Enumerator formats[] = {
        {lengthFormat::decimal, "decimal|de|dezimal|fr|decimal|es|decimal|it|decimale|nl|decimaal"},
        {1, "ft-in-1/16''"},
    };
    v.label("format display|de|Anzeigeformat|fr|format affichage|es|Anzeigeformat|it|formato display"
            "|nl|aanwijsformaat")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(lengthFormat::decimal)
        .enumerators(formats);
}

void calculate_parNoOfDecimals(Variable& v) {
    static constexpr Enumerator decimals[] = {{0, "x"}, {1, "x.x"}, {2, "x.xx"}, {3, "x.xxx"}};
    v.label("no.of decimals|de|Nachkommast.|fr|decimales|es|Nachkommast.|it|decimali|nl|aantal decim.")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(2)
        .enumerators(decimals);
}

void calculate_parSeparationCharacter(Variable& v) {
    static constexpr Enumerator separators[] = {{0, "."}, {1, ","}};
    v.label("sep. character|de|Trennungszeichen|fr|Signe separation|es|Trennungszeichen|it|segni separaz."
            "|nl|scheidingsteken")
        .classes(ddVarClassContained)
        .writableIf(hasCustomerAccess)
        .enumerated(1)
        .defaultValue(0)
        .enumerators(separators);
}

}  // namespace kvr
