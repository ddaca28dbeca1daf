#pragma once

#include "items/common/codes.h"
#include "items/common/texts.h"
#include "items/common/variable.h"

namespace kvr {

/// The PROFIBUS PA unit codes with their symbols and names, in the order in which the user is offered them.
/// `unit::textual` is not among them: its symbol is no constant.
inline constexpr Enumerator engineeringUnits[] = {
    // Temperature
    {1000, "K", "Kelvin; SI  |fr|Kelvin ; SI  |it|Kelvin; SI  |es|Kelvin ; SI"},
    {1001, "°C",
     "degree Celsius; delta-T 1°C = delta-T 1K  |de|Grad Celsius; Delta-T 1 °C = Delta-T 1 K  "
     "|fr|Degré Celsius ; delta T 1 °C = delta T 1 K  |it|Gradi Celsius; delta T 1 °C = delta T 1 K  "
     "|es|Grados Celsius; delta T 1 °C = delta T 1 K"},
    {1002, "°F",
     "degree Fahrenheit  |de|Grad Fahrenheit  |fr|Degré Fahrenheit  |it|Gradi Fahrenheit  |es|Grados Fahrenheit"},
    {1003, "°R", "degree Rankine  |de|Grad Rankine  |fr|Degré Rankine  |it|Gradi Rankine  |es|Grados Rankine"},

    // Angle
    {1004, "r",
     "radian; 1 r = 1 m/m = 1  |de|Radiant; 1 r = 1 m/m = 1  |fr|Radian ; 1 r = 1 m/m = 1  "
     "|it|Radianti; 1 r = 1 m/m = 1  |es|Radianes; 1 r = 1 m/m = 1"},
    {1005, "°",
     "degree; 1° = (p/180)rad  |de|Grad; 1° = (Pi/180) rad  |fr|Degré ; 1° = (pi/180) rad  "
     "|it|Gradi; 1° = (pi/180) rad  |es|Grados; 1° = (pi/180) rad"},
    {1006, "'",
     "minute; 1' = (1°/60)  |de|Winkelminute; 1' = (1°/60)  |fr|Minute d'arc ; 1' = (1°/60)  "
     "|it|Primi d'arco; 1' = (1°/60)  |es|Minutos de arco; 1' = (1°/60)"},
    {1007, "''",
     "second; 1'' = (1'/60)  |de|Winkelsekunde; 1'' = (1'/60)  |fr|Seconde d'arc ; 1'' = (1'/60)  "
     "|it|Secondi d'arco; 1'' = (1'/60)  |es|Segundos de arco; 1'' = (1'/60)"},
    {1008, "gon",
     "gon (or grade); 1 gon = (p/200)rad  |fr|Gon (ou grade) ; 1 gon = (pi/200) rad  "
     "|it|Gon (o gradi centesimali); 1 gon = (pi/200) rad  |es|Gon (o grados centesimales); 1 gon = (pi/200) rad"},
    {1009, "rev", "revolution  |de|Umdrehung  |fr|Tour  |it|Giri  |es|Revoluciones"},

    // Length
    {unit::metre, "m", "Meter; SI  |fr|Mètre ; SI  |it|Metri; SI  |es|Metros; SI"},
    {1011, "km", "Kilometer  |de|Kilometer  |fr|Kilomètre  |it|Chilometri  |es|Kilómetros"},
    {1012, "cm", "Centimeter  |de|Zentimeter  |fr|Centimètre  |it|Centimetri  |es|Centímetros"},
    {unit::millimetre, "mm", "Millimeter  |fr|Millimètre  |it|Millimetri  |es|Milímentros"},
    {1014, "µm", "Micrometer  |fr|Micromètre  |it|Micrometri  |es|Micrómetros"},
    {1015, "nm", "Nanometer  |fr|Nanomètre  |it|Nanometri  |es|Nanómetros"},
    {1016, "pm", "Picometer  |fr|Picomètre  |it|Picometri  |es|Picómetros"},
    {1017, "Å",
     "Angstrom; 1 Å = 10-10m  |fr|Ångström ; 1 Å = 0,1 nm  |it|Ångström; 1 Å = 0,1 nm  |es|Ángstroms; 1 Å = 0,1 nm"},
    {unit::foot, "ft", "feet  |de|Fuss  |fr|Pied  |it|Piedi (ft.)  |es|Pie"},
    {unit::inch, "inch", "inch  |de|Zoll  |fr|Pouce  |it|Pollice (in.)  |es|Pulgadas"},
    {1020, "yd", "yard  |de|Yard  |fr|Yard  |it|Iarde  |es|Yardas"},
    {1021, "Mile",
     "1 Mile = 1609 m  |de|1 Meile = 1609 m  |fr|1 mille = 1609 m  |it|1 miglio = 1609 m  |es|1 milla = 1609 m"},
    {1022, "Nautical mile  |de|Seemeile  |fr|Mile nautique  |it|Miglio nautico  |es|Milla náutica",
     "Nautical mile; 1 nautical mile = 1852 meters  |de|Seemeile; 1 Seemeile = 1852 Meter  "
     "|fr|Mile nautique ; 1 Mile nautique = 1852 mètres  |it|Miglio nautico; 1 Miglio nautico = 1852 metri  "
     "|es|Milla náutica; 1 milla náutica = 1852 metros"},

    // Area
    {1023, "m²", "Square meter  |de|Quadratmeter  |fr|Mètre carré  |it|Metri quadrati  |es|Metros cuadrados"},
    {1024, "km²",
     "Square kilometer  |de|Quadratkilometer  |fr|Kilomètre carré  |it|Chilometri quadrati  |es|Kilómetros cuadrados"},
    {1025, "cm²",
     "Square centimeter  |de|Quadratzentimeter  |fr|Centimètre carré  |it|Centimetri quadrati  "
     "|es|Centímetros cuadrados"},
    {1026, "dm²",
     "square decimeter  |de|Quadratdezimeter  |fr|Décimètre carré  |it|Decimetri quadrati  |es|Decímetros cuadrados"},
    {1027, "mm²",
     "Square millimeter  |de|Quadratmillimeter  |fr|Millimètre carré  |it|Millimetri quadrati  "
     "|es|Milímetros cuadrados"},
    {1028, "a",
     "are; 1 a = 10² m²  |de|Ar; 1 a = 10² m²  |fr|Are ; 1 a = 10² m²  |it|Are; 1 a = 10² m²  "
     "|es|Áreas; 1 a = 10² m²"},
    {1029, "ha",
     "Hectare; 1 ha = 104 m²  |de|Hektar; 1 ha = 10 000 m²  |fr|Hectare ; 1 ha = 10 000 m²  "
     "|it|Ettari; 1 ha = 10 000 m²  |es|Hectáreas; 1 ha = 10 000 m²"},
    {1030, "in²", "Square inch  |de|Quadratzoll  |fr|Pouce carré  |it|Pollici quadrati  |es|Pulgadas cuadradas"},
    {1031, "ft²", "Square feet  |de|Quadratfuss  |fr|Pied carré  |it|Piedi quadrati   |es|Pies cuadrados"},
    {1032, "yd²", "Square yard  |de|Quadratyard  |fr|Yard carré  |it|Iarde quadrate  |es|Yardas cuadradas"},
    {1033, "mile²", "Square mile  |de|Quadratmeile  |fr|Mille carré  |it|Miglia quadrate  |es|Millas cuadradas"},

    // Volume
    {1034, "m³", "Cubic meter  |de|Kubikmeter  |fr|Mètre cube  |it|Metri cubi  |es|Metros cúbicos"},
    {1035, "dm³",
     "Cubic decimeter  |de|Kubikdezimeter  |fr|Décimètre cube  |it|Decimetri cubi  |es|Decímetros cúbicos"},
    {1036, "cm³",
     "Cubic centimeter  |de|Kubikzentimeter  |fr|Centimètre cube  |it|Centimetri cubi  |es|Centímetros cúbicos"},
    {1037, "mm³",
     "Cubic millimeter  |de|Kubikmillimeter  |fr|Millimètre cube  |it|Millimetri cubi  |es|Milímetros cúbicos"},
    {1038, "l  |fr|Litre  |it|Litro  |es|L",
     "Liters; 1 L = 10-³ m³  |de|Liter; 1 l = 10-³ m³  |fr|Litre ; 1 l = 10-³ m³  |it|Litri; 1 l = 10-³ m³  "
     "|es|Litros; 1 L = 10-³ m³"},
    {1039, "cl", "Centiliter  |de|Zentiliter  |fr|Centilitre  |it|Centilitri  |es|Centilitros"},
    {1040, "ml", "Milliliter  |de|Milliliter  |fr|Millilitre  |it|Millilitri  |es|Mililitros"},
    {1041, "hl", "Hectoliter  |de|Hektoliter  |fr|Hectolitre  |it|Ettolitri  |es|Hectolitros"},
    {1042, "in³", "Cubic inch  |de|Kubikzoll  |fr|Pouce cube  |it|Pollici cubi  |es|Pulgadas cúbicas"},
    {1043, "ft³", "Cubic feet  |de|Kubikfuß  |fr|Pied cube  |it|Piedi cubi  |es|Pies cúbicos"},
    {1044, "yd³", "Cubic yard  |de|Kubikyard  |fr|Yard cube  |it|Iarde cubiche  |es|Yardas cúbicas"},
    {1045, "mile³", "Cubic mile  |de|Kubikmeile  |fr|Mille cube  |it|Miglia cubiche  |es|Millas cúbicas"},
    {1046, "pint"},
    {1047, "quart"},
    {1048, "gallon",
     "US gallon  |de|US-Gallone  |fr|Gallon américain  |it|Galloni americani  |es|Galones estadounidenses"},
    {1049, "ImpGal", "Imperial gallon  |fr|Gallon impérial  |it|Galloni imperiali  |es|Galones imperiales"},
    {1050, "bushel"},
    {1051, "bbl",
     "barrel; 1 bbl = 42 US gallons  |de|Barrel; 1 bbl = 42 US-Gallonen  |fr|Baril ; 1 bbl = 42 gallons américains  "
     "|it|Barili; 1 bbl = 42 galloni americani  |es|Barriles; 1 bbl = 42 galones estadounidenses"},
    {1052, "bbl (liq) ",
     "Barrel liquid; 1 liquid bbl = 31.5 US gallons  |fr|Baril (liquides) ; 1 bbl (liq) = 31,5 gallons américains  "
     "|it|Barili (liquidi); 1 bbl (liq) = 31,5 galloni americani  "
     "|es|Barriles (líquidos); 1 bbl (liq) = 31,5 galones estadounidenses"},
    {1053, "SCF",
     "Standard cubic foot  |de|Normkubikfuß  |fr|Pied cube standard  |it|Piedi cubi standard  "
     "|es|Pies cúbicos estándar"},

    // Time
    {1054, "s", "Second; SI  |de|Sekunde; SI  |fr|Seconde ; SI  |it|Secondi; SI  |es|Segundos; SI"},
    {1055, "ks", "Kilosecond  |de|Kilosekunde  |fr|Kiloseconde  |it|Chilosecondi  |es|Kilosegundos"},
    {1056, "ms", "millisecond  |de|Millisekunde  |fr|Milliseconde  |it|Millisecondi  |es|Milisegundos"},
    {1057, "µs", "Microsecond  |de|Mikrosekunde  |fr|Microseconde  |it|Microsecondi  |es|Microsegundos"},
    {1058, "min",
     "Minute; 1 min = 60 s  |de|Minute; 1 min = 60 s  |fr|Minute ; 1 min = 60 s  |it|Minuti; 1 min = 60 s  "
     "|es|Minutos; 1 min = 60 s"},
    {1059, "h",
     "Hour; 1 h = 60 min  |de|Stunde; 1 h = 60 min  |fr|Heure ; 1 h = 60 min  |it|Ore; 1 h = 60 min  "
     "|es|Horas; 1 h = 60 min"},
    {1060, "d",
     "Day; 1 d = 24 h  |de|Tag; 1 d = 24 h  |fr|Jour ; 1 d = 24 h  |it|Giorni; 1 d = 24 h  |es|Días; 1 d = 24 h"},

    // Speed and acceleration
    {1061, "m/s",
     "Meter per second  |de|Meter pro Sekunde  |fr|Mètre par seconde  |it|Metri al secondo  |es|Metros por segundo"},
    {1062, "mm/s",
     "Millimeter per second  |de|Millimeter pro Sekunde  |fr|Millimètre par seconde  |it|Millimetri al secondo  "
     "|es|Milímetros por segundo"},
    {1063, "m/h", "meter per hour  |de|Meter pro Stunde  |fr|Mètre par heure  |it|Metri all'ora  |es|Metros por hora"},
    {1064, "km/h",
     "Kilometer per hour  |de|Kilometer pro Stunde  |fr|Kilomètre par heure  |it|Chilometri all'ora  "
     "|es|Kilómetros por hora"},
    {1065, "knot",
     "Knot; 1 knot = 1.852 km/h  |de|Knoten; 1 Knoten = 1,852 km/h  |fr|Nœud ; 1 nœud = 1,852 km/h  "
     "|it|Nodi; 1 nodo = 1,852 km/h  |es|Nudos; 1 nudo = 1,852 km/h"},
    {1066, "in/s",
     "Inch per second  |de|Zoll pro Sekunde  |fr|Pouce par seconde  |it|Pollici al secondo  |es|Pulgadas por segundo"},
    {1067, "ft/s",
     "Feet per second  |de|Fuß pro Sekunde  |fr|Pied par seconde  |it|Piedi al secondo  |es|Pies por segundo"},
    {1068, "yd/s",
     "yard per second  |de|Yard pro Sekunde  |fr|Yard par seconde  |it|Iarde al secondo  |es|Yardas por segundo"},
    {1069, "in/min",
     "Inch per minute  |de|Zoll pro Minute  |fr|Pouce par minute  |it|Pollici al minuto  |es|Pulgadas por minuto"},
    {1070, "ft/min",
     "Feet per minute  |de|Fuß pro Minute  |fr|Pied par minute  |it|Piedi al minuto  |es|Pies por minuto"},
    {1071, "yd/min",
     "Yard per minute  |de|Yard pro Minute  |fr|Yard par minute  |it|Iarde al minuto  |es|Yardas por minuto"},
    {1072, "in/h",
     "Inch per hour  |de|Zoll pro Stunde  |fr|Pouce par heure  |it|Pollici all'ora  |es|Pulgadas por hora"},
    {1073, "ft/h", "Feet per hour  |de|Fuß pro Stunde  |fr|Pied par heure  |it|Piedi all'ora  |es|Pies por hora"},
    {1074, "yd/h", "Yard per hour  |de|Yard pro Stunde  |fr|Yard par heure  |it|Iarde all'ora  |es|Yardas por hora"},
    {1075, "MPH",
     "Miles per hour  |de|Meilen pro Stunde  |fr|Mille par heure  |it|Miglia all'ora  |es|Millas por hora"},
    {1076, "m/s²",
     "Meter per second per second (acceleration)  |de|Meter pro Sekunde zum Quadrat (Beschleunigung)  "
     "|fr|Mètre par seconde carrée (accélération)  |it|Metri al secondo quadrato (accelerazione)  "
     "|es|Metros por segundo al cuadrado (aceleración)"},

    // Frequency and rotation
    {1077, "Hz", "Hertz; 1 Hz = 1 s-1"},
    {1078, "THz", "Terahertz"},
    {1079, "GHz", "Gigahertz"},
    {1080, "MHz", "Megahertz"},
    {1081, "kHz", "Kilohertz"},
    {1082, "1/s", "Per second  |de|Pro Sekunde  |fr|Par seconde  |it|Al secondo  |es|Por segundo"},
    {1083, "1/min", "Per minute  |de|Pro Minute  |fr|Par minute  |it|Al minuto  |es|Por minuto"},
    {1084,
     "Rev/s  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo   "
     "|es|Vueltas/segundo",
     "Revolutions per second  |de|Umdrehungen pro Sekunde  |fr|Rotations par seconde  |it|Rotazioni al secondo  "
     "|es|Revoluciones por segundo"},
    {1085, "RPM",
     "Revolutions per minute  |de|Umdrehungen pro Minute  |fr|Tours par minute  |it|Giri al minuto  "
     "|es|Revoluciones por minuto"},
    {1086, "r/s",
     "Radian per second  |de|Radiant pro Sekunde  |fr|Radian par seconde  |it|Radianti al secondo  "
     "|es|Radianes por segundo"},
    {1087, "1/s²",
     "Per second per second  |de|Pro Sekunde zum Quadrat  |fr|Par seconde carrée  |it|Al secondo quadrato  "
     "|es|Por segundo al cuadrado"},

    // Mass
    {1088, "kg", "Kilogram; SI  |de|Kilogramm; SI  |fr|Kilogramme ; SI  |it|Chilogrammi; SI  |es|Kilogramos; SI"},
    {1089, "g", "Gram  |de|Gramm  |fr|Gramme  |it|Grammi  |es|Gramos"},
    {1090, "mg", "Milligram  |de|Milligramm  |fr|Milligramme  |it|Milligrammi  |es|Miligramos"},
    {1091, "Mg", "Megagram  |de|Megagramm  |fr|Mégagramme  |it|Megagrammi  |es|Megagramos"},
    {1092, "t",
     "Metric ton; 1 t = 10³kg  |de|Metrische Tonne; 1 t = 1000 kg  |fr|Tonne métrique ; 1 t = 10³kg  "
     "|it|Tonnellate metriche; 1 t = 10³kg  |es|Tonelada métrica; 1 t = 10³kg "},
    {1093, "oz", "Ounce  |de|Unze  |fr|Once  |it|Once  |es|Onzas"},
    {1094, "lb", "Pound (mass)  |de|Pfund (Masse)  |fr|Livre (masse)  |it|Libbre (massa)  |es|Libras (masa)"},
    {1095, "STon",
     "Short ton; 1 short ton = 2000 pounds  |de|Kurze Tonne; 1 kurze Tonne = 2000 Pfund  "
     "|fr|Tonne courte ; 1 tonne courte = 2000 livres  |it|Tonnellate corte; 1 tonnellata corta = 2000 libbre  "
     "|es|Toneladas cortas; 1 tonelada corta = 2000 libras"},
    {1096, "LTon",
     "Long ton; 1 long ton = 2240 pounds  |de|Lange Tonne; 1 Lange Tonne = 2240 Pfund  "
     "|fr|Tonne longue; 1 tonne longue = 2240 livres  |it|Tonnellate lunghe; 1 tonnellata lunga = 2240 libbre  "
     "|es|Tonelada larga; 1 tonelada larga  = 2240 libras"},

    // Density
    {1097, "kg/m³",
     "Kilograms per cubic meter  |de|Kilogramm pro Kubikmeter  |fr|Kilogramme par mètre cube  "
     "|it|Chilogrammi per metro cubo  |es|Kilogramos por metro cúbico"},
    {1098, "Mg/m³",
     "Megagrams per cubic meter  |de|Megagramm pro Kubikmeter  |fr|Mégagramme par mètre cube  "
     "|it|Megagrammi per metro cubo  |es|Megagramos por metro cúbico"},
    {1099, "kg/dm³",
     "Kilograms per cubic decimeter  |de|Kilogramm pro Kubikdezimeter  |fr|Kilogramme par décimètre cube  "
     "|it|Chilogrammi per decimetro cubo  |es|Kilogramos por decímetro cúbico"},
    {1100, "g/cm³",
     "Grams per cubic centimeter  |de|Gramm pro Kubikzentimeter  |fr|Gramme par centimètre cube  "
     "|it|Grammi per centimetro cubo  |es|Gramos por centímetro cúbico"},
    {1101, "g/m³",
     "Grams per cubic meter  |de|Gramm pro Kubikmeter  |fr|Gramme par mètre cube  |it|Grammi per metro cubo  "
     "|es|Gramos por metro cúbico"},
    {1102, "t/m³",
     "Metric tons per cubic meter  |de|Metrische Tonne pro Kubikmeter  |fr|Tonne métrique par mètre cube  "
     "|it|Tonnellate metriche per metro cubo  |es|Toneladas métricas por metro cúbico"},
    {1103, "kg/L",
     "Kilograms per liter  |de|Kilogramm pro Liter  |fr|Kilogramme par litre  |it|Chilogrammi per litro  "
     "|es|Kilogramos por litro"},
    {1104, "g/ml",
     "Grams per milliliter  |de|Gramm pro Milliliter  |fr|Gramme par millilitre  |it|Grammi per millilitro  "
     "|es|Gramos por mililitro"},
    {1105, "g/L",
     "Grams per liter  |de|Gramm pro Liter  |fr|Gramme par litre  |it|Grammi per litro  |es|Gramos por litro"},
    {1106, "lb/in³",
     "Pounds per cubic inch  |de|Pfund pro Kubikzoll  |fr|Livre par pouce cube  |it|Libbre per pollice cubo  "
     "|es|Libras por pulgada cúbica"},
    {1107, "lb/ft³",
     "Pounds per cubic foot  |de|Pfund pro Kubikfuß  |fr|Livre par pied cube  |it|Libbre per piede cubo  "
     "|es|Libras por pie cúbico"},
    {1108, "lb/gal",
     "Pounds per US gallon  |de|Pfund pro US-Gallone  |fr|Livre par gallon américain  "
     "|it|Libbre per gallone americano  |es|Libras por galón estadounidense"},
    {1109, "STon/yd³",
     "Short tons per cubic yard; 1 STon = 2000 pounds  |de|Kurze Tonne pro Kubikyard; 1 STon = 2000 Pfund  "
     "|fr|Tonne courte par yard cube ; 1 STon = 2000 livres  "
     "|it|Tonnellate corte per iarda cubica; 1 STon = 2000 libbre  "
     "|es|Toneladas cortas por yarda cúbica; 1 STon = 2000 libras"},
    {1110, "degTwad", "Degrees Twaddell  |fr|Degré Twaddell  |it|Gradi Twaddell  |es|Grados Twaddell"},
    {1111, "degBaum hv",
     "Degrees Baume heavy  |fr|Degré Baumé (liquides lourds)  |it|Gradi Baumé (liquidi pesanti)  "
     "|es|Grados Baumé (líquidos pesados)"},
    {1112, "degBaum lt",
     "Degrees Baume light  |fr|Degré Baumé (liquides légers)  |it|Gradi Baumé (liquidi leggeri)  "
     "|es|Grados Baumé (líquidos ligeros)"},
    {1113, "degAPI", "Degrees API  |fr|Degré API  |it|Gradi API  |es|Grados API"},
    {1114, "SGU",
     "Specific gravity units  |fr|Unités de densité relative  |it|Unità di densità relativa  "
     "|es|Unidades de densidad relativa"},
    {1115, "kg/m",
     "Kilograms per meter  |de|Kilogramm pro Meter  |fr|Kilogramme par mètre  |it|Chilogrammi per metro  "
     "|es|Kilogramos por metro"},
    {1116, "mg/m",
     "Milligrams per meter  |de|Milligramm pro Meter  |fr|Milligramme par mètre  |it|Milligrammi per metro  "
     "|es|Miligramos por metro"},
    {1117, "tex",
     "Tex; 1 tex = 10-6kg/m = 1 g/km  |fr|Tex ; 1 tex = 1 g/km  |it|Tex; 1 tex = 1 g/km  |es|Tex; 1 tex = 1 g/km"},
    {1118, "kg/m²",
     "Kilogram per square meter  |de|Kilogramm pro Quadratmeter  |fr|Kilogramme par mètre carré  "
     "|it|Chilogrammi per metro quadrato  |es|Kilogramos por metro cuadrado"},

    // Momentum, force and torque
    {1119, "kg m/s",
     "Kilogram meter per second  |de|Kilogrammmeter pro Sekunde  |fr|Kilogramme-mètre par seconde  "
     "|it|Chilogrammi-metro al secondo  |es|Kilogramos-metro por segundo"},
    {1120, "N", "Newton; 1 N = 1 kg m/s²"},
    {1121, "MN", "Meganewton"},
    {1122, "kN", "Kilonewton"},
    {1123, "mN", "Millinewton"},
    {1124, "µN", "Micronewton"},
    {1125, "kg-m²/s",
     "Kilogram square meter per second  |de|Kilogramm-Quadratmeter pro Sekunde  "
     "|fr|Kilogramme-mètre carré par seconde  |it|Chilogrammi-metro quadrato al secondo  "
     "|es|Kilogramos-metro cuadrado por segundo"},
    {1126, "Nm", "Newton meter  |de|Newtonmeter  |fr|Newton-mètre  |it|Newton-metri  |es|Newton-metros"},
    {1127, "MNm", "Meganewton meter  |fr|Méganewton-mètre  |it|Meganewton-metri  |es|Meganewton-metros"},
    {1128, "kNm",
     "Kilonewton meter  |de|Kilonewtonmeter  |fr|Kilonewton-mètre  |it|Chilonewton-metri  |es|Kilonewton-metros"},
    {1129, "mNm",
     "Millinewton meter  |de|Millinewtonmeter  |fr|Millinewton-mètre  |it|Millinewton-metri  |es|Milinewton-metros"},

    // Pressure
    {1130, "Pa", "Pascal; 1 Pa = 1 N/m²"},
    {1131, "GPa", "Gigapascal"},
    {1132, "MPa", "Megapascal"},
    {1133, "kPa", "Kilopascal"},
    {1134, "mPa", "Millipascal"},
    {1135, "µPa", "Micropascal"},
    {1136, "hPa", "Hectopascal  |de|Hektopascal  |fr|Hectopascal  |it|Ettopascal  |es|Hectopascales"},
    {1137, "bar", "bar; 1 bar = 100 kPa"},
    {1138, "mbar", "Millibar; 1 mbar = 1 hPa"},
    {1139, "torr"},
    {1140, "atm", "Atmospheres  |de|Atmosphäre  |fr|Atmosphère  |it|Atmosfere  |es|Atmósferas"},
    {1141, "psi",
     "Pounds per square inch; unreferenced or differential pressure  "
     "|de|Pfund pro Quadratzoll; Druck ohne Bezug oder Differenzdruck  "
     "|fr|Livre par pouce carré ; pression sans référence ou différentielle  "
     "|it|Libbre per pollice quadrato; pressione senza riferimento o differenziale  "
     "|es|Libras por pulgada cuadrada; presión sin referencia o diferencial"},
    {1142, "psia",
     "Pounds per square inch absolute; referenced to a vacuum  "
     "|de|Pfund pro Quadratzoll, Absolutdruck; bezogen auf Vakuum  "
     "|fr|Livre par pouce carré, pression absolue ; par rapport au vide  "
     "|it|Libbre per pollice quadrato, pressione assoluta; riferita al vuoto  "
     "|es|Libras por pulgada cuadrada, presión absoluta; referida al vacío"},
    {1143, "psig",
     "Pounds per square inch guage; referenced to atmosphere  "
     "|de|Pfund pro Quadratzoll, Relativdruck; bezogen auf die Atmosphäre  "
     "|fr|Livre par pouce carré, pression relative ; par rapport à l'atmosphère  "
     "|it|Libbre per pollice quadrato, pressione relativa; riferita all'atmosfera  "
     "|es|Libras por pulgada cuadrada, presión manométrica; referida a la atmósfera"},
    {1144, "g/cm²",
     "Gram per square centimeter  |de|Gramm pro Quadratzentimeter  |fr|Gramme par centimètre carré  "
     "|it|Grammi per centimetro quadrato  |es|Gramos por centímetro cuadrado"},
    {1145, "kg/cm²",
     "Kilogram per square centimeter  |de|Kilogramm pro Quadratzentimeter  |fr|Kilogramme par centimètre carré  "
     "|it|Chilogrammi per centimetro quadrato  |es|Kilogramos por centímetro cuadrado"},
    {1146, "inH2O",
     "Inches of water  |de|Zoll Wassersäule  |fr|Pouce de colonne d'eau  |it|Pollici di colonna d'acqua  "
     "|es|Pulgadas de columna de agua"},
    {1147, "inH2O (4°C)",
     "Inches of water at 4°C  |de|Zoll Wassersäule bei 4 °C  |fr|Pouce de colonne d'eau à 4 °C  "
     "|it|Pollici di colonna d'acqua a 4 °C  |es|Pulgadas de columna de agua a 4 °C"},
    {1148, "inH2O (68°F)",
     "Inches of water at 68°F  |de|Zoll Wassersäule bei 68 °F  |fr|Pouce de colonne d'eau à 68 °F  "
     "|it|Pollici di colonna d'acqua a 68 °F  |es|Pulgadas de columna de agua a 68 °F"},
    {1149, "mmH2O",
     "Millimeters of water  |de|Millimeter Wassersäule  |fr|Millimètre de colonne d'eau  "
     "|it|Millimetri di colonna d'acqua  |es|Milímetros de columna de agua"},
    {1150, "mmH2O (4°C)",
     "Millimeters of water at 4°C  |de|Millimeter Wassersäule bei 4 °C  |fr|Millimètre de colonne d'eau à 4 °C  "
     "|it|Millimetri di colonna d'acqua a 4 °C  |es|Milímetros de columna de agua a 4 °C"},
    {1151, "mmH2O (68°F)",
     "Millimeters of water at 68°F  |de|Millimeter Wassersäule bei 68 °F  |fr|Millimètre de colonne d'eau à 68 °F  "
     "|it|Millimetri di colonna d'acqua a 68 °F  |es|Milímetros de columna de agua a 68 °F"},
    {1152, "ftH2O",
     "Feet of water  |de|Fuß Wassersäule  |fr|Pied de colonne d'eau  |it|Piedi di colonna d'acqua  "
     "|es|Pies de columna de agua"},
    {1153, "ftH2O (4°C)",
     "Feet of water at 4°C  |de|Fuß Wassersäule bei 4 °C  |fr|Pied de colonne d'eau à 4 °C  "
     "|it|Piedi di colonna d'acqua a 4 °C  |es|Pies de columna de agua a 4 °C"},
    {1154, "ftH2O (68°F)",
     "Feet of water at 68°F  |de|Fuß Wassersäule bei 68 °F  |fr|Pied de colonne d'eau à 68 °F  "
     "|it|Piedi di colonna d'acqua a 68 °F  |es|Pies de columna de agua a 68 °F"},
    {1155, "inHg",
     "Inches of mercury  |de|Zoll Quecksilbersäule  |fr|Pouce de mercure  |it|Pollici di mercurio  "
     "|es|Pulgadas de mercurio"},
    {1156, "inHg (0°C) ",
     "Inches of mercury at 0°C  |de|Zoll Quecksilbersäule bei 0°C  |fr|Pouces de de colonne mercure à 0°C  "
     "|it|Pollici (in.) colonna di mercurio a 0° C  |es|Pulgadas de mercurio a 0°C "},
    {1157, "mmHg",
     "Millimeters of mercury  |de|Millimeter Quecksilbersäule  |fr|Millimètre de mercure  "
     "|it|Millimetri di mercurio  |es|Milímetros de mercurio"},
    {1158, "mmHg (0°C)",
     "Millimeters of mercury at 0°C  |de|Millimeter Quecksilbersäule bei 0 °C  |fr|Millimètre de mercure à 0 °C  "
     "|it|Millimetri di mercurio a 0 °C  |es|Milímetros de mercurio a 0 °C"},

    // Viscosity and surface tension
    {1159, "Pa-s", "Pascal second  |de|Pascalsekunde  |fr|Pascal-seconde  |it|Pascal-secondi  |es|Pascales-segundo"},
    {1160, "m²/s",
     "square meter per second  |de|Quadratmeter pro Sekunde  |fr|Mètre carré par seconde  "
     "|it|Metri quadrati al secondo  |es|Metros cuadrados por segundo"},
    {1161, "P", "Poise  |fr|Poise  |it|Poise  |es|Poises"},
    {1162, "cP",
     "Centipoise; 1 cP = 1 mPa-s  |fr|Centipoise ; 1 cP = 1 mPa·s  |it|Centipoise; 1 cP = 1 mPa·s  "
     "|es|Centipoises; 1 cP = 1 mPa·s"},
    {1163, "St", "Stokes  |fr|Stokes  |it|Stokes  |es|Stokes"},
    {1164, "cSt",
     "Centistokes; 1 cSt = 1 mm²/s  |fr|Centistokes ; 1 cSt = 1 mm²/s  |it|Centistokes; 1 cSt = 1 mm²/s  "
     "|es|Centistokes; 1 cSt = 1 mm²/s"},
    {1165, "N/m",
     "Newton per meter  |de|Newton pro Meter  |fr|Newton par mètre  |it|Newton per metro  |es|Newtons por metro"},
    {1166, "mN/m",
     "Millinewton per meter  |de|Millinewton pro Meter  |fr|Millinewton par mètre  |it|Millinewton per metro  "
     "|es|Milinewtons por metro"},

    // Energy
    {1167, "J", "Joule; 1 J = 1 N-m  |fr|Joule ; 1 J = 1 N·m  |it|Joule; 1 J = 1 N·m  |es|Julios; 1 J = 1 N·m"},
    {1168, "EJ", "Exajoules"},
    {1169, "PJ", "Petajoules"},
    {1170, "TJ", "Terajoules"},
    {1171, "GJ", "Gigajoules"},
    {1172, "MJ", "Megajoules"},
    {1173, "kJ", "Kilojoules"},
    {1174, "mJ", "Millijoules"},
    {1175, "WH",
     "Watt hour; 1 W-h = 3.6 kJ  |de|Wattstunde; 1 W·h = 3,6 kJ  |fr|Wattheure ; 1 W·h = 3,6 kJ  "
     "|it|Wattora; 1 W·h = 3,6 kJ  |es|Vatios-hora; 1 W·h = 3,6 kJ"},
    {1176, "TWH", "Terawatt hour  |de|Terawattstunde  |fr|Térawattheure  |it|Terawattora  |es|Teravatios-hora"},
    {1177, "GWH", "Gigawatt hour  |de|Gigawattstunde  |fr|Gigawattheure  |it|Gigawattora  |es|Gigavatios-hora"},
    {1178, "MWH", "Megawatt hour  |de|Megawattstunde  |fr|Mégawattheure  |it|Megawattora  |es|Megavatios-hora"},
    {1179, "KWH", "Kilowatt hour  |de|Kilowattstunde  |fr|Kilowattheure  |it|Chilowattora  |es|Kilovatios-hora"},
    {1180, "cal",
     "Calorie; 1 cal = 4.184 J  |de|Kalorie; 1 cal = 4,184 J  |fr|Calorie ; 1 cal = 4,184 J  "
     "|it|Calorie; 1 cal = 4,184 J  |es|Calorías; 1 cal = 4,184 J"},
    {1181, "kcal", "Kilocalorie  |de|Kilokalorie  |fr|Kilocalorie  |it|Chilocalorie  |es|Kilocalorías"},
    {1182, "Mcal", "Megacalorie  |de|Megakalorie  |fr|Mégacalorie  |it|Megacalorie  |es|Megacalorías"},
    {1183, "Btu",
     "British thermal unit; 1 Btu = 0.2519958 kcal  |fr|British thermal unit  1 Btu = 0.2519958 kcal  "
     "|it|British thermal unit; 1 Btu = 0.2519958 kcal  |es|British thermal unit; 1 Btu = 0.2519958 kcal"},
    {1184, "decatherm"},
    {1185, "ft-lb", "Foot-pound  |de|Fuß-Pfund  |fr|Pied-livre  |it|Piedi-libbra  |es|Pies-libra"},

    // Power
    {1186, "W", "Watt; 1 W = 1 J/s"},
    {1187, "TW", "Terawatt"},
    {1188, "GW", "Gigawatt"},
    {1189, "MW", "Megawatt"},
    {1190, "KW", "Kilowatt  |de|Kilowatt  |fr|Kilowatt  |it|Chilowatt  |es|Kilovatios"},
    {1191, "mW", "Milliwatt"},
    {1192, "µW", "Microwatt"},
    {1193, "nW", "Nanowatt"},
    {1194, "pW", "Picowatt"},
    {1195, "Mcal/h",
     "Megacalorie per hour  |de|Megakalorie pro Stunde  |fr|Mégacalorie par heure  |it|Megacalorie all'ora  "
     "|es|Megacalorías por hora"},
    {1196, "MJ/h",
     "Megajoule per hour  |de|Megajoule pro Stunde  |fr|Mégajoule par heure  |it|Megajoule all'ora  "
     "|es|Megajulios por hora"},
    {1197, "Btu/h",
     "British thermal unit per hour  |de|Britische Wärmeeinheit pro Stunde  "
     "|fr|Unité thermique britannique par heure  |it|Unità termiche britanniche all'ora  "
     "|es|Unidades térmicas británicas por hora"},
    {1198, "hp",
     "Horsepower  |de|Britische Pferdestärke  |fr|Cheval-vapeur britannique  |it|Cavalli vapore britannici  "
     "|es|Caballos de fuerza"},

    // Heat
    {1199, "W/(m-K)",
     "Watt per meter kelvin  |de|Watt pro Meter und Kelvin  |fr|Watt par mètre-kelvin  |it|Watt per metro-kelvin  "
     "|es|Vatios por metro-kelvin"},
    {1200, "W/(m²-K)",
     "Watt per square meter kelvin  |de|Watt pro Quadratmeter und Kelvin  |fr|Watt par mètre carré-kelvin  "
     "|it|Watt per metro quadrato-kelvin  |es|Vatios por metro cuadrado-kelvin"},
    {1201, "m²-K/W",
     "Square meter kelvin per watt  |de|Quadratmeter-Kelvin pro Watt  |fr|Mètre carré-kelvin par watt  "
     "|it|Metri quadrati-kelvin per watt  |es|Metros cuadrados-kelvin por vatio"},
    {1202, "J/K",
     "Joule per kelvin  |de|Joule pro Kelvin  |fr|Joule par kelvin  |it|Joule per kelvin  |es|Julios por kelvin"},
    {1203, "kJ/K",
     "Kilojoule per kelvin  |de|Kilojoule pro Kelvin  |fr|Kilojoule par kelvin  |it|Chilojoule per kelvin  "
     "|es|Kilojulios por kelvin"},
    {1204, "J/(kg-K)",
     "Joule per kilogram kelvin  |de|Joule pro Kilogramm und Kelvin  |fr|Joule par kilogramme-kelvin  "
     "|it|Joule per chilogrammo-kelvin  |es|Julios por kilogramo-kelvin"},
    {1205, "kJ/(kg-K)",
     "Kilojoule per kilogram kelvin  |de|Kilojoule pro Kilogramm und Kelvin  |fr|Kilojoule par kilogramme-kelvin  "
     "|it|Chilojoule per chilogrammo-kelvin  |es|Kilojulios por kilogramo-kelvin"},
    {1206, "J/kg",
     "Joule per kilogram  |de|Joule pro Kilogramm  |fr|Joule par kilogramme  |it|Joule per chilogrammo  "
     "|es|Julios por kilogramo"},
    {1207, "MJ/kg",
     "Megajoule per kilogram  |de|Megajoule pro Kilogramm  |fr|Mégajoule par kilogramme  "
     "|it|Megajoule per chilogrammo  |es|Megajulios por kilogramo"},
    {1208, "kJ/kg",
     "Kilojoule per kilogram  |de|Kilojoule pro Kilogramm  |fr|Kilojoule par kilogramme  "
     "|it|Chilojoule per chilogrammo  |es|Kilojulios por kilogramo"},

    // Electricity and magnetism
    {1209, "A", "Ampere; SI  |fr|Ampère ; SI  |it|Ampere; SI  |es|Amperios; SI"},
    {1210, "kA", "Kiloampere  |de|Kiloampere  |fr|Kiloampère  |it|Chiloampere  |es|Kiloamperios"},
    {1211, "mA", "Milliampere  |fr|Milliampère  |it|Milliampere  |es|Miliamperios"},
    {1212, "µA", "Microampere  |fr|Microampère  |it|Microampere  |es|Microamperios"},
    {1213, "nA", "Nanoampere  |fr|Nanoampère  |it|Nanoampere  |es|Nanoamperios"},
    {1214, "pA", "Picoampere  |fr|Picoampère  |it|Picoampere  |es|Picoamperios"},
    {1215, "C", "Coulomb; 1 C = 1 A-s"},
    {1216, "MC", "Megacoulomb  |fr|Mégacoulomb  |it|Megacoulomb  |es|Megaculombios"},
    {1217, "kC", "Kilocoulomb  |fr|Kilocoulomb  |it|Chilocoulomb  |es|Kiloculombios"},
    {1218, "µC", "Microcoulomb"},
    {1219, "nC", "Nanocoulomb"},
    {1220, "pC", "Picocoulomb"},
    {1221, "Ah",
     "Ampere hour; 1 Ah = 3.6 kC  |de|Amperestunde; 1 Ah = 3,6 kC  |fr|Ampère-heure ; 1 Ah = 3,6 kC  "
     "|it|Amperora; 1 Ah = 3,6 kC  |es|Amperios-hora; 1 Ah = 3,6 kC"},
    {1222, "C/m³",
     "Coulomb per cubic meter  |de|Coulomb pro Kubikmeter  |fr|Coulomb par mètre cube  |it|Coulomb per metro cubo  "
     "|es|Culombios por metro cúbico"},
    {1223, "C/mm³",
     "Coulomb per cubic millimeter  |de|Coulomb pro Kubikmillimeter  |fr|Coulomb par millimètre cube  "
     "|it|Coulomb per millimetro cubo  |es|Culombios por milímetro cúbico"},
    {1224, "C/cm³",
     "Coulomb per cubic centimeter  |de|Coulomb pro Kubikzentimeter  |fr|Coulomb par centimètre cube  "
     "|it|Coulomb per centimetro cubo  |es|Culombios por centímetro cúbico"},
    {1225, "kC/m³",
     "Kilocoulomb per cubic meter  |de|Kilocoulomb pro Kubikmeter  |fr|Kilocoulomb par mètre cube  "
     "|it|Chilocoulomb per metro cubo  |es|Kiloculombios por metro cúbico"},
    {1226, "mC/m³",
     "Millicoulomb per cubic meter  |de|Millicoulomb pro Kubikmeter  |fr|Millicoulomb par mètre cube  "
     "|it|Millicoulomb per metro cubo  |es|Miliculombios por metro cúbico"},
    {1227, "µC/m³",
     "Microcoulomb per cubic meter  |de|Mikrocoulomb pro Kubikmeter  |fr|Microcoulomb par mètre cube  "
     "|it|Microcoulomb per metro cubo  |es|Microculombios por metro cúbico"},
    {1228, "C/m²",
     "Coulomb per square meter  |de|Coulomb pro Quadratmeter  |fr|Coulomb par mètre carré  "
     "|it|Coulomb per metro quadrato  |es|Culombios por metro cuadrado"},
    {1229, "C/mm²",
     "Coulomb per square millimeter  |de|Coulomb pro Quadratmillimeter  |fr|Coulomb par millimètre carré  "
     "|it|Coulomb per millimetro quadrato  |es|Culombios por milímetro cuadrado"},
    {1230, "C/cm²",
     "Coulomb per square centimeter  |de|Coulomb pro Quadratzentimeter  |fr|Coulomb par centimètre carré  "
     "|it|Coulomb per centimetro quadrato  |es|Culombios por centímetro cuadrado"},
    {1231, "kC/m²",
     "Kilocoulomb per square meter  |de|Kilocoulomb pro Quadratmeter  |fr|Kilocoulomb par mètre carré  "
     "|it|Chilocoulomb per metro quadrato  |es|Kiloculombios por metro cuadrado"},
    {1232, "mC/m²",
     "Millicoulomb per square meter  |de|Millicoulomb pro Quadratmeter  |fr|Millicoulomb par mètre carré  "
     "|it|Millicoulomb per metro quadrato  |es|Miliculombios por metro cuadrado"},
    {1233, "µC/m²",
     "Microcoulomb per square meter  |de|Mikrocoulomb pro Quadratmeter  |fr|Microcoulomb par mètre carré  "
     "|it|Microcoulomb per metro quadrato  |es|Microculombios por metro cuadrado"},
    {1234, "V/m", "Volt per meter  |de|Volt pro Meter  |fr|Volt par mètre  |it|Volt per metro  |es|Voltios por metro"},
    {1235, "MV/m",
     "Megavolt per meter  |de|Megavolt pro Meter  |fr|Mégavolt par mètre  |it|Megavolt per metro  "
     "|es|Megavoltios por metro"},
    {1236, "KV/m",
     "Kilovolt per meter  |de|Kilovolt pro Meter  |fr|Kilovolt par mètre  |it|Chilovolt per metro  "
     "|es|Kilovoltios por metro"},
    {1237, "V/cm",
     "Volt per centimeter  |de|Volt pro Zentimeter  |fr|Volt par centimètre  |it|Volt per centimetro  "
     "|es|Voltios por centímetro"},
    {1238, "mV/m",
     "Millivolt per meter  |de|Millivolt pro Meter  |fr|Millivolt par mètre  |it|Millivolt per metro  "
     "|es|Milivoltios por metro"},
    {1239, "µV/m",
     "Microvolt per meter  |de|Mikrovolt pro Meter  |fr|Microvolt par mètre  |it|Microvolt per metro  "
     "|es|Microvoltios por metro"},
    {1240, "V",
     "Volt; 1 V = 1 W/A  |de|Volt; 1 V = 1 W/A  |fr|Volt ; 1 V = 1 W/A  |it|Volt; 1 V = 1 W/A  "
     "|es|Voltios; 1 V = 1 W/A"},
    {1241, "MV", "Megavolt  |de|Megavolt  |fr|Mégavolt  |it|Megavolt  |es|Megavoltios"},
    {1242, "KV", "Kilovolt  |de|Kilovolt  |fr|Kilovolt  |it|Chilovolt  |es|Kilovoltios"},
    {1243, "mV", "Millivolt"},
    {1244, "µV", "Microvolt"},
    {1245, "F", "Farad; 1 F = 1 C/V"},
    {1246, "mF", "Millifarad"},
    {1247, "µF", "Microfarad"},
    {1248, "nF", "Nanofarad"},
    {1249, "pF", "Picofarad"},
    {1250, "F/m",
     "Farad per meter  |de|Farad pro Meter  |fr|Farad par mètre  |it|Farad per metro  |es|Faradios por metro"},
    {1251, "µF/m",
     "Microfarad per meter  |de|Mikrofarad pro Meter  |fr|Microfarad par mètre  |it|Microfarad per metro  "
     "|es|Microfaradios por metro"},
    {1252, "nF/m",
     "Nanofarad per meter  |de|Nanofarad pro Meter  |fr|Nanofarad par mètre  |it|Nanofarad per metro  "
     "|es|Nanofaradios por metro"},
    {1253, "pF/m",
     "Picofarad per meter  |de|Pikofarad pro Meter  |fr|Picofarad par mètre  |it|Picofarad per metro  "
     "|es|Picofaradios por metro"},
    {1254, "C-m", "Coulomb meter  |de|Coulombmeter  |fr|Coulomb-mètre  |it|Coulomb-metri  |es|Culombios-metro"},
    {1255, "A/m²",
     "Ampere per square meter  |de|Ampere pro Quadratmeter  |fr|Ampère par mètre carré  "
     "|it|Ampere per metro quadrato  |es|Amperios por metro cuadrado"},
    {1256, "MA/m²",
     "Megampere per square meter  |de|Megaampere pro Quadratmeter  |fr|Mégaampère par mètre carré  "
     "|it|Megaampere per metro quadrato  |es|Megaamperios por metro cuadrado"},
    {1257, "A/cm²",
     "Ampere per square centimeter  |de|Ampere pro Quadratzentimeter  |fr|Ampère par centimètre carré  "
     "|it|Ampere per centimetro quadrato  |es|Amperios por centímetro cuadrado"},
    {1258, "kA/m²",
     "Kiloampere per square meter  |de|Kiloampere pro Quadratmeter  |fr|Kiloampère par mètre carré  "
     "|it|Chiloampere per metro quadrato  |es|Kiloamperios por metro cuadrado"},
    {1259, "A/m",
     "Ampere per meter  |de|Ampere pro Meter  |fr|Ampère par mètre  |it|Ampere per metro  |es|Amperios por metro"},
    {1260, "KA/m",
     "Kiloampere per meter  |de|Kiloampere pro Meter  |fr|Kiloampère par mètre  |it|Chiloampere per metro  "
     "|es|Kiloamperios por metro"},
    {1261, "A/cm",
     "Ampere per centimeter  |de|Ampere pro Zentimeter  |fr|Ampère par centimètre  |it|Ampere per centimetro  "
     "|es|Amperios por centímetro"},
    {1262, "T", "Tesla; 1 T = 1 Wb/m²  |fr|Tesla ; 1 T = 1 Wb/m²  |it|Tesla; 1 T = 1 Wb/m²  |es|Teslas; 1 T = 1 Wb/m²"},
    {1263, "mT", "Millitesla  |fr|Millitesla  |it|Millitesla  |es|Militeslas"},
    {1264, "µT", "Microtesla  |fr|Microtesla  |it|Microtesla  |es|Microteslas"},
    {1265, "nT", "Nanotesla  |fr|Nanotesla  |it|Nanotesla  |es|Nanoteslas"},
    {1266, "Wb", "Weber; 1 Wb = 1 V-s  |fr|Weber ; 1 Wb = 1 V·s  |it|Weber; 1 Wb = 1 V·s  |es|Webers; 1 Wb = 1 V·s"},
    {1267, "mWb", "Milliweber  |fr|Milliweber  |it|Milliweber  |es|Miliwebers"},
    {1268, "Wb/m",
     "Weber per meter  |de|Weber pro Meter  |fr|Weber par mètre  |it|Weber per metro  |es|Webers por metro"},
    {1269, "KWb/m",
     "Kiloweber per meter  |de|Kiloweber pro Meter  |fr|Kiloweber par mètre  |it|Chiloweber per metro  "
     "|es|Kilowebers por metro"},
    {1270, "H", "Henry; 1 H = 1 Wb/A  |fr|Henry ; 1 H = 1 Wb/A  |it|Henry; 1 H = 1 Wb/A  |es|Henrios; 1 H = 1 Wb/A"},
    {1271, "mH", "Millihenry  |de|Millihenry  |fr|Millihenry  |it|Millihenry  |es|Milihenrios"},
    {1272, "µH", "Microhenry  |fr|Microhenry  |it|Microhenry  |es|Microhenrios"},
    {1273, "nH", "Nanohenry  |fr|Nanohenry  |it|Nanohenry  |es|Nanohenrios"},
    {1274, "pH", "Picohenry  |fr|Picohenry  |it|Picohenry  |es|Picohenry"},
    {1275, "H/m",
     "Henry per meter  |de|Henry pro Meter  |fr|Henry par mètre  |it|Henry per metro  |es|Henrios por metro"},
    {1276, "µH/m",
     "Microhenry per meter  |de|Mikrohenry pro Meter  |fr|Microhenry par mètre  |it|Microhenry per metro  "
     "|es|Microhenrios por metro"},
    {1277, "nH/m",
     "Nanohenry per meter  |de|Nanohenry pro Meter  |fr|Nanohenry par mètre  |it|Nanohenry per metro  "
     "|es|Nanohenrios por metro"},
    {1278, "Am²",
     "Ampere square meter  |de|Ampere-Quadratmeter  |fr|Ampère-mètre carré  |it|Ampere-metri quadrati  "
     "|es|Amperios-metro cuadrado"},
    {1279, "Nm²/A",
     "Newton square meter per ampere  |de|Newton-Quadratmeter pro Ampere  |fr|Newton-mètre carré par ampère  "
     "|it|Newton-metri quadrati per ampere  |es|Newton-metros cuadrados por amperio"},
    {1280, "Wb-m", "Weber meter  |de|Webermeter  |fr|Weber-mètre  |it|Weber-metri  |es|Weber-metros"},
    {1281, "Ohm",
     "Ohm; 1 W = 1 V/A  |de|Ohm; 1 Ohm = 1 V/A  |fr|Ohm ; 1 ohm = 1 V/A  |it|Ohm; 1 ohm = 1 V/A  "
     "|es|Ohmios; 1 ohm = 1 V/A"},
    {1282, "GOhm", "GigaOhm  |de|Gigaohm  |fr|Gigaohm  |it|Gigaohm  |es|Gigaohmios"},
    {1283, "MOhm", "Megaohm  |de|Megaohm  |fr|Mégaohm  |it|Megaohm  |es|Megaohmios"},
    {1284, "kOhm", "Kiloohm  |de|Kiloohm  |fr|Kiloohm  |it|Chiloohm  |es|Kiloohmios"},
    {1285, "mOhm", "Milliohm  |de|Milliohm  |fr|Milliohm  |it|Milliohm  |es|Miliohmios"},
    {1286, "µOhm", "Microohm  |de|Mikroohm  |fr|Microohm  |it|Microohm  |es|Microohmios"},
    {1287, "S", "Siemens; 1 S = 1 W-1  |fr|Siemens ; 1 S = 1 A/V  |it|Siemens; 1 S = 1 A/V  |es|Siemens; 1 S = 1 A/V"},
    {1288, "kS", "Kilosiemens  |de|Kilosiemens  |fr|Kilosiemens  |it|Chilosiemens  |es|Kilosiemens"},
    {1289, "mS", "Millisiemens  |de|Millisiemens  |fr|Millisiemens  |it|Millisiemens  |es|Milisiemens"},
    {1290, "µS", "Microsiemens  |fr|Microsiemens  |it|Microsiemens  |es|Microsiemens"},
    {1291, "Ohm-m", "Ohm meter  |de|Ohm-Meter  |fr|Ohm-mètre  |it|Ohm-metri  |es|Ohmios-metro"},
    {1292, "GOhm-m", "GigaOhm meter  |de|Gigaohm-Meter  |fr|Gigaohm-mètre  |it|Gigaohm-metri  |es|Gigaohmios-metro"},
    {1293, "MOhm-m", "MegaOhm meter  |de|Megaohm-Meter  |fr|Mégaohm-mètre  |it|Megaohm-metri  |es|Megaohmios-metro"},
    {1294, "kOhm-m", "Kiloohm meter  |de|Kiloohm-Meter  |fr|Kiloohm-mètre  |it|Chiloohm-metri  |es|Kiloohmios-metro"},
    {1295, "Ohm-cm",
     "Ohm centimeter  |de|Ohm-Zentimeter  |fr|Ohm-centimètre  |it|Ohm-centimetri  |es|Ohmios-centímetro"},
    {1296, "mOhm-m",
     "Milliohm meter  |de|Milliohm-Meter  |fr|Milliohm-mètre  |it|Milliohm-metri  |es|Miliohmios-metro"},
    {1297, "µOhm m",
     "Microohm meter  |de|Mikroohm-Meter  |fr|Microohm-mètre  |it|Microohm-metri  |es|Microohmios-metro"},
    {1298, "nOhm m", "Nanoohm meter  |de|Nanoohm-Meter  |fr|Nanoohm-mètre  |it|Nanoohm-metri  |es|Nanoohmios-metro"},
    {1299, "S/m",
     "Siemens per meter  |de|Siemens pro Meter  |fr|Siemens par mètre  |it|Siemens per metro  |es|Siemens por metro"},
    {1300, "MS/m",
     "Megasiemens per meter  |de|Megasiemens pro Meter  |fr|Mégasiemens par mètre  |it|Megasiemens per metro  "
     "|es|Megasiemens por metro"},
    {1301, "kS/m",
     "Kilosiemens per meter  |de|Kilosiemens pro Meter  |fr|Kilosiemens par mètre  |it|Chilosiemens per metro  "
     "|es|Kilosiemens por metro"},
    {1302, "mS/cm",
     "Millisiemens per centimeter  |de|Millisiemens pro Zentimeter  |fr|Millisiemens par centimètre  "
     "|it|Millisiemens per centimetro  |es|Milisiemens por centímetro"},
    // The symbol says milli, the name micro.
    {1303, "mS/mm",
     "Microsiemens per millimeter  |de|Mikrosiemens pro Millimeter  |fr|Microsiemens par millimètre  "
     "|it|Microsiemens per millimetro  |es|Microsiemens por milímetro"},
    {1304, "1/H", "Per henry  |de|Pro Henry  |fr|Par henry  |it|Per henry  |es|Por henrio"},

    // Radiation and light
    {1305, "sr",
     "Steradian; 1 sr = 1 m²/m² = 1  |fr|Stéradian ; 1 sr = 1 m²/m² = 1  |it|Steradianti; 1 sr = 1 m²/m² = 1  "
     "|es|Estereorradianes; 1 sr = 1 m²/m² = 1"},
    {1306, "W/sr",
     "Watt per steradian  |de|Watt pro Steradiant  |fr|Watt par stéradian  |it|Watt per steradiante  "
     "|es|Vatios por estereorradián"},
    {1307, "W/(sr-m²)",
     "Watt per steradian square meter  |de|Watt pro Steradiant und Quadratmeter  "
     "|fr|Watt par stéradian-mètre carré  |it|Watt per steradiante-metro quadrato  "
     "|es|Vatios por estereorradián-metro cuadrado"},
    {1308, "W/(m²)",
     "Watt per square meter  |de|Watt pro Quadratmeter  |fr|Watt par mètre carré  |it|Watt per metro quadrato  "
     "|es|Vatios por metro cuadrado"},
    {1309, "lm",
     "Lumen; 1 lm = 1 cd-sr  |fr|Lumen ; 1 lm = 1 cd·sr  |it|Lumen; 1 lm = 1 cd·sr  |es|Lúmenes; 1 lm = 1 cd·sr"},
    {1310, "lm-s", "Lumen second  |de|Lumensekunde  |fr|Lumen-seconde  |it|Lumen-secondi  |es|Lúmenes-segundo"},
    {1311, "lm-h",
     "Lumen hour; 1 lm-h = 3600 lm-s  |de|Lumenstunde; 1 lm·h = 3600 lm·s  |fr|Lumen-heure ; 1 lm·h = 3600 lm·s  "
     "|it|Lumen-ora; 1 lm·h = 3600 lm·s  |es|Lúmenes-hora; 1 lm·h = 3600 lm·s"},
    {1312, "lm/m²",
     "Lumen per square meter  |de|Lumen pro Quadratmeter  |fr|Lumen par mètre carré  |it|Lumen per metro quadrato  "
     "|es|Lúmenes por metro cuadrado"},
    {1313, "lm/W", "Lumen per watt  |de|Lumen pro Watt  |fr|Lumen par watt  |it|Lumen per watt  |es|Lúmenes por vatio"},
    {1314, "lx", "Lux; 1 lx = 1 lm/m²  |fr|Lux ; 1 lx = 1 lm/m²  |it|Lux; 1 lx = 1 lm/m²  |es|Lux; 1 lx = 1 lm/m²"},
    {1315, "lx-s", "Lux second  |de|Luxsekunde  |fr|Lux-seconde  |it|Lux-secondi  |es|Lux-segundos"},
    {1316, "cd", "Candela; SI  |fr|Candela ; SI  |it|Candele; SI  |es|Candelas; SI"},
    {1317, "cd/m²",
     "Candela per square meter  |de|Candela pro Quadratmeter  |fr|Candela par mètre carré  "
     "|it|Candele per metro quadrato  |es|Candelas por metro cuadrado"},

    // Mass flow
    {1318, "g/s",
     "Gram per second  |de|Gramm pro Sekunde  |fr|Gramme par seconde  |it|Grammi al secondo  |es|Gramos por segundo"},
    {1319, "g/min",
     "Gram per minute  |de|Gramm pro Minute  |fr|Gramme par minute  |it|Grammi al minuto  |es|Gramos por minuto"},
    {1320, "g/h", "Gram per hour  |de|Gramm pro Stunde  |fr|Gramme par heure  |it|Grammi all'ora  |es|Gramos por hora"},
    {1321, "g/d", "Gram per day  |de|Gramm pro Tag  |fr|Gramme par jour  |it|Grammi al giorno  |es|Gramos por día"},
    {1322, "kg/s",
     "Kilogram per second  |de|Kilogramm pro Sekunde  |fr|Kilogramme par seconde  |it|Chilogrammi al secondo  "
     "|es|Kilogramos por segundo"},
    {1323, "kg/min",
     "Kilogram per minute  |de|Kilogramm pro Minute  |fr|Kilogramme par minute  |it|Chilogrammi al minuto  "
     "|es|Kilogramos por minuto"},
    {1324, "kg/h",
     "Kilogram per hour  |de|Kilogramm pro Stunde  |fr|Kilogramme par heure  |it|Chilogrammi all'ora  "
     "|es|Kilogramos por hora"},
    {1325, "kg/d",
     "Kilogram per day  |de|Kilogramm pro Tag  |fr|Kilogramme par jour  |it|Chilogrammi al giorno  "
     "|es|Kilogramos por día"},
    {1326, "t/s",
     "Metric ton per second; 1 t = 1000 kg  |de|Metrische Tonne pro Sekunde; 1 t = 1000 kg  "
     "|fr|Tonne métrique par seconde ; 1 t = 1000 kg  |it|Tonnellate metriche al secondo; 1 t = 1000 kg  "
     "|es|Toneladas métricas por segundo; 1 t = 1000 kg"},
    {1327, "t/min",
     "Metric ton per minute; 1 t = 1000 kg  |de|Metrische Tonne pro Minute; 1 t = 1000 kg  "
     "|fr|Tonne métrique par minute ; 1 t = 1000 kg  |it|Tonnellate metriche al minuto; 1 t = 1000 kg  "
     "|es|Toneladas métricas por minuto; 1 t = 1000 kg"},
    {1328, "t/h",
     "Metric ton per hour; 1 t = 1000 kg  |de|Metrische Tonne pro Stunde; 1 t = 1000 kg  "
     "|fr|Tonne métrique par heure ; 1 t = 1000 kg  |it|Tonnellate metriche all'ora; 1 t = 1000 kg  "
     "|es|Toneladas métricas por hora; 1 t = 1000 kg"},
    {1329, "t/d",
     "Metric ton per day  |de|Metrische Tonne pro Tag  |fr|Tonne métrique par jour  "
     "|it|Tonnellate metriche al giorno  |es|Toneladas métricas por día"},
    {1330, "lb/s",
     "Pound per second  |de|Pfund pro Sekunde  |fr|Livre par seconde  |it|Libbre al secondo  |es|Libras por segundo"},
    {1331, "lb/min",
     "Pound per minute  |de|Pfund pro Minute  |fr|Livre par minute  |it|Libbre al minuto  |es|Libras por minuto"},
    {1332, "lb/h",
     "Pound per hour  |de|Pfund pro Stunde  |fr|Livre par heure  |it|Libbre all'ora  |es|Libras por hora"},
    {1333, "lb/d", "Pound per day  |de|Pfund pro Tag  |fr|Livre par jour  |it|Libbre al giorno  |es|Libras por día"},
    {1334, "STon/s",
     "Short ton per second; 1 STon = 2000 pounds  |de|Kurze Tonne pro Sekunde; 1 STon = 2000 Pfund  "
     "|fr|Tonne courte par seconde ; 1 STon = 2000 livres  |it|Tonnellate corte al secondo; 1 STon = 2000 libbre  "
     "|es|Toneladas cortas por segundo; 1 STon = 2000 libras"},
    {1335, "STon/min",
     "Short ton per minute  |de|Kurze Tonne pro Minute  |fr|Tonne courte par minute  "
     "|it|Tonnellate corte al minuto  |es|Toneladas cortas por minuto"},
    {1336, "STon/h",
     "Short ton per hour  |de|Kurze Tonne pro Stunde  |fr|Tonne courte par heure  |it|Tonnellate corte all'ora  "
     "|es|Toneladas cortas por hora"},
    {1337, "STon/d",
     "Short ton per day  |de|Kurze Tonne pro Tag  |fr|Tonne courte par jour  |it|Tonnellate corte al giorno  "
     "|es|Toneladas cortas por día"},
    {1338, "LTon/s",
     "Long ton per second; 1 LTon = 2240 pounds  |de|Lange Tonne pro Sekunde; 1 LTon = 2240 Pfund  "
     "|fr|Tonne longue par seconde ; 1 LTon = 2240 livres  |it|Tonnellate lunghe al secondo; 1 LTon = 2240 libbre  "
     "|es|Toneladas largas por segundo; 1 LTon = 2240 libras"},
    {1339, "LTon/min",
     "Long ton per minute  |de|Lange Tonne pro Minute  |fr|Tonne longue par minute  "
     "|it|Tonnellate lunghe al minuto  |es|Toneladas largas por minuto"},
    {1340, "LTon/h",
     "Long ton per hour  |de|Lange Tonne pro Stunde  |fr|Tonne longue par heure  |it|Tonnellate lunghe all'ora  "
     "|es|Toneladas largas por hora"},
    {1341, "LTon/d",
     "Long ton per day  |de|Lange Tonne pro Tag  |fr|Tonne longue par jour  |it|Tonnellate lunghe al giorno  "
     "|es|Toneladas largas por día"},

    // Percentages
    {unit::percent, "%", "Percent  |de|Prozent  |fr|Pourcent  |it|Percento  |es|Por ciento"},
    {1343, "% sol/wt",
     "Percent solids per weight  |de|Massenprozent Feststoff  |fr|Pourcentage massique de solides  "
     "|it|Percentuale di solidi in peso  |es|Porcentaje de sólidos en peso"},
    {1344, "% sol/vol",
     "Percent solids per volume  |de|Volumenprozent Feststoff  |fr|Pourcentage volumique de solides  "
     "|it|Percentuale di solidi in volume  |es|Porcentaje de sólidos en volumen"},
    {1345, "% stm qual",
     "Percent steam quality  |de|Prozent  Dampf Qualität  |fr|Percent steam quality  "
     "|it|Percentuale qualità vapore  |es|Porcentaje calidad vapor "},
    {1346, "% plato",
     "Percent plato  |de|Prozent Plato  |fr|Pourcentage Plato  |it|Percentuale Plato  |es|Porcentaje Plato"},

    // Volume flow
    {1347, "m³/s",
     "Cubic meter per second  |de|Kubikmeter pro Sekunde  |fr|Mètre cube par seconde  |it|Metri cubi al secondo  "
     "|es|Metros cúbicos por segundo"},
    {1348, "m³/min",
     "Cubic meter per minute  |de|Kubikmeter pro Minute  |fr|Mètre cube par minute  |it|Metri cubi al minuto  "
     "|es|Metros cúbicos por minuto"},
    {1349, "m³/h",
     "Cubic meter per hour  |de|Kubikmeter pro Stunde  |fr|Mètre cube par heure  |it|Metri cubi all'ora  "
     "|es|Metros cúbicos por hora"},
    {1350, "m³/d",
     "Cubic meter per day  |de|Kubikmeter pro Tag  |fr|Mètre cube par jour  |it|Metri cubi al giorno  "
     "|es|Metros cúbicos por día"},
    {1351, "l/s",
     "Liter per second  |de|Liter pro Sekunde  |fr|Litre par seconde  |it|Litri al secondo  |es|Litros por segundo"},
    {1352, "l/min",
     "Liter per minute  |de|Liter pro Minute  |fr|Litre par minute  |it|Litri al minuto  |es|Litros por minuto"},
    {1353, "l/h", "Liter per hour  |de|Liter pro Stunde  |fr|Litre par heure  |it|Litri all'ora  |es|Litros por hora"},
    {1354, "l/d", "Liter per day  |de|Liter pro Tag  |fr|Litre par jour  |it|Litri al giorno  |es|Litros por día"},
    {1355, "Ml/d",
     "Megaliter per day  |de|Megaliter pro Tag  |fr|Mégalitre par jour  |it|Megalitri al giorno  "
     "|es|Megalitros por día"},
    {1356, "CFS",
     "Cubic feet per second  |de|Kubikfuss pro Sekunde  |fr|Pieds cube par seconde  |it|Piedi cubi al secondo   "
     "|es|Pies cúbicos por segundo"},
    {1357, "CFM",
     "Cubic feet per minute  |de|Kubikfuß pro Minute  |fr|Pied cube par minute  |it|Piedi cubi al minuto  "
     "|es|Pies cúbicos por minuto"},
    {1358, "CFH",
     "Cubic feet per hour  |de|Kubikfuß pro Stunde  |fr|Pied cube par heure  |it|Piedi cubi all'ora  "
     "|es|Pies cúbicos por hora"},
    {1359, "ft³/d",
     "Cubic feet per day  |de|Kubikfuß pro Tag  |fr|Pied cube par jour  |it|Piedi cubi al giorno  "
     "|es|Pies cúbicos por día"},
    {1360, "SCFM",
     "Standard cubic feet per minute  |de|Normkubikfuß pro Minute   |fr|Pieds cube standard par minute  "
     "|it|Piedi cubi standard al minuto  |es|Pies cúbicos estándar por minuto"},
    {1361, "SCFH",
     "Standard cubic feet per hour  |de|Normkubikfuß pro Stunde  |fr|Pied cube standard par heure  "
     "|it|Piedi cubi standard all'ora  |es|Pies cúbicos estándar por hora"},
    {1362, "gal/s",
     "US gallon per second  |de|US-Gallone pro Sekunde  |fr|Gallon américain par seconde  "
     "|it|Galloni americani al secondo  |es|Galones estadounidenses por segundo"},
    {1363, "GPM",
     "US gallon per minute  |de|US-Gallone pro Minute  |fr|Gallon américain par minute  "
     "|it|Galloni americani al minuto  |es|Galones estadounidenses por minuto"},
    {1364, "gal/h",
     "US gallon per hour  |de|US-Gallone pro Stunde  |fr|Gallon américain par heure  |it|Galloni americani all'ora  "
     "|es|Galones estadounidenses por hora"},
    {1365, "gal/d",
     "US gallon per day  |de|US-Gallone pro Tag  |fr|Gallon américain par jour  |it|Galloni americani al giorno  "
     "|es|Galones estadounidenses por día"},
    {1366, "Mgal/d",
     "Mega US gallon per day  |de|Megagallone (US) pro Tag  |fr|Mégagallon américain par jour  "
     "|it|Megagalloni americani al giorno  |es|Megagalones estadounidenses por día"},
    {1367, "ImpGal/s",
     "Imperial gallon per second  |de|Imperiale Gallone pro Sekunde  |fr|Gallon impérial par seconde  "
     "|it|Galloni imperiali al secondo  |es|Galones imperiales por segundo"},
    {1368, "ImpGal/min",
     "Imperial gallon per minute  |de|Imperiale Gallone pro Minute  |fr|Gallon impérial par minute  "
     "|it|Galloni imperiali al minuto  |es|Galones imperiales por minuto"},
    {1369, "ImpGal/h",
     "Imperial gallon per hour  |de|Imperiale Gallone pro Stunde  |fr|Gallon impérial par heure  "
     "|it|Galloni imperiali all'ora  |es|Galones imperiales por hora"},
    {1370, "ImpGal/d",
     "Imperial gallon per day  |de|Imperiale Gallone pro Tag  |fr|Gallon impérial par jour  "
     "|it|Galloni imperiali al giorno  |es|Galones imperiales por día"},
    {1371, "bbl/s",
     "Barrel per second; 1 bbl = 42 US gallons  |de|Barrel pro Sekunde; 1 bbl = 42 US-Gallonen  "
     "|fr|Baril par seconde ; 1 bbl = 42 gallons américains  |it|Barili al secondo; 1 bbl = 42 galloni americani  "
     "|es|Barriles por segundo; 1 bbl = 42 galones estadounidenses"},
    {1372, "bbl/min",
     "Barrel per minute  |de|Barrel pro Minute  |fr|Baril par minute  |it|Barili al minuto  |es|Barriles por minuto"},
    {1373, "bbl/h",
     "Barrel per hour  |de|Barrel pro Stunde  |fr|Baril par heure  |it|Barili all'ora  |es|Barriles por hora"},
    {1374, "bbl/d",
     "Barrel per day  |de|Barrel pro Tag  |fr|Baril par jour  |it|Barili al giorno  |es|Barriles por día"},

    // Sound
    {1375, "W/m²",
     "Watt per square meter  |de|Watt pro Quadratmeter  |fr|Watt par mètre carré  |it|Watt per metro quadrato  "
     "|es|Vatios por metro cuadrado"},
    {1376, "mW/m²",
     "Milliwatt per square meter  |de|Milliwatt pro Quadratmeter  |fr|Milliwatt par mètre carré  "
     "|it|Milliwatt per metro quadrato  |es|Milivatios por metro cuadrado"},
    {1377, "µW/m²",
     "Microwatt per square meter  |de|Mikrowatt pro Quadratmeter  |fr|Microwatt par mètre carré  "
     "|it|Microwatt per metro quadrato  |es|Microvatios por metro cuadrado"},
    {1378, "pW/m²",
     "Picowatt per square meter  |de|Pikowatt pro Quadratmeter  |fr|Picowatt par mètre carré  "
     "|it|Picowatt per metro quadrato  |es|Picovatios por metro cuadrado"},
    {1379, "Pa-s/m³",
     "Pascal second per cubic meter  |de|Pascalsekunde pro Kubikmeter  |fr|Pascal-seconde par mètre cube  "
     "|it|Pascal-secondi per metro cubo  |es|Pascales-segundo por metro cúbico"},
    {1380, "N-s/m",
     "Newton second per meter  |de|Newtonsekunde pro Meter  |fr|Newton-seconde par mètre  "
     "|it|Newton-secondi per metro  |es|Newton-segundos por metro"},
    {1381, "Pa-s/m",
     "Pascal second per meter  |de|Pascalsekunde pro Meter  |fr|Pascal-seconde par mètre  "
     "|it|Pascal-secondi per metro  |es|Pascales-segundo por metro"},
    {1382, "B", "Bel  |de|Bel  |fr|Bel  |it|Bel  |es|Belios"},
    {1383, "dB",
     "decibel; 1 dB = 10-1B  |de|Dezibel; 1 dB = 0,1 B  |fr|Décibel ; 1 dB = 0,1 B  |it|Decibel; 1 dB = 0,1 B  "
     "|es|Decibelios; 1 dB = 0,1 B"},

    // Amount of substance
    {1384, "mol", "Mole; SI  |de|Mol; SI  |fr|Mole ; SI  |it|Moli; SI  |es|Moles; SI"},
    {1385, "kmol", "kilomole  |de|Kilomol  |fr|Kilomole  |it|Chilomoli  |es|Kilomoles"},
    {1386, "mmol", "Millimole  |de|Millimol  |fr|Millimole  |it|Millimoli  |es|Milimoles"},
    {1387, "µmol", "Micromole  |de|Mikromol  |fr|Micromole  |it|Micromoli  |es|Micromoles"},
    {1388, "kg/mol",
     "Kilogram per mole  |de|Kilogramm pro Mol  |fr|Kilogramme par mole  |it|Chilogrammi per mole  "
     "|es|Kilogramos por mol"},
    {1389, "g/mol", "Gram per mole  |de|Gramm pro Mol  |fr|Gramme par mole  |it|Grammi per mole  |es|Gramos por mol"},
    {1390, "m³/mol",
     "Cubic meter per mole  |de|Kubikmeter pro Mol  |fr|Mètre cube par mole  |it|Metri cubi per mole  "
     "|es|Metros cúbicos por mol"},
    {1391, "dm³/mol",
     "Cubic decimeter per mole  |de|Kubikdezimeter pro Mol  |fr|Décimètre cube par mole  "
     "|it|Decimetri cubi per mole  |es|Decímetros cúbicos por mol"},
    {1392, "cm³/mol",
     "Cubic centimeter per mole  |de|Kubikzentimeter pro Mol  |fr|Centimètre cube par mole  "
     "|it|Centimetri cubi per mole  |es|Centímetros cúbicos por mol"},
    {1393, "L/mol", "Liters per mole  |de|Liter pro Mol  |fr|Litre par mole  |it|Litri per mole  |es|Litros por mol"},
    {1394, "J/mol", "Joule per mole  |de|Joule pro Mol  |fr|Joule par mole  |it|Joule per mole  |es|Julios por mol"},
    {1395, "kJ/mol",
     "Kilojoule per mole  |de|Kilojoule pro Mol  |fr|Kilojoule par mole  |it|Chilojoule per mole  "
     "|es|Kilojulios por mol"},
    {1396, "J/(mol-K)",
     "Joule per mole kelvin  |de|Joule pro Mol und Kelvin  |fr|Joule par mole-kelvin  |it|Joule per mole-kelvin  "
     "|es|Julios por mol-kelvin"},
    {1397, "mol/m³",
     "Mole per cubic meter  |de|Mol pro Kubikmeter  |fr|Mole par mètre cube  |it|Moli per metro cubo  "
     "|es|Moles por metro cúbico"},
    {1398, "mol/dm³",
     "Mole per cubic decimeter  |de|Mol pro Kubikdezimeter  |fr|Mole par décimètre cube  "
     "|it|Moli per decimetro cubo  |es|Moles por decímetro cúbico"},
    {1399, "mol/l", "Mole per liter  |de|Mol pro Liter  |fr|Mole par litre  |it|Moli per litro  |es|Moles por litro"},
    {1400, "mol/kg",
     "Mole per kilogram  |de|Mol pro Kilogramm  |fr|Mole par kilogramme  |it|Moli per chilogrammo  "
     "|es|Moles por kilogramo"},
    {1401, "mmol/kg",
     "Millimole per kilogram  |de|Millimol pro Kilogramm  |fr|Millimole par kilogramme  "
     "|it|Millimoli per chilogrammo  |es|Milimoles por kilogramo"},

    // Ionising radiation
    {1402, "Bq",
     "Becquerel; 1 Bq = 1-s-1  |fr|Becquerel ; 1 Bq = 1/s  |it|Becquerel; 1 Bq = 1/s  |es|Becquereles; 1 Bq = 1/s"},
    {1403, "MBq", "Megabecquerel  |fr|Mégabecquerel  |it|Megabecquerel  |es|Megabecquereles"},
    {1404, "kBq", "Kilobequerel  |de|Kilobecquerel  |fr|Kilobecquerel  |it|Chilobecquerel  |es|Kilobecquereles"},
    {1405, "Bq/kg",
     "Becquerel per kilogram  |de|Becquerel pro Kilogramm  |fr|Becquerel par kilogramme  "
     "|it|Becquerel per chilogrammo  |es|Becquereles por kilogramo"},
    {1406, "kBq/kg",
     "Kilobecquerel per kilogram  |de|Kilobecquerel pro Kilogramm  |fr|Kilobecquerel par kilogramme  "
     "|it|Chilobecquerel per chilogrammo  |es|Kilobecquereles por kilogramo"},
    {1407, "MBq/kg",
     "Megabecquerel per kilogram  |de|Megabecquerel pro Kilogramm  |fr|Mégabecquerel par kilogramme  "
     "|it|Megabecquerel per chilogrammo  |es|Megabecquereles por kilogramo"},
    {1408, "Gy", "Gray; 1 Gy = 1 J/kg  |fr|Gray ; 1 Gy = 1 J/kg  |it|Gray; 1 Gy = 1 J/kg  |es|Grays; 1 Gy = 1 J/kg"},
    {1409, "mGy", "Milligray  |de|Milligray  |fr|Milligray  |it|Milligray  |es|Miligrays"},
    {1410, "rad",
     "Rad; 1 rad = 10-² Gy  |fr|Rad ; 1 rad = 0,01 Gy  |it|Rad; 1 rad = 0,01 Gy  |es|Rads; 1 rad = 0,01 Gy"},
    {1411, "Sv",
     "Sievert; 1 Sv = 1 J/kg  |fr|Sievert ; 1 Sv = 1 J/kg  |it|Sievert; 1 Sv = 1 J/kg  |es|Sieverts; 1 Sv = 1 J/kg"},
    {1412, "mSv", "Millisievert  |fr|Millisievert  |it|Millisievert  |es|Milisieverts"},
    {1413, "rem",
     "Rem; 1 rem = 10-² Sv  |fr|Rem ; 1 rem = 0,01 Sv  |it|Rem; 1 rem = 0,01 Sv  |es|Rems; 1 rem = 0,01 Sv"},
    {1414, "C/kg",
     "Coulomb per kilogram  |de|Coulomb pro Kilogramm  |fr|Coulomb par kilogramme  |it|Coulomb per chilogrammo  "
     "|es|Culombios por kilogramo"},
    {1415, "mC/kg",
     "Millicoulomb per kilogram  |de|Millicoulomb pro Kilogramm  |fr|Millicoulomb par kilogramme  "
     "|it|Millicoulomb per chilogrammo  |es|Miliculombios por kilogramo"},
    {1416, "R",
     "Röntgen; 1 R = 2.58 x 10-4 C/kg  |fr|Röntgen ; 1 R = 0,258 mC/kg  |it|Röntgen; 1 R = 0,258 mC/kg  "
     "|es|Roentgens; 1 R = 0,258 mC/kg"},

    // Solid-state physics
    {1417, "1/J-m³"},
    {1418, "e/V-m³"},
    {1419, "m³/C",
     "Cubic meter per coulomb  |de|Kubikmeter pro Coulomb  |fr|Mètre cube par coulomb  |it|Metri cubi per coulomb  "
     "|es|Metros cúbicos por culombio"},
    {1420, "V/K",
     "Volt per kelvin  |de|Volt pro Kelvin  |fr|Volt par kelvin  |it|Volt per kelvin  |es|Voltios por kelvin"},
    {1421, "mV/K",
     "Millivolt per kelvin  |de|Millivolt pro Kelvin  |fr|Millivolt par kelvin  |it|Millivolt per kelvin  "
     "|es|Milivoltios por kelvin"},

    // Analysis
    {1422, "pH", "PH-Value  |de|pH-Wert  |fr|Valeur PH  |it|Valore PH  |es|Valor PH"},
    {1423, "ppm", "Parts per million  |fr|Parties par million  |it|Parti per milione  |es|Partes por millón"},
    {1424, "ppb", "Parts per billion  |fr|Parties par milliard  |it|Parti per miliardo  |es|Partes por mil millones"},
    {1425, "ppt", "Parts per thousand  |fr|Parties par millier  |it|Parti per mille  |es|Partes por mil"},
    {1426, "degBrix", "Degrees Brix  |de|Grad Brix  |fr|Degré Brix  |it|Gradi Brix  |es|Grados Brix"},
    {1427, "degBall", "Degrees Balling  |de|Grad Balling  |fr|Degré Balling  |it|Gradi Balling  |es|Grados Balling"},
    {1428, "proof/vol",
     "Proof per volume  |de|Alkoholgehalt in Proof nach Volumen  |fr|Degré proof en volume  "
     "|it|Gradi proof in volume  |es|Grados proof en volumen"},
    {1429, "proof/mass",
     "Proof per mass  |de|Alkoholgehalt in Proof nach Masse  |fr|Degré proof en masse  |it|Gradi proof in massa  "
     "|es|Grados proof en masa"},
    {1430, "lb/ImpGal",
     "Pound per Imperial gallon  |de|Pfund pro imperiale Gallone  |fr|Livre par gallon impérial  "
     "|it|Libbre per gallone imperiale  |es|Libras por galón imperial"},

    // Energy flow
    {1431, "kcal/s",
     "Kilocalorie per second  |de|Kilokalorie pro Sekunde  |fr|Kilocalorie par seconde  "
     "|it|Chilocalorie al secondo  |es|Kilocalorías por segundo"},
    {1432, "kcal/min",
     "Kilocalorie per minute  |de|Kilokalorie pro Minute  |fr|Kilocalorie par minute  |it|Chilocalorie al minuto  "
     "|es|Kilocalorías por minuto"},
    {1433, "kcal/h",
     "Kilocalorie per hour  |de|Kilokalorie pro Stunde  |fr|Kilocalorie par heure  |it|Chilocalorie all'ora  "
     "|es|Kilocalorías por hora"},
    {1434, "kcal/d",
     "Kilocalorie per day  |de|Kilokalorie pro Tag  |fr|Kilocalorie par jour  |it|Chilocalorie al giorno  "
     "|es|Kilocalorías por día"},
    {1435, "Mcal/s",
     "Megacalorie per second  |de|Megakalorie pro Sekunde  |fr|Mégacalorie par seconde  |it|Megacalorie al secondo  "
     "|es|Megacalorías por segundo"},
    {1436, "Mcal/min",
     "Megacalorie per minute  |de|Megakalorie pro Minute  |fr|Mégacalorie par minute  |it|Megacalorie al minuto  "
     "|es|Megacalorías por minuto"},
    {1437, "Mcal/d",
     "Megacalorie per day  |de|Megakalorie pro Tag  |fr|Mégacalorie par jour  |it|Megacalorie al giorno  "
     "|es|Megacalorías por día"},
    {1438, "kJ/s",
     "Kilojoules per second  |de|Kilojoule pro Sekunde  |fr|Kilojoule par seconde  |it|Chilojoule al secondo  "
     "|es|Kilojulios por segundo"},
    {1439, "kJ/min",
     "Kilojoules per minute  |de|Kilojoule pro Minute  |fr|Kilojoule par minute  |it|Chilojoule al minuto  "
     "|es|Kilojulios por minuto"},
    {1440, "kJ/h",
     "Kilojoules per hour  |de|Kilojoule pro Stunde  |fr|Kilojoule par heure  |it|Chilojoule all'ora  "
     "|es|Kilojulios por hora"},
    {1441, "kJ/d",
     "Kilojoules per day  |de|Kilojoule pro Tag  |fr|Kilojoule par jour  |it|Chilojoule al giorno  "
     "|es|Kilojulios por día"},
    {1442, "MJ/s",
     "Megajoules per second  |de|Megajoule pro Sekunde  |fr|Mégajoule par seconde  |it|Megajoule al secondo  "
     "|es|Megajulios por segundo"},
    {1443, "MJ/min",
     "Megajoules per minute  |de|Megajoule pro Minute  |fr|Mégajoule par minute  |it|Megajoule al minuto  "
     "|es|Megajulios por minuto"},
    {1444, "MJ/d",
     "Megajoules per day  |de|Megajoule pro Tag  |fr|Mégajoule par jour  |it|Megajoule al giorno  "
     "|es|Megajulios por día"},
    {1445, "Btu/s",
     "British thermal units per second  |de|Britische Wärmeeinheit pro Sekunde  "
     "|fr|Unité thermique britannique par seconde  |it|Unità termiche britanniche al secondo  "
     "|es|Unidades térmicas británicas por segundo"},
    {1446, "Btu/min",
     "British thermal units per minute  |de|Britische Wärmeeinheit pro Minute  "
     "|fr|Unité thermique britannique par minute  |it|Unità termiche britanniche al minuto  "
     "|es|Unidades térmicas británicas por minuto"},
    {1447, "Btu/day",
     "British thermal units per day  |de|Britische Wärmeeinheit pro Tag  |fr|Unité thermique britannique par jour  "
     "|it|Unità termiche britanniche al giorno  |es|Unidades térmicas británicas por día"},

    // More volume flows
    {1448, "µgal/s",
     "Micro US gallon per second  |de|Mikrogallone (US) pro Sekunde  |fr|Microgallon américain par seconde  "
     "|it|Microgalloni americani al secondo  |es|Microgalones estadounidenses por segundo"},
    {1449, "mgal/s",
     "Milli US gallon per second  |de|Milligallone (US) pro Sekunde  |fr|Milligallon américain par seconde  "
     "|it|Milligalloni americani al secondo  |es|Miligalones estadounidenses por segundo"},
    {1450, "kgal/s",
     "Kilo US gallon per second  |de|Kilogallone (US) pro Sekunde  |fr|Kilogallon américain par seconde  "
     "|it|Chilogalloni americani al secondo  |es|Kilogalones estadounidenses por segundo"},
    {1451, "Mgal/s",
     "Mega US gallon per second  |de|Megagallone (US) pro Sekunde  |fr|Mégagallon américain par seconde  "
     "|it|Megagalloni americani al secondo  |es|Megagalones estadounidenses por segundo"},
    {1452, "µgal/min",
     "Micro US gallon per minute  |de|Mikrogallone (US) pro Minute  |fr|Microgallon américain par minute  "
     "|it|Microgalloni americani al minuto  |es|Microgalones estadounidenses por minuto"},
    // Per minute, whatever the English name says.
    {1453, "mgal/min",
     "Milli US gallon per second  |de|Milligallone (US) pro Minute  |fr|Milligallon américain par minute  "
     "|it|Milligalloni americani al minuto  |es|Miligalones estadounidenses por minuto"},
    {1454, "kgal/min",
     "Kilo US gallon per minute  |de|Kilogallone (US) pro Minute  |fr|Kilogallon américain par minute  "
     "|it|Chilogalloni americani al minuto  |es|Kilogalones estadounidenses por minuto"},
    {1455, "Mgal/min",
     "Mega US gallon per minute  |de|Megagallone (US) pro Minute  |fr|Mégagallon américain par minute  "
     "|it|Megagalloni americani al minuto  |es|Megagalones estadounidenses por minuto"},
    {1456, "µgal/h",
     "Micro US gallon per hour  |de|Mikrogallone (US) pro Stunde  |fr|Microgallon américain par heure  "
     "|it|Microgalloni americani all'ora  |es|Microgalones estadounidenses por hora"},
    {1457, "mgal/h",
     "Milli US gallon per hour  |de|Milligallone (US) pro Stunde  |fr|Milligallon américain par heure  "
     "|it|Milligalloni americani all'ora  |es|Miligalones estadounidenses por hora"},
    {1458, "kgal/h",
     "Kilo US gallon per hour  |de|Kilogallone (US) pro Stunde  |fr|Kilogallon américain par heure  "
     "|it|Chilogalloni americani all'ora  |es|Kilogalones estadounidenses por hora"},
    {1459, "Mgal/h",
     "Mega US gallon per hour  |de|Megagallone (US) pro Stunde  |fr|Mégagallon américain par heure  "
     "|it|Megagalloni americani all'ora  |es|Megagalones estadounidenses por hora"},
    {1460, "µgal/d",
     "Micro US gallon per day  |de|Mikrogallone (US) pro Tag  |fr|Microgallon américain par jour  "
     "|it|Microgalloni americani al giorno  |es|Microgalones estadounidenses por día"},
    {1461, "mgal/d",
     "Milli US gallon per day  |de|Milligallone (US) pro Tag  |fr|Milligallon américain par jour  "
     "|it|Milligalloni americani al giorno  |es|Miligalones estadounidenses por día"},
    {1462, "kgal/d",
     "Kilo US gallon per day  |de|Kilogallone (US) pro Tag  |fr|Kilogallon américain par jour  "
     "|it|Chilogalloni americani al giorno  |es|Kilogalones estadounidenses por día"},
    {1463, "µImpGal/s",
     "Micro imperial gallon per second  |de|Imperiale Mikrogallone pro Sekunde  "
     "|fr|Microgallon impérial par seconde  |it|Microgalloni imperiali al secondo  "
     "|es|Microgalones imperiales por segundo"},
    {1464, "mImpGal/s",
     "Milli imperial gallon per second  |fr|Milligallon impérial par seconde  "
     "|it|Milligalloni imperiali al secondo  |es|Miligalones imperiales por segundo"},
    {1465, "KImpGal/s  |fr|kImpGal/s  |it|kImpGal/s  |es|KImpGal/s",
     "Kilo imperial gallon per second  |fr|Kilogallons impériaux par seconde  "
     "|it|Chilogalloni imperiali al secondo  |es|Kilogalones imperiales/segundo"},
    {1466, "MImpGal/s",
     "Mega imperial gallon per second  |fr|Mégagallon impérial par seconde  |it|Megagalloni imperiali al secondo  "
     "|es|Megagalones imperiales por segundo"},
    {1467, "µImpGal/min",
     "Micro imperial gallon per minute  |fr|Microgallon impérial par minute  |it|Microgalloni imperiali al minuto  "
     "|es|Microgalones imperiales por minuto"},
    {1468, "mImpGal/min",
     "Milli imperial gallon per minute  |fr|Milligallon impérial par minute  |it|Milligalloni imperiali al minuto  "
     "|es|Miligalones imperiales por minuto"},
    {1469, "kImpGal/min",
     "Kilo imperial gallon per minute  |fr|Kilogallon impérial par minute  |it|Chilogalloni imperiali al minuto  "
     "|es|Kilogalones imperiales por minuto"},
    {1470, "MImpGal/min",
     "Mega imperial gallon per minute  |fr|Mégagallon impérial par minute  |it|Megagalloni imperiali al minuto  "
     "|es|Megagalones imperiales por minuto"},
    {1471, "µImpGal/h",
     "Micro imperial gallon per hour  |de|Imperiale Mikrogallone pro Stunde  |fr|Microgallon impérial par heure  "
     "|it|Microgalloni imperiali all'ora  |es|Microgalones imperiales por hora"},
    {1472, "mImpGal/h",
     "Milli imperial gallon per hour  |de|Imperiale Milligallone pro Stunde  |fr|Milligallon impérial par heure  "
     "|it|Milligalloni imperiali all'ora  |es|Miligalones imperiales por hora"},
    {1473, "kImpGal/h",
     "Kilo imperial gallon per hour  |fr|Kilogallon impérial par heure  |it|Chilogalloni imperiali all'ora  "
     "|es|Kilogalones imperiales por hora"},
    {1474, "MImpGal/h",
     "Mega imperial gallon per hour  |fr|Mégagallon impérial par heure  |it|Megagalloni imperiali all'ora  "
     "|es|Megagalones imperiales por hora"},
    {1475, "µImpGal/d",
     "Micro imperial gallon per day  |fr|Microgallon impérial par jour  |it|Microgalloni imperiali al giorno  "
     "|es|Microgalones imperiales por día"},
    {1476, "mImpGal/d",
     "Milli imperial gallon per day  |de|Imperiale Milligallone pro Tag  |fr|Milligallon impérial par jour  "
     "|it|Milligalloni imperiali al giorno  |es|Miligalones imperiales por día"},
    {1477, "kImpGal/d",
     "Kilo imperial gallon per day  |de|Imperiale Kilogallone pro Tag  |fr|Kilogallon impérial par jour  "
     "|it|Chilogalloni imperiali al giorno  |es|Kilogalones imperiales por día"},
    {1478, "MImpGal/d",
     "Mega imperial gallon per day  |fr|Mégagallon impérial par jour  |it|Megagalloni imperiali al giorno  "
     "|es|Megagalones imperiales por día"},
    {1479, "µbbl/s",
     "Microbarrel per second  |de|Mikrobarrel pro Sekunde  |fr|Microbaril par seconde  |it|Microbarili al secondo  "
     "|es|Microbarriles por segundo"},
    {1480, "mbbl/s",
     "Millibarrel per second  |de|Millibarrel pro Sekunde  |fr|Millibaril par seconde  |it|Millibarili al secondo  "
     "|es|Milibarriles por segundo"},
    {1481, "kbbl/s",
     "Kilobarrel per second  |de|Kilobarrel pro Sekunde  |fr|Kilobaril par seconde  |it|Chilobarili al secondo  "
     "|es|Kilobarriles por segundo"},
    {1482, "Mbbl/s",
     "Megabarrel per second  |de|Megabarrel pro Sekunde  |fr|Mégabaril par seconde  |it|Megabarili al secondo  "
     "|es|Megabarriles por segundo"},
    {1483, "µbbl/min",
     "Microbarrel per minute  |de|Mikrobarrel pro Minute  |fr|Microbaril par minute  |it|Microbarili al minuto  "
     "|es|Microbarriles por minuto"},
    {1484, "mbbl/min",
     "Millibarrel per minute  |de|Millibarrel pro Minute  |fr|Millibaril par minute  |it|Millibarili al minuto  "
     "|es|Milibarriles por minuto"},
    {1485, "kbbl/min",
     "Kilobarrel per minute  |de|Kilobarrel pro Minute  |fr|Kilobaril par minute  |it|Chilobarili al minuto  "
     "|es|Kilobarriles por minuto"},
    {1486, "Mbbl/min",
     "Megabarrel per minute  |de|Megabarrel pro Minute  |fr|Mégabaril par minute  |it|Megabarili al minuto  "
     "|es|Megabarriles por minuto"},
    {1487, "µbbl/h",
     "Microbarrel per hour  |de|Mikrobarrel pro Stunde  |fr|Microbaril par heure  |it|Microbarili all'ora  "
     "|es|Microbarriles por hora"},
    {1488, "mbbl/h",
     "Millibarrel per hour  |de|Millibarrel pro Stunde  |fr|Millibaril par heure  |it|Millibarili all'ora  "
     "|es|Milibarriles por hora"},
    {1489, "kbbl/h",
     "Kilobarrel per hour  |de|Kilobarrel pro Stunde  |fr|Kilobaril par heure  |it|Chilobarili all'ora  "
     "|es|Kilobarriles por hora"},
    {1490, "Mbbl/h",
     "Megabarrel per hour  |de|Megabarrel pro Stunde  |fr|Mégabaril par heure  |it|Megabarili all'ora  "
     "|es|Megabarriles por hora"},
    {1491, "µbbl/d",
     "Microbarrel per day  |de|Mikrobarrel pro Tag  |fr|Microbaril par jour  |it|Microbarili al giorno  "
     "|es|Microbarriles por día"},
    {1492, "mbbl/d",
     "Millibarrel per day  |de|Millibarrel pro Tag  |fr|Millibaril par jour  |it|Millibarili al giorno  "
     "|es|Milibarriles por día"},
    {1493, "kbbl/d",
     "Kilobarrel per day  |de|Kilobarrel pro Tag  |fr|Kilobaril par jour  |it|Chilobarili al giorno  "
     "|es|Kilobarriles por día"},
    {1494, "Mbbl/d",
     "Megabarrel per day  |de|Megabarrel pro Tag  |fr|Mégabaril par jour  |it|Megabarili al giorno  "
     "|es|Megabarriles por día"},
    {1495, "µm³/s",
     "Cubic micrometer per second  |de|Kubikmikrometer pro Sekunde  |fr|Micromètre cube par seconde  "
     "|it|Micrometri cubi al secondo  |es|Micrómetros cúbicos por segundo"},
    {1496, "mm³/s",
     "Cubic millimeter per second  |de|Kubikmillimeter pro Sekunde  |fr|Millimètre cube par seconde  "
     "|it|Millimetri cubi al secondo  |es|Milímetros cúbicos por segundo"},
    {1497, "km³/s",
     "Cubic kilometer per second  |de|Kubikkilometer pro Sekunde  |fr|Kilomètre cube par seconde  "
     "|it|Chilometri cubi al secondo  |es|Kilómetros cúbicos por segundo"},
    {1498, "Mm³/s",
     "Cubic megameter per second  |de|Kubikmegameter pro Sekunde  |fr|Mégamètre cube par seconde  "
     "|it|Megametri cubi al secondo  |es|Megámetros cúbicos por segundo"},
    {1499, "µm³/min ",
     "Cubic micrometer per minute  |de|Kubikmikrometer pro Minute  |fr|Micromètre cube par minute  "
     "|it|Micrometri cubi al minuto  |es|Micrómetros cúbicos por minuto"},
    {1500, "mm³/min",
     "Cubic millimeter per minute  |de|Kubikmillimeter pro Minute  |fr|Millimètre cube par minute  "
     "|it|Millimetri cubi al minuto  |es|Milímetros cúbicos por minuto"},
    {1501, "km³/min",
     "Cubic kilometer per minute  |de|Kubikkilometer pro Minute  |fr|Kilomètre cube par minute  "
     "|it|Chilometri cubi al minuto  |es|Kilómetros cúbicos por minuto"},
    {1502, "Mm³/min",
     "Cubic megameter per minute  |de|Kubikmegameter pro Minute  |fr|Mégamètre cube par minute  "
     "|it|Megametri cubi al minuto  |es|Megámetros cúbicos por minuto"},
    {1503, "µm³/h",
     "Cubic micrometer per hour  |de|Kubikmikrometer pro Stunde  |fr|Micromètre cube par heure  "
     "|it|Micrometri cubi all'ora  |es|Micrómetros cúbicos por hora"},
    {1504, "mm³/h",
     "Cubic millimeter per hour  |de|Kubikmillimeter pro Stunde  |fr|Millimètre cube par heure  "
     "|it|Millimetri cubi all'ora  |es|Milímetros cúbicos por hora"},
    {1505, "km³/h",
     "Cubic kilometer per hour  |de|Kubikkilometer pro Stunde  |fr|Kilomètre cube par heure  "
     "|it|Chilometri cubi all'ora  |es|Kilómetros cúbicos por hora"},
    {1506, "Mm³/h",
     "Cubic megameter per hour  |de|Kubikmegameter pro Stunde  |fr|Mégamètre cube par heure  "
     "|it|Megametri cubi all'ora  |es|Megámetros cúbicos por hora"},
    {1507, "µm³/d",
     "Cubic micrometer per day  |de|Kubikmikrometer pro Tag  |fr|Micromètre cube par jour  "
     "|it|Micrometri cubi al giorno  |es|Micrómetros cúbicos por día"},
    {1508, "mm³/d",
     "Cubic millimeter per day  |de|Kubikmillimeter pro Tag  |fr|Millimètre cube par jour  "
     "|it|Millimetri cubi al giorno  |es|Milímetros cúbicos por día"},
    {1509, "km³/d",
     "Cubic kilometer per day  |de|Kubikkilometer pro Tag  |fr|Kilomètre cube par jour  "
     "|it|Chilometri cubi al giorno  |es|Kilómetros cúbicos por día"},
    {1510, "Mm³/d",
     "Cubic megameter per day  |de|Kubikmegameter pro Tag  |fr|Mégamètre cube par jour  "
     "|it|Megametri cubi al giorno  |es|Megámetros cúbicos por día"},
    {1511, "cm³/s",
     "Cubic centimeter per second  |de|Kubikzentimeter pro Sekunde  |fr|Centimètre cube par seconde  "
     "|it|Centimetri cubi al secondo  |es|Centímetros cúbicos por segundo"},
    {1512, "cm³/min",
     "Cubic centimeter per minute  |de|Kubikzentimeter pro Minute  |fr|Centimètre cube par minute  "
     "|it|Centimetri cubi al minuto  |es|Centímetros cúbicos por minuto"},
    {1513, "cm³/h",
     "Cubic centimeter per hour  |de|Kubikzentimeter pro Stunde  |fr|Centimètre cube par heure  "
     "|it|Centimetri cubi all'ora  |es|Centímetros cúbicos por hora"},
    {1514, "cm³/d",
     "Cubic centimeter per day  |de|Kubikzentimeter pro Tag  |fr|Centimètre cube par jour  "
     "|it|Centimetri cubi al giorno  |es|Centímetros cúbicos por día"},

    // Specific energy
    {1515, "kcal/kg",
     "Kilocalorie per kilogram  |de|Kilokalorie pro Kilogramm  |fr|Kilocalorie par kilogramme  "
     "|it|Chilocalorie per chilogrammo  |es|Kilocalorías por kilogramo"},
    {1516, "Btu/lb",
     "British thermal unit per pound  |de|Britische Wärmeeinheit pro Pfund  "
     "|fr|Unité thermique britannique par livre  |it|Unità termiche britanniche per libbra  "
     "|es|Unidades térmicas británicas por libra"},

    // Kilolitres
    {1517, "kl", "Kiloliter  |de|Kiloliter  |fr|Kilolitre  |it|Chilolitri  |es|Kilolitros"},
    {1518, "kl/min",
     "Kiloliter per minute  |de|Kiloliter pro Minute  |fr|Kilolitre par minute  |it|Chilolitri al minuto  "
     "|es|Kilolitros por minuto"},
    {1519, "kl/h",
     "Kiloliter per hour  |de|Kiloliter pro Stunde  |fr|Kilolitre par heure  |it|Chilolitri all'ora  "
     "|es|Kilolitros por hora"},
    {1520, "kl/d",
     "Kiloliter per day  |de|Kiloliter pro Tag  |fr|Kilolitres par jour  |it|Metri cubi al giorno  "
     "|es|Kilolitros/día"},

    // Conductivity, resistivity and concentration
    {1551, "S/cm",
     "Siemens per centimeter  |de|Siemens pro Zentimeter  |fr|Siemens par centimètre  "
     "|it|Siemens per centimetro cubo  |es|Siemens por centímetro"},
    {1552, "µS/cm",
     "Micro Siemens per centimeter  |de|Mikrosiemens pro Zentimeter  |fr|Microsiemens par centimètre  "
     "|it|Microsiemens per centimetro  |es|Microsiemens por centímetro"},
    {1553, "mS/m",
     "Milli Siemens per meter  |de|Millisiemens pro Meter  |fr|Millisiemens par mètre  |it|Millisiemens per metro  "
     "|es|Milisiemens por metro"},
    {1554, "µS/m",
     "Micro Siemens per meter  |de|Mikrosiemens pro Meter  |fr|Microsiemens par mètre  |it|Microsiemens per metro  "
     "|es|Microsiemens por metro"},
    {1555, "MOHM*cm",
     "Mega Ohm times centimeter  |de|Megaohm mal Zentimeter  |fr|Mégaohm-centimètre  |it|Megaohm-centimetri"},
    {1556, "kOHM*cm",
     "Kilo Ohm times centimeter  |de|Kiloohm mal Zentimeter  |fr|Kiloohm-centimètre  |it|Chiloohm-centimetri"},
    {1557, "Gew%", "Percent of weight  |de|Gewichtsprozent  |fr|Pourcentage en poids  |it|Percentuale in peso"},
    {1558, "mg/l",
     "Milligram per liter  |de|Milligramm pro Liter  |fr|Milligrammes par litre  |it|Milligrammi per litro"},
    {1559, "µg/l",
     "Microgram per Liter  |de|Mikrogramm pro Liter  |fr|Microgramme par litre  |it|Microgrammi per litro"},
    {1560, "%Sät  |de|%Sät  |fr|%Saturation  |it|% Saturazione",
     "Percent saturation  |de|Prozent Sättigung  |fr|Pourcentage de saturation  |it|Saturazione in percentuale"},
    {1561, "vpm"},
    {1562, "%vol", "Volume percent  |de|Volumenprozent  |fr|Pourcentage en volume  |it|Percentuale in volume"},
    {1563, "ml/min",
     "Milliliter per minute  |de|Milliliter pro Minute  |fr|Millilitre par minute  |it|Millilitri al minuto"},
    {1564, "mg/dm3",
     "Milligram per cubic decimeter  |de|Milligramm pro Kubikdezimeter  |fr|Milligramme par décimètre cube  "
     "|it|Milligrammi per decimetro cubo"},
    {1565, "mg/l",
     "Milligram per Liter  |de|Milligramm pro Liter  |fr|Milligramme par litre  |it|Milligrammi per litro"},
    {1566, "mg/m³",
     "Milligram per cubic meter  |de|Milligramm pro Kubikmeter  |fr|Milligramme par mètre cube  "
     "|it|Milligrammi per metro cubo"},

    // No unit
    {1996, text::notUsed},
    {1998, text::unknown},
    {1999, text::special},
    {1997, " "},
};

}  // namespace kvr
